<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AlarmDetails</name>
    <message>
        <source>Trial alarm failed</source>
        <translation>Testalarm fehlgeschlagen</translation>
    </message>
    <message>
        <source>The altimeter did not sound the trial alarm.</source>
        <translation>Der Höhenmesser hat den Testalarm nicht abgespielt.</translation>
    </message>
    <message>
        <source>Check that the altimeter is plugged in and switched on, then press Test again. If it was unplugged, plug it in again: the window reconnects by itself.</source>
        <translation>Prüfen Sie, ob der Höhenmesser angeschlossen und eingeschaltet ist, und drücken Sie dann erneut „Testen“. Wurde er abgezogen, schließen Sie ihn wieder an: Das Fenster verbindet sich von selbst neu.</translation>
    </message>
    <message>
        <source>Please enter a valid number</source>
        <translation>Bitte eine gültige Zahl eingeben (mit Punkt, z. B. 2.5)</translation>
    </message>
    <message>
        <source>Alarm Details</source>
        <translation>Alarmdetails</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>Sounds the alarm as entered on the altimeter, without saving it.</extracomment>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>meters</source>
        <extracomment>The unit beside the altitude field.</extracomment>
        <translation>Meter</translation>
    </message>
    <message>
        <source>feet</source>
        <extracomment>The unit beside the altitude field.</extracomment>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>The unit beside the duration field.</extracomment>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Tone</source>
        <extracomment>The alarm&apos;s tone, chosen by its number (0 to 7).</extracomment>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Volume: </source>
        <extracomment>The caption before the volume slider, with its space before the slider.</extracomment>
        <translation>Lautstärke: </translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Altitude must be between 0 and %1 meters</source>
        <translation>Die Höhe muss zwischen 0 und %1 Metern liegen</translation>
    </message>
    <message>
        <source>Altitude must be between 0 and %1 feet</source>
        <translation>Die Höhe muss zwischen 0 und %1 Fuß liegen</translation>
    </message>
    <message>
        <source>Duration must be between 0 and %1 seconds</source>
        <translation>Die Dauer muss zwischen 0 und %1 Sekunden liegen</translation>
    </message>
</context>
<context>
    <name>AlarmEditing</name>
    <message>
        <source>The alarm list was replaced</source>
        <translation>Die Alarmliste wurde ersetzt</translation>
    </message>
    <message>
        <source>While the alarm dialog was open, the window took the altimeter&apos;s settings, so nothing was saved into its list. You typed: %1.</source>
        <extracomment>%1 is the alarm typed in the dialog (&quot;1000 m, tone 2, volume 128, 1.3 s&quot;).</extracomment>
        <translation>Während die Alarmdetails offen waren, hat das Fenster die Einstellungen des Höhenmessers übernommen; in seine Liste wurde daher nichts gespeichert. Ihre Eingabe: %1.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Add as a new alarm</source>
        <translation>Als neuen Alarm hinzufügen</translation>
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
        <translation>%1 m, Ton %2, %3 s</translation>
    </message>
    <message>
        <source>%1 ft, tone %2, %3 s</source>
        <extracomment>An alarm&apos;s label: altitude in feet, tone number, duration in seconds (&quot;4000 ft, tone 2, 2.5 s&quot;).</extracomment>
        <translation>%1 ft, Ton %2, %3 s</translation>
    </message>
    <message>
        <source>No alarms</source>
        <translation>Keine Alarme</translation>
    </message>
    <message>
        <source>%1 (not uploaded)</source>
        <extracomment>%1 is an alarm&apos;s label (&quot;300 m, tone 2, 2.5 s&quot;) of an alarm after the 20th.</extracomment>
        <translation>%1 (wird nicht hochgeladen)</translation>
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
        <translation>Alarm %1 (%2): %3 %4 liegt außerhalb des Bereichs der Alarmdetails (%5)</translation>
    </message>
    <message>
        <source>altitude</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>0 bis %1</translation>
    </message>
    <message>
        <source>tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>more than 0 s, up to 10 s</source>
        <translation>mehr als 0 s, höchstens 10 s</translation>
    </message>
</context>
<context>
    <name>AlarmTable</name>
    <message>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
</context>
<context>
    <name>AlarmTableModel</name>
    <message>
        <source>Only the first 20 alarms fit on the device; this one is not uploaded.</source>
        <extracomment>The tooltip of an alarm row after the 20th.</extracomment>
        <translation>Nur die ersten 20 Alarme passen auf das Gerät; dieser wird nicht hochgeladen.</translation>
    </message>
    <message>
        <source>Selected</source>
        <extracomment>What assistive technology says of a row&apos;s tick box.</extracomment>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Nicht ausgewählt</translation>
    </message>
    <message>
        <source>Select rows</source>
        <extracomment>The tick-box column&apos;s name for assistive technology.</extracomment>
        <translation>Zeilen auswählen</translation>
    </message>
    <message>
        <source>%1. Not uploaded: %2</source>
        <extracomment>A cell&apos;s description for assistive technology: %1 is its column (&quot;Tone&quot;), %2 why the row is not uploaded.</extracomment>
        <translation>%1. Wird nicht hochgeladen: %2</translation>
    </message>
    <message>
        <source>sorted ascending</source>
        <extracomment>How the altitude column is sorted, said by assistive technology.</extracomment>
        <translation>aufsteigend sortiert</translation>
    </message>
    <message>
        <source>sorted descending</source>
        <translation>absteigend sortiert</translation>
    </message>
    <message>
        <source>all rows selected</source>
        <translation>alle Zeilen ausgewählt</translation>
    </message>
    <message>
        <source>some rows selected</source>
        <translation>einige Zeilen ausgewählt</translation>
    </message>
    <message>
        <source>no row selected</source>
        <translation>keine Zeile ausgewählt</translation>
    </message>
    <message>
        <source>Altitude (m)</source>
        <translation>Höhe (m)</translation>
    </message>
    <message>
        <source>Altitude (ft)</source>
        <translation>Höhe (ft)</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Tone</source>
        <extracomment>A column header: the alarm&apos;s tone number.</extracomment>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
</context>
<context>
    <name>AltimeterChoice</name>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>there is no port %1 (the ports listed: %2)</source>
        <translation>es gibt keine Schnittstelle %1 (die aufgeführten Schnittstellen: %2)</translation>
    </message>
    <message>
        <source>%1 is not an altimeter: its USB manufacturer is &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>%1 ist kein Höhenmesser: sein USB-Hersteller ist &quot;%2&quot;, nicht &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 is not an altimeter: it has no USB manufacturer, not &quot;%2&quot;</source>
        <translation>%1 ist kein Höhenmesser: es hat keinen USB-Hersteller, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the serial ports could not be listed: %1</source>
        <translation>die seriellen Schnittstellen ließen sich nicht auflisten: %1</translation>
    </message>
    <message>
        <source>no altimeter is plugged in: no serial port&apos;s USB manufacturer is &quot;%1&quot; (the ports listed: %2)</source>
        <translation>kein Höhenmesser ist angeschlossen: bei keiner seriellen Schnittstelle ist der USB-Hersteller &quot;%1&quot; (die aufgeführten Schnittstellen: %2)</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 an %2</translation>
    </message>
    <message numerus="yes">
        <source>%n altimeters answer; say which with %1 (see &quot;%2&quot;):</source>
        <comment>%n altimeter answers; say which with %1 (see &quot;%2&quot;):</comment>
        <translation>
            <numerusform>%n Höhenmesser antwortet; sagen Sie mit %1, welcher (siehe &quot;%2&quot;):</numerusform>
            <numerusform>%n Höhenmesser antworten; sagen Sie mit %1, welcher (siehe &quot;%2&quot;):</numerusform>
        </translation>
    </message>
    <message>
        <source>--port PORT, --serial N (repeatable) or --all</source>
        <translation>--port PORT, --serial N (mehrfach möglich) oder --all</translation>
    </message>
    <message>
        <source>--port PORT or --serial N</source>
        <translation>--port PORT oder --serial N</translation>
    </message>
    <message>
        <source>no altimeter answered with serial number %1</source>
        <translation>kein Höhenmesser mit der Seriennummer %1 antwortete</translation>
    </message>
    <message>
        <source>no altimeter answered with serial number %1 (%2)</source>
        <translation>kein Höhenmesser mit der Seriennummer %1 antwortete (%2)</translation>
    </message>
    <message>
        <source>no altimeter answered (%1)</source>
        <translation>kein Höhenmesser antwortete (%1)</translation>
    </message>
