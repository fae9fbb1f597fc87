<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AlarmDetails</name>
    <message>
        <source>Trial alarm failed</source>
        <translation>Falló la alarma de prueba</translation>
    </message>
    <message>
        <source>The altimeter did not sound the trial alarm.</source>
        <translation>El altímetro no hizo sonar la alarma de prueba.</translation>
    </message>
    <message>
        <source>Check that the altimeter is plugged in and switched on, then press Test again. If it was unplugged, plug it in again: the window reconnects by itself.</source>
        <translation>Compruebe que el altímetro esté conectado y encendido, y vuelva a pulsar «Probar». Si se desconectó, vuelva a conectarlo: la ventana se reconecta sola.</translation>
    </message>
    <message>
        <source>Please enter a valid number</source>
        <translation>Introduzca un número válido (con punto, p. ej. 2.5)</translation>
    </message>
    <message>
        <source>Alarm Details</source>
        <translation>Detalles de la alarma</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>Sounds the alarm as entered on the altimeter, without saving it.</extracomment>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>meters</source>
        <extracomment>The unit beside the altitude field.</extracomment>
        <translation>metros</translation>
    </message>
    <message>
        <source>feet</source>
        <extracomment>The unit beside the altitude field.</extracomment>
        <translation>pies</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>The unit beside the duration field.</extracomment>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Tone</source>
        <extracomment>The alarm&apos;s tone, chosen by its number (0 to 7).</extracomment>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Volume: </source>
        <extracomment>The caption before the volume slider, with its space before the slider.</extracomment>
        <translation>Volumen: </translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Altitude must be between 0 and %1 meters</source>
        <translation>La altura debe estar entre 0 y %1 metros</translation>
    </message>
    <message>
        <source>Altitude must be between 0 and %1 feet</source>
        <translation>La altura debe estar entre 0 y %1 pies</translation>
    </message>
    <message>
        <source>Duration must be between 0 and %1 seconds</source>
        <translation>La duración debe estar entre 0 y %1 segundos</translation>
    </message>
</context>
<context>
    <name>AlarmEditing</name>
    <message>
        <source>The alarm list was replaced</source>
        <translation>La lista de alarmas se ha sustituido</translation>
    </message>
    <message>
        <source>While the alarm dialog was open, the window took the altimeter&apos;s settings, so nothing was saved into its list. You typed: %1.</source>
        <extracomment>%1 is the alarm typed in the dialog (&quot;1000 m, tone 2, volume 128, 1.3 s&quot;).</extracomment>
        <translation>Mientras los detalles de la alarma estaban abiertos, la ventana tomó los ajustes del altímetro, así que no se guardó nada en su lista. Usted escribió: %1.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Add as a new alarm</source>
        <translation>Añadir como alarma nueva</translation>
    </message>
</context>
<context>
    <name>AlarmLadder</name>
    <message>
        <source>Alarm plan</source>
        <extracomment>The name of the picture of the alarms on an altitude scale.</extracomment>
        <translation>Plan de alarmas</translation>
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
        <translation>Sin alarmas</translation>
    </message>
    <message>
        <source>%1 (not uploaded)</source>
        <extracomment>%1 is an alarm&apos;s label (&quot;300 m, tone 2, 2.5 s&quot;) of an alarm after the 20th.</extracomment>
        <translation>%1 (no se enviará)</translation>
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
        <translation>alarma %1 (%2): %3 %4 está fuera del rango que admiten los detalles de la alarma (%5)</translation>
    </message>
    <message>
        <source>altitude</source>
        <translation>altura</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>de 0 a %1</translation>
    </message>
    <message>
        <source>tone</source>
        <translation>tono</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>duración</translation>
    </message>
    <message>
        <source>more than 0 s, up to 10 s</source>
        <translation>más de 0 s y hasta 10 s</translation>
    </message>
</context>
<context>
    <name>AlarmTable</name>
    <message>
        <source>Alarms</source>
        <translation>Alarmas</translation>
    </message>
</context>
<context>
    <name>AlarmTableModel</name>
    <message>
        <source>Only the first 20 alarms fit on the device; this one is not uploaded.</source>
        <extracomment>The tooltip of an alarm row after the 20th.</extracomment>
        <translation>En el altímetro solo caben las 20 primeras alarmas; esta no se enviará.</translation>
    </message>
    <message>
        <source>Selected</source>
        <extracomment>What assistive technology says of a row&apos;s tick box.</extracomment>
        <translation>Seleccionada</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>No seleccionada</translation>
    </message>
    <message>
        <source>Select rows</source>
        <extracomment>The tick-box column&apos;s name for assistive technology.</extracomment>
        <translation>Seleccionar filas</translation>
    </message>
    <message>
        <source>%1. Not uploaded: %2</source>
        <extracomment>A cell&apos;s description for assistive technology: %1 is its column (&quot;Tone&quot;), %2 why the row is not uploaded.</extracomment>
        <translation>%1. No se enviará: %2</translation>
    </message>
    <message>
        <source>sorted ascending</source>
        <extracomment>How the altitude column is sorted, said by assistive technology.</extracomment>
        <translation>orden ascendente</translation>
    </message>
    <message>
        <source>sorted descending</source>
        <translation>orden descendente</translation>
    </message>
    <message>
        <source>all rows selected</source>
        <translation>todas las filas seleccionadas</translation>
    </message>
    <message>
        <source>some rows selected</source>
        <translation>algunas filas seleccionadas</translation>
    </message>
    <message>
        <source>no row selected</source>
        <translation>ninguna fila seleccionada</translation>
    </message>
    <message>
        <source>Altitude (m)</source>
        <translation>Altura (m)</translation>
    </message>
    <message>
        <source>Altitude (ft)</source>
        <translation>Altura (ft)</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Tone</source>
        <extracomment>A column header: the alarm&apos;s tone number.</extracomment>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
</context>
<context>
    <name>AltimeterChoice</name>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>there is no port %1 (the ports listed: %2)</source>
        <translation>no hay ningún puerto %1 (los puertos listados: %2)</translation>
    </message>
    <message>
        <source>%1 is not an altimeter: its USB manufacturer is &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>%1 no es un altímetro: su fabricante USB es «%2», no «%3»</translation>
    </message>
    <message>
        <source>%1 is not an altimeter: it has no USB manufacturer, not &quot;%2&quot;</source>
        <translation>%1 no es un altímetro: no tiene fabricante USB, no «%2»</translation>
    </message>
    <message>
        <source>the serial ports could not be listed: %1</source>
        <translation>no se pudieron listar los puertos serie: %1</translation>
    </message>
    <message>
        <source>no altimeter is plugged in: no serial port&apos;s USB manufacturer is &quot;%1&quot; (the ports listed: %2)</source>
        <translation>no hay ningún altímetro conectado: ningún puerto serie tiene «%1» como fabricante USB (los puertos listados: %2)</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message numerus="yes">
        <source>%n altimeters answer; say which with %1 (see &quot;%2&quot;):</source>
        <comment>%n altimeter answers; say which with %1 (see &quot;%2&quot;):</comment>
        <translation>
            <numerusform>responde %n altímetro; diga cuál con %1 (vea «%2»):</numerusform>
            <numerusform>responden %n altímetros; diga cuál con %1 (vea «%2»):</numerusform>
        </translation>
    </message>
    <message>
        <source>--port PORT, --serial N (repeatable) or --all</source>
        <translation>--port PUERTO, --serial N (repetible) o --all</translation>
    </message>
    <message>
        <source>--port PORT or --serial N</source>
        <translation>--port PUERTO o --serial N</translation>
    </message>
    <message>
        <source>no altimeter answered with serial number %1</source>
        <translation>ningún altímetro respondió con el número de serie %1</translation>
    </message>
    <message>
        <source>no altimeter answered with serial number %1 (%2)</source>
        <translation>ningún altímetro respondió con el número de serie %1 (%2)</translation>
    </message>
    <message>
        <source>no altimeter answered (%1)</source>
        <translation>ningún altímetro respondió (%1)</translation>
    </message>
