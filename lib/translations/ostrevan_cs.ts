<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AlarmDetails</name>
    <message>
        <source>Trial alarm failed</source>
        <translation>Zkušební alarm selhal</translation>
    </message>
    <message>
        <source>The altimeter did not sound the trial alarm.</source>
        <translation>Výškoměr zkušební alarm nespustil.</translation>
    </message>
    <message>
        <source>Check that the altimeter is plugged in and switched on, then press Test again. If it was unplugged, plug it in again: the window reconnects by itself.</source>
        <translation>Zkontrolujte, že je výškoměr připojený a zapnutý, a znovu stiskněte Vyzkoušet. Pokud byl odpojen, připojte ho znovu: program se připojí sám.</translation>
    </message>
    <message>
        <source>Please enter a valid number</source>
        <translation>Zadejte platné číslo</translation>
    </message>
    <message>
        <source>Alarm Details</source>
        <translation>Podrobnosti alarmu</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Trvání</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>Sounds the alarm as entered on the altimeter, without saving it.</extracomment>
        <translation>Vyzkoušet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>meters</source>
        <extracomment>The unit beside the altitude field.</extracomment>
        <translation>metry</translation>
    </message>
    <message>
        <source>feet</source>
        <extracomment>The unit beside the altitude field.</extracomment>
        <translation>stopy</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>The unit beside the duration field.</extracomment>
        <translation>sekundy</translation>
    </message>
    <message>
        <source>Tone</source>
        <extracomment>The alarm&apos;s tone, chosen by its number (0 to 7).</extracomment>
        <translation>Tón</translation>
    </message>
    <message>
        <source>Volume: </source>
        <extracomment>The caption before the volume slider, with its space before the slider.</extracomment>
        <translation>Hlasitost: </translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hlasitost</translation>
    </message>
    <message>
        <source>Altitude must be between 0 and %1 meters</source>
        <translation>Výška musí být od 0 do %1 metrů</translation>
    </message>
    <message>
        <source>Altitude must be between 0 and %1 feet</source>
        <translation>Výška musí být od 0 do %1 stop</translation>
    </message>
    <message>
        <source>Duration must be between 0 and %1 seconds</source>
        <translation>Trvání musí být od 0 do %1 s</translation>
    </message>
</context>
<context>
    <name>AlarmEditing</name>
    <message>
        <source>The alarm list was replaced</source>
        <translation>Seznam alarmů byl nahrazen</translation>
    </message>
    <message>
        <source>While the alarm dialog was open, the window took the altimeter&apos;s settings, so nothing was saved into its list. You typed: %1.</source>
        <extracomment>%1 is the alarm typed in the dialog (&quot;1000 m, tone 2, volume 128, 1.3 s&quot;).</extracomment>
        <translation>Zatímco bylo otevřené okno alarmu, program převzal nastavení výškoměru, takže se do seznamu nic neuložilo. Zadali jste: %1.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>Add as a new alarm</source>
        <translation>Přidat jako nový alarm</translation>
    </message>
</context>
<context>
    <name>AlarmLadder</name>
    <message>
        <source>Alarm plan</source>
        <extracomment>The name of the picture of the alarms on an altitude scale.</extracomment>
        <translation>Plán alarmů</translation>
    </message>
    <message>
        <source>%1 m, tone %2, %3 s</source>
        <extracomment>An alarm&apos;s label: altitude in metres, tone number, duration in seconds (&quot;1500 m, tone 2, 2.5 s&quot;).</extracomment>
        <translation>%1 m, tón %2, %3 s</translation>
    </message>
    <message>
        <source>%1 ft, tone %2, %3 s</source>
        <extracomment>An alarm&apos;s label: altitude in feet, tone number, duration in seconds (&quot;4000 ft, tone 2, 2.5 s&quot;).</extracomment>
        <translation>%1 ft, tón %2, %3 s</translation>
    </message>
    <message>
        <source>No alarms</source>
        <translation>Žádné alarmy</translation>
    </message>
    <message>
        <source>%1 (not uploaded)</source>
        <extracomment>%1 is an alarm&apos;s label (&quot;300 m, tone 2, 2.5 s&quot;) of an alarm after the 20th.</extracomment>
        <translation>%1 (nenahráno)</translation>
    </message>
    <message>
        <source>%1 m</source>
        <extracomment>A tick of the altitude scale, in metres.</extracomment>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 ft</source>
        <extracomment>A tick of the altitude scale, in feet.</extracomment>
        <translation>%1 ft</translation>
    </message>
</context>
<context>
    <name>AlarmLimits</name>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 ft</source>
        <translation>%1 ft</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>%1 is a duration in seconds, one digit after the point.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>alarm %1 (%2): %3 %4 is outside %5, the alarm dialog&apos;s range</source>
        <extracomment>A value of a plan&apos;s alarm that the alarm dialog would refuse: %1 the alarm&apos;s number (from 1), %2 its altitude (&quot;9000 m&quot;), %3 the field (&quot;altitude&quot;, &quot;tone&quot;, &quot;duration&quot;), %4 its value, %5 the range the dialog takes (&quot;0 to 8000 m&quot;).</extracomment>
        <translation>alarm %1 (%2): %3 %4 je mimo rozsah okna alarmu (%5)</translation>
    </message>
    <message>
        <source>altitude</source>
        <translation>výška</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>od 0 do %1</translation>
    </message>
    <message>
        <source>tone</source>
        <translation>tón</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>trvání</translation>
    </message>
    <message>
        <source>more than 0 s, up to 10 s</source>
        <translation>více než 0 s, nejvýše 10 s</translation>
    </message>
</context>
<context>
    <name>AlarmTable</name>
    <message>
        <source>Alarms</source>
        <translation>Alarmy</translation>
    </message>
</context>
<context>
    <name>AlarmTableModel</name>
    <message>
        <source>Only the first 20 alarms fit on the device; this one is not uploaded.</source>
        <extracomment>The tooltip of an alarm row after the 20th.</extracomment>
        <translation>Do zařízení se vejde jen prvních 20 alarmů; tento se nenahraje.</translation>
    </message>
    <message>
        <source>Selected</source>
        <extracomment>What assistive technology says of a row&apos;s tick box.</extracomment>
        <translation>Vybráno</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Nevybráno</translation>
    </message>
    <message>
        <source>Select rows</source>
        <extracomment>The tick-box column&apos;s name for assistive technology.</extracomment>
        <translation>Vybrat řádky</translation>
    </message>
    <message>
        <source>%1. Not uploaded: %2</source>
        <extracomment>A cell&apos;s description for assistive technology: %1 is its column (&quot;Tone&quot;), %2 why the row is not uploaded.</extracomment>
        <translation>%1. Nenahráno: %2</translation>
    </message>
    <message>
        <source>sorted ascending</source>
        <extracomment>How the altitude column is sorted, said by assistive technology.</extracomment>
        <translation>seřazeno vzestupně</translation>
    </message>
    <message>
        <source>sorted descending</source>
        <translation>seřazeno sestupně</translation>
    </message>
    <message>
        <source>all rows selected</source>
        <translation>vybrány všechny řádky</translation>
    </message>
    <message>
        <source>some rows selected</source>
        <translation>vybrány některé řádky</translation>
    </message>
    <message>
        <source>no row selected</source>
        <translation>nevybrán žádný řádek</translation>
    </message>
    <message>
        <source>Altitude (m)</source>
        <translation>Výška (m)</translation>
    </message>
    <message>
        <source>Altitude (ft)</source>
        <translation>Výška (ft)</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Trvání</translation>
    </message>
    <message>
        <source>Tone</source>
        <extracomment>A column header: the alarm&apos;s tone number.</extracomment>
        <translation>Tón</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hlasitost</translation>
    </message>
</context>
<context>
    <name>AltimeterChoice</name>
    <message>
        <source>none</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>there is no port %1 (the ports listed: %2)</source>
        <translation>port %1 neexistuje (nalezené porty: %2)</translation>
    </message>
    <message>
        <source>%1 is not an altimeter: its USB manufacturer is &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>%1 není výškoměr: jeho výrobce USB je &quot;%2&quot;, ne &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 is not an altimeter: it has no USB manufacturer, not &quot;%2&quot;</source>
        <translation>%1 není výškoměr: nemá výrobce USB, ne &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the serial ports could not be listed: %1</source>
        <translation>sériové porty nešlo vypsat: %1</translation>
    </message>
    <message>
        <source>no altimeter is plugged in: no serial port&apos;s USB manufacturer is &quot;%1&quot; (the ports listed: %2)</source>
        <translation>není připojen žádný výškoměr: žádný sériový port nemá výrobce USB &quot;%1&quot; (nalezené porty: %2)</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 na %2</translation>
    </message>
    <message numerus="yes">
        <source>%n altimeters answer; say which with %1 (see &quot;%2&quot;):</source>
        <comment>%n altimeter answers; say which with %1 (see &quot;%2&quot;):</comment>
        <translation>
            <numerusform>odpovídá %n výškoměr; určete který pomocí %1 (viz &quot;%2&quot;):</numerusform>
            <numerusform>odpovídají %n výškoměry; určete který pomocí %1 (viz &quot;%2&quot;):</numerusform>
            <numerusform>odpovídá %n výškoměrů; určete který pomocí %1 (viz &quot;%2&quot;):</numerusform>
        </translation>
    </message>
    <message>
        <source>--port PORT, --serial N (repeatable) or --all</source>
        <translation>--port PORT, --serial N (lze opakovat) nebo --all</translation>
    </message>
    <message>
        <source>--port PORT or --serial N</source>
        <translation>--port PORT nebo --serial N</translation>
    </message>
    <message>
        <source>no altimeter answered with serial number %1</source>
        <translation>neodpověděl žádný výškoměr se sériovým číslem %1</translation>
    </message>
    <message>
        <source>no altimeter answered with serial number %1 (%2)</source>
        <translation>neodpověděl žádný výškoměr se sériovým číslem %1 (%2)</translation>
    </message>
    <message>
        <source>no altimeter answered (%1)</source>
        <translation>neodpověděl žádný výškoměr (%1)</translation>
    </message>
