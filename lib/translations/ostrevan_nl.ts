<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AlarmDetails</name>
    <message>
        <source>Trial alarm failed</source>
        <translation>Testalarm mislukt</translation>
    </message>
    <message>
        <source>The altimeter did not sound the trial alarm.</source>
        <translation>De hoogtemeter heeft het testalarm niet laten horen.</translation>
    </message>
    <message>
        <source>Check that the altimeter is plugged in and switched on, then press Test again. If it was unplugged, plug it in again: the window reconnects by itself.</source>
        <translation>Controleer of de hoogtemeter aangesloten is en aanstaat en druk dan opnieuw op Testen. Als hij losgekoppeld was, sluit hem dan weer aan: het venster maakt vanzelf weer verbinding.</translation>
    </message>
    <message>
        <source>Please enter a valid number</source>
        <translation>Voer een geldig getal in (met een punt, bijv. 2.5)</translation>
    </message>
    <message>
        <source>Alarm Details</source>
        <translation>Alarmdetails</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>Sounds the alarm as entered on the altimeter, without saving it.</extracomment>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>meters</source>
        <extracomment>The unit beside the altitude field.</extracomment>
        <translation>meter</translation>
    </message>
    <message>
        <source>feet</source>
        <extracomment>The unit beside the altitude field.</extracomment>
        <translation>voet</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>The unit beside the duration field.</extracomment>
        <translation>seconden</translation>
    </message>
    <message>
        <source>Tone</source>
        <extracomment>The alarm&apos;s tone, chosen by its number (0 to 7).</extracomment>
        <translation>Toon</translation>
    </message>
    <message>
        <source>Volume: </source>
        <extracomment>The caption before the volume slider, with its space before the slider.</extracomment>
        <translation>Volume: </translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Altitude must be between 0 and %1 meters</source>
        <translation>De hoogte moet tussen 0 en %1 meter liggen</translation>
    </message>
    <message>
        <source>Altitude must be between 0 and %1 feet</source>
        <translation>De hoogte moet tussen 0 en %1 voet liggen</translation>
    </message>
    <message>
        <source>Duration must be between 0 and %1 seconds</source>
        <translation>De duur moet tussen 0 en %1 seconden liggen</translation>
    </message>
</context>
<context>
    <name>AlarmEditing</name>
    <message>
        <source>The alarm list was replaced</source>
        <translation>De alarmlijst is vervangen</translation>
    </message>
    <message>
        <source>While the alarm dialog was open, the window took the altimeter&apos;s settings, so nothing was saved into its list. You typed: %1.</source>
        <extracomment>%1 is the alarm typed in the dialog (&quot;1000 m, tone 2, volume 128, 1.3 s&quot;).</extracomment>
        <translation>Terwijl het alarmvenster open was, heeft het hoofdvenster de instellingen van de hoogtemeter overgenomen; er is dus niets in de lijst opgeslagen. Je had ingevoerd: %1.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Weggooien</translation>
    </message>
    <message>
        <source>Add as a new alarm</source>
        <translation>Toevoegen als nieuw alarm</translation>
    </message>
</context>
<context>
    <name>AlarmLadder</name>
    <message>
        <source>Alarm plan</source>
        <extracomment>The name of the picture of the alarms on an altitude scale.</extracomment>
        <translation>Alarmplan</translation>
    </message>
    <message>
        <source>%1 m, tone %2, %3 s</source>
        <extracomment>An alarm&apos;s label: altitude in metres, tone number, duration in seconds (&quot;1500 m, tone 2, 2.5 s&quot;).</extracomment>
        <translation>%1 m, toon %2, %3 s</translation>
    </message>
    <message>
        <source>%1 ft, tone %2, %3 s</source>
        <extracomment>An alarm&apos;s label: altitude in feet, tone number, duration in seconds (&quot;4000 ft, tone 2, 2.5 s&quot;).</extracomment>
        <translation>%1 ft, toon %2, %3 s</translation>
    </message>
    <message>
        <source>No alarms</source>
        <translation>Geen alarmen</translation>
    </message>
    <message>
        <source>%1 (not uploaded)</source>
        <extracomment>%1 is an alarm&apos;s label (&quot;300 m, tone 2, 2.5 s&quot;) of an alarm after the 20th.</extracomment>
        <translation>%1 (niet geüpload)</translation>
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
        <translation>alarm %1 (%2): %3 %4 valt buiten het bereik van het alarmvenster (%5)</translation>
    </message>
    <message>
        <source>altitude</source>
        <translation>hoogte</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>0 tot en met %1</translation>
    </message>
    <message>
        <source>tone</source>
        <translation>toon</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>duur</translation>
    </message>
    <message>
        <source>more than 0 s, up to 10 s</source>
        <translation>meer dan 0 s, tot en met 10 s</translation>
    </message>
</context>
<context>
    <name>AlarmTable</name>
    <message>
        <source>Alarms</source>
        <translation>Alarmen</translation>
    </message>
</context>
<context>
    <name>AlarmTableModel</name>
    <message>
        <source>Only the first 20 alarms fit on the device; this one is not uploaded.</source>
        <extracomment>The tooltip of an alarm row after the 20th.</extracomment>
        <translation>Alleen de eerste 20 alarmen passen op het apparaat; dit alarm wordt niet geüpload.</translation>
    </message>
    <message>
        <source>Selected</source>
        <extracomment>What assistive technology says of a row&apos;s tick box.</extracomment>
        <translation>Geselecteerd</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Niet geselecteerd</translation>
    </message>
    <message>
        <source>Select rows</source>
        <extracomment>The tick-box column&apos;s name for assistive technology.</extracomment>
        <translation>Rijen selecteren</translation>
    </message>
    <message>
        <source>%1. Not uploaded: %2</source>
        <extracomment>A cell&apos;s description for assistive technology: %1 is its column (&quot;Tone&quot;), %2 why the row is not uploaded.</extracomment>
        <translation>%1. Niet geüpload: %2</translation>
    </message>
    <message>
        <source>sorted ascending</source>
        <extracomment>How the altitude column is sorted, said by assistive technology.</extracomment>
        <translation>oplopend gesorteerd</translation>
    </message>
    <message>
        <source>sorted descending</source>
        <translation>aflopend gesorteerd</translation>
    </message>
    <message>
        <source>all rows selected</source>
        <translation>alle rijen geselecteerd</translation>
    </message>
    <message>
        <source>some rows selected</source>
        <translation>enkele rijen geselecteerd</translation>
    </message>
    <message>
        <source>no row selected</source>
        <translation>geen rij geselecteerd</translation>
    </message>
    <message>
        <source>Altitude (m)</source>
        <translation>Hoogte (m)</translation>
    </message>
    <message>
        <source>Altitude (ft)</source>
        <translation>Hoogte (ft)</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Tone</source>
        <extracomment>A column header: the alarm&apos;s tone number.</extracomment>
        <translation>Toon</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>AltimeterChoice</name>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>there is no port %1 (the ports listed: %2)</source>
        <translation>er is geen poort %1 (de gevonden poorten: %2)</translation>
    </message>
    <message>
        <source>%1 is not an altimeter: its USB manufacturer is &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>%1 is geen hoogtemeter: de USB-fabrikant is &quot;%2&quot;, niet &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 is not an altimeter: it has no USB manufacturer, not &quot;%2&quot;</source>
        <translation>%1 is geen hoogtemeter: er is geen USB-fabrikant, niet &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the serial ports could not be listed: %1</source>
        <translation>de seriële poorten konden niet worden opgesomd: %1</translation>
    </message>
    <message>
        <source>no altimeter is plugged in: no serial port&apos;s USB manufacturer is &quot;%1&quot; (the ports listed: %2)</source>
        <translation>er is geen hoogtemeter aangesloten: geen enkele seriële poort heeft &quot;%1&quot; als USB-fabrikant (de gevonden poorten: %2)</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 op %2</translation>
    </message>
    <message numerus="yes">
        <source>%n altimeters answer; say which with %1 (see &quot;%2&quot;):</source>
        <comment>%n altimeter answers; say which with %1 (see &quot;%2&quot;):</comment>
        <translation>
            <numerusform>%n hoogtemeter antwoordt; zeg welke met %1 (zie &quot;%2&quot;):</numerusform>
            <numerusform>%n hoogtemeters antwoorden; zeg welke met %1 (zie &quot;%2&quot;):</numerusform>
        </translation>
    </message>
    <message>
        <source>--port PORT, --serial N (repeatable) or --all</source>
        <translation>--port PORT, --serial N (herhaalbaar) of --all</translation>
    </message>
    <message>
        <source>--port PORT or --serial N</source>
        <translation>--port PORT of --serial N</translation>
    </message>
    <message>
        <source>no altimeter answered with serial number %1</source>
        <translation>geen hoogtemeter antwoordde met serienummer %1</translation>
    </message>
    <message>
        <source>no altimeter answered with serial number %1 (%2)</source>
        <translation>geen hoogtemeter antwoordde met serienummer %1 (%2)</translation>
    </message>
    <message>
        <source>no altimeter answered (%1)</source>
        <translation>geen hoogtemeter antwoordde (%1)</translation>
    </message>