</context>
<context>
    <name>AltimeterSession</name>
    <message>
        <source>its reply&apos;s tag is wrong (not this program&apos;s altimeter, or another key)</source>
        <translation>la firma de su respuesta es incorrecta (no es un altímetro de este programa, u otra clave)</translation>
    </message>
    <message>
        <source>no settings in its reply within %1 ms</source>
        <translation>ningún ajuste en su respuesta en %1 ms</translation>
    </message>
    <message numerus="yes">
        <source>altimeter %1, firmware %2, %n jumps</source>
        <comment>altimeter %1, firmware %2, %n jump</comment>
        <translation>
            <numerusform>altímetro %1, firmware %2, %n salto</numerusform>
            <numerusform>altímetro %1, firmware %2, %n saltos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AltimeterWrite</name>
    <message>
        <source>already holds this plan; not written</source>
        <translation>ya tiene este plan; no escrito</translation>
    </message>
    <message>
        <source>not written: the run was interrupted before its write</source>
        <translation>no escrito: la ejecución se interrumpió antes de su escritura</translation>
    </message>
    <message>
        <source>no backup could be saved, so nothing was written: %1</source>
        <translation>no se pudo guardar ninguna copia de seguridad, así que no se escribió nada: %1</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes went out</source>
        <translation>solo salieron %1 de %2 bytes</translation>
    </message>
    <message>
        <source>the altimeter was unplugged; nothing was sent</source>
        <translation>el altímetro se desconectó; no se envió nada</translation>
    </message>
    <message>
        <source>the altimeter is not connected; nothing was sent</source>
        <translation>el altímetro no está conectado; no se envió nada</translation>
    </message>
    <message>
        <source>the altimeter answered the check with other settings than were sent</source>
        <translation>el altímetro respondió a la comprobación con otros ajustes que los enviados</translation>
    </message>
    <message>
        <source>the altimeter did not answer the check: %1</source>
        <translation>el altímetro no respondió a la comprobación: %1</translation>
    </message>
</context>
<context>
    <name>BackupListDialog</name>
    <message>
        <source>Restore backup</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
    <message>
        <source>Altimeter %1 held these settings before an upload. The one you open is shown with its changes before anything is applied.</source>
        <extracomment>%1 is the altimeter&apos;s serial number.</extracomment>
        <translation>El altímetro %1 tenía esta configuración antes de un envío. La copia que abra se muestra con sus cambios antes de aplicar nada.</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Opens the chosen backup in the plan&apos;s preview.</extracomment>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>BackupsCommand</name>
    <message numerus="yes">
        <source>%n alarms</source>
        <comment>%n alarm</comment>
        <translation>
            <numerusform>%n alarma</numerusform>
            <numerusform>%n alarmas</numerusform>
        </translation>
    </message>
    <message>
        <source>metric</source>
        <translation>métrico</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>pies</translation>
    </message>
    <message>
        <source>altimeter %1 (%2):</source>
        <translation>altímetro %1 (%2):</translation>
    </message>
    <message>
        <source>no backups yet</source>
        <translation>aún no hay copias de seguridad</translation>
    </message>
    <message>
        <source>no backups yet in %1</source>
        <translation>aún no hay copias de seguridad en %1</translation>
    </message>
    <message numerus="yes">
        <source>%n jumps</source>
        <comment>%n jump</comment>
        <translation>
            <numerusform>%n salto</numerusform>
            <numerusform>%n saltos</numerusform>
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
Cada puerto serie con su fabricante USB; a cada puerto del fabricante del
altímetro (KYR7) se le piden sus ajustes, a todos a la vez, y muestra su número
de serie, su ID de firmware, su número de saltos y su número de alarmas, o por
qué no respondió.
  --serial N   solo los altímetros con número de serie N (repetible)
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
        <translation>Uso: ostrevan-cli read [--port PUERTO | --serial N] [-o ARCHIVO] [--json]
El plan del altímetro (sus tres opciones y sus alarmas), como archivo de plan
(.altplan) escrito en ARCHIVO, o en la salida estándar. Con varios altímetros
conectados, diga cuál: sin --port ni --serial se niega (estado 2) y los lista.
  -p, --port PUERTO   el altímetro en PUERTO (/dev/ttyACM0 o ttyACM0)
  -s, --serial N      el altímetro con número de serie N
  -o, --output ARCHIVO el archivo de plan que escribir (reemplazado entero, nunca
                      en el sitio, como hace «Guardar plan» en la ventana: se
                      siguen los enlaces, se conservan los permisos); - para la
                      salida estándar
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
        <translation>Uso: ostrevan-cli write ARCHIVO [--port PUERTO | --serial N... | --all]
                          [--dry-run] [--yes] [--force] [--json]
Escribe el archivo de plan ARCHIVO en el altímetro, o con --all en cada
altímetro, cada uno por su propia conexión al mismo tiempo. Para cada uno: lo
que cambia el plan, una copia de seguridad de lo que tiene, la escritura, y una
relectura comparada con lo enviado. Cada altímetro conserva su número de serie,
su ID de firmware y su número de saltos.
Cada puerto se bloquea antes de la primera escritura: si otro programa ocupa
uno, no se escribe nada en ningún altímetro, y la ejecución dice quién ocupa
cada puerto.
  -p, --port PUERTO  el altímetro en PUERTO
  -s, --serial N     el altímetro con número de serie N (repetible: cada uno de
                     ellos)
  --all        cada altímetro conectado
               Sin ninguna de estas, el único altímetro que responde; con
               varios, no se escribe nada (estado 2) y se listan.
  -n, --dry-run  muestra lo que cambiaría y no escribe nada, ni copias
  --force      escribe valores que el diálogo de alarma de la ventana rechaza
               (una altura por encima de 8000 m, un tono por encima de 7, una
               duración de 0 o de más de 10 s); sin ella, ese plan se rechaza
               con el estado 2
  -y, --yes    escribe sin preguntar; necesario cuando la entrada estándar no
               es un terminal (en uno, el programa pregunta una vez antes de
               escribir)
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
                               [--port PUERTO | --serial N] [--json]
Hace sonar una alarma de prueba en el altímetro.
  --tone N        el tono, de 0 a 255 (la ventana ofrece de 0 a 7)
  --seconds S     cuánto dura, de 0.001 a 65.535 segundos (con punto decimal)
  --volume V      de 0 a 255
  --port PUERTO   el altímetro en PUERTO
  --serial N      el altímetro con número de serie N
                  Sin ninguno de los dos, el único altímetro que responde; con
                  varios, no se envía nada (estado 2) y se listan.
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
Las copias de seguridad que la ventana y ostrevan-cli hacen antes de cada
escritura, la más reciente primero, de cada altímetro o del altímetro N
(repetible). Están en $XDG_DATA_HOME/Ostrevan Classic/backups/&lt;número de serie&gt;/
(~/.local/share si XDG_DATA_HOME no está definido).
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
        <translation>Uso: ostrevan-cli restore --serial N [ARCHIVO] [--dry-run] [--yes] [--json]
Vuelve a escribir en el altímetro N su copia de seguridad más reciente, o el
archivo de plan ARCHIVO, como hace write: la vista previa, la pregunta, una
copia de lo que tiene ahora, la escritura y la relectura. Lo que tenía un
altímetro vuelve tal cual, incluso valores que el diálogo de alarma de la
ventana rechaza. Vea «ostrevan-cli backups --serial N» para sus copias.
  -s, --serial N  el altímetro que restaurar (obligatorio)
  -n, --dry-run   muestra lo que cambiaría y no escribe nada
  -y, --yes       escribe sin preguntar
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
        <translation>Uso: ostrevan-cli [--json] COMANDO [OPCIONES]
Lee, escribe, comprueba y respalda altímetros acústicos Ostrevan por USB, todos
los altímetros de un hub a la vez.