</context>
<context>
    <name>AltimeterSession</name>
    <message>
        <source>its reply&apos;s tag is wrong (not this program&apos;s altimeter, or another key)</source>
        <translation>podpis jeho odpovědi je chybný (není to výškoměr tohoto programu, nebo jiný klíč)</translation>
    </message>
    <message>
        <source>no settings in its reply within %1 ms</source>
        <translation>v jeho odpovědi nepřišlo do %1 ms žádné nastavení</translation>
    </message>
    <message numerus="yes">
        <source>altimeter %1, firmware %2, %n jumps</source>
        <comment>altimeter %1, firmware %2, %n jump</comment>
        <translation>
            <numerusform>výškoměr %1, firmware %2, %n seskok</numerusform>
            <numerusform>výškoměr %1, firmware %2, %n seskoky</numerusform>
            <numerusform>výškoměr %1, firmware %2, %n seskoků</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AltimeterWrite</name>
    <message>
        <source>already holds this plan; not written</source>
        <translation>tento plán už obsahuje; nezapsáno</translation>
    </message>
    <message>
        <source>not written: the run was interrupted before its write</source>
        <translation>nezapsáno: běh byl přerušen před jeho zápisem</translation>
    </message>
    <message>
        <source>no backup could be saved, so nothing was written: %1</source>
        <translation>zálohu nešlo uložit, a tak se nic nezapsalo: %1</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes went out</source>
        <translation>odešlo jen %1 z %2 bajtů</translation>
    </message>
    <message>
        <source>the altimeter was unplugged; nothing was sent</source>
        <translation>výškoměr byl odpojen; nic se neodeslalo</translation>
    </message>
    <message>
        <source>the altimeter is not connected; nothing was sent</source>
        <translation>výškoměr není připojen; nic se neodeslalo</translation>
    </message>
    <message>
        <source>the altimeter answered the check with other settings than were sent</source>
        <translation>výškoměr při ověření odpověděl jiným nastavením, než bylo odesláno</translation>
    </message>
    <message>
        <source>the altimeter did not answer the check: %1</source>
        <translation>výškoměr na ověření neodpověděl: %1</translation>
    </message>
</context>
<context>
    <name>BackupListDialog</name>
    <message>
        <source>Restore backup</source>
        <translation>Obnovit zálohu</translation>
    </message>
    <message>
        <source>Altimeter %1 held these settings before an upload. The one you open is shown with its changes before anything is applied.</source>
        <extracomment>%1 is the altimeter&apos;s serial number.</extracomment>
        <translation>Toto nastavení měl výškoměr %1 před nahráním nového. Vybraná záloha se nejdřív ukáže se svými změnami, než se cokoli použije.</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Zálohy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Opens the chosen backup in the plan&apos;s preview.</extracomment>
        <translation>Otevřít</translation>
    </message>
</context>
<context>
    <name>BackupsCommand</name>
    <message numerus="yes">
        <source>%n alarms</source>
        <comment>%n alarm</comment>
        <translation>
            <numerusform>%n alarm</numerusform>
            <numerusform>%n alarmy</numerusform>
            <numerusform>%n alarmů</numerusform>
        </translation>
    </message>
    <message>
        <source>metric</source>
        <translation>metry</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>stopy</translation>
    </message>
    <message>
        <source>altimeter %1 (%2):</source>
        <translation>výškoměr %1 (%2):</translation>
    </message>
    <message>
        <source>no backups yet</source>
        <translation>zatím žádné zálohy</translation>
    </message>
    <message>
        <source>no backups yet in %1</source>
        <translation>zatím žádné zálohy v %1</translation>
    </message>
    <message numerus="yes">
        <source>%n jumps</source>
        <comment>%n jump</comment>
        <translation>
            <numerusform>%n seskok</numerusform>
            <numerusform>%n seskoky</numerusform>
            <numerusform>%n seskoků</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>Usage: ostrevan-cli list [--serial N]... [--json]
Every serial port with its USB manufacturer; each port of the altimeter&apos;s
manufacturer (KYR7) is asked for its settings, all at once, and shows its
serial number, firmware ID, jump count and number of alarms, or why it did
not answer.
  --serial N   only the altimeters of serial number N (repeatable)
</source>
        <translation>Použití: ostrevan-cli list [--serial N]... [--json]
Každý sériový port s jeho výrobcem USB; každý port výrobce výškoměru (KYR7) je
požádán o nastavení, všechny najednou, a ukáže sériové číslo, ID firmwaru,
počet seskoků a počet alarmů, nebo proč neodpověděl.
  --serial N   jen výškoměry se sériovým číslem N (lze opakovat)
</translation>
    </message>
    <message>
        <source>Usage: ostrevan-cli read [--port PORT | --serial N] [-o FILE] [--json]
The altimeter&apos;s plan (its three switches and its alarms), as a plan file
(.altplan) written to FILE, or on standard output. With several altimeters
plugged in, say which: without --port or --serial it refuses (status 2) and
lists them.
  -p, --port PORT   the altimeter on PORT (/dev/ttyACM0 or ttyACM0)
  -s, --serial N    the altimeter of serial number N
  -o, --output FILE the plan file to write (replaced whole, never in place, as
                    the window&apos;s Save plan does: links followed, rights kept);
                    - for standard output
</source>
        <translation>Použití: ostrevan-cli read [--port PORT | --serial N] [-o SOUBOR] [--json]
Plán alarmů výškoměru (jeho tři přepínače a jeho alarmy), jako soubor plánu
(.altplan) zapsaný do souboru SOUBOR, nebo na standardní výstup. Je-li
připojeno více výškoměrů, určete který: bez --port nebo --serial příkaz odmítne
(kód 2) a vypíše je.
  -p, --port PORT     výškoměr na portu PORT (/dev/ttyACM0 nebo ttyACM0)
  -s, --serial N      výškoměr se sériovým číslem N
  -o, --output SOUBOR soubor plánu k zápisu (nahrazen celý, nikdy na místě, jak
                      to dělá &quot;Uložit plán&quot; v okně: odkazy sledovány, práva
                      zachována); - pro standardní výstup
</translation>
    </message>
    <message>
        <source>Usage: ostrevan-cli write FILE [--port PORT | --serial N... | --all] [--dry-run]
                           [--yes] [--force] [--json]
Writes the plan file FILE to the altimeter, or with --all to every altimeter,
each on its own connection at the same time. For each: what the plan changes,
a backup of what it holds, the write, and a read-back compared with what was
sent. Each altimeter keeps its own serial number, firmware ID and jump count.
Every port is locked before the first write: when another program holds one,
nothing is written to any altimeter, and the run says who holds which port.
  -p, --port PORT  the altimeter on PORT
  -s, --serial N   the altimeter of serial number N (repeatable: each of them)
  --all        every altimeter plugged in
               Without any of these, the only altimeter that answers; with
               several, nothing is written (status 2) and they are listed.
  -n, --dry-run  shows what would change and writes nothing, backups neither
  --force      writes values the window&apos;s alarm dialog refuses (an altitude
               above 8000 m, a tone above 7, a duration of 0 or above 10 s);
               without it such a plan is refused, with status 2
  -y, --yes    writes without asking; needed when standard input is not a
               terminal (on one, the program asks once before writing)
</source>
        <translation>Použití: ostrevan-cli write SOUBOR [--port PORT | --serial N... | --all]
                             [--dry-run] [--yes] [--force] [--json]
Zapíše soubor plánu SOUBOR do výškoměru, nebo s --all do každého výškoměru,
každého po vlastním spojení současně. Pro každý: co plán změní, záloha toho,
co obsahuje, zápis a zpětné čtení porovnané s tím, co bylo odesláno. Každý
výškoměr si ponechá své sériové číslo, ID firmwaru a počet seskoků.
Každý port se před prvním zápisem uzamkne: obsadil-li některý z nich jiný program,
nic se nezapíše do žádného výškoměru a program řekne, kdo obsadil který port.
  -p, --port PORT  výškoměr na portu PORT
  -s, --serial N   výškoměr se sériovým číslem N (lze opakovat: každý z nich)
  --all        každý připojený výškoměr
               Bez žádné z nich jediný výškoměr, který odpovídá; je-li jich
               více, nic se nezapíše (kód 2) a vypíšou se.
  -n, --dry-run  ukáže, co by se změnilo, a nic nezapíše, ani zálohy
  --force      zapíše hodnoty, které dialog alarmu v okně odmítá (výšku nad
               8000 m, tón nad 7, trvání 0 nebo nad 10 s); bez této volby je
               takový plán odmítnut s kódem 2
  -y, --yes    zapíše bez ptaní; nutné, když standardní vstup není terminál
               (v terminálu se program před zápisem jednou zeptá)
</translation>
    </message>
    <message>
        <source>Usage: ostrevan-cli test-alarm --tone N --seconds S --volume V
                               [--port PORT | --serial N] [--json]
Sounds a trial alarm on the altimeter.
  --tone N      the tone, 0 to 255 (the window offers 0 to 7)
  --seconds S   how long, 0.001 to 65.535 seconds
  --volume V    0 to 255
  --port PORT   the altimeter on PORT
  --serial N    the altimeter of serial number N
                Without either, the only altimeter that answers; with several,
                nothing is sent (status 2) and they are listed.
</source>
        <translation>Použití: ostrevan-cli test-alarm --tone N --seconds S --volume V
                                 [--port PORT | --serial N] [--json]
