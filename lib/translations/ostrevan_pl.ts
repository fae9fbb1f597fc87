<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AlarmDetails</name>
    <message>
        <source>Trial alarm failed</source>
        <translation>Alarm testowy nie powiódł się</translation>
    </message>
    <message>
        <source>The altimeter did not sound the trial alarm.</source>
        <translation>Wysokościomierz nie odtworzył alarmu testowego.</translation>
    </message>
    <message>
        <source>Check that the altimeter is plugged in and switched on, then press Test again. If it was unplugged, plug it in again: the window reconnects by itself.</source>
        <translation>Sprawdź, czy wysokościomierz jest podłączony i włączony, a potem naciśnij ponownie Testuj. Jeśli został odłączony, podłącz go ponownie: program sam połączy się znowu.</translation>
    </message>
    <message>
        <source>Please enter a valid number</source>
        <translation>Wpisz poprawną liczbę</translation>
    </message>
    <message>
        <source>Alarm Details</source>
        <translation>Szczegóły alarmu</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>Sounds the alarm as entered on the altimeter, without saving it.</extracomment>
        <translation>Testuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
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
        <translation>Ton</translation>
    </message>
    <message>
        <source>Volume: </source>
        <extracomment>The caption before the volume slider, with its space before the slider.</extracomment>
        <translation>Głośność: </translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Altitude must be between 0 and %1 meters</source>
        <translation>Wysokość musi wynosić od 0 do %1 metrów</translation>
    </message>
    <message>
        <source>Altitude must be between 0 and %1 feet</source>
        <translation>Wysokość musi wynosić od 0 do %1 stóp</translation>
    </message>
    <message>
        <source>Duration must be between 0 and %1 seconds</source>
        <translation>Czas trwania musi wynosić od 0 do %1 s</translation>
    </message>
</context>
<context>
    <name>AlarmEditing</name>
    <message>
        <source>The alarm list was replaced</source>
        <translation>Lista alarmów została zastąpiona</translation>
    </message>
    <message>
        <source>While the alarm dialog was open, the window took the altimeter&apos;s settings, so nothing was saved into its list. You typed: %1.</source>
        <extracomment>%1 is the alarm typed in the dialog (&quot;1000 m, tone 2, volume 128, 1.3 s&quot;).</extracomment>
        <translation>Gdy okno alarmu było otwarte, program wczytał ustawienia z wysokościomierza, więc nic nie trafiło na listę. Wpisane wartości: %1.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Add as a new alarm</source>
        <translation>Dodaj jako nowy alarm</translation>
    </message>
</context>
<context>
    <name>AlarmLadder</name>
    <message>
        <source>Alarm plan</source>
        <extracomment>The name of the picture of the alarms on an altitude scale.</extracomment>
        <translation>Plan alarmów</translation>
    </message>
    <message>
        <source>%1 m, tone %2, %3 s</source>
        <extracomment>An alarm&apos;s label: altitude in metres, tone number, duration in seconds (&quot;1500 m, tone 2, 2.5 s&quot;).</extracomment>
        <translation>%1 m, ton %2, %3 s</translation>
    </message>
    <message>
        <source>%1 ft, tone %2, %3 s</source>
        <extracomment>An alarm&apos;s label: altitude in feet, tone number, duration in seconds (&quot;4000 ft, tone 2, 2.5 s&quot;).</extracomment>
        <translation>%1 ft, ton %2, %3 s</translation>
    </message>
    <message>
        <source>No alarms</source>
        <translation>Brak alarmów</translation>
    </message>
    <message>
        <source>%1 (not uploaded)</source>
        <extracomment>%1 is an alarm&apos;s label (&quot;300 m, tone 2, 2.5 s&quot;) of an alarm after the 20th.</extracomment>
        <translation>%1 (niewysłany)</translation>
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
        <translation>alarm %1 (%2): %3 %4 wykracza poza zakres okna alarmu (%5)</translation>
    </message>
    <message>
        <source>altitude</source>
        <translation>wysokość</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>od 0 do %1</translation>
    </message>
    <message>
        <source>tone</source>
        <translation>ton</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>czas trwania</translation>
    </message>
    <message>
        <source>more than 0 s, up to 10 s</source>
        <translation>powyżej 0 s, maksymalnie 10 s</translation>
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
        <translation>Do urządzenia trafia tylko pierwszych 20 alarmów; ten nie zostanie wysłany.</translation>
    </message>
    <message>
        <source>Selected</source>
        <extracomment>What assistive technology says of a row&apos;s tick box.</extracomment>
        <translation>Zaznaczony</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Niezaznaczony</translation>
    </message>
    <message>
        <source>Select rows</source>
        <extracomment>The tick-box column&apos;s name for assistive technology.</extracomment>
        <translation>Zaznacz wiersze</translation>
    </message>
    <message>
        <source>%1. Not uploaded: %2</source>
        <extracomment>A cell&apos;s description for assistive technology: %1 is its column (&quot;Tone&quot;), %2 why the row is not uploaded.</extracomment>
        <translation>%1. Niewysłany: %2</translation>
    </message>
    <message>
        <source>sorted ascending</source>
        <extracomment>How the altitude column is sorted, said by assistive technology.</extracomment>
        <translation>posortowane rosnąco</translation>
    </message>
    <message>
        <source>sorted descending</source>
        <translation>posortowane malejąco</translation>
    </message>
    <message>
        <source>all rows selected</source>
        <translation>zaznaczono wszystkie wiersze</translation>
    </message>
    <message>
        <source>some rows selected</source>
        <translation>zaznaczono część wierszy</translation>
    </message>
    <message>
        <source>no row selected</source>
        <translation>nie zaznaczono żadnego wiersza</translation>
    </message>
    <message>
        <source>Altitude (m)</source>
        <translation>Wysokość (m)</translation>
    </message>
    <message>
        <source>Altitude (ft)</source>
        <translation>Wysokość (ft)</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Tone</source>
        <extracomment>A column header: the alarm&apos;s tone number.</extracomment>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
</context>
<context>
    <name>AltimeterChoice</name>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>there is no port %1 (the ports listed: %2)</source>
        <translation>nie ma portu %1 (znalezione porty: %2)</translation>
    </message>
    <message>
        <source>%1 is not an altimeter: its USB manufacturer is &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>%1 to nie wysokościomierz: jego producent USB to &quot;%2&quot;, a nie &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 is not an altimeter: it has no USB manufacturer, not &quot;%2&quot;</source>
        <translation>%1 to nie wysokościomierz: nie ma producenta USB, a nie &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the serial ports could not be listed: %1</source>
        <translation>nie udało się wyliczyć portów szeregowych: %1</translation>
    </message>
    <message>
        <source>no altimeter is plugged in: no serial port&apos;s USB manufacturer is &quot;%1&quot; (the ports listed: %2)</source>
        <translation>nie podłączono wysokościomierza: żaden port szeregowy nie ma producenta USB &quot;%1&quot; (znalezione porty: %2)</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 na %2</translation>
    </message>
    <message numerus="yes">
        <source>%n altimeters answer; say which with %1 (see &quot;%2&quot;):</source>
        <comment>%n altimeter answers; say which with %1 (see &quot;%2&quot;):</comment>
        <translation>
            <numerusform>odpowiada %n wysokościomierz; wskaż który przez %1 (zob. &quot;%2&quot;):</numerusform>
            <numerusform>odpowiadają %n wysokościomierze; wskaż który przez %1 (zob. &quot;%2&quot;):</numerusform>
            <numerusform>odpowiada %n wysokościomierzy; wskaż który przez %1 (zob. &quot;%2&quot;):</numerusform>
        </translation>
    </message>
    <message>
        <source>--port PORT, --serial N (repeatable) or --all</source>
        <translation>--port PORT, --serial N (można powtarzać) albo --all</translation>
    </message>
    <message>
        <source>--port PORT or --serial N</source>
        <translation>--port PORT albo --serial N</translation>
    </message>
    <message>
        <source>no altimeter answered with serial number %1</source>
        <translation>nie odpowiedział żaden wysokościomierz o numerze seryjnym %1</translation>
    </message>
    <message>
        <source>no altimeter answered with serial number %1 (%2)</source>
        <translation>nie odpowiedział żaden wysokościomierz o numerze seryjnym %1 (%2)</translation>
    </message>
    <message>
        <source>no altimeter answered (%1)</source>
        <translation>nie odpowiedział żaden wysokościomierz (%1)</translation>
    </message>
