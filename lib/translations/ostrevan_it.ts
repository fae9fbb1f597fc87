<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AlarmDetails</name>
    <message>
        <source>Trial alarm failed</source>
        <translation>Allarme di prova non riuscito</translation>
    </message>
    <message>
        <source>The altimeter did not sound the trial alarm.</source>
        <translation>L&apos;altimetro non ha suonato l&apos;allarme di prova.</translation>
    </message>
    <message>
        <source>Check that the altimeter is plugged in and switched on, then press Test again. If it was unplugged, plug it in again: the window reconnects by itself.</source>
        <translation>Controlla che l&apos;altimetro sia collegato e acceso, poi premi di nuovo Prova. Se è stato scollegato, ricollegalo: la finestra si riconnette da sola.</translation>
    </message>
    <message>
        <source>Please enter a valid number</source>
        <translation>Inserisci un numero valido (con il punto, per es. 2.5)</translation>
    </message>
    <message>
        <source>Alarm Details</source>
        <translation>Dettagli allarme</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Quota</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>Sounds the alarm as entered on the altimeter, without saving it.</extracomment>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>meters</source>
        <extracomment>The unit beside the altitude field.</extracomment>
        <translation>metri</translation>
    </message>
    <message>
        <source>feet</source>
        <extracomment>The unit beside the altitude field.</extracomment>
        <translation>piedi</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>The unit beside the duration field.</extracomment>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Tone</source>
        <extracomment>The alarm&apos;s tone, chosen by its number (0 to 7).</extracomment>
        <translation>Tono</translation>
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
        <translation>La quota deve essere tra 0 e %1 metri</translation>
    </message>
    <message>
        <source>Altitude must be between 0 and %1 feet</source>
        <translation>La quota deve essere tra 0 e %1 piedi</translation>
    </message>
    <message>
        <source>Duration must be between 0 and %1 seconds</source>
        <translation>La durata deve essere tra 0 e %1 secondi</translation>
    </message>
</context>
<context>
    <name>AlarmEditing</name>
    <message>
        <source>The alarm list was replaced</source>
        <translation>L&apos;elenco degli allarmi è stato sostituito</translation>
    </message>
    <message>
        <source>While the alarm dialog was open, the window took the altimeter&apos;s settings, so nothing was saved into its list. You typed: %1.</source>
        <extracomment>%1 is the alarm typed in the dialog (&quot;1000 m, tone 2, volume 128, 1.3 s&quot;).</extracomment>
        <translation>Mentre la finestra dell&apos;allarme era aperta, la finestra principale ha caricato le impostazioni dell&apos;altimetro, quindi nel suo elenco non è stato salvato nulla. Avevi inserito: %1.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Add as a new alarm</source>
        <translation>Aggiungi come nuovo allarme</translation>
    </message>
</context>
<context>
    <name>AlarmLadder</name>
    <message>
        <source>Alarm plan</source>
        <extracomment>The name of the picture of the alarms on an altitude scale.</extracomment>
        <translation>Piano allarmi</translation>
    </message>
    <message>
        <source>%1 m, tone %2, %3 s</source>
        <extracomment>An alarm&apos;s label: altitude in metres, tone number, duration in seconds (&quot;1500 m, tone 2, 2.5 s&quot;).</extracomment>
        <translation>%1 m, tono %2, %3 s</translation>
    </message>
    <message>
        <source>%1 ft, tone %2, %3 s</source>
        <extracomment>An alarm&apos;s label: altitude in feet, tone number, duration in seconds (&quot;4000 ft, tone 2, 2.5 s&quot;).</extracomment>
        <translation>%1 ft, tono %2, %3 s</translation>
    </message>
    <message>
        <source>No alarms</source>
        <translation>Nessun allarme</translation>
    </message>
    <message>
        <source>%1 (not uploaded)</source>
        <extracomment>%1 is an alarm&apos;s label (&quot;300 m, tone 2, 2.5 s&quot;) of an alarm after the 20th.</extracomment>
        <translation>%1 (non inviato)</translation>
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
        <translation>allarme %1 (%2): %3 %4 è fuori dall&apos;intervallo accettato dalla finestra dell&apos;allarme (%5)</translation>
    </message>
    <message>
        <source>altitude</source>
        <translation>quota</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>da 0 a %1</translation>
    </message>
    <message>
        <source>tone</source>
        <translation>tono</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>durata</translation>
    </message>
    <message>
        <source>more than 0 s, up to 10 s</source>
        <translation>più di 0 s, fino a 10 s</translation>
    </message>
</context>
<context>
    <name>AlarmTable</name>
    <message>
        <source>Alarms</source>
        <translation>Allarmi</translation>
    </message>
</context>
<context>
    <name>AlarmTableModel</name>
    <message>
        <source>Only the first 20 alarms fit on the device; this one is not uploaded.</source>
        <extracomment>The tooltip of an alarm row after the 20th.</extracomment>
        <translation>Sul dispositivo entrano solo i primi 20 allarmi; questo non viene inviato.</translation>
    </message>
    <message>
        <source>Selected</source>
        <extracomment>What assistive technology says of a row&apos;s tick box.</extracomment>
        <translation>Selezionato</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Non selezionato</translation>
    </message>
    <message>
        <source>Select rows</source>
        <extracomment>The tick-box column&apos;s name for assistive technology.</extracomment>
        <translation>Seleziona righe</translation>
    </message>
    <message>
        <source>%1. Not uploaded: %2</source>
        <extracomment>A cell&apos;s description for assistive technology: %1 is its column (&quot;Tone&quot;), %2 why the row is not uploaded.</extracomment>
        <translation>%1. Non inviato: %2</translation>
    </message>
    <message>
        <source>sorted ascending</source>
        <extracomment>How the altitude column is sorted, said by assistive technology.</extracomment>
        <translation>in ordine crescente</translation>
    </message>
    <message>
        <source>sorted descending</source>
        <translation>in ordine decrescente</translation>
    </message>
    <message>
        <source>all rows selected</source>
        <translation>tutte le righe selezionate</translation>
    </message>
    <message>
        <source>some rows selected</source>
        <translation>alcune righe selezionate</translation>
    </message>
    <message>
        <source>no row selected</source>
        <translation>nessuna riga selezionata</translation>
    </message>
    <message>
        <source>Altitude (m)</source>
        <translation>Quota (m)</translation>
    </message>
    <message>
        <source>Altitude (ft)</source>
        <translation>Quota (ft)</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Tone</source>
        <extracomment>A column header: the alarm&apos;s tone number.</extracomment>
        <translation>Tono</translation>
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
        <translation>nessuna</translation>
    </message>
    <message>
        <source>there is no port %1 (the ports listed: %2)</source>
        <translation>non esiste la porta %1 (le porte elencate: %2)</translation>
    </message>
    <message>
        <source>%1 is not an altimeter: its USB manufacturer is &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>%1 non è un altimetro: il suo produttore USB è &quot;%2&quot;, non &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 is not an altimeter: it has no USB manufacturer, not &quot;%2&quot;</source>
        <translation>%1 non è un altimetro: non ha un produttore USB, non &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the serial ports could not be listed: %1</source>
        <translation>impossibile elencare le porte seriali: %1</translation>
    </message>
    <message>
        <source>no altimeter is plugged in: no serial port&apos;s USB manufacturer is &quot;%1&quot; (the ports listed: %2)</source>
        <translation>nessun altimetro collegato: nessuna porta seriale ha &quot;%1&quot; come produttore USB (le porte elencate: %2)</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message numerus="yes">
        <source>%n altimeters answer; say which with %1 (see &quot;%2&quot;):</source>
        <comment>%n altimeter answers; say which with %1 (see &quot;%2&quot;):</comment>
        <translation>
            <numerusform>risponde %n altimetro; indica quale con %1 (vedi &quot;%2&quot;):</numerusform>
            <numerusform>rispondono %n altimetri; indica quale con %1 (vedi &quot;%2&quot;):</numerusform>
        </translation>
    </message>
    <message>
        <source>--port PORT, --serial N (repeatable) or --all</source>
        <translation>--port PORT, --serial N (ripetibile) o --all</translation>
    </message>
    <message>
        <source>--port PORT or --serial N</source>
        <translation>--port PORT o --serial N</translation>
    </message>
    <message>
        <source>no altimeter answered with serial number %1</source>
        <translation>nessun altimetro ha risposto con il numero di serie %1</translation>
    </message>
    <message>
        <source>no altimeter answered with serial number %1 (%2)</source>
        <translation>nessun altimetro ha risposto con il numero di serie %1 (%2)</translation>
    </message>
    <message>
        <source>no altimeter answered (%1)</source>
        <translation>nessun altimetro ha risposto (%1)</translation>
    </message>