Přehraje na výškoměru zkušební alarm.
  --tone N      tón, 0 až 255 (okno nabízí 0 až 7)
  --seconds S   jak dlouho, 0.001 až 65.535 sekundy (s desetinnou tečkou)
  --volume V    0 až 255
  --port PORT   výškoměr na portu PORT
  --serial N    výškoměr se sériovým číslem N
                Bez žádné z nich jediný výškoměr, který odpovídá; je-li jich
                více, nic se neodešle (kód 2) a vypíšou se.
</translation>
    </message>
    <message>
        <source>Usage: ostrevan-cli backups [--serial N]... [--json]
The backups that the window and ostrevan-cli keep before each write, newest
first, for every altimeter or for altimeter N (repeatable). They are in
$XDG_DATA_HOME/Ostrevan Classic/backups/&lt;serial&gt;/ (~/.local/share unless
XDG_DATA_HOME is set).
</source>
        <translation>Použití: ostrevan-cli backups [--serial N]... [--json]
Zálohy, které okno a ostrevan-cli pořizují před každým zápisem, nejnovější
první, každého výškoměru nebo výškoměru N (lze opakovat). Jsou v
$XDG_DATA_HOME/Ostrevan Classic/backups/&lt;sériové číslo&gt;/ (~/.local/share,
pokud XDG_DATA_HOME není nastavena).
</translation>
    </message>
    <message>
        <source>Usage: ostrevan-cli restore --serial N [FILE] [--dry-run] [--yes] [--json]
Writes back to altimeter N its newest backup, or the plan file FILE, as write
does: the preview, the question, a backup of what it holds now, the write and
the read-back. What an altimeter held goes back as it was, even values the
window&apos;s alarm dialog refuses. See &quot;ostrevan-cli backups --serial N&quot; for its
backups.
  -s, --serial N  the altimeter to restore (needed)
  -n, --dry-run   shows what would change and writes nothing
  -y, --yes       writes without asking
</source>
        <translation>Použití: ostrevan-cli restore --serial N [SOUBOR] [--dry-run] [--yes] [--json]
Zapíše zpět do výškoměru N jeho nejnovější zálohu, nebo soubor plánu SOUBOR,
stejně jako write: náhled, otázka, záloha toho, co obsahuje teď, zápis a zpětné
čtení. Co výškoměr obsahoval, se vrátí tak, jak to bylo, i hodnoty, které
dialog alarmu v okně odmítá. Jeho zálohy ukáže &quot;ostrevan-cli backups
--serial N&quot;.
  -s, --serial N  výškoměr k obnovení (povinné)
  -n, --dry-run   ukáže, co by se změnilo, a nic nezapíše
  -y, --yes       zapíše bez ptaní
</translation>
    </message>
    <message>
        <source>Usage: ostrevan-cli [--json] COMMAND [OPTIONS]
Reads, writes, checks and backs up Ostrevan audible altimeters over USB, every
altimeter of a hub at once.

Commands:
  list        every serial port, and what each altimeter answers
  read        an altimeter&apos;s plan, as a plan file or on standard output
  write       a plan file to one altimeter or to all, each backed up and checked
  test-alarm  sounds a trial alarm on an altimeter
  backups     the backups kept before each write, newest first
  restore     writes an altimeter&apos;s newest backup (or a plan file) back to it

Options:
  --json      one JSON object per altimeter, one per line, in English
  -q, --quiet only the result lines (write shows no previews; the question
              still names each altimeter)
  -v, --verbose  each step on standard error: the ports looked at, each
              handshake and port lock, backup, write and read-back (not
              with -q); standard output stays the same
  --demo[=N]  N simulated altimeters (default 3, at most 20) in place of the
              USB ports, to try every command without hardware; each run
              starts from the same altimeters, and their backups go to a
              folder of their own (backups-demo)
  --help      this text; after a command, the command&apos;s own
  -V, --version  the version
Short options: -p --port, -s --serial, -n --dry-run, -y --yes, -h --help;
&quot;--&quot; ends the options (a file name may then start with -).

Exit status: 0 every altimeter served and checked (or already holding the
plan), 1 at least one failed or was not checked (each is named with its
reason), 2 a usage mistake (or several altimeters answering and none named),
3 no altimeter found or none answered, 4 write&apos;s question answered no, 130
write interrupted (Ctrl+C, SIGTERM) with no write failed: a write in flight
finishes, none starts after, and each altimeter is named.
</source>
        <translation>Použití: ostrevan-cli [--json] PŘÍKAZ [VOLBY]
Čte, zapisuje, ověřuje a zálohuje zvukové výškoměry Ostrevan přes USB, všechny
výškoměry jednoho hubu najednou.

Příkazy:
  list        každý sériový port a to, co odpovídá každý výškoměr
  read        plán alarmů výškoměru, jako soubor plánu nebo na standardní
              výstup
  write       soubor plánu do jednoho výškoměru nebo do všech, každý se
              zálohou a ověřením
  test-alarm  přehraje na výškoměru zkušební alarm
  backups     zálohy pořízené před každým zápisem, nejnovější první
  restore     zapíše zpět do výškoměru jeho nejnovější zálohu (nebo soubor
              plánu)

Volby:
  --json      jeden objekt JSON na výškoměr, jeden na řádek, anglicky
  -q, --quiet jen řádky s výsledky (write neukazuje náhledy; otázka přesto
              jmenuje každý výškoměr)
  -v, --verbose  každý krok na chybovém výstupu: prohlédnuté porty, každé
              navázání spojení a zámek portu, záloha, zápis a kontrola (ne s -q);
              standardní výstup zůstává stejný
  --demo[=N]  N simulovaných výškoměrů (výchozí 3, nejvýše 20) místo portů
              USB, aby šel každý příkaz vyzkoušet bez hardwaru; každé
              spuštění začíná se stejnými výškoměry a jejich zálohy jdou do
              vlastní složky (backups-demo)
  --help      tento text; za příkazem text příkazu
  -V, --version  verze
Krátké volby: -p --port, -s --serial, -n --dry-run, -y --yes, -h --help;
&quot;--&quot; ukončuje volby (název souboru pak smí začínat -).

Návratový kód: 0 každý výškoměr obsloužen a ověřen (nebo už plán měl),
1 alespoň jeden selhal nebo nebyl ověřen (každý je uveden s důvodem), 2 chyba
v použití (nebo odpovídá více výškoměrů a žádný není určen), 3 nenalezen žádný
výškoměr nebo žádný neodpověděl, 4 na otázku příkazu write odpověď ne, 130
write přerušen (Ctrl+C, SIGTERM) bez selhaného zápisu: rozběhnutý zápis se
dokončí, žádný další nezačne a každý výškoměr je uveden.
</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 očekává celé číslo od %2 do %3, ne &quot;%4&quot;</translation>
    </message>
    <message>
        <source>--seconds takes a number of seconds from 0.001 to 65.535, not &quot;%1&quot;</source>
        <translation>--seconds očekává počet sekund od 0.001 do 65.535, ne &quot;%1&quot;</translation>
    </message>
    <message>
        <source>there is no command &quot;%1&quot; (list, read, write, test-alarm, backups, restore)</source>
        <translation>příkaz &quot;%1&quot; neexistuje (list, read, write, test-alarm, backups, restore)</translation>
    </message>
    <message>
        <source>%1 takes no &quot;%2&quot;</source>
        <translation>%1 neočekává &quot;%2&quot;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>neznámá volba %1</translation>
    </message>
    <message>
        <source>%1 takes no option %2</source>
        <translation>%1 nezná volbu %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 potřebuje hodnotu</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 neočekává hodnotu</translation>
    </message>
    <message>
        <source>a command is needed (list, read, write, test-alarm, backups, restore)</source>
        <translation>je potřeba příkaz (list, read, write, test-alarm, backups, restore)</translation>
    </message>
    <message>
        <source>write needs a plan file</source>
        <translation>write potřebuje soubor plánu</translation>
    </message>
    <message>
        <source>restore needs one --serial N: the altimeter to restore</source>
        <translation>restore potřebuje jedno --serial N: výškoměr k obnovení</translation>
    </message>
    <message>
        <source>%1 takes one of --port, --serial and --all</source>
        <translation>%1 očekává jen jednu z voleb --port, --serial a --all</translation>
    </message>
    <message>
        <source>%1 takes --port or --serial, not both</source>
        <translation>%1 očekává --port nebo --serial, ne obojí</translation>
    </message>
    <message>
        <source>%1 serves one altimeter: one --serial</source>
        <translation>%1 obsluhuje jeden výškoměr: jedno --serial</translation>
    </message>
    <message>
        <source>test-alarm needs --tone, --seconds and --volume</source>
        <translation>test-alarm potřebuje --tone, --seconds a --volume</translation>
    </message>
    <message>
        <source>--port needs a port&apos;s name</source>
        <translation>--port potřebuje název portu</translation>
    </message>
    <message>
        <source>--quiet and --verbose do not go together: give one</source>
        <translation>--quiet a --verbose nejdou dohromady: zadejte jen jedno</translation>
    </message>
</context>
<context>
    <name>CliProgram</name>
    <message>
        <source>Try &quot;%1&quot;.</source>
        <translation>Zkuste &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>standard output could not be written: %1</source>
        <translation>na standardní výstup nešlo zapisovat: %1</translation>
    </message>
    <message>
        <source>the run stopped on an unexpected fault: %1</source>
        <translation>běh se zastavil na nečekané chybě: %1</translation>
    </message>
    <message>
        <source>the run stopped on an unexpected fault</source>
        <translation>běh se zastavil na nečekané chybě</translation>
    </message>