</context>
<context>
    <name>AltimeterSession</name>
    <message>
        <source>its reply&apos;s tag is wrong (not this program&apos;s altimeter, or another key)</source>
        <translation>podpis jego odpowiedzi jest błędny (to nie wysokościomierz tego programu albo inny klucz)</translation>
    </message>
    <message>
        <source>no settings in its reply within %1 ms</source>
        <translation>brak ustawień w jego odpowiedzi w ciągu %1 ms</translation>
    </message>
    <message numerus="yes">
        <source>altimeter %1, firmware %2, %n jumps</source>
        <comment>altimeter %1, firmware %2, %n jump</comment>
        <translation>
            <numerusform>wysokościomierz %1, firmware %2, %n skok</numerusform>
            <numerusform>wysokościomierz %1, firmware %2, %n skoki</numerusform>
            <numerusform>wysokościomierz %1, firmware %2, %n skoków</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AltimeterWrite</name>
    <message>
        <source>already holds this plan; not written</source>
        <translation>już ma ten plan; nie zapisano</translation>
    </message>
    <message>
        <source>not written: the run was interrupted before its write</source>
        <translation>nie zapisano: uruchomienie przerwano przed jego zapisem</translation>
    </message>
    <message>
        <source>no backup could be saved, so nothing was written: %1</source>
        <translation>nie udało się zapisać kopii zapasowej, więc nic nie zapisano: %1</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes went out</source>
        <translation>wysłano tylko %1 z %2 bajtów</translation>
    </message>
    <message>
        <source>the altimeter was unplugged; nothing was sent</source>
        <translation>wysokościomierz został odłączony; nic nie wysłano</translation>
    </message>
    <message>
        <source>the altimeter is not connected; nothing was sent</source>
        <translation>wysokościomierz nie jest połączony; nic nie wysłano</translation>
    </message>
    <message>
        <source>the altimeter answered the check with other settings than were sent</source>
        <translation>przy sprawdzeniu wysokościomierz odpowiedział innymi ustawieniami niż wysłane</translation>
    </message>
    <message>
        <source>the altimeter did not answer the check: %1</source>
        <translation>wysokościomierz nie odpowiedział przy sprawdzeniu: %1</translation>
    </message>
</context>
<context>
    <name>BackupListDialog</name>
    <message>
        <source>Restore backup</source>
        <translation>Przywróć kopię zapasową</translation>
    </message>
    <message>
        <source>Altimeter %1 held these settings before an upload. The one you open is shown with its changes before anything is applied.</source>
        <extracomment>%1 is the altimeter&apos;s serial number.</extracomment>
        <translation>Takie ustawienia miał wysokościomierz %1 przed wysłaniem nowych. Wybraną kopię zobaczysz najpierw razem z jej zmianami, zanim cokolwiek zostanie zastosowane.</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Kopie zapasowe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Opens the chosen backup in the plan&apos;s preview.</extracomment>
        <translation>Otwórz</translation>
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
            <numerusform>%n alarmów</numerusform>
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
        <translation>wysokościomierz %1 (%2):</translation>
    </message>
    <message>
        <source>no backups yet</source>
        <translation>jeszcze brak kopii zapasowych</translation>
    </message>
    <message>
        <source>no backups yet in %1</source>
        <translation>jeszcze brak kopii zapasowych w %1</translation>
    </message>
    <message numerus="yes">
        <source>%n jumps</source>
        <comment>%n jump</comment>
        <translation>
            <numerusform>%n skok</numerusform>
            <numerusform>%n skoki</numerusform>
            <numerusform>%n skoków</numerusform>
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
        <translation>Użycie: ostrevan-cli list [--serial N]... [--json]
Każdy port szeregowy z jego producentem USB; każdy port producenta
wysokościomierza (KYR7) jest pytany o ustawienia, wszystkie naraz, i pokazuje
numer seryjny, ID firmware&apos;u, liczbę skoków i liczbę alarmów albo to, dlaczego
nie odpowiedział.
  --serial N   tylko wysokościomierze o numerze seryjnym N (można powtarzać)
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
        <translation>Użycie: ostrevan-cli read [--port PORT | --serial N] [-o PLIK] [--json]
Plan alarmów wysokościomierza (jego trzy przełączniki i alarmy), jako plik
planu (.altplan) zapisany do pliku PLIK albo na standardowe wyjście. Gdy
podłączonych jest kilka wysokościomierzy, wskaż który: bez --port ani --serial
polecenie odmawia (kod 2) i je wymienia.
  -p, --port PORT   wysokościomierz na porcie PORT (/dev/ttyACM0 albo ttyACM0)
  -s, --serial N    wysokościomierz o numerze seryjnym N
  -o, --output PLIK plik planu do zapisania (zastępowany w całości, nigdy
                    w miejscu, jak robi to &quot;Zapisz plan&quot; w oknie: dowiązania
                    są śledzone, uprawnienia zachowane); - dla standardowego
                    wyjścia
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
        <translation>Użycie: ostrevan-cli write PLIK [--port PORT | --serial N... | --all] [--dry-run]
                           [--yes] [--force] [--json]
Zapisuje plik planu PLIK na wysokościomierz albo z --all na każdy
wysokościomierz, każdy przez własne połączenie w tym samym czasie. Dla każdego:
co plan zmienia, kopia zapasowa tego, co zawiera, zapis i odczyt kontrolny
porównany z tym, co wysłano. Każdy wysokościomierz zachowuje swój numer
seryjny, ID firmware&apos;u i liczbę skoków.
Każdy port jest blokowany przed pierwszym zapisem: gdy inny program zajmuje
któryś z nich, nic nie jest zapisywane na żaden wysokościomierz, a program
mówi, kto zajmuje który port.
  -p, --port PORT  wysokościomierz na porcie PORT
  -s, --serial N   wysokościomierz o numerze seryjnym N (można powtarzać: każdy
                   z nich)
  --all        każdy podłączony wysokościomierz
               Bez żadnej z nich jedyny wysokościomierz, który odpowiada; gdy
               jest ich kilka, nic nie jest zapisywane (kod 2) i są wymienione.
  -n, --dry-run  pokazuje, co by się zmieniło, i nic nie zapisuje, także kopii
                 zapasowych
  --force      zapisuje wartości, których okno alarmu odmawia (wysokość
               powyżej 8000 m, ton powyżej 7, czas trwania 0 albo powyżej
               10 s); bez tej opcji taki plan jest odrzucany z kodem 2
  -y, --yes    zapisuje bez pytania; potrzebne, gdy standardowe wejście nie
               jest terminalem (w terminalu program pyta raz przed zapisem)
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
        <translation>Użycie: ostrevan-cli test-alarm --tone N --seconds S --volume V
                                [--port PORT | --serial N] [--json]
Odtwarza alarm testowy na wysokościomierzu.
  --tone N      ton, od 0 do 255 (okno oferuje od 0 do 7)
  --seconds S   jak długo, od 0.001 do 65.535 sekundy (z kropką dziesiętną)
  --volume V    od 0 do 255
  --port PORT   wysokościomierz na porcie PORT
  --serial N    wysokościomierz o numerze seryjnym N
                Bez żadnej z nich jedyny wysokościomierz, który odpowiada; gdy
                jest ich kilka, nic nie jest wysyłane (kod 2) i są wymienione.
</translation>
    </message>
    <message>
        <source>Usage: ostrevan-cli backups [--serial N]... [--json]
The backups that the window and ostrevan-cli keep before each write, newest
first, for every altimeter or for altimeter N (repeatable). They are in
$XDG_DATA_HOME/Ostrevan Classic/backups/&lt;serial&gt;/ (~/.local/share unless
XDG_DATA_HOME is set).
</source>
        <translation>Użycie: ostrevan-cli backups [--serial N]... [--json]
Kopie zapasowe, które okno i ostrevan-cli robią przed każdym zapisem,
najnowsze najpierw, każdego wysokościomierza albo wysokościomierza N (można
powtarzać). Są w $XDG_DATA_HOME/Ostrevan Classic/backups/&lt;numer seryjny&gt;/
(~/.local/share, jeśli XDG_DATA_HOME nie jest ustawione).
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
        <translation>Użycie: ostrevan-cli restore --serial N [PLIK] [--dry-run] [--yes] [--json]
Zapisuje z powrotem na wysokościomierz N jego najnowszą kopię zapasową albo
plik planu PLIK, tak jak write: podgląd, pytanie, kopia zapasowa tego, co
zawiera teraz, zapis i odczyt kontrolny. To, co wysokościomierz zawierał,
wraca bez zmian, nawet wartości, których okno alarmu odmawia. Jego kopie
zapasowe pokazuje &quot;ostrevan-cli backups --serial N&quot;.
  -s, --serial N  wysokościomierz do przywrócenia (wymagane)
  -n, --dry-run   pokazuje, co by się zmieniło, i nic nie zapisuje
  -y, --yes       zapisuje bez pytania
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
        <translation>Użycie: ostrevan-cli [--json] POLECENIE [OPCJE]