</context>
<context>
    <name>AltimeterSession</name>
    <message>
        <source>its reply&apos;s tag is wrong (not this program&apos;s altimeter, or another key)</source>
        <translation>de handtekening van het antwoord klopt niet (geen hoogtemeter van dit programma, of een andere sleutel)</translation>
    </message>
    <message>
        <source>no settings in its reply within %1 ms</source>
        <translation>geen instellingen in het antwoord binnen %1 ms</translation>
    </message>
    <message numerus="yes">
        <source>altimeter %1, firmware %2, %n jumps</source>
        <comment>altimeter %1, firmware %2, %n jump</comment>
        <translation>
            <numerusform>hoogtemeter %1, firmware %2, %n sprong</numerusform>
            <numerusform>hoogtemeter %1, firmware %2, %n sprongen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AltimeterWrite</name>
    <message>
        <source>already holds this plan; not written</source>
        <translation>heeft dit plan al; niet geschreven</translation>
    </message>
    <message>
        <source>not written: the run was interrupted before its write</source>
        <translation>niet geschreven: de run werd onderbroken vóór het schrijven</translation>
    </message>
    <message>
        <source>no backup could be saved, so nothing was written: %1</source>
        <translation>er kon geen back-up worden opgeslagen, dus er is niets geschreven: %1</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes went out</source>
        <translation>maar %1 van de %2 bytes zijn verstuurd</translation>
    </message>
    <message>
        <source>the altimeter was unplugged; nothing was sent</source>
        <translation>de hoogtemeter is losgekoppeld; er is niets verstuurd</translation>
    </message>
    <message>
        <source>the altimeter is not connected; nothing was sent</source>
        <translation>de hoogtemeter is niet verbonden; er is niets verstuurd</translation>
    </message>
    <message>
        <source>the altimeter answered the check with other settings than were sent</source>
        <translation>de hoogtemeter antwoordde bij de controle met andere instellingen dan er verstuurd zijn</translation>
    </message>
    <message>
        <source>the altimeter did not answer the check: %1</source>
        <translation>de hoogtemeter antwoordde niet op de controle: %1</translation>
    </message>
</context>
<context>
    <name>BackupListDialog</name>
    <message>
        <source>Restore backup</source>
        <translation>Back-up terugzetten</translation>
    </message>
    <message>
        <source>Altimeter %1 held these settings before an upload. The one you open is shown with its changes before anything is applied.</source>
        <extracomment>%1 is the altimeter&apos;s serial number.</extracomment>
        <translation>Hoogtemeter %1 had deze instellingen vóór een upload. De back-up die je opent, zie je eerst met de wijzigingen die hij maakt, voordat er iets wordt toegepast.</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Back-ups</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Opens the chosen backup in the plan&apos;s preview.</extracomment>
        <translation>Openen</translation>
    </message>
</context>
<context>
    <name>BackupsCommand</name>
    <message numerus="yes">
        <source>%n alarms</source>
        <comment>%n alarm</comment>
        <translation>
            <numerusform>%n alarm</numerusform>
            <numerusform>%n alarmen</numerusform>
        </translation>
    </message>
    <message>
        <source>metric</source>
        <translation>metrisch</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>voet</translation>
    </message>
    <message>
        <source>altimeter %1 (%2):</source>
        <translation>hoogtemeter %1 (%2):</translation>
    </message>
    <message>
        <source>no backups yet</source>
        <translation>nog geen back-ups</translation>
    </message>
    <message>
        <source>no backups yet in %1</source>
        <translation>nog geen back-ups in %1</translation>
    </message>
    <message numerus="yes">
        <source>%n jumps</source>
        <comment>%n jump</comment>
        <translation>
            <numerusform>%n sprong</numerusform>
            <numerusform>%n sprongen</numerusform>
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
        <translation>Gebruik: ostrevan-cli list [--serial N]... [--json]
Elke seriële poort met haar USB-fabrikant; aan elke poort van de fabrikant van
de hoogtemeter (KYR7) worden de instellingen gevraagd, allemaal tegelijk, en
ze toont serienummer, firmware-ID, aantal sprongen en aantal alarmen, of
waarom ze niet antwoordde.
  --serial N   alleen de hoogtemeters met serienummer N (herhaalbaar)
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
        <translation>Gebruik: ostrevan-cli read [--port PORT | --serial N] [-o FILE] [--json]
Het plan van de hoogtemeter (zijn drie schakelaars en zijn alarmen), als
planbestand (.altplan) geschreven naar FILE, of op de standaarduitvoer. Zijn er
meerdere hoogtemeters aangesloten, zeg dan welke: zonder --port of --serial
weigert de opdracht (status 2) en somt ze op.
  -p, --port PORT   de hoogtemeter op PORT (/dev/ttyACM0 of ttyACM0)
  -s, --serial N    de hoogtemeter met serienummer N
  -o, --output FILE het te schrijven planbestand (helemaal vervangen, nooit ter
                    plekke, zoals &quot;Plan opslaan&quot; in het venster doet: links
                    gevolgd, rechten behouden); - voor de standaarduitvoer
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
        <translation>Gebruik: ostrevan-cli write FILE [--port PORT | --serial N... | --all]
                             [--dry-run] [--yes] [--force] [--json]
Schrijft het planbestand FILE naar de hoogtemeter, of met --all naar elke
hoogtemeter, elk over een eigen verbinding tegelijk. Voor elk: wat het plan
verandert, een back-up van wat erop staat, het schrijven, en een teruglezing
vergeleken met wat verstuurd is. Elke hoogtemeter houdt zijn eigen serienummer,
firmware-ID en aantal sprongen.
Elke poort wordt vóór de eerste schrijfactie vergrendeld: bezet een ander
programma er een, dan wordt er naar geen enkele hoogtemeter geschreven, en
de run zegt wie welke poort bezet.
  -p, --port PORT  de hoogtemeter op PORT
  -s, --serial N   de hoogtemeter met serienummer N (herhaalbaar: elk daarvan)
  --all        elke aangesloten hoogtemeter
               Zonder een van deze de enige hoogtemeter die antwoordt; bij
               meerdere wordt er niets geschreven (status 2) en worden ze
               opgesomd.
  -n, --dry-run  toont wat er zou veranderen en schrijft niets, ook geen
                 back-ups
  --force      schrijft waarden die de alarmdialoog van het venster weigert
               (een hoogte boven 8000 m, een toon boven 7, een duur van 0 of
               boven 10 s); zonder deze optie wordt zo&apos;n plan geweigerd, met
               status 2
  -y, --yes    schrijft zonder te vragen; nodig als de standaardinvoer geen
               terminal is (op een terminal vraagt het programma één keer vóór
               het schrijven)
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
        <translation>Gebruik: ostrevan-cli test-alarm --tone N --seconds S --volume V
                                   [--port PORT | --serial N] [--json]
Laat een testalarm klinken op de hoogtemeter.
  --tone N      de toon, 0 tot 255 (het venster biedt 0 tot 7)
  --seconds S   hoe lang, 0.001 tot 65.535 seconden (met een decimale punt)
  --volume V    0 tot 255
  --port PORT   de hoogtemeter op PORT
  --serial N    de hoogtemeter met serienummer N
                Zonder een van beide de enige hoogtemeter die antwoordt; bij
                meerdere wordt er niets verstuurd (status 2) en worden ze
                opgesomd.
</translation>
    </message>
    <message>
        <source>Usage: ostrevan-cli backups [--serial N]... [--json]
The backups that the window and ostrevan-cli keep before each write, newest
first, for every altimeter or for altimeter N (repeatable). They are in
$XDG_DATA_HOME/Ostrevan Classic/backups/&lt;serial&gt;/ (~/.local/share unless
XDG_DATA_HOME is set).
</source>
        <translation>Gebruik: ostrevan-cli backups [--serial N]... [--json]