</context>
<context>
    <name>CliSteps</name>
    <message>
        <source>%1 (not an altimeter)</source>
        <translation>%1 (není výškoměr)</translation>
    </message>
    <message>
        <source>serial ports looked at: none</source>
        <translation>prohlédnuté sériové porty: žádné</translation>
    </message>
    <message>
        <source>serial ports looked at: %1</source>
        <translation>prohlédnuté sériové porty: %1</translation>
    </message>
    <message>
        <source>%1: altimeter %2 answered the handshake; its port is locked</source>
        <extracomment>%1 is the port, %2 the altimeter&apos;s serial number.</extracomment>
        <translation>%1: výškoměr %2 odpověděl při navazování spojení; jeho port je zamčený</translation>
    </message>
    <message>
        <source>%1: no answer to the handshake: %2</source>
        <extracomment>%1 is the port, %2 the reason.</extracomment>
        <translation>%1: žádná odpověď při navazování spojení: %2</translation>
    </message>
    <message>
        <source>%1: what it holds now is backed up in %2</source>
        <extracomment>%1 is the port, %2 the backup file&apos;s path.</extracomment>
        <translation>%1: co teď obsahuje, je zálohováno v %2</translation>
    </message>
    <message>
        <source>%1: the new settings were sent</source>
        <translation>%1: nové nastavení bylo odesláno</translation>
    </message>
    <message>
        <source>%1: the read-back holds what was sent</source>
        <translation>%1: kontrola ukazuje to, co bylo odesláno</translation>
    </message>
    <message>
        <source>%1: the read-back holds other settings than were sent</source>
        <translation>%1: kontrola ukazuje jiné nastavení, než bylo odesláno</translation>
    </message>
    <message>
        <source>%1: the read-back got no answer: %2</source>
        <extracomment>%1 is the port, %2 the reason.</extracomment>
        <translation>%1: kontrola nedostala odpověď: %2</translation>
    </message>
</context>
<context>
    <name>CloseGuard</name>
    <message>
        <source>Upload your changes?</source>
        <translation>Nahrát změny?</translation>
    </message>
    <message>
        <source>Save the alarms past the 20th?</source>
        <translation>Uložit alarmy, které se do výškoměru nevejdou?</translation>
    </message>
    <message>
        <source>The settings shown differ from those on the altimeter. If you close without uploading, your changes are lost.</source>
        <translation>Zobrazené nastavení se liší od toho ve výškoměru. Pokud okno zavřete bez nahrání, o změny přijdete.</translation>
    </message>
    <message>
        <source>1 alarm will not be on the altimeter, which has room for %1, and no plan file holds the window&apos;s alarms as they are. Save the plan to keep it: if you close without saving, it is lost.</source>
        <extracomment>%1 is how many alarms the altimeter has room for (20).</extracomment>
        <translation>1 alarm se do výškoměru, který má místo pro %1, nedostane a žádný soubor plánu neobsahuje alarmy v současné podobě. Uložte plán, abyste ho zachovali: pokud okno zavřete bez uložení, přijdete o něj.</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms will not be on the altimeter, which has room for %1, and no plan file holds the window&apos;s alarms as they are. Save the plan to keep them: if you close without saving, they are lost.</source>
        <extracomment>%n is how many alarms are past the last slot (2 or more), %1 how many alarms the altimeter has room for (20).</extracomment>
        <translation>
            <numerusform>%n alarm se do výškoměru, který má místo pro %1, nedostane a žádný soubor plánu neobsahuje alarmy v současné podobě. Uložte plán, abyste ho zachovali: pokud okno zavřete bez uložení, přijdete o něj.</numerusform>
            <numerusform>%n alarmy se do výškoměru, který má místo pro %1, nedostanou a žádný soubor plánu neobsahuje alarmy v současné podobě. Uložte plán, abyste je zachovali: pokud okno zavřete bez uložení, přijdete o ně.</numerusform>
            <numerusform>%n alarmů se do výškoměru, který má místo pro %1, nedostane a žádný soubor plánu neobsahuje alarmy v současné podobě. Uložte plán, abyste je zachovali: pokud okno zavřete bez uložení, přijdete o ně.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Close without uploading</source>
        <translation>Zavřít bez nahrání</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Zavřít bez uložení</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Save plan…</source>
        <translation>Uložit plán…</translation>
    </message>
    <message>
        <source>Settings not checked</source>
        <translation>Nastavení neověřeno</translation>
    </message>
    <message>
        <source>The settings went out, but the altimeter did not answer the check: %1.</source>
        <extracomment>%1 is the reason the connection gives (&quot;no reply within 200 ms&quot;).</extracomment>
        <translation>Nastavení odešlo, ale výškoměr na kontrolu neodpověděl: %1.</translation>
    </message>
    <message>
        <source>The window stays open. Press Upload to send them again, or close the window again to leave anyway.</source>
        <translation>Okno zůstává otevřené. Stiskněte Nahrát a odešlete je znovu, nebo okno zavřete ještě jednou, chcete-li přesto odejít.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Reads, edits and writes the settings of an Ostrevan audible altimeter on a USB serial port. A plan file given is shown with its changes once the altimeter is connected.</source>
        <translation>Čte, upravuje a zapisuje nastavení zvukového výškoměru Ostrevan na sériovém portu USB. Zadaný soubor plánu se ukáže se svými změnami, jakmile se výškoměr připojí.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zobrazí tuto nápovědu a skončí.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Zobrazí verzi a skončí.</translation>
    </message>
    <message>
        <source>An alarm plan file (.%1) to open.</source>
        <extracomment>%1 is the plan files&apos; extension, altplan.</extracomment>
        <translation>Soubor plánu alarmů (.%1), který se má otevřít.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <extracomment>%1 is the program&apos;s name; &quot;--help&quot; is the option as it is typed.</extracomment>
        <translation>Zkuste „%1 --help“.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>The start of the help; %1 is the program&apos;s name and all that follows it: &quot;ostrevan-classic [options] [plan]&quot;, then the description and the options.</extracomment>
        <translation>Použití: %1</translation>
    </message>
    <message>
        <source>one plan file at a time, not %1</source>
        <extracomment>Said after the program&apos;s name when more than one plan is given; %1 is how many were.</extracomment>
        <translation>jen jeden soubor plánu najednou, ne %1</translation>
    </message>
</context>
<context>
    <name>ConnectScreen</name>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Plug in the altimeter by USB.</source>
        <translation>Připojte výškoměr přes USB.</translation>
    </message>
    <message>
        <source>Altimeter found on %1.</source>
        <extracomment>%1 is the serial port&apos;s name, such as /dev/ttyACM0 or COM3.</extracomment>
        <translation>Výškoměr nalezen na portu %1.</translation>
    </message>
    <message>
        <source>Device not found or connection failed</source>
        <translation>Zařízení nenalezeno nebo se nepodařilo připojit</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A port tried and its reason: &quot;/dev/ttyACM0: Device or resource busy&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
</context>
<context>
    <name>ConnectionPrompt</name>
    <message>
        <source>%1 The altimeter on %2 did not answer yet; the window tries again.</source>
        <extracomment>%1 is the away note; %2 the port&apos;s name (&quot;/dev/ttyACM0&quot;).</extracomment>
        <translation>%1 Výškoměr na portu %2 zatím neodpověděl; program to zkouší znovu.</translation>
    </message>
    <message>
        <source>Reconnected to altimeter %1.</source>
        <extracomment>%1 is the altimeter&apos;s serial number.</extracomment>
        <translation>Znovu připojeno k výškoměru %1.</translation>
    </message>
    <message>
        <source>Its own settings changed meanwhile; yours are kept, and Upload would replace them.</source>
        <translation>Jeho vlastní nastavení se mezitím změnilo; to vaše zůstává a tlačítko Nahrát by ho přepsalo.</translation>
    </message>
    <message>
        <source>%1 Your changes are kept; they are not on the device yet.</source>
        <extracomment>%1 is the sentence before it: &quot;Connected to altimeter 2718.&quot;</extracomment>
        <translation>%1 Vaše změny zůstávají; ve výškoměru ještě nejsou.</translation>
    </message>
    <message>
        <source>Not reconnected</source>
        <translation>Znovu nepřipojeno</translation>
    </message>
    <message>
        <source>No altimeter answered. Plug it in by USB and switch it on: the window reconnects by itself when it appears.</source>
        <translation>Žádný výškoměr neodpověděl. Připojte ho přes USB a zapněte: program se připojí sám, jakmile se objeví.</translation>
    </message>
    <message>
        <source>This is altimeter %1, not %2.</source>
        <extracomment>%1 is the serial number of the altimeter plugged in, %2 that of the one the window&apos;s settings are from.</extracomment>
        <translation>Toto je výškoměr %1, ne %2.</translation>
    </message>
    <message>
        <source>The altimeter plugged in now is not the one whose settings the window shows. Keep the window&apos;s switches and alarms to upload them to altimeter %1, or show the settings altimeter %1 holds (the window&apos;s are then dropped).</source>
        <extracomment>%1 is the serial number of the altimeter plugged in.</extracomment>
        <translation>Nyní připojený výškoměr není ten, jehož nastavení okno ukazuje. Ponechte přepínače a alarmy z okna a nahrajte je do výškoměru %1, nebo zobrazte nastavení, které má výškoměr %1 (to z okna se pak zahodí).</translation>
    </message>
    <message>
        <source>Connected to altimeter %1.</source>
        <translation>Připojeno k výškoměru %1.</translation>
    </message>
    <message>
        <source>Keep my changes for this altimeter</source>
        <translation>Ponechat mé změny pro tento výškoměr</translation>
    </message>
    <message>
        <source>Show this altimeter&apos;s settings</source>
        <translation>Zobrazit nastavení tohoto výškoměru</translation>
    </message>
    <message>
        <source>The 1 alarm past the 20th is kept here.</source>
        <translation>1 alarm, který se do výškoměru nevejde, zůstává zde.</translation>
    </message>
    <message>
        <source>The 1 alarm past the 20th is kept here; it is in no file.</source>
        <translation>1 alarm, který se do výškoměru nevejde, zůstává zde; není v žádném souboru.</translation>
    </message>
    <message numerus="yes">
        <source>The %n alarms past the 20th are kept here.</source>
        <extracomment>%n is how many alarms are past the last slot (2 or more).</extracomment>
        <translation>
            <numerusform>%n alarm, který se do výškoměru nevejde, zůstává zde.</numerusform>
            <numerusform>%n alarmy, které se do výškoměru nevejdou, zůstávají zde.</numerusform>
            <numerusform>%n alarmů, které se do výškoměru nevejdou, zůstává zde.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n alarms past the 20th are kept here; they are in no file.</source>
        <extracomment>%n is how many alarms are past the last slot (2 or more).</extracomment>
        <translation>
            <numerusform>%n alarm, který se do výškoměru nevejde, zůstává zde; není v žádném souboru.</numerusform>
            <numerusform>%n alarmy, které se do výškoměru nevejdou, zůstávají zde; nejsou v žádném souboru.</numerusform>
            <numerusform>%n alarmů, které se do výškoměru nevejdou, zůstává zde; nejsou v žádném souboru.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CustomAboutDialog</name>
    <message>
        <source>About the app</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Verze: %1</translation>
    </message>
    <message>
        <source>Ostrevan Classic version %1</source>
        <extracomment>Read by a screen reader in place of &quot;Version: %1&quot;; keep it three words or more.</extracomment>
        <translation>Ostrevan Classic verze %1</translation>
    </message>
    <message>
        <source>© 2026 Ostrevan Instruments Ltd. All rights reserved.</source>
        <translation>© 2026 Ostrevan Instruments Ltd. Všechna práva vyhrazena.</translation>
    </message>
    <message>
        <source>Ostrevan Classic Desktop is a configuration tool for Ostrevan audible altimeters.</source>
        <translation>Ostrevan Classic Desktop je nástroj pro nastavení zvukových výškoměrů Ostrevan.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>DemoMain</name>
    <message>
        <source>%1 (demo)</source>
        <extracomment>The demo&apos;s window title; %1 is the program&apos;s name, Ostrevan Classic.</extracomment>
        <translation>%1 (demo)</translation>
    </message>