Odczytuje, zapisuje i sprawdza dźwiękowe wysokościomierze Ostrevan przez USB
oraz robi ich kopie zapasowe, wszystkie wysokościomierze huba naraz.

Polecenia:
  list        każdy port szeregowy i to, co odpowiada każdy wysokościomierz
  read        plan alarmów wysokościomierza, jako plik planu albo na
              standardowe wyjście
  write       plik planu na jeden wysokościomierz albo na wszystkie, każdy
              z kopią zapasową i sprawdzeniem
  test-alarm  odtwarza alarm testowy na wysokościomierzu
  backups     kopie zapasowe robione przed każdym zapisem, najnowsze najpierw
  restore     zapisuje z powrotem na wysokościomierz jego najnowszą kopię
              zapasową (albo plik planu)

Opcje:
  --json      jeden obiekt JSON na wysokościomierz, jeden w wierszu, po
              angielsku
  -q, --quiet tylko wiersze wyników (write nie pokazuje podglądów; pytanie
              i tak wymienia każdy wysokościomierz)
  -v, --verbose  każdy krok na wyjściu błędów: sprawdzone porty, każde
              nawiązanie połączenia i blokada portu, kopia, zapis i sprawdzenie
              (nie z -q); standardowe wyjście się nie zmienia
  --demo[=N]  N symulowanych wysokościomierzy (domyślnie 3, najwyżej 20)
              zamiast portów USB, by wypróbować każde polecenie bez sprzętu;
              każde uruchomienie zaczyna od tych samych wysokościomierzy,
              a ich kopie zapasowe trafiają do osobnego folderu (backups-demo)
  --help      ten tekst; po poleceniu tekst polecenia
  -V, --version  wersja
Krótkie opcje: -p --port, -s --serial, -n --dry-run, -y --yes, -h --help;
&quot;--&quot; kończy opcje (nazwa pliku może wtedy zaczynać się od -).

Kod wyjścia: 0 każdy wysokościomierz obsłużony i sprawdzony (albo miał już ten
plan), 1 co najmniej jeden się nie udał albo nie został sprawdzony (każdy jest
wymieniony z powodem), 2 błąd użycia (albo odpowiada kilka wysokościomierzy
i żaden nie został wskazany), 3 nie znaleziono wysokościomierza albo żaden nie
odpowiedział, 4 odpowiedź &quot;nie&quot; na pytanie write, 130 write przerwane (Ctrl+C,
SIGTERM) bez nieudanego zapisu: trwający zapis się kończy, żaden nie zaczyna
się później, a każdy wysokościomierz jest wymieniony.
</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 przyjmuje liczbę całkowitą od %2 do %3, a nie &quot;%4&quot;</translation>
    </message>
    <message>
        <source>--seconds takes a number of seconds from 0.001 to 65.535, not &quot;%1&quot;</source>
        <translation>--seconds przyjmuje liczbę sekund od 0.001 do 65.535, a nie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>there is no command &quot;%1&quot; (list, read, write, test-alarm, backups, restore)</source>
        <translation>nie ma polecenia &quot;%1&quot; (list, read, write, test-alarm, backups, restore)</translation>
    </message>
    <message>
        <source>%1 takes no &quot;%2&quot;</source>
        <translation>%1 nie przyjmuje &quot;%2&quot;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>%1 takes no option %2</source>
        <translation>%1 nie przyjmuje opcji %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>a command is needed (list, read, write, test-alarm, backups, restore)</source>
        <translation>potrzebne jest polecenie (list, read, write, test-alarm, backups, restore)</translation>
    </message>
    <message>
        <source>write needs a plan file</source>
        <translation>write wymaga pliku planu</translation>
    </message>
    <message>
        <source>restore needs one --serial N: the altimeter to restore</source>
        <translation>restore wymaga jednego --serial N: wysokościomierza do przywrócenia</translation>
    </message>
    <message>
        <source>%1 takes one of --port, --serial and --all</source>
        <translation>%1 przyjmuje tylko jedną z opcji --port, --serial i --all</translation>
    </message>
    <message>
        <source>%1 takes --port or --serial, not both</source>
        <translation>%1 przyjmuje --port albo --serial, nie obie</translation>
    </message>
    <message>
        <source>%1 serves one altimeter: one --serial</source>
        <translation>%1 obsługuje jeden wysokościomierz: jedno --serial</translation>
    </message>
    <message>
        <source>test-alarm needs --tone, --seconds and --volume</source>
        <translation>test-alarm wymaga --tone, --seconds i --volume</translation>
    </message>
    <message>
        <source>--port needs a port&apos;s name</source>
        <translation>--port wymaga nazwy portu</translation>
    </message>
    <message>
        <source>--quiet and --verbose do not go together: give one</source>
        <translation>--quiet i --verbose nie idą w parze: podaj tylko jedno</translation>
    </message>
</context>
<context>
    <name>CliProgram</name>
    <message>
        <source>Try &quot;%1&quot;.</source>
        <translation>Spróbuj &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>standard output could not be written: %1</source>
        <translation>nie udało się pisać na standardowe wyjście: %1</translation>
    </message>
    <message>
        <source>the run stopped on an unexpected fault: %1</source>
        <translation>uruchomienie przerwał nieoczekiwany błąd: %1</translation>
    </message>
    <message>
        <source>the run stopped on an unexpected fault</source>
        <translation>uruchomienie przerwał nieoczekiwany błąd</translation>
    </message>
</context>
<context>
    <name>CliSteps</name>
    <message>
        <source>%1 (not an altimeter)</source>
        <translation>%1 (to nie wysokościomierz)</translation>
    </message>
    <message>
        <source>serial ports looked at: none</source>
        <translation>sprawdzone porty szeregowe: brak</translation>
    </message>
    <message>
        <source>serial ports looked at: %1</source>
        <translation>sprawdzone porty szeregowe: %1</translation>
    </message>
    <message>
        <source>%1: altimeter %2 answered the handshake; its port is locked</source>
        <extracomment>%1 is the port, %2 the altimeter&apos;s serial number.</extracomment>
        <translation>%1: wysokościomierz %2 odpowiedział przy nawiązywaniu połączenia; jego port jest zablokowany</translation>
    </message>
    <message>
        <source>%1: no answer to the handshake: %2</source>
        <extracomment>%1 is the port, %2 the reason.</extracomment>
        <translation>%1: brak odpowiedzi przy nawiązywaniu połączenia: %2</translation>
    </message>
    <message>
        <source>%1: what it holds now is backed up in %2</source>
        <extracomment>%1 is the port, %2 the backup file&apos;s path.</extracomment>
        <translation>%1: obecna zawartość jest zapisana w kopii zapasowej %2</translation>
    </message>
    <message>
        <source>%1: the new settings were sent</source>
        <translation>%1: nowe ustawienia zostały wysłane</translation>
    </message>
    <message>
        <source>%1: the read-back holds what was sent</source>
        <translation>%1: sprawdzenie pokazuje to, co wysłano</translation>
    </message>
    <message>
        <source>%1: the read-back holds other settings than were sent</source>
        <translation>%1: sprawdzenie pokazuje inne ustawienia niż wysłane</translation>
    </message>
    <message>
        <source>%1: the read-back got no answer: %2</source>
        <extracomment>%1 is the port, %2 the reason.</extracomment>
        <translation>%1: sprawdzenie nie dostało odpowiedzi: %2</translation>
    </message>
