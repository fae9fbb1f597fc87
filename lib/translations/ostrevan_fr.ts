<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AlarmDetails</name>
    <message>
        <source>Trial alarm failed</source>
        <translation>Échec de l&apos;alarme d&apos;essai</translation>
    </message>
    <message>
        <source>The altimeter did not sound the trial alarm.</source>
        <translation>L&apos;altimètre n&apos;a pas fait retentir l&apos;alarme d&apos;essai.</translation>
    </message>
    <message>
        <source>Check that the altimeter is plugged in and switched on, then press Test again. If it was unplugged, plug it in again: the window reconnects by itself.</source>
        <translation>Vérifiez que l&apos;altimètre est branché et allumé, puis appuyez de nouveau sur «&#xa0;Tester&#xa0;». S&apos;il a été débranché, rebranchez-le&#xa0;: la fenêtre se reconnecte d&apos;elle-même.</translation>
    </message>
    <message>
        <source>Please enter a valid number</source>
        <translation>Saisissez un nombre valide (avec un point, p. ex. 2.5)</translation>
    </message>
    <message>
        <source>Alarm Details</source>
        <translation>Détails de l&apos;alarme</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>Sounds the alarm as entered on the altimeter, without saving it.</extracomment>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>meters</source>
        <extracomment>The unit beside the altitude field.</extracomment>
        <translation>mètres</translation>
    </message>
    <message>
        <source>feet</source>
        <extracomment>The unit beside the altitude field.</extracomment>
        <translation>pieds</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>The unit beside the duration field.</extracomment>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Tone</source>
        <extracomment>The alarm&apos;s tone, chosen by its number (0 to 7).</extracomment>
        <translation>Tonalité</translation>
    </message>
    <message>
        <source>Volume: </source>
        <extracomment>The caption before the volume slider, with its space before the slider.</extracomment>
        <translation>Volume&#xa0;: </translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Altitude must be between 0 and %1 meters</source>
        <translation>L&apos;altitude doit être comprise entre 0 et %1 mètres</translation>
    </message>
    <message>
        <source>Altitude must be between 0 and %1 feet</source>
        <translation>L&apos;altitude doit être comprise entre 0 et %1 pieds</translation>
    </message>
    <message>
        <source>Duration must be between 0 and %1 seconds</source>
        <translation>La durée doit être comprise entre 0 et %1 secondes</translation>
    </message>
</context>
<context>
    <name>AlarmEditing</name>
    <message>
        <source>The alarm list was replaced</source>
        <translation>La liste des alarmes a été remplacée</translation>
    </message>
    <message>
        <source>While the alarm dialog was open, the window took the altimeter&apos;s settings, so nothing was saved into its list. You typed: %1.</source>
        <extracomment>%1 is the alarm typed in the dialog (&quot;1000 m, tone 2, volume 128, 1.3 s&quot;).</extracomment>
        <translation>Pendant que les détails de l&apos;alarme étaient ouverts, la fenêtre a repris les réglages de l&apos;altimètre : rien n&apos;a donc été enregistré dans sa liste. Vous aviez saisi : %1.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Add as a new alarm</source>
        <translation>Ajouter comme nouvelle alarme</translation>
    </message>
</context>
<context>
    <name>AlarmLadder</name>
    <message>
        <source>Alarm plan</source>
        <extracomment>The name of the picture of the alarms on an altitude scale.</extracomment>
        <translation>Plan d&apos;alarmes</translation>
    </message>
    <message>
        <source>%1 m, tone %2, %3 s</source>
        <extracomment>An alarm&apos;s label: altitude in metres, tone number, duration in seconds (&quot;1500 m, tone 2, 2.5 s&quot;).</extracomment>
        <translation>%1 m, tonalité %2, %3 s</translation>
    </message>
    <message>
        <source>%1 ft, tone %2, %3 s</source>
        <extracomment>An alarm&apos;s label: altitude in feet, tone number, duration in seconds (&quot;4000 ft, tone 2, 2.5 s&quot;).</extracomment>
        <translation>%1 ft, tonalité %2, %3 s</translation>
    </message>
    <message>
        <source>No alarms</source>
        <translation>Aucune alarme</translation>
    </message>
    <message>
        <source>%1 (not uploaded)</source>
        <extracomment>%1 is an alarm&apos;s label (&quot;300 m, tone 2, 2.5 s&quot;) of an alarm after the 20th.</extracomment>
        <translation>%1 (ne sera pas envoyée)</translation>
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
        <translation>alarme %1 (%2)&#xa0;: %3 %4 hors de la plage acceptée par les détails de l&apos;alarme (%5)</translation>
    </message>
    <message>
        <source>altitude</source>
        <translation>altitude</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>de 0 à %1</translation>
    </message>
    <message>
        <source>tone</source>
        <translation>tonalité</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>durée</translation>
    </message>
    <message>
        <source>more than 0 s, up to 10 s</source>
        <translation>plus de 0 s et jusqu&apos;à 10 s</translation>
    </message>
</context>
<context>
    <name>AlarmTable</name>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