</context>
<context>
    <name>AltimeterSession</name>
    <message>
        <source>its reply&apos;s tag is wrong (not this program&apos;s altimeter, or another key)</source>
        <translation>die Signatur seiner Antwort ist falsch (kein Höhenmesser dieses Programms, oder ein anderer Schlüssel)</translation>
    </message>
    <message>
        <source>no settings in its reply within %1 ms</source>
        <translation>keine Einstellungen in seiner Antwort innerhalb von %1 ms</translation>
    </message>
    <message numerus="yes">
        <source>altimeter %1, firmware %2, %n jumps</source>
        <comment>altimeter %1, firmware %2, %n jump</comment>
        <translation>
            <numerusform>Höhenmesser %1, Firmware %2, %n Sprung</numerusform>
            <numerusform>Höhenmesser %1, Firmware %2, %n Sprünge</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AltimeterWrite</name>
    <message>
        <source>already holds this plan; not written</source>
        <translation>enthält diesen Plan schon; nicht geschrieben</translation>
    </message>
    <message>
        <source>not written: the run was interrupted before its write</source>
        <translation>nicht geschrieben: der Lauf wurde vor seinem Schreiben unterbrochen</translation>
    </message>
    <message>
        <source>no backup could be saved, so nothing was written: %1</source>
        <translation>es ließ sich keine Sicherung speichern, daher wurde nichts geschrieben: %1</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes went out</source>
        <translation>nur %1 von %2 Bytes wurden gesendet</translation>
    </message>
    <message>
        <source>the altimeter was unplugged; nothing was sent</source>
        <translation>der Höhenmesser wurde abgesteckt; nichts wurde gesendet</translation>
    </message>
    <message>
        <source>the altimeter is not connected; nothing was sent</source>
        <translation>der Höhenmesser ist nicht verbunden; nichts wurde gesendet</translation>
    </message>
    <message>
        <source>the altimeter answered the check with other settings than were sent</source>
        <translation>der Höhenmesser antwortete bei der Prüfung mit anderen Einstellungen als den gesendeten</translation>
    </message>
    <message>
        <source>the altimeter did not answer the check: %1</source>
        <translation>der Höhenmesser antwortete nicht auf die Prüfung: %1</translation>
    </message>
</context>
<context>
    <name>BackupListDialog</name>
    <message>
        <source>Restore backup</source>
        <translation>Sicherung laden</translation>
    </message>
    <message>
        <source>Altimeter %1 held these settings before an upload. The one you open is shown with its changes before anything is applied.</source>
        <extracomment>%1 is the altimeter&apos;s serial number.</extracomment>
        <translation>Diese Einstellungen hatte Höhenmesser %1 jeweils vor dem Hochladen gespeichert. Die Sicherung, die Sie öffnen, wird mit ihren Änderungen angezeigt, bevor etwas übernommen wird.</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Opens the chosen backup in the plan&apos;s preview.</extracomment>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>BackupsCommand</name>
    <message numerus="yes">
        <source>%n alarms</source>
        <comment>%n alarm</comment>
        <translation>
            <numerusform>%n Alarm</numerusform>
            <numerusform>%n Alarme</numerusform>
        </translation>
    </message>
    <message>
        <source>metric</source>
        <translation>metrisch</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>altimeter %1 (%2):</source>
        <translation>Höhenmesser %1 (%2):</translation>
    </message>
    <message>
        <source>no backups yet</source>
        <translation>noch keine Sicherungen</translation>
    </message>
    <message>
        <source>no backups yet in %1</source>
        <translation>noch keine Sicherungen in %1</translation>
    </message>
    <message numerus="yes">
        <source>%n jumps</source>
        <comment>%n jump</comment>
        <translation>
            <numerusform>%n Sprung</numerusform>
            <numerusform>%n Sprünge</numerusform>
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
        <translation>Aufruf: ostrevan-cli list [--serial N]... [--json]
Jede serielle Schnittstelle mit ihrem USB-Hersteller; jede Schnittstelle des
Höhenmesser-Herstellers (KYR7) wird nach ihren Einstellungen gefragt, alle
zugleich, und zeigt Seriennummer, Firmware-ID, Sprungzahl und Anzahl der
Alarme, oder warum sie nicht antwortete.
  --serial N   nur die Höhenmesser mit der Seriennummer N (mehrfach möglich)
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
        <translation>Aufruf: ostrevan-cli read [--port PORT | --serial N] [-o DATEI] [--json]
Der Plan des Höhenmessers (seine drei Schalter und seine Alarme), als
Plandatei (.altplan) in DATEI geschrieben oder auf die Standardausgabe. Sind
mehrere Höhenmesser angeschlossen, sagen Sie, welcher: ohne --port oder
--serial lehnt der Befehl ab (Status 2) und listet sie auf.
  -p, --port PORT   der Höhenmesser an PORT (/dev/ttyACM0 oder ttyACM0)
  -s, --serial N    der Höhenmesser mit der Seriennummer N
  -o, --output DATEI die zu schreibende Plandatei (ganz ersetzt, nie an Ort und
                    Stelle, wie es „Plan speichern“ im Fenster tut: Links werden
                    verfolgt, Rechte bleiben); - für die Standardausgabe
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
        <translation>Aufruf: ostrevan-cli write DATEI [--port PORT | --serial N... | --all] [--dry-run]
                           [--yes] [--force] [--json]
Schreibt die Plandatei DATEI auf den Höhenmesser, oder mit --all auf jeden
Höhenmesser, jeden über eine eigene Verbindung zur selben Zeit. Für jeden: was
der Plan ändert, eine Sicherung dessen, was er enthält, das Schreiben und ein
Zurücklesen, verglichen mit dem Gesendeten. Jeder Höhenmesser behält seine
Seriennummer, Firmware-ID und Sprungzahl.
Jede Schnittstelle wird vor dem ersten Schreiben gesperrt: belegt ein anderes
Programm eine davon, wird auf keinen Höhenmesser geschrieben, und der Lauf
sagt, wer welche Schnittstelle belegt.
  -p, --port PORT  der Höhenmesser an PORT
  -s, --serial N   der Höhenmesser mit der Seriennummer N (mehrfach möglich:
                   jeder von ihnen)
  --all        jeder angeschlossene Höhenmesser
               Ohne eine dieser Optionen der einzige Höhenmesser, der antwortet;
               bei mehreren wird nichts geschrieben (Status 2), und sie werden
               aufgelistet.
  -n, --dry-run  zeigt, was sich ändern würde, und schreibt nichts, auch keine
                 Sicherungen
  --force      schreibt Werte, die der Alarmdialog des Fensters ablehnt (eine
               Höhe über 8000 m, ein Ton über 7, eine Dauer von 0 oder über
               10 s); ohne diese Option wird ein solcher Plan mit Status 2
               abgelehnt
  -y, --yes    schreibt ohne zu fragen; nötig, wenn die Standardeingabe kein
               Terminal ist (an einem fragt das Programm einmal vor dem
               Schreiben)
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
        <translation>Aufruf: ostrevan-cli test-alarm --tone N --seconds S --volume V
                               [--port PORT | --serial N] [--json]
Spielt einen Testalarm auf dem Höhenmesser ab.
  --tone N      der Ton, 0 bis 255 (das Fenster bietet 0 bis 7)
  --seconds S   wie lange, 0.001 bis 65.535 Sekunden (mit Dezimalpunkt)
  --volume V    0 bis 255
  --port PORT   der Höhenmesser an PORT
  --serial N    der Höhenmesser mit der Seriennummer N
                Ohne beide der einzige Höhenmesser, der antwortet; bei
                mehreren wird nichts gesendet (Status 2), und sie werden
                aufgelistet.
</translation>
    </message>
    <message>
        <source>Usage: ostrevan-cli backups [--serial N]... [--json]
The backups that the window and ostrevan-cli keep before each write, newest
first, for every altimeter or for altimeter N (repeatable). They are in
$XDG_DATA_HOME/Ostrevan Classic/backups/&lt;serial&gt;/ (~/.local/share unless
XDG_DATA_HOME is set).
</source>
        <translation>Aufruf: ostrevan-cli backups [--serial N]... [--json]
Die Sicherungen, die das Fenster und ostrevan-cli vor jedem Schreiben anlegen,
die neueste zuerst, für jeden Höhenmesser oder für Höhenmesser N (mehrfach
möglich). Sie liegen in $XDG_DATA_HOME/Ostrevan Classic/backups/&lt;Seriennummer&gt;/
(~/.local/share, wenn XDG_DATA_HOME nicht gesetzt ist).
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
        <translation>Aufruf: ostrevan-cli restore --serial N [DATEI] [--dry-run] [--yes] [--json]