</context>
<context>
    <name>CloseGuard</name>
    <message>
        <source>Upload your changes?</source>
        <translation>Wysłać zmiany?</translation>
    </message>
    <message>
        <source>Save the alarms past the 20th?</source>
        <translation>Zapisać alarmy poza pierwszą dwudziestką?</translation>
    </message>
    <message>
        <source>The settings shown differ from those on the altimeter. If you close without uploading, your changes are lost.</source>
        <translation>Wyświetlane ustawienia różnią się od tych w wysokościomierzu. Jeśli zamkniesz okno bez wysyłania, stracisz zmiany.</translation>
    </message>
    <message>
        <source>1 alarm will not be on the altimeter, which has room for %1, and no plan file holds the window&apos;s alarms as they are. Save the plan to keep it: if you close without saving, it is lost.</source>
        <extracomment>%1 is how many alarms the altimeter has room for (20).</extracomment>
        <translation>1 alarm nie trafi do wysokościomierza, który ma miejsce na %1, a żaden plik planu nie zawiera alarmów w obecnej postaci. Zapisz plan, aby zachować ten alarm: jeśli zamkniesz okno bez zapisywania, przepadnie.</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms will not be on the altimeter, which has room for %1, and no plan file holds the window&apos;s alarms as they are. Save the plan to keep them: if you close without saving, they are lost.</source>
        <extracomment>%n is how many alarms are past the last slot (2 or more), %1 how many alarms the altimeter has room for (20).</extracomment>
        <translation>
            <numerusform>%n alarm nie trafi do wysokościomierza, który ma miejsce na %1, a żaden plik planu nie zawiera alarmów w obecnej postaci. Zapisz plan, aby zachować ten alarm: jeśli zamkniesz okno bez zapisywania, przepadnie.</numerusform>
            <numerusform>%n alarmy nie trafią do wysokościomierza, który ma miejsce na %1, a żaden plik planu nie zawiera alarmów w obecnej postaci. Zapisz plan, aby je zachować: jeśli zamkniesz okno bez zapisywania, przepadną.</numerusform>
            <numerusform>%n alarmów nie trafi do wysokościomierza, który ma miejsce na %1, a żaden plik planu nie zawiera alarmów w obecnej postaci. Zapisz plan, aby je zachować: jeśli zamkniesz okno bez zapisywania, przepadną.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close without uploading</source>
        <translation>Zamknij bez wysyłania</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Zamknij bez zapisywania</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Save plan…</source>
        <translation>Zapisz plan…</translation>
    </message>
    <message>
        <source>Settings not checked</source>
        <translation>Ustawienia niesprawdzone</translation>
    </message>
    <message>
        <source>The settings went out, but the altimeter did not answer the check: %1.</source>
        <extracomment>%1 is the reason the connection gives (&quot;no reply within 200 ms&quot;).</extracomment>
        <translation>Ustawienia zostały wysłane, ale wysokościomierz nie odpowiedział na sprawdzenie: %1.</translation>
    </message>
    <message>
        <source>The window stays open. Press Upload to send them again, or close the window again to leave anyway.</source>
        <translation>Okno pozostaje otwarte. Naciśnij Wyślij, aby wysłać je ponownie, albo zamknij okno jeszcze raz, aby mimo to wyjść.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Reads, edits and writes the settings of an Ostrevan audible altimeter on a USB serial port. A plan file given is shown with its changes once the altimeter is connected.</source>
        <translation>Odczytuje, edytuje i zapisuje ustawienia dźwiękowego wysokościomierza Ostrevan podłączonego do portu szeregowego USB. Podany plik planu zostanie pokazany razem ze zmianami, gdy tylko wysokościomierz się połączy.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>An alarm plan file (.%1) to open.</source>
        <extracomment>%1 is the plan files&apos; extension, altplan.</extracomment>
        <translation>Plik planu alarmów (.%1) do otwarcia.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <extracomment>%1 is the program&apos;s name; &quot;--help&quot; is the option as it is typed.</extracomment>
        <translation>Spróbuj „%1 --help”.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>The start of the help; %1 is the program&apos;s name and all that follows it: &quot;ostrevan-classic [options] [plan]&quot;, then the description and the options.</extracomment>
        <translation>Użycie: %1</translation>
    </message>
    <message>
        <source>one plan file at a time, not %1</source>
        <extracomment>Said after the program&apos;s name when more than one plan is given; %1 is how many were.</extracomment>
        <translation>tylko jeden plik planu naraz, a nie %1</translation>
    </message>