De back-ups die het venster en ostrevan-cli vóór elke schrijfactie maken, de
nieuwste eerst, voor elke hoogtemeter of voor hoogtemeter N (herhaalbaar). Ze
staan in $XDG_DATA_HOME/Ostrevan Classic/backups/&lt;serienummer&gt;/
(~/.local/share als XDG_DATA_HOME niet is ingesteld).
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
        <translation>Gebruik: ostrevan-cli restore --serial N [FILE] [--dry-run] [--yes] [--json]
Schrijft naar hoogtemeter N zijn nieuwste back-up terug, of het planbestand
FILE, zoals write dat doet: het voorbeeld, de vraag, een back-up van wat er nu
op staat, het schrijven en de teruglezing. Wat er op een hoogtemeter stond,
komt terug zoals het was, ook waarden die de alarmdialoog van het venster
weigert. Zie &quot;ostrevan-cli backups --serial N&quot; voor zijn back-ups.
  -s, --serial N  de hoogtemeter die teruggezet wordt (verplicht)
  -n, --dry-run   toont wat er zou veranderen en schrijft niets
  -y, --yes       schrijft zonder te vragen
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
        <translation>Gebruik: ostrevan-cli [--json] OPDRACHT [OPTIES]
Leest, schrijft, controleert en maakt back-ups van akoestische Ostrevan-
hoogtemeters via USB, alle hoogtemeters van een hub tegelijk.

Opdrachten:
  list        elke seriële poort, en wat elke hoogtemeter antwoordt
  read        het plan van een hoogtemeter, als planbestand of op de
              standaarduitvoer
  write       een planbestand naar één hoogtemeter of naar alle, elk met
              back-up en controle
  test-alarm  laat een testalarm klinken op een hoogtemeter
  backups     de back-ups van vóór elke schrijfactie, de nieuwste eerst
  restore     schrijft de nieuwste back-up (of een planbestand) terug naar een
              hoogtemeter

Opties:
  --json      één JSON-object per hoogtemeter, één per regel, in het Engels
  -q, --quiet alleen de resultaatregels (write toont geen voorbeelden; de
              vraag noemt toch elke hoogtemeter)
  -v, --verbose  elke stap op de foutuitvoer: de bekeken poorten, elke
              handshake en poortvergrendeling, back-up, schrijfactie en
              controle (niet met -q); de standaarduitvoer blijft gelijk
  --demo[=N]  N gesimuleerde hoogtemeters (standaard 3, hoogstens 20) in plaats
              van de USB-poorten, om elke opdracht zonder hardware te
              proberen; elke run begint met dezelfde hoogtemeters, en hun
              back-ups gaan naar een eigen map (backups-demo)
  --help      deze tekst; na een opdracht die van de opdracht
  -V, --version  de versie
Korte opties: -p --port, -s --serial, -n --dry-run, -y --yes, -h --help;
&quot;--&quot; sluit de opties af (een bestandsnaam mag dan met - beginnen).

Afsluitstatus: 0 elke hoogtemeter bediend en gecontroleerd (of had het plan
al), 1 minstens één mislukt of niet gecontroleerd (elk wordt met de reden
genoemd), 2 een gebruiksfout (of meerdere hoogtemeters antwoorden en geen
enkele is genoemd), 3 geen hoogtemeter gevonden of geen enkele antwoordde,
4 de vraag van write met nee beantwoord, 130 write onderbroken (Ctrl+C,
SIGTERM) zonder mislukte schrijfactie: een lopende schrijfactie maakt zich af,
daarna begint er geen meer, en elke hoogtemeter wordt genoemd.
</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 verwacht een geheel getal van %2 tot %3, niet &quot;%4&quot;</translation>
    </message>
    <message>
        <source>--seconds takes a number of seconds from 0.001 to 65.535, not &quot;%1&quot;</source>
        <translation>--seconds verwacht een aantal seconden van 0.001 tot 65.535, niet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>there is no command &quot;%1&quot; (list, read, write, test-alarm, backups, restore)</source>
        <translation>er is geen opdracht &quot;%1&quot; (list, read, write, test-alarm, backups, restore)</translation>
    </message>
    <message>
        <source>%1 takes no &quot;%2&quot;</source>
        <translation>%1 verwacht geen &quot;%2&quot;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>onbekende optie %1</translation>
    </message>
    <message>
        <source>%1 takes no option %2</source>
        <translation>%1 kent geen optie %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 heeft een waarde nodig</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 verwacht geen waarde</translation>
    </message>
    <message>
        <source>a command is needed (list, read, write, test-alarm, backups, restore)</source>
        <translation>er is een opdracht nodig (list, read, write, test-alarm, backups, restore)</translation>
    </message>
    <message>
        <source>write needs a plan file</source>
        <translation>write heeft een planbestand nodig</translation>
    </message>
    <message>
        <source>restore needs one --serial N: the altimeter to restore</source>
        <translation>restore heeft één --serial N nodig: de hoogtemeter die teruggezet wordt</translation>
    </message>
    <message>
        <source>%1 takes one of --port, --serial and --all</source>
        <translation>%1 verwacht maar één van --port, --serial en --all</translation>
    </message>
    <message>
        <source>%1 takes --port or --serial, not both</source>
        <translation>%1 verwacht --port of --serial, niet allebei</translation>
    </message>
    <message>
        <source>%1 serves one altimeter: one --serial</source>
        <translation>%1 bedient één hoogtemeter: één --serial</translation>
    </message>
    <message>
        <source>test-alarm needs --tone, --seconds and --volume</source>
        <translation>test-alarm heeft --tone, --seconds en --volume nodig</translation>
    </message>
    <message>
        <source>--port needs a port&apos;s name</source>
        <translation>--port heeft de naam van een poort nodig</translation>
    </message>
    <message>
        <source>--quiet and --verbose do not go together: give one</source>
        <translation>--quiet en --verbose gaan niet samen: geef er één</translation>
    </message>
</context>
<context>
    <name>CliProgram</name>
    <message>
        <source>Try &quot;%1&quot;.</source>
        <translation>Probeer &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>standard output could not be written: %1</source>
        <translation>de standaarduitvoer kon niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>the run stopped on an unexpected fault: %1</source>
        <translation>de run stopte op een onverwachte fout: %1</translation>
    </message>
    <message>
        <source>the run stopped on an unexpected fault</source>
        <translation>de run stopte op een onverwachte fout</translation>
    </message>
</context>
<context>
    <name>CliSteps</name>
    <message>
        <source>%1 (not an altimeter)</source>
        <translation>%1 (geen hoogtemeter)</translation>
    </message>
    <message>
        <source>serial ports looked at: none</source>
        <translation>bekeken seriële poorten: geen</translation>
    </message>
    <message>
        <source>serial ports looked at: %1</source>
        <translation>bekeken seriële poorten: %1</translation>
    </message>
    <message>
        <source>%1: altimeter %2 answered the handshake; its port is locked</source>
        <extracomment>%1 is the port, %2 the altimeter&apos;s serial number.</extracomment>
        <translation>%1: hoogtemeter %2 antwoordde op de handshake; zijn poort is vergrendeld</translation>
    </message>
    <message>
        <source>%1: no answer to the handshake: %2</source>
        <extracomment>%1 is the port, %2 the reason.</extracomment>
        <translation>%1: geen antwoord op de handshake: %2</translation>
    </message>
    <message>
        <source>%1: what it holds now is backed up in %2</source>
        <extracomment>%1 is the port, %2 the backup file&apos;s path.</extracomment>
        <translation>%1: wat hij nu bevat, staat als back-up in %2</translation>
    </message>
    <message>
        <source>%1: the new settings were sent</source>
        <translation>%1: de nieuwe instellingen zijn verstuurd</translation>
    </message>
    <message>
        <source>%1: the read-back holds what was sent</source>
        <translation>%1: de controle toont wat er verstuurd is</translation>
    </message>
    <message>
        <source>%1: the read-back holds other settings than were sent</source>
        <translation>%1: de controle toont andere instellingen dan verstuurd</translation>
    </message>
    <message>
        <source>%1: the read-back got no answer: %2</source>
        <extracomment>%1 is the port, %2 the reason.</extracomment>
        <translation>%1: de controle kreeg geen antwoord: %2</translation>
    </message>