Schreibt auf Höhenmesser N seine neueste Sicherung zurück, oder die Plandatei
DATEI, wie write es tut: die Vorschau, die Frage, eine Sicherung dessen, was er
jetzt enthält, das Schreiben und das Zurücklesen. Was ein Höhenmesser enthielt,
kommt so zurück, wie es war, auch Werte, die der Alarmdialog des Fensters
ablehnt. Seine Sicherungen zeigt &quot;ostrevan-cli backups --serial N&quot;.
  -s, --serial N  der wiederherzustellende Höhenmesser (nötig)
  -n, --dry-run   zeigt, was sich ändern würde, und schreibt nichts
  -y, --yes       schreibt ohne zu fragen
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
        <translation>Aufruf: ostrevan-cli [--json] BEFEHL [OPTIONEN]
Liest, schreibt, prüft und sichert akustische Ostrevan-Höhenmesser über USB,
alle Höhenmesser eines Hubs zugleich.

Befehle:
  list        jede serielle Schnittstelle und was jeder Höhenmesser antwortet
  read        der Plan eines Höhenmessers, als Plandatei oder auf die
              Standardausgabe
  write       eine Plandatei auf einen oder alle Höhenmesser, jeder gesichert
              und geprüft
  test-alarm  spielt einen Testalarm auf einem Höhenmesser ab
  backups     die vor jedem Schreiben angelegten Sicherungen, die neueste zuerst
  restore     schreibt die neueste Sicherung (oder eine Plandatei) zurück auf
              den Höhenmesser

Optionen:
  --json      ein JSON-Objekt je Höhenmesser, eines je Zeile, auf Englisch
  -q, --quiet nur die Ergebniszeilen (write zeigt keine Vorschau; die Frage
              nennt trotzdem jeden Höhenmesser)
  -v, --verbose  jeder Schritt auf der Fehlerausgabe: die durchgesehenen Ports,
              jeder Handshake und jede Port-Sperre, Sicherung, Schreiben und Prüfung
              (nicht mit -q); die Standardausgabe bleibt gleich
  --demo[=N]  N simulierte Höhenmesser (Vorgabe 3, höchstens 20) anstelle der
              USB-Schnittstellen, um jeden Befehl ohne Hardware auszuprobieren;
              jeder Lauf beginnt mit denselben Höhenmessern, und ihre
              Sicherungen kommen in einen eigenen Ordner (backups-demo)
  --help      dieser Text; nach einem Befehl der des Befehls
  -V, --version  die Version
Kurze Optionen: -p --port, -s --serial, -n --dry-run, -y --yes, -h --help;
&quot;--&quot; beendet die Optionen (ein Dateiname darf dann mit - beginnen).

Rückgabewert: 0 jeder Höhenmesser bedient und geprüft (oder hatte den Plan
schon), 1 mindestens einer fehlgeschlagen oder nicht geprüft (jeder wird mit
seinem Grund genannt), 2 ein Bedienfehler (oder mehrere Höhenmesser antworten
und keiner ist genannt), 3 kein Höhenmesser gefunden oder keiner antwortete,
4 die Frage von write mit Nein beantwortet, 130 write unterbrochen (Strg+C,
SIGTERM), ohne dass ein Schreiben fehlschlug: ein laufendes Schreiben endet,
danach beginnt keines mehr, und jeder Höhenmesser wird genannt.
</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 erwartet eine ganze Zahl von %2 bis %3, nicht &quot;%4&quot;</translation>
    </message>
    <message>
        <source>--seconds takes a number of seconds from 0.001 to 65.535, not &quot;%1&quot;</source>
        <translation>--seconds erwartet eine Sekundenzahl von 0.001 bis 65.535, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>there is no command &quot;%1&quot; (list, read, write, test-alarm, backups, restore)</source>
        <translation>es gibt keinen Befehl &quot;%1&quot; (list, read, write, test-alarm, backups, restore)</translation>
    </message>
    <message>
        <source>%1 takes no &quot;%2&quot;</source>
        <translation>%1 erwartet kein &quot;%2&quot;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 takes no option %2</source>
        <translation>%1 kennt keine Option %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 erwartet keinen Wert</translation>
    </message>
    <message>
        <source>a command is needed (list, read, write, test-alarm, backups, restore)</source>
        <translation>ein Befehl wird gebraucht (list, read, write, test-alarm, backups, restore)</translation>
    </message>
    <message>
        <source>write needs a plan file</source>
        <translation>write braucht eine Plandatei</translation>
    </message>
    <message>
        <source>restore needs one --serial N: the altimeter to restore</source>
        <translation>restore braucht ein --serial N: den wiederherzustellenden Höhenmesser</translation>
    </message>
    <message>
        <source>%1 takes one of --port, --serial and --all</source>
        <translation>%1 erwartet nur eine von --port, --serial und --all</translation>
    </message>
    <message>
        <source>%1 takes --port or --serial, not both</source>
        <translation>%1 erwartet --port oder --serial, nicht beide</translation>
    </message>
    <message>
        <source>%1 serves one altimeter: one --serial</source>
        <translation>%1 bedient einen Höhenmesser: nur ein --serial</translation>
    </message>
    <message>
        <source>test-alarm needs --tone, --seconds and --volume</source>
        <translation>test-alarm braucht --tone, --seconds und --volume</translation>
    </message>
    <message>
        <source>--port needs a port&apos;s name</source>
        <translation>--port braucht den Namen einer Schnittstelle</translation>
    </message>
    <message>
        <source>--quiet and --verbose do not go together: give one</source>
        <translation>--quiet und --verbose gehen nicht zusammen: bitte nur eins angeben</translation>
    </message>
</context>
<context>
    <name>CliProgram</name>
    <message>
        <source>Try &quot;%1&quot;.</source>
        <translation>Versuchen Sie &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>standard output could not be written: %1</source>
        <translation>die Standardausgabe ließ sich nicht schreiben: %1</translation>
    </message>
    <message>
        <source>the run stopped on an unexpected fault: %1</source>
        <translation>der Lauf brach an einem unerwarteten Fehler ab: %1</translation>
    </message>
    <message>
        <source>the run stopped on an unexpected fault</source>
        <translation>der Lauf brach an einem unerwarteten Fehler ab</translation>
    </message>
</context>
<context>
    <name>CliSteps</name>
    <message>
        <source>%1 (not an altimeter)</source>
        <translation>%1 (kein Höhenmesser)</translation>
    </message>
    <message>
        <source>serial ports looked at: none</source>
        <translation>durchgesehene serielle Ports: keine</translation>
    </message>
    <message>
        <source>serial ports looked at: %1</source>
        <translation>durchgesehene serielle Ports: %1</translation>
    </message>
    <message>
        <source>%1: altimeter %2 answered the handshake; its port is locked</source>
        <extracomment>%1 is the port, %2 the altimeter&apos;s serial number.</extracomment>
        <translation>%1: Höhenmesser %2 hat auf den Handshake geantwortet; sein Port ist gesperrt</translation>
    </message>
    <message>
        <source>%1: no answer to the handshake: %2</source>
        <extracomment>%1 is the port, %2 the reason.</extracomment>
        <translation>%1: keine Antwort auf den Handshake: %2</translation>
    </message>
    <message>
        <source>%1: what it holds now is backed up in %2</source>
        <extracomment>%1 is the port, %2 the backup file&apos;s path.</extracomment>
        <translation>%1: was er jetzt enthält, ist gesichert in %2</translation>
    </message>
    <message>
        <source>%1: the new settings were sent</source>
        <translation>%1: die neuen Einstellungen wurden gesendet</translation>
    </message>
    <message>
        <source>%1: the read-back holds what was sent</source>
        <translation>%1: die Prüfung zeigt, was gesendet wurde</translation>
    </message>
    <message>
        <source>%1: the read-back holds other settings than were sent</source>
        <translation>%1: die Prüfung zeigt andere Einstellungen als gesendet</translation>
    </message>
    <message>
        <source>%1: the read-back got no answer: %2</source>
        <extracomment>%1 is the port, %2 the reason.</extracomment>
        <translation>%1: die Prüfung bekam keine Antwort: %2</translation>
    </message>