</context>
<context>
    <name>ConnectScreen</name>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Plug in the altimeter by USB.</source>
        <translation>Podłącz wysokościomierz przez USB.</translation>
    </message>
    <message>
        <source>Altimeter found on %1.</source>
        <extracomment>%1 is the serial port&apos;s name, such as /dev/ttyACM0 or COM3.</extracomment>
        <translation>Znaleziono wysokościomierz na porcie %1.</translation>
    </message>
    <message>
        <source>Device not found or connection failed</source>
        <translation>Nie znaleziono urządzenia lub połączenie się nie powiodło</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A port tried and its reason: &quot;/dev/ttyACM0: Device or resource busy&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>ConnectionPrompt</name>
    <message>
        <source>%1 The altimeter on %2 did not answer yet; the window tries again.</source>
        <extracomment>%1 is the away note; %2 the port&apos;s name (&quot;/dev/ttyACM0&quot;).</extracomment>
        <translation>%1 Wysokościomierz na porcie %2 jeszcze nie odpowiedział; program próbuje ponownie.</translation>
    </message>
    <message>
        <source>Reconnected to altimeter %1.</source>
        <extracomment>%1 is the altimeter&apos;s serial number.</extracomment>
        <translation>Ponownie połączono z wysokościomierzem %1.</translation>
    </message>
    <message>
        <source>Its own settings changed meanwhile; yours are kept, and Upload would replace them.</source>
        <translation>W międzyczasie zmieniły się jego własne ustawienia; twoje zostają, a Wyślij nadpisze te z wysokościomierza.</translation>
    </message>
    <message>
        <source>%1 Your changes are kept; they are not on the device yet.</source>
        <extracomment>%1 is the sentence before it: &quot;Connected to altimeter 2718.&quot;</extracomment>
        <translation>%1 Twoje zmiany zostają; nie ma ich jeszcze na urządzeniu.</translation>
    </message>
    <message>
        <source>Not reconnected</source>
        <translation>Nie połączono ponownie</translation>
    </message>
    <message>
        <source>No altimeter answered. Plug it in by USB and switch it on: the window reconnects by itself when it appears.</source>
        <translation>Żaden wysokościomierz nie odpowiedział. Podłącz go przez USB i włącz: program połączy się sam, gdy tylko go wykryje.</translation>
    </message>
    <message>
        <source>This is altimeter %1, not %2.</source>
        <extracomment>%1 is the serial number of the altimeter plugged in, %2 that of the one the window&apos;s settings are from.</extracomment>
        <translation>To jest wysokościomierz %1, a nie %2.</translation>
    </message>
    <message>
        <source>The altimeter plugged in now is not the one whose settings the window shows. Keep the window&apos;s switches and alarms to upload them to altimeter %1, or show the settings altimeter %1 holds (the window&apos;s are then dropped).</source>
        <extracomment>%1 is the serial number of the altimeter plugged in.</extracomment>
        <translation>Podłączony teraz wysokościomierz nie jest tym, którego ustawienia pokazuje okno. Zachowaj przełączniki i alarmy z okna, aby wysłać je do wysokościomierza %1, albo pokaż ustawienia zapisane w wysokościomierzu %1 (te z okna zostaną wtedy odrzucone).</translation>
    </message>
    <message>
        <source>Connected to altimeter %1.</source>
        <translation>Połączono z wysokościomierzem %1.</translation>
    </message>
    <message>
        <source>Keep my changes for this altimeter</source>
        <translation>Zachowaj moje zmiany dla tego wysokościomierza</translation>
    </message>
    <message>
        <source>Show this altimeter&apos;s settings</source>
        <translation>Pokaż ustawienia tego wysokościomierza</translation>
    </message>
    <message>
        <source>The 1 alarm past the 20th is kept here.</source>
        <translation>Alarm poza pierwszą dwudziestką zostaje tutaj.</translation>
    </message>
    <message>
        <source>The 1 alarm past the 20th is kept here; it is in no file.</source>
        <translation>Alarm poza pierwszą dwudziestką zostaje tutaj; nie ma go w żadnym pliku.</translation>
    </message>
    <message numerus="yes">
        <source>The %n alarms past the 20th are kept here.</source>
        <extracomment>%n is how many alarms are past the last slot (2 or more).</extracomment>
        <translation>
            <numerusform>%n alarm poza pierwszą dwudziestką zostaje tutaj.</numerusform>
            <numerusform>%n alarmy poza pierwszą dwudziestką zostają tutaj.</numerusform>
            <numerusform>%n alarmów poza pierwszą dwudziestką zostaje tutaj.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n alarms past the 20th are kept here; they are in no file.</source>
        <extracomment>%n is how many alarms are past the last slot (2 or more).</extracomment>
        <translation>
            <numerusform>%n alarm poza pierwszą dwudziestką zostaje tutaj; nie ma go w żadnym pliku.</numerusform>
            <numerusform>%n alarmy poza pierwszą dwudziestką zostają tutaj; nie ma ich w żadnym pliku.</numerusform>
            <numerusform>%n alarmów poza pierwszą dwudziestką zostaje tutaj; nie ma ich w żadnym pliku.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CustomAboutDialog</name>
    <message>
        <source>About the app</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Wersja: %1</translation>
    </message>
    <message>
        <source>Ostrevan Classic version %1</source>
        <extracomment>Read by a screen reader in place of &quot;Version: %1&quot;; keep it three words or more.</extracomment>
        <translation>Ostrevan Classic w wersji %1</translation>
    </message>
    <message>
        <source>© 2026 Ostrevan Instruments Ltd. All rights reserved.</source>
        <translation>© 2026 Ostrevan Instruments Ltd. Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>Ostrevan Classic Desktop is a configuration tool for Ostrevan audible altimeters.</source>
        <translation>Ostrevan Classic Desktop to narzędzie do konfiguracji dźwiękowych wysokościomierzy Ostrevan.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
        <translation>b.d.</translation>
    </message>
    <message>
        <source>Metric Units: </source>
        <extracomment>A switch&apos;s caption, with its space before the switch.</extracomment>
        <translation>Jednostki metryczne: </translation>
    </message>
    <message>
        <source>Climb Beeps: </source>
        <extracomment>A switch&apos;s caption, with its space before the switch: beeps while the altimeter climbs.</extracomment>
        <translation>Pikanie przy wznoszeniu: </translation>
    </message>
    <message>
        <source>Hard Deck Speed: </source>
        <extracomment>The caption of the hard-deck speed list, with its space before the list.</extracomment>
        <translation>Prędkość hard decku: </translation>
    </message>
    <message>
        <source>Metric Units</source>
        <extracomment>The metric-units switch&apos;s name for assistive technology, its caption without the colon.</extracomment>
        <translation>Jednostki metryczne</translation>
    </message>
    <message>
        <source>Climb Beeps</source>
        <extracomment>The climb-beeps switch&apos;s name for assistive technology, its caption without the colon.</extracomment>
        <translation>Pikanie przy wznoszeniu</translation>
    </message>
    <message>
        <source>Hard Deck Speed</source>
        <extracomment>The hard-deck speed list&apos;s name for assistive technology, its caption without the colon.</extracomment>
        <translation>Prędkość hard decku</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The lower of the two hard-deck speeds (a speed, not a volume or a pitch).</extracomment>
        <translation>Niska</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The higher of the two hard-deck speeds (a speed, not a volume or a pitch).</extracomment>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Serial Number: %1</source>
        <extracomment>%1 is the altimeter&apos;s serial number, or N/A.</extracomment>
        <translation>Numer seryjny: %1</translation>
    </message>
    <message>
        <source>Firmware ID: %1</source>
        <extracomment>%1 is the firmware&apos;s identifier in hex digits (0A1B00FF), or N/A.</extracomment>
        <translation>ID firmware&apos;u: %1</translation>
    </message>
    <message>
        <source>Jump Count: %1</source>
        <extracomment>%1 is how many jumps the altimeter counted, or N/A.</extracomment>
        <translation>Liczba skoków: %1</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Alarm plans (*.%1)</source>
        <extracomment>A file dialog&apos;s filter; keep the pattern in brackets as it is (%1 is altplan).</extracomment>
        <translation>Plany alarmów (*.%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter; keep the pattern in brackets as it is.</extracomment>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Open plan</source>
        <translation>Otwórz plan</translation>
    </message>
    <message>
        <source>Save plan</source>
        <translation>Zapisz plan</translation>
    </message>
</context>
<context>
    <name>HistoryControls</name>
    <message>
        <source>Nothing to undo</source>
        <extracomment>The Undo button&apos;s tooltip while there is no step to take back.</extracomment>
        <translation>Nie ma czego cofnąć</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <extracomment>The Redo button&apos;s tooltip while there is no step to make again.</extracomment>
        <translation>Nie ma czego ponowić</translation>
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
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Makes again the change last taken back.</extracomment>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Save plan…</source>
        <translation>Zapisz plan…</translation>
    </message>
    <message>
        <source>Open plan…</source>
        <translation>Otwórz plan…</translation>
    </message>
    <message>
        <source>Restore backup…</source>
        <translation>Przywróć kopię…</translation>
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
        <translation>Połącz znowu</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Adds a new alarm.</extracomment>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Edits the selected alarm.</extracomment>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Deletes the selected alarm.</extracomment>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Upload</source>
        <extracomment>Sends the settings to the altimeter.</extracomment>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <extracomment>Shows the wireless altimeter one can upgrade to.</extracomment>
        <translation>Ulepsz</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Settings sent and checked at %1.</source>
        <extracomment>%1 is the time of day (&quot;14:02:11&quot;).</extracomment>
        <translation>Ustawienia wysłane i sprawdzone o %1.</translation>
    </message>
    <message>
        <source>Settings sent at %1, but the altimeter did not answer the check. Reason: %2.</source>
        <extracomment>%1 is the time of day (&quot;14:02:11&quot;), %2 the reason the connection gives (&quot;no reply within 200 ms&quot;).</extracomment>
        <translation>Ustawienia wysłane o %1, ale wysokościomierz nie odpowiedział na sprawdzenie. Przyczyna: %2.</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>no USB manufacturer</source>
        <translation>brak producenta USB</translation>
    </message>
    <message>
        <source>not an altimeter</source>
        <translation>to nie wysokościomierz</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms</source>
        <comment>%n alarm</comment>
        <translation>
            <numerusform>%n alarm</numerusform>
            <numerusform>%n alarmy</numerusform>
            <numerusform>%n alarmów</numerusform>
        </translation>
    </message>
    <message>
        <source>did not answer: %1</source>
        <translation>nie odpowiedział: %1</translation>
    </message>
    <message>
        <source>the serial ports could not be listed: %1</source>
        <translation>nie udało się wyliczyć portów szeregowych: %1</translation>
    </message>
    <message>
        <source>no altimeter of that serial number answered</source>
        <translation>nie odpowiedział żaden wysokościomierz o tym numerze seryjnym</translation>
    </message>
    <message>
        <source>no altimeter is plugged in</source>
        <translation>nie podłączono wysokościomierza</translation>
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
        <translation>system nie wskazuje folderu na dane tego użytkownika</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <extracomment>A reason, said after &quot;No backup could be saved: &quot;; %1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>nie można utworzyć folderu %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>A reason, said after &quot;No backup could be saved: &quot;; %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>nie można zapisać %1: %2</translation>
    </message>
</context>
<context>
    <name>PlanChanges</name>
    <message>
        <source>on</source>
        <translation>wł.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>wył.</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The hard-deck speed, as its list on the home screen says it.</extracomment>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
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
        <translation>%1, ton %2, głośność %3, %4</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>czas trwania</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>tone</source>
        <translation>ton</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>głośność</translation>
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
        <translation>Jednostki metryczne</translation>
    </message>
    <message>
        <source>Climb Beeps</source>
        <translation>Pikanie przy wznoszeniu</translation>
    </message>
    <message>
        <source>Hard Deck Speed</source>
        <translation>Prędkość hard decku</translation>
    </message>
    <message>
        <source>This plan was saved from altimeter %1; this one is %2</source>
        <extracomment>%1 is the serial number in the plan file, %2 that of the altimeter connected.</extracomment>
        <translation>Ten plan zapisano z wysokościomierza %1; podłączony to %2</translation>
    </message>
</context>
<context>
    <name>PlanCommands</name>
    <message>
        <source>Plan not saved</source>
        <translation>Nie zapisano planu</translation>
    </message>
    <message>
        <source>The plan could not be saved to %1.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Nie udało się zapisać planu w %1.</translation>
    </message>
    <message>
        <source>Reason: %1.</source>
        <extracomment>%1 is the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation>Przyczyna: %1.</translation>
    </message>
    <message>
        <source>A file that was there before is unchanged.</source>
        <translation>Plik, który już tam był, pozostał bez zmian.</translation>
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
            <numerusform>%n alarmów</numerusform>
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
        <translation>Nie ma jeszcze kopii zapasowych</translation>
    </message>
    <message>
        <source>There is no backup of altimeter %1 yet. One is saved before every upload, in %2.</source>
        <extracomment>%1 is the altimeter&apos;s serial number, %2 the folder its backups go to.</extracomment>
        <translation>Nie ma jeszcze kopii zapasowej wysokościomierza %1. Kopia jest zapisywana przed każdym wysłaniem, w folderze %2.</translation>
    </message>
    <message>
        <source>The backup of %1.</source>
        <extracomment>The preview&apos;s first line for a backup; %1 is when it was saved (&quot;2024-05-01 14:34:56&quot;).</extracomment>
        <translation>Kopia zapasowa z %1.</translation>
    </message>
    <message>
        <source>Plan not opened</source>
        <translation>Nie otwarto planu</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <extracomment>%1 is the file&apos;s name (&quot;team.altplan&quot;), %2 why, starting in lower case (&quot;alarm 3: volume 300 is more than 255&quot;).</extracomment>
        <translation>Nie udało się otworzyć %1: %2.</translation>
    </message>
    <message>
        <source>Nothing in the window has changed.</source>
        <translation>W oknie nic się nie zmieniło.</translation>
    </message>
    <message>
        <source>From %1, saved %2.</source>
        <extracomment>The preview&apos;s first line for a plan file; %1 is the file&apos;s name (&quot;team.altplan&quot;), %2 when it was saved (&quot;2024-05-01 14:34:56&quot;).</extracomment>
        <translation>Z pliku %1, zapisanego %2.</translation>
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
        <translation>brak pola %1</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>nieznane pole „%1”</translation>
    </message>
    <message>
        <source>%1 must be an object: { ... }</source>
        <translation>%1 musi być obiektem: { ... }</translation>
    </message>
    <message>
        <source>%1 %2 is more than %3</source>
        <translation>%1 %2 przekracza %3</translation>
    </message>
    <message>
        <source>%1 %2 is less than 0</source>
        <translation>%1 %2 jest poniżej 0</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1 musi być liczbą całkowitą</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number</source>
        <translation>%1 %2 nie jest liczbą całkowitą</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <translation>%1 musi mieć wartość true lub false</translation>
    </message>
    <message>
        <source>%1 must be a text in quotes</source>
        <translation>%1 musi być tekstem w cudzysłowie</translation>
    </message>
    <message>
        <source>firmwareId must be 8 hex digits, such as 01AB00FF</source>
        <translation>firmwareId musi mieć 8 cyfr szesnastkowych, np. 01AB00FF</translation>
    </message>
    <message>
        <source>hardDeckSpeed must be &quot;Low&quot; or &quot;High&quot;</source>
        <translation>hardDeckSpeed musi mieć wartość &quot;Low&quot; lub &quot;High&quot;</translation>
    </message>
    <message>
        <source>alarm %1</source>
        <extracomment>Where a fault in a plan file is: %1 is the alarm&apos;s number in the file, from 1.</extracomment>
        <translation>alarm %1</translation>
    </message>
    <message>
        <source>must be an object: { &quot;altitudeMetres&quot;: ..., ... }</source>
        <translation>musi być obiektem: { &quot;altitudeMetres&quot;: ..., ... }</translation>
    </message>
    <message>
        <source>alarms must be a list: [ ... ]</source>
        <translation>alarms musi być listą: [ ... ]</translation>
    </message>
    <message>
        <source>not an alarm plan</source>
        <translation>to nie jest plan alarmów</translation>
    </message>
    <message>
        <source>version must be a whole number</source>
        <translation>version musi być liczbą całkowitą</translation>
    </message>
    <message>
        <source>made by a newer version (format %1)</source>
        <translation>utworzony przez nowszą wersję (format %1)</translation>
    </message>
    <message>
        <source>format %1 is not known</source>
        <translation>nieznany format %1</translation>
    </message>
    <message>
        <source>saved must be a UTC time such as 2024-05-01T12:34:56Z</source>
        <translation>saved musi być czasem UTC, np. 2024-05-01T12:34:56Z</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a plan file cannot be read as JSON: %1 is the line number, %2 the parser&apos;s reason.</extracomment>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>not an alarm plan: nested too deep</source>
        <translation>to nie jest plan alarmów: zbyt głębokie zagnieżdżenie</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; is given twice</source>
        <translation>pole „%1” występuje dwa razy</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB</source>
        <translation>plik jest większy niż 1 MiB</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
</context>
<context>
    <name>PlanFileAccess</name>
    <message>
        <source>it is a folder</source>
        <extracomment>Why a plan file could not be opened, said after &quot;team.altplan could not be opened: &quot;.</extracomment>
        <translation>to jest folder</translation>
    </message>
</context>
<context>
    <name>PlanPreviewDialog</name>
    <message>
        <source>Changed: %1</source>
        <extracomment>A row of the plan&apos;s changes; %1 is the alarm and what changes in it (&quot;3000 m: volume from 200 to 180&quot;).</extracomment>
        <translation>Zmieniony: %1</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <extracomment>A row of the plan&apos;s changes; %1 is the alarm the plan drops (&quot;1000 m, tone 2, volume 128, 1.3 s&quot;).</extracomment>
        <translation>Usunięty: %1</translation>
    </message>
    <message>
        <source>Added: %1</source>
        <extracomment>A row of the plan&apos;s changes; %1 is the alarm the plan adds.</extracomment>
        <translation>Dodany: %1</translation>
    </message>
    <message>
        <source>The same alarms, in another order</source>
        <translation>Te same alarmy w innej kolejności</translation>
    </message>
    <message>
        <source>Apply this plan?</source>
        <translation>Zastosować ten plan?</translation>
    </message>
    <message>
        <source>Nothing changes: the plan holds what the window shows.</source>
        <translation>Nic się nie zmieni: plan zawiera to, co pokazuje okno.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Zmiany</translation>
    </message>
    <message>
        <source>Apply puts the plan into the window. Upload then sends it to the altimeter.</source>
        <extracomment>&quot;Apply&quot; and &quot;Upload&quot; are the buttons of that name.</extracomment>
        <translation>Zastosuj wstawia plan do okna. Potem Wyślij przesyła go do wysokościomierza.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Values outside what the alarm dialog takes</source>
        <translation>Wartości spoza zakresu okna alarmu</translation>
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
        <translation>dodanie alarmu na wysokości %1</translation>
    </message>
    <message>
        <source>change the alarm at %1</source>
        <extracomment>A step of the history: %1 is the altitude of the alarm edited (&quot;1000 m&quot;).</extracomment>
        <translation>zmiana alarmu na wysokości %1</translation>
    </message>
    <message>
        <source>change the alarm at %1 to %2</source>
        <extracomment>A step of the history: the alarm edited, from its old altitude (%1) to its new one (%2).</extracomment>
        <translation>zmiana wysokości alarmu z %1 na %2</translation>
    </message>
    <message>
        <source>delete the alarm at %1</source>
        <extracomment>A step of the history: %1 is the deleted alarm&apos;s altitude (&quot;1000 m&quot;).</extracomment>
        <translation>usunięcie alarmu na wysokości %1</translation>
    </message>
    <message>
        <source>sort by altitude, lowest first</source>
        <extracomment>A step of the history: a click on the Altitude header.</extracomment>
        <translation>sortowanie według wysokości, od najniższej</translation>
    </message>
    <message>
        <source>sort by altitude, highest first</source>
        <extracomment>A step of the history: a click on the Altitude header.</extracomment>
        <translation>sortowanie według wysokości, od najwyższej</translation>
    </message>
    <message>
        <source>turn %1 on</source>
        <extracomment>A step of the history: %1 is a switch&apos;s name (&quot;Metric Units&quot;).</extracomment>
        <translation>włączenie „%1”</translation>
    </message>
    <message>
        <source>turn %1 off</source>
        <extracomment>A step of the history: %1 is a switch&apos;s name (&quot;Metric Units&quot;).</extracomment>
        <translation>wyłączenie „%1”</translation>
    </message>
    <message>
        <source>set %1 to %2</source>
        <extracomment>A step of the history: %1 is a list&apos;s name (&quot;Hard Deck Speed&quot;), %2 the entry chosen (&quot;High&quot;).</extracomment>
        <translation>ustawienie „%1” na „%2”</translation>
    </message>
    <message>
        <source>apply the plan %1</source>
        <extracomment>A step of the history: Apply in the preview of a plan file; %1 is its name (&quot;team.altplan&quot;).</extracomment>
        <translation>zastosowanie planu %1</translation>
    </message>
    <message>
        <source>restore the backup of %1</source>
        <extracomment>A step of the history: Apply in the preview of a backup; %1 is when it was saved (&quot;2024-05-01 14:34:56&quot;).</extracomment>
        <translation>przywrócenie kopii zapasowej z %1</translation>
    </message>
    <message>
        <source>show altimeter %1&apos;s settings</source>
        <extracomment>A step of the history: the settings of another altimeter plugged in taken into the window; %1 is its serial number.</extracomment>
        <translation>pokazanie ustawień wysokościomierza %1</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <extracomment>The Undo button&apos;s tooltip; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Cofnij: %1</translation>
    </message>
    <message>
        <source>Redo: %1</source>
        <extracomment>The Redo button&apos;s tooltip; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Ponów: %1</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <extracomment>Said after an undo; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Cofnięto: %1.</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <extracomment>Said after a redo; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Ponowiono: %1.</translation>
    </message>
</context>
<context>
    <name>PortErrorDialog</name>
    <message>
        <source>Ostrevan Classic could not list the serial ports: %1.</source>
        <extracomment>%1 is the system&apos;s reason, as the serial library gives it.</extracomment>
        <translation>Ostrevan Classic nie może wyświetlić listy portów szeregowych: %1.</translation>
    </message>
    <message>
        <source>Ostrevan Classic could not use the port %1: %2.</source>
        <extracomment>%1 is the port&apos;s name (/dev/ttyACM0, COM3), %2 the system&apos;s reason, as the serial library gives it.</extracomment>
        <translation>Ostrevan Classic nie może użyć portu %1: %2.</translation>
    </message>
    <message>
        <source>You may not open this port yet. Install the ostrevan-classic package, whose udev rule gives you access, then unplug the altimeter and plug it in again. Or join the dialout group (sudo usermod -aG dialout $USER) and log out and in again.</source>
        <extracomment>Keep the package name, the group name and the command as they are.</extracomment>
        <translation>Nie masz jeszcze uprawnień do otwarcia tego portu. Zainstaluj pakiet ostrevan-classic, którego reguła udev daje ci dostęp, a potem odłącz wysokościomierz i podłącz go ponownie. Możesz też dołączyć do grupy dialout (sudo usermod -aG dialout $USER), a potem wylogować się i zalogować ponownie.</translation>
    </message>
    <message>
        <source>Then press Connect again.</source>
        <translation>Potem naciśnij ponownie Połącz.</translation>
    </message>
    <message>
        <source>Another program holds the port, such as a serial terminal or another copy of this tool. Close it, then press Connect again.</source>
        <translation>Port zajmuje inny program, np. terminal szeregowy albo druga kopia tego narzędzia. Zamknij go, a potem naciśnij ponownie Połącz.</translation>
    </message>
    <message>
        <source>Unplug the altimeter, plug it in again and press Connect.</source>
        <translation>Odłącz wysokościomierz, podłącz go ponownie i naciśnij Połącz.</translation>
    </message>
    <message>
        <source>Cannot use the altimeter&apos;s port</source>
        <translation>Nie można użyć portu wysokościomierza</translation>
    </message>
    <message>
        <source>Altimeter disconnected. Plug it in again: your changes are kept.</source>
        <translation>Wysokościomierz odłączony. Podłącz go ponownie: twoje zmiany zostają.</translation>
    </message>
    <message>
        <source>Altimeter disconnected</source>
        <translation>Wysokościomierz odłączony</translation>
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
        <translation>nie udało się zapisać %1: %2</translation>
    </message>
    <message>
        <source>plan written to %1</source>
        <translation>plan zapisany do %1</translation>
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
        <translation>biblioteka portu szeregowego zgłosiła błąd bez podania przyczyny (wynik %1)</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes went out before the write gave up (the command byte), so its data was not sent</source>
        <extracomment>The write cut short was that of the command byte (&quot;only 0 of 1 bytes&quot;); the command&apos;s data was then not sent at all.</extracomment>
        <translation>zapis przerwano po wysłaniu bajtów: %1 z %2 (bajt polecenia), więc danych polecenia nie wysłano</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes went out before the write gave up</source>
        <translation>zapis przerwano po wysłaniu bajtów: %1 z %2</translation>
    </message>
    <message>
        <source>Reason: %1.</source>
        <extracomment>%1 is why, starting in lower case: the system&apos;s reason or &quot;only 3 of 157 bytes went out before the write gave up&quot;.</extracomment>
        <translation>Przyczyna: %1.</translation>
    </message>
</context>
<context>
    <name>SerialPortProvider</name>
    <message>
        <source>the settings reply could not be read (result %1)</source>
        <translation>nie udało się odczytać odpowiedzi z ustawieniami (wynik %1)</translation>
    </message>
    <message>
        <source>no reply within %1 ms</source>
        <translation>brak odpowiedzi w ciągu %1 ms</translation>
    </message>
    <message>
        <source>a reply of %1 bytes, too short to hold the settings</source>
        <translation>odpowiedź o długości %1 B, za krótka na ustawienia</translation>
    </message>
    <message>
        <source>the reply&apos;s tag is wrong</source>
        <translation>odpowiedź ma błędny znacznik kontrolny</translation>
    </message>
</context>
<context>
    <name>SettingsUpload</name>
    <message>
        <source>Upload failed</source>
        <translation>Wysyłanie nie powiodło się</translation>
    </message>
    <message>
        <source>The altimeter did not get the settings. Your changes are still here, not on the device.</source>
        <translation>Wysokościomierz nie otrzymał ustawień. Twoje zmiany wciąż są tutaj, ale nie na urządzeniu.</translation>
    </message>
    <message>
        <source>Check that the altimeter is plugged in and switched on, then press Upload again. If it was unplugged, plug it in again: the window reconnects by itself and keeps your changes.</source>
        <translation>Sprawdź, czy wysokościomierz jest podłączony i włączony, a potem naciśnij ponownie Wyślij. Jeśli został odłączony, podłącz go ponownie: program sam połączy się znowu i zachowa twoje zmiany.</translation>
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
        <translation>Wysłany, ale nie ma go w wysokościomierzu: %1</translation>
    </message>
    <message>
        <source>On the altimeter, not sent: %1</source>
        <extracomment>%1 is an alarm that the altimeter holds but that was not sent.</extracomment>
        <translation>Jest w wysokościomierzu, ale nie został wysłany: %1</translation>
    </message>
    <message>
        <source>The alarms are in another order.</source>
        <translation>Alarmy są w innej kolejności.</translation>
    </message>
    <message>
        <source>Serial number: from %1 to %2</source>
        <extracomment>%1 is the serial number sent, %2 the one the altimeter holds.</extracomment>
        <translation>Numer seryjny: %1 → %2</translation>
    </message>
    <message>
        <source>The difference is in bytes the window does not show.</source>
        <translation>Różnica dotyczy bajtów, których okno nie pokazuje.</translation>
    </message>
    <message>
        <source>The settings went out, but the altimeter answered the check with others. Each line says what was sent, then what it holds:</source>
        <translation>Ustawienia zostały wysłane, ale przy sprawdzeniu wysokościomierz odpowiedział innymi. Każdy wiersz podaje, co wysłano, a potem, co jest w wysokościomierzu:</translation>
    </message>
    <message>
        <source>Your changes are still here, not on the device. Press Upload again; if this comes back, the altimeter may need service.</source>
        <translation>Twoje zmiany wciąż są tutaj, ale nie na urządzeniu. Naciśnij ponownie Wyślij; jeśli to się powtórzy, wysokościomierz może wymagać serwisu.</translation>
    </message>
    <message>
        <source>The altimeter does not hold the new settings</source>
        <translation>Wysokościomierz nie ma nowych ustawień</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Nie wysłano</translation>
    </message>
    <message>
        <source>Altimeter %1 is plugged in, and the window&apos;s settings are from altimeter %2. Answer the question about altimeter %1 first: keep your changes for it, or show its settings.</source>
        <extracomment>%1 is the serial number of the altimeter plugged in, %2 that of the one the window&apos;s settings are from.</extracomment>
        <translation>Podłączony jest wysokościomierz %1, a ustawienia w oknie pochodzą z wysokościomierza %2. Najpierw odpowiedz na pytanie o wysokościomierz %1: zachowaj dla niego swoje zmiany albo pokaż jego ustawienia.</translation>
    </message>
    <message>
        <source>Upload without a backup?</source>
        <translation>Wysłać bez kopii zapasowej?</translation>
    </message>
    <message>
        <source>No backup could be saved: %1.</source>
        <extracomment>%1 is why, starting in lower case (&quot;cannot make the folder /home/ann/...: Permission denied&quot;).</extracomment>
        <translation>Nie udało się zapisać kopii zapasowej: %1.</translation>
    </message>
    <message>
        <source>If you upload anyway, what the altimeter holds now cannot be restored from this computer.</source>
        <translation>Jeśli mimo to wyślesz, obecnych ustawień wysokościomierza nie da się przywrócić z tego komputera.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Upload anyway</source>
        <translation>Wyślij mimo to</translation>
    </message>
    <message>
        <source>The altimeter has room for %1 alarms. This one will not be written: %2.</source>
        <extracomment>%1 is the device&apos;s number of alarm slots (20), %2 the altitude of the one alarm beyond them (&quot;300 m&quot;).</extracomment>
        <translation>Wysokościomierz ma miejsce na %1 alarmów. Ten alarm nie zostanie zapisany: %2.</translation>
    </message>
    <message numerus="yes">
        <source>The altimeter has room for %1 alarms. These %n will not be written: %2.</source>
        <extracomment>%n is how many alarms are beyond the device&apos;s slots (2 or more), %1 the number of slots (20), %2 their altitudes (&quot;300 m, 200 m&quot;).</extracomment>
        <translation>
            <numerusform>Wysokościomierz ma miejsce na %1 alarmów. %n alarm nie zostanie zapisany: %2.</numerusform>
            <numerusform>Wysokościomierz ma miejsce na %1 alarmów. Te %n nie zostaną zapisane: %2.</numerusform>
            <numerusform>Wysokościomierz ma miejsce na %1 alarmów. Tych %n nie zostanie zapisanych: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Upload the first 20 alarms?</source>
        <translation>Wysłać pierwszych 20 alarmów?</translation>
    </message>
    <message>
        <source>Upload the first 20</source>
        <translation>Wyślij pierwszych 20</translation>
    </message>
</context>
<context>
    <name>TestAlarmCommand</name>
    <message>
        <source>only %1 of %2 bytes went out</source>
        <translation>wysłano tylko %1 z %2 bajtów</translation>
    </message>
    <message>
        <source>the altimeter was unplugged</source>
        <translation>wysokościomierz został odłączony</translation>
    </message>
    <message>
        <source>the altimeter is not connected</source>
        <translation>wysokościomierz nie jest połączony</translation>
    </message>
    <message>
        <source>trial alarm sent</source>
        <translation>alarm testowy wysłany</translation>
    </message>
    <message>
        <source>the trial alarm was not sent: %1</source>
        <translation>nie wysłano alarmu testowego: %1</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>Upgrade to Wireless</source>
        <translation>Przejdź na model bezprzewodowy</translation>
    </message>
    <message>
        <source>A wireless Ostrevan altimeter</source>
        <translation>Bezprzewodowy wysokościomierz Ostrevan</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Odwiedź stronę</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>A picture of the wireless Ostrevan altimeter. Visit Website opens its page in your web browser.</source>
        <translation>Zdjęcie bezprzewodowego wysokościomierza Ostrevan. „Odwiedź stronę” otwiera jego stronę w przeglądarce.</translation>
    </message>
</context>
<context>
    <name>WriteCommand</name>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>nie udało się odczytać %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n alarms, and an altimeter has room for %2</source>
        <comment>%1 holds %n alarm, and an altimeter has room for %2</comment>
        <translation>
            <numerusform>%1 zawiera %n alarm, a wysokościomierz mieści %2</numerusform>
            <numerusform>%1 zawiera %n alarmy, a wysokościomierz mieści %2</numerusform>
            <numerusform>%1 zawiera %n alarmów, a wysokościomierz mieści %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 (--force writes it all the same)</source>
        <translation>%1: %2 (--force i tak go zapisze)</translation>
    </message>
    <message numerus="yes">
        <source>Write this plan to %n altimeters (%1)? [y/N] </source>
        <comment>Write this plan to %n altimeter (%1)? [y/N] </comment>
        <translation>
            <numerusform>Zapisać ten plan na %n wysokościomierz (%1)? [y/N] </numerusform>
            <numerusform>Zapisać ten plan na %n wysokościomierze (%1)? [y/N] </numerusform>
            <numerusform>Zapisać ten plan na %n wysokościomierzy (%1)? [y/N] </numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>nic nie zapisano</translation>
    </message>
    <message>
        <source>nothing was written: without a terminal, write needs --yes</source>
        <translation>nic nie zapisano: bez terminala write wymaga --yes</translation>
    </message>
    <message>
        <source>not chosen</source>
        <translation>nie wybrano</translation>
    </message>
    <message>
        <source>nothing was written: no altimeter answered with serial number %1</source>
        <translation>nic nie zapisano: nie odpowiedział żaden wysokościomierz o numerze seryjnym %1</translation>
    </message>
    <message>
        <source>nothing was written: no altimeter answered with serial number %1 (%2)</source>
        <translation>nic nie zapisano: nie odpowiedział żaden wysokościomierz o numerze seryjnym %1 (%2)</translation>
    </message>
    <message>
        <source>nothing was written: %1</source>
        <translation>nic nie zapisano: %1</translation>
    </message>
    <message>
        <source>%1 is held by another program (%2)</source>
        <translation>%1 jest zajęty przez inny program (%2)</translation>
    </message>
    <message>
        <source>%1 is held by %2</source>
        <translation>%1 jest zajęty przez %2</translation>
    </message>
    <message>
        <source>nothing was written: another program holds a port of this run</source>
        <translation>nic nie zapisano: inny program zajmuje jeden z portów tego uruchomienia</translation>
    </message>
    <message>
        <source>nothing was written, to any altimeter: %1</source>
        <translation>nic nie zapisano, na żaden wysokościomierz: %1</translation>
    </message>
    <message>
        <source>not written: the run was interrupted before its write</source>
        <translation>nie zapisano: uruchomienie przerwano przed jego zapisem</translation>
    </message>
    <message>
        <source>interrupted; each altimeter is named above with what it holds</source>
        <translation>przerwano; każdy wysokościomierz jest wymieniony wyżej z tym, co zawiera</translation>
    </message>
    <message>
        <source>dry run: nothing was written</source>
        <translation>próba na sucho: nic nie zapisano</translation>
    </message>
    <message>
        <source>without a terminal, %1 needs --yes (or --dry-run)</source>
        <translation>bez terminala %1 wymaga --yes (albo --dry-run)</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; nic nie zapisano</translation>
    </message>
    <message>
        <source>there is no backup of altimeter %1 in %2; nothing was written</source>
        <translation>nie ma kopii zapasowej wysokościomierza %1 w %2; nic nie zapisano</translation>
    </message>
    <message>
        <source>restoring %1</source>
        <translation>przywracanie %1</translation>
    </message>
</context>
<context>
    <name>WriteReport</name>
    <message>
        <source>%1 (altimeter %2)</source>
        <translation>%1 (wysokościomierz %2)</translation>
    </message>
    <message>
        <source>Changed: %1</source>
        <translation>Zmieniony: %1</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <translation>Usunięty: %1</translation>
    </message>
    <message>
        <source>Added: %1</source>
        <translation>Dodany: %1</translation>
    </message>
    <message>
        <source>The same alarms, in another order</source>
        <translation>Te same alarmy w innej kolejności</translation>
    </message>
    <message>
        <source>Nothing changes: the plan holds what the altimeter holds.</source>
        <translation>Nic się nie zmienia: plan zawiera to, co wysokościomierz.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Uwaga: %1</translation>
    </message>
    <message>
        <source>did not answer: %1</source>
        <translation>nie odpowiedział: %1</translation>
    </message>
    <message>
        <source>This plan was saved from altimeter %1; not from %2</source>
        <translation>Ten plan zapisano z wysokościomierza %1; nie z %2</translation>
    </message>
    <message>
        <source>written and checked</source>
        <translation>zapisano i sprawdzono</translation>
    </message>
    <message>
        <source>written, but it DIFFERS: %1</source>
        <translation>zapisano, ale SIĘ RÓŻNI: %1</translation>
    </message>
    <message>
        <source>written, but UNANSWERED: %1</source>
        <translation>zapisano, ale BEZ ODPOWIEDZI: %1</translation>
    </message>
    <message>
        <source>FAILED: %1</source>
        <translation>NIEUDANE: %1</translation>
    </message>
    <message>
        <source>(backup %1)</source>
        <translation>(kopia zapasowa %1)</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n altimeters were not written and checked: %2</source>
        <comment>%1 of %n altimeter was not written and checked: %2</comment>
        <translation>
            <numerusform>nie zapisano i nie sprawdzono %1 (łącznie %n wysokościomierz): %2</numerusform>
            <numerusform>nie zapisano i nie sprawdzono %1 (łącznie %n wysokościomierze): %2</numerusform>
            <numerusform>nie zapisano i nie sprawdzono %1 (łącznie %n wysokościomierzy): %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n altimeters were not read: %2</source>
        <comment>%1 of %n altimeter was not read: %2</comment>
        <translation>
            <numerusform>nie odczytano %1 (łącznie %n wysokościomierz): %2</numerusform>
            <numerusform>nie odczytano %1 (łącznie %n wysokościomierze): %2</numerusform>
            <numerusform>nie odczytano %1 (łącznie %n wysokościomierzy): %2</numerusform>
        </translation>
    </message>
</context>
</TS>