Comandos:
  list        cada puerto serie, y lo que responde cada altímetro
  read        el plan de un altímetro, como archivo de plan o en la salida
              estándar
  write       un archivo de plan a un altímetro o a todos, cada uno respaldado
              y comprobado
  test-alarm  hace sonar una alarma de prueba en un altímetro
  backups     las copias de seguridad hechas antes de cada escritura, la más
              reciente primero
  restore     vuelve a escribir en un altímetro su copia más reciente (o un
              archivo de plan)

Opciones:
  --json      un objeto JSON por altímetro, uno por línea, en inglés
  -q, --quiet solo las líneas de resultado (write no muestra vistas previas;
              la pregunta sigue nombrando cada altímetro)
  -v, --verbose  cada paso en la salida de errores: los puertos examinados,
              cada conexión establecida y bloqueo de puerto, copia, escritura y
              comprobación (no con -q); la salida estándar no cambia
  --demo[=N]  N altímetros simulados (3 por omisión, 20 como máximo) en lugar
              de los puertos USB, para probar cada comando sin hardware; cada
              ejecución parte de los mismos altímetros, y sus copias van a una
              carpeta propia (backups-demo)
  --help      este texto; tras un comando, el del comando
  -V, --version  la versión
Opciones cortas: -p --port, -s --serial, -n --dry-run, -y --yes, -h --help;
«--» termina las opciones (un nombre de archivo puede empezar entonces por -).

Estado de salida: 0 cada altímetro servido y comprobado (o ya tenía el plan),
1 al menos uno falló o no se comprobó (cada uno se nombra con su motivo), 2 un
error de uso (o responden varios altímetros y no se nombra ninguno), 3 no se
encontró ningún altímetro o ninguno respondió, 4 se respondió que no a la
pregunta de write, 130 write interrumpido (Ctrl+C, SIGTERM) sin ninguna
escritura fallida: una escritura en curso termina, ninguna empieza después, y
se nombra cada altímetro.
</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 admite un número entero de %2 a %3, no «%4»</translation>
    </message>
    <message>
        <source>--seconds takes a number of seconds from 0.001 to 65.535, not &quot;%1&quot;</source>
        <translation>--seconds admite un número de segundos de 0.001 a 65.535, no «%1»</translation>
    </message>
    <message>
        <source>there is no command &quot;%1&quot; (list, read, write, test-alarm, backups, restore)</source>
        <translation>no hay ningún comando «%1» (list, read, write, test-alarm, backups, restore)</translation>
    </message>
    <message>
        <source>%1 takes no &quot;%2&quot;</source>
        <translation>%1 no admite «%2»</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>%1 takes no option %2</source>
        <translation>%1 no admite la opción %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>a command is needed (list, read, write, test-alarm, backups, restore)</source>
        <translation>falta un comando (list, read, write, test-alarm, backups, restore)</translation>
    </message>
    <message>
        <source>write needs a plan file</source>
        <translation>write necesita un archivo de plan</translation>
    </message>
    <message>
        <source>restore needs one --serial N: the altimeter to restore</source>
        <translation>restore necesita un --serial N: el altímetro que restaurar</translation>
    </message>
    <message>
        <source>%1 takes one of --port, --serial and --all</source>
        <translation>%1 admite solo una de --port, --serial y --all</translation>
    </message>
    <message>
        <source>%1 takes --port or --serial, not both</source>
        <translation>%1 admite --port o --serial, no ambos</translation>
    </message>
    <message>
        <source>%1 serves one altimeter: one --serial</source>
        <translation>%1 sirve a un solo altímetro: un solo --serial</translation>
    </message>
    <message>
        <source>test-alarm needs --tone, --seconds and --volume</source>
        <translation>test-alarm necesita --tone, --seconds y --volume</translation>
    </message>
    <message>
        <source>--port needs a port&apos;s name</source>
        <translation>--port necesita el nombre de un puerto</translation>
    </message>
    <message>
        <source>--quiet and --verbose do not go together: give one</source>
        <translation>--quiet y --verbose no van juntos: indique solo uno</translation>
    </message>
</context>
<context>
    <name>CliProgram</name>
    <message>
        <source>Try &quot;%1&quot;.</source>
        <translation>Pruebe «%1».</translation>
    </message>
    <message>
        <source>standard output could not be written: %1</source>
        <translation>no se pudo escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>the run stopped on an unexpected fault: %1</source>
        <translation>la ejecución se detuvo por un fallo inesperado: %1</translation>
    </message>
    <message>
        <source>the run stopped on an unexpected fault</source>
        <translation>la ejecución se detuvo por un fallo inesperado</translation>
    </message>
</context>
<context>
    <name>CliSteps</name>
    <message>
        <source>%1 (not an altimeter)</source>
        <translation>%1 (no es un altímetro)</translation>
    </message>
    <message>
        <source>serial ports looked at: none</source>
        <translation>puertos serie examinados: ninguno</translation>
    </message>
    <message>
        <source>serial ports looked at: %1</source>
        <translation>puertos serie examinados: %1</translation>
    </message>
    <message>
        <source>%1: altimeter %2 answered the handshake; its port is locked</source>
        <extracomment>%1 is the port, %2 the altimeter&apos;s serial number.</extracomment>
        <translation>%1: el altímetro %2 respondió al establecer la conexión; su puerto queda bloqueado</translation>
    </message>
    <message>
        <source>%1: no answer to the handshake: %2</source>
        <extracomment>%1 is the port, %2 the reason.</extracomment>
        <translation>%1: sin respuesta al establecer la conexión: %2</translation>
    </message>
    <message>
        <source>%1: what it holds now is backed up in %2</source>
        <extracomment>%1 is the port, %2 the backup file&apos;s path.</extracomment>
        <translation>%1: lo que contiene ahora está guardado como copia en %2</translation>
    </message>
    <message>
        <source>%1: the new settings were sent</source>
        <translation>%1: se envió la nueva configuración</translation>
    </message>
    <message>
        <source>%1: the read-back holds what was sent</source>
        <translation>%1: la comprobación coincide con lo enviado</translation>
    </message>
    <message>
        <source>%1: the read-back holds other settings than were sent</source>
        <translation>%1: la comprobación muestra una configuración distinta de la enviada</translation>
    </message>
    <message>
        <source>%1: the read-back got no answer: %2</source>
        <extracomment>%1 is the port, %2 the reason.</extracomment>
        <translation>%1: la comprobación no obtuvo respuesta: %2</translation>
    </message>