</context>
<context>
    <name>CloseGuard</name>
    <message>
        <source>Upload your changes?</source>
        <translation>Je wijzigingen uploaden?</translation>
    </message>
    <message>
        <source>Save the alarms past the 20th?</source>
        <translation>De alarmen na het 20e opslaan?</translation>
    </message>
    <message>
        <source>The settings shown differ from those on the altimeter. If you close without uploading, your changes are lost.</source>
        <translation>De getoonde instellingen verschillen van die op de hoogtemeter. Als je sluit zonder te uploaden, gaan je wijzigingen verloren.</translation>
    </message>
    <message>
        <source>1 alarm will not be on the altimeter, which has room for %1, and no plan file holds the window&apos;s alarms as they are. Save the plan to keep it: if you close without saving, it is lost.</source>
        <extracomment>%1 is how many alarms the altimeter has room for (20).</extracomment>
        <translation>1 alarm komt niet op de hoogtemeter, die ruimte heeft voor %1, en geen planbestand bevat de alarmen van het venster zoals ze nu zijn. Sla het plan op om het te bewaren: als je sluit zonder op te slaan, gaat het verloren.</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms will not be on the altimeter, which has room for %1, and no plan file holds the window&apos;s alarms as they are. Save the plan to keep them: if you close without saving, they are lost.</source>
        <extracomment>%n is how many alarms are past the last slot (2 or more), %1 how many alarms the altimeter has room for (20).</extracomment>
        <translation>
            <numerusform>%n alarm komt niet op de hoogtemeter, die ruimte heeft voor %1, en geen planbestand bevat de alarmen van het venster zoals ze nu zijn. Sla het plan op om het te bewaren: als je sluit zonder op te slaan, gaat het verloren.</numerusform>
            <numerusform>%n alarmen komen niet op de hoogtemeter, die ruimte heeft voor %1, en geen planbestand bevat de alarmen van het venster zoals ze nu zijn. Sla het plan op om ze te bewaren: als je sluit zonder op te slaan, gaan ze verloren.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close without uploading</source>
        <translation>Sluiten zonder uploaden</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Sluiten zonder opslaan</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>Save plan…</source>
        <translation>Plan opslaan…</translation>
    </message>
    <message>
        <source>Settings not checked</source>
        <translation>Instellingen niet gecontroleerd</translation>
    </message>
    <message>
        <source>The settings went out, but the altimeter did not answer the check: %1.</source>
        <extracomment>%1 is the reason the connection gives (&quot;no reply within 200 ms&quot;).</extracomment>
        <translation>De instellingen zijn verstuurd, maar de hoogtemeter gaf geen antwoord op de controle: %1.</translation>
    </message>
    <message>
        <source>The window stays open. Press Upload to send them again, or close the window again to leave anyway.</source>
        <translation>Het venster blijft open. Druk op Uploaden om ze opnieuw te versturen, of sluit het venster nog een keer om toch te stoppen.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Reads, edits and writes the settings of an Ostrevan audible altimeter on a USB serial port. A plan file given is shown with its changes once the altimeter is connected.</source>
        <translation>Leest, bewerkt en schrijft de instellingen van een akoestische hoogtemeter van Ostrevan op een seriële USB-poort. Een opgegeven planbestand wordt met zijn wijzigingen getoond zodra de hoogtemeter verbonden is.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Toont deze hulp en stopt.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Toont de versie en stopt.</translation>
    </message>
    <message>
        <source>An alarm plan file (.%1) to open.</source>
        <extracomment>%1 is the plan files&apos; extension, altplan.</extracomment>
        <translation>Een alarmplanbestand (.%1) om te openen.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <extracomment>%1 is the program&apos;s name; &quot;--help&quot; is the option as it is typed.</extracomment>
        <translation>Probeer &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>The start of the help; %1 is the program&apos;s name and all that follows it: &quot;ostrevan-classic [options] [plan]&quot;, then the description and the options.</extracomment>
        <translation>Gebruik: %1</translation>
    </message>
    <message>
        <source>one plan file at a time, not %1</source>
        <extracomment>Said after the program&apos;s name when more than one plan is given; %1 is how many were.</extracomment>
        <translation>één planbestand tegelijk, niet %1</translation>
    </message>