</context>
<context>
    <name>AltimeterSession</name>
    <message>
        <source>its reply&apos;s tag is wrong (not this program&apos;s altimeter, or another key)</source>
        <translation>la firma della sua risposta è sbagliata (non è un altimetro di questo programma, o un&apos;altra chiave)</translation>
    </message>
    <message>
        <source>no settings in its reply within %1 ms</source>
        <translation>nessuna impostazione nella sua risposta entro %1 ms</translation>
    </message>
    <message numerus="yes">
        <source>altimeter %1, firmware %2, %n jumps</source>
        <comment>altimeter %1, firmware %2, %n jump</comment>
        <translation>
            <numerusform>altimetro %1, firmware %2, %n salto</numerusform>
            <numerusform>altimetro %1, firmware %2, %n salti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AltimeterWrite</name>
    <message>
        <source>already holds this plan; not written</source>
        <translation>contiene già questo piano; non scritto</translation>
    </message>
    <message>
        <source>not written: the run was interrupted before its write</source>
        <translation>non scritto: l&apos;esecuzione è stata interrotta prima della sua scrittura</translation>
    </message>
    <message>
        <source>no backup could be saved, so nothing was written: %1</source>
        <translation>impossibile salvare un backup, quindi non è stato scritto nulla: %1</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes went out</source>
        <translation>solo %1 byte su %2 sono stati inviati</translation>
    </message>
    <message>
        <source>the altimeter was unplugged; nothing was sent</source>
        <translation>l&apos;altimetro è stato scollegato; non è stato inviato nulla</translation>
    </message>
    <message>
        <source>the altimeter is not connected; nothing was sent</source>
        <translation>l&apos;altimetro non è connesso; non è stato inviato nulla</translation>
    </message>
    <message>
        <source>the altimeter answered the check with other settings than were sent</source>
        <translation>l&apos;altimetro ha risposto alla verifica con impostazioni diverse da quelle inviate</translation>
    </message>
    <message>
        <source>the altimeter did not answer the check: %1</source>
        <translation>l&apos;altimetro non ha risposto alla verifica: %1</translation>
    </message>
</context>
<context>
    <name>BackupListDialog</name>
    <message>
        <source>Restore backup</source>
        <translation>Ripristina backup</translation>
    </message>
    <message>
        <source>Altimeter %1 held these settings before an upload. The one you open is shown with its changes before anything is applied.</source>
        <extracomment>%1 is the altimeter&apos;s serial number.</extracomment>
        <translation>L&apos;altimetro %1 aveva queste impostazioni prima di un invio. Il backup che apri viene mostrato con le sue modifiche prima di applicare qualcosa.</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Opens the chosen backup in the plan&apos;s preview.</extracomment>
        <translation>Apri</translation>
    </message>
</context>
<context>
    <name>BackupsCommand</name>
    <message numerus="yes">
        <source>%n alarms</source>
        <comment>%n alarm</comment>
        <translation>
            <numerusform>%n allarme</numerusform>
            <numerusform>%n allarmi</numerusform>
        </translation>
    </message>
    <message>
        <source>metric</source>
        <translation>metrico</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>piedi</translation>
    </message>
    <message>
        <source>altimeter %1 (%2):</source>
        <translation>altimetro %1 (%2):</translation>
    </message>
    <message>
        <source>no backups yet</source>
        <translation>ancora nessun backup</translation>
    </message>
    <message>
        <source>no backups yet in %1</source>
        <translation>ancora nessun backup in %1</translation>
    </message>
    <message numerus="yes">
        <source>%n jumps</source>
        <comment>%n jump</comment>
        <translation>
            <numerusform>%n salto</numerusform>
            <numerusform>%n salti</numerusform>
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
        <translation>Uso: ostrevan-cli list [--serial N]... [--json]
Ogni porta seriale con il suo produttore USB; a ogni porta del produttore
dell&apos;altimetro (KYR7) vengono chieste le impostazioni, a tutte insieme, e ne
mostra numero di serie, ID firmware, numero di salti e numero di allarmi, o
perché non ha risposto.
  --serial N   solo gli altimetri con numero di serie N (ripetibile)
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
        <translation>Uso: ostrevan-cli read [--port PORT | --serial N] [-o FILE] [--json]
Il piano dell&apos;altimetro (le sue tre opzioni e i suoi allarmi), come file di
piano (.altplan) scritto in FILE, o sullo standard output. Con più altimetri
collegati, indica quale: senza --port o --serial il comando rifiuta (stato 2) e
li elenca.
  -p, --port PORT   l&apos;altimetro su PORT (/dev/ttyACM0 o ttyACM0)
  -s, --serial N    l&apos;altimetro con numero di serie N
  -o, --output FILE il file di piano da scrivere (sostituito per intero, mai sul
                    posto, come fa &quot;Salva piano&quot; nella finestra: i link sono
                    seguiti, i permessi mantenuti); - per lo standard output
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
        <translation>Uso: ostrevan-cli write FILE [--port PORT | --serial N... | --all] [--dry-run]
                         [--yes] [--force] [--json]
Scrive il file di piano FILE sull&apos;altimetro, o con --all su ogni altimetro,
ognuno sulla propria connessione nello stesso momento. Per ognuno: che cosa
cambia il piano, un backup di ciò che contiene, la scrittura, e una rilettura
confrontata con ciò che è stato inviato. Ogni altimetro conserva il proprio
numero di serie, ID firmware e numero di salti.
Ogni porta viene bloccata prima della prima scrittura: se un altro programma ne
occupa una, non viene scritto nulla su nessun altimetro, e l&apos;esecuzione dice chi
occupa quale porta.
  -p, --port PORT  l&apos;altimetro su PORT
  -s, --serial N   l&apos;altimetro con numero di serie N (ripetibile: ognuno di
                   essi)
  --all        ogni altimetro collegato
               Senza nessuna di queste, l&apos;unico altimetro che risponde; con
               più altimetri non viene scritto nulla (stato 2) e sono elencati.
  -n, --dry-run  mostra che cosa cambierebbe e non scrive nulla, nemmeno i
                 backup
  --force      scrive valori che la finestra degli allarmi rifiuta (una quota
               sopra 8000 m, un tono sopra 7, una durata di 0 o sopra 10 s);
               senza, un piano del genere è rifiutato, con stato 2
  -y, --yes    scrive senza chiedere; necessario quando lo standard input non
               è un terminale (su un terminale il programma chiede una volta
               prima di scrivere)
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
        <translation>Uso: ostrevan-cli test-alarm --tone N --seconds S --volume V
                             [--port PORT | --serial N] [--json]
Fa suonare un allarme di prova sull&apos;altimetro.
  --tone N      il tono, da 0 a 255 (la finestra offre da 0 a 7)
  --seconds S   quanto dura, da 0.001 a 65.535 secondi (con il punto decimale)
  --volume V    da 0 a 255
  --port PORT   l&apos;altimetro su PORT
  --serial N    l&apos;altimetro con numero di serie N
                Senza nessuno dei due, l&apos;unico altimetro che risponde; con più
                altimetri non viene inviato nulla (stato 2) e sono elencati.
</translation>
    </message>
    <message>
        <source>Usage: ostrevan-cli backups [--serial N]... [--json]
The backups that the window and ostrevan-cli keep before each write, newest
first, for every altimeter or for altimeter N (repeatable). They are in
$XDG_DATA_HOME/Ostrevan Classic/backups/&lt;serial&gt;/ (~/.local/share unless
XDG_DATA_HOME is set).
</source>
        <translation>Uso: ostrevan-cli backups [--serial N]... [--json]
I backup che la finestra e ostrevan-cli fanno prima di ogni scrittura, dal più
recente, per ogni altimetro o per l&apos;altimetro N (ripetibile). Si trovano in
$XDG_DATA_HOME/Ostrevan Classic/backups/&lt;numero di serie&gt;/ (~/.local/share se
XDG_DATA_HOME non è impostato).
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
        <translation>Uso: ostrevan-cli restore --serial N [FILE] [--dry-run] [--yes] [--json]