</context>
<context>
    <name>CloseGuard</name>
    <message>
        <source>Upload your changes?</source>
        <translation>¿Enviar sus cambios?</translation>
    </message>
    <message>
        <source>The settings shown differ from those on the altimeter. If you close without uploading, your changes are lost.</source>
        <translation>La configuración que se muestra no es la del altímetro. Si cierra sin enviarla, perderá sus cambios.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close without uploading</source>
        <translation>Cerrar sin enviar</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Settings not checked</source>
        <translation>Configuración sin comprobar</translation>
    </message>
    <message>
        <source>The settings went out, but the altimeter did not answer the check: %1.</source>
        <extracomment>%1 is the reason the connection gives (&quot;no reply within 200 ms&quot;).</extracomment>
        <translation>La configuración se envió, pero el altímetro no respondió a la comprobación: %1.</translation>
    </message>
    <message>
        <source>The window stays open. Press Upload to send them again, or close the window again to leave anyway.</source>
        <translation>La ventana sigue abierta. Pulse «Enviar» para enviarla de nuevo, o vuelva a cerrar la ventana para salir de todos modos.</translation>
    </message>
    <message>
        <source>Save the alarms past the 20th?</source>
        <translation>¿Guardar las alarmas después de la 20.ª?</translation>
    </message>
    <message>
        <source>1 alarm will not be on the altimeter, which has room for %1, and no plan file holds the window&apos;s alarms as they are. Save the plan to keep it: if you close without saving, it is lost.</source>
        <extracomment>%1 is how many alarms the altimeter has room for (20).</extracomment>
        <translation>1 alarma no estará en el altímetro, que tiene espacio para %1, y ningún archivo de plan guarda las alarmas de la ventana tal como están. Guarde el plan para conservarla: si cierra sin guardar, se perderá.</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms will not be on the altimeter, which has room for %1, and no plan file holds the window&apos;s alarms as they are. Save the plan to keep them: if you close without saving, they are lost.</source>
        <extracomment>%n is how many alarms are past the last slot (2 or more), %1 how many alarms the altimeter has room for (20).</extracomment>
        <translation>
            <numerusform>%n alarma no estará en el altímetro, que tiene espacio para %1, y ningún archivo de plan guarda las alarmas de la ventana tal como están. Guarde el plan para conservarla: si cierra sin guardar, se perderá.</numerusform>
            <numerusform>%n alarmas no estarán en el altímetro, que tiene espacio para %1, y ningún archivo de plan guarda las alarmas de la ventana tal como están. Guarde el plan para conservarlas: si cierra sin guardar, se perderán.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Cerrar sin guardar</translation>
    </message>
    <message>
        <source>Save plan…</source>
        <translation>Guardar plan…</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Reads, edits and writes the settings of an Ostrevan audible altimeter on a USB serial port. A plan file given is shown with its changes once the altimeter is connected.</source>
        <translation>Lee, edita y escribe la configuración de un altímetro acústico Ostrevan en un puerto serie USB. Si se indica un archivo de plan, se muestra con sus cambios en cuanto el altímetro esté conectado.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>An alarm plan file (.%1) to open.</source>
        <extracomment>%1 is the plan files&apos; extension, altplan.</extracomment>
        <translation>Un archivo de plan de alarmas (.%1) que abrir.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <extracomment>%1 is the program&apos;s name; &quot;--help&quot; is the option as it is typed.</extracomment>
        <translation>Pruebe «%1 --help».</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>The start of the help; %1 is the program&apos;s name and all that follows it: &quot;ostrevan-classic [options] [plan]&quot;, then the description and the options.</extracomment>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>one plan file at a time, not %1</source>
        <extracomment>Said after the program&apos;s name when more than one plan is given; %1 is how many were.</extracomment>
        <translation>un solo archivo de plan a la vez, no %1</translation>
    </message>