</context>
<context>
    <name>ConnectScreen</name>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Plug in the altimeter by USB.</source>
        <translation>Sluit de hoogtemeter aan via USB.</translation>
    </message>
    <message>
        <source>Altimeter found on %1.</source>
        <extracomment>%1 is the serial port&apos;s name, such as /dev/ttyACM0 or COM3.</extracomment>
        <translation>Hoogtemeter gevonden op %1.</translation>
    </message>
    <message>
        <source>Device not found or connection failed</source>
        <translation>Apparaat niet gevonden of verbinding mislukt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A port tried and its reason: &quot;/dev/ttyACM0: Device or resource busy&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>ConnectionPrompt</name>
    <message>
        <source>%1 The altimeter on %2 did not answer yet; the window tries again.</source>
        <extracomment>%1 is the away note; %2 the port&apos;s name (&quot;/dev/ttyACM0&quot;).</extracomment>
        <translation>%1 De hoogtemeter op %2 heeft nog niet geantwoord; het venster probeert het opnieuw.</translation>
    </message>
    <message>
        <source>Reconnected to altimeter %1.</source>
        <extracomment>%1 is the altimeter&apos;s serial number.</extracomment>
        <translation>Weer verbonden met hoogtemeter %1.</translation>
    </message>
    <message>
        <source>Its own settings changed meanwhile; yours are kept, and Upload would replace them.</source>
        <translation>Zijn eigen instellingen zijn intussen veranderd; die van jou blijven bewaard, en Uploaden zou ze vervangen.</translation>
    </message>
    <message>
        <source>%1 Your changes are kept; they are not on the device yet.</source>
        <extracomment>%1 is the sentence before it: &quot;Connected to altimeter 2718.&quot;</extracomment>
        <translation>%1 Je wijzigingen blijven bewaard; ze staan nog niet op het apparaat.</translation>
    </message>
    <message>
        <source>Not reconnected</source>
        <translation>Niet opnieuw verbonden</translation>
    </message>
    <message>
        <source>No altimeter answered. Plug it in by USB and switch it on: the window reconnects by itself when it appears.</source>
        <translation>Geen enkele hoogtemeter gaf antwoord. Sluit hem aan via USB en zet hem aan: het venster maakt vanzelf weer verbinding zodra hij verschijnt.</translation>
    </message>
    <message>
        <source>This is altimeter %1, not %2.</source>
        <extracomment>%1 is the serial number of the altimeter plugged in, %2 that of the one the window&apos;s settings are from.</extracomment>
        <translation>Dit is hoogtemeter %1, niet %2.</translation>
    </message>
    <message>
        <source>The altimeter plugged in now is not the one whose settings the window shows. Keep the window&apos;s switches and alarms to upload them to altimeter %1, or show the settings altimeter %1 holds (the window&apos;s are then dropped).</source>
        <extracomment>%1 is the serial number of the altimeter plugged in.</extracomment>
        <translation>De hoogtemeter die nu aangesloten is, is niet die waarvan het venster de instellingen toont. Houd de schakelaars en alarmen van het venster om ze naar hoogtemeter %1 te uploaden, of toon de instellingen die hoogtemeter %1 heeft (die van het venster vervallen dan).</translation>
    </message>
    <message>
        <source>Connected to altimeter %1.</source>
        <translation>Verbonden met hoogtemeter %1.</translation>
    </message>
    <message>
        <source>Keep my changes for this altimeter</source>
        <translation>Mijn wijzigingen houden voor deze hoogtemeter</translation>
    </message>
    <message>
        <source>Show this altimeter&apos;s settings</source>
        <translation>Instellingen van deze hoogtemeter tonen</translation>
    </message>
    <message>
        <source>The 1 alarm past the 20th is kept here.</source>
        <translation>Het alarm na het 20e blijft hier bewaard.</translation>
    </message>
    <message>
        <source>The 1 alarm past the 20th is kept here; it is in no file.</source>
        <translation>Het alarm na het 20e blijft hier bewaard; het staat in geen enkel bestand.</translation>
    </message>
    <message numerus="yes">
        <source>The %n alarms past the 20th are kept here.</source>
        <extracomment>%n is how many alarms are past the last slot (2 or more).</extracomment>
        <translation>
            <numerusform>De %n alarmen na het 20e blijven hier bewaard.</numerusform>
            <numerusform>De %n alarmen na het 20e blijven hier bewaard.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n alarms past the 20th are kept here; they are in no file.</source>
        <extracomment>%n is how many alarms are past the last slot (2 or more).</extracomment>
        <translation>
            <numerusform>De %n alarmen na het 20e blijven hier bewaard; ze staan in geen enkel bestand.</numerusform>
            <numerusform>De %n alarmen na het 20e blijven hier bewaard; ze staan in geen enkel bestand.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CustomAboutDialog</name>
    <message>
        <source>About the app</source>
        <translation>Over de app</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versie: %1</translation>
    </message>
    <message>
        <source>Ostrevan Classic version %1</source>
        <extracomment>Read by a screen reader in place of &quot;Version: %1&quot;; keep it three words or more.</extracomment>
        <translation>Ostrevan Classic, versie %1</translation>
    </message>
    <message>
        <source>© 2026 Ostrevan Instruments Ltd. All rights reserved.</source>
        <translation>© 2026 Ostrevan Instruments Ltd. Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>Ostrevan Classic Desktop is a configuration tool for Ostrevan audible altimeters.</source>
        <translation>Ostrevan Classic Desktop is een configuratieprogramma voor de akoestische hoogtemeters van Ostrevan.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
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
        <translation>n.v.t.</translation>
    </message>
    <message>
        <source>Metric Units: </source>
        <extracomment>A switch&apos;s caption, with its space before the switch.</extracomment>
        <translation>Metrische eenheden: </translation>
    </message>
    <message>
        <source>Climb Beeps: </source>
        <extracomment>A switch&apos;s caption, with its space before the switch: beeps while the altimeter climbs.</extracomment>
        <translation>Klimpiepjes: </translation>
    </message>
    <message>
        <source>Hard Deck Speed: </source>
        <extracomment>The caption of the hard-deck speed list, with its space before the list.</extracomment>
        <translation>Hard-deck-snelheid: </translation>
    </message>
    <message>
        <source>Metric Units</source>
        <extracomment>The metric-units switch&apos;s name for assistive technology, its caption without the colon.</extracomment>
        <translation>Metrische eenheden</translation>
    </message>
    <message>
        <source>Climb Beeps</source>
        <extracomment>The climb-beeps switch&apos;s name for assistive technology, its caption without the colon.</extracomment>
        <translation>Klimpiepjes</translation>
    </message>
    <message>
        <source>Hard Deck Speed</source>
        <extracomment>The hard-deck speed list&apos;s name for assistive technology, its caption without the colon.</extracomment>
        <translation>Hard-deck-snelheid</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The lower of the two hard-deck speeds (a speed, not a volume or a pitch).</extracomment>
        <translation>Laag</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The higher of the two hard-deck speeds (a speed, not a volume or a pitch).</extracomment>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Serial Number: %1</source>
        <extracomment>%1 is the altimeter&apos;s serial number, or N/A.</extracomment>
        <translation>Serienummer: %1</translation>
    </message>
    <message>
        <source>Firmware ID: %1</source>
        <extracomment>%1 is the firmware&apos;s identifier in hex digits (0A1B00FF), or N/A.</extracomment>
        <translation>Firmware-ID: %1</translation>
    </message>
    <message>
        <source>Jump Count: %1</source>
        <extracomment>%1 is how many jumps the altimeter counted, or N/A.</extracomment>
        <translation>Aantal sprongen: %1</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Alarm plans (*.%1)</source>
        <extracomment>A file dialog&apos;s filter; keep the pattern in brackets as it is (%1 is altplan).</extracomment>
        <translation>Alarmplannen (*.%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter; keep the pattern in brackets as it is.</extracomment>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Open plan</source>
        <translation>Plan openen</translation>
    </message>
    <message>
        <source>Save plan</source>
        <translation>Plan opslaan</translation>
    </message>
</context>
<context>
    <name>HistoryControls</name>
    <message>
        <source>Nothing to undo</source>
        <extracomment>The Undo button&apos;s tooltip while there is no step to take back.</extracomment>
        <translation>Niets om ongedaan te maken</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <extracomment>The Redo button&apos;s tooltip while there is no step to make again.</extracomment>
        <translation>Niets om opnieuw te doen</translation>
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
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Makes again the change last taken back.</extracomment>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Save plan…</source>
        <translation>Plan opslaan…</translation>
    </message>
    <message>
        <source>Open plan…</source>
        <translation>Plan openen…</translation>
    </message>
    <message>
        <source>Restore backup…</source>
        <translation>Back-up terugzetten…</translation>
    </message>
</context>
<context>
    <name>HomePageState</name>
    <message>
        <source>Ostrevan logo</source>
        <translation>Ostrevan-logo</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Opnieuw verbinden</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Adds a new alarm.</extracomment>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Edits the selected alarm.</extracomment>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Deletes the selected alarm.</extracomment>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Upload</source>
        <extracomment>Sends the settings to the altimeter.</extracomment>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <extracomment>Shows the wireless altimeter one can upgrade to.</extracomment>
        <translation>Upgraden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Settings sent and checked at %1.</source>
        <extracomment>%1 is the time of day (&quot;14:02:11&quot;).</extracomment>
        <translation>Instellingen om %1 verstuurd en gecontroleerd.</translation>
    </message>
    <message>
        <source>Settings sent at %1, but the altimeter did not answer the check. Reason: %2.</source>
        <extracomment>%1 is the time of day (&quot;14:02:11&quot;), %2 the reason the connection gives (&quot;no reply within 200 ms&quot;).</extracomment>
        <translation>Instellingen om %1 verstuurd, maar de hoogtemeter gaf geen antwoord op de controle. Reden: %2.</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>no USB manufacturer</source>
        <translation>geen USB-fabrikant</translation>
    </message>
    <message>
        <source>not an altimeter</source>
        <translation>geen hoogtemeter</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms</source>
        <comment>%n alarm</comment>
        <translation>
            <numerusform>%n alarm</numerusform>
            <numerusform>%n alarmen</numerusform>
        </translation>
    </message>
    <message>
        <source>did not answer: %1</source>
        <translation>antwoordde niet: %1</translation>
    </message>
    <message>
        <source>the serial ports could not be listed: %1</source>
        <translation>de seriële poorten konden niet worden opgesomd: %1</translation>
    </message>
    <message>
        <source>no altimeter of that serial number answered</source>
        <translation>geen hoogtemeter met dat serienummer antwoordde</translation>
    </message>
    <message>
        <source>no altimeter is plugged in</source>
        <translation>er is geen hoogtemeter aangesloten</translation>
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
        <translation>het systeem noemt geen map voor de gegevens van deze gebruiker</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <extracomment>A reason, said after &quot;No backup could be saved: &quot;; %1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>kan de map %1 niet maken: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>A reason, said after &quot;No backup could be saved: &quot;; %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
</context>
<context>
    <name>PlanChanges</name>
    <message>
        <source>on</source>
        <translation>aan</translation>
    </message>
    <message>
        <source>off</source>
        <translation>uit</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The hard-deck speed, as its list on the home screen says it.</extracomment>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <extracomment>%1 is what changes (a switch&apos;s name and a colon, or &quot;tone&quot;), %2 its value now, %3 the new one.</extracomment>
        <translation>%1 van %2 naar %3</translation>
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
        <translation>%1, toon %2, volume %3, %4</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>duur</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>tone</source>
        <translation>toon</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volume</translation>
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
        <translation>Metrische eenheden</translation>
    </message>
    <message>
        <source>Climb Beeps</source>
        <translation>Klimpiepjes</translation>
    </message>
    <message>
        <source>Hard Deck Speed</source>
        <translation>Hard-deck-snelheid</translation>
    </message>
    <message>
        <source>This plan was saved from altimeter %1; this one is %2</source>
        <extracomment>%1 is the serial number in the plan file, %2 that of the altimeter connected.</extracomment>
        <translation>Dit plan is opgeslagen vanaf hoogtemeter %1; deze hoogtemeter is %2</translation>
    </message>
</context>
<context>
    <name>PlanCommands</name>
    <message>
        <source>Plan not saved</source>
        <translation>Plan niet opgeslagen</translation>
    </message>
    <message>
        <source>The plan could not be saved to %1.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Het plan kon niet in %1 worden opgeslagen.</translation>
    </message>
    <message>
        <source>Reason: %1.</source>
        <extracomment>%1 is the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation>Reden: %1.</translation>
    </message>
    <message>
        <source>A file that was there before is unchanged.</source>
        <translation>Een bestand dat er al was, is ongewijzigd.</translation>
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
            <numerusform>%n alarmen</numerusform>
        </translation>
    </message>
    <message>
        <source>metres</source>
        <extracomment>A backup&apos;s units, at the end of its row in the list of backups.</extracomment>
        <translation>meter</translation>
    </message>
    <message>
        <source>feet</source>
        <extracomment>A backup&apos;s units, at the end of its row in the list of backups.</extracomment>
        <translation>voet</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A row of the list of backups: %1 is when it was saved (&quot;2024-05-01 14:34:56&quot;), %2 how many alarms it holds (&quot;6 alarms&quot;), %3 its units (&quot;feet&quot;).</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>No backups yet</source>
        <translation>Nog geen back-ups</translation>
    </message>
    <message>
        <source>There is no backup of altimeter %1 yet. One is saved before every upload, in %2.</source>
        <extracomment>%1 is the altimeter&apos;s serial number, %2 the folder its backups go to.</extracomment>
        <translation>Er is nog geen back-up van hoogtemeter %1. Vóór elke upload wordt er een opgeslagen, in %2.</translation>
    </message>
    <message>
        <source>The backup of %1.</source>
        <extracomment>The preview&apos;s first line for a backup; %1 is when it was saved (&quot;2024-05-01 14:34:56&quot;).</extracomment>
        <translation>De back-up van %1.</translation>
    </message>
    <message>
        <source>Plan not opened</source>
        <translation>Plan niet geopend</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <extracomment>%1 is the file&apos;s name (&quot;team.altplan&quot;), %2 why, starting in lower case (&quot;alarm 3: volume 300 is more than 255&quot;).</extracomment>
        <translation>%1 kon niet worden geopend: %2.</translation>
    </message>
    <message>
        <source>Nothing in the window has changed.</source>
        <translation>Er is niets veranderd in het venster.</translation>
    </message>
    <message>
        <source>From %1, saved %2.</source>
        <extracomment>The preview&apos;s first line for a plan file; %1 is the file&apos;s name (&quot;team.altplan&quot;), %2 when it was saved (&quot;2024-05-01 14:34:56&quot;).</extracomment>
        <translation>Uit %1, opgeslagen op %2.</translation>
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
        <translation>%1 ontbreekt</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>onbekend veld &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 must be an object: { ... }</source>
        <translation>%1 moet een object zijn: { ... }</translation>
    </message>
    <message>
        <source>%1 %2 is more than %3</source>
        <translation>%1 %2 is meer dan %3</translation>
    </message>
    <message>
        <source>%1 %2 is less than 0</source>
        <translation>%1 %2 is minder dan 0</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1 moet een geheel getal zijn</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number</source>
        <translation>%1 %2 is geen geheel getal</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <translation>%1 moet true of false zijn</translation>
    </message>
    <message>
        <source>%1 must be a text in quotes</source>
        <translation>%1 moet een tekst tussen aanhalingstekens zijn</translation>
    </message>
    <message>
        <source>firmwareId must be 8 hex digits, such as 01AB00FF</source>
        <translation>firmwareId moet uit 8 hexadecimale cijfers bestaan, zoals 01AB00FF</translation>
    </message>
    <message>
        <source>hardDeckSpeed must be &quot;Low&quot; or &quot;High&quot;</source>
        <translation>hardDeckSpeed moet &quot;Low&quot; of &quot;High&quot; zijn</translation>
    </message>
    <message>
        <source>alarm %1</source>
        <extracomment>Where a fault in a plan file is: %1 is the alarm&apos;s number in the file, from 1.</extracomment>
        <translation>alarm %1</translation>
    </message>
    <message>
        <source>must be an object: { &quot;altitudeMetres&quot;: ..., ... }</source>
        <translation>moet een object zijn: { &quot;altitudeMetres&quot;: ..., ... }</translation>
    </message>
    <message>
        <source>alarms must be a list: [ ... ]</source>
        <translation>alarms moet een lijst zijn: [ ... ]</translation>
    </message>
    <message>
        <source>not an alarm plan</source>
        <translation>geen alarmplan</translation>
    </message>
    <message>
        <source>version must be a whole number</source>
        <translation>version moet een geheel getal zijn</translation>
    </message>
    <message>
        <source>made by a newer version (format %1)</source>
        <translation>gemaakt door een nieuwere versie (formaat %1)</translation>
    </message>
    <message>
        <source>format %1 is not known</source>
        <translation>formaat %1 is onbekend</translation>
    </message>
    <message>
        <source>saved must be a UTC time such as 2024-05-01T12:34:56Z</source>
        <translation>saved moet een UTC-tijd zijn, zoals 2024-05-01T12:34:56Z</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a plan file cannot be read as JSON: %1 is the line number, %2 the parser&apos;s reason.</extracomment>
        <translation>regel %1: %2</translation>
    </message>
    <message>
        <source>not an alarm plan: nested too deep</source>
        <translation>geen alarmplan: te diep genest</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; is given twice</source>
        <translation>veld &quot;%1&quot; staat er twee keer in</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB</source>
        <translation>het bestand is groter dan 1 MiB</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>het bestand is leeg</translation>
    </message>
</context>
<context>
    <name>PlanFileAccess</name>
    <message>
        <source>it is a folder</source>
        <extracomment>Why a plan file could not be opened, said after &quot;team.altplan could not be opened: &quot;.</extracomment>
        <translation>het is een map</translation>
    </message>
</context>
<context>
    <name>PlanPreviewDialog</name>
    <message>
        <source>Changed: %1</source>
        <extracomment>A row of the plan&apos;s changes; %1 is the alarm and what changes in it (&quot;3000 m: volume from 200 to 180&quot;).</extracomment>
        <translation>Gewijzigd: %1</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <extracomment>A row of the plan&apos;s changes; %1 is the alarm the plan drops (&quot;1000 m, tone 2, volume 128, 1.3 s&quot;).</extracomment>
        <translation>Verwijderd: %1</translation>
    </message>
    <message>
        <source>Added: %1</source>
        <extracomment>A row of the plan&apos;s changes; %1 is the alarm the plan adds.</extracomment>
        <translation>Toegevoegd: %1</translation>
    </message>
    <message>
        <source>The same alarms, in another order</source>
        <translation>Dezelfde alarmen, in een andere volgorde</translation>
    </message>
    <message>
        <source>Apply this plan?</source>
        <translation>Dit plan toepassen?</translation>
    </message>
    <message>
        <source>Nothing changes: the plan holds what the window shows.</source>
        <translation>Er verandert niets: het plan bevat wat het venster toont.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Wijzigingen</translation>
    </message>
    <message>
        <source>Apply puts the plan into the window. Upload then sends it to the altimeter.</source>
        <extracomment>&quot;Apply&quot; and &quot;Upload&quot; are the buttons of that name.</extracomment>
        <translation>Toepassen zet het plan in het venster. Uploaden stuurt het daarna naar de hoogtemeter.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Values outside what the alarm dialog takes</source>
        <translation>Waarden buiten wat het alarmvenster accepteert</translation>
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
        <translation>alarm op %1 toevoegen</translation>
    </message>
    <message>
        <source>change the alarm at %1</source>
        <extracomment>A step of the history: %1 is the altitude of the alarm edited (&quot;1000 m&quot;).</extracomment>
        <translation>alarm op %1 wijzigen</translation>
    </message>
    <message>
        <source>change the alarm at %1 to %2</source>
        <extracomment>A step of the history: the alarm edited, from its old altitude (%1) to its new one (%2).</extracomment>
        <translation>alarm op %1 wijzigen naar %2</translation>
    </message>
    <message>
        <source>delete the alarm at %1</source>
        <extracomment>A step of the history: %1 is the deleted alarm&apos;s altitude (&quot;1000 m&quot;).</extracomment>
        <translation>alarm op %1 verwijderen</translation>
    </message>
    <message>
        <source>sort by altitude, lowest first</source>
        <extracomment>A step of the history: a click on the Altitude header.</extracomment>
        <translation>sorteren op hoogte, laagste eerst</translation>
    </message>
    <message>
        <source>sort by altitude, highest first</source>
        <extracomment>A step of the history: a click on the Altitude header.</extracomment>
        <translation>sorteren op hoogte, hoogste eerst</translation>
    </message>
    <message>
        <source>turn %1 on</source>
        <extracomment>A step of the history: %1 is a switch&apos;s name (&quot;Metric Units&quot;).</extracomment>
        <translation>%1 aanzetten</translation>
    </message>
    <message>
        <source>turn %1 off</source>
        <extracomment>A step of the history: %1 is a switch&apos;s name (&quot;Metric Units&quot;).</extracomment>
        <translation>%1 uitzetten</translation>
    </message>
    <message>
        <source>set %1 to %2</source>
        <extracomment>A step of the history: %1 is a list&apos;s name (&quot;Hard Deck Speed&quot;), %2 the entry chosen (&quot;High&quot;).</extracomment>
        <translation>%1 op %2 zetten</translation>
    </message>
    <message>
        <source>apply the plan %1</source>
        <extracomment>A step of the history: Apply in the preview of a plan file; %1 is its name (&quot;team.altplan&quot;).</extracomment>
        <translation>plan %1 toepassen</translation>
    </message>
    <message>
        <source>restore the backup of %1</source>
        <extracomment>A step of the history: Apply in the preview of a backup; %1 is when it was saved (&quot;2024-05-01 14:34:56&quot;).</extracomment>
        <translation>back-up van %1 terugzetten</translation>
    </message>
    <message>
        <source>show altimeter %1&apos;s settings</source>
        <extracomment>A step of the history: the settings of another altimeter plugged in taken into the window; %1 is its serial number.</extracomment>
        <translation>instellingen van hoogtemeter %1 tonen</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <extracomment>The Undo button&apos;s tooltip; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Ongedaan maken: %1</translation>
    </message>
    <message>
        <source>Redo: %1</source>
        <extracomment>The Redo button&apos;s tooltip; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Opnieuw: %1</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <extracomment>Said after an undo; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Ongedaan gemaakt: %1.</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <extracomment>Said after a redo; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Opnieuw gedaan: %1.</translation>
    </message>
</context>
<context>
    <name>PortErrorDialog</name>
    <message>
        <source>Ostrevan Classic could not list the serial ports: %1.</source>
        <extracomment>%1 is the system&apos;s reason, as the serial library gives it.</extracomment>
        <translation>Ostrevan Classic kon de seriële poorten niet opvragen: %1.</translation>
    </message>
    <message>
        <source>Ostrevan Classic could not use the port %1: %2.</source>
        <extracomment>%1 is the port&apos;s name (/dev/ttyACM0, COM3), %2 the system&apos;s reason, as the serial library gives it.</extracomment>
        <translation>Ostrevan Classic kon de poort %1 niet gebruiken: %2.</translation>
    </message>
    <message>
        <source>You may not open this port yet. Install the ostrevan-classic package, whose udev rule gives you access, then unplug the altimeter and plug it in again. Or join the dialout group (sudo usermod -aG dialout $USER) and log out and in again.</source>
        <extracomment>Keep the package name, the group name and the command as they are.</extracomment>
        <translation>Je mag deze poort nog niet openen. Installeer het pakket ostrevan-classic, waarvan de udev-regel je toegang geeft, koppel dan de hoogtemeter los en sluit hem weer aan. Of word lid van de groep dialout (sudo usermod -aG dialout $USER) en log uit en weer in.</translation>
    </message>
    <message>
        <source>Then press Connect again.</source>
        <translation>Druk dan opnieuw op Verbinden.</translation>
    </message>
    <message>
        <source>Another program holds the port, such as a serial terminal or another copy of this tool. Close it, then press Connect again.</source>
        <translation>Een ander programma houdt de poort bezet, zoals een seriële terminal of een tweede venster van dit programma. Sluit het en druk dan opnieuw op Verbinden.</translation>
    </message>
    <message>
        <source>Unplug the altimeter, plug it in again and press Connect.</source>
        <translation>Koppel de hoogtemeter los, sluit hem weer aan en druk op Verbinden.</translation>
    </message>
    <message>
        <source>Cannot use the altimeter&apos;s port</source>
        <translation>Kan de poort van de hoogtemeter niet gebruiken</translation>
    </message>
    <message>
        <source>Altimeter disconnected. Plug it in again: your changes are kept.</source>
        <translation>Hoogtemeter losgekoppeld. Sluit hem weer aan: je wijzigingen blijven bewaard.</translation>
    </message>
    <message>
        <source>Altimeter disconnected</source>
        <translation>Hoogtemeter losgekoppeld</translation>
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
        <translation>%1 kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>plan written to %1</source>
        <translation>plan geschreven naar %1</translation>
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
        <translation>de seriële bibliotheek meldde een fout zonder reden (resultaat %1)</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes went out before the write gave up (the command byte), so its data was not sent</source>
        <extracomment>The write cut short was that of the command byte (&quot;only 0 of 1 bytes&quot;); the command&apos;s data was then not sent at all.</extracomment>
        <translation>slechts %1 van %2 bytes verstuurd voordat het schrijven afbrak (bij de opdrachtbyte), dus de gegevens van de opdracht zijn niet verstuurd</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes went out before the write gave up</source>
        <translation>slechts %1 van %2 bytes verstuurd voordat het schrijven afbrak</translation>
    </message>
    <message>
        <source>Reason: %1.</source>
        <extracomment>%1 is why, starting in lower case: the system&apos;s reason or &quot;only 3 of 157 bytes went out before the write gave up&quot;.</extracomment>
        <translation>Reden: %1.</translation>
    </message>
</context>
<context>
    <name>SerialPortProvider</name>
    <message>
        <source>the settings reply could not be read (result %1)</source>
        <translation>het antwoord met de instellingen kon niet worden gelezen (resultaat %1)</translation>
    </message>
    <message>
        <source>no reply within %1 ms</source>
        <translation>geen antwoord binnen %1 ms</translation>
    </message>
    <message>
        <source>a reply of %1 bytes, too short to hold the settings</source>
        <translation>een antwoord van %1 bytes, te kort voor de instellingen</translation>
    </message>
    <message>
        <source>the reply&apos;s tag is wrong</source>
        <translation>de tag van het antwoord klopt niet</translation>
    </message>
</context>
<context>
    <name>SettingsUpload</name>
    <message>
        <source>Upload failed</source>
        <translation>Uploaden mislukt</translation>
    </message>
    <message>
        <source>The altimeter did not get the settings. Your changes are still here, not on the device.</source>
        <translation>De hoogtemeter heeft de instellingen niet ontvangen. Je wijzigingen staan nog hier, niet op het apparaat.</translation>
    </message>
    <message>
        <source>Check that the altimeter is plugged in and switched on, then press Upload again. If it was unplugged, plug it in again: the window reconnects by itself and keeps your changes.</source>
        <translation>Controleer of de hoogtemeter aangesloten is en aanstaat en druk dan opnieuw op Uploaden. Als hij losgekoppeld was, sluit hem dan weer aan: het venster maakt vanzelf weer verbinding en houdt je wijzigingen.</translation>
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
        <translation>Verstuurd, niet op de hoogtemeter: %1</translation>
    </message>
    <message>
        <source>On the altimeter, not sent: %1</source>
        <extracomment>%1 is an alarm that the altimeter holds but that was not sent.</extracomment>
        <translation>Op de hoogtemeter, niet verstuurd: %1</translation>
    </message>
    <message>
        <source>The alarms are in another order.</source>
        <translation>De alarmen staan in een andere volgorde.</translation>
    </message>
    <message>
        <source>Serial number: from %1 to %2</source>
        <extracomment>%1 is the serial number sent, %2 the one the altimeter holds.</extracomment>
        <translation>Serienummer: van %1 naar %2</translation>
    </message>
    <message>
        <source>The difference is in bytes the window does not show.</source>
        <translation>Het verschil zit in bytes die het venster niet toont.</translation>
    </message>
    <message>
        <source>The settings went out, but the altimeter answered the check with others. Each line says what was sent, then what it holds:</source>
        <translation>De instellingen zijn verstuurd, maar de hoogtemeter beantwoordde de controle met andere. Elke regel zegt wat er verstuurd is en daarna wat hij heeft:</translation>
    </message>
    <message>
        <source>Your changes are still here, not on the device. Press Upload again; if this comes back, the altimeter may need service.</source>
        <translation>Je wijzigingen staan nog hier, niet op het apparaat. Druk opnieuw op Uploaden; als dit terugkomt, moet de hoogtemeter misschien naar de service.</translation>
    </message>
    <message>
        <source>The altimeter does not hold the new settings</source>
        <translation>De hoogtemeter heeft de nieuwe instellingen niet</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Niet geüpload</translation>
    </message>
    <message>
        <source>Altimeter %1 is plugged in, and the window&apos;s settings are from altimeter %2. Answer the question about altimeter %1 first: keep your changes for it, or show its settings.</source>
        <extracomment>%1 is the serial number of the altimeter plugged in, %2 that of the one the window&apos;s settings are from.</extracomment>
        <translation>Hoogtemeter %1 is aangesloten, en de instellingen van het venster komen van hoogtemeter %2. Beantwoord eerst de vraag over hoogtemeter %1: je wijzigingen voor hem houden, of zijn instellingen tonen.</translation>
    </message>
    <message>
        <source>Upload without a backup?</source>
        <translation>Uploaden zonder back-up?</translation>
    </message>
    <message>
        <source>No backup could be saved: %1.</source>
        <extracomment>%1 is why, starting in lower case (&quot;cannot make the folder /home/ann/...: Permission denied&quot;).</extracomment>
        <translation>Er kon geen back-up worden opgeslagen: %1.</translation>
    </message>
    <message>
        <source>If you upload anyway, what the altimeter holds now cannot be restored from this computer.</source>
        <translation>Als je toch uploadt, kan wat de hoogtemeter nu heeft niet vanaf deze computer worden teruggezet.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Upload anyway</source>
        <translation>Toch uploaden</translation>
    </message>
    <message>
        <source>The altimeter has room for %1 alarms. This one will not be written: %2.</source>
        <extracomment>%1 is the device&apos;s number of alarm slots (20), %2 the altitude of the one alarm beyond them (&quot;300 m&quot;).</extracomment>
        <translation>De hoogtemeter heeft ruimte voor %1 alarmen. Dit alarm wordt niet geschreven: %2.</translation>
    </message>
    <message numerus="yes">
        <source>The altimeter has room for %1 alarms. These %n will not be written: %2.</source>
        <extracomment>%n is how many alarms are beyond the device&apos;s slots (2 or more), %1 the number of slots (20), %2 their altitudes (&quot;300 m, 200 m&quot;).</extracomment>
        <translation>
            <numerusform>De hoogtemeter heeft ruimte voor %1 alarmen. %n alarm wordt niet geschreven: %2.</numerusform>
            <numerusform>De hoogtemeter heeft ruimte voor %1 alarmen. Deze %n worden niet geschreven: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Upload the first 20 alarms?</source>
        <translation>De eerste 20 alarmen uploaden?</translation>
    </message>
    <message>
        <source>Upload the first 20</source>
        <translation>Eerste 20 uploaden</translation>
    </message>
</context>
<context>
    <name>TestAlarmCommand</name>
    <message>
        <source>only %1 of %2 bytes went out</source>
        <translation>maar %1 van de %2 bytes zijn verstuurd</translation>
    </message>
    <message>
        <source>the altimeter was unplugged</source>
        <translation>de hoogtemeter is losgekoppeld</translation>
    </message>
    <message>
        <source>the altimeter is not connected</source>
        <translation>de hoogtemeter is niet verbonden</translation>
    </message>
    <message>
        <source>trial alarm sent</source>
        <translation>testalarm verstuurd</translation>
    </message>
    <message>
        <source>the trial alarm was not sent: %1</source>
        <translation>het testalarm is niet verstuurd: %1</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>Upgrade to Wireless</source>
        <translation>Upgrade naar draadloos</translation>
    </message>
    <message>
        <source>A wireless Ostrevan altimeter</source>
        <translation>Een draadloze hoogtemeter van Ostrevan</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Website bezoeken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>A picture of the wireless Ostrevan altimeter. Visit Website opens its page in your web browser.</source>
        <translation>Een afbeelding van de draadloze hoogtemeter van Ostrevan. ‘Website bezoeken’ opent de pagina ervan in uw webbrowser.</translation>
    </message>
</context>
<context>
    <name>WriteCommand</name>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 kon niet worden gelezen: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n alarms, and an altimeter has room for %2</source>
        <comment>%1 holds %n alarm, and an altimeter has room for %2</comment>
        <translation>
            <numerusform>%1 bevat %n alarm, en een hoogtemeter heeft plaats voor %2</numerusform>
            <numerusform>%1 bevat %n alarmen, en een hoogtemeter heeft plaats voor %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 (--force writes it all the same)</source>
        <translation>%1: %2 (--force schrijft het toch)</translation>
    </message>
    <message numerus="yes">
        <source>Write this plan to %n altimeters (%1)? [y/N] </source>
        <comment>Write this plan to %n altimeter (%1)? [y/N] </comment>
        <translation>
            <numerusform>Dit plan naar %n hoogtemeter schrijven (%1)? [y/N] </numerusform>
            <numerusform>Dit plan naar %n hoogtemeters schrijven (%1)? [y/N] </numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>er is niets geschreven</translation>
    </message>
    <message>
        <source>nothing was written: without a terminal, write needs --yes</source>
        <translation>er is niets geschreven: zonder terminal heeft write --yes nodig</translation>
    </message>
    <message>
        <source>not chosen</source>
        <translation>niet gekozen</translation>
    </message>
    <message>
        <source>nothing was written: no altimeter answered with serial number %1</source>
        <translation>er is niets geschreven: geen hoogtemeter antwoordde met serienummer %1</translation>
    </message>
    <message>
        <source>nothing was written: no altimeter answered with serial number %1 (%2)</source>
        <translation>er is niets geschreven: geen hoogtemeter antwoordde met serienummer %1 (%2)</translation>
    </message>
    <message>
        <source>nothing was written: %1</source>
        <translation>er is niets geschreven: %1</translation>
    </message>
    <message>
        <source>%1 is held by another program (%2)</source>
        <translation>%1 is bezet door een ander programma (%2)</translation>
    </message>
    <message>
        <source>%1 is held by %2</source>
        <translation>%1 is bezet door %2</translation>
    </message>
    <message>
        <source>nothing was written: another program holds a port of this run</source>
        <translation>er is niets geschreven: een ander programma bezet een poort van deze run</translation>
    </message>
    <message>
        <source>nothing was written, to any altimeter: %1</source>
        <translation>er is niets geschreven, naar geen enkele hoogtemeter: %1</translation>
    </message>
    <message>
        <source>not written: the run was interrupted before its write</source>
        <translation>niet geschreven: de run werd onderbroken vóór het schrijven</translation>
    </message>
    <message>
        <source>interrupted; each altimeter is named above with what it holds</source>
        <translation>onderbroken; elke hoogtemeter staat hierboven met wat erop staat</translation>
    </message>
    <message>
        <source>dry run: nothing was written</source>
        <translation>proefrun: er is niets geschreven</translation>
    </message>
    <message>
        <source>without a terminal, %1 needs --yes (or --dry-run)</source>
        <translation>zonder terminal heeft %1 --yes nodig (of --dry-run)</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; er is niets geschreven</translation>
    </message>
    <message>
        <source>there is no backup of altimeter %1 in %2; nothing was written</source>
        <translation>er is geen back-up van hoogtemeter %1 in %2; er is niets geschreven</translation>
    </message>
    <message>
        <source>restoring %1</source>
        <translation>%1 wordt teruggezet</translation>
    </message>
</context>
<context>
    <name>WriteReport</name>
    <message>
        <source>%1 (altimeter %2)</source>
        <translation>%1 (hoogtemeter %2)</translation>
    </message>
    <message>
        <source>Changed: %1</source>
        <translation>Gewijzigd: %1</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <translation>Verwijderd: %1</translation>
    </message>
    <message>
        <source>Added: %1</source>
        <translation>Toegevoegd: %1</translation>
    </message>
    <message>
        <source>The same alarms, in another order</source>
        <translation>Dezelfde alarmen, in een andere volgorde</translation>
    </message>
    <message>
        <source>Nothing changes: the plan holds what the altimeter holds.</source>
        <translation>Er verandert niets: het plan bevat wat er op de hoogtemeter staat.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Let op: %1</translation>
    </message>
    <message>
        <source>did not answer: %1</source>
        <translation>antwoordde niet: %1</translation>
    </message>
    <message>
        <source>This plan was saved from altimeter %1; not from %2</source>
        <translation>Dit plan is opgeslagen vanaf hoogtemeter %1; niet vanaf %2</translation>
    </message>
    <message>
        <source>written and checked</source>
        <translation>geschreven en gecontroleerd</translation>
    </message>
    <message>
        <source>written, but it DIFFERS: %1</source>
        <translation>geschreven, maar het WIJKT AF: %1</translation>
    </message>
    <message>
        <source>written, but UNANSWERED: %1</source>
        <translation>geschreven, maar ZONDER ANTWOORD: %1</translation>
    </message>
    <message>
        <source>FAILED: %1</source>
        <translation>MISLUKT: %1</translation>
    </message>
    <message>
        <source>(backup %1)</source>
        <translation>(back-up %1)</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n altimeters were not written and checked: %2</source>
        <comment>%1 of %n altimeter was not written and checked: %2</comment>
        <translation>
            <numerusform>%1 van %n hoogtemeter niet geschreven en gecontroleerd: %2</numerusform>
            <numerusform>%1 van de %n hoogtemeters niet geschreven en gecontroleerd: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n altimeters were not read: %2</source>
        <comment>%1 of %n altimeter was not read: %2</comment>
        <translation>
            <numerusform>%1 van %n hoogtemeter niet gelezen: %2</numerusform>
            <numerusform>%1 van de %n hoogtemeters niet gelezen: %2</numerusform>
        </translation>
    </message>
</context>
</TS>