</context>
<context>
    <name>AlarmTableModel</name>
    <message>
        <source>Only the first 20 alarms fit on the device; this one is not uploaded.</source>
        <extracomment>The tooltip of an alarm row after the 20th.</extracomment>
        <translation>Seules les 20 premières alarmes tiennent dans l&apos;altimètre&#x202f;; celle-ci ne sera pas envoyée.</translation>
    </message>
    <message>
        <source>Selected</source>
        <extracomment>What assistive technology says of a row&apos;s tick box.</extracomment>
        <translation>Sélectionnée</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Non sélectionnée</translation>
    </message>
    <message>
        <source>Select rows</source>
        <extracomment>The tick-box column&apos;s name for assistive technology.</extracomment>
        <translation>Sélection des lignes</translation>
    </message>
    <message>
        <source>%1. Not uploaded: %2</source>
        <extracomment>A cell&apos;s description for assistive technology: %1 is its column (&quot;Tone&quot;), %2 why the row is not uploaded.</extracomment>
        <translation>%1. Ne sera pas envoyée&#xa0;: %2</translation>
    </message>
    <message>
        <source>sorted ascending</source>
        <extracomment>How the altitude column is sorted, said by assistive technology.</extracomment>
        <translation>tri croissant</translation>
    </message>
    <message>
        <source>sorted descending</source>
        <translation>tri décroissant</translation>
    </message>
    <message>
        <source>all rows selected</source>
        <translation>toutes les lignes sélectionnées</translation>
    </message>
    <message>
        <source>some rows selected</source>
        <translation>certaines lignes sélectionnées</translation>
    </message>
    <message>
        <source>no row selected</source>
        <translation>aucune ligne sélectionnée</translation>
    </message>
    <message>
        <source>Altitude (m)</source>
        <translation>Altitude (m)</translation>
    </message>
    <message>
        <source>Altitude (ft)</source>
        <translation>Altitude (ft)</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Tone</source>
        <extracomment>A column header: the alarm&apos;s tone number.</extracomment>
        <translation>Tonalité</translation>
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
        <translation>aucun</translation>
    </message>
    <message>
        <source>there is no port %1 (the ports listed: %2)</source>
        <translation>il n&apos;y a pas de port %1 (les ports listés&#xa0;: %2)</translation>
    </message>
    <message>
        <source>%1 is not an altimeter: its USB manufacturer is &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>%1 n&apos;est pas un altimètre&#xa0;: son fabricant USB est «&#xa0;%2&#xa0;», pas «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>%1 is not an altimeter: it has no USB manufacturer, not &quot;%2&quot;</source>
        <translation>%1 n&apos;est pas un altimètre&#xa0;: il n&apos;a pas de fabricant USB, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>the serial ports could not be listed: %1</source>
        <translation>les ports série n&apos;ont pas pu être listés&#xa0;: %1</translation>
    </message>
    <message>
        <source>no altimeter is plugged in: no serial port&apos;s USB manufacturer is &quot;%1&quot; (the ports listed: %2)</source>
        <translation>aucun altimètre n&apos;est branché&#xa0;: aucun port série n&apos;a «&#xa0;%1&#xa0;» pour fabricant USB (les ports listés&#xa0;: %2)</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>%n altimeters answer; say which with %1 (see &quot;%2&quot;):</source>
        <comment>%n altimeter answers; say which with %1 (see &quot;%2&quot;):</comment>
        <translation>
            <numerusform>%n altimètre répond&#x202f;; dites lequel avec %1 (voir «&#xa0;%2&#xa0;»)&#xa0;:</numerusform>
            <numerusform>%n altimètres répondent&#x202f;; dites lequel avec %1 (voir «&#xa0;%2&#xa0;»)&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>--port PORT, --serial N (repeatable) or --all</source>
        <translation>--port PORT, --serial N (répétable) ou --all</translation>
    </message>
    <message>
        <source>--port PORT or --serial N</source>
        <translation>--port PORT ou --serial N</translation>
    </message>
    <message>
        <source>no altimeter answered with serial number %1</source>
        <translation>aucun altimètre n&apos;a répondu avec le numéro de série %1</translation>
    </message>
    <message>
        <source>no altimeter answered with serial number %1 (%2)</source>
        <translation>aucun altimètre n&apos;a répondu avec le numéro de série %1 (%2)</translation>
    </message>
    <message>
        <source>no altimeter answered (%1)</source>
        <translation>aucun altimètre n&apos;a répondu (%1)</translation>
    </message>
</context>
<context>
    <name>AltimeterSession</name>
    <message>
        <source>its reply&apos;s tag is wrong (not this program&apos;s altimeter, or another key)</source>
        <translation>la signature de sa réponse est fausse (pas un altimètre de ce programme, ou une autre clé)</translation>
    </message>
    <message>
        <source>no settings in its reply within %1 ms</source>
        <translation>aucun réglage dans sa réponse en %1 ms</translation>
    </message>
    <message numerus="yes">
        <source>altimeter %1, firmware %2, %n jumps</source>
        <comment>altimeter %1, firmware %2, %n jump</comment>
        <translation>
            <numerusform>altimètre %1, firmware %2, %n saut</numerusform>
            <numerusform>altimètre %1, firmware %2, %n sauts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AltimeterWrite</name>
    <message>
        <source>already holds this plan; not written</source>
        <translation>contient déjà ce plan&#x202f;; non écrit</translation>
    </message>
    <message>
        <source>not written: the run was interrupted before its write</source>
        <translation>non écrit&#xa0;: l&apos;exécution a été interrompue avant son écriture</translation>
    </message>
    <message>
        <source>no backup could be saved, so nothing was written: %1</source>
        <translation>aucune sauvegarde n&apos;a pu être enregistrée, donc rien n&apos;a été écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes went out</source>
        <translation>seulement %1 octets sur %2 sont partis</translation>
    </message>
    <message>
        <source>the altimeter was unplugged; nothing was sent</source>
        <translation>l&apos;altimètre a été débranché&#x202f;; rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>the altimeter is not connected; nothing was sent</source>
        <translation>l&apos;altimètre n&apos;est pas connecté&#x202f;; rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>the altimeter answered the check with other settings than were sent</source>
        <translation>l&apos;altimètre a répondu à la vérification avec d&apos;autres réglages que ceux envoyés</translation>
    </message>
    <message>
        <source>the altimeter did not answer the check: %1</source>
        <translation>l&apos;altimètre n&apos;a pas répondu à la vérification&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>BackupListDialog</name>
    <message>
        <source>Restore backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>Altimeter %1 held these settings before an upload. The one you open is shown with its changes before anything is applied.</source>
        <extracomment>%1 is the altimeter&apos;s serial number.</extracomment>
        <translation>Voici les réglages que contenait l&apos;altimètre %1 avant un envoi. La sauvegarde que vous ouvrez s&apos;affiche avec ses modifications avant que rien ne soit appliqué.</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Opens the chosen backup in the plan&apos;s preview.</extracomment>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>BackupsCommand</name>
    <message numerus="yes">
        <source>%n alarms</source>
        <comment>%n alarm</comment>
        <translation>
            <numerusform>%n alarme</numerusform>
            <numerusform>%n alarmes</numerusform>
        </translation>
    </message>
    <message>
        <source>metric</source>
        <translation>métrique</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>pieds</translation>
    </message>
    <message>
        <source>altimeter %1 (%2):</source>
        <translation>altimètre %1 (%2)&#xa0;:</translation>
    </message>
    <message>
        <source>no backups yet</source>
        <translation>pas encore de sauvegarde</translation>
    </message>
    <message>
        <source>no backups yet in %1</source>
        <translation>pas encore de sauvegarde dans %1</translation>
    </message>
    <message numerus="yes">
        <source>%n jumps</source>
        <comment>%n jump</comment>
        <translation>
            <numerusform>%n saut</numerusform>
            <numerusform>%n sauts</numerusform>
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
        <translation>Usage&#xa0;: ostrevan-cli list [--serial N]... [--json]
Chaque port série avec son fabricant USB&#x202f;; chaque port du fabricant de
l&apos;altimètre (KYR7) est interrogé sur ses réglages, tous à la fois, et affiche
son numéro de série, son ID firmware, son nombre de sauts et son nombre
d&apos;alarmes, ou pourquoi il n&apos;a pas répondu.
  --serial N   seulement les altimètres de numéro de série N (répétable)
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
        <translation>Usage&#xa0;: ostrevan-cli read [--port PORT | --serial N] [-o FICHIER] [--json]
Le plan de l&apos;altimètre (ses trois options et ses alarmes), écrit dans FICHIER
en fichier de plan (.altplan), ou sur la sortie standard. Avec plusieurs
altimètres branchés, dites lequel&#xa0;: sans --port ni --serial la commande refuse
(code 2) et les liste.
  -p, --port PORT   l&apos;altimètre sur PORT (/dev/ttyACM0 ou ttyACM0)
  -s, --serial N    l&apos;altimètre de numéro de série N
  -o, --output FICHIER le fichier de plan à écrire (remplacé en entier, jamais
                    sur place, comme le fait «&#xa0;Enregistrer le plan&#xa0;» de la
                    fenêtre&#xa0;: liens suivis, droits conservés)&#x202f;; - pour la
                    sortie standard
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
        <translation>Usage&#xa0;: ostrevan-cli write FICHIER [--port PORT | --serial N... | --all]
                             [--dry-run] [--yes] [--force] [--json]
Écrit le fichier de plan FICHIER sur l&apos;altimètre, ou avec --all sur chaque
altimètre, chacun sur sa propre connexion en même temps. Pour chacun&#xa0;: ce que
le plan change, une sauvegarde de ce qu&apos;il contient, l&apos;écriture, et une
relecture comparée à ce qui a été envoyé. Chaque altimètre garde son numéro de
série, son ID firmware et son nombre de sauts.
Chaque port est verrouillé avant la première écriture&#xa0;: si un autre programme
en occupe un, rien n&apos;est écrit sur aucun altimètre, et l&apos;exécution dit qui
occupe quel port.
  -p, --port PORT  l&apos;altimètre sur PORT
  -s, --serial N   l&apos;altimètre de numéro de série N (répétable&#xa0;: chacun d&apos;eux)
  --all        chaque altimètre branché
               Sans aucune de ces options, le seul altimètre qui répond&#x202f;; s&apos;il
               y en a plusieurs, rien n&apos;est écrit (code 2) et ils sont listés.
  -n, --dry-run  montre ce qui changerait et n&apos;écrit rien, ni sauvegarde
  --force      écrit des valeurs que la boîte d&apos;alarme de la fenêtre refuse
               (une altitude au-dessus de 8000 m, une tonalité au-dessus de 7,
               une durée de 0 ou de plus de 10 s)&#x202f;; sans elle, un tel plan est
               refusé, avec le code 2
  -y, --yes    écrit sans demander&#x202f;; nécessaire quand l&apos;entrée standard n&apos;est
               pas un terminal (sur un terminal, le programme demande une fois
               avant d&apos;écrire)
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
        <translation>Usage&#xa0;: ostrevan-cli test-alarm --tone N --seconds S --volume V
                                 [--port PORT | --serial N] [--json]
Fait sonner une alarme d&apos;essai sur l&apos;altimètre.
  --tone N      la tonalité, de 0 à 255 (la fenêtre propose 0 à 7)
  --seconds S   la durée, de 0.001 à 65.535 secondes (avec un point décimal)
  --volume V    de 0 à 255
  --port PORT   l&apos;altimètre sur PORT
  --serial N    l&apos;altimètre de numéro de série N
                Sans l&apos;un ou l&apos;autre, le seul altimètre qui répond&#x202f;; s&apos;il y en
                a plusieurs, rien n&apos;est envoyé (code 2) et ils sont listés.
</translation>
    </message>
    <message>
        <source>Usage: ostrevan-cli backups [--serial N]... [--json]
The backups that the window and ostrevan-cli keep before each write, newest
first, for every altimeter or for altimeter N (repeatable). They are in
$XDG_DATA_HOME/Ostrevan Classic/backups/&lt;serial&gt;/ (~/.local/share unless
XDG_DATA_HOME is set).
</source>
        <translation>Usage&#xa0;: ostrevan-cli backups [--serial N]... [--json]
Les sauvegardes que la fenêtre et ostrevan-cli font avant chaque écriture, la
plus récente d&apos;abord, pour chaque altimètre ou pour l&apos;altimètre N (répétable).
Elles sont dans $XDG_DATA_HOME/Ostrevan Classic/backups/&lt;numéro de série&gt;/
(~/.local/share si XDG_DATA_HOME n&apos;est pas défini).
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
        <translation>Usage&#xa0;: ostrevan-cli restore --serial N [FICHIER] [--dry-run] [--yes] [--json]
Réécrit sur l&apos;altimètre N sa sauvegarde la plus récente, ou le fichier de plan
FICHIER, comme le fait write&#xa0;: l&apos;aperçu, la question, une sauvegarde de ce qu&apos;il
contient maintenant, l&apos;écriture et la relecture. Ce qu&apos;un altimètre contenait
revient tel quel, même des valeurs que la boîte d&apos;alarme de la fenêtre refuse.
Voir «&#xa0;ostrevan-cli backups --serial N&#xa0;» pour ses sauvegardes.
  -s, --serial N  l&apos;altimètre à restaurer (obligatoire)
  -n, --dry-run   montre ce qui changerait et n&apos;écrit rien
  -y, --yes       écrit sans demander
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
        <translation>Usage&#xa0;: ostrevan-cli [--json] COMMANDE [OPTIONS]
Lit, écrit, vérifie et sauvegarde les altimètres sonores Ostrevan par USB, tous
les altimètres d&apos;un hub à la fois.

Commandes&#xa0;:
  list        chaque port série, et ce que répond chaque altimètre
  read        le plan d&apos;un altimètre, en fichier de plan ou sur la sortie
              standard
  write       un fichier de plan vers un altimètre ou vers tous, chacun
              sauvegardé et vérifié
  test-alarm  fait sonner une alarme d&apos;essai sur un altimètre
  backups     les sauvegardes faites avant chaque écriture, la plus récente
              d&apos;abord
  restore     réécrit sur un altimètre sa sauvegarde la plus récente (ou un
              fichier de plan)

Options&#xa0;:
  --json      un objet JSON par altimètre, un par ligne, en anglais
  -q, --quiet seulement les lignes de résultat (write n&apos;affiche aucun aperçu&#x202f;;
              la question nomme quand même chaque altimètre)
  -v, --verbose  chaque étape sur la sortie d’erreur : les ports examinés,
              chaque prise de contact et verrou de port, sauvegarde, écriture
              et vérification (pas avec -q) ; la sortie standard ne change pas
  --demo[=N]  N altimètres simulés (3 par défaut, 20 au plus) à la place des
              ports USB, pour essayer chaque commande sans matériel&#x202f;; chaque
              exécution repart des mêmes altimètres, et leurs sauvegardes vont
              dans un dossier à part (backups-demo)
  --help      ce texte&#x202f;; après une commande, celui de la commande
  -V, --version  la version
Options courtes&#xa0;: -p --port, -s --serial, -n --dry-run, -y --yes, -h --help&#x202f;;
«&#xa0;--&#xa0;» termine les options (un nom de fichier peut alors commencer par -).

Code de sortie&#xa0;: 0 chaque altimètre servi et vérifié (ou contenant déjà le
plan), 1 au moins un a échoué ou n&apos;a pas été vérifié (chacun est nommé avec sa
raison), 2 une erreur d&apos;utilisation (ou plusieurs altimètres répondent et aucun
n&apos;est désigné), 3 aucun altimètre trouvé ou aucun n&apos;a répondu, 4 réponse non à
la question de write, 130 write interrompu (Ctrl+C, SIGTERM) sans écriture
échouée&#xa0;: une écriture en cours se termine, aucune ne commence ensuite, et
chaque altimètre est nommé.
</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 attend un nombre entier de %2 à %3, pas «&#xa0;%4&#xa0;»</translation>
    </message>
    <message>
        <source>--seconds takes a number of seconds from 0.001 to 65.535, not &quot;%1&quot;</source>
        <translation>--seconds attend un nombre de secondes de 0.001 à 65.535, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>there is no command &quot;%1&quot; (list, read, write, test-alarm, backups, restore)</source>
        <translation>il n&apos;y a pas de commande «&#xa0;%1&#xa0;» (list, read, write, test-alarm, backups, restore)</translation>
    </message>
    <message>
        <source>%1 takes no &quot;%2&quot;</source>
        <translation>%1 n&apos;accepte pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>%1 takes no option %2</source>
        <translation>%1 n&apos;accepte pas l&apos;option %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 n&apos;accepte pas de valeur</translation>
    </message>
    <message>
        <source>a command is needed (list, read, write, test-alarm, backups, restore)</source>
        <translation>il faut une commande (list, read, write, test-alarm, backups, restore)</translation>
    </message>
    <message>
        <source>write needs a plan file</source>
        <translation>write demande un fichier de plan</translation>
    </message>
    <message>
        <source>restore needs one --serial N: the altimeter to restore</source>
        <translation>restore demande un --serial N&#xa0;: l&apos;altimètre à restaurer</translation>
    </message>
    <message>
        <source>%1 takes one of --port, --serial and --all</source>
        <translation>%1 n&apos;accepte qu&apos;une option parmi --port, --serial et --all</translation>
    </message>
    <message>
        <source>%1 takes --port or --serial, not both</source>
        <translation>%1 accepte --port ou --serial, pas les deux</translation>
    </message>
    <message>
        <source>%1 serves one altimeter: one --serial</source>
        <translation>%1 sert un seul altimètre&#xa0;: un seul --serial</translation>
    </message>
    <message>
        <source>test-alarm needs --tone, --seconds and --volume</source>
        <translation>test-alarm demande --tone, --seconds et --volume</translation>
    </message>
    <message>
        <source>--port needs a port&apos;s name</source>
        <translation>--port demande le nom d&apos;un port</translation>
    </message>
    <message>
        <source>--quiet and --verbose do not go together: give one</source>
        <translation>--quiet et --verbose ne vont pas ensemble : n’en donnez qu’un</translation>
    </message>
</context>
<context>
    <name>CliProgram</name>
    <message>
        <source>Try &quot;%1&quot;.</source>
        <translation>Essayez «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>standard output could not be written: %1</source>
        <translation>la sortie standard n&apos;a pas pu être écrite&#xa0;: %1</translation>
    </message>
    <message>
        <source>the run stopped on an unexpected fault: %1</source>
        <translation>l&apos;exécution s&apos;est arrêtée sur une erreur inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <source>the run stopped on an unexpected fault</source>
        <translation>l&apos;exécution s&apos;est arrêtée sur une erreur inattendue</translation>
    </message>
</context>
<context>
    <name>CliSteps</name>
    <message>
        <source>%1 (not an altimeter)</source>
        <translation>%1 (pas un altimètre)</translation>
    </message>
    <message>
        <source>serial ports looked at: none</source>
        <translation>ports série examinés : aucun</translation>
    </message>
    <message>
        <source>serial ports looked at: %1</source>
        <translation>ports série examinés : %1</translation>
    </message>
    <message>
        <source>%1: altimeter %2 answered the handshake; its port is locked</source>
        <extracomment>%1 is the port, %2 the altimeter&apos;s serial number.</extracomment>
        <translation>%1 : l’altimètre %2 a répondu à la prise de contact ; son port est verrouillé</translation>
    </message>
    <message>
        <source>%1: no answer to the handshake: %2</source>
        <extracomment>%1 is the port, %2 the reason.</extracomment>
        <translation>%1 : pas de réponse à la prise de contact : %2</translation>
    </message>
    <message>
        <source>%1: what it holds now is backed up in %2</source>
        <extracomment>%1 is the port, %2 the backup file&apos;s path.</extracomment>
        <translation>%1 : ce qu’il contient maintenant est sauvegardé dans %2</translation>
    </message>
    <message>
        <source>%1: the new settings were sent</source>
        <translation>%1 : les nouveaux réglages sont envoyés</translation>
    </message>
    <message>
        <source>%1: the read-back holds what was sent</source>
        <translation>%1 : la vérification retrouve ce qui a été envoyé</translation>
    </message>
    <message>
        <source>%1: the read-back holds other settings than were sent</source>
        <translation>%1 : la vérification trouve d’autres réglages que ceux envoyés</translation>
    </message>
    <message>
        <source>%1: the read-back got no answer: %2</source>
        <extracomment>%1 is the port, %2 the reason.</extracomment>
        <translation>%1 : la vérification n’a pas eu de réponse : %2</translation>
    </message>
</context>
<context>
    <name>CloseGuard</name>
    <message>
        <source>Upload your changes?</source>
        <translation>Envoyer vos modifications&#x202f;?</translation>
    </message>
    <message>
        <source>The settings shown differ from those on the altimeter. If you close without uploading, your changes are lost.</source>
        <translation>Les réglages affichés diffèrent de ceux de l&apos;altimètre. Si vous fermez sans envoyer, vos modifications seront perdues.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close without uploading</source>
        <translation>Fermer sans envoyer</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Settings not checked</source>
        <translation>Réglages non vérifiés</translation>
    </message>
    <message>
        <source>The settings went out, but the altimeter did not answer the check: %1.</source>
        <extracomment>%1 is the reason the connection gives (&quot;no reply within 200 ms&quot;).</extracomment>
        <translation>Les réglages sont partis, mais l&apos;altimètre n&apos;a pas répondu à la vérification&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The window stays open. Press Upload to send them again, or close the window again to leave anyway.</source>
        <translation>La fenêtre reste ouverte. Appuyez sur «&#xa0;Envoyer&#xa0;» pour les renvoyer, ou fermez de nouveau la fenêtre pour quitter quand même.</translation>
    </message>
    <message>
        <source>Save the alarms past the 20th?</source>
        <translation>Enregistrer les alarmes après la 20e&#x202f;?</translation>
    </message>
    <message>
        <source>1 alarm will not be on the altimeter, which has room for %1, and no plan file holds the window&apos;s alarms as they are. Save the plan to keep it: if you close without saving, it is lost.</source>
        <extracomment>%1 is how many alarms the altimeter has room for (20).</extracomment>
        <translation>1 alarme ne sera pas sur l&apos;altimètre, qui peut en contenir %1, et aucun fichier de plan ne contient les alarmes de la fenêtre telles qu&apos;elles sont. Enregistrez le plan pour la garder&#xa0;: si vous fermez sans enregistrer, elle est perdue.</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms will not be on the altimeter, which has room for %1, and no plan file holds the window&apos;s alarms as they are. Save the plan to keep them: if you close without saving, they are lost.</source>
        <extracomment>%n is how many alarms are past the last slot (2 or more), %1 how many alarms the altimeter has room for (20).</extracomment>
        <translation>
            <numerusform>%n alarme ne sera pas sur l&apos;altimètre, qui peut en contenir %1, et aucun fichier de plan ne contient les alarmes de la fenêtre telles qu&apos;elles sont. Enregistrez le plan pour la garder&#xa0;: si vous fermez sans enregistrer, elle est perdue.</numerusform>
            <numerusform>%n alarmes ne seront pas sur l&apos;altimètre, qui peut en contenir %1, et aucun fichier de plan ne contient les alarmes de la fenêtre telles qu&apos;elles sont. Enregistrez le plan pour les garder&#xa0;: si vous fermez sans enregistrer, elles sont perdues.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Fermer sans enregistrer</translation>
    </message>
    <message>
        <source>Save plan…</source>
        <translation>Enregistrer le plan…</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Reads, edits and writes the settings of an Ostrevan audible altimeter on a USB serial port. A plan file given is shown with its changes once the altimeter is connected.</source>
        <translation>Lit, modifie et écrit les réglages d&apos;un altimètre sonore Ostrevan sur un port série USB. Un fichier de plan indiqué s&apos;affiche avec ses modifications une fois l&apos;altimètre connecté.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>An alarm plan file (.%1) to open.</source>
        <extracomment>%1 is the plan files&apos; extension, altplan.</extracomment>
        <translation>Un fichier de plan d&apos;alarmes (.%1) à ouvrir.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <extracomment>%1 is the program&apos;s name; &quot;--help&quot; is the option as it is typed.</extracomment>
        <translation>Essayez «&#xa0;%1 --help&#xa0;».</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>The start of the help; %1 is the program&apos;s name and all that follows it: &quot;ostrevan-classic [options] [plan]&quot;, then the description and the options.</extracomment>
        <translation>Utilisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>one plan file at a time, not %1</source>
        <extracomment>Said after the program&apos;s name when more than one plan is given; %1 is how many were.</extracomment>
        <translation>un seul fichier de plan à la fois, pas %1</translation>
    </message>
</context>
<context>
    <name>ConnectScreen</name>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Plug in the altimeter by USB.</source>
        <translation>Branchez l&apos;altimètre en USB.</translation>
    </message>
    <message>
        <source>Altimeter found on %1.</source>
        <extracomment>%1 is the serial port&apos;s name, such as /dev/ttyACM0 or COM3.</extracomment>
        <translation>Altimètre trouvé sur %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Device not found or connection failed</source>
        <translation>Altimètre introuvable ou échec de la connexion</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A port tried and its reason: &quot;/dev/ttyACM0: Device or resource busy&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ConnectionPrompt</name>
    <message>
        <source>%1 The altimeter on %2 did not answer yet; the window tries again.</source>
        <extracomment>%1 is the away note; %2 the port&apos;s name (&quot;/dev/ttyACM0&quot;).</extracomment>
        <translation>%1 L&apos;altimètre sur %2 n&apos;a pas encore répondu ; la fenêtre réessaie.</translation>
    </message>
    <message>
        <source>Reconnected to altimeter %1.</source>
        <extracomment>%1 is the altimeter&apos;s serial number.</extracomment>
        <translation>Reconnecté à l&apos;altimètre %1.</translation>
    </message>
    <message>
        <source>Its own settings changed meanwhile; yours are kept, and Upload would replace them.</source>
        <translation>Ses propres réglages ont changé entre-temps ; les vôtres sont conservés, et « Envoyer » les remplacerait.</translation>
    </message>
    <message>
        <source>%1 Your changes are kept; they are not on the device yet.</source>
        <extracomment>%1 is the sentence before it: &quot;Connected to altimeter 2718.&quot;</extracomment>
        <translation>%1 Vos modifications sont conservées&#x202f;; elles ne sont pas encore dans l&apos;altimètre.</translation>
    </message>
    <message>
        <source>Not reconnected</source>
        <translation>Non reconnecté</translation>
    </message>
    <message>
        <source>No altimeter answered. Plug it in by USB and switch it on: the window reconnects by itself when it appears.</source>
        <translation>Aucun altimètre n&apos;a répondu. Branchez-le en USB et allumez-le&#xa0;: la fenêtre se reconnecte d&apos;elle-même dès qu&apos;il apparaît.</translation>
    </message>
    <message>
        <source>This is altimeter %1, not %2.</source>
        <extracomment>%1 is the serial number of the altimeter plugged in, %2 that of the one the window&apos;s settings are from.</extracomment>
        <translation>Cet altimètre est le %1, pas le %2.</translation>
    </message>
    <message>
        <source>The altimeter plugged in now is not the one whose settings the window shows. Keep the window&apos;s switches and alarms to upload them to altimeter %1, or show the settings altimeter %1 holds (the window&apos;s are then dropped).</source>
        <extracomment>%1 is the serial number of the altimeter plugged in.</extracomment>
        <translation>L&apos;altimètre branché n&apos;est pas celui dont la fenêtre affiche les réglages. Conservez les options et les alarmes de la fenêtre pour les envoyer à l&apos;altimètre %1, ou affichez les réglages que contient l&apos;altimètre %1 (ceux de la fenêtre sont alors abandonnés).</translation>
    </message>
    <message>
        <source>Connected to altimeter %1.</source>
        <translation>Connecté à l&apos;altimètre %1.</translation>
    </message>
    <message>
        <source>Keep my changes for this altimeter</source>
        <translation>Conserver mes modifications pour cet altimètre</translation>
    </message>
    <message>
        <source>Show this altimeter&apos;s settings</source>
        <translation>Afficher les réglages de cet altimètre</translation>
    </message>
    <message>
        <source>The 1 alarm past the 20th is kept here.</source>
        <translation>L&apos;alarme après la 20e est conservée ici.</translation>
    </message>
    <message>
        <source>The 1 alarm past the 20th is kept here; it is in no file.</source>
        <translation>L&apos;alarme après la 20e est conservée ici&#xa0;; elle n&apos;est dans aucun fichier.</translation>
    </message>
    <message numerus="yes">
        <source>The %n alarms past the 20th are kept here.</source>
        <extracomment>%n is how many alarms are past the last slot (2 or more).</extracomment>
        <translation>
            <numerusform>Les %n alarmes après la 20e sont conservées ici.</numerusform>
            <numerusform>Les %n alarmes après la 20e sont conservées ici.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n alarms past the 20th are kept here; they are in no file.</source>
        <extracomment>%n is how many alarms are past the last slot (2 or more).</extracomment>
        <translation>
            <numerusform>Les %n alarmes après la 20e sont conservées ici&#xa0;; elles ne sont dans aucun fichier.</numerusform>
            <numerusform>Les %n alarmes après la 20e sont conservées ici&#xa0;; elles ne sont dans aucun fichier.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CustomAboutDialog</name>
    <message>
        <source>About the app</source>
        <translation>À propos de l&apos;application</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ostrevan Classic version %1</source>
        <extracomment>Read by a screen reader in place of &quot;Version: %1&quot;; keep it three words or more.</extracomment>
        <translation>Ostrevan Classic, version %1</translation>
    </message>
    <message>
        <source>© 2026 Ostrevan Instruments Ltd. All rights reserved.</source>
        <translation>© 2026 Ostrevan Instruments Ltd. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Ostrevan Classic Desktop is a configuration tool for Ostrevan audible altimeters.</source>
        <translation>Ostrevan Classic Desktop est un outil de configuration pour les altimètres sonores Ostrevan.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>DemoMain</name>
    <message>
        <source>%1 (demo)</source>
        <extracomment>The demo&apos;s window title; %1 is the program&apos;s name, Ostrevan Classic.</extracomment>
        <translation>%1 (démo)</translation>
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
        <translation>Unités métriques&#xa0;: </translation>
    </message>
    <message>
        <source>Climb Beeps: </source>
        <extracomment>A switch&apos;s caption, with its space before the switch: beeps while the altimeter climbs.</extracomment>
        <translation>Bips de montée&#xa0;: </translation>
    </message>
    <message>
        <source>Hard Deck Speed: </source>
        <extracomment>The caption of the hard-deck speed list, with its space before the list.</extracomment>
        <translation>Vitesse hard deck&#xa0;: </translation>
    </message>
    <message>
        <source>Metric Units</source>
        <extracomment>The metric-units switch&apos;s name for assistive technology, its caption without the colon.</extracomment>
        <translation>Unités métriques</translation>
    </message>
    <message>
        <source>Climb Beeps</source>
        <extracomment>The climb-beeps switch&apos;s name for assistive technology, its caption without the colon.</extracomment>
        <translation>Bips de montée</translation>
    </message>
    <message>
        <source>Hard Deck Speed</source>
        <extracomment>The hard-deck speed list&apos;s name for assistive technology, its caption without the colon.</extracomment>
        <translation>Vitesse hard deck</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The lower of the two hard-deck speeds (a speed, not a volume or a pitch).</extracomment>
        <translation>Lente</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The higher of the two hard-deck speeds (a speed, not a volume or a pitch).</extracomment>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Serial Number: %1</source>
        <extracomment>%1 is the altimeter&apos;s serial number, or N/A.</extracomment>
        <translation>Numéro de série&#xa0;: %1</translation>
    </message>
    <message>
        <source>Firmware ID: %1</source>
        <extracomment>%1 is the firmware&apos;s identifier in hex digits (0A1B00FF), or N/A.</extracomment>
        <translation>ID firmware&#xa0;: %1</translation>
    </message>
    <message>
        <source>Jump Count: %1</source>
        <extracomment>%1 is how many jumps the altimeter counted, or N/A.</extracomment>
        <translation>Nombre de sauts&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Alarm plans (*.%1)</source>
        <extracomment>A file dialog&apos;s filter; keep the pattern in brackets as it is (%1 is altplan).</extracomment>
        <translation>Plans d&apos;alarmes (*.%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter; keep the pattern in brackets as it is.</extracomment>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open plan</source>
        <translation>Ouvrir un plan</translation>
    </message>
    <message>
        <source>Save plan</source>
        <translation>Enregistrer le plan</translation>
    </message>
</context>
<context>
    <name>HistoryControls</name>
    <message>
        <source>Nothing to undo</source>
        <extracomment>The Undo button&apos;s tooltip while there is no step to take back.</extracomment>
        <translation>Rien à annuler</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <extracomment>The Redo button&apos;s tooltip while there is no step to make again.</extracomment>
        <translation>Rien à rétablir</translation>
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
        <translation>Enregistrer le plan…</translation>
    </message>
    <message>
        <source>Open plan…</source>
        <translation>Ouvrir un plan…</translation>
    </message>
    <message>
        <source>Restore backup…</source>
        <translation>Restaurer une sauvegarde…</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Takes back the last change to the window&apos;s switches and alarms.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Makes again the change last taken back.</extracomment>
        <translation>Rétablir</translation>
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
        <translation>Reconnecter</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Adds a new alarm.</extracomment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Edits the selected alarm.</extracomment>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Deletes the selected alarm.</extracomment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Upload</source>
        <extracomment>Sends the settings to the altimeter.</extracomment>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <extracomment>Shows the wireless altimeter one can upgrade to.</extracomment>
        <translation>Sans fil</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Settings sent and checked at %1.</source>
        <extracomment>%1 is the time of day (&quot;14:02:11&quot;).</extracomment>
        <translation>Réglages envoyés et vérifiés à %1.</translation>
    </message>
    <message>
        <source>Settings sent at %1, but the altimeter did not answer the check. Reason: %2.</source>
        <extracomment>%1 is the time of day (&quot;14:02:11&quot;), %2 the reason the connection gives (&quot;no reply within 200 ms&quot;).</extracomment>
        <translation>Réglages envoyés à %1, mais l&apos;altimètre n&apos;a pas répondu à la vérification. Raison&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>no USB manufacturer</source>
        <translation>pas de fabricant USB</translation>
    </message>
    <message>
        <source>not an altimeter</source>
        <translation>pas un altimètre</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms</source>
        <comment>%n alarm</comment>
        <translation>
            <numerusform>%n alarme</numerusform>
            <numerusform>%n alarmes</numerusform>
        </translation>
    </message>
    <message>
        <source>did not answer: %1</source>
        <translation>n&apos;a pas répondu&#xa0;: %1</translation>
    </message>
    <message>
        <source>the serial ports could not be listed: %1</source>
        <translation>les ports série n&apos;ont pas pu être listés&#xa0;: %1</translation>
    </message>
    <message>
        <source>no altimeter of that serial number answered</source>
        <translation>aucun altimètre de ce numéro de série n&apos;a répondu</translation>
    </message>
    <message>
        <source>no altimeter is plugged in</source>
        <translation>aucun altimètre n&apos;est branché</translation>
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
        <translation>impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the system names no folder for this user&apos;s data</source>
        <extracomment>A reason, said after &quot;No backup could be saved: &quot;.</extracomment>
        <translation>le système n&apos;indique aucun dossier pour les données de cet utilisateur</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>A reason, said after &quot;No backup could be saved: &quot;; %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PlanChanges</name>
    <message>
        <source>on</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The hard-deck speed, as its list on the home screen says it.</extracomment>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <extracomment>%1 is what changes (a switch&apos;s name and a colon, or &quot;tone&quot;), %2 its value now, %3 the new one.</extracomment>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>%1 is a switch&apos;s name, as on the home screen.</extracomment>
        <translation>%1&#xa0;:</translation>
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
        <translation>%1, tonalité %2, volume %3, %4</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>durée</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>tone</source>
        <translation>tonalité</translation>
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
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Metric Units</source>
        <translation>Unités métriques</translation>
    </message>
    <message>
        <source>Climb Beeps</source>
        <translation>Bips de montée</translation>
    </message>
    <message>
        <source>Hard Deck Speed</source>
        <translation>Vitesse hard deck</translation>
    </message>
    <message>
        <source>This plan was saved from altimeter %1; this one is %2</source>
        <extracomment>%1 is the serial number in the plan file, %2 that of the altimeter connected.</extracomment>
        <translation>Ce plan a été enregistré depuis l&apos;altimètre %1&#x202f;; celui-ci est le %2</translation>
    </message>
</context>
<context>
    <name>PlanCommands</name>
    <message>
        <source>Plan not saved</source>
        <translation>Plan non enregistré</translation>
    </message>
    <message>
        <source>The plan could not be saved to %1.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Le plan n&apos;a pas pu être enregistré dans %1.</translation>
    </message>
    <message>
        <source>Reason: %1.</source>
        <extracomment>%1 is the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation>Raison&#xa0;: %1.</translation>
    </message>
    <message>
        <source>A file that was there before is unchanged.</source>
        <translation>Un fichier déjà présent reste inchangé.</translation>
    </message>
    <message>
        <source>1 alarm</source>
        <translation>1 alarme</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms</source>
        <extracomment>How many alarms a backup holds (0, or 2 or more).</extracomment>
        <translation>
            <numerusform>%n alarme</numerusform>
            <numerusform>%n alarmes</numerusform>
        </translation>
    </message>
    <message>
        <source>metres</source>
        <extracomment>A backup&apos;s units, at the end of its row in the list of backups.</extracomment>
        <translation>mètres</translation>
    </message>
    <message>
        <source>feet</source>
        <extracomment>A backup&apos;s units, at the end of its row in the list of backups.</extracomment>
        <translation>pieds</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A row of the list of backups: %1 is when it was saved (&quot;2024-05-01 14:34:56&quot;), %2 how many alarms it holds (&quot;6 alarms&quot;), %3 its units (&quot;feet&quot;).</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>No backups yet</source>
        <translation>Aucune sauvegarde pour l&apos;instant</translation>
    </message>
    <message>
        <source>There is no backup of altimeter %1 yet. One is saved before every upload, in %2.</source>
        <extracomment>%1 is the altimeter&apos;s serial number, %2 the folder its backups go to.</extracomment>
        <translation>Il n&apos;y a pas encore de sauvegarde de l&apos;altimètre %1. Une sauvegarde est enregistrée avant chaque envoi, dans %2.</translation>
    </message>
    <message>
        <source>The backup of %1.</source>
        <extracomment>The preview&apos;s first line for a backup; %1 is when it was saved (&quot;2024-05-01 14:34:56&quot;).</extracomment>
        <translation>La sauvegarde du %1.</translation>
    </message>
    <message>
        <source>Plan not opened</source>
        <translation>Plan non ouvert</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <extracomment>%1 is the file&apos;s name (&quot;team.altplan&quot;), %2 why, starting in lower case (&quot;alarm 3: volume 300 is more than 255&quot;).</extracomment>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Nothing in the window has changed.</source>
        <translation>Rien n&apos;a changé dans la fenêtre.</translation>
    </message>
    <message>
        <source>From %1, saved %2.</source>
        <extracomment>The preview&apos;s first line for a plan file; %1 is the file&apos;s name (&quot;team.altplan&quot;), %2 when it was saved (&quot;2024-05-01 14:34:56&quot;).</extracomment>
        <translation>Fichier %1, enregistré le %2.</translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A fault in a plan file: %1 where it is (&quot;alarm 3&quot;, &quot;switches&quot;), %2 what it is.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1 is a field&apos;s name in the file.</extracomment>
        <translation>%1 est absent</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>champ &quot;%1&quot; inconnu</translation>
    </message>
    <message>
        <source>%1 must be an object: { ... }</source>
        <translation>%1 doit être un objet&#xa0;: { ... }</translation>
    </message>
    <message>
        <source>%1 %2 is more than %3</source>
        <translation>%1 %2 est supérieur à %3</translation>
    </message>
    <message>
        <source>%1 %2 is less than 0</source>
        <translation>%1 %2 est inférieur à 0</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1 doit être un nombre entier</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number</source>
        <translation>%1 %2 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <translation>%1 doit valoir true ou false</translation>
    </message>
    <message>
        <source>%1 must be a text in quotes</source>
        <translation>%1 doit être un texte entre guillemets</translation>
    </message>
    <message>
        <source>firmwareId must be 8 hex digits, such as 01AB00FF</source>
        <translation>firmwareId doit compter 8 chiffres hexadécimaux, p. ex. 01AB00FF</translation>
    </message>
    <message>
        <source>hardDeckSpeed must be &quot;Low&quot; or &quot;High&quot;</source>
        <translation>hardDeckSpeed doit valoir &quot;Low&quot; ou &quot;High&quot;</translation>
    </message>
    <message>
        <source>alarm %1</source>
        <extracomment>Where a fault in a plan file is: %1 is the alarm&apos;s number in the file, from 1.</extracomment>
        <translation>alarme %1</translation>
    </message>
    <message>
        <source>must be an object: { &quot;altitudeMetres&quot;: ..., ... }</source>
        <translation>doit être un objet&#xa0;: { &quot;altitudeMetres&quot;: ..., ... }</translation>
    </message>
    <message>
        <source>alarms must be a list: [ ... ]</source>
        <translation>alarms doit être une liste&#xa0;: [ ... ]</translation>
    </message>
    <message>
        <source>not an alarm plan</source>
        <translation>ce n&apos;est pas un plan d&apos;alarmes</translation>
    </message>
    <message>
        <source>version must be a whole number</source>
        <translation>version doit être un nombre entier</translation>
    </message>
    <message>
        <source>made by a newer version (format %1)</source>
        <translation>créé par une version plus récente (format %1)</translation>
    </message>
    <message>
        <source>format %1 is not known</source>
        <translation>format %1 inconnu</translation>
    </message>
    <message>
        <source>saved must be a UTC time such as 2024-05-01T12:34:56Z</source>
        <translation>saved doit être une heure UTC, p. ex. 2024-05-01T12:34:56Z</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a plan file cannot be read as JSON: %1 is the line number, %2 the parser&apos;s reason.</extracomment>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>not an alarm plan: nested too deep</source>
        <translation>ce n&apos;est pas un plan d&apos;alarmes&#xa0;: imbrication trop profonde</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; is given twice</source>
        <translation>le champ &quot;%1&quot; apparaît deux fois</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB</source>
        <translation>le fichier dépasse 1 Mio</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
</context>
<context>
    <name>PlanFileAccess</name>
    <message>
        <source>it is a folder</source>
        <extracomment>Why a plan file could not be opened, said after &quot;team.altplan could not be opened: &quot;.</extracomment>
        <translation>c&apos;est un dossier</translation>
    </message>
</context>
<context>
    <name>PlanPreviewDialog</name>
    <message>
        <source>Changed: %1</source>
        <extracomment>A row of the plan&apos;s changes; %1 is the alarm and what changes in it (&quot;3000 m: volume from 200 to 180&quot;).</extracomment>
        <translation>Modifiée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <extracomment>A row of the plan&apos;s changes; %1 is the alarm the plan drops (&quot;1000 m, tone 2, volume 128, 1.3 s&quot;).</extracomment>
        <translation>Supprimée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Added: %1</source>
        <extracomment>A row of the plan&apos;s changes; %1 is the alarm the plan adds.</extracomment>
        <translation>Ajoutée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The same alarms, in another order</source>
        <translation>Les mêmes alarmes, dans un autre ordre</translation>
    </message>
    <message>
        <source>Apply this plan?</source>
        <translation>Appliquer ce plan&#x202f;?</translation>
    </message>
    <message>
        <source>Nothing changes: the plan holds what the window shows.</source>
        <translation>Rien ne change&#xa0;: le plan contient ce qu&apos;affiche la fenêtre.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <source>Apply puts the plan into the window. Upload then sends it to the altimeter.</source>
        <extracomment>&quot;Apply&quot; and &quot;Upload&quot; are the buttons of that name.</extracomment>
        <translation>«&#xa0;Appliquer&#xa0;» place le plan dans la fenêtre. «&#xa0;Envoyer&#xa0;» le transmet ensuite à l&apos;altimètre.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Values outside what the alarm dialog takes</source>
        <translation>Valeurs hors de la plage acceptée par les détails de l&apos;alarme</translation>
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
        <translation>ajouter l&apos;alarme à %1</translation>
    </message>
    <message>
        <source>change the alarm at %1</source>
        <extracomment>A step of the history: %1 is the altitude of the alarm edited (&quot;1000 m&quot;).</extracomment>
        <translation>modifier l&apos;alarme à %1</translation>
    </message>
    <message>
        <source>change the alarm at %1 to %2</source>
        <extracomment>A step of the history: the alarm edited, from its old altitude (%1) to its new one (%2).</extracomment>
        <translation>passer l&apos;alarme de %1 à %2</translation>
    </message>
    <message>
        <source>delete the alarm at %1</source>
        <extracomment>A step of the history: %1 is the deleted alarm&apos;s altitude (&quot;1000 m&quot;).</extracomment>
        <translation>supprimer l&apos;alarme à %1</translation>
    </message>
    <message>
        <source>sort by altitude, lowest first</source>
        <extracomment>A step of the history: a click on the Altitude header.</extracomment>
        <translation>trier par altitude, la plus basse d&apos;abord</translation>
    </message>
    <message>
        <source>sort by altitude, highest first</source>
        <extracomment>A step of the history: a click on the Altitude header.</extracomment>
        <translation>trier par altitude, la plus haute d&apos;abord</translation>
    </message>
    <message>
        <source>turn %1 on</source>
        <extracomment>A step of the history: %1 is a switch&apos;s name (&quot;Metric Units&quot;).</extracomment>
        <translation>activer %1</translation>
    </message>
    <message>
        <source>turn %1 off</source>
        <extracomment>A step of the history: %1 is a switch&apos;s name (&quot;Metric Units&quot;).</extracomment>
        <translation>désactiver %1</translation>
    </message>
    <message>
        <source>set %1 to %2</source>
        <extracomment>A step of the history: %1 is a list&apos;s name (&quot;Hard Deck Speed&quot;), %2 the entry chosen (&quot;High&quot;).</extracomment>
        <translation>régler %1 sur %2</translation>
    </message>
    <message>
        <source>apply the plan %1</source>
        <extracomment>A step of the history: Apply in the preview of a plan file; %1 is its name (&quot;team.altplan&quot;).</extracomment>
        <translation>appliquer le plan %1</translation>
    </message>
    <message>
        <source>restore the backup of %1</source>
        <extracomment>A step of the history: Apply in the preview of a backup; %1 is when it was saved (&quot;2024-05-01 14:34:56&quot;).</extracomment>
        <translation>restaurer la sauvegarde du %1</translation>
    </message>
    <message>
        <source>show altimeter %1&apos;s settings</source>
        <extracomment>A step of the history: the settings of another altimeter plugged in taken into the window; %1 is its serial number.</extracomment>
        <translation>afficher les réglages de l&apos;altimètre %1</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <extracomment>The Undo button&apos;s tooltip; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redo: %1</source>
        <extracomment>The Redo button&apos;s tooltip; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <extracomment>Said after an undo; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Annulé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <extracomment>Said after a redo; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Rétabli&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>PortErrorDialog</name>
    <message>
        <source>Ostrevan Classic could not list the serial ports: %1.</source>
        <extracomment>%1 is the system&apos;s reason, as the serial library gives it.</extracomment>
        <translation>Ostrevan Classic n&apos;a pas pu lister les ports série&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Ostrevan Classic could not use the port %1: %2.</source>
        <extracomment>%1 is the port&apos;s name (/dev/ttyACM0, COM3), %2 the system&apos;s reason, as the serial library gives it.</extracomment>
        <translation>Ostrevan Classic n&apos;a pas pu utiliser le port %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>You may not open this port yet. Install the ostrevan-classic package, whose udev rule gives you access, then unplug the altimeter and plug it in again. Or join the dialout group (sudo usermod -aG dialout $USER) and log out and in again.</source>
        <extracomment>Keep the package name, the group name and the command as they are.</extracomment>
        <translation>Vous n&apos;avez pas encore le droit d&apos;ouvrir ce port. Installez le paquet ostrevan-classic, dont la règle udev vous en donne l&apos;accès, puis débranchez l&apos;altimètre et rebranchez-le. Ou rejoignez le groupe dialout (sudo usermod -aG dialout $USER), puis fermez votre session et rouvrez-la.</translation>
    </message>
    <message>
        <source>Then press Connect again.</source>
        <translation>Appuyez ensuite de nouveau sur «&#xa0;Connecter&#xa0;».</translation>
    </message>
    <message>
        <source>Another program holds the port, such as a serial terminal or another copy of this tool. Close it, then press Connect again.</source>
        <translation>Un autre programme occupe le port, par exemple un terminal série ou une autre fenêtre de cet outil. Fermez-le, puis appuyez de nouveau sur «&#xa0;Connecter&#xa0;».</translation>
    </message>
    <message>
        <source>Unplug the altimeter, plug it in again and press Connect.</source>
        <translation>Débranchez l&apos;altimètre, rebranchez-le et appuyez sur «&#xa0;Connecter&#xa0;».</translation>
    </message>
    <message>
        <source>Cannot use the altimeter&apos;s port</source>
        <translation>Impossible d&apos;utiliser le port de l&apos;altimètre</translation>
    </message>
    <message>
        <source>Altimeter disconnected. Plug it in again: your changes are kept.</source>
        <translation>Altimètre déconnecté. Rebranchez-le&#xa0;: vos modifications sont conservées.</translation>
    </message>
    <message>
        <source>Altimeter disconnected</source>
        <translation>Altimètre déconnecté</translation>
    </message>
</context>
<context>
    <name>PortHolder</name>
    <message>
        <source>process %1</source>
        <translation>processus %1</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1, processus %2</translation>
    </message>
</context>
<context>
    <name>ReadCommand</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>plan written to %1</source>
        <translation>plan écrit dans %1</translation>
    </message>
</context>
<context>
    <name>RowList</name>
    <message>
        <source>%1:</source>
        <extracomment>The heading over a list in a dialog: %1 is the list&apos;s name (&quot;Changes&quot;), then a colon.</extracomment>
        <translation>%1&#xa0;:</translation>
    </message>
</context>
<context>
    <name>SendFailure</name>
    <message>
        <source>the serial library reported a failure without a reason (result %1)</source>
        <extracomment>%1 is the library&apos;s negative result code.</extracomment>
        <translation>la bibliothèque série a signalé un échec sans en donner la raison (résultat %1)</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes went out before the write gave up (the command byte), so its data was not sent</source>
        <extracomment>The write cut short was that of the command byte (&quot;only 0 of 1 bytes&quot;); the command&apos;s data was then not sent at all.</extracomment>
        <translation>l&apos;écriture s&apos;est interrompue après %1 octets sur %2 (à l&apos;octet de commande), ses données n&apos;ont donc pas été envoyées</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes went out before the write gave up</source>
        <translation>l&apos;écriture s&apos;est interrompue après %1 octets sur %2</translation>
    </message>
    <message>
        <source>Reason: %1.</source>
        <extracomment>%1 is why, starting in lower case: the system&apos;s reason or &quot;only 3 of 157 bytes went out before the write gave up&quot;.</extracomment>
        <translation>Raison&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>SerialPortProvider</name>
    <message>
        <source>the settings reply could not be read (result %1)</source>
        <translation>la réponse contenant les réglages n&apos;a pas pu être lue (résultat %1)</translation>
    </message>
    <message>
        <source>no reply within %1 ms</source>
        <translation>aucune réponse en %1 ms</translation>
    </message>
    <message>
        <source>a reply of %1 bytes, too short to hold the settings</source>
        <translation>une réponse de %1 octets, trop courte pour contenir les réglages</translation>
    </message>
    <message>
        <source>the reply&apos;s tag is wrong</source>
        <translation>l&apos;étiquette de la réponse est incorrecte</translation>
    </message>
</context>
<context>
    <name>SettingsUpload</name>
    <message>
        <source>Upload failed</source>
        <translation>Échec de l&apos;envoi</translation>
    </message>
    <message>
        <source>The altimeter did not get the settings. Your changes are still here, not on the device.</source>
        <translation>L&apos;altimètre n&apos;a pas reçu les réglages. Vos modifications sont toujours ici, pas dans l&apos;altimètre.</translation>
    </message>
    <message>
        <source>Check that the altimeter is plugged in and switched on, then press Upload again. If it was unplugged, plug it in again: the window reconnects by itself and keeps your changes.</source>
        <translation>Vérifiez que l&apos;altimètre est branché et allumé, puis appuyez de nouveau sur «&#xa0;Envoyer&#xa0;». S&apos;il a été débranché, rebranchez-le&#xa0;: la fenêtre se reconnecte d&apos;elle-même et conserve vos modifications.</translation>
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
        <translation>Envoyée, absente de l&apos;altimètre&#xa0;: %1</translation>
    </message>
    <message>
        <source>On the altimeter, not sent: %1</source>
        <extracomment>%1 is an alarm that the altimeter holds but that was not sent.</extracomment>
        <translation>Dans l&apos;altimètre, non envoyée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The alarms are in another order.</source>
        <translation>Les alarmes sont dans un autre ordre.</translation>
    </message>
    <message>
        <source>Serial number: from %1 to %2</source>
        <extracomment>%1 is the serial number sent, %2 the one the altimeter holds.</extracomment>
        <translation>Numéro de série&#xa0;: de %1 à %2</translation>
    </message>
    <message>
        <source>The difference is in bytes the window does not show.</source>
        <translation>La différence porte sur des octets que la fenêtre n&apos;affiche pas.</translation>
    </message>
    <message>
        <source>The altimeter does not hold the new settings</source>
        <translation>L&apos;altimètre ne contient pas les nouveaux réglages</translation>
    </message>
    <message>
        <source>The settings went out, but the altimeter answered the check with others. Each line says what was sent, then what it holds:</source>
        <translation>Les réglages sont partis, mais l&apos;altimètre a répondu à la vérification avec d&apos;autres réglages. Chaque ligne indique ce qui a été envoyé, puis ce qu&apos;il contient&#xa0;:</translation>
    </message>
    <message>
        <source>Your changes are still here, not on the device. Press Upload again; if this comes back, the altimeter may need service.</source>
        <translation>Vos modifications sont toujours ici, pas dans l&apos;altimètre. Appuyez de nouveau sur «&#xa0;Envoyer&#xa0;»&#x202f;; si cela se reproduit, l&apos;altimètre a peut-être besoin d&apos;une révision.</translation>
    </message>
    <message>
        <source>Upload without a backup?</source>
        <translation>Envoyer sans sauvegarde&#x202f;?</translation>
    </message>
    <message>
        <source>No backup could be saved: %1.</source>
        <extracomment>%1 is why, starting in lower case (&quot;cannot make the folder /home/ann/...: Permission denied&quot;).</extracomment>
        <translation>Aucune sauvegarde n&apos;a pu être enregistrée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>If you upload anyway, what the altimeter holds now cannot be restored from this computer.</source>
        <translation>Si vous envoyez quand même, ce que contient l&apos;altimètre en ce moment ne pourra pas être restauré depuis cet ordinateur.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Upload anyway</source>
        <translation>Envoyer quand même</translation>
    </message>
    <message>
        <source>The altimeter has room for %1 alarms. This one will not be written: %2.</source>
        <extracomment>%1 is the device&apos;s number of alarm slots (20), %2 the altitude of the one alarm beyond them (&quot;300 m&quot;).</extracomment>
        <translation>L&apos;altimètre peut contenir %1 alarmes. Celle-ci ne sera pas écrite&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>The altimeter has room for %1 alarms. These %n will not be written: %2.</source>
        <extracomment>%n is how many alarms are beyond the device&apos;s slots (2 or more), %1 the number of slots (20), %2 their altitudes (&quot;300 m, 200 m&quot;).</extracomment>
        <translation>
            <numerusform>L&apos;altimètre peut contenir %1 alarmes. %n alarme ne sera pas écrite&#xa0;: %2.</numerusform>
            <numerusform>L&apos;altimètre peut contenir %1 alarmes. Ces %n alarmes ne seront pas écrites&#xa0;: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Upload the first 20 alarms?</source>
        <translation>Envoyer les 20 premières alarmes&#x202f;?</translation>
    </message>
    <message>
        <source>Upload the first 20</source>
        <translation>Envoyer les 20 premières</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>Altimeter %1 is plugged in, and the window&apos;s settings are from altimeter %2. Answer the question about altimeter %1 first: keep your changes for it, or show its settings.</source>
        <extracomment>%1 is the serial number of the altimeter plugged in, %2 that of the one the window&apos;s settings are from.</extracomment>
        <translation>L&apos;altimètre %1 est branché, mais les réglages de la fenêtre sont ceux de l&apos;altimètre %2. Répondez d&apos;abord à la question sur l&apos;altimètre %1 : conserver vos modifications pour lui, ou afficher ses réglages.</translation>
    </message>
</context>
<context>
    <name>TestAlarmCommand</name>
    <message>
        <source>only %1 of %2 bytes went out</source>
        <translation>seulement %1 octets sur %2 sont partis</translation>
    </message>
    <message>
        <source>the altimeter was unplugged</source>
        <translation>l&apos;altimètre a été débranché</translation>
    </message>
    <message>
        <source>the altimeter is not connected</source>
        <translation>l&apos;altimètre n&apos;est pas connecté</translation>
    </message>
    <message>
        <source>trial alarm sent</source>
        <translation>alarme d&apos;essai envoyée</translation>
    </message>
    <message>
        <source>the trial alarm was not sent: %1</source>
        <translation>l&apos;alarme d&apos;essai n&apos;a pas été envoyée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>Upgrade to Wireless</source>
        <translation>Passer au sans-fil</translation>
    </message>
    <message>
        <source>A wireless Ostrevan altimeter</source>
        <translation>Un altimètre Ostrevan sans fil</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Voir le site web</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>A picture of the wireless Ostrevan altimeter. Visit Website opens its page in your web browser.</source>
        <translation>Une image de l’altimètre sans fil Ostrevan. « Voir le site web » ouvre sa page dans votre navigateur.</translation>
    </message>
</context>
<context>
    <name>WriteCommand</name>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 n&apos;a pas pu être lu&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n alarms, and an altimeter has room for %2</source>
        <comment>%1 holds %n alarm, and an altimeter has room for %2</comment>
        <translation>
            <numerusform>%1 contient %n alarme, et un altimètre a de la place pour %2</numerusform>
            <numerusform>%1 contient %n alarmes, et un altimètre a de la place pour %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 (--force writes it all the same)</source>
        <translation>%1&#xa0;: %2 (--force l&apos;écrit quand même)</translation>
    </message>
    <message numerus="yes">
        <source>Write this plan to %n altimeters (%1)? [y/N] </source>
        <comment>Write this plan to %n altimeter (%1)? [y/N] </comment>
        <translation>
            <numerusform>Écrire ce plan sur %n altimètre (%1)&#x202f;? [y/N] </numerusform>
            <numerusform>Écrire ce plan sur %n altimètres (%1)&#x202f;? [y/N] </numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>nothing was written: without a terminal, write needs --yes</source>
        <translation>rien n&apos;a été écrit&#xa0;: sans terminal, write demande --yes</translation>
    </message>
    <message>
        <source>not chosen</source>
        <translation>non choisi</translation>
    </message>
    <message>
        <source>nothing was written: no altimeter answered with serial number %1</source>
        <translation>rien n&apos;a été écrit&#xa0;: aucun altimètre n&apos;a répondu avec le numéro de série %1</translation>
    </message>
    <message>
        <source>nothing was written: no altimeter answered with serial number %1 (%2)</source>
        <translation>rien n&apos;a été écrit&#xa0;: aucun altimètre n&apos;a répondu avec le numéro de série %1 (%2)</translation>
    </message>
    <message>
        <source>nothing was written: %1</source>
        <translation>rien n&apos;a été écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is held by another program (%2)</source>
        <translation>%1 est occupé par un autre programme (%2)</translation>
    </message>
    <message>
        <source>%1 is held by %2</source>
        <translation>%1 est occupé par %2</translation>
    </message>
    <message>
        <source>nothing was written: another program holds a port of this run</source>
        <translation>rien n&apos;a été écrit&#xa0;: un autre programme occupe un port de cette exécution</translation>
    </message>
    <message>
        <source>nothing was written, to any altimeter: %1</source>
        <translation>rien n&apos;a été écrit, sur aucun altimètre&#xa0;: %1</translation>
    </message>
    <message>
        <source>not written: the run was interrupted before its write</source>
        <translation>non écrit&#xa0;: l&apos;exécution a été interrompue avant son écriture</translation>
    </message>
    <message>
        <source>interrupted; each altimeter is named above with what it holds</source>
        <translation>interrompu&#x202f;; chaque altimètre est nommé ci-dessus avec ce qu&apos;il contient</translation>
    </message>
    <message>
        <source>dry run: nothing was written</source>
        <translation>essai à blanc&#xa0;: rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>without a terminal, %1 needs --yes (or --dry-run)</source>
        <translation>sans terminal, %1 demande --yes (ou --dry-run)</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1&#x202f;; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>there is no backup of altimeter %1 in %2; nothing was written</source>
        <translation>il n&apos;y a pas de sauvegarde de l&apos;altimètre %1 dans %2&#x202f;; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>restoring %1</source>
        <translation>restauration de %1</translation>
    </message>
</context>
<context>
    <name>WriteReport</name>
    <message>
        <source>%1 (altimeter %2)</source>
        <translation>%1 (altimètre %2)</translation>
    </message>
    <message>
        <source>Changed: %1</source>
        <translation>Modifiée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <translation>Supprimée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Added: %1</source>
        <translation>Ajoutée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The same alarms, in another order</source>
        <translation>Les mêmes alarmes, dans un autre ordre</translation>
    </message>
    <message>
        <source>Nothing changes: the plan holds what the altimeter holds.</source>
        <translation>Rien ne change&#xa0;: le plan contient ce que contient l&apos;altimètre.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Remarque&#xa0;: %1</translation>
    </message>
    <message>
        <source>did not answer: %1</source>
        <translation>n&apos;a pas répondu&#xa0;: %1</translation>
    </message>
    <message>
        <source>This plan was saved from altimeter %1; not from %2</source>
        <translation>Ce plan a été enregistré depuis l&apos;altimètre %1&#x202f;; pas depuis %2</translation>
    </message>
    <message>
        <source>written and checked</source>
        <translation>écrit et vérifié</translation>
    </message>
    <message>
        <source>written, but it DIFFERS: %1</source>
        <translation>écrit, mais il DIFFÈRE&#xa0;: %1</translation>
    </message>
    <message>
        <source>written, but UNANSWERED: %1</source>
        <translation>écrit, mais SANS RÉPONSE&#xa0;: %1</translation>
    </message>
    <message>
        <source>FAILED: %1</source>
        <translation>ÉCHEC&#xa0;: %1</translation>
    </message>
    <message>
        <source>(backup %1)</source>
        <translation>(sauvegarde %1)</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n altimeters were not written and checked: %2</source>
        <comment>%1 of %n altimeter was not written and checked: %2</comment>
        <translation>
            <numerusform>%1 altimètre sur %n non écrit et vérifié&#xa0;: %2</numerusform>
            <numerusform>%1 sur %n altimètres non écrits et vérifiés&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n altimeters were not read: %2</source>
        <comment>%1 of %n altimeter was not read: %2</comment>
        <translation>
            <numerusform>%1 altimètre sur %n non lu&#xa0;: %2</numerusform>
            <numerusform>%1 sur %n altimètres non lus&#xa0;: %2</numerusform>
        </translation>
    </message>
</context>
</TS>