</context>
<context>
    <name>CloseGuard</name>
    <message>
        <source>Upload your changes?</source>
        <translation>Änderungen hochladen?</translation>
    </message>
    <message>
        <source>The settings shown differ from those on the altimeter. If you close without uploading, your changes are lost.</source>
        <translation>Die angezeigten Einstellungen weichen von denen auf dem Höhenmesser ab. Wenn Sie ohne Hochladen schließen, gehen Ihre Änderungen verloren.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close without uploading</source>
        <translation>Ohne Hochladen schließen</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Settings not checked</source>
        <translation>Einstellungen nicht geprüft</translation>
    </message>
    <message>
        <source>The settings went out, but the altimeter did not answer the check: %1.</source>
        <extracomment>%1 is the reason the connection gives (&quot;no reply within 200 ms&quot;).</extracomment>
        <translation>Die Einstellungen wurden gesendet, aber der Höhenmesser hat auf die Prüfung nicht geantwortet: %1.</translation>
    </message>
    <message>
        <source>The window stays open. Press Upload to send them again, or close the window again to leave anyway.</source>
        <translation>Das Fenster bleibt offen. Drücken Sie „Hochladen“, um sie erneut zu senden, oder schließen Sie das Fenster noch einmal, um trotzdem zu beenden.</translation>
    </message>
    <message>
        <source>Save the alarms past the 20th?</source>
        <translation>Die Alarme nach dem 20. speichern?</translation>
    </message>
    <message>
        <source>1 alarm will not be on the altimeter, which has room for %1, and no plan file holds the window&apos;s alarms as they are. Save the plan to keep it: if you close without saving, it is lost.</source>
        <extracomment>%1 is how many alarms the altimeter has room for (20).</extracomment>
        <translation>1 Alarm kommt nicht auf den Höhenmesser, der Platz für %1 hat, und keine Plandatei enthält die Alarme des Fensters, wie sie sind. Speichern Sie den Plan, um ihn zu behalten: Wenn Sie ohne Speichern schließen, geht er verloren.</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms will not be on the altimeter, which has room for %1, and no plan file holds the window&apos;s alarms as they are. Save the plan to keep them: if you close without saving, they are lost.</source>
        <extracomment>%n is how many alarms are past the last slot (2 or more), %1 how many alarms the altimeter has room for (20).</extracomment>
        <translation>
            <numerusform>%n Alarm kommt nicht auf den Höhenmesser, der Platz für %1 hat, und keine Plandatei enthält die Alarme des Fensters, wie sie sind. Speichern Sie den Plan, um ihn zu behalten: Wenn Sie ohne Speichern schließen, geht er verloren.</numerusform>
            <numerusform>%n Alarme kommen nicht auf den Höhenmesser, der Platz für %1 hat, und keine Plandatei enthält die Alarme des Fensters, wie sie sind. Speichern Sie den Plan, um sie zu behalten: Wenn Sie ohne Speichern schließen, gehen sie verloren.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Ohne Speichern schließen</translation>
    </message>
    <message>
        <source>Save plan…</source>
        <translation>Plan speichern…</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Reads, edits and writes the settings of an Ostrevan audible altimeter on a USB serial port. A plan file given is shown with its changes once the altimeter is connected.</source>
        <translation>Liest, bearbeitet und schreibt die Einstellungen eines akustischen Höhenmessers von Ostrevan an einem seriellen USB-Port. Eine angegebene Plandatei wird mit ihren Änderungen angezeigt, sobald der Höhenmesser verbunden ist.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Zeigt die Version an und beendet das Programm.</translation>
    </message>
    <message>
        <source>An alarm plan file (.%1) to open.</source>
        <extracomment>%1 is the plan files&apos; extension, altplan.</extracomment>
        <translation>Eine zu öffnende Alarmplandatei (.%1).</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <extracomment>%1 is the program&apos;s name; &quot;--help&quot; is the option as it is typed.</extracomment>
        <translation>Siehe &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>The start of the help; %1 is the program&apos;s name and all that follows it: &quot;ostrevan-classic [options] [plan]&quot;, then the description and the options.</extracomment>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>one plan file at a time, not %1</source>
        <extracomment>Said after the program&apos;s name when more than one plan is given; %1 is how many were.</extracomment>
        <translation>nur eine Plandatei auf einmal, nicht %1</translation>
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
        <translation>Schließen Sie den Höhenmesser per USB an.</translation>
    </message>
    <message>
        <source>Altimeter found on %1.</source>
        <extracomment>%1 is the serial port&apos;s name, such as /dev/ttyACM0 or COM3.</extracomment>
        <translation>Höhenmesser an %1 gefunden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Device not found or connection failed</source>
        <translation>Gerät nicht gefunden oder Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A port tried and its reason: &quot;/dev/ttyACM0: Device or resource busy&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ConnectionPrompt</name>
    <message>
        <source>%1 The altimeter on %2 did not answer yet; the window tries again.</source>
        <extracomment>%1 is the away note; %2 the port&apos;s name (&quot;/dev/ttyACM0&quot;).</extracomment>
        <translation>%1 Der Höhenmesser an %2 hat noch nicht geantwortet; das Fenster versucht es weiter.</translation>
    </message>
    <message>
        <source>Reconnected to altimeter %1.</source>
        <extracomment>%1 is the altimeter&apos;s serial number.</extracomment>
        <translation>Wieder mit Höhenmesser %1 verbunden.</translation>
    </message>
    <message>
        <source>Its own settings changed meanwhile; yours are kept, and Upload would replace them.</source>
        <translation>Seine eigenen Einstellungen haben sich inzwischen geändert; Ihre bleiben erhalten, und „Hochladen“ würde sie ersetzen.</translation>
    </message>
    <message>
        <source>%1 Your changes are kept; they are not on the device yet.</source>
        <extracomment>%1 is the sentence before it: &quot;Connected to altimeter 2718.&quot;</extracomment>
        <translation>%1 Ihre Änderungen bleiben erhalten; sie sind noch nicht auf dem Gerät.</translation>
    </message>
    <message>
        <source>Not reconnected</source>
        <translation>Nicht neu verbunden</translation>
    </message>
    <message>
        <source>No altimeter answered. Plug it in by USB and switch it on: the window reconnects by itself when it appears.</source>
        <translation>Kein Höhenmesser hat geantwortet. Schließen Sie ihn per USB an und schalten Sie ihn ein: Das Fenster verbindet sich von selbst neu, sobald er erscheint.</translation>
    </message>
    <message>
        <source>This is altimeter %1, not %2.</source>
        <extracomment>%1 is the serial number of the altimeter plugged in, %2 that of the one the window&apos;s settings are from.</extracomment>
        <translation>Das ist Höhenmesser %1, nicht %2.</translation>
    </message>
    <message>
        <source>The altimeter plugged in now is not the one whose settings the window shows. Keep the window&apos;s switches and alarms to upload them to altimeter %1, or show the settings altimeter %1 holds (the window&apos;s are then dropped).</source>
        <extracomment>%1 is the serial number of the altimeter plugged in.</extracomment>
        <translation>Der jetzt angeschlossene Höhenmesser ist nicht der, dessen Einstellungen das Fenster zeigt. Behalten Sie die Schalter und Alarme des Fensters, um sie auf Höhenmesser %1 hochzuladen, oder zeigen Sie die Einstellungen, die Höhenmesser %1 gespeichert hat (die des Fensters werden dann verworfen).</translation>
    </message>
    <message>
        <source>Connected to altimeter %1.</source>
        <translation>Mit Höhenmesser %1 verbunden.</translation>
    </message>
    <message>
        <source>Keep my changes for this altimeter</source>
        <translation>Änderungen für diesen Höhenmesser behalten</translation>
    </message>
    <message>
        <source>Show this altimeter&apos;s settings</source>
        <translation>Einstellungen dieses Höhenmessers zeigen</translation>
    </message>
    <message>
        <source>The 1 alarm past the 20th is kept here.</source>
        <translation>Der 1 Alarm nach dem 20. bleibt hier erhalten.</translation>
    </message>
    <message>
        <source>The 1 alarm past the 20th is kept here; it is in no file.</source>
        <translation>Der 1 Alarm nach dem 20. bleibt hier erhalten; er steht in keiner Datei.</translation>
    </message>
    <message numerus="yes">
        <source>The %n alarms past the 20th are kept here.</source>
        <extracomment>%n is how many alarms are past the last slot (2 or more).</extracomment>
        <translation>
            <numerusform>Die %n Alarme nach dem 20. bleiben hier erhalten.</numerusform>
            <numerusform>Die %n Alarme nach dem 20. bleiben hier erhalten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n alarms past the 20th are kept here; they are in no file.</source>
        <extracomment>%n is how many alarms are past the last slot (2 or more).</extracomment>
        <translation>
            <numerusform>Die %n Alarme nach dem 20. bleiben hier erhalten; sie stehen in keiner Datei.</numerusform>
            <numerusform>Die %n Alarme nach dem 20. bleiben hier erhalten; sie stehen in keiner Datei.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CustomAboutDialog</name>
    <message>
        <source>About the app</source>
        <translation>Über die App</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Ostrevan Classic version %1</source>
        <extracomment>Read by a screen reader in place of &quot;Version: %1&quot;; keep it three words or more.</extracomment>
        <translation>Ostrevan Classic, Version %1</translation>
    </message>
    <message>
        <source>© 2026 Ostrevan Instruments Ltd. All rights reserved.</source>
        <translation>© 2026 Ostrevan Instruments Ltd. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Ostrevan Classic Desktop is a configuration tool for Ostrevan audible altimeters.</source>
        <translation>Ostrevan Classic Desktop ist ein Konfigurationsprogramm für akustische Höhenmesser von Ostrevan.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>DemoMain</name>
    <message>
        <source>%1 (demo)</source>
        <extracomment>The demo&apos;s window title; %1 is the program&apos;s name, Ostrevan Classic.</extracomment>
        <translation>%1 (Demo)</translation>
    </message>