Riscrive sull&apos;altimetro N il suo backup più recente, o il file di piano FILE,
come fa write: l&apos;anteprima, la domanda, un backup di ciò che contiene ora, la
scrittura e la rilettura. Ciò che un altimetro conteneva torna com&apos;era, anche
valori che la finestra degli allarmi rifiuta. Vedi &quot;ostrevan-cli backups
--serial N&quot; per i suoi backup.
  -s, --serial N  l&apos;altimetro da ripristinare (obbligatorio)
  -n, --dry-run   mostra che cosa cambierebbe e non scrive nulla
  -y, --yes       scrive senza chiedere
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
        <translation>Uso: ostrevan-cli [--json] COMANDO [OPZIONI]
Legge, scrive, verifica e salva in backup gli altimetri acustici Ostrevan via
USB, tutti gli altimetri di un hub insieme.

Comandi:
  list        ogni porta seriale, e che cosa risponde ogni altimetro
  read        il piano di un altimetro, come file di piano o sullo standard
              output
  write       un file di piano su un altimetro o su tutti, ognuno con backup e
              verifica
  test-alarm  fa suonare un allarme di prova su un altimetro
  backups     i backup fatti prima di ogni scrittura, dal più recente
  restore     riscrive su un altimetro il suo backup più recente (o un file di
              piano)

Opzioni:
  --json      un oggetto JSON per altimetro, uno per riga, in inglese
  -q, --quiet solo le righe dei risultati (write non mostra anteprime; la
              domanda nomina comunque ogni altimetro)
  -v, --verbose  ogni passo sullo standard error: le porte esaminate, ogni
              handshake e blocco di porta, backup, scrittura e
              verifica (non con -q); lo standard output resta uguale
  --demo[=N]  N altimetri simulati (3 se omesso, al massimo 20) al posto delle
              porte USB, per provare ogni comando senza hardware; ogni
              esecuzione riparte dagli stessi altimetri, e i loro backup vanno
              in una cartella a parte (backups-demo)
  --help      questo testo; dopo un comando, quello del comando
  -V, --version  la versione
Opzioni brevi: -p --port, -s --serial, -n --dry-run, -y --yes, -h --help;
&quot;--&quot; chiude le opzioni (un nome di file può allora iniziare con -).

Stato d&apos;uscita: 0 ogni altimetro servito e verificato (o aveva già il piano),
1 almeno uno non è riuscito o non è stato verificato (ognuno è nominato con il
motivo), 2 un errore d&apos;uso (o rispondono più altimetri e nessuno è indicato),
3 nessun altimetro trovato o nessuno ha risposto, 4 risposto no alla domanda
di write, 130 write interrotto (Ctrl+C, SIGTERM) senza scritture fallite: una
scrittura in corso finisce, nessuna comincia dopo, e ogni altimetro è nominato.
</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 accetta un numero intero da %2 a %3, non &quot;%4&quot;</translation>
    </message>
    <message>
        <source>--seconds takes a number of seconds from 0.001 to 65.535, not &quot;%1&quot;</source>
        <translation>--seconds accetta un numero di secondi da 0.001 a 65.535, non &quot;%1&quot;</translation>
    </message>
    <message>
        <source>there is no command &quot;%1&quot; (list, read, write, test-alarm, backups, restore)</source>
        <translation>non esiste il comando &quot;%1&quot; (list, read, write, test-alarm, backups, restore)</translation>
    </message>
    <message>
        <source>%1 takes no &quot;%2&quot;</source>
        <translation>%1 non accetta &quot;%2&quot;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>%1 takes no option %2</source>
        <translation>%1 non accetta l&apos;opzione %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 non accetta valori</translation>
    </message>
    <message>
        <source>a command is needed (list, read, write, test-alarm, backups, restore)</source>
        <translation>serve un comando (list, read, write, test-alarm, backups, restore)</translation>
    </message>
    <message>
        <source>write needs a plan file</source>
        <translation>write richiede un file di piano</translation>
    </message>
    <message>
        <source>restore needs one --serial N: the altimeter to restore</source>
        <translation>restore richiede un --serial N: l&apos;altimetro da ripristinare</translation>
    </message>
    <message>
        <source>%1 takes one of --port, --serial and --all</source>
        <translation>%1 accetta una sola fra --port, --serial e --all</translation>
    </message>
    <message>
        <source>%1 takes --port or --serial, not both</source>
        <translation>%1 accetta --port o --serial, non entrambe</translation>
    </message>
    <message>
        <source>%1 serves one altimeter: one --serial</source>
        <translation>%1 serve un solo altimetro: un solo --serial</translation>
    </message>
    <message>
        <source>test-alarm needs --tone, --seconds and --volume</source>
        <translation>test-alarm richiede --tone, --seconds e --volume</translation>
    </message>
    <message>
        <source>--port needs a port&apos;s name</source>
        <translation>--port richiede il nome di una porta</translation>
    </message>
    <message>
        <source>--quiet and --verbose do not go together: give one</source>
        <translation>--quiet e --verbose non vanno insieme: indicane uno solo</translation>
    </message>
</context>
<context>
    <name>CliProgram</name>
    <message>
        <source>Try &quot;%1&quot;.</source>
        <translation>Prova &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>standard output could not be written: %1</source>
        <translation>impossibile scrivere sullo standard output: %1</translation>
    </message>
    <message>
        <source>the run stopped on an unexpected fault: %1</source>
        <translation>l&apos;esecuzione si è fermata per un errore inatteso: %1</translation>
    </message>
    <message>
        <source>the run stopped on an unexpected fault</source>
        <translation>l&apos;esecuzione si è fermata per un errore inatteso</translation>
    </message>
</context>
<context>
    <name>CliSteps</name>
    <message>
        <source>%1 (not an altimeter)</source>
        <translation>%1 (non è un altimetro)</translation>
    </message>
    <message>
        <source>serial ports looked at: none</source>
        <translation>porte seriali esaminate: nessuna</translation>
    </message>
    <message>
        <source>serial ports looked at: %1</source>
        <translation>porte seriali esaminate: %1</translation>
    </message>
    <message>
        <source>%1: altimeter %2 answered the handshake; its port is locked</source>
        <extracomment>%1 is the port, %2 the altimeter&apos;s serial number.</extracomment>
        <translation>%1: l’altimetro %2 ha risposto all’handshake; la sua porta è bloccata</translation>
    </message>
    <message>
        <source>%1: no answer to the handshake: %2</source>
        <extracomment>%1 is the port, %2 the reason.</extracomment>
        <translation>%1: nessuna risposta all’handshake: %2</translation>
    </message>
    <message>
        <source>%1: what it holds now is backed up in %2</source>
        <extracomment>%1 is the port, %2 the backup file&apos;s path.</extracomment>
        <translation>%1: ciò che contiene ora è salvato nel backup %2</translation>
    </message>
    <message>
        <source>%1: the new settings were sent</source>
        <translation>%1: le nuove impostazioni sono state inviate</translation>
    </message>
    <message>
        <source>%1: the read-back holds what was sent</source>
        <translation>%1: la verifica trova ciò che è stato inviato</translation>
    </message>
    <message>
        <source>%1: the read-back holds other settings than were sent</source>
        <translation>%1: la verifica trova impostazioni diverse da quelle inviate</translation>
    </message>
    <message>
        <source>%1: the read-back got no answer: %2</source>
        <extracomment>%1 is the port, %2 the reason.</extracomment>
        <translation>%1: la verifica non ha avuto risposta: %2</translation>
    </message>