</context>
<context>
    <name>DevicePanel</name>
    <message>
        <source>N/A</source>
        <extracomment>Shown for the serial number, firmware ID and jump count before any are read.</extracomment>
        <translation>nezjištěno</translation>
    </message>
    <message>
        <source>Metric Units: </source>
        <extracomment>A switch&apos;s caption, with its space before the switch.</extracomment>
        <translation>Metrické jednotky: </translation>
    </message>
    <message>
        <source>Climb Beeps: </source>
        <extracomment>A switch&apos;s caption, with its space before the switch: beeps while the altimeter climbs.</extracomment>
        <translation>Pípání při stoupání: </translation>
    </message>
    <message>
        <source>Hard Deck Speed: </source>
        <extracomment>The caption of the hard-deck speed list, with its space before the list.</extracomment>
        <translation>Rychlost hard decku: </translation>
    </message>
    <message>
        <source>Metric Units</source>
        <extracomment>The metric-units switch&apos;s name for assistive technology, its caption without the colon.</extracomment>
        <translation>Metrické jednotky</translation>
    </message>
    <message>
        <source>Climb Beeps</source>
        <extracomment>The climb-beeps switch&apos;s name for assistive technology, its caption without the colon.</extracomment>
        <translation>Pípání při stoupání</translation>
    </message>
    <message>
        <source>Hard Deck Speed</source>
        <extracomment>The hard-deck speed list&apos;s name for assistive technology, its caption without the colon.</extracomment>
        <translation>Rychlost hard decku</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The lower of the two hard-deck speeds (a speed, not a volume or a pitch).</extracomment>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The higher of the two hard-deck speeds (a speed, not a volume or a pitch).</extracomment>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Serial Number: %1</source>
        <extracomment>%1 is the altimeter&apos;s serial number, or N/A.</extracomment>
        <translation>Sériové číslo: %1</translation>
    </message>
    <message>
        <source>Firmware ID: %1</source>
        <extracomment>%1 is the firmware&apos;s identifier in hex digits (0A1B00FF), or N/A.</extracomment>
        <translation>ID firmwaru: %1</translation>
    </message>
    <message>
        <source>Jump Count: %1</source>
        <extracomment>%1 is how many jumps the altimeter counted, or N/A.</extracomment>
        <translation>Počet seskoků: %1</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Alarm plans (*.%1)</source>
        <extracomment>A file dialog&apos;s filter; keep the pattern in brackets as it is (%1 is altplan).</extracomment>
        <translation>Plány alarmů (*.%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter; keep the pattern in brackets as it is.</extracomment>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Open plan</source>
        <translation>Otevřít plán</translation>
    </message>
    <message>
        <source>Save plan</source>
        <translation>Uložit plán</translation>
    </message>
</context>
<context>
    <name>HistoryControls</name>
    <message>
        <source>Nothing to undo</source>
        <extracomment>The Undo button&apos;s tooltip while there is no step to take back.</extracomment>
        <translation>Není co vrátit</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <extracomment>The Redo button&apos;s tooltip while there is no step to make again.</extracomment>
        <translation>Není co opakovat</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s tooltip: %1 is its label, %2 its keyboard shortcut (&quot;Ctrl+S&quot;).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Takes back the last change to the window&apos;s switches and alarms.</extracomment>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Makes again the change last taken back.</extracomment>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Save plan…</source>
        <translation>Uložit plán…</translation>
    </message>
    <message>
        <source>Open plan…</source>
        <translation>Otevřít plán…</translation>
    </message>
    <message>
        <source>Restore backup…</source>
        <translation>Obnovit zálohu…</translation>
    </message>
</context>
<context>
    <name>HomePageState</name>
    <message>
        <source>Ostrevan logo</source>
        <translation>Logo Ostrevan</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Znovu připojit</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Adds a new alarm.</extracomment>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Edits the selected alarm.</extracomment>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Deletes the selected alarm.</extracomment>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Upload</source>
        <extracomment>Sends the settings to the altimeter.</extracomment>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <extracomment>Shows the wireless altimeter one can upgrade to.</extracomment>
        <translation>Vylepšit</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Settings sent and checked at %1.</source>
        <extracomment>%1 is the time of day (&quot;14:02:11&quot;).</extracomment>
        <translation>Nastavení odesláno a ověřeno v %1.</translation>
    </message>
    <message>
        <source>Settings sent at %1, but the altimeter did not answer the check. Reason: %2.</source>
        <extracomment>%1 is the time of day (&quot;14:02:11&quot;), %2 the reason the connection gives (&quot;no reply within 200 ms&quot;).</extracomment>
        <translation>Nastavení odesláno v %1, ale výškoměr na kontrolu neodpověděl. Důvod: %2.</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>no USB manufacturer</source>
        <translation>bez výrobce USB</translation>
    </message>
    <message>
        <source>not an altimeter</source>
        <translation>není výškoměr</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms</source>
        <comment>%n alarm</comment>
        <translation>
            <numerusform>%n alarm</numerusform>
            <numerusform>%n alarmy</numerusform>
            <numerusform>%n alarmů</numerusform>
        </translation>
    </message>
    <message>
        <source>did not answer: %1</source>
        <translation>neodpověděl: %1</translation>
    </message>
    <message>
        <source>the serial ports could not be listed: %1</source>
        <translation>sériové porty nešlo vypsat: %1</translation>
    </message>
    <message>
        <source>no altimeter of that serial number answered</source>
        <translation>neodpověděl žádný výškoměr s tímto sériovým číslem</translation>
    </message>
    <message>
        <source>no altimeter is plugged in</source>
        <translation>není připojen žádný výškoměr</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PlanBackups</name>
    <message>
        <source>the system names no folder for this user&apos;s data</source>
        <extracomment>A reason, said after &quot;No backup could be saved: &quot;.</extracomment>
        <translation>systém neuvádí žádnou složku pro data tohoto uživatele</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <extracomment>A reason, said after &quot;No backup could be saved: &quot;; %1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>nelze vytvořit složku %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>A reason, said after &quot;No backup could be saved: &quot;; %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>nelze zapsat %1: %2</translation>
    </message>
</context>
<context>
    <name>PlanChanges</name>
    <message>
        <source>on</source>
        <translation>zap.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>vyp.</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The hard-deck speed, as its list on the home screen says it.</extracomment>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <extracomment>%1 is what changes (a switch&apos;s name and a colon, or &quot;tone&quot;), %2 its value now, %3 the new one.</extracomment>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>%1 is a switch&apos;s name, as on the home screen.</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 ft</source>
        <translation>%1 ft</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A duration in seconds, one digit after the point: &quot;1.5 s&quot;.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1, tone %2, volume %3, %4</source>
        <extracomment>One alarm: %1 its altitude (&quot;3000 m&quot;), %2 its tone number, %3 its volume (0 to 255), %4 its duration (&quot;1.5 s&quot;).</extracomment>
        <translation>%1, tón %2, hlasitost %3, %4</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>trvání</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>tone</source>
        <translation>tón</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>hlasitost</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two changes of one alarm: &quot;tone from 1 to 2, volume from 200 to 180&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One alarm&apos;s changes: %1 its altitude (&quot;3000 m&quot;), %2 what changes.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Metric Units</source>
        <translation>Metrické jednotky</translation>
    </message>
    <message>
        <source>Climb Beeps</source>
        <translation>Pípání při stoupání</translation>
    </message>
    <message>
        <source>Hard Deck Speed</source>
        <translation>Rychlost hard decku</translation>
    </message>
    <message>
        <source>This plan was saved from altimeter %1; this one is %2</source>
        <extracomment>%1 is the serial number in the plan file, %2 that of the altimeter connected.</extracomment>
        <translation>Tento plán byl uložen z výškoměru %1; připojený je %2</translation>
    </message>
</context>
<context>
    <name>PlanCommands</name>
    <message>
        <source>Plan not saved</source>
        <translation>Plán neuložen</translation>
    </message>
    <message>
        <source>The plan could not be saved to %1.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Plán se nepodařilo uložit do %1.</translation>
    </message>
    <message>
        <source>Reason: %1.</source>
        <extracomment>%1 is the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation>Důvod: %1.</translation>
    </message>
    <message>
        <source>A file that was there before is unchanged.</source>
        <translation>Soubor, který tam už byl, zůstal beze změny.</translation>
    </message>
    <message>
        <source>1 alarm</source>
        <translation>1 alarm</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms</source>
        <extracomment>How many alarms a backup holds (0, or 2 or more).</extracomment>
        <translation>
            <numerusform>%n alarm</numerusform>
            <numerusform>%n alarmy</numerusform>
            <numerusform>%n alarmů</numerusform>
        </translation>
    </message>
    <message>
        <source>metres</source>
        <extracomment>A backup&apos;s units, at the end of its row in the list of backups.</extracomment>
        <translation>metry</translation>
    </message>
    <message>
        <source>feet</source>
        <extracomment>A backup&apos;s units, at the end of its row in the list of backups.</extracomment>
        <translation>stopy</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A row of the list of backups: %1 is when it was saved (&quot;2024-05-01 14:34:56&quot;), %2 how many alarms it holds (&quot;6 alarms&quot;), %3 its units (&quot;feet&quot;).</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>No backups yet</source>
        <translation>Zatím žádné zálohy</translation>
    </message>
    <message>
        <source>There is no backup of altimeter %1 yet. One is saved before every upload, in %2.</source>
        <extracomment>%1 is the altimeter&apos;s serial number, %2 the folder its backups go to.</extracomment>
        <translation>Výškoměr %1 zatím nemá žádnou zálohu. Záloha se ukládá před každým nahráním do složky %2.</translation>
    </message>
    <message>
        <source>The backup of %1.</source>
        <extracomment>The preview&apos;s first line for a backup; %1 is when it was saved (&quot;2024-05-01 14:34:56&quot;).</extracomment>
        <translation>Záloha z %1.</translation>
    </message>
    <message>
        <source>Plan not opened</source>
        <translation>Plán neotevřen</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <extracomment>%1 is the file&apos;s name (&quot;team.altplan&quot;), %2 why, starting in lower case (&quot;alarm 3: volume 300 is more than 255&quot;).</extracomment>
        <translation>%1 nelze otevřít: %2.</translation>
    </message>
    <message>
        <source>Nothing in the window has changed.</source>
        <translation>V okně se nic nezměnilo.</translation>
    </message>
    <message>
        <source>From %1, saved %2.</source>
        <extracomment>The preview&apos;s first line for a plan file; %1 is the file&apos;s name (&quot;team.altplan&quot;), %2 when it was saved (&quot;2024-05-01 14:34:56&quot;).</extracomment>
        <translation>Ze souboru %1, uloženého %2.</translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A fault in a plan file: %1 where it is (&quot;alarm 3&quot;, &quot;switches&quot;), %2 what it is.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1 is a field&apos;s name in the file.</extracomment>
        <translation>chybí %1</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>neznámé pole „%1“</translation>
    </message>
    <message>
        <source>%1 must be an object: { ... }</source>
        <translation>%1 musí být objekt: { ... }</translation>
    </message>
    <message>
        <source>%1 %2 is more than %3</source>
        <translation>%1 %2 přesahuje %3</translation>
    </message>
    <message>
        <source>%1 %2 is less than 0</source>
        <translation>%1 %2 je menší než 0</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1 musí být celé číslo</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number</source>
        <translation>%1 %2 není celé číslo</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <translation>%1 musí být true nebo false</translation>
    </message>
    <message>
        <source>%1 must be a text in quotes</source>
        <translation>%1 musí být text v uvozovkách</translation>
    </message>
    <message>
        <source>firmwareId must be 8 hex digits, such as 01AB00FF</source>
        <translation>firmwareId musí mít 8 šestnáctkových číslic, např. 01AB00FF</translation>
    </message>
    <message>
        <source>hardDeckSpeed must be &quot;Low&quot; or &quot;High&quot;</source>
        <translation>hardDeckSpeed musí být &quot;Low&quot; nebo &quot;High&quot;</translation>
    </message>
    <message>
        <source>alarm %1</source>
        <extracomment>Where a fault in a plan file is: %1 is the alarm&apos;s number in the file, from 1.</extracomment>
        <translation>alarm %1</translation>
    </message>
    <message>
        <source>must be an object: { &quot;altitudeMetres&quot;: ..., ... }</source>
        <translation>musí být objekt: { &quot;altitudeMetres&quot;: ..., ... }</translation>
    </message>
    <message>
        <source>alarms must be a list: [ ... ]</source>
        <translation>alarms musí být seznam: [ ... ]</translation>
    </message>
    <message>
        <source>not an alarm plan</source>
        <translation>nejde o plán alarmů</translation>
    </message>
    <message>
        <source>version must be a whole number</source>
        <translation>version musí být celé číslo</translation>
    </message>
    <message>
        <source>made by a newer version (format %1)</source>
        <translation>vytvořeno novější verzí (formát %1)</translation>
    </message>
    <message>
        <source>format %1 is not known</source>
        <translation>formát %1 není známý</translation>
    </message>
    <message>
        <source>saved must be a UTC time such as 2024-05-01T12:34:56Z</source>
        <translation>saved musí být čas v UTC, např. 2024-05-01T12:34:56Z</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a plan file cannot be read as JSON: %1 is the line number, %2 the parser&apos;s reason.</extracomment>
        <translation>řádek %1: %2</translation>
    </message>
    <message>
        <source>not an alarm plan: nested too deep</source>
        <translation>nejde o plán alarmů: příliš hluboké vnoření</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; is given twice</source>
        <translation>pole „%1“ je uvedeno dvakrát</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB</source>
        <translation>soubor je větší než 1 MiB</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>soubor je prázdný</translation>
    </message>
</context>
<context>
    <name>PlanFileAccess</name>
    <message>
        <source>it is a folder</source>
        <extracomment>Why a plan file could not be opened, said after &quot;team.altplan could not be opened: &quot;.</extracomment>
        <translation>je to složka</translation>
    </message>
</context>
<context>
    <name>PlanPreviewDialog</name>
    <message>
        <source>Changed: %1</source>
        <extracomment>A row of the plan&apos;s changes; %1 is the alarm and what changes in it (&quot;3000 m: volume from 200 to 180&quot;).</extracomment>
        <translation>Změněno: %1</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <extracomment>A row of the plan&apos;s changes; %1 is the alarm the plan drops (&quot;1000 m, tone 2, volume 128, 1.3 s&quot;).</extracomment>
        <translation>Odebráno: %1</translation>
    </message>
    <message>
        <source>Added: %1</source>
        <extracomment>A row of the plan&apos;s changes; %1 is the alarm the plan adds.</extracomment>
        <translation>Přidáno: %1</translation>
    </message>
    <message>
        <source>The same alarms, in another order</source>
        <translation>Stejné alarmy v jiném pořadí</translation>
    </message>
    <message>
        <source>Apply this plan?</source>
        <translation>Použít tento plán?</translation>
    </message>
    <message>
        <source>Nothing changes: the plan holds what the window shows.</source>
        <translation>Nic se nezmění: plán obsahuje to, co ukazuje okno.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Změny</translation>
    </message>
    <message>
        <source>Apply puts the plan into the window. Upload then sends it to the altimeter.</source>
        <extracomment>&quot;Apply&quot; and &quot;Upload&quot; are the buttons of that name.</extracomment>
        <translation>Použít vloží plán do okna. Nahrát ho pak odešle do výškoměru.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Values outside what the alarm dialog takes</source>
        <translation>Hodnoty mimo rozsah okna alarmu</translation>
    </message>
</context>
<context>
    <name>PlanSteps</name>
    <message>
        <source>%1 m</source>
        <extracomment>An altitude in a step&apos;s name.</extracomment>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 ft</source>
        <extracomment>An altitude in a step&apos;s name.</extracomment>
        <translation>%1 ft</translation>
    </message>
    <message>
        <source>add the alarm at %1</source>
        <extracomment>A step of the history: %1 is the new alarm&apos;s altitude (&quot;1000 m&quot;).</extracomment>
        <translation>přidání alarmu ve výšce %1</translation>
    </message>
    <message>
        <source>change the alarm at %1</source>
        <extracomment>A step of the history: %1 is the altitude of the alarm edited (&quot;1000 m&quot;).</extracomment>
        <translation>změna alarmu ve výšce %1</translation>
    </message>
    <message>
        <source>change the alarm at %1 to %2</source>
        <extracomment>A step of the history: the alarm edited, from its old altitude (%1) to its new one (%2).</extracomment>
        <translation>změna výšky alarmu z %1 na %2</translation>
    </message>
    <message>
        <source>delete the alarm at %1</source>
        <extracomment>A step of the history: %1 is the deleted alarm&apos;s altitude (&quot;1000 m&quot;).</extracomment>
        <translation>smazání alarmu ve výšce %1</translation>
    </message>
    <message>
        <source>sort by altitude, lowest first</source>
        <extracomment>A step of the history: a click on the Altitude header.</extracomment>
        <translation>seřazení podle výšky, od nejnižší</translation>
    </message>
    <message>
        <source>sort by altitude, highest first</source>
        <extracomment>A step of the history: a click on the Altitude header.</extracomment>
        <translation>seřazení podle výšky, od nejvyšší</translation>
    </message>
    <message>
        <source>turn %1 on</source>
        <extracomment>A step of the history: %1 is a switch&apos;s name (&quot;Metric Units&quot;).</extracomment>
        <translation>zapnutí „%1“</translation>
    </message>
    <message>
        <source>turn %1 off</source>
        <extracomment>A step of the history: %1 is a switch&apos;s name (&quot;Metric Units&quot;).</extracomment>
        <translation>vypnutí „%1“</translation>
    </message>
    <message>
        <source>set %1 to %2</source>
        <extracomment>A step of the history: %1 is a list&apos;s name (&quot;Hard Deck Speed&quot;), %2 the entry chosen (&quot;High&quot;).</extracomment>
        <translation>nastavení „%1“ na „%2“</translation>
    </message>
    <message>
        <source>apply the plan %1</source>
        <extracomment>A step of the history: Apply in the preview of a plan file; %1 is its name (&quot;team.altplan&quot;).</extracomment>
        <translation>použití plánu %1</translation>
    </message>
    <message>
        <source>restore the backup of %1</source>
        <extracomment>A step of the history: Apply in the preview of a backup; %1 is when it was saved (&quot;2024-05-01 14:34:56&quot;).</extracomment>
        <translation>obnovení zálohy z %1</translation>
    </message>
    <message>
        <source>show altimeter %1&apos;s settings</source>
        <extracomment>A step of the history: the settings of another altimeter plugged in taken into the window; %1 is its serial number.</extracomment>
        <translation>zobrazení nastavení výškoměru %1</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <extracomment>The Undo button&apos;s tooltip; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Zpět: %1</translation>
    </message>
    <message>
        <source>Redo: %1</source>
        <extracomment>The Redo button&apos;s tooltip; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Znovu: %1</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <extracomment>Said after an undo; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Vráceno: %1.</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <extracomment>Said after a redo; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Zopakováno: %1.</translation>
    </message>
</context>
<context>
    <name>PortErrorDialog</name>
    <message>
        <source>Ostrevan Classic could not list the serial ports: %1.</source>
        <extracomment>%1 is the system&apos;s reason, as the serial library gives it.</extracomment>
        <translation>Ostrevan Classic nemůže vypsat sériové porty: %1.</translation>
    </message>
    <message>
        <source>Ostrevan Classic could not use the port %1: %2.</source>
        <extracomment>%1 is the port&apos;s name (/dev/ttyACM0, COM3), %2 the system&apos;s reason, as the serial library gives it.</extracomment>
        <translation>Ostrevan Classic nemůže použít port %1: %2.</translation>
    </message>
    <message>
        <source>You may not open this port yet. Install the ostrevan-classic package, whose udev rule gives you access, then unplug the altimeter and plug it in again. Or join the dialout group (sudo usermod -aG dialout $USER) and log out and in again.</source>
        <extracomment>Keep the package name, the group name and the command as they are.</extracomment>
        <translation>Tento port zatím nesmíte otevřít. Nainstalujte balíček ostrevan-classic, jehož pravidlo udev vám dá přístup, pak výškoměr odpojte a znovu připojte. Nebo se přidejte do skupiny dialout (sudo usermod -aG dialout $USER) a odhlaste se a znovu přihlaste.</translation>
    </message>
    <message>
        <source>Then press Connect again.</source>
        <translation>Pak znovu stiskněte Připojit.</translation>
    </message>
    <message>
        <source>Another program holds the port, such as a serial terminal or another copy of this tool. Close it, then press Connect again.</source>
        <translation>Port drží jiný program, třeba sériový terminál nebo další kopie tohoto nástroje. Zavřete ho a znovu stiskněte Připojit.</translation>
    </message>
    <message>
        <source>Unplug the altimeter, plug it in again and press Connect.</source>
        <translation>Odpojte výškoměr, znovu ho připojte a stiskněte Připojit.</translation>
    </message>
    <message>
        <source>Cannot use the altimeter&apos;s port</source>
        <translation>Port výškoměru nelze použít</translation>
    </message>
    <message>
        <source>Altimeter disconnected. Plug it in again: your changes are kept.</source>
        <translation>Výškoměr odpojen. Připojte ho znovu: vaše změny zůstanou zachovány.</translation>
    </message>
    <message>
        <source>Altimeter disconnected</source>
        <translation>Výškoměr odpojen</translation>
    </message>
</context>
<context>
    <name>PortHolder</name>
    <message>
        <source>process %1</source>
        <translation>proces %1</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1, proces %2</translation>
    </message>
</context>
<context>
    <name>ReadCommand</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 nešlo zapsat: %2</translation>
    </message>
    <message>
        <source>plan written to %1</source>
        <translation>plán zapsán do %1</translation>
    </message>
</context>
<context>
    <name>RowList</name>
    <message>
        <source>%1:</source>
        <extracomment>The heading over a list in a dialog: %1 is the list&apos;s name (&quot;Changes&quot;), then a colon.</extracomment>
        <translation>%1:</translation>
    </message>
</context>
<context>
    <name>SendFailure</name>
    <message>
        <source>the serial library reported a failure without a reason (result %1)</source>
        <extracomment>%1 is the library&apos;s negative result code.</extracomment>
        <translation>knihovna sériového portu ohlásila chybu bez udání důvodu (výsledek %1)</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes went out before the write gave up (the command byte), so its data was not sent</source>
        <extracomment>The write cut short was that of the command byte (&quot;only 0 of 1 bytes&quot;); the command&apos;s data was then not sent at all.</extracomment>
        <translation>zápis skončil po odeslání bajtů: %1 z %2 (bajt příkazu), takže data příkazu se neodeslala</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes went out before the write gave up</source>
        <translation>zápis skončil po odeslání bajtů: %1 z %2</translation>
    </message>
    <message>
        <source>Reason: %1.</source>
        <extracomment>%1 is why, starting in lower case: the system&apos;s reason or &quot;only 3 of 157 bytes went out before the write gave up&quot;.</extracomment>
        <translation>Důvod: %1.</translation>
    </message>
</context>
<context>
    <name>SerialPortProvider</name>
    <message>
        <source>the settings reply could not be read (result %1)</source>
        <translation>odpověď s nastavením nelze přečíst (výsledek %1)</translation>
    </message>
    <message>
        <source>no reply within %1 ms</source>
        <translation>žádná odpověď do %1 ms</translation>
    </message>
    <message>
        <source>a reply of %1 bytes, too short to hold the settings</source>
        <translation>odpověď o délce %1 B, příliš krátká na nastavení</translation>
    </message>
    <message>
        <source>the reply&apos;s tag is wrong</source>
        <translation>kontrolní značka odpovědi je chybná</translation>
    </message>
</context>
<context>
    <name>SettingsUpload</name>
    <message>
        <source>Upload failed</source>
        <translation>Nahrání selhalo</translation>
    </message>
    <message>
        <source>The altimeter did not get the settings. Your changes are still here, not on the device.</source>
        <translation>Výškoměr nastavení nedostal. Vaše změny jsou stále tady, ne v zařízení.</translation>
    </message>
    <message>
        <source>Check that the altimeter is plugged in and switched on, then press Upload again. If it was unplugged, plug it in again: the window reconnects by itself and keeps your changes.</source>
        <translation>Zkontrolujte, že je výškoměr připojený a zapnutý, a znovu stiskněte Nahrát. Pokud byl odpojen, připojte ho znovu: program se připojí sám a vaše změny zachová.</translation>
    </message>
    <message>
        <source>%1 m</source>
        <extracomment>An altitude in metres.</extracomment>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 ft</source>
        <extracomment>An altitude in feet.</extracomment>
        <translation>%1 ft</translation>
    </message>
    <message>
        <source>Sent, not on the altimeter: %1</source>
        <extracomment>%1 is an alarm that was sent but that the altimeter does not hold (&quot;1000 m, tone 2, volume 128, 1.3 s&quot;).</extracomment>
        <translation>Odesláno, ale ve výškoměru není: %1</translation>
    </message>
    <message>
        <source>On the altimeter, not sent: %1</source>
        <extracomment>%1 is an alarm that the altimeter holds but that was not sent.</extracomment>
        <translation>Ve výškoměru je, ale nebylo odesláno: %1</translation>
    </message>
    <message>
        <source>The alarms are in another order.</source>
        <translation>Alarmy jsou v jiném pořadí.</translation>
    </message>
    <message>
        <source>Serial number: from %1 to %2</source>
        <extracomment>%1 is the serial number sent, %2 the one the altimeter holds.</extracomment>
        <translation>Sériové číslo: %1 → %2</translation>
    </message>
    <message>
        <source>The difference is in bytes the window does not show.</source>
        <translation>Rozdíl je v bajtech, které okno neukazuje.</translation>
    </message>
    <message>
        <source>The settings went out, but the altimeter answered the check with others. Each line says what was sent, then what it holds:</source>
        <translation>Nastavení odešlo, ale výškoměr na kontrolu odpověděl jiným nastavením. Každý řádek uvádí, co bylo odesláno, a pak, co výškoměr má:</translation>
    </message>
    <message>
        <source>Your changes are still here, not on the device. Press Upload again; if this comes back, the altimeter may need service.</source>
        <translation>Vaše změny jsou stále tady, ne v zařízení. Stiskněte znovu Nahrát; pokud se to bude opakovat, výškoměr možná potřebuje servis.</translation>
    </message>
    <message>
        <source>The altimeter does not hold the new settings</source>
        <translation>Výškoměr nové nastavení nemá</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Nenahráno</translation>
    </message>
    <message>
        <source>Altimeter %1 is plugged in, and the window&apos;s settings are from altimeter %2. Answer the question about altimeter %1 first: keep your changes for it, or show its settings.</source>
        <extracomment>%1 is the serial number of the altimeter plugged in, %2 that of the one the window&apos;s settings are from.</extracomment>
        <translation>Je připojen výškoměr %1 a nastavení v okně pochází z výškoměru %2. Nejdřív odpovězte na otázku k výškoměru %1: ponechte pro něj své změny, nebo zobrazte jeho nastavení.</translation>
    </message>
    <message>
        <source>Upload without a backup?</source>
        <translation>Nahrát bez zálohy?</translation>
    </message>
    <message>
        <source>No backup could be saved: %1.</source>
        <extracomment>%1 is why, starting in lower case (&quot;cannot make the folder /home/ann/...: Permission denied&quot;).</extracomment>
        <translation>Zálohu se nepodařilo uložit: %1.</translation>
    </message>
    <message>
        <source>If you upload anyway, what the altimeter holds now cannot be restored from this computer.</source>
        <translation>Pokud přesto nahrajete, současné nastavení výškoměru už z tohoto počítače neobnovíte.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Upload anyway</source>
        <translation>Přesto nahrát</translation>
    </message>
    <message>
        <source>The altimeter has room for %1 alarms. This one will not be written: %2.</source>
        <extracomment>%1 is the device&apos;s number of alarm slots (20), %2 the altitude of the one alarm beyond them (&quot;300 m&quot;).</extracomment>
        <translation>Do výškoměru se vejde %1 alarmů. Tento alarm se nezapíše: %2.</translation>
    </message>
    <message numerus="yes">
        <source>The altimeter has room for %1 alarms. These %n will not be written: %2.</source>
        <extracomment>%n is how many alarms are beyond the device&apos;s slots (2 or more), %1 the number of slots (20), %2 their altitudes (&quot;300 m, 200 m&quot;).</extracomment>
        <translation>
            <numerusform>Do výškoměru se vejde %1 alarmů. %n alarm se nezapíše: %2.</numerusform>
            <numerusform>Do výškoměru se vejde %1 alarmů. Tyto %n se nezapíšou: %2.</numerusform>
            <numerusform>Do výškoměru se vejde %1 alarmů. Těchto %n se nezapíše: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Upload the first 20 alarms?</source>
        <translation>Nahrát prvních 20 alarmů?</translation>
    </message>
    <message>
        <source>Upload the first 20</source>
        <translation>Nahrát prvních 20</translation>
    </message>
</context>
<context>
    <name>TestAlarmCommand</name>
    <message>
        <source>only %1 of %2 bytes went out</source>
        <translation>odešlo jen %1 z %2 bajtů</translation>
    </message>
    <message>
        <source>the altimeter was unplugged</source>
        <translation>výškoměr byl odpojen</translation>
    </message>
    <message>
        <source>the altimeter is not connected</source>
        <translation>výškoměr není připojen</translation>
    </message>
    <message>
        <source>trial alarm sent</source>
        <translation>zkušební alarm odeslán</translation>
    </message>
    <message>
        <source>the trial alarm was not sent: %1</source>
        <translation>zkušební alarm se neodeslal: %1</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>Upgrade to Wireless</source>
        <translation>Přejít na bezdrátový model</translation>
    </message>
    <message>
        <source>A wireless Ostrevan altimeter</source>
        <translation>Bezdrátový výškoměr Ostrevan</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Navštívit web</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>A picture of the wireless Ostrevan altimeter. Visit Website opens its page in your web browser.</source>
        <translation>Obrázek bezdrátového výškoměru Ostrevan. „Navštívit web“ otevře jeho stránku ve webovém prohlížeči.</translation>
    </message>
</context>
<context>
    <name>WriteCommand</name>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 nešlo přečíst: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n alarms, and an altimeter has room for %2</source>
        <comment>%1 holds %n alarm, and an altimeter has room for %2</comment>
        <translation>
            <numerusform>%1 obsahuje %n alarm, a výškoměr pojme %2</numerusform>
            <numerusform>%1 obsahuje %n alarmy, a výškoměr pojme %2</numerusform>
            <numerusform>%1 obsahuje %n alarmů, a výškoměr pojme %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 (--force writes it all the same)</source>
        <translation>%1: %2 (--force ho přesto zapíše)</translation>
    </message>
    <message numerus="yes">
        <source>Write this plan to %n altimeters (%1)? [y/N] </source>
        <comment>Write this plan to %n altimeter (%1)? [y/N] </comment>
        <translation>
            <numerusform>Zapsat tento plán (%n výškoměr: %1)? [y/N] </numerusform>
            <numerusform>Zapsat tento plán (%n výškoměry: %1)? [y/N] </numerusform>
            <numerusform>Zapsat tento plán (%n výškoměrů: %1)? [y/N] </numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>nic se nezapsalo</translation>
    </message>
    <message>
        <source>nothing was written: without a terminal, write needs --yes</source>
        <translation>nic se nezapsalo: bez terminálu potřebuje write --yes</translation>
    </message>
    <message>
        <source>not chosen</source>
        <translation>nevybrán</translation>
    </message>
    <message>
        <source>nothing was written: no altimeter answered with serial number %1</source>
        <translation>nic se nezapsalo: neodpověděl žádný výškoměr se sériovým číslem %1</translation>
    </message>
    <message>
        <source>nothing was written: no altimeter answered with serial number %1 (%2)</source>
        <translation>nic se nezapsalo: neodpověděl žádný výškoměr se sériovým číslem %1 (%2)</translation>
    </message>
    <message>
        <source>nothing was written: %1</source>
        <translation>nic se nezapsalo: %1</translation>
    </message>
    <message>
        <source>%1 is held by another program (%2)</source>
        <translation>%1 je obsazen jiným programem (%2)</translation>
    </message>
    <message>
        <source>%1 is held by %2</source>
        <translation>%1 je obsazen: %2</translation>
    </message>
    <message>
        <source>nothing was written: another program holds a port of this run</source>
        <translation>nic se nezapsalo: jiný program obsadil port tohoto běhu</translation>
    </message>
    <message>
        <source>nothing was written, to any altimeter: %1</source>
        <translation>nic se nezapsalo, do žádného výškoměru: %1</translation>
    </message>
    <message>
        <source>not written: the run was interrupted before its write</source>
        <translation>nezapsáno: běh byl přerušen před jeho zápisem</translation>
    </message>
    <message>
        <source>interrupted; each altimeter is named above with what it holds</source>
        <translation>přerušeno; každý výškoměr je uveden výše s tím, co obsahuje</translation>
    </message>
    <message>
        <source>dry run: nothing was written</source>
        <translation>zkušební běh: nic se nezapsalo</translation>
    </message>
    <message>
        <source>without a terminal, %1 needs --yes (or --dry-run)</source>
        <translation>bez terminálu potřebuje %1 --yes (nebo --dry-run)</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; nic se nezapsalo</translation>
    </message>
    <message>
        <source>there is no backup of altimeter %1 in %2; nothing was written</source>
        <translation>výškoměr %1 nemá v %2 žádnou zálohu; nic se nezapsalo</translation>
    </message>
    <message>
        <source>restoring %1</source>
        <translation>obnovuji %1</translation>
    </message>
</context>
<context>
    <name>WriteReport</name>
    <message>
        <source>%1 (altimeter %2)</source>
        <translation>%1 (výškoměr %2)</translation>
    </message>
    <message>
        <source>Changed: %1</source>
        <translation>Změněno: %1</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <translation>Odebráno: %1</translation>
    </message>
    <message>
        <source>Added: %1</source>
        <translation>Přidáno: %1</translation>
    </message>
    <message>
        <source>The same alarms, in another order</source>
        <translation>Stejné alarmy v jiném pořadí</translation>
    </message>
    <message>
        <source>Nothing changes: the plan holds what the altimeter holds.</source>
        <translation>Nic se nemění: plán obsahuje to, co výškoměr.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Pozor: %1</translation>
    </message>
    <message>
        <source>did not answer: %1</source>
        <translation>neodpověděl: %1</translation>
    </message>
    <message>
        <source>This plan was saved from altimeter %1; not from %2</source>
        <translation>Tento plán byl uložen z výškoměru %1; ne z %2</translation>
    </message>
    <message>
        <source>written and checked</source>
        <translation>zapsáno a ověřeno</translation>
    </message>
    <message>
        <source>written, but it DIFFERS: %1</source>
        <translation>zapsáno, ale LIŠÍ SE: %1</translation>
    </message>
    <message>
        <source>written, but UNANSWERED: %1</source>
        <translation>zapsáno, ale BEZ ODPOVĚDI: %1</translation>
    </message>
    <message>
        <source>FAILED: %1</source>
        <translation>SELHALO: %1</translation>
    </message>
    <message>
        <source>(backup %1)</source>
        <translation>(záloha %1)</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n altimeters were not written and checked: %2</source>
        <comment>%1 of %n altimeter was not written and checked: %2</comment>
        <translation>
            <numerusform>nezapsáno a neověřeno: %1 (celkem %n výškoměr): %2</numerusform>
            <numerusform>nezapsáno a neověřeno: %1 (celkem %n výškoměry): %2</numerusform>
            <numerusform>nezapsáno a neověřeno: %1 (celkem %n výškoměrů): %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n altimeters were not read: %2</source>
        <comment>%1 of %n altimeter was not read: %2</comment>
        <translation>
            <numerusform>nepřečteno: %1 (celkem %n výškoměr): %2</numerusform>
            <numerusform>nepřečteno: %1 (celkem %n výškoměry): %2</numerusform>
            <numerusform>nepřečteno: %1 (celkem %n výškoměrů): %2</numerusform>
        </translation>
    </message>
</context>
</TS>