</context>
<context>
    <name>DevicePanel</name>
    <message>
        <source>N/A</source>
        <extracomment>Shown for the serial number, firmware ID and jump count before any are read.</extracomment>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Metric Units: </source>
        <extracomment>A switch&apos;s caption, with its space before the switch.</extracomment>
        <translation>Metrische Einheiten: </translation>
    </message>
    <message>
        <source>Climb Beeps: </source>
        <extracomment>A switch&apos;s caption, with its space before the switch: beeps while the altimeter climbs.</extracomment>
        <translation>Steigflugtöne: </translation>
    </message>
    <message>
        <source>Hard Deck Speed: </source>
        <extracomment>The caption of the hard-deck speed list, with its space before the list.</extracomment>
        <translation>Hard-Deck-Geschwindigkeit: </translation>
    </message>
    <message>
        <source>Metric Units</source>
        <extracomment>The metric-units switch&apos;s name for assistive technology, its caption without the colon.</extracomment>
        <translation>Metrische Einheiten</translation>
    </message>
    <message>
        <source>Climb Beeps</source>
        <extracomment>The climb-beeps switch&apos;s name for assistive technology, its caption without the colon.</extracomment>
        <translation>Steigflugtöne</translation>
    </message>
    <message>
        <source>Hard Deck Speed</source>
        <extracomment>The hard-deck speed list&apos;s name for assistive technology, its caption without the colon.</extracomment>
        <translation>Hard-Deck-Geschwindigkeit</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The lower of the two hard-deck speeds (a speed, not a volume or a pitch).</extracomment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The higher of the two hard-deck speeds (a speed, not a volume or a pitch).</extracomment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Serial Number: %1</source>
        <extracomment>%1 is the altimeter&apos;s serial number, or N/A.</extracomment>
        <translation>Seriennummer: %1</translation>
    </message>
    <message>
        <source>Firmware ID: %1</source>
        <extracomment>%1 is the firmware&apos;s identifier in hex digits (0A1B00FF), or N/A.</extracomment>
        <translation>Firmware-ID: %1</translation>
    </message>
    <message>
        <source>Jump Count: %1</source>
        <extracomment>%1 is how many jumps the altimeter counted, or N/A.</extracomment>
        <translation>Sprungzahl: %1</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Alarm plans (*.%1)</source>
        <extracomment>A file dialog&apos;s filter; keep the pattern in brackets as it is (%1 is altplan).</extracomment>
        <translation>Alarmpläne (*.%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter; keep the pattern in brackets as it is.</extracomment>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open plan</source>
        <translation>Plan öffnen</translation>
    </message>
    <message>
        <source>Save plan</source>
        <translation>Plan speichern</translation>
    </message>
</context>
<context>
    <name>HistoryControls</name>
    <message>
        <source>Nothing to undo</source>
        <extracomment>The Undo button&apos;s tooltip while there is no step to take back.</extracomment>
        <translation>Nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <extracomment>The Redo button&apos;s tooltip while there is no step to make again.</extracomment>
        <translation>Nichts zu wiederholen</translation>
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
        <source>Save plan…</source>
        <translation>Plan speichern…</translation>
    </message>
    <message>
        <source>Open plan…</source>
        <translation>Plan öffnen…</translation>
    </message>
    <message>
        <source>Restore backup…</source>
        <translation>Sicherung laden…</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Takes back the last change to the window&apos;s switches and alarms.</extracomment>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Makes again the change last taken back.</extracomment>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>HomePageState</name>
    <message>
        <source>Ostrevan logo</source>
        <translation>Ostrevan-Logo</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Neu verbinden</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Adds a new alarm.</extracomment>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Edits the selected alarm.</extracomment>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Deletes the selected alarm.</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Upload</source>
        <extracomment>Sends the settings to the altimeter.</extracomment>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <extracomment>Shows the wireless altimeter one can upgrade to.</extracomment>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Settings sent and checked at %1.</source>
        <extracomment>%1 is the time of day (&quot;14:02:11&quot;).</extracomment>
        <translation>Einstellungen um %1 gesendet und geprüft.</translation>
    </message>
    <message>
        <source>Settings sent at %1, but the altimeter did not answer the check. Reason: %2.</source>
        <extracomment>%1 is the time of day (&quot;14:02:11&quot;), %2 the reason the connection gives (&quot;no reply within 200 ms&quot;).</extracomment>
        <translation>Einstellungen um %1 gesendet, aber der Höhenmesser hat auf die Prüfung nicht geantwortet. Grund: %2.</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>no USB manufacturer</source>
        <translation>kein USB-Hersteller</translation>
    </message>
    <message>
        <source>not an altimeter</source>
        <translation>kein Höhenmesser</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms</source>
        <comment>%n alarm</comment>
        <translation>
            <numerusform>%n Alarm</numerusform>
            <numerusform>%n Alarme</numerusform>
        </translation>
    </message>
    <message>
        <source>did not answer: %1</source>
        <translation>antwortete nicht: %1</translation>
    </message>
    <message>
        <source>the serial ports could not be listed: %1</source>
        <translation>die seriellen Schnittstellen ließen sich nicht auflisten: %1</translation>
    </message>
    <message>
        <source>no altimeter of that serial number answered</source>
        <translation>kein Höhenmesser mit dieser Seriennummer antwortete</translation>
    </message>
    <message>
        <source>no altimeter is plugged in</source>
        <translation>kein Höhenmesser ist angeschlossen</translation>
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
        <source>cannot make the folder %1: %2</source>
        <extracomment>A reason, said after &quot;No backup could be saved: &quot;; %1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>the system names no folder for this user&apos;s data</source>
        <extracomment>A reason, said after &quot;No backup could be saved: &quot;.</extracomment>
        <translation>das System nennt keinen Ordner für die Daten dieses Benutzers</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>A reason, said after &quot;No backup could be saved: &quot;; %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>PlanChanges</name>
    <message>
        <source>on</source>
        <translation>„ein“</translation>
    </message>
    <message>
        <source>off</source>
        <translation>„aus“</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The hard-deck speed, as its list on the home screen says it.</extracomment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <extracomment>%1 is what changes (a switch&apos;s name and a colon, or &quot;tone&quot;), %2 its value now, %3 the new one.</extracomment>
        <translation>%1 von %2 auf %3</translation>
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
        <translation>%1, Ton %2, Lautstärke %3, %4</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>Lautstärke</translation>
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
        <translation>Metrische Einheiten</translation>
    </message>
    <message>
        <source>Climb Beeps</source>
        <translation>Steigflugtöne</translation>
    </message>
    <message>
        <source>Hard Deck Speed</source>
        <translation>Hard-Deck-Geschwindigkeit</translation>
    </message>
    <message>
        <source>This plan was saved from altimeter %1; this one is %2</source>
        <extracomment>%1 is the serial number in the plan file, %2 that of the altimeter connected.</extracomment>
        <translation>Dieser Plan wurde von Höhenmesser %1 gespeichert; dieser hier ist %2</translation>
    </message>
</context>
<context>
    <name>PlanCommands</name>
    <message>
        <source>Plan not saved</source>
        <translation>Plan nicht gespeichert</translation>
    </message>
    <message>
        <source>The plan could not be saved to %1.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Der Plan konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Reason: %1.</source>
        <extracomment>%1 is the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation>Grund: %1.</translation>
    </message>
    <message>
        <source>A file that was there before is unchanged.</source>
        <translation>Eine bereits vorhandene Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>1 alarm</source>
        <translation>1 Alarm</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms</source>
        <extracomment>How many alarms a backup holds (0, or 2 or more).</extracomment>
        <translation>
            <numerusform>%n Alarm</numerusform>
            <numerusform>%n Alarme</numerusform>
        </translation>
    </message>
    <message>
        <source>metres</source>
        <extracomment>A backup&apos;s units, at the end of its row in the list of backups.</extracomment>
        <translation>Meter</translation>
    </message>
    <message>
        <source>feet</source>
        <extracomment>A backup&apos;s units, at the end of its row in the list of backups.</extracomment>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A row of the list of backups: %1 is when it was saved (&quot;2024-05-01 14:34:56&quot;), %2 how many alarms it holds (&quot;6 alarms&quot;), %3 its units (&quot;feet&quot;).</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>No backups yet</source>
        <translation>Noch keine Sicherungen</translation>
    </message>
    <message>
        <source>There is no backup of altimeter %1 yet. One is saved before every upload, in %2.</source>
        <extracomment>%1 is the altimeter&apos;s serial number, %2 the folder its backups go to.</extracomment>
        <translation>Von Höhenmesser %1 gibt es noch keine Sicherung. Vor jedem Hochladen wird eine in %2 gespeichert.</translation>
    </message>
    <message>
        <source>The backup of %1.</source>
        <extracomment>The preview&apos;s first line for a backup; %1 is when it was saved (&quot;2024-05-01 14:34:56&quot;).</extracomment>
        <translation>Sicherung vom %1.</translation>
    </message>
    <message>
        <source>Plan not opened</source>
        <translation>Plan nicht geöffnet</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <extracomment>%1 is the file&apos;s name (&quot;team.altplan&quot;), %2 why, starting in lower case (&quot;alarm 3: volume 300 is more than 255&quot;).</extracomment>
        <translation>%1 konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Nothing in the window has changed.</source>
        <translation>Im Fenster hat sich nichts geändert.</translation>
    </message>
    <message>
        <source>From %1, saved %2.</source>
        <extracomment>The preview&apos;s first line for a plan file; %1 is the file&apos;s name (&quot;team.altplan&quot;), %2 when it was saved (&quot;2024-05-01 14:34:56&quot;).</extracomment>
        <translation>Aus %1, gespeichert am %2.</translation>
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
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>unbekanntes Feld &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 must be an object: { ... }</source>
        <translation>%1 muss ein Objekt sein: { ... }</translation>
    </message>
    <message>
        <source>%1 %2 is more than %3</source>
        <translation>%1 %2 ist größer als %3</translation>
    </message>
    <message>
        <source>%1 %2 is less than 0</source>
        <translation>%1 %2 ist kleiner als 0</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1 muss eine ganze Zahl sein</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number</source>
        <translation>%1 %2 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <translation>%1 muss true oder false sein</translation>
    </message>
    <message>
        <source>%1 must be a text in quotes</source>
        <translation>%1 muss ein Text in Anführungszeichen sein</translation>
    </message>
    <message>
        <source>firmwareId must be 8 hex digits, such as 01AB00FF</source>
        <translation>firmwareId muss aus 8 Hexziffern bestehen, z. B. 01AB00FF</translation>
    </message>
    <message>
        <source>hardDeckSpeed must be &quot;Low&quot; or &quot;High&quot;</source>
        <translation>hardDeckSpeed muss &quot;Low&quot; oder &quot;High&quot; sein</translation>
    </message>
    <message>
        <source>alarm %1</source>
        <extracomment>Where a fault in a plan file is: %1 is the alarm&apos;s number in the file, from 1.</extracomment>
        <translation>Alarm %1</translation>
    </message>
    <message>
        <source>must be an object: { &quot;altitudeMetres&quot;: ..., ... }</source>
        <translation>muss ein Objekt sein: { &quot;altitudeMetres&quot;: ..., ... }</translation>
    </message>
    <message>
        <source>alarms must be a list: [ ... ]</source>
        <translation>alarms muss eine Liste sein: [ ... ]</translation>
    </message>
    <message>
        <source>not an alarm plan</source>
        <translation>kein Alarmplan</translation>
    </message>
    <message>
        <source>version must be a whole number</source>
        <translation>version muss eine ganze Zahl sein</translation>
    </message>
    <message>
        <source>made by a newer version (format %1)</source>
        <translation>von einer neueren Version erstellt (Format %1)</translation>
    </message>
    <message>
        <source>format %1 is not known</source>
        <translation>Format %1 ist unbekannt</translation>
    </message>
    <message>
        <source>saved must be a UTC time such as 2024-05-01T12:34:56Z</source>
        <translation>saved muss eine UTC-Zeit sein, z. B. 2024-05-01T12:34:56Z</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a plan file cannot be read as JSON: %1 is the line number, %2 the parser&apos;s reason.</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>not an alarm plan: nested too deep</source>
        <translation>kein Alarmplan: zu tief verschachtelt</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; is given twice</source>
        <translation>Feld &quot;%1&quot; ist doppelt angegeben</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB</source>
        <translation>die Datei ist größer als 1 MiB</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
</context>
<context>
    <name>PlanFileAccess</name>
    <message>
        <source>it is a folder</source>
        <extracomment>Why a plan file could not be opened, said after &quot;team.altplan could not be opened: &quot;.</extracomment>
        <translation>es ist ein Ordner</translation>
    </message>
</context>
<context>
    <name>PlanPreviewDialog</name>
    <message>
        <source>Changed: %1</source>
        <extracomment>A row of the plan&apos;s changes; %1 is the alarm and what changes in it (&quot;3000 m: volume from 200 to 180&quot;).</extracomment>
        <translation>Geändert: %1</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <extracomment>A row of the plan&apos;s changes; %1 is the alarm the plan drops (&quot;1000 m, tone 2, volume 128, 1.3 s&quot;).</extracomment>
        <translation>Entfernt: %1</translation>
    </message>
    <message>
        <source>Added: %1</source>
        <extracomment>A row of the plan&apos;s changes; %1 is the alarm the plan adds.</extracomment>
        <translation>Hinzugefügt: %1</translation>
    </message>
    <message>
        <source>The same alarms, in another order</source>
        <translation>Dieselben Alarme, in anderer Reihenfolge</translation>
    </message>
    <message>
        <source>Apply this plan?</source>
        <translation>Diesen Plan übernehmen?</translation>
    </message>
    <message>
        <source>Nothing changes: the plan holds what the window shows.</source>
        <translation>Keine Änderungen: Der Plan enthält, was das Fenster zeigt.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Apply puts the plan into the window. Upload then sends it to the altimeter.</source>
        <extracomment>&quot;Apply&quot; and &quot;Upload&quot; are the buttons of that name.</extracomment>
        <translation>„Übernehmen“ überträgt den Plan ins Fenster. „Hochladen“ sendet ihn dann an den Höhenmesser.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Values outside what the alarm dialog takes</source>
        <translation>Werte außerhalb des Bereichs der Alarmdetails</translation>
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
        <translation>Alarm bei %1 hinzufügen</translation>
    </message>
    <message>
        <source>change the alarm at %1</source>
        <extracomment>A step of the history: %1 is the altitude of the alarm edited (&quot;1000 m&quot;).</extracomment>
        <translation>Alarm bei %1 ändern</translation>
    </message>
    <message>
        <source>change the alarm at %1 to %2</source>
        <extracomment>A step of the history: the alarm edited, from its old altitude (%1) to its new one (%2).</extracomment>
        <translation>Alarm bei %1 auf %2 ändern</translation>
    </message>
    <message>
        <source>delete the alarm at %1</source>
        <extracomment>A step of the history: %1 is the deleted alarm&apos;s altitude (&quot;1000 m&quot;).</extracomment>
        <translation>Alarm bei %1 löschen</translation>
    </message>
    <message>
        <source>sort by altitude, lowest first</source>
        <extracomment>A step of the history: a click on the Altitude header.</extracomment>
        <translation>nach Höhe sortieren, niedrigste zuerst</translation>
    </message>
    <message>
        <source>sort by altitude, highest first</source>
        <extracomment>A step of the history: a click on the Altitude header.</extracomment>
        <translation>nach Höhe sortieren, höchste zuerst</translation>
    </message>
    <message>
        <source>turn %1 on</source>
        <extracomment>A step of the history: %1 is a switch&apos;s name (&quot;Metric Units&quot;).</extracomment>
        <translation>%1 einschalten</translation>
    </message>
    <message>
        <source>turn %1 off</source>
        <extracomment>A step of the history: %1 is a switch&apos;s name (&quot;Metric Units&quot;).</extracomment>
        <translation>%1 ausschalten</translation>
    </message>
    <message>
        <source>set %1 to %2</source>
        <extracomment>A step of the history: %1 is a list&apos;s name (&quot;Hard Deck Speed&quot;), %2 the entry chosen (&quot;High&quot;).</extracomment>
        <translation>%1 auf %2 stellen</translation>
    </message>
    <message>
        <source>apply the plan %1</source>
        <extracomment>A step of the history: Apply in the preview of a plan file; %1 is its name (&quot;team.altplan&quot;).</extracomment>
        <translation>Plan %1 übernehmen</translation>
    </message>
    <message>
        <source>restore the backup of %1</source>
        <extracomment>A step of the history: Apply in the preview of a backup; %1 is when it was saved (&quot;2024-05-01 14:34:56&quot;).</extracomment>
        <translation>Sicherung vom %1 laden</translation>
    </message>
    <message>
        <source>show altimeter %1&apos;s settings</source>
        <extracomment>A step of the history: the settings of another altimeter plugged in taken into the window; %1 is its serial number.</extracomment>
        <translation>Einstellungen von Höhenmesser %1 zeigen</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <extracomment>The Undo button&apos;s tooltip; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo: %1</source>
        <extracomment>The Redo button&apos;s tooltip; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <extracomment>Said after an undo; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Rückgängig gemacht: %1.</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <extracomment>Said after a redo; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Wiederholt: %1.</translation>
    </message>
</context>
<context>
    <name>PortErrorDialog</name>
    <message>
        <source>Ostrevan Classic could not list the serial ports: %1.</source>
        <extracomment>%1 is the system&apos;s reason, as the serial library gives it.</extracomment>
        <translation>Ostrevan Classic konnte die seriellen Ports nicht auflisten: %1.</translation>
    </message>
    <message>
        <source>Ostrevan Classic could not use the port %1: %2.</source>
        <extracomment>%1 is the port&apos;s name (/dev/ttyACM0, COM3), %2 the system&apos;s reason, as the serial library gives it.</extracomment>
        <translation>Ostrevan Classic konnte den Port %1 nicht verwenden: %2.</translation>
    </message>
    <message>
        <source>You may not open this port yet. Install the ostrevan-classic package, whose udev rule gives you access, then unplug the altimeter and plug it in again. Or join the dialout group (sudo usermod -aG dialout $USER) and log out and in again.</source>
        <extracomment>Keep the package name, the group name and the command as they are.</extracomment>
        <translation>Sie dürfen diesen Port noch nicht öffnen. Installieren Sie das Paket ostrevan-classic, dessen udev-Regel Ihnen Zugriff gibt, ziehen Sie dann den Höhenmesser ab und schließen Sie ihn wieder an. Oder treten Sie der Gruppe dialout bei (sudo usermod -aG dialout $USER) und melden Sie sich ab und wieder an.</translation>
    </message>
    <message>
        <source>Then press Connect again.</source>
        <translation>Drücken Sie dann erneut „Verbinden“.</translation>
    </message>
    <message>
        <source>Another program holds the port, such as a serial terminal or another copy of this tool. Close it, then press Connect again.</source>
        <translation>Ein anderes Programm belegt den Port, etwa ein serielles Terminal oder ein zweites Fenster dieses Programms. Schließen Sie es und drücken Sie dann erneut „Verbinden“.</translation>
    </message>
    <message>
        <source>Unplug the altimeter, plug it in again and press Connect.</source>
        <translation>Ziehen Sie den Höhenmesser ab, schließen Sie ihn wieder an und drücken Sie „Verbinden“.</translation>
    </message>
    <message>
        <source>Cannot use the altimeter&apos;s port</source>
        <translation>Port des Höhenmessers nicht verwendbar</translation>
    </message>
    <message>
        <source>Altimeter disconnected. Plug it in again: your changes are kept.</source>
        <translation>Höhenmesser getrennt. Schließen Sie ihn wieder an: Ihre Änderungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Altimeter disconnected</source>
        <translation>Höhenmesser getrennt</translation>
    </message>
</context>
<context>
    <name>PortHolder</name>
    <message>
        <source>process %1</source>
        <translation>Prozess %1</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1, Prozess %2</translation>
    </message>
</context>
<context>
    <name>ReadCommand</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 ließ sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>plan written to %1</source>
        <translation>Plan in %1 geschrieben</translation>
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
        <translation>die serielle Bibliothek meldete einen Fehler, ohne einen Grund zu nennen (Ergebnis %1)</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes went out before the write gave up (the command byte), so its data was not sent</source>
        <extracomment>The write cut short was that of the command byte (&quot;only 0 of 1 bytes&quot;); the command&apos;s data was then not sent at all.</extracomment>
        <translation>der Schreibvorgang brach nach %1 von %2 Bytes ab (beim Befehlsbyte), daher wurden die Daten des Befehls nicht gesendet</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes went out before the write gave up</source>
        <translation>der Schreibvorgang brach nach %1 von %2 Bytes ab</translation>
    </message>
    <message>
        <source>Reason: %1.</source>
        <extracomment>%1 is why, starting in lower case: the system&apos;s reason or &quot;only 3 of 157 bytes went out before the write gave up&quot;.</extracomment>
        <translation>Grund: %1.</translation>
    </message>
</context>
<context>
    <name>SerialPortProvider</name>
    <message>
        <source>the settings reply could not be read (result %1)</source>
        <translation>die Antwort mit den Einstellungen konnte nicht gelesen werden (Ergebnis %1)</translation>
    </message>
    <message>
        <source>no reply within %1 ms</source>
        <translation>keine Antwort innerhalb von %1 ms</translation>
    </message>
    <message>
        <source>a reply of %1 bytes, too short to hold the settings</source>
        <translation>eine Antwort von %1 Bytes, zu kurz für die Einstellungen</translation>
    </message>
    <message>
        <source>the reply&apos;s tag is wrong</source>
        <translation>die Prüfkennung der Antwort ist falsch</translation>
    </message>
</context>
<context>
    <name>SettingsUpload</name>
    <message>
        <source>Upload failed</source>
        <translation>Hochladen fehlgeschlagen</translation>
    </message>
    <message>
        <source>The altimeter did not get the settings. Your changes are still here, not on the device.</source>
        <translation>Der Höhenmesser hat die Einstellungen nicht erhalten. Ihre Änderungen sind noch hier, nicht auf dem Gerät.</translation>
    </message>
    <message>
        <source>Check that the altimeter is plugged in and switched on, then press Upload again. If it was unplugged, plug it in again: the window reconnects by itself and keeps your changes.</source>
        <translation>Prüfen Sie, ob der Höhenmesser angeschlossen und eingeschaltet ist, und drücken Sie dann erneut „Hochladen“. Wurde er abgezogen, schließen Sie ihn wieder an: Das Fenster verbindet sich von selbst neu und behält Ihre Änderungen.</translation>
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
        <translation>Gesendet, nicht auf dem Höhenmesser: %1</translation>
    </message>
    <message>
        <source>On the altimeter, not sent: %1</source>
        <extracomment>%1 is an alarm that the altimeter holds but that was not sent.</extracomment>
        <translation>Auf dem Höhenmesser, nicht gesendet: %1</translation>
    </message>
    <message>
        <source>The alarms are in another order.</source>
        <translation>Die Alarme sind in anderer Reihenfolge.</translation>
    </message>
    <message>
        <source>Serial number: from %1 to %2</source>
        <extracomment>%1 is the serial number sent, %2 the one the altimeter holds.</extracomment>
        <translation>Seriennummer: von %1 auf %2</translation>
    </message>
    <message>
        <source>The difference is in bytes the window does not show.</source>
        <translation>Der Unterschied liegt in Bytes, die das Fenster nicht zeigt.</translation>
    </message>
    <message>
        <source>The altimeter does not hold the new settings</source>
        <translation>Der Höhenmesser hat die neuen Einstellungen nicht gespeichert</translation>
    </message>
    <message>
        <source>The settings went out, but the altimeter answered the check with others. Each line says what was sent, then what it holds:</source>
        <translation>Die Einstellungen wurden gesendet, aber der Höhenmesser hat die Prüfung mit anderen beantwortet. Jede Zeile nennt, was gesendet wurde, dann, was er gespeichert hat:</translation>
    </message>
    <message>
        <source>Your changes are still here, not on the device. Press Upload again; if this comes back, the altimeter may need service.</source>
        <translation>Ihre Änderungen sind noch hier, nicht auf dem Gerät. Drücken Sie erneut „Hochladen“; tritt dies wieder auf, muss der Höhenmesser eventuell zum Service.</translation>
    </message>
    <message>
        <source>Upload without a backup?</source>
        <translation>Ohne Sicherung hochladen?</translation>
    </message>
    <message>
        <source>No backup could be saved: %1.</source>
        <extracomment>%1 is why, starting in lower case (&quot;cannot make the folder /home/ann/...: Permission denied&quot;).</extracomment>
        <translation>Es konnte keine Sicherung gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>If you upload anyway, what the altimeter holds now cannot be restored from this computer.</source>
        <translation>Wenn Sie trotzdem hochladen, lässt sich das, was der Höhenmesser jetzt gespeichert hat, nicht von diesem Computer wiederherstellen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Upload anyway</source>
        <translation>Trotzdem hochladen</translation>
    </message>
    <message>
        <source>The altimeter has room for %1 alarms. This one will not be written: %2.</source>
        <extracomment>%1 is the device&apos;s number of alarm slots (20), %2 the altitude of the one alarm beyond them (&quot;300 m&quot;).</extracomment>
        <translation>Der Höhenmesser hat Platz für %1 Alarme. Dieser wird nicht geschrieben: %2.</translation>
    </message>
    <message numerus="yes">
        <source>The altimeter has room for %1 alarms. These %n will not be written: %2.</source>
        <extracomment>%n is how many alarms are beyond the device&apos;s slots (2 or more), %1 the number of slots (20), %2 their altitudes (&quot;300 m, 200 m&quot;).</extracomment>
        <translation>
            <numerusform>Der Höhenmesser hat Platz für %1 Alarme. %n Alarm wird nicht geschrieben: %2.</numerusform>
            <numerusform>Der Höhenmesser hat Platz für %1 Alarme. Diese %n werden nicht geschrieben: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Upload the first 20 alarms?</source>
        <translation>Die ersten 20 Alarme hochladen?</translation>
    </message>
    <message>
        <source>Upload the first 20</source>
        <translation>Die ersten 20 hochladen</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Nicht hochgeladen</translation>
    </message>
    <message>
        <source>Altimeter %1 is plugged in, and the window&apos;s settings are from altimeter %2. Answer the question about altimeter %1 first: keep your changes for it, or show its settings.</source>
        <extracomment>%1 is the serial number of the altimeter plugged in, %2 that of the one the window&apos;s settings are from.</extracomment>
        <translation>Höhenmesser %1 ist angeschlossen, die Einstellungen im Fenster stammen aber von Höhenmesser %2. Beantworten Sie zuerst die Frage zu Höhenmesser %1: Ihre Änderungen für ihn behalten oder seine Einstellungen anzeigen.</translation>
    </message>
</context>
<context>
    <name>TestAlarmCommand</name>
    <message>
        <source>only %1 of %2 bytes went out</source>
        <translation>nur %1 von %2 Bytes wurden gesendet</translation>
    </message>
    <message>
        <source>the altimeter was unplugged</source>
        <translation>der Höhenmesser wurde abgesteckt</translation>
    </message>
    <message>
        <source>the altimeter is not connected</source>
        <translation>der Höhenmesser ist nicht verbunden</translation>
    </message>
    <message>
        <source>trial alarm sent</source>
        <translation>Testalarm gesendet</translation>
    </message>
    <message>
        <source>the trial alarm was not sent: %1</source>
        <translation>der Testalarm wurde nicht gesendet: %1</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>Upgrade to Wireless</source>
        <translation>Upgrade auf das kabellose Modell</translation>
    </message>
    <message>
        <source>A wireless Ostrevan altimeter</source>
        <translation>Ein kabelloser Höhenmesser von Ostrevan</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Website besuchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>A picture of the wireless Ostrevan altimeter. Visit Website opens its page in your web browser.</source>
        <translation>Ein Bild des kabellosen Höhenmessers von Ostrevan. „Website besuchen“ öffnet seine Seite in Ihrem Webbrowser.</translation>
    </message>
</context>
<context>
    <name>WriteCommand</name>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 ließ sich nicht lesen: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n alarms, and an altimeter has room for %2</source>
        <comment>%1 holds %n alarm, and an altimeter has room for %2</comment>
        <translation>
            <numerusform>%1 enthält %n Alarm, und ein Höhenmesser hat Platz für %2</numerusform>
            <numerusform>%1 enthält %n Alarme, und ein Höhenmesser hat Platz für %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 (--force writes it all the same)</source>
        <translation>%1: %2 (--force schreibt ihn trotzdem)</translation>
    </message>
    <message numerus="yes">
        <source>Write this plan to %n altimeters (%1)? [y/N] </source>
        <comment>Write this plan to %n altimeter (%1)? [y/N] </comment>
        <translation>
            <numerusform>Diesen Plan auf %n Höhenmesser schreiben (%1)? [y/N] </numerusform>
            <numerusform>Diesen Plan auf %n Höhenmesser schreiben (%1)? [y/N] </numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>nothing was written: without a terminal, write needs --yes</source>
        <translation>nichts wurde geschrieben: ohne Terminal braucht write --yes</translation>
    </message>
    <message>
        <source>not chosen</source>
        <translation>nicht gewählt</translation>
    </message>
    <message>
        <source>nothing was written: no altimeter answered with serial number %1</source>
        <translation>nichts wurde geschrieben: kein Höhenmesser mit der Seriennummer %1 antwortete</translation>
    </message>
    <message>
        <source>nothing was written: no altimeter answered with serial number %1 (%2)</source>
        <translation>nichts wurde geschrieben: kein Höhenmesser mit der Seriennummer %1 antwortete (%2)</translation>
    </message>
    <message>
        <source>nothing was written: %1</source>
        <translation>nichts wurde geschrieben: %1</translation>
    </message>
    <message>
        <source>%1 is held by another program (%2)</source>
        <translation>%1 ist von einem anderen Programm belegt (%2)</translation>
    </message>
    <message>
        <source>%1 is held by %2</source>
        <translation>%1 ist belegt von %2</translation>
    </message>
    <message>
        <source>nothing was written: another program holds a port of this run</source>
        <translation>nichts wurde geschrieben: ein anderes Programm belegt eine Schnittstelle dieses Laufs</translation>
    </message>
    <message>
        <source>nothing was written, to any altimeter: %1</source>
        <translation>nichts wurde geschrieben, auf keinen Höhenmesser: %1</translation>
    </message>
    <message>
        <source>not written: the run was interrupted before its write</source>
        <translation>nicht geschrieben: der Lauf wurde vor seinem Schreiben unterbrochen</translation>
    </message>
    <message>
        <source>interrupted; each altimeter is named above with what it holds</source>
        <translation>unterbrochen; jeder Höhenmesser steht oben mit dem, was er enthält</translation>
    </message>
    <message>
        <source>dry run: nothing was written</source>
        <translation>Probelauf: nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>without a terminal, %1 needs --yes (or --dry-run)</source>
        <translation>ohne Terminal braucht %1 --yes (oder --dry-run)</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>there is no backup of altimeter %1 in %2; nothing was written</source>
        <translation>es gibt keine Sicherung von Höhenmesser %1 in %2; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>restoring %1</source>
        <translation>stelle %1 wieder her</translation>
    </message>
</context>
<context>
    <name>WriteReport</name>
    <message>
        <source>%1 (altimeter %2)</source>
        <translation>%1 (Höhenmesser %2)</translation>
    </message>
    <message>
        <source>Changed: %1</source>
        <translation>Geändert: %1</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <translation>Entfernt: %1</translation>
    </message>
    <message>
        <source>Added: %1</source>
        <translation>Hinzugefügt: %1</translation>
    </message>
    <message>
        <source>The same alarms, in another order</source>
        <translation>Dieselben Alarme, in anderer Reihenfolge</translation>
    </message>
    <message>
        <source>Nothing changes: the plan holds what the altimeter holds.</source>
        <translation>Nichts ändert sich: der Plan enthält, was der Höhenmesser enthält.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>did not answer: %1</source>
        <translation>antwortete nicht: %1</translation>
    </message>
    <message>
        <source>This plan was saved from altimeter %1; not from %2</source>
        <translation>Dieser Plan wurde von Höhenmesser %1 gespeichert; nicht von %2</translation>
    </message>
    <message>
        <source>written and checked</source>
        <translation>geschrieben und geprüft</translation>
    </message>
    <message>
        <source>written, but it DIFFERS: %1</source>
        <translation>geschrieben, aber er WEICHT AB: %1</translation>
    </message>
    <message>
        <source>written, but UNANSWERED: %1</source>
        <translation>geschrieben, aber OHNE ANTWORT: %1</translation>
    </message>
    <message>
        <source>FAILED: %1</source>
        <translation>FEHLGESCHLAGEN: %1</translation>
    </message>
    <message>
        <source>(backup %1)</source>
        <translation>(Sicherung %1)</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n altimeters were not written and checked: %2</source>
        <comment>%1 of %n altimeter was not written and checked: %2</comment>
        <translation>
            <numerusform>%1 von %n Höhenmesser nicht geschrieben und geprüft: %2</numerusform>
            <numerusform>%1 von %n Höhenmessern nicht geschrieben und geprüft: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n altimeters were not read: %2</source>
        <comment>%1 of %n altimeter was not read: %2</comment>
        <translation>
            <numerusform>%1 von %n Höhenmesser nicht gelesen: %2</numerusform>
            <numerusform>%1 von %n Höhenmessern nicht gelesen: %2</numerusform>
        </translation>
    </message>
</context>
</TS>