</context>
<context>
    <name>CloseGuard</name>
    <message>
        <source>Upload your changes?</source>
        <translation>Inviare le modifiche?</translation>
    </message>
    <message>
        <source>Save the alarms past the 20th?</source>
        <translation>Salvare gli allarmi oltre il 20°?</translation>
    </message>
    <message>
        <source>The settings shown differ from those on the altimeter. If you close without uploading, your changes are lost.</source>
        <translation>Le impostazioni mostrate sono diverse da quelle sull&apos;altimetro. Se chiudi senza inviarle, le modifiche vanno perse.</translation>
    </message>
    <message>
        <source>1 alarm will not be on the altimeter, which has room for %1, and no plan file holds the window&apos;s alarms as they are. Save the plan to keep it: if you close without saving, it is lost.</source>
        <extracomment>%1 is how many alarms the altimeter has room for (20).</extracomment>
        <translation>1 allarme non andrà sull&apos;altimetro, che ha posto per %1, e nessun file di piano contiene gli allarmi della finestra così come sono. Salva il piano per conservarlo: se chiudi senza salvare, va perso.</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms will not be on the altimeter, which has room for %1, and no plan file holds the window&apos;s alarms as they are. Save the plan to keep them: if you close without saving, they are lost.</source>
        <extracomment>%n is how many alarms are past the last slot (2 or more), %1 how many alarms the altimeter has room for (20).</extracomment>
        <translation>
            <numerusform>%n allarme non andrà sull&apos;altimetro, che ha posto per %1, e nessun file di piano contiene gli allarmi della finestra così come sono. Salva il piano per conservarlo: se chiudi senza salvare, va perso.</numerusform>
            <numerusform>%n allarmi non andranno sull&apos;altimetro, che ha posto per %1, e nessun file di piano contiene gli allarmi della finestra così come sono. Salva il piano per conservarli: se chiudi senza salvare, vanno persi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close without uploading</source>
        <translation>Chiudi senza inviare</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Chiudi senza salvare</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Save plan…</source>
        <translation>Salva piano…</translation>
    </message>
    <message>
        <source>Settings not checked</source>
        <translation>Impostazioni non verificate</translation>
    </message>
    <message>
        <source>The settings went out, but the altimeter did not answer the check: %1.</source>
        <extracomment>%1 is the reason the connection gives (&quot;no reply within 200 ms&quot;).</extracomment>
        <translation>Le impostazioni sono state inviate, ma l&apos;altimetro non ha risposto alla verifica: %1.</translation>
    </message>
    <message>
        <source>The window stays open. Press Upload to send them again, or close the window again to leave anyway.</source>
        <translation>La finestra resta aperta. Premi Invia per mandarle di nuovo, oppure chiudi ancora la finestra per uscire comunque.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Reads, edits and writes the settings of an Ostrevan audible altimeter on a USB serial port. A plan file given is shown with its changes once the altimeter is connected.</source>
        <translation>Legge, modifica e scrive le impostazioni di un altimetro acustico Ostrevan su una porta seriale USB. Un file di piano indicato viene mostrato con le sue modifiche appena l&apos;altimetro è collegato.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>An alarm plan file (.%1) to open.</source>
        <extracomment>%1 is the plan files&apos; extension, altplan.</extracomment>
        <translation>Un file di piano allarmi (.%1) da aprire.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <extracomment>%1 is the program&apos;s name; &quot;--help&quot; is the option as it is typed.</extracomment>
        <translation>Prova &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>The start of the help; %1 is the program&apos;s name and all that follows it: &quot;ostrevan-classic [options] [plan]&quot;, then the description and the options.</extracomment>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>one plan file at a time, not %1</source>
        <extracomment>Said after the program&apos;s name when more than one plan is given; %1 is how many were.</extracomment>
        <translation>un solo file di piano alla volta, non %1</translation>
    </message>