</context>
<context>
    <name>ConnectScreen</name>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Plug in the altimeter by USB.</source>
        <translation>Conecte el altímetro por USB.</translation>
    </message>
    <message>
        <source>Altimeter found on %1.</source>
        <extracomment>%1 is the serial port&apos;s name, such as /dev/ttyACM0 or COM3.</extracomment>
        <translation>Altímetro encontrado en %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Device not found or connection failed</source>
        <translation>No se encontró el dispositivo o falló la conexión</translation>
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
        <translation>%1 El altímetro en %2 todavía no ha respondido; la ventana lo vuelve a intentar.</translation>
    </message>
    <message>
        <source>Reconnected to altimeter %1.</source>
        <extracomment>%1 is the altimeter&apos;s serial number.</extracomment>
        <translation>Reconectado al altímetro %1.</translation>
    </message>
    <message>
        <source>Its own settings changed meanwhile; yours are kept, and Upload would replace them.</source>
        <translation>Sus propios ajustes han cambiado mientras tanto; los suyos se conservan y «Enviar» los sustituiría.</translation>
    </message>
    <message>
        <source>%1 Your changes are kept; they are not on the device yet.</source>
        <extracomment>%1 is the sentence before it: &quot;Connected to altimeter 2718.&quot;</extracomment>
        <translation>%1 Sus cambios se conservan; aún no están en el altímetro.</translation>
    </message>
    <message>
        <source>Not reconnected</source>
        <translation>Sin reconectar</translation>
    </message>
    <message>
        <source>No altimeter answered. Plug it in by USB and switch it on: the window reconnects by itself when it appears.</source>
        <translation>Ningún altímetro respondió. Conéctelo por USB y enciéndalo: la ventana se reconecta sola cuando aparezca.</translation>
    </message>
    <message>
        <source>This is altimeter %1, not %2.</source>
        <extracomment>%1 is the serial number of the altimeter plugged in, %2 that of the one the window&apos;s settings are from.</extracomment>
        <translation>Este es el altímetro %1, no el %2.</translation>
    </message>
    <message>
        <source>The altimeter plugged in now is not the one whose settings the window shows. Keep the window&apos;s switches and alarms to upload them to altimeter %1, or show the settings altimeter %1 holds (the window&apos;s are then dropped).</source>
        <extracomment>%1 is the serial number of the altimeter plugged in.</extracomment>
        <translation>El altímetro conectado ahora no es aquel cuya configuración muestra la ventana. Conserve los interruptores y las alarmas de la ventana para enviarlos al altímetro %1, o muestre la configuración que tiene el altímetro %1 (la de la ventana se descarta).</translation>
    </message>
    <message>
        <source>Connected to altimeter %1.</source>
        <translation>Conectado al altímetro %1.</translation>
    </message>
    <message>
        <source>Keep my changes for this altimeter</source>
        <translation>Conservar mis cambios para este altímetro</translation>
    </message>
    <message>
        <source>Show this altimeter&apos;s settings</source>
        <translation>Ver la configuración de este altímetro</translation>
    </message>
    <message>
        <source>The 1 alarm past the 20th is kept here.</source>
        <translation>La alarma después de la 20.ª se conserva aquí.</translation>
    </message>
    <message>
        <source>The 1 alarm past the 20th is kept here; it is in no file.</source>
        <translation>La alarma después de la 20.ª se conserva aquí; no está en ningún archivo.</translation>
    </message>
    <message numerus="yes">
        <source>The %n alarms past the 20th are kept here.</source>
        <extracomment>%n is how many alarms are past the last slot (2 or more).</extracomment>
        <translation>
            <numerusform>Las %n alarmas después de la 20.ª se conservan aquí.</numerusform>
            <numerusform>Las %n alarmas después de la 20.ª se conservan aquí.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n alarms past the 20th are kept here; they are in no file.</source>
        <extracomment>%n is how many alarms are past the last slot (2 or more).</extracomment>
        <translation>
            <numerusform>Las %n alarmas después de la 20.ª se conservan aquí; no están en ningún archivo.</numerusform>
            <numerusform>Las %n alarmas después de la 20.ª se conservan aquí; no están en ningún archivo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CustomAboutDialog</name>
    <message>
        <source>About the app</source>
        <translation>Acerca de la aplicación</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <source>Ostrevan Classic version %1</source>
        <extracomment>Read by a screen reader in place of &quot;Version: %1&quot;; keep it three words or more.</extracomment>
        <translation>Ostrevan Classic, versión %1</translation>
    </message>
    <message>
        <source>© 2026 Ostrevan Instruments Ltd. All rights reserved.</source>
        <translation>© 2026 Ostrevan Instruments Ltd. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Ostrevan Classic Desktop is a configuration tool for Ostrevan audible altimeters.</source>
        <translation>Ostrevan Classic Desktop es una herramienta de configuración para los altímetros acústicos Ostrevan.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DemoMain</name>
    <message>
        <source>%1 (demo)</source>
        <extracomment>The demo&apos;s window title; %1 is the program&apos;s name, Ostrevan Classic.</extracomment>
        <translation>%1 (demostración)</translation>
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
        <translation>Unidades métricas: </translation>
    </message>
    <message>
        <source>Climb Beeps: </source>
        <extracomment>A switch&apos;s caption, with its space before the switch: beeps while the altimeter climbs.</extracomment>
        <translation>Pitidos de ascenso: </translation>
    </message>
    <message>
        <source>Hard Deck Speed: </source>
        <extracomment>The caption of the hard-deck speed list, with its space before the list.</extracomment>
        <translation>Velocidad del hard deck: </translation>
    </message>
    <message>
        <source>Metric Units</source>
        <extracomment>The metric-units switch&apos;s name for assistive technology, its caption without the colon.</extracomment>
        <translation>Unidades métricas</translation>
    </message>
    <message>
        <source>Climb Beeps</source>
        <extracomment>The climb-beeps switch&apos;s name for assistive technology, its caption without the colon.</extracomment>
        <translation>Pitidos de ascenso</translation>
    </message>
    <message>
        <source>Hard Deck Speed</source>
        <extracomment>The hard-deck speed list&apos;s name for assistive technology, its caption without the colon.</extracomment>
        <translation>Velocidad del hard deck</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The lower of the two hard-deck speeds (a speed, not a volume or a pitch).</extracomment>
        <translation>Baja</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The higher of the two hard-deck speeds (a speed, not a volume or a pitch).</extracomment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Serial Number: %1</source>
        <extracomment>%1 is the altimeter&apos;s serial number, or N/A.</extracomment>
        <translation>Número de serie: %1</translation>
    </message>
    <message>
        <source>Firmware ID: %1</source>
        <extracomment>%1 is the firmware&apos;s identifier in hex digits (0A1B00FF), or N/A.</extracomment>
        <translation>ID de firmware: %1</translation>
    </message>
    <message>
        <source>Jump Count: %1</source>
        <extracomment>%1 is how many jumps the altimeter counted, or N/A.</extracomment>
        <translation>Número de saltos: %1</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Alarm plans (*.%1)</source>
        <extracomment>A file dialog&apos;s filter; keep the pattern in brackets as it is (%1 is altplan).</extracomment>
        <translation>Planes de alarmas (*.%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter; keep the pattern in brackets as it is.</extracomment>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open plan</source>
        <translation>Abrir plan</translation>
    </message>
    <message>
        <source>Save plan</source>
        <translation>Guardar plan</translation>
    </message>
</context>
<context>
    <name>HistoryControls</name>
    <message>
        <source>Nothing to undo</source>
        <extracomment>The Undo button&apos;s tooltip while there is no step to take back.</extracomment>
        <translation>Nada que deshacer</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <extracomment>The Redo button&apos;s tooltip while there is no step to make again.</extracomment>
        <translation>Nada que rehacer</translation>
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
        <translation>Guardar plan…</translation>
    </message>
    <message>
        <source>Open plan…</source>
        <translation>Abrir plan…</translation>
    </message>
    <message>
        <source>Restore backup…</source>
        <translation>Restaurar copia…</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Takes back the last change to the window&apos;s switches and alarms.</extracomment>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Makes again the change last taken back.</extracomment>
        <translation>Rehacer</translation>
    </message>
</context>
<context>
    <name>HomePageState</name>
    <message>
        <source>Ostrevan logo</source>
        <translation>Logotipo de Ostrevan</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Reconectar</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Adds a new alarm.</extracomment>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Edits the selected alarm.</extracomment>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Deletes the selected alarm.</extracomment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Upload</source>
        <extracomment>Sends the settings to the altimeter.</extracomment>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <extracomment>Shows the wireless altimeter one can upgrade to.</extracomment>
        <translation>Inalámbrico</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Settings sent and checked at %1.</source>
        <extracomment>%1 is the time of day (&quot;14:02:11&quot;).</extracomment>
        <translation>Configuración enviada y comprobada a las %1.</translation>
    </message>
    <message>
        <source>Settings sent at %1, but the altimeter did not answer the check. Reason: %2.</source>
        <extracomment>%1 is the time of day (&quot;14:02:11&quot;), %2 the reason the connection gives (&quot;no reply within 200 ms&quot;).</extracomment>
        <translation>Configuración enviada a las %1, pero el altímetro no respondió a la comprobación. Motivo: %2.</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>no USB manufacturer</source>
        <translation>sin fabricante USB</translation>
    </message>
    <message>
        <source>not an altimeter</source>
        <translation>no es un altímetro</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms</source>
        <comment>%n alarm</comment>
        <translation>
            <numerusform>%n alarma</numerusform>
            <numerusform>%n alarmas</numerusform>
        </translation>
    </message>
    <message>
        <source>did not answer: %1</source>
        <translation>no respondió: %1</translation>
    </message>
    <message>
        <source>the serial ports could not be listed: %1</source>
        <translation>no se pudieron listar los puertos serie: %1</translation>
    </message>
    <message>
        <source>no altimeter of that serial number answered</source>
        <translation>no respondió ningún altímetro con ese número de serie</translation>
    </message>
    <message>
        <source>no altimeter is plugged in</source>
        <translation>no hay ningún altímetro conectado</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PlanBackups</name>
    <message>
        <source>cannot make the folder %1: %2</source>
        <extracomment>A reason, said after &quot;No backup could be saved: &quot;; %1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>the system names no folder for this user&apos;s data</source>
        <extracomment>A reason, said after &quot;No backup could be saved: &quot;.</extracomment>
        <translation>el sistema no indica ninguna carpeta para los datos de este usuario</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>A reason, said after &quot;No backup could be saved: &quot;; %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>PlanChanges</name>
    <message>
        <source>on</source>
        <translation>activado</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The hard-deck speed, as its list on the home screen says it.</extracomment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <extracomment>%1 is what changes (a switch&apos;s name and a colon, or &quot;tone&quot;), %2 its value now, %3 the new one.</extracomment>
        <translation>%1 de %2 a %3</translation>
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
        <translation>%1, tono %2, volumen %3, %4</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>duración</translation>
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
        <translation>volumen</translation>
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
        <translation>Unidades métricas</translation>
    </message>
    <message>
        <source>Climb Beeps</source>
        <translation>Pitidos de ascenso</translation>
    </message>
    <message>
        <source>Hard Deck Speed</source>
        <translation>Velocidad del hard deck</translation>
    </message>
    <message>
        <source>This plan was saved from altimeter %1; this one is %2</source>
        <extracomment>%1 is the serial number in the plan file, %2 that of the altimeter connected.</extracomment>
        <translation>Este plan se guardó desde el altímetro %1; este es el %2</translation>
    </message>
</context>
<context>
    <name>PlanCommands</name>
    <message>
        <source>Plan not saved</source>
        <translation>Plan no guardado</translation>
    </message>
    <message>
        <source>The plan could not be saved to %1.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>No se pudo guardar el plan en %1.</translation>
    </message>
    <message>
        <source>Reason: %1.</source>
        <extracomment>%1 is the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation>Motivo: %1.</translation>
    </message>
    <message>
        <source>A file that was there before is unchanged.</source>
        <translation>Si ya había un archivo, sigue igual.</translation>
    </message>
    <message>
        <source>1 alarm</source>
        <translation>1 alarma</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms</source>
        <extracomment>How many alarms a backup holds (0, or 2 or more).</extracomment>
        <translation>
            <numerusform>%n alarma</numerusform>
            <numerusform>%n alarmas</numerusform>
        </translation>
    </message>
    <message>
        <source>metres</source>
        <extracomment>A backup&apos;s units, at the end of its row in the list of backups.</extracomment>
        <translation>metros</translation>
    </message>
    <message>
        <source>feet</source>
        <extracomment>A backup&apos;s units, at the end of its row in the list of backups.</extracomment>
        <translation>pies</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A row of the list of backups: %1 is when it was saved (&quot;2024-05-01 14:34:56&quot;), %2 how many alarms it holds (&quot;6 alarms&quot;), %3 its units (&quot;feet&quot;).</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>No backups yet</source>
        <translation>Aún no hay copias de seguridad</translation>
    </message>
    <message>
        <source>There is no backup of altimeter %1 yet. One is saved before every upload, in %2.</source>
        <extracomment>%1 is the altimeter&apos;s serial number, %2 the folder its backups go to.</extracomment>
        <translation>Aún no hay ninguna copia de seguridad del altímetro %1. Se guarda una antes de cada envío, en %2.</translation>
    </message>
    <message>
        <source>The backup of %1.</source>
        <extracomment>The preview&apos;s first line for a backup; %1 is when it was saved (&quot;2024-05-01 14:34:56&quot;).</extracomment>
        <translation>La copia de seguridad del %1.</translation>
    </message>
    <message>
        <source>Plan not opened</source>
        <translation>Plan no abierto</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <extracomment>%1 is the file&apos;s name (&quot;team.altplan&quot;), %2 why, starting in lower case (&quot;alarm 3: volume 300 is more than 255&quot;).</extracomment>
        <translation>No se pudo abrir %1: %2.</translation>
    </message>
    <message>
        <source>Nothing in the window has changed.</source>
        <translation>No ha cambiado nada en la ventana.</translation>
    </message>
    <message>
        <source>From %1, saved %2.</source>
        <extracomment>The preview&apos;s first line for a plan file; %1 is the file&apos;s name (&quot;team.altplan&quot;), %2 when it was saved (&quot;2024-05-01 14:34:56&quot;).</extracomment>
        <translation>De %1, guardado el %2.</translation>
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
        <translation>falta %1</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>campo desconocido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 must be an object: { ... }</source>
        <translation>%1 debe ser un objeto: { ... }</translation>
    </message>
    <message>
        <source>%1 %2 is more than %3</source>
        <translation>%1 %2 es mayor que %3</translation>
    </message>
    <message>
        <source>%1 %2 is less than 0</source>
        <translation>%1 %2 es menor que 0</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1 debe ser un número entero</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number</source>
        <translation>%1 %2 no es un número entero</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <translation>%1 debe ser true o false</translation>
    </message>
    <message>
        <source>%1 must be a text in quotes</source>
        <translation>%1 debe ser un texto entre comillas</translation>
    </message>
    <message>
        <source>firmwareId must be 8 hex digits, such as 01AB00FF</source>
        <translation>firmwareId debe tener 8 dígitos hexadecimales, como 01AB00FF</translation>
    </message>
    <message>
        <source>hardDeckSpeed must be &quot;Low&quot; or &quot;High&quot;</source>
        <translation>hardDeckSpeed debe ser &quot;Low&quot; o &quot;High&quot;</translation>
    </message>
    <message>
        <source>alarm %1</source>
        <extracomment>Where a fault in a plan file is: %1 is the alarm&apos;s number in the file, from 1.</extracomment>
        <translation>alarma %1</translation>
    </message>
    <message>
        <source>must be an object: { &quot;altitudeMetres&quot;: ..., ... }</source>
        <translation>debe ser un objeto: { &quot;altitudeMetres&quot;: ..., ... }</translation>
    </message>
    <message>
        <source>alarms must be a list: [ ... ]</source>
        <translation>alarms debe ser una lista: [ ... ]</translation>
    </message>
    <message>
        <source>not an alarm plan</source>
        <translation>no es un plan de alarmas</translation>
    </message>
    <message>
        <source>version must be a whole number</source>
        <translation>version debe ser un número entero</translation>
    </message>
    <message>
        <source>made by a newer version (format %1)</source>
        <translation>creado con una versión más reciente (formato %1)</translation>
    </message>
    <message>
        <source>format %1 is not known</source>
        <translation>formato %1 desconocido</translation>
    </message>
    <message>
        <source>saved must be a UTC time such as 2024-05-01T12:34:56Z</source>
        <translation>saved debe ser una hora UTC como 2024-05-01T12:34:56Z</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a plan file cannot be read as JSON: %1 is the line number, %2 the parser&apos;s reason.</extracomment>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>not an alarm plan: nested too deep</source>
        <translation>no es un plan de alarmas: demasiados niveles anidados</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; is given twice</source>
        <translation>el campo &quot;%1&quot; aparece dos veces</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB</source>
        <translation>el archivo ocupa más de 1 MiB</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
</context>
<context>
    <name>PlanFileAccess</name>
    <message>
        <source>it is a folder</source>
        <extracomment>Why a plan file could not be opened, said after &quot;team.altplan could not be opened: &quot;.</extracomment>
        <translation>es una carpeta</translation>
    </message>
</context>
<context>
    <name>PlanPreviewDialog</name>
    <message>
        <source>Changed: %1</source>
        <extracomment>A row of the plan&apos;s changes; %1 is the alarm and what changes in it (&quot;3000 m: volume from 200 to 180&quot;).</extracomment>
        <translation>Cambiada: %1</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <extracomment>A row of the plan&apos;s changes; %1 is the alarm the plan drops (&quot;1000 m, tone 2, volume 128, 1.3 s&quot;).</extracomment>
        <translation>Eliminada: %1</translation>
    </message>
    <message>
        <source>Added: %1</source>
        <extracomment>A row of the plan&apos;s changes; %1 is the alarm the plan adds.</extracomment>
        <translation>Añadida: %1</translation>
    </message>
    <message>
        <source>The same alarms, in another order</source>
        <translation>Las mismas alarmas, en otro orden</translation>
    </message>
    <message>
        <source>Apply this plan?</source>
        <translation>¿Aplicar este plan?</translation>
    </message>
    <message>
        <source>Nothing changes: the plan holds what the window shows.</source>
        <translation>Nada cambia: el plan contiene lo que muestra la ventana.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Cambios</translation>
    </message>
    <message>
        <source>Apply puts the plan into the window. Upload then sends it to the altimeter.</source>
        <extracomment>&quot;Apply&quot; and &quot;Upload&quot; are the buttons of that name.</extracomment>
        <translation>«Aplicar» pone el plan en la ventana. Después, «Enviar» lo manda al altímetro.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Values outside what the alarm dialog takes</source>
        <translation>Valores fuera de lo que admiten los detalles de la alarma</translation>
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
        <translation>añadir la alarma a %1</translation>
    </message>
    <message>
        <source>change the alarm at %1</source>
        <extracomment>A step of the history: %1 is the altitude of the alarm edited (&quot;1000 m&quot;).</extracomment>
        <translation>cambiar la alarma a %1</translation>
    </message>
    <message>
        <source>change the alarm at %1 to %2</source>
        <extracomment>A step of the history: the alarm edited, from its old altitude (%1) to its new one (%2).</extracomment>
        <translation>cambiar la alarma de %1 a %2</translation>
    </message>
    <message>
        <source>delete the alarm at %1</source>
        <extracomment>A step of the history: %1 is the deleted alarm&apos;s altitude (&quot;1000 m&quot;).</extracomment>
        <translation>eliminar la alarma a %1</translation>
    </message>
    <message>
        <source>sort by altitude, lowest first</source>
        <extracomment>A step of the history: a click on the Altitude header.</extracomment>
        <translation>ordenar por altitud, la más baja primero</translation>
    </message>
    <message>
        <source>sort by altitude, highest first</source>
        <extracomment>A step of the history: a click on the Altitude header.</extracomment>
        <translation>ordenar por altitud, la más alta primero</translation>
    </message>
    <message>
        <source>turn %1 on</source>
        <extracomment>A step of the history: %1 is a switch&apos;s name (&quot;Metric Units&quot;).</extracomment>
        <translation>activar %1</translation>
    </message>
    <message>
        <source>turn %1 off</source>
        <extracomment>A step of the history: %1 is a switch&apos;s name (&quot;Metric Units&quot;).</extracomment>
        <translation>desactivar %1</translation>
    </message>
    <message>
        <source>set %1 to %2</source>
        <extracomment>A step of the history: %1 is a list&apos;s name (&quot;Hard Deck Speed&quot;), %2 the entry chosen (&quot;High&quot;).</extracomment>
        <translation>poner %1 en %2</translation>
    </message>
    <message>
        <source>apply the plan %1</source>
        <extracomment>A step of the history: Apply in the preview of a plan file; %1 is its name (&quot;team.altplan&quot;).</extracomment>
        <translation>aplicar el plan %1</translation>
    </message>
    <message>
        <source>restore the backup of %1</source>
        <extracomment>A step of the history: Apply in the preview of a backup; %1 is when it was saved (&quot;2024-05-01 14:34:56&quot;).</extracomment>
        <translation>restaurar la copia de seguridad del %1</translation>
    </message>
    <message>
        <source>show altimeter %1&apos;s settings</source>
        <extracomment>A step of the history: the settings of another altimeter plugged in taken into the window; %1 is its serial number.</extracomment>
        <translation>ver la configuración del altímetro %1</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <extracomment>The Undo button&apos;s tooltip; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <source>Redo: %1</source>
        <extracomment>The Redo button&apos;s tooltip; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Rehacer: %1</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <extracomment>Said after an undo; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Deshecho: %1.</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <extracomment>Said after a redo; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Rehecho: %1.</translation>
    </message>
</context>
<context>
    <name>PortErrorDialog</name>
    <message>
        <source>Ostrevan Classic could not list the serial ports: %1.</source>
        <extracomment>%1 is the system&apos;s reason, as the serial library gives it.</extracomment>
        <translation>Ostrevan Classic no pudo listar los puertos serie: %1.</translation>
    </message>
    <message>
        <source>Ostrevan Classic could not use the port %1: %2.</source>
        <extracomment>%1 is the port&apos;s name (/dev/ttyACM0, COM3), %2 the system&apos;s reason, as the serial library gives it.</extracomment>
        <translation>Ostrevan Classic no pudo usar el puerto %1: %2.</translation>
    </message>
    <message>
        <source>You may not open this port yet. Install the ostrevan-classic package, whose udev rule gives you access, then unplug the altimeter and plug it in again. Or join the dialout group (sudo usermod -aG dialout $USER) and log out and in again.</source>
        <extracomment>Keep the package name, the group name and the command as they are.</extracomment>
        <translation>Aún no tiene permiso para abrir este puerto. Instale el paquete ostrevan-classic, cuya regla udev le da acceso, y después desconecte el altímetro y vuelva a conectarlo. O únase al grupo dialout (sudo usermod -aG dialout $USER), cierre la sesión y vuelva a iniciarla.</translation>
    </message>
    <message>
        <source>Then press Connect again.</source>
        <translation>Después vuelva a pulsar «Conectar».</translation>
    </message>
    <message>
        <source>Another program holds the port, such as a serial terminal or another copy of this tool. Close it, then press Connect again.</source>
        <translation>Otro programa tiene ocupado el puerto, como un terminal serie u otra ventana de esta herramienta. Ciérrelo y vuelva a pulsar «Conectar».</translation>
    </message>
    <message>
        <source>Unplug the altimeter, plug it in again and press Connect.</source>
        <translation>Desconecte el altímetro, vuelva a conectarlo y pulse «Conectar».</translation>
    </message>
    <message>
        <source>Cannot use the altimeter&apos;s port</source>
        <translation>No se puede usar el puerto del altímetro</translation>
    </message>
    <message>
        <source>Altimeter disconnected. Plug it in again: your changes are kept.</source>
        <translation>Altímetro desconectado. Vuelva a conectarlo: sus cambios se conservan.</translation>
    </message>
    <message>
        <source>Altimeter disconnected</source>
        <translation>Altímetro desconectado</translation>
    </message>
</context>
<context>
    <name>PortHolder</name>
    <message>
        <source>process %1</source>
        <translation>proceso %1</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1, proceso %2</translation>
    </message>
</context>
<context>
    <name>ReadCommand</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>no se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>plan written to %1</source>
        <translation>plan escrito en %1</translation>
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
        <translation>la biblioteca serie informó de un fallo sin indicar el motivo (resultado %1)</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes went out before the write gave up (the command byte), so its data was not sent</source>
        <extracomment>The write cut short was that of the command byte (&quot;only 0 of 1 bytes&quot;); the command&apos;s data was then not sent at all.</extracomment>
        <translation>la escritura se interrumpió tras %1 de %2 bytes (en el byte del comando), así que sus datos no se enviaron</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes went out before the write gave up</source>
        <translation>la escritura se interrumpió tras %1 de %2 bytes</translation>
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
        <translation>no se pudo leer la respuesta con la configuración (resultado %1)</translation>
    </message>
    <message>
        <source>no reply within %1 ms</source>
        <translation>sin respuesta en %1 ms</translation>
    </message>
    <message>
        <source>a reply of %1 bytes, too short to hold the settings</source>
        <translation>una respuesta de %1 bytes, demasiado corta para contener la configuración</translation>
    </message>
    <message>
        <source>the reply&apos;s tag is wrong</source>
        <translation>la etiqueta de la respuesta es incorrecta</translation>
    </message>
</context>
<context>
    <name>SettingsUpload</name>
    <message>
        <source>Upload failed</source>
        <translation>Falló el envío</translation>
    </message>
    <message>
        <source>The altimeter did not get the settings. Your changes are still here, not on the device.</source>
        <translation>El altímetro no recibió la configuración. Sus cambios siguen aquí, no en el altímetro.</translation>
    </message>
    <message>
        <source>Check that the altimeter is plugged in and switched on, then press Upload again. If it was unplugged, plug it in again: the window reconnects by itself and keeps your changes.</source>
        <translation>Compruebe que el altímetro esté conectado y encendido, y vuelva a pulsar «Enviar». Si se desconectó, vuelva a conectarlo: la ventana se reconecta sola y conserva sus cambios.</translation>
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
        <translation>Enviada, no en el altímetro: %1</translation>
    </message>
    <message>
        <source>On the altimeter, not sent: %1</source>
        <extracomment>%1 is an alarm that the altimeter holds but that was not sent.</extracomment>
        <translation>En el altímetro, no enviada: %1</translation>
    </message>
    <message>
        <source>The alarms are in another order.</source>
        <translation>Las alarmas están en otro orden.</translation>
    </message>
    <message>
        <source>Serial number: from %1 to %2</source>
        <extracomment>%1 is the serial number sent, %2 the one the altimeter holds.</extracomment>
        <translation>Número de serie: de %1 a %2</translation>
    </message>
    <message>
        <source>The difference is in bytes the window does not show.</source>
        <translation>La diferencia está en bytes que la ventana no muestra.</translation>
    </message>
    <message>
        <source>The altimeter does not hold the new settings</source>
        <translation>El altímetro no tiene la nueva configuración</translation>
    </message>
    <message>
        <source>The settings went out, but the altimeter answered the check with others. Each line says what was sent, then what it holds:</source>
        <translation>La configuración se envió, pero el altímetro respondió a la comprobación con otra. Cada línea indica lo enviado y después lo que tiene el altímetro:</translation>
    </message>
    <message>
        <source>Your changes are still here, not on the device. Press Upload again; if this comes back, the altimeter may need service.</source>
        <translation>Sus cambios siguen aquí, no en el altímetro. Vuelva a pulsar «Enviar»; si vuelve a ocurrir, puede que el altímetro necesite revisión.</translation>
    </message>
    <message>
        <source>Upload without a backup?</source>
        <translation>¿Enviar sin copia de seguridad?</translation>
    </message>
    <message>
        <source>No backup could be saved: %1.</source>
        <extracomment>%1 is why, starting in lower case (&quot;cannot make the folder /home/ann/...: Permission denied&quot;).</extracomment>
        <translation>No se pudo guardar ninguna copia de seguridad: %1.</translation>
    </message>
    <message>
        <source>If you upload anyway, what the altimeter holds now cannot be restored from this computer.</source>
        <translation>Si envía de todos modos, lo que el altímetro tiene ahora no se podrá restaurar desde este equipo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Upload anyway</source>
        <translation>Enviar igualmente</translation>
    </message>
    <message>
        <source>The altimeter has room for %1 alarms. This one will not be written: %2.</source>
        <extracomment>%1 is the device&apos;s number of alarm slots (20), %2 the altitude of the one alarm beyond them (&quot;300 m&quot;).</extracomment>
        <translation>El altímetro tiene espacio para %1 alarmas. Esta no se escribirá: %2.</translation>
    </message>
    <message numerus="yes">
        <source>The altimeter has room for %1 alarms. These %n will not be written: %2.</source>
        <extracomment>%n is how many alarms are beyond the device&apos;s slots (2 or more), %1 the number of slots (20), %2 their altitudes (&quot;300 m, 200 m&quot;).</extracomment>
        <translation>
            <numerusform>El altímetro tiene espacio para %1 alarmas. %n alarma no se escribirá: %2.</numerusform>
            <numerusform>El altímetro tiene espacio para %1 alarmas. Estas %n no se escribirán: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Upload the first 20 alarms?</source>
        <translation>¿Enviar las 20 primeras alarmas?</translation>
    </message>
    <message>
        <source>Upload the first 20</source>
        <translation>Enviar las 20 primeras</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>No se ha enviado</translation>
    </message>
    <message>
        <source>Altimeter %1 is plugged in, and the window&apos;s settings are from altimeter %2. Answer the question about altimeter %1 first: keep your changes for it, or show its settings.</source>
        <extracomment>%1 is the serial number of the altimeter plugged in, %2 that of the one the window&apos;s settings are from.</extracomment>
        <translation>El altímetro %1 está conectado, pero los ajustes de la ventana son del altímetro %2. Responda primero a la pregunta sobre el altímetro %1: conservar sus cambios para él o mostrar sus ajustes.</translation>
    </message>
</context>
<context>
    <name>TestAlarmCommand</name>
    <message>
        <source>only %1 of %2 bytes went out</source>
        <translation>solo salieron %1 de %2 bytes</translation>
    </message>
    <message>
        <source>the altimeter was unplugged</source>
        <translation>el altímetro se desconectó</translation>
    </message>
    <message>
        <source>the altimeter is not connected</source>
        <translation>el altímetro no está conectado</translation>
    </message>
    <message>
        <source>trial alarm sent</source>
        <translation>alarma de prueba enviada</translation>
    </message>
    <message>
        <source>the trial alarm was not sent: %1</source>
        <translation>no se envió la alarma de prueba: %1</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>Upgrade to Wireless</source>
        <translation>Pasar a un altímetro inalámbrico</translation>
    </message>
    <message>
        <source>A wireless Ostrevan altimeter</source>
        <translation>Un altímetro Ostrevan inalámbrico</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Visitar la web</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>A picture of the wireless Ostrevan altimeter. Visit Website opens its page in your web browser.</source>
        <translation>Una imagen del altímetro inalámbrico de Ostrevan. «Visitar la web» abre su página en su navegador.</translation>
    </message>
</context>
<context>
    <name>WriteCommand</name>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>no se pudo leer %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n alarms, and an altimeter has room for %2</source>
        <comment>%1 holds %n alarm, and an altimeter has room for %2</comment>
        <translation>
            <numerusform>%1 tiene %n alarma, y un altímetro tiene sitio para %2</numerusform>
            <numerusform>%1 tiene %n alarmas, y un altímetro tiene sitio para %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 (--force writes it all the same)</source>
        <translation>%1: %2 (--force lo escribe de todos modos)</translation>
    </message>
    <message numerus="yes">
        <source>Write this plan to %n altimeters (%1)? [y/N] </source>
        <comment>Write this plan to %n altimeter (%1)? [y/N] </comment>
        <translation>
            <numerusform>¿Escribir este plan en %n altímetro (%1)? [y/N] </numerusform>
            <numerusform>¿Escribir este plan en %n altímetros (%1)? [y/N] </numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>no se escribió nada</translation>
    </message>
    <message>
        <source>nothing was written: without a terminal, write needs --yes</source>
        <translation>no se escribió nada: sin terminal, write necesita --yes</translation>
    </message>
    <message>
        <source>not chosen</source>
        <translation>no elegido</translation>
    </message>
    <message>
        <source>nothing was written: no altimeter answered with serial number %1</source>
        <translation>no se escribió nada: ningún altímetro respondió con el número de serie %1</translation>
    </message>
    <message>
        <source>nothing was written: no altimeter answered with serial number %1 (%2)</source>
        <translation>no se escribió nada: ningún altímetro respondió con el número de serie %1 (%2)</translation>
    </message>
    <message>
        <source>nothing was written: %1</source>
        <translation>no se escribió nada: %1</translation>
    </message>
    <message>
        <source>%1 is held by another program (%2)</source>
        <translation>%1 está ocupado por otro programa (%2)</translation>
    </message>
    <message>
        <source>%1 is held by %2</source>
        <translation>%1 está ocupado por %2</translation>
    </message>
    <message>
        <source>nothing was written: another program holds a port of this run</source>
        <translation>no se escribió nada: otro programa ocupa un puerto de esta ejecución</translation>
    </message>
    <message>
        <source>nothing was written, to any altimeter: %1</source>
        <translation>no se escribió nada, en ningún altímetro: %1</translation>
    </message>
    <message>
        <source>not written: the run was interrupted before its write</source>
        <translation>no escrito: la ejecución se interrumpió antes de su escritura</translation>
    </message>
    <message>
        <source>interrupted; each altimeter is named above with what it holds</source>
        <translation>interrumpido; cada altímetro aparece arriba con lo que tiene</translation>
    </message>
    <message>
        <source>dry run: nothing was written</source>
        <translation>simulación: no se escribió nada</translation>
    </message>
    <message>
        <source>without a terminal, %1 needs --yes (or --dry-run)</source>
        <translation>sin terminal, %1 necesita --yes (o --dry-run)</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; no se escribió nada</translation>
    </message>
    <message>
        <source>there is no backup of altimeter %1 in %2; nothing was written</source>
        <translation>no hay ninguna copia de seguridad del altímetro %1 en %2; no se escribió nada</translation>
    </message>
    <message>
        <source>restoring %1</source>
        <translation>restaurando %1</translation>
    </message>
</context>
<context>
    <name>WriteReport</name>
    <message>
        <source>%1 (altimeter %2)</source>
        <translation>%1 (altímetro %2)</translation>
    </message>
    <message>
        <source>Changed: %1</source>
        <translation>Cambiada: %1</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <translation>Eliminada: %1</translation>
    </message>
    <message>
        <source>Added: %1</source>
        <translation>Añadida: %1</translation>
    </message>
    <message>
        <source>The same alarms, in another order</source>
        <translation>Las mismas alarmas, en otro orden</translation>
    </message>
    <message>
        <source>Nothing changes: the plan holds what the altimeter holds.</source>
        <translation>No cambia nada: el plan tiene lo que tiene el altímetro.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>did not answer: %1</source>
        <translation>no respondió: %1</translation>
    </message>
    <message>
        <source>This plan was saved from altimeter %1; not from %2</source>
        <translation>Este plan se guardó desde el altímetro %1; no desde %2</translation>
    </message>
    <message>
        <source>written and checked</source>
        <translation>escrito y comprobado</translation>
    </message>
    <message>
        <source>written, but it DIFFERS: %1</source>
        <translation>escrito, pero DIFIERE: %1</translation>
    </message>
    <message>
        <source>written, but UNANSWERED: %1</source>
        <translation>escrito, pero SIN RESPUESTA: %1</translation>
    </message>
    <message>
        <source>FAILED: %1</source>
        <translation>FALLÓ: %1</translation>
    </message>
    <message>
        <source>(backup %1)</source>
        <translation>(copia %1)</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n altimeters were not written and checked: %2</source>
        <comment>%1 of %n altimeter was not written and checked: %2</comment>
        <translation>
            <numerusform>%1 de %n altímetro sin escribir ni comprobar: %2</numerusform>
            <numerusform>%1 de %n altímetros sin escribir ni comprobar: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n altimeters were not read: %2</source>
        <comment>%1 of %n altimeter was not read: %2</comment>
        <translation>
            <numerusform>%1 de %n altímetro sin leer: %2</numerusform>
            <numerusform>%1 de %n altímetros sin leer: %2</numerusform>
        </translation>
    </message>
</context>
</TS>