</context>
<context>
    <name>ConnectScreen</name>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Plug in the altimeter by USB.</source>
        <translation>Collega l&apos;altimetro via USB.</translation>
    </message>
    <message>
        <source>Altimeter found on %1.</source>
        <extracomment>%1 is the serial port&apos;s name, such as /dev/ttyACM0 or COM3.</extracomment>
        <translation>Altimetro trovato su %1.</translation>
    </message>
    <message>
        <source>Device not found or connection failed</source>
        <translation>Dispositivo non trovato o connessione non riuscita</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A port tried and its reason: &quot;/dev/ttyACM0: Device or resource busy&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>ConnectionPrompt</name>
    <message>
        <source>%1 The altimeter on %2 did not answer yet; the window tries again.</source>
        <extracomment>%1 is the away note; %2 the port&apos;s name (&quot;/dev/ttyACM0&quot;).</extracomment>
        <translation>%1 L&apos;altimetro su %2 non ha ancora risposto; la finestra riprova.</translation>
    </message>
    <message>
        <source>Reconnected to altimeter %1.</source>
        <extracomment>%1 is the altimeter&apos;s serial number.</extracomment>
        <translation>Di nuovo connesso all&apos;altimetro %1.</translation>
    </message>
    <message>
        <source>Its own settings changed meanwhile; yours are kept, and Upload would replace them.</source>
        <translation>Nel frattempo le sue impostazioni sono cambiate; le tue restano, e Invia le sostituirebbe.</translation>
    </message>
    <message>
        <source>%1 Your changes are kept; they are not on the device yet.</source>
        <extracomment>%1 is the sentence before it: &quot;Connected to altimeter 2718.&quot;</extracomment>
        <translation>%1 Le tue modifiche restano; non sono ancora sul dispositivo.</translation>
    </message>
    <message>
        <source>Not reconnected</source>
        <translation>Non riconnesso</translation>
    </message>
    <message>
        <source>No altimeter answered. Plug it in by USB and switch it on: the window reconnects by itself when it appears.</source>
        <translation>Nessun altimetro ha risposto. Collegalo via USB e accendilo: la finestra si riconnette da sola quando compare.</translation>
    </message>
    <message>
        <source>This is altimeter %1, not %2.</source>
        <extracomment>%1 is the serial number of the altimeter plugged in, %2 that of the one the window&apos;s settings are from.</extracomment>
        <translation>Questo è l&apos;altimetro %1, non il %2.</translation>
    </message>
    <message>
        <source>The altimeter plugged in now is not the one whose settings the window shows. Keep the window&apos;s switches and alarms to upload them to altimeter %1, or show the settings altimeter %1 holds (the window&apos;s are then dropped).</source>
        <extracomment>%1 is the serial number of the altimeter plugged in.</extracomment>
        <translation>L&apos;altimetro collegato ora non è quello di cui la finestra mostra le impostazioni. Tieni le opzioni e gli allarmi della finestra per inviarli all&apos;altimetro %1, oppure mostra le impostazioni che ha l&apos;altimetro %1 (quelle della finestra vengono scartate).</translation>
    </message>
    <message>
        <source>Connected to altimeter %1.</source>
        <translation>Connesso all&apos;altimetro %1.</translation>
    </message>
    <message>
        <source>Keep my changes for this altimeter</source>
        <translation>Tieni le mie modifiche per questo altimetro</translation>
    </message>
    <message>
        <source>Show this altimeter&apos;s settings</source>
        <translation>Mostra le impostazioni di questo altimetro</translation>
    </message>
    <message>
        <source>The 1 alarm past the 20th is kept here.</source>
        <translation>L&apos;allarme oltre il 20° resta qui.</translation>
    </message>
    <message>
        <source>The 1 alarm past the 20th is kept here; it is in no file.</source>
        <translation>L&apos;allarme oltre il 20° resta qui; non è in nessun file.</translation>
    </message>
    <message numerus="yes">
        <source>The %n alarms past the 20th are kept here.</source>
        <extracomment>%n is how many alarms are past the last slot (2 or more).</extracomment>
        <translation>
            <numerusform>I %n allarmi oltre il 20° restano qui.</numerusform>
            <numerusform>I %n allarmi oltre il 20° restano qui.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n alarms past the 20th are kept here; they are in no file.</source>
        <extracomment>%n is how many alarms are past the last slot (2 or more).</extracomment>
        <translation>
            <numerusform>I %n allarmi oltre il 20° restano qui; non sono in nessun file.</numerusform>
            <numerusform>I %n allarmi oltre il 20° restano qui; non sono in nessun file.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CustomAboutDialog</name>
    <message>
        <source>About the app</source>
        <translation>Informazioni sull&apos;app</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versione: %1</translation>
    </message>
    <message>
        <source>Ostrevan Classic version %1</source>
        <extracomment>Read by a screen reader in place of &quot;Version: %1&quot;; keep it three words or more.</extracomment>
        <translation>Ostrevan Classic, versione %1</translation>
    </message>
    <message>
        <source>© 2026 Ostrevan Instruments Ltd. All rights reserved.</source>
        <translation>© 2026 Ostrevan Instruments Ltd. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Ostrevan Classic Desktop is a configuration tool for Ostrevan audible altimeters.</source>
        <translation>Ostrevan Classic Desktop è uno strumento di configurazione per gli altimetri acustici Ostrevan.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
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
        <translation>N/D</translation>
    </message>
    <message>
        <source>Metric Units: </source>
        <extracomment>A switch&apos;s caption, with its space before the switch.</extracomment>
        <translation>Unità metriche: </translation>
    </message>
    <message>
        <source>Climb Beeps: </source>
        <extracomment>A switch&apos;s caption, with its space before the switch: beeps while the altimeter climbs.</extracomment>
        <translation>Bip in salita: </translation>
    </message>
    <message>
        <source>Hard Deck Speed: </source>
        <extracomment>The caption of the hard-deck speed list, with its space before the list.</extracomment>
        <translation>Velocità hard deck: </translation>
    </message>
    <message>
        <source>Metric Units</source>
        <extracomment>The metric-units switch&apos;s name for assistive technology, its caption without the colon.</extracomment>
        <translation>Unità metriche</translation>
    </message>
    <message>
        <source>Climb Beeps</source>
        <extracomment>The climb-beeps switch&apos;s name for assistive technology, its caption without the colon.</extracomment>
        <translation>Bip in salita</translation>
    </message>
    <message>
        <source>Hard Deck Speed</source>
        <extracomment>The hard-deck speed list&apos;s name for assistive technology, its caption without the colon.</extracomment>
        <translation>Velocità hard deck</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The lower of the two hard-deck speeds (a speed, not a volume or a pitch).</extracomment>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The higher of the two hard-deck speeds (a speed, not a volume or a pitch).</extracomment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Serial Number: %1</source>
        <extracomment>%1 is the altimeter&apos;s serial number, or N/A.</extracomment>
        <translation>Numero di serie: %1</translation>
    </message>
    <message>
        <source>Firmware ID: %1</source>
        <extracomment>%1 is the firmware&apos;s identifier in hex digits (0A1B00FF), or N/A.</extracomment>
        <translation>ID firmware: %1</translation>
    </message>
    <message>
        <source>Jump Count: %1</source>
        <extracomment>%1 is how many jumps the altimeter counted, or N/A.</extracomment>
        <translation>Numero di salti: %1</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Alarm plans (*.%1)</source>
        <extracomment>A file dialog&apos;s filter; keep the pattern in brackets as it is (%1 is altplan).</extracomment>
        <translation>Piani allarmi (*.%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter; keep the pattern in brackets as it is.</extracomment>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Open plan</source>
        <translation>Apri piano</translation>
    </message>
    <message>
        <source>Save plan</source>
        <translation>Salva piano</translation>
    </message>
</context>
<context>
    <name>HistoryControls</name>
    <message>
        <source>Nothing to undo</source>
        <extracomment>The Undo button&apos;s tooltip while there is no step to take back.</extracomment>
        <translation>Niente da annullare</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <extracomment>The Redo button&apos;s tooltip while there is no step to make again.</extracomment>
        <translation>Niente da ripetere</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Makes again the change last taken back.</extracomment>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Save plan…</source>
        <translation>Salva piano…</translation>
    </message>
    <message>
        <source>Open plan…</source>
        <translation>Apri piano…</translation>
    </message>
    <message>
        <source>Restore backup…</source>
        <translation>Ripristina backup…</translation>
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
        <translation>Riconnetti</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Adds a new alarm.</extracomment>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Edits the selected alarm.</extracomment>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Deletes the selected alarm.</extracomment>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Upload</source>
        <extracomment>Sends the settings to the altimeter.</extracomment>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <extracomment>Shows the wireless altimeter one can upgrade to.</extracomment>
        <translation>Passa al wireless</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Settings sent and checked at %1.</source>
        <extracomment>%1 is the time of day (&quot;14:02:11&quot;).</extracomment>
        <translation>Impostazioni inviate e verificate alle %1.</translation>
    </message>
    <message>
        <source>Settings sent at %1, but the altimeter did not answer the check. Reason: %2.</source>
        <extracomment>%1 is the time of day (&quot;14:02:11&quot;), %2 the reason the connection gives (&quot;no reply within 200 ms&quot;).</extracomment>
        <translation>Impostazioni inviate alle %1, ma l&apos;altimetro non ha risposto alla verifica. Motivo: %2.</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>no USB manufacturer</source>
        <translation>nessun produttore USB</translation>
    </message>
    <message>
        <source>not an altimeter</source>
        <translation>non è un altimetro</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms</source>
        <comment>%n alarm</comment>
        <translation>
            <numerusform>%n allarme</numerusform>
            <numerusform>%n allarmi</numerusform>
        </translation>
    </message>
    <message>
        <source>did not answer: %1</source>
        <translation>non ha risposto: %1</translation>
    </message>
    <message>
        <source>the serial ports could not be listed: %1</source>
        <translation>impossibile elencare le porte seriali: %1</translation>
    </message>
    <message>
        <source>no altimeter of that serial number answered</source>
        <translation>nessun altimetro con quel numero di serie ha risposto</translation>
    </message>
    <message>
        <source>no altimeter is plugged in</source>
        <translation>nessun altimetro collegato</translation>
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
        <translation>il sistema non indica nessuna cartella per i dati di questo utente</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <extracomment>A reason, said after &quot;No backup could be saved: &quot;; %1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>A reason, said after &quot;No backup could be saved: &quot;; %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
</context>
<context>
    <name>PlanChanges</name>
    <message>
        <source>on</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>off</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The hard-deck speed, as its list on the home screen says it.</extracomment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <extracomment>%1 is what changes (a switch&apos;s name and a colon, or &quot;tone&quot;), %2 its value now, %3 the new one.</extracomment>
        <translation>%1 da %2 a %3</translation>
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
        <translation>%1, tono %2, volume %3, %4</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>durata</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>tone</source>
        <translation>tono</translation>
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
        <translation>Unità metriche</translation>
    </message>
    <message>
        <source>Climb Beeps</source>
        <translation>Bip in salita</translation>
    </message>
    <message>
        <source>Hard Deck Speed</source>
        <translation>Velocità hard deck</translation>
    </message>
    <message>
        <source>This plan was saved from altimeter %1; this one is %2</source>
        <extracomment>%1 is the serial number in the plan file, %2 that of the altimeter connected.</extracomment>
        <translation>Questo piano è stato salvato dall&apos;altimetro %1; quello collegato è il %2</translation>
    </message>
</context>
<context>
    <name>PlanCommands</name>
    <message>
        <source>Plan not saved</source>
        <translation>Piano non salvato</translation>
    </message>
    <message>
        <source>The plan could not be saved to %1.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Non è stato possibile salvare il piano in %1.</translation>
    </message>
    <message>
        <source>Reason: %1.</source>
        <extracomment>%1 is the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation>Motivo: %1.</translation>
    </message>
    <message>
        <source>A file that was there before is unchanged.</source>
        <translation>Un file che c&apos;era già è rimasto invariato.</translation>
    </message>
    <message>
        <source>1 alarm</source>
        <translation>1 allarme</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms</source>
        <extracomment>How many alarms a backup holds (0, or 2 or more).</extracomment>
        <translation>
            <numerusform>%n allarme</numerusform>
            <numerusform>%n allarmi</numerusform>
        </translation>
    </message>
    <message>
        <source>metres</source>
        <extracomment>A backup&apos;s units, at the end of its row in the list of backups.</extracomment>
        <translation>metri</translation>
    </message>
    <message>
        <source>feet</source>
        <extracomment>A backup&apos;s units, at the end of its row in the list of backups.</extracomment>
        <translation>piedi</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A row of the list of backups: %1 is when it was saved (&quot;2024-05-01 14:34:56&quot;), %2 how many alarms it holds (&quot;6 alarms&quot;), %3 its units (&quot;feet&quot;).</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>No backups yet</source>
        <translation>Ancora nessun backup</translation>
    </message>
    <message>
        <source>There is no backup of altimeter %1 yet. One is saved before every upload, in %2.</source>
        <extracomment>%1 is the altimeter&apos;s serial number, %2 the folder its backups go to.</extracomment>
        <translation>Non c&apos;è ancora nessun backup dell&apos;altimetro %1. Se ne salva uno prima di ogni invio, in %2.</translation>
    </message>
    <message>
        <source>The backup of %1.</source>
        <extracomment>The preview&apos;s first line for a backup; %1 is when it was saved (&quot;2024-05-01 14:34:56&quot;).</extracomment>
        <translation>Il backup del %1.</translation>
    </message>
    <message>
        <source>Plan not opened</source>
        <translation>Piano non aperto</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <extracomment>%1 is the file&apos;s name (&quot;team.altplan&quot;), %2 why, starting in lower case (&quot;alarm 3: volume 300 is more than 255&quot;).</extracomment>
        <translation>Non è stato possibile aprire %1: %2.</translation>
    </message>
    <message>
        <source>Nothing in the window has changed.</source>
        <translation>Nella finestra non è cambiato nulla.</translation>
    </message>
    <message>
        <source>From %1, saved %2.</source>
        <extracomment>The preview&apos;s first line for a plan file; %1 is the file&apos;s name (&quot;team.altplan&quot;), %2 when it was saved (&quot;2024-05-01 14:34:56&quot;).</extracomment>
        <translation>Da %1, salvato il %2.</translation>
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
        <translation>manca %1</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>campo sconosciuto &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 must be an object: { ... }</source>
        <translation>%1 deve essere un oggetto: { ... }</translation>
    </message>
    <message>
        <source>%1 %2 is more than %3</source>
        <translation>%1 %2 è maggiore di %3</translation>
    </message>
    <message>
        <source>%1 %2 is less than 0</source>
        <translation>%1 %2 è minore di 0</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1 deve essere un numero intero</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number</source>
        <translation>%1 %2 non è un numero intero</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <translation>%1 deve essere true o false</translation>
    </message>
    <message>
        <source>%1 must be a text in quotes</source>
        <translation>%1 deve essere un testo tra virgolette</translation>
    </message>
    <message>
        <source>firmwareId must be 8 hex digits, such as 01AB00FF</source>
        <translation>firmwareId deve essere di 8 cifre esadecimali, per es. 01AB00FF</translation>
    </message>
    <message>
        <source>hardDeckSpeed must be &quot;Low&quot; or &quot;High&quot;</source>
        <translation>hardDeckSpeed deve essere &quot;Low&quot; o &quot;High&quot;</translation>
    </message>
    <message>
        <source>alarm %1</source>
        <extracomment>Where a fault in a plan file is: %1 is the alarm&apos;s number in the file, from 1.</extracomment>
        <translation>allarme %1</translation>
    </message>
    <message>
        <source>must be an object: { &quot;altitudeMetres&quot;: ..., ... }</source>
        <translation>deve essere un oggetto: { &quot;altitudeMetres&quot;: ..., ... }</translation>
    </message>
    <message>
        <source>alarms must be a list: [ ... ]</source>
        <translation>alarms deve essere un elenco: [ ... ]</translation>
    </message>
    <message>
        <source>not an alarm plan</source>
        <translation>non è un piano allarmi</translation>
    </message>
    <message>
        <source>version must be a whole number</source>
        <translation>version deve essere un numero intero</translation>
    </message>
    <message>
        <source>made by a newer version (format %1)</source>
        <translation>creato da una versione più recente (formato %1)</translation>
    </message>
    <message>
        <source>format %1 is not known</source>
        <translation>il formato %1 non è conosciuto</translation>
    </message>
    <message>
        <source>saved must be a UTC time such as 2024-05-01T12:34:56Z</source>
        <translation>saved deve essere un&apos;ora UTC, per es. 2024-05-01T12:34:56Z</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a plan file cannot be read as JSON: %1 is the line number, %2 the parser&apos;s reason.</extracomment>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>not an alarm plan: nested too deep</source>
        <translation>non è un piano allarmi: annidato troppo in profondità</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; is given twice</source>
        <translation>il campo &quot;%1&quot; compare due volte</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB</source>
        <translation>il file supera 1 MiB</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
</context>
<context>
    <name>PlanFileAccess</name>
    <message>
        <source>it is a folder</source>
        <extracomment>Why a plan file could not be opened, said after &quot;team.altplan could not be opened: &quot;.</extracomment>
        <translation>è una cartella</translation>
    </message>
</context>
<context>
    <name>PlanPreviewDialog</name>
    <message>
        <source>Changed: %1</source>
        <extracomment>A row of the plan&apos;s changes; %1 is the alarm and what changes in it (&quot;3000 m: volume from 200 to 180&quot;).</extracomment>
        <translation>Modificato: %1</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <extracomment>A row of the plan&apos;s changes; %1 is the alarm the plan drops (&quot;1000 m, tone 2, volume 128, 1.3 s&quot;).</extracomment>
        <translation>Rimosso: %1</translation>
    </message>
    <message>
        <source>Added: %1</source>
        <extracomment>A row of the plan&apos;s changes; %1 is the alarm the plan adds.</extracomment>
        <translation>Aggiunto: %1</translation>
    </message>
    <message>
        <source>The same alarms, in another order</source>
        <translation>Gli stessi allarmi, in un altro ordine</translation>
    </message>
    <message>
        <source>Apply this plan?</source>
        <translation>Applicare questo piano?</translation>
    </message>
    <message>
        <source>Nothing changes: the plan holds what the window shows.</source>
        <translation>Non cambia nulla: il piano contiene quello che mostra la finestra.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifiche</translation>
    </message>
    <message>
        <source>Apply puts the plan into the window. Upload then sends it to the altimeter.</source>
        <extracomment>&quot;Apply&quot; and &quot;Upload&quot; are the buttons of that name.</extracomment>
        <translation>Applica mette il piano nella finestra. Invia poi lo manda all&apos;altimetro.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Values outside what the alarm dialog takes</source>
        <translation>Valori fuori da quelli accettati dalla finestra dell&apos;allarme</translation>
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
        <translation>aggiunta dell&apos;allarme a %1</translation>
    </message>
    <message>
        <source>change the alarm at %1</source>
        <extracomment>A step of the history: %1 is the altitude of the alarm edited (&quot;1000 m&quot;).</extracomment>
        <translation>modifica dell&apos;allarme a %1</translation>
    </message>
    <message>
        <source>change the alarm at %1 to %2</source>
        <extracomment>A step of the history: the alarm edited, from its old altitude (%1) to its new one (%2).</extracomment>
        <translation>modifica dell&apos;allarme da %1 a %2</translation>
    </message>
    <message>
        <source>delete the alarm at %1</source>
        <extracomment>A step of the history: %1 is the deleted alarm&apos;s altitude (&quot;1000 m&quot;).</extracomment>
        <translation>eliminazione dell&apos;allarme a %1</translation>
    </message>
    <message>
        <source>sort by altitude, lowest first</source>
        <extracomment>A step of the history: a click on the Altitude header.</extracomment>
        <translation>ordinamento per quota, dalla più bassa</translation>
    </message>
    <message>
        <source>sort by altitude, highest first</source>
        <extracomment>A step of the history: a click on the Altitude header.</extracomment>
        <translation>ordinamento per quota, dalla più alta</translation>
    </message>
    <message>
        <source>turn %1 on</source>
        <extracomment>A step of the history: %1 is a switch&apos;s name (&quot;Metric Units&quot;).</extracomment>
        <translation>attivazione di %1</translation>
    </message>
    <message>
        <source>turn %1 off</source>
        <extracomment>A step of the history: %1 is a switch&apos;s name (&quot;Metric Units&quot;).</extracomment>
        <translation>disattivazione di %1</translation>
    </message>
    <message>
        <source>set %1 to %2</source>
        <extracomment>A step of the history: %1 is a list&apos;s name (&quot;Hard Deck Speed&quot;), %2 the entry chosen (&quot;High&quot;).</extracomment>
        <translation>%1 impostata su %2</translation>
    </message>
    <message>
        <source>apply the plan %1</source>
        <extracomment>A step of the history: Apply in the preview of a plan file; %1 is its name (&quot;team.altplan&quot;).</extracomment>
        <translation>applicazione del piano %1</translation>
    </message>
    <message>
        <source>restore the backup of %1</source>
        <extracomment>A step of the history: Apply in the preview of a backup; %1 is when it was saved (&quot;2024-05-01 14:34:56&quot;).</extracomment>
        <translation>ripristino del backup del %1</translation>
    </message>
    <message>
        <source>show altimeter %1&apos;s settings</source>
        <extracomment>A step of the history: the settings of another altimeter plugged in taken into the window; %1 is its serial number.</extracomment>
        <translation>impostazioni dell&apos;altimetro %1 nella finestra</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <extracomment>The Undo button&apos;s tooltip; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Annulla: %1</translation>
    </message>
    <message>
        <source>Redo: %1</source>
        <extracomment>The Redo button&apos;s tooltip; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Ripeti: %1</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <extracomment>Said after an undo; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Hai annullato: %1.</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <extracomment>Said after a redo; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Hai ripetuto: %1.</translation>
    </message>
</context>
<context>
    <name>PortErrorDialog</name>
    <message>
        <source>Ostrevan Classic could not list the serial ports: %1.</source>
        <extracomment>%1 is the system&apos;s reason, as the serial library gives it.</extracomment>
        <translation>Ostrevan Classic non è riuscito a elencare le porte seriali: %1.</translation>
    </message>
    <message>
        <source>Ostrevan Classic could not use the port %1: %2.</source>
        <extracomment>%1 is the port&apos;s name (/dev/ttyACM0, COM3), %2 the system&apos;s reason, as the serial library gives it.</extracomment>
        <translation>Ostrevan Classic non è riuscito a usare la porta %1: %2.</translation>
    </message>
    <message>
        <source>You may not open this port yet. Install the ostrevan-classic package, whose udev rule gives you access, then unplug the altimeter and plug it in again. Or join the dialout group (sudo usermod -aG dialout $USER) and log out and in again.</source>
        <extracomment>Keep the package name, the group name and the command as they are.</extracomment>
        <translation>Non hai ancora il permesso di aprire questa porta. Installa il pacchetto ostrevan-classic, la cui regola udev ti dà l&apos;accesso, poi scollega l&apos;altimetro e ricollegalo. Oppure entra nel gruppo dialout (sudo usermod -aG dialout $USER), poi esci dalla sessione e rientra.</translation>
    </message>
    <message>
        <source>Then press Connect again.</source>
        <translation>Poi premi di nuovo Connetti.</translation>
    </message>
    <message>
        <source>Another program holds the port, such as a serial terminal or another copy of this tool. Close it, then press Connect again.</source>
        <translation>Un altro programma tiene occupata la porta, per esempio un terminale seriale o un&apos;altra copia di questo programma. Chiudilo, poi premi di nuovo Connetti.</translation>
    </message>
    <message>
        <source>Unplug the altimeter, plug it in again and press Connect.</source>
        <translation>Scollega l&apos;altimetro, ricollegalo e premi Connetti.</translation>
    </message>
    <message>
        <source>Cannot use the altimeter&apos;s port</source>
        <translation>Impossibile usare la porta dell&apos;altimetro</translation>
    </message>
    <message>
        <source>Altimeter disconnected. Plug it in again: your changes are kept.</source>
        <translation>Altimetro scollegato. Ricollegalo: le tue modifiche restano.</translation>
    </message>
    <message>
        <source>Altimeter disconnected</source>
        <translation>Altimetro scollegato</translation>
    </message>
</context>
<context>
    <name>PortHolder</name>
    <message>
        <source>process %1</source>
        <translation>processo %1</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1, processo %2</translation>
    </message>
</context>
<context>
    <name>ReadCommand</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>plan written to %1</source>
        <translation>piano scritto in %1</translation>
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
        <translation>la libreria seriale ha segnalato un errore senza dire il motivo (risultato %1)</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes went out before the write gave up (the command byte), so its data was not sent</source>
        <extracomment>The write cut short was that of the command byte (&quot;only 0 of 1 bytes&quot;); the command&apos;s data was then not sent at all.</extracomment>
        <translation>solo %1 di %2 byte inviati prima che la scrittura si interrompesse (al byte di comando), quindi i dati del comando non sono stati inviati</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes went out before the write gave up</source>
        <translation>solo %1 di %2 byte inviati prima che la scrittura si interrompesse</translation>
    </message>
    <message>
        <source>Reason: %1.</source>
        <extracomment>%1 is why, starting in lower case: the system&apos;s reason or &quot;only 3 of 157 bytes went out before the write gave up&quot;.</extracomment>
        <translation>Motivo: %1.</translation>
    </message>
</context>
<context>
    <name>SerialPortProvider</name>
    <message>
        <source>the settings reply could not be read (result %1)</source>
        <translation>impossibile leggere la risposta con le impostazioni (risultato %1)</translation>
    </message>
    <message>
        <source>no reply within %1 ms</source>
        <translation>nessuna risposta entro %1 ms</translation>
    </message>
    <message>
        <source>a reply of %1 bytes, too short to hold the settings</source>
        <translation>una risposta di %1 byte, troppo corta per contenere le impostazioni</translation>
    </message>
    <message>
        <source>the reply&apos;s tag is wrong</source>
        <translation>il tag della risposta è sbagliato</translation>
    </message>
</context>
<context>
    <name>SettingsUpload</name>
    <message>
        <source>Upload failed</source>
        <translation>Invio non riuscito</translation>
    </message>
    <message>
        <source>The altimeter did not get the settings. Your changes are still here, not on the device.</source>
        <translation>L&apos;altimetro non ha ricevuto le impostazioni. Le tue modifiche sono ancora qui, non sul dispositivo.</translation>
    </message>
    <message>
        <source>Check that the altimeter is plugged in and switched on, then press Upload again. If it was unplugged, plug it in again: the window reconnects by itself and keeps your changes.</source>
        <translation>Controlla che l&apos;altimetro sia collegato e acceso, poi premi di nuovo Invia. Se è stato scollegato, ricollegalo: la finestra si riconnette da sola e tiene le tue modifiche.</translation>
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
        <translation>Inviato, non sull&apos;altimetro: %1</translation>
    </message>
    <message>
        <source>On the altimeter, not sent: %1</source>
        <extracomment>%1 is an alarm that the altimeter holds but that was not sent.</extracomment>
        <translation>Sull&apos;altimetro, non inviato: %1</translation>
    </message>
    <message>
        <source>The alarms are in another order.</source>
        <translation>Gli allarmi sono in un altro ordine.</translation>
    </message>
    <message>
        <source>Serial number: from %1 to %2</source>
        <extracomment>%1 is the serial number sent, %2 the one the altimeter holds.</extracomment>
        <translation>Numero di serie: da %1 a %2</translation>
    </message>
    <message>
        <source>The difference is in bytes the window does not show.</source>
        <translation>La differenza è in byte che la finestra non mostra.</translation>
    </message>
    <message>
        <source>The settings went out, but the altimeter answered the check with others. Each line says what was sent, then what it holds:</source>
        <translation>Le impostazioni sono state inviate, ma l&apos;altimetro ha risposto alla verifica con altre. Ogni riga dice cosa è stato inviato, poi cosa contiene:</translation>
    </message>
    <message>
        <source>Your changes are still here, not on the device. Press Upload again; if this comes back, the altimeter may need service.</source>
        <translation>Le tue modifiche sono ancora qui, non sul dispositivo. Premi di nuovo Invia; se si ripete, l&apos;altimetro potrebbe aver bisogno di assistenza.</translation>
    </message>
    <message>
        <source>The altimeter does not hold the new settings</source>
        <translation>L&apos;altimetro non ha le nuove impostazioni</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Non inviato</translation>
    </message>
    <message>
        <source>Altimeter %1 is plugged in, and the window&apos;s settings are from altimeter %2. Answer the question about altimeter %1 first: keep your changes for it, or show its settings.</source>
        <extracomment>%1 is the serial number of the altimeter plugged in, %2 that of the one the window&apos;s settings are from.</extracomment>
        <translation>È collegato l&apos;altimetro %1, e le impostazioni della finestra vengono dall&apos;altimetro %2. Rispondi prima alla domanda sull&apos;altimetro %1: tenere le tue modifiche per questo altimetro o mostrare le sue impostazioni.</translation>
    </message>
    <message>
        <source>Upload without a backup?</source>
        <translation>Inviare senza backup?</translation>
    </message>
    <message>
        <source>No backup could be saved: %1.</source>
        <extracomment>%1 is why, starting in lower case (&quot;cannot make the folder /home/ann/...: Permission denied&quot;).</extracomment>
        <translation>Non è stato possibile salvare nessun backup: %1.</translation>
    </message>
    <message>
        <source>If you upload anyway, what the altimeter holds now cannot be restored from this computer.</source>
        <translation>Se invii comunque, quello che l&apos;altimetro contiene ora non si potrà ripristinare da questo computer.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Upload anyway</source>
        <translation>Invia comunque</translation>
    </message>
    <message>
        <source>The altimeter has room for %1 alarms. This one will not be written: %2.</source>
        <extracomment>%1 is the device&apos;s number of alarm slots (20), %2 the altitude of the one alarm beyond them (&quot;300 m&quot;).</extracomment>
        <translation>L&apos;altimetro ha posto per %1 allarmi. Questo non verrà scritto: %2.</translation>
    </message>
    <message numerus="yes">
        <source>The altimeter has room for %1 alarms. These %n will not be written: %2.</source>
        <extracomment>%n is how many alarms are beyond the device&apos;s slots (2 or more), %1 the number of slots (20), %2 their altitudes (&quot;300 m, 200 m&quot;).</extracomment>
        <translation>
            <numerusform>L&apos;altimetro ha posto per %1 allarmi. %n allarme non verrà scritto: %2.</numerusform>
            <numerusform>L&apos;altimetro ha posto per %1 allarmi. Questi %n non verranno scritti: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Upload the first 20 alarms?</source>
        <translation>Inviare i primi 20 allarmi?</translation>
    </message>
    <message>
        <source>Upload the first 20</source>
        <translation>Invia i primi 20</translation>
    </message>
</context>
<context>
    <name>TestAlarmCommand</name>
    <message>
        <source>only %1 of %2 bytes went out</source>
        <translation>solo %1 byte su %2 sono stati inviati</translation>
    </message>
    <message>
        <source>the altimeter was unplugged</source>
        <translation>l&apos;altimetro è stato scollegato</translation>
    </message>
    <message>
        <source>the altimeter is not connected</source>
        <translation>l&apos;altimetro non è connesso</translation>
    </message>
    <message>
        <source>trial alarm sent</source>
        <translation>allarme di prova inviato</translation>
    </message>
    <message>
        <source>the trial alarm was not sent: %1</source>
        <translation>l&apos;allarme di prova non è stato inviato: %1</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>Upgrade to Wireless</source>
        <translation>Passa al wireless</translation>
    </message>
    <message>
        <source>A wireless Ostrevan altimeter</source>
        <translation>Un altimetro Ostrevan wireless</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Visita il sito</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>A picture of the wireless Ostrevan altimeter. Visit Website opens its page in your web browser.</source>
        <translation>Un’immagine dell’altimetro wireless Ostrevan. «Visita il sito» apre la sua pagina nel browser.</translation>
    </message>
</context>
<context>
    <name>WriteCommand</name>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n alarms, and an altimeter has room for %2</source>
        <comment>%1 holds %n alarm, and an altimeter has room for %2</comment>
        <translation>
            <numerusform>%1 contiene %n allarme, e un altimetro ha posto per %2</numerusform>
            <numerusform>%1 contiene %n allarmi, e un altimetro ha posto per %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 (--force writes it all the same)</source>
        <translation>%1: %2 (--force lo scrive comunque)</translation>
    </message>
    <message numerus="yes">
        <source>Write this plan to %n altimeters (%1)? [y/N] </source>
        <comment>Write this plan to %n altimeter (%1)? [y/N] </comment>
        <translation>
            <numerusform>Scrivere questo piano su %n altimetro (%1)? [y/N] </numerusform>
            <numerusform>Scrivere questo piano su %n altimetri (%1)? [y/N] </numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>non è stato scritto nulla</translation>
    </message>
    <message>
        <source>nothing was written: without a terminal, write needs --yes</source>
        <translation>non è stato scritto nulla: senza un terminale, write richiede --yes</translation>
    </message>
    <message>
        <source>not chosen</source>
        <translation>non scelto</translation>
    </message>
    <message>
        <source>nothing was written: no altimeter answered with serial number %1</source>
        <translation>non è stato scritto nulla: nessun altimetro ha risposto con il numero di serie %1</translation>
    </message>
    <message>
        <source>nothing was written: no altimeter answered with serial number %1 (%2)</source>
        <translation>non è stato scritto nulla: nessun altimetro ha risposto con il numero di serie %1 (%2)</translation>
    </message>
    <message>
        <source>nothing was written: %1</source>
        <translation>non è stato scritto nulla: %1</translation>
    </message>
    <message>
        <source>%1 is held by another program (%2)</source>
        <translation>%1 è occupata da un altro programma (%2)</translation>
    </message>
    <message>
        <source>%1 is held by %2</source>
        <translation>%1 è occupata da %2</translation>
    </message>
    <message>
        <source>nothing was written: another program holds a port of this run</source>
        <translation>non è stato scritto nulla: un altro programma occupa una porta di questa esecuzione</translation>
    </message>
    <message>
        <source>nothing was written, to any altimeter: %1</source>
        <translation>non è stato scritto nulla, su nessun altimetro: %1</translation>
    </message>
    <message>
        <source>not written: the run was interrupted before its write</source>
        <translation>non scritto: l&apos;esecuzione è stata interrotta prima della sua scrittura</translation>
    </message>
    <message>
        <source>interrupted; each altimeter is named above with what it holds</source>
        <translation>interrotto; ogni altimetro è nominato qui sopra con ciò che contiene</translation>
    </message>
    <message>
        <source>dry run: nothing was written</source>
        <translation>prova a vuoto: non è stato scritto nulla</translation>
    </message>
    <message>
        <source>without a terminal, %1 needs --yes (or --dry-run)</source>
        <translation>senza un terminale, %1 richiede --yes (o --dry-run)</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>there is no backup of altimeter %1 in %2; nothing was written</source>
        <translation>non c&apos;è nessun backup dell&apos;altimetro %1 in %2; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>restoring %1</source>
        <translation>ripristino di %1</translation>
    </message>
</context>
<context>
    <name>WriteReport</name>
    <message>
        <source>%1 (altimeter %2)</source>
        <translation>%1 (altimetro %2)</translation>
    </message>
    <message>
        <source>Changed: %1</source>
        <translation>Modificato: %1</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <translation>Rimosso: %1</translation>
    </message>
    <message>
        <source>Added: %1</source>
        <translation>Aggiunto: %1</translation>
    </message>
    <message>
        <source>The same alarms, in another order</source>
        <translation>Gli stessi allarmi, in un altro ordine</translation>
    </message>
    <message>
        <source>Nothing changes: the plan holds what the altimeter holds.</source>
        <translation>Non cambia nulla: il piano contiene ciò che contiene l&apos;altimetro.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>did not answer: %1</source>
        <translation>non ha risposto: %1</translation>
    </message>
    <message>
        <source>This plan was saved from altimeter %1; not from %2</source>
        <translation>Questo piano è stato salvato dall&apos;altimetro %1; non da %2</translation>
    </message>
    <message>
        <source>written and checked</source>
        <translation>scritto e verificato</translation>
    </message>
    <message>
        <source>written, but it DIFFERS: %1</source>
        <translation>scritto, ma è DIVERSO: %1</translation>
    </message>
    <message>
        <source>written, but UNANSWERED: %1</source>
        <translation>scritto, ma SENZA RISPOSTA: %1</translation>
    </message>
    <message>
        <source>FAILED: %1</source>
        <translation>NON RIUSCITO: %1</translation>
    </message>
    <message>
        <source>(backup %1)</source>
        <translation>(backup %1)</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n altimeters were not written and checked: %2</source>
        <comment>%1 of %n altimeter was not written and checked: %2</comment>
        <translation>
            <numerusform>%1 altimetro su %n non scritto e verificato: %2</numerusform>
            <numerusform>%1 su %n altimetri non scritti e verificati: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n altimeters were not read: %2</source>
        <comment>%1 of %n altimeter was not read: %2</comment>
        <translation>
            <numerusform>%1 altimetro su %n non letto: %2</numerusform>
            <numerusform>%1 su %n altimetri non letti: %2</numerusform>
        </translation>
    </message>
</context>
</TS>
