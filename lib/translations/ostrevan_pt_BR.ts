<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AlarmDetails</name>
    <message>
        <source>Trial alarm failed</source>
        <translation>Falha no alarme de teste</translation>
    </message>
    <message>
        <source>The altimeter did not sound the trial alarm.</source>
        <translation>O altímetro não tocou o alarme de teste.</translation>
    </message>
    <message>
        <source>Check that the altimeter is plugged in and switched on, then press Test again. If it was unplugged, plug it in again: the window reconnects by itself.</source>
        <translation>Verifique se o altímetro está conectado e ligado e pressione Testar de novo. Se ele foi desconectado, conecte-o de novo: a janela se reconecta sozinha.</translation>
    </message>
    <message>
        <source>Please enter a valid number</source>
        <translation>Digite um número válido (com ponto, por ex. 2.5)</translation>
    </message>
    <message>
        <source>Alarm Details</source>
        <translation>Detalhes do alarme</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>Sounds the alarm as entered on the altimeter, without saving it.</extracomment>
        <translation>Testar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>meters</source>
        <extracomment>The unit beside the altitude field.</extracomment>
        <translation>metros</translation>
    </message>
    <message>
        <source>feet</source>
        <extracomment>The unit beside the altitude field.</extracomment>
        <translation>pés</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>The unit beside the duration field.</extracomment>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Tone</source>
        <extracomment>The alarm&apos;s tone, chosen by its number (0 to 7).</extracomment>
        <translation>Tom</translation>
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
        <translation>A altura deve estar entre 0 e %1 metros</translation>
    </message>
    <message>
        <source>Altitude must be between 0 and %1 feet</source>
        <translation>A altura deve estar entre 0 e %1 pés</translation>
    </message>
    <message>
        <source>Duration must be between 0 and %1 seconds</source>
        <translation>A duração deve estar entre 0 e %1 segundos</translation>
    </message>
</context>
<context>
    <name>AlarmEditing</name>
    <message>
        <source>The alarm list was replaced</source>
        <translation>A lista de alarmes foi substituída</translation>
    </message>
    <message>
        <source>While the alarm dialog was open, the window took the altimeter&apos;s settings, so nothing was saved into its list. You typed: %1.</source>
        <extracomment>%1 is the alarm typed in the dialog (&quot;1000 m, tone 2, volume 128, 1.3 s&quot;).</extracomment>
        <translation>Enquanto a janela do alarme estava aberta, a janela principal carregou as configurações do altímetro, então nada foi salvo na lista. Você tinha digitado: %1.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Add as a new alarm</source>
        <translation>Adicionar como novo alarme</translation>
    </message>
</context>
<context>
    <name>AlarmLadder</name>
    <message>
        <source>Alarm plan</source>
        <extracomment>The name of the picture of the alarms on an altitude scale.</extracomment>
        <translation>Plano de alarmes</translation>
    </message>
    <message>
        <source>%1 m, tone %2, %3 s</source>
        <extracomment>An alarm&apos;s label: altitude in metres, tone number, duration in seconds (&quot;1500 m, tone 2, 2.5 s&quot;).</extracomment>
        <translation>%1 m, tom %2, %3 s</translation>
    </message>
    <message>
        <source>%1 ft, tone %2, %3 s</source>
        <extracomment>An alarm&apos;s label: altitude in feet, tone number, duration in seconds (&quot;4000 ft, tone 2, 2.5 s&quot;).</extracomment>
        <translation>%1 ft, tom %2, %3 s</translation>
    </message>
    <message>
        <source>No alarms</source>
        <translation>Nenhum alarme</translation>
    </message>
    <message>
        <source>%1 (not uploaded)</source>
        <extracomment>%1 is an alarm&apos;s label (&quot;300 m, tone 2, 2.5 s&quot;) of an alarm after the 20th.</extracomment>
        <translation>%1 (não enviado)</translation>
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
        <translation>alarme %1 (%2): %3 %4 está fora da faixa que a janela do alarme aceita (%5)</translation>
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
        <translation>tom</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>duração</translation>
    </message>
    <message>
        <source>more than 0 s, up to 10 s</source>
        <translation>mais de 0 s, até 10 s</translation>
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
        <translation>Só os 20 primeiros alarmes cabem no dispositivo; este não é enviado.</translation>
    </message>
    <message>
        <source>Selected</source>
        <extracomment>What assistive technology says of a row&apos;s tick box.</extracomment>
        <translation>Selecionado</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Não selecionado</translation>
    </message>
    <message>
        <source>Select rows</source>
        <extracomment>The tick-box column&apos;s name for assistive technology.</extracomment>
        <translation>Selecionar linhas</translation>
    </message>
    <message>
        <source>%1. Not uploaded: %2</source>
        <extracomment>A cell&apos;s description for assistive technology: %1 is its column (&quot;Tone&quot;), %2 why the row is not uploaded.</extracomment>
        <translation>%1. Não enviado: %2</translation>
    </message>
    <message>
        <source>sorted ascending</source>
        <extracomment>How the altitude column is sorted, said by assistive technology.</extracomment>
        <translation>em ordem crescente</translation>
    </message>
    <message>
        <source>sorted descending</source>
        <translation>em ordem decrescente</translation>
    </message>
    <message>
        <source>all rows selected</source>
        <translation>todas as linhas selecionadas</translation>
    </message>
    <message>
        <source>some rows selected</source>
        <translation>algumas linhas selecionadas</translation>
    </message>
    <message>
        <source>no row selected</source>
        <translation>nenhuma linha selecionada</translation>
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
        <translation>Duração</translation>
    </message>
    <message>
        <source>Tone</source>
        <extracomment>A column header: the alarm&apos;s tone number.</extracomment>
        <translation>Tom</translation>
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
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>there is no port %1 (the ports listed: %2)</source>
        <translation>não existe a porta %1 (as portas listadas: %2)</translation>
    </message>
    <message>
        <source>%1 is not an altimeter: its USB manufacturer is &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>%1 não é um altímetro: o seu fabricante USB é &quot;%2&quot;, não &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 is not an altimeter: it has no USB manufacturer, not &quot;%2&quot;</source>
        <translation>%1 não é um altímetro: não tem fabricante USB, não &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the serial ports could not be listed: %1</source>
        <translation>não foi possível listar as portas seriais: %1</translation>
    </message>
    <message>
        <source>no altimeter is plugged in: no serial port&apos;s USB manufacturer is &quot;%1&quot; (the ports listed: %2)</source>
        <translation>nenhum altímetro conectado: nenhuma porta serial tem &quot;%1&quot; como fabricante USB (as portas listadas: %2)</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 na %2</translation>
    </message>
    <message numerus="yes">
        <source>%n altimeters answer; say which with %1 (see &quot;%2&quot;):</source>
        <comment>%n altimeter answers; say which with %1 (see &quot;%2&quot;):</comment>
        <translation>
            <numerusform>%n altímetro responde; diga qual com %1 (veja &quot;%2&quot;):</numerusform>
            <numerusform>%n altímetros respondem; diga qual com %1 (veja &quot;%2&quot;):</numerusform>
        </translation>
    </message>
    <message>
        <source>--port PORT, --serial N (repeatable) or --all</source>
        <translation>--port PORT, --serial N (repetível) ou --all</translation>
    </message>
    <message>
        <source>--port PORT or --serial N</source>
        <translation>--port PORT ou --serial N</translation>
    </message>
    <message>
        <source>no altimeter answered with serial number %1</source>
        <translation>nenhum altímetro respondeu com o número de série %1</translation>
    </message>
    <message>
        <source>no altimeter answered with serial number %1 (%2)</source>
        <translation>nenhum altímetro respondeu com o número de série %1 (%2)</translation>
    </message>
    <message>
        <source>no altimeter answered (%1)</source>
        <translation>nenhum altímetro respondeu (%1)</translation>
    </message>
</context>
<context>
    <name>AltimeterSession</name>
    <message>
        <source>its reply&apos;s tag is wrong (not this program&apos;s altimeter, or another key)</source>
        <translation>a assinatura da resposta está errada (não é um altímetro deste programa, ou outra chave)</translation>
    </message>
    <message>
        <source>no settings in its reply within %1 ms</source>
        <translation>nenhuma configuração na resposta em %1 ms</translation>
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
        <translation>já tem este plano; não gravado</translation>
    </message>
    <message>
        <source>not written: the run was interrupted before its write</source>
        <translation>não gravado: a execução foi interrompida antes da sua gravação</translation>
    </message>
    <message>
        <source>no backup could be saved, so nothing was written: %1</source>
        <translation>não foi possível salvar um backup, então nada foi gravado: %1</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes went out</source>
        <translation>só %1 de %2 bytes foram enviados</translation>
    </message>
    <message>
        <source>the altimeter was unplugged; nothing was sent</source>
        <translation>o altímetro foi desconectado; nada foi enviado</translation>
    </message>
    <message>
        <source>the altimeter is not connected; nothing was sent</source>
        <translation>o altímetro não está conectado; nada foi enviado</translation>
    </message>
    <message>
        <source>the altimeter answered the check with other settings than were sent</source>
        <translation>o altímetro respondeu à conferência com configurações diferentes das enviadas</translation>
    </message>
    <message>
        <source>the altimeter did not answer the check: %1</source>
        <translation>o altímetro não respondeu à conferência: %1</translation>
    </message>
</context>
<context>
    <name>BackupListDialog</name>
    <message>
        <source>Restore backup</source>
        <translation>Restaurar backup</translation>
    </message>
    <message>
        <source>Altimeter %1 held these settings before an upload. The one you open is shown with its changes before anything is applied.</source>
        <extracomment>%1 is the altimeter&apos;s serial number.</extracomment>
        <translation>O altímetro %1 tinha estas configurações antes de um envio. O backup que você abrir é mostrado com as mudanças antes de qualquer coisa ser aplicada.</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Backups</translation>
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
            <numerusform>%n alarme</numerusform>
            <numerusform>%n alarmes</numerusform>
        </translation>
    </message>
    <message>
        <source>metric</source>
        <translation>métrico</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>pés</translation>
    </message>
    <message>
        <source>altimeter %1 (%2):</source>
        <translation>altímetro %1 (%2):</translation>
    </message>
    <message>
        <source>no backups yet</source>
        <translation>nenhum backup ainda</translation>
    </message>
    <message>
        <source>no backups yet in %1</source>
        <translation>nenhum backup ainda em %1</translation>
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
Cada porta serial com o seu fabricante USB; cada porta do fabricante do
altímetro (KYR7) é consultada sobre as suas configurações, todas de uma vez, e
mostra número de série, ID do firmware, número de saltos e número de alarmes,
ou por que não respondeu.
  --serial N   só os altímetros com número de série N (repetível)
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
O plano do altímetro (as suas três opções e os seus alarmes), como arquivo de
plano (.altplan) gravado em FILE, ou na saída padrão. Com vários altímetros
conectados, diga qual: sem --port ou --serial o comando recusa (status 2) e os
lista.
  -p, --port PORT   o altímetro na PORT (/dev/ttyACM0 ou ttyACM0)
  -s, --serial N    o altímetro com número de série N
  -o, --output FILE o arquivo de plano a gravar (substituído inteiro, nunca no
                    lugar, como faz &quot;Salvar plano&quot; na janela: links seguidos,
                    permissões mantidas); - para a saída padrão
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
Grava o arquivo de plano FILE no altímetro, ou com --all em cada altímetro,
cada um na sua própria conexão ao mesmo tempo. Para cada um: o que o plano
muda, um backup do que ele tem, a gravação, e uma releitura comparada com o que
foi enviado. Cada altímetro mantém o seu número de série, ID do firmware e
número de saltos.
Cada porta é travada antes da primeira gravação: se outro programa estiver
usando uma delas, nada é gravado em nenhum altímetro, e a execução diz quem está
usando qual porta.
  -p, --port PORT  o altímetro na PORT
  -s, --serial N   o altímetro com número de série N (repetível: cada um deles)
  --all        cada altímetro conectado
               Sem nenhuma destas, o único altímetro que responde; com vários,
               nada é gravado (status 2) e eles são listados.
  -n, --dry-run  mostra o que mudaria e não grava nada, nem backups
  --force      grava valores que a caixa de alarme da janela recusa (uma
               altura acima de 8000 m, um tom acima de 7, uma duração de 0 ou
               acima de 10 s); sem ela, um plano assim é recusado, com status 2
  -y, --yes    grava sem perguntar; necessário quando a entrada padrão não é
               um terminal (num terminal, o programa pergunta uma vez antes de
               gravar)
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
Toca um alarme de teste no altímetro.
  --tone N      o tom, de 0 a 255 (a janela oferece de 0 a 7)
  --seconds S   quanto tempo, de 0.001 a 65.535 segundos (com ponto decimal)
  --volume V    de 0 a 255
  --port PORT   o altímetro na PORT
  --serial N    o altímetro com número de série N
                Sem nenhum dos dois, o único altímetro que responde; com
                vários, nada é enviado (status 2) e eles são listados.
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
Os backups que a janela e o ostrevan-cli fazem antes de cada gravação, o mais
recente primeiro, de cada altímetro ou do altímetro N (repetível). Ficam em
$XDG_DATA_HOME/Ostrevan Classic/backups/&lt;número de série&gt;/ (~/.local/share se
XDG_DATA_HOME não estiver definido).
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
Grava de volta no altímetro N o seu backup mais recente, ou o arquivo de plano
FILE, como faz o write: a prévia, a pergunta, um backup do que ele tem agora,
a gravação e a releitura. O que um altímetro tinha volta como era, mesmo
valores que a caixa de alarme da janela recusa. Veja &quot;ostrevan-cli backups
--serial N&quot; para os backups dele.
  -s, --serial N  o altímetro a restaurar (obrigatório)
  -n, --dry-run   mostra o que mudaria e não grava nada
  -y, --yes       grava sem perguntar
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
        <translation>Uso: ostrevan-cli [--json] COMANDO [OPÇÕES]
Lê, grava, confere e faz backup de altímetros audíveis Ostrevan por USB, todos
os altímetros de um hub de uma vez.

Comandos:
  list        cada porta serial, e o que cada altímetro responde
  read        o plano de um altímetro, como arquivo de plano ou na saída
              padrão
  write       um arquivo de plano para um altímetro ou para todos, cada um com
              backup e conferência
  test-alarm  toca um alarme de teste num altímetro
  backups     os backups feitos antes de cada gravação, o mais recente primeiro
  restore     grava de volta num altímetro o seu backup mais recente (ou um
              arquivo de plano)

Opções:
  --json      um objeto JSON por altímetro, um por linha, em inglês
  -q, --quiet só as linhas de resultado (write não mostra prévias; a pergunta
              ainda nomeia cada altímetro)
  -v, --verbose  cada passo na saída de erros: as portas examinadas, cada
              handshake e trava de porta, backup, gravação e conferência
              (não com -q); a saída padrão continua igual
  --demo[=N]  N altímetros simulados (3 por padrão, no máximo 20) no lugar das
              portas USB, para experimentar cada comando sem hardware; cada
              execução começa dos mesmos altímetros, e os backups deles vão
              para uma pasta própria (backups-demo)
  --help      este texto; depois de um comando, o do comando
  -V, --version  a versão
Opções curtas: -p --port, -s --serial, -n --dry-run, -y --yes, -h --help;
&quot;--&quot; encerra as opções (um nome de arquivo pode então começar com -).

Status de saída: 0 cada altímetro atendido e conferido (ou já tinha o plano),
1 pelo menos um falhou ou não foi conferido (cada um é nomeado com o motivo),
2 um erro de uso (ou vários altímetros respondem e nenhum foi indicado), 3
nenhum altímetro encontrado ou nenhum respondeu, 4 a pergunta do write
respondida com não, 130 write interrompido (Ctrl+C, SIGTERM) sem gravação
falha: uma gravação em andamento termina, nenhuma começa depois, e cada
altímetro é nomeado.
</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 aceita um número inteiro de %2 a %3, não &quot;%4&quot;</translation>
    </message>
    <message>
        <source>--seconds takes a number of seconds from 0.001 to 65.535, not &quot;%1&quot;</source>
        <translation>--seconds aceita um número de segundos de 0.001 a 65.535, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>there is no command &quot;%1&quot; (list, read, write, test-alarm, backups, restore)</source>
        <translation>não existe o comando &quot;%1&quot; (list, read, write, test-alarm, backups, restore)</translation>
    </message>
    <message>
        <source>%1 takes no &quot;%2&quot;</source>
        <translation>%1 não aceita &quot;%2&quot;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>%1 takes no option %2</source>
        <translation>%1 não aceita a opção %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 não aceita valor</translation>
    </message>
    <message>
        <source>a command is needed (list, read, write, test-alarm, backups, restore)</source>
        <translation>falta um comando (list, read, write, test-alarm, backups, restore)</translation>
    </message>
    <message>
        <source>write needs a plan file</source>
        <translation>write precisa de um arquivo de plano</translation>
    </message>
    <message>
        <source>restore needs one --serial N: the altimeter to restore</source>
        <translation>restore precisa de um --serial N: o altímetro a restaurar</translation>
    </message>
    <message>
        <source>%1 takes one of --port, --serial and --all</source>
        <translation>%1 aceita só uma entre --port, --serial e --all</translation>
    </message>
    <message>
        <source>%1 takes --port or --serial, not both</source>
        <translation>%1 aceita --port ou --serial, não os dois</translation>
    </message>
    <message>
        <source>%1 serves one altimeter: one --serial</source>
        <translation>%1 atende um só altímetro: um só --serial</translation>
    </message>
    <message>
        <source>test-alarm needs --tone, --seconds and --volume</source>
        <translation>test-alarm precisa de --tone, --seconds e --volume</translation>
    </message>
    <message>
        <source>--port needs a port&apos;s name</source>
        <translation>--port precisa do nome de uma porta</translation>
    </message>
    <message>
        <source>--quiet and --verbose do not go together: give one</source>
        <translation>--quiet e --verbose não combinam: use só um</translation>
    </message>
</context>
<context>
    <name>CliProgram</name>
    <message>
        <source>Try &quot;%1&quot;.</source>
        <translation>Tente &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>standard output could not be written: %1</source>
        <translation>não foi possível escrever na saída padrão: %1</translation>
    </message>
    <message>
        <source>the run stopped on an unexpected fault: %1</source>
        <translation>a execução parou por uma falha inesperada: %1</translation>
    </message>
    <message>
        <source>the run stopped on an unexpected fault</source>
        <translation>a execução parou por uma falha inesperada</translation>
    </message>
</context>
<context>
    <name>CliSteps</name>
    <message>
        <source>%1 (not an altimeter)</source>
        <translation>%1 (não é um altímetro)</translation>
    </message>
    <message>
        <source>serial ports looked at: none</source>
        <translation>portas seriais examinadas: nenhuma</translation>
    </message>
    <message>
        <source>serial ports looked at: %1</source>
        <translation>portas seriais examinadas: %1</translation>
    </message>
    <message>
        <source>%1: altimeter %2 answered the handshake; its port is locked</source>
        <extracomment>%1 is the port, %2 the altimeter&apos;s serial number.</extracomment>
        <translation>%1: o altímetro %2 respondeu ao handshake; a porta dele está travada</translation>
    </message>
    <message>
        <source>%1: no answer to the handshake: %2</source>
        <extracomment>%1 is the port, %2 the reason.</extracomment>
        <translation>%1: sem resposta ao handshake: %2</translation>
    </message>
    <message>
        <source>%1: what it holds now is backed up in %2</source>
        <extracomment>%1 is the port, %2 the backup file&apos;s path.</extracomment>
        <translation>%1: o que ele contém agora está salvo no backup %2</translation>
    </message>
    <message>
        <source>%1: the new settings were sent</source>
        <translation>%1: as novas configurações foram enviadas</translation>
    </message>
    <message>
        <source>%1: the read-back holds what was sent</source>
        <translation>%1: a conferência mostra o que foi enviado</translation>
    </message>
    <message>
        <source>%1: the read-back holds other settings than were sent</source>
        <translation>%1: a conferência mostra configurações diferentes das enviadas</translation>
    </message>
    <message>
        <source>%1: the read-back got no answer: %2</source>
        <extracomment>%1 is the port, %2 the reason.</extracomment>
        <translation>%1: a conferência não teve resposta: %2</translation>
    </message>
</context>
<context>
    <name>CloseGuard</name>
    <message>
        <source>Upload your changes?</source>
        <translation>Enviar as alterações?</translation>
    </message>
    <message>
        <source>Save the alarms past the 20th?</source>
        <translation>Salvar os alarmes depois do 20º?</translation>
    </message>
    <message>
        <source>The settings shown differ from those on the altimeter. If you close without uploading, your changes are lost.</source>
        <translation>As configurações mostradas são diferentes das que estão no altímetro. Se você fechar sem enviar, as alterações serão perdidas.</translation>
    </message>
    <message>
        <source>1 alarm will not be on the altimeter, which has room for %1, and no plan file holds the window&apos;s alarms as they are. Save the plan to keep it: if you close without saving, it is lost.</source>
        <extracomment>%1 is how many alarms the altimeter has room for (20).</extracomment>
        <translation>1 alarme não vai para o altímetro, que tem espaço para %1, e nenhum arquivo de plano guarda os alarmes da janela como estão. Salve o plano para mantê-lo: se você fechar sem salvar, ele será perdido.</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms will not be on the altimeter, which has room for %1, and no plan file holds the window&apos;s alarms as they are. Save the plan to keep them: if you close without saving, they are lost.</source>
        <extracomment>%n is how many alarms are past the last slot (2 or more), %1 how many alarms the altimeter has room for (20).</extracomment>
        <translation>
            <numerusform>%n alarme não vai para o altímetro, que tem espaço para %1, e nenhum arquivo de plano guarda os alarmes da janela como estão. Salve o plano para mantê-lo: se você fechar sem salvar, ele será perdido.</numerusform>
            <numerusform>%n alarmes não vão para o altímetro, que tem espaço para %1, e nenhum arquivo de plano guarda os alarmes da janela como estão. Salve o plano para mantê-los: se você fechar sem salvar, eles serão perdidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close without uploading</source>
        <translation>Fechar sem enviar</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Fechar sem salvar</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Save plan…</source>
        <translation>Salvar plano…</translation>
    </message>
    <message>
        <source>Settings not checked</source>
        <translation>Configurações não conferidas</translation>
    </message>
    <message>
        <source>The settings went out, but the altimeter did not answer the check: %1.</source>
        <extracomment>%1 is the reason the connection gives (&quot;no reply within 200 ms&quot;).</extracomment>
        <translation>As configurações foram enviadas, mas o altímetro não respondeu à conferência: %1.</translation>
    </message>
    <message>
        <source>The window stays open. Press Upload to send them again, or close the window again to leave anyway.</source>
        <translation>A janela continua aberta. Pressione Enviar para mandá-las de novo, ou feche a janela outra vez para sair mesmo assim.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Reads, edits and writes the settings of an Ostrevan audible altimeter on a USB serial port. A plan file given is shown with its changes once the altimeter is connected.</source>
        <translation>Lê, edita e grava as configurações de um altímetro audível Ostrevan numa porta serial USB. Um arquivo de plano indicado é mostrado com suas mudanças assim que o altímetro estiver conectado.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>An alarm plan file (.%1) to open.</source>
        <extracomment>%1 is the plan files&apos; extension, altplan.</extracomment>
        <translation>Um arquivo de plano de alarmes (.%1) para abrir.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <extracomment>%1 is the program&apos;s name; &quot;--help&quot; is the option as it is typed.</extracomment>
        <translation>Tente &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>The start of the help; %1 is the program&apos;s name and all that follows it: &quot;ostrevan-classic [options] [plan]&quot;, then the description and the options.</extracomment>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>one plan file at a time, not %1</source>
        <extracomment>Said after the program&apos;s name when more than one plan is given; %1 is how many were.</extracomment>
        <translation>um arquivo de plano por vez, não %1</translation>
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
        <translation>Conecte o altímetro pelo USB.</translation>
    </message>
    <message>
        <source>Altimeter found on %1.</source>
        <extracomment>%1 is the serial port&apos;s name, such as /dev/ttyACM0 or COM3.</extracomment>
        <translation>Altímetro encontrado em %1.</translation>
    </message>
    <message>
        <source>Device not found or connection failed</source>
        <translation>Dispositivo não encontrado ou falha na conexão</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A port tried and its reason: &quot;/dev/ttyACM0: Device or resource busy&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>ConnectionPrompt</name>
    <message>
        <source>%1 The altimeter on %2 did not answer yet; the window tries again.</source>
        <extracomment>%1 is the away note; %2 the port&apos;s name (&quot;/dev/ttyACM0&quot;).</extracomment>
        <translation>%1 O altímetro em %2 ainda não respondeu; a janela tenta de novo.</translation>
    </message>
    <message>
        <source>Reconnected to altimeter %1.</source>
        <extracomment>%1 is the altimeter&apos;s serial number.</extracomment>
        <translation>Reconectado ao altímetro %1.</translation>
    </message>
    <message>
        <source>Its own settings changed meanwhile; yours are kept, and Upload would replace them.</source>
        <translation>As configurações dele mudaram nesse meio-tempo; as suas são mantidas, e Enviar as substituiria.</translation>
    </message>
    <message>
        <source>%1 Your changes are kept; they are not on the device yet.</source>
        <extracomment>%1 is the sentence before it: &quot;Connected to altimeter 2718.&quot;</extracomment>
        <translation>%1 Suas alterações são mantidas; elas ainda não estão no dispositivo.</translation>
    </message>
    <message>
        <source>Not reconnected</source>
        <translation>Não reconectado</translation>
    </message>
    <message>
        <source>No altimeter answered. Plug it in by USB and switch it on: the window reconnects by itself when it appears.</source>
        <translation>Nenhum altímetro respondeu. Conecte-o pelo USB e ligue-o: a janela se reconecta sozinha quando ele aparecer.</translation>
    </message>
    <message>
        <source>This is altimeter %1, not %2.</source>
        <extracomment>%1 is the serial number of the altimeter plugged in, %2 that of the one the window&apos;s settings are from.</extracomment>
        <translation>Este é o altímetro %1, não o %2.</translation>
    </message>
    <message>
        <source>The altimeter plugged in now is not the one whose settings the window shows. Keep the window&apos;s switches and alarms to upload them to altimeter %1, or show the settings altimeter %1 holds (the window&apos;s are then dropped).</source>
        <extracomment>%1 is the serial number of the altimeter plugged in.</extracomment>
        <translation>O altímetro conectado agora não é aquele cujas configurações a janela mostra. Mantenha as opções e os alarmes da janela para enviá-los ao altímetro %1, ou mostre as configurações que o altímetro %1 tem (as da janela são então descartadas).</translation>
    </message>
    <message>
        <source>Connected to altimeter %1.</source>
        <translation>Conectado ao altímetro %1.</translation>
    </message>
    <message>
        <source>Keep my changes for this altimeter</source>
        <translation>Manter minhas alterações para este altímetro</translation>
    </message>
    <message>
        <source>Show this altimeter&apos;s settings</source>
        <translation>Mostrar as configurações deste altímetro</translation>
    </message>
    <message>
        <source>The 1 alarm past the 20th is kept here.</source>
        <translation>O alarme depois do 20º fica aqui.</translation>
    </message>
    <message>
        <source>The 1 alarm past the 20th is kept here; it is in no file.</source>
        <translation>O alarme depois do 20º fica aqui; ele não está em nenhum arquivo.</translation>
    </message>
    <message numerus="yes">
        <source>The %n alarms past the 20th are kept here.</source>
        <extracomment>%n is how many alarms are past the last slot (2 or more).</extracomment>
        <translation>
            <numerusform>Os %n alarmes depois do 20º ficam aqui.</numerusform>
            <numerusform>Os %n alarmes depois do 20º ficam aqui.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n alarms past the 20th are kept here; they are in no file.</source>
        <extracomment>%n is how many alarms are past the last slot (2 or more).</extracomment>
        <translation>
            <numerusform>Os %n alarmes depois do 20º ficam aqui; eles não estão em nenhum arquivo.</numerusform>
            <numerusform>Os %n alarmes depois do 20º ficam aqui; eles não estão em nenhum arquivo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CustomAboutDialog</name>
    <message>
        <source>About the app</source>
        <translation>Sobre o app</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versão: %1</translation>
    </message>
    <message>
        <source>Ostrevan Classic version %1</source>
        <extracomment>Read by a screen reader in place of &quot;Version: %1&quot;; keep it three words or more.</extracomment>
        <translation>Ostrevan Classic, versão %1</translation>
    </message>
    <message>
        <source>© 2026 Ostrevan Instruments Ltd. All rights reserved.</source>
        <translation>© 2026 Ostrevan Instruments Ltd. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>Ostrevan Classic Desktop is a configuration tool for Ostrevan audible altimeters.</source>
        <translation>Ostrevan Classic Desktop é uma ferramenta de configuração para os altímetros audíveis Ostrevan.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>DemoMain</name>
    <message>
        <source>%1 (demo)</source>
        <extracomment>The demo&apos;s window title; %1 is the program&apos;s name, Ostrevan Classic.</extracomment>
        <translation>%1 (demonstração)</translation>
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
        <translation>Bipes de subida: </translation>
    </message>
    <message>
        <source>Hard Deck Speed: </source>
        <extracomment>The caption of the hard-deck speed list, with its space before the list.</extracomment>
        <translation>Velocidade do hard deck: </translation>
    </message>
    <message>
        <source>Metric Units</source>
        <extracomment>The metric-units switch&apos;s name for assistive technology, its caption without the colon.</extracomment>
        <translation>Unidades métricas</translation>
    </message>
    <message>
        <source>Climb Beeps</source>
        <extracomment>The climb-beeps switch&apos;s name for assistive technology, its caption without the colon.</extracomment>
        <translation>Bipes de subida</translation>
    </message>
    <message>
        <source>Hard Deck Speed</source>
        <extracomment>The hard-deck speed list&apos;s name for assistive technology, its caption without the colon.</extracomment>
        <translation>Velocidade do hard deck</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The lower of the two hard-deck speeds (a speed, not a volume or a pitch).</extracomment>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The higher of the two hard-deck speeds (a speed, not a volume or a pitch).</extracomment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Serial Number: %1</source>
        <extracomment>%1 is the altimeter&apos;s serial number, or N/A.</extracomment>
        <translation>Número de série: %1</translation>
    </message>
    <message>
        <source>Firmware ID: %1</source>
        <extracomment>%1 is the firmware&apos;s identifier in hex digits (0A1B00FF), or N/A.</extracomment>
        <translation>ID do firmware: %1</translation>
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
        <translation>Planos de alarmes (*.%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter; keep the pattern in brackets as it is.</extracomment>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Open plan</source>
        <translation>Abrir plano</translation>
    </message>
    <message>
        <source>Save plan</source>
        <translation>Salvar plano</translation>
    </message>
</context>
<context>
    <name>HistoryControls</name>
    <message>
        <source>Nothing to undo</source>
        <extracomment>The Undo button&apos;s tooltip while there is no step to take back.</extracomment>
        <translation>Nada para desfazer</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <extracomment>The Redo button&apos;s tooltip while there is no step to make again.</extracomment>
        <translation>Nada para refazer</translation>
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
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Makes again the change last taken back.</extracomment>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Save plan…</source>
        <translation>Salvar plano…</translation>
    </message>
    <message>
        <source>Open plan…</source>
        <translation>Abrir plano…</translation>
    </message>
    <message>
        <source>Restore backup…</source>
        <translation>Restaurar backup…</translation>
    </message>
</context>
<context>
    <name>HomePageState</name>
    <message>
        <source>Ostrevan logo</source>
        <translation>Logotipo da Ostrevan</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Reconectar</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Adds a new alarm.</extracomment>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Edits the selected alarm.</extracomment>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Deletes the selected alarm.</extracomment>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Upload</source>
        <extracomment>Sends the settings to the altimeter.</extracomment>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <extracomment>Shows the wireless altimeter one can upgrade to.</extracomment>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Settings sent and checked at %1.</source>
        <extracomment>%1 is the time of day (&quot;14:02:11&quot;).</extracomment>
        <translation>Configurações enviadas e conferidas às %1.</translation>
    </message>
    <message>
        <source>Settings sent at %1, but the altimeter did not answer the check. Reason: %2.</source>
        <extracomment>%1 is the time of day (&quot;14:02:11&quot;), %2 the reason the connection gives (&quot;no reply within 200 ms&quot;).</extracomment>
        <translation>Configurações enviadas às %1, mas o altímetro não respondeu à conferência. Motivo: %2.</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>no USB manufacturer</source>
        <translation>sem fabricante USB</translation>
    </message>
    <message>
        <source>not an altimeter</source>
        <translation>não é um altímetro</translation>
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
        <translation>não respondeu: %1</translation>
    </message>
    <message>
        <source>the serial ports could not be listed: %1</source>
        <translation>não foi possível listar as portas seriais: %1</translation>
    </message>
    <message>
        <source>no altimeter of that serial number answered</source>
        <translation>nenhum altímetro com esse número de série respondeu</translation>
    </message>
    <message>
        <source>no altimeter is plugged in</source>
        <translation>nenhum altímetro conectado</translation>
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
        <translation>o sistema não indica nenhuma pasta para os dados deste usuário</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <extracomment>A reason, said after &quot;No backup could be saved: &quot;; %1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>não foi possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>A reason, said after &quot;No backup could be saved: &quot;; %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>não foi possível gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>PlanChanges</name>
    <message>
        <source>on</source>
        <translation>ligado</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desligado</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The hard-deck speed, as its list on the home screen says it.</extracomment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <extracomment>%1 is what changes (a switch&apos;s name and a colon, or &quot;tone&quot;), %2 its value now, %3 the new one.</extracomment>
        <translation>%1 de %2 para %3</translation>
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
        <translation>%1, tom %2, volume %3, %4</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>duração</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>tone</source>
        <translation>tom</translation>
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
        <translation>Unidades métricas</translation>
    </message>
    <message>
        <source>Climb Beeps</source>
        <translation>Bipes de subida</translation>
    </message>
    <message>
        <source>Hard Deck Speed</source>
        <translation>Velocidade do hard deck</translation>
    </message>
    <message>
        <source>This plan was saved from altimeter %1; this one is %2</source>
        <extracomment>%1 is the serial number in the plan file, %2 that of the altimeter connected.</extracomment>
        <translation>Este plano foi salvo do altímetro %1; o conectado é o %2</translation>
    </message>
</context>
<context>
    <name>PlanCommands</name>
    <message>
        <source>Plan not saved</source>
        <translation>Plano não salvo</translation>
    </message>
    <message>
        <source>The plan could not be saved to %1.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Não foi possível salvar o plano em %1.</translation>
    </message>
    <message>
        <source>Reason: %1.</source>
        <extracomment>%1 is the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation>Motivo: %1.</translation>
    </message>
    <message>
        <source>A file that was there before is unchanged.</source>
        <translation>Um arquivo que já existia continua igual.</translation>
    </message>
    <message>
        <source>1 alarm</source>
        <translation>1 alarme</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms</source>
        <extracomment>How many alarms a backup holds (0, or 2 or more).</extracomment>
        <translation>
            <numerusform>%n alarmes</numerusform>
            <numerusform>%n alarmes</numerusform>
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
        <translation>pés</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A row of the list of backups: %1 is when it was saved (&quot;2024-05-01 14:34:56&quot;), %2 how many alarms it holds (&quot;6 alarms&quot;), %3 its units (&quot;feet&quot;).</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>No backups yet</source>
        <translation>Nenhum backup ainda</translation>
    </message>
    <message>
        <source>There is no backup of altimeter %1 yet. One is saved before every upload, in %2.</source>
        <extracomment>%1 is the altimeter&apos;s serial number, %2 the folder its backups go to.</extracomment>
        <translation>Ainda não há backup do altímetro %1. Um backup é salvo antes de cada envio, em %2.</translation>
    </message>
    <message>
        <source>The backup of %1.</source>
        <extracomment>The preview&apos;s first line for a backup; %1 is when it was saved (&quot;2024-05-01 14:34:56&quot;).</extracomment>
        <translation>O backup de %1.</translation>
    </message>
    <message>
        <source>Plan not opened</source>
        <translation>Plano não aberto</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <extracomment>%1 is the file&apos;s name (&quot;team.altplan&quot;), %2 why, starting in lower case (&quot;alarm 3: volume 300 is more than 255&quot;).</extracomment>
        <translation>Não foi possível abrir %1: %2.</translation>
    </message>
    <message>
        <source>Nothing in the window has changed.</source>
        <translation>Nada mudou na janela.</translation>
    </message>
    <message>
        <source>From %1, saved %2.</source>
        <extracomment>The preview&apos;s first line for a plan file; %1 is the file&apos;s name (&quot;team.altplan&quot;), %2 when it was saved (&quot;2024-05-01 14:34:56&quot;).</extracomment>
        <translation>De %1, salvo em %2.</translation>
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
        <translation>campo desconhecido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 must be an object: { ... }</source>
        <translation>%1 deve ser um objeto: { ... }</translation>
    </message>
    <message>
        <source>%1 %2 is more than %3</source>
        <translation>%1 %2 é maior que %3</translation>
    </message>
    <message>
        <source>%1 %2 is less than 0</source>
        <translation>%1 %2 é menor que 0</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1 deve ser um número inteiro</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number</source>
        <translation>%1 %2 não é um número inteiro</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <translation>%1 deve ser true ou false</translation>
    </message>
    <message>
        <source>%1 must be a text in quotes</source>
        <translation>%1 deve ser um texto entre aspas</translation>
    </message>
    <message>
        <source>firmwareId must be 8 hex digits, such as 01AB00FF</source>
        <translation>firmwareId deve ter 8 dígitos hexadecimais, por ex. 01AB00FF</translation>
    </message>
    <message>
        <source>hardDeckSpeed must be &quot;Low&quot; or &quot;High&quot;</source>
        <translation>hardDeckSpeed deve ser &quot;Low&quot; ou &quot;High&quot;</translation>
    </message>
    <message>
        <source>alarm %1</source>
        <extracomment>Where a fault in a plan file is: %1 is the alarm&apos;s number in the file, from 1.</extracomment>
        <translation>alarme %1</translation>
    </message>
    <message>
        <source>must be an object: { &quot;altitudeMetres&quot;: ..., ... }</source>
        <translation>deve ser um objeto: { &quot;altitudeMetres&quot;: ..., ... }</translation>
    </message>
    <message>
        <source>alarms must be a list: [ ... ]</source>
        <translation>alarms deve ser uma lista: [ ... ]</translation>
    </message>
    <message>
        <source>not an alarm plan</source>
        <translation>não é um plano de alarmes</translation>
    </message>
    <message>
        <source>version must be a whole number</source>
        <translation>version deve ser um número inteiro</translation>
    </message>
    <message>
        <source>made by a newer version (format %1)</source>
        <translation>feito por uma versão mais nova (formato %1)</translation>
    </message>
    <message>
        <source>format %1 is not known</source>
        <translation>o formato %1 é desconhecido</translation>
    </message>
    <message>
        <source>saved must be a UTC time such as 2024-05-01T12:34:56Z</source>
        <translation>saved deve ser um horário UTC, por ex. 2024-05-01T12:34:56Z</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a plan file cannot be read as JSON: %1 is the line number, %2 the parser&apos;s reason.</extracomment>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>not an alarm plan: nested too deep</source>
        <translation>não é um plano de alarmes: aninhamento profundo demais</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; is given twice</source>
        <translation>o campo &quot;%1&quot; aparece duas vezes</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB</source>
        <translation>o arquivo tem mais de 1 MiB</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
</context>
<context>
    <name>PlanFileAccess</name>
    <message>
        <source>it is a folder</source>
        <extracomment>Why a plan file could not be opened, said after &quot;team.altplan could not be opened: &quot;.</extracomment>
        <translation>é uma pasta</translation>
    </message>
</context>
<context>
    <name>PlanPreviewDialog</name>
    <message>
        <source>Changed: %1</source>
        <extracomment>A row of the plan&apos;s changes; %1 is the alarm and what changes in it (&quot;3000 m: volume from 200 to 180&quot;).</extracomment>
        <translation>Alterado: %1</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <extracomment>A row of the plan&apos;s changes; %1 is the alarm the plan drops (&quot;1000 m, tone 2, volume 128, 1.3 s&quot;).</extracomment>
        <translation>Removido: %1</translation>
    </message>
    <message>
        <source>Added: %1</source>
        <extracomment>A row of the plan&apos;s changes; %1 is the alarm the plan adds.</extracomment>
        <translation>Adicionado: %1</translation>
    </message>
    <message>
        <source>The same alarms, in another order</source>
        <translation>Os mesmos alarmes, em outra ordem</translation>
    </message>
    <message>
        <source>Apply this plan?</source>
        <translation>Aplicar este plano?</translation>
    </message>
    <message>
        <source>Nothing changes: the plan holds what the window shows.</source>
        <translation>Nada muda: o plano tem o que a janela mostra.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Mudanças</translation>
    </message>
    <message>
        <source>Apply puts the plan into the window. Upload then sends it to the altimeter.</source>
        <extracomment>&quot;Apply&quot; and &quot;Upload&quot; are the buttons of that name.</extracomment>
        <translation>Aplicar coloca o plano na janela. Depois, Enviar o manda para o altímetro.</translation>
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
        <translation>Valores fora do que a janela do alarme aceita</translation>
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
        <translation>adicionar o alarme em %1</translation>
    </message>
    <message>
        <source>change the alarm at %1</source>
        <extracomment>A step of the history: %1 is the altitude of the alarm edited (&quot;1000 m&quot;).</extracomment>
        <translation>alterar o alarme em %1</translation>
    </message>
    <message>
        <source>change the alarm at %1 to %2</source>
        <extracomment>A step of the history: the alarm edited, from its old altitude (%1) to its new one (%2).</extracomment>
        <translation>alterar o alarme de %1 para %2</translation>
    </message>
    <message>
        <source>delete the alarm at %1</source>
        <extracomment>A step of the history: %1 is the deleted alarm&apos;s altitude (&quot;1000 m&quot;).</extracomment>
        <translation>excluir o alarme em %1</translation>
    </message>
    <message>
        <source>sort by altitude, lowest first</source>
        <extracomment>A step of the history: a click on the Altitude header.</extracomment>
        <translation>ordenar por altura, da mais baixa</translation>
    </message>
    <message>
        <source>sort by altitude, highest first</source>
        <extracomment>A step of the history: a click on the Altitude header.</extracomment>
        <translation>ordenar por altura, da mais alta</translation>
    </message>
    <message>
        <source>turn %1 on</source>
        <extracomment>A step of the history: %1 is a switch&apos;s name (&quot;Metric Units&quot;).</extracomment>
        <translation>ligar %1</translation>
    </message>
    <message>
        <source>turn %1 off</source>
        <extracomment>A step of the history: %1 is a switch&apos;s name (&quot;Metric Units&quot;).</extracomment>
        <translation>desligar %1</translation>
    </message>
    <message>
        <source>set %1 to %2</source>
        <extracomment>A step of the history: %1 is a list&apos;s name (&quot;Hard Deck Speed&quot;), %2 the entry chosen (&quot;High&quot;).</extracomment>
        <translation>mudar %1 para %2</translation>
    </message>
    <message>
        <source>apply the plan %1</source>
        <extracomment>A step of the history: Apply in the preview of a plan file; %1 is its name (&quot;team.altplan&quot;).</extracomment>
        <translation>aplicar o plano %1</translation>
    </message>
    <message>
        <source>restore the backup of %1</source>
        <extracomment>A step of the history: Apply in the preview of a backup; %1 is when it was saved (&quot;2024-05-01 14:34:56&quot;).</extracomment>
        <translation>restaurar o backup de %1</translation>
    </message>
    <message>
        <source>show altimeter %1&apos;s settings</source>
        <extracomment>A step of the history: the settings of another altimeter plugged in taken into the window; %1 is its serial number.</extracomment>
        <translation>mostrar as configurações do altímetro %1</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <extracomment>The Undo button&apos;s tooltip; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Desfazer: %1</translation>
    </message>
    <message>
        <source>Redo: %1</source>
        <extracomment>The Redo button&apos;s tooltip; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Refazer: %1</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <extracomment>Said after an undo; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Desfeito: %1.</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <extracomment>Said after a redo; %1 is the step (&quot;delete the alarm at 1000 m&quot;).</extracomment>
        <translation>Refeito: %1.</translation>
    </message>
</context>
<context>
    <name>PortErrorDialog</name>
    <message>
        <source>Ostrevan Classic could not list the serial ports: %1.</source>
        <extracomment>%1 is the system&apos;s reason, as the serial library gives it.</extracomment>
        <translation>O Ostrevan Classic não conseguiu listar as portas seriais: %1.</translation>
    </message>
    <message>
        <source>Ostrevan Classic could not use the port %1: %2.</source>
        <extracomment>%1 is the port&apos;s name (/dev/ttyACM0, COM3), %2 the system&apos;s reason, as the serial library gives it.</extracomment>
        <translation>O Ostrevan Classic não conseguiu usar a porta %1: %2.</translation>
    </message>
    <message>
        <source>You may not open this port yet. Install the ostrevan-classic package, whose udev rule gives you access, then unplug the altimeter and plug it in again. Or join the dialout group (sudo usermod -aG dialout $USER) and log out and in again.</source>
        <extracomment>Keep the package name, the group name and the command as they are.</extracomment>
        <translation>Você ainda não tem permissão para abrir esta porta. Instale o pacote ostrevan-classic, cuja regra do udev libera o seu acesso, depois desconecte o altímetro e conecte-o de novo. Ou entre no grupo dialout (sudo usermod -aG dialout $USER), encerre a sessão e entre de novo.</translation>
    </message>
    <message>
        <source>Then press Connect again.</source>
        <translation>Depois pressione Conectar de novo.</translation>
    </message>
    <message>
        <source>Another program holds the port, such as a serial terminal or another copy of this tool. Close it, then press Connect again.</source>
        <translation>Outro programa está usando a porta, como um terminal serial ou outra cópia deste programa. Feche-o e pressione Conectar de novo.</translation>
    </message>
    <message>
        <source>Unplug the altimeter, plug it in again and press Connect.</source>
        <translation>Desconecte o altímetro, conecte-o de novo e pressione Conectar.</translation>
    </message>
    <message>
        <source>Cannot use the altimeter&apos;s port</source>
        <translation>Não é possível usar a porta do altímetro</translation>
    </message>
    <message>
        <source>Altimeter disconnected. Plug it in again: your changes are kept.</source>
        <translation>Altímetro desconectado. Conecte-o de novo: suas alterações são mantidas.</translation>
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
        <translation>não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>plan written to %1</source>
        <translation>plano gravado em %1</translation>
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
        <translation>a biblioteca serial informou uma falha sem dizer o motivo (resultado %1)</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes went out before the write gave up (the command byte), so its data was not sent</source>
        <extracomment>The write cut short was that of the command byte (&quot;only 0 of 1 bytes&quot;); the command&apos;s data was then not sent at all.</extracomment>
        <translation>só %1 de %2 bytes saíram antes de a gravação ser interrompida (o byte do comando), então os dados do comando não foram enviados</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes went out before the write gave up</source>
        <translation>só %1 de %2 bytes saíram antes de a gravação ser interrompida</translation>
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
        <translation>não foi possível ler a resposta com as configurações (resultado %1)</translation>
    </message>
    <message>
        <source>no reply within %1 ms</source>
        <translation>nenhuma resposta em %1 ms</translation>
    </message>
    <message>
        <source>a reply of %1 bytes, too short to hold the settings</source>
        <translation>uma resposta de %1 bytes, curta demais para conter as configurações</translation>
    </message>
    <message>
        <source>the reply&apos;s tag is wrong</source>
        <translation>a tag da resposta está errada</translation>
    </message>
</context>
<context>
    <name>SettingsUpload</name>
    <message>
        <source>Upload failed</source>
        <translation>Falha no envio</translation>
    </message>
    <message>
        <source>The altimeter did not get the settings. Your changes are still here, not on the device.</source>
        <translation>O altímetro não recebeu as configurações. Suas alterações ainda estão aqui, não no dispositivo.</translation>
    </message>
    <message>
        <source>Check that the altimeter is plugged in and switched on, then press Upload again. If it was unplugged, plug it in again: the window reconnects by itself and keeps your changes.</source>
        <translation>Verifique se o altímetro está conectado e ligado e pressione Enviar de novo. Se ele foi desconectado, conecte-o de novo: a janela se reconecta sozinha e mantém suas alterações.</translation>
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
        <translation>Enviado, não está no altímetro: %1</translation>
    </message>
    <message>
        <source>On the altimeter, not sent: %1</source>
        <extracomment>%1 is an alarm that the altimeter holds but that was not sent.</extracomment>
        <translation>No altímetro, não enviado: %1</translation>
    </message>
    <message>
        <source>The alarms are in another order.</source>
        <translation>Os alarmes estão em outra ordem.</translation>
    </message>
    <message>
        <source>Serial number: from %1 to %2</source>
        <extracomment>%1 is the serial number sent, %2 the one the altimeter holds.</extracomment>
        <translation>Número de série: de %1 para %2</translation>
    </message>
    <message>
        <source>The difference is in bytes the window does not show.</source>
        <translation>A diferença está em bytes que a janela não mostra.</translation>
    </message>
    <message>
        <source>The settings went out, but the altimeter answered the check with others. Each line says what was sent, then what it holds:</source>
        <translation>As configurações foram enviadas, mas o altímetro respondeu à conferência com outras. Cada linha diz o que foi enviado e depois o que ele tem:</translation>
    </message>
    <message>
        <source>Your changes are still here, not on the device. Press Upload again; if this comes back, the altimeter may need service.</source>
        <translation>Suas alterações ainda estão aqui, não no dispositivo. Pressione Enviar de novo; se isso voltar a acontecer, o altímetro pode precisar de manutenção.</translation>
    </message>
    <message>
        <source>The altimeter does not hold the new settings</source>
        <translation>O altímetro não tem as novas configurações</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Não enviado</translation>
    </message>
    <message>
        <source>Altimeter %1 is plugged in, and the window&apos;s settings are from altimeter %2. Answer the question about altimeter %1 first: keep your changes for it, or show its settings.</source>
        <extracomment>%1 is the serial number of the altimeter plugged in, %2 that of the one the window&apos;s settings are from.</extracomment>
        <translation>O altímetro %1 está conectado, e as configurações da janela são do altímetro %2. Responda primeiro à pergunta sobre o altímetro %1: manter suas alterações para ele ou mostrar as configurações dele.</translation>
    </message>
    <message>
        <source>Upload without a backup?</source>
        <translation>Enviar sem backup?</translation>
    </message>
    <message>
        <source>No backup could be saved: %1.</source>
        <extracomment>%1 is why, starting in lower case (&quot;cannot make the folder /home/ann/...: Permission denied&quot;).</extracomment>
        <translation>Não foi possível salvar nenhum backup: %1.</translation>
    </message>
    <message>
        <source>If you upload anyway, what the altimeter holds now cannot be restored from this computer.</source>
        <translation>Se você enviar mesmo assim, o que o altímetro tem agora não poderá ser restaurado a partir deste computador.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Upload anyway</source>
        <translation>Enviar mesmo assim</translation>
    </message>
    <message>
        <source>The altimeter has room for %1 alarms. This one will not be written: %2.</source>
        <extracomment>%1 is the device&apos;s number of alarm slots (20), %2 the altitude of the one alarm beyond them (&quot;300 m&quot;).</extracomment>
        <translation>O altímetro tem espaço para %1 alarmes. Este não será gravado: %2.</translation>
    </message>
    <message numerus="yes">
        <source>The altimeter has room for %1 alarms. These %n will not be written: %2.</source>
        <extracomment>%n is how many alarms are beyond the device&apos;s slots (2 or more), %1 the number of slots (20), %2 their altitudes (&quot;300 m, 200 m&quot;).</extracomment>
        <translation>
            <numerusform>O altímetro tem espaço para %1 alarmes. %n alarme não será gravado: %2.</numerusform>
            <numerusform>O altímetro tem espaço para %1 alarmes. Estes %n não serão gravados: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Upload the first 20 alarms?</source>
        <translation>Enviar os 20 primeiros alarmes?</translation>
    </message>
    <message>
        <source>Upload the first 20</source>
        <translation>Enviar os 20 primeiros</translation>
    </message>
</context>
<context>
    <name>TestAlarmCommand</name>
    <message>
        <source>only %1 of %2 bytes went out</source>
        <translation>só %1 de %2 bytes foram enviados</translation>
    </message>
    <message>
        <source>the altimeter was unplugged</source>
        <translation>o altímetro foi desconectado</translation>
    </message>
    <message>
        <source>the altimeter is not connected</source>
        <translation>o altímetro não está conectado</translation>
    </message>
    <message>
        <source>trial alarm sent</source>
        <translation>alarme de teste enviado</translation>
    </message>
    <message>
        <source>the trial alarm was not sent: %1</source>
        <translation>o alarme de teste não foi enviado: %1</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>Upgrade to Wireless</source>
        <translation>Upgrade para o modelo sem fio</translation>
    </message>
    <message>
        <source>A wireless Ostrevan altimeter</source>
        <translation>Um altímetro Ostrevan sem fio</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Visitar o site</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>A picture of the wireless Ostrevan altimeter. Visit Website opens its page in your web browser.</source>
        <translation>Uma imagem do altímetro sem fio da Ostrevan. “Visitar o site” abre a página dele no seu navegador.</translation>
    </message>
</context>
<context>
    <name>WriteCommand</name>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>não foi possível ler %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n alarms, and an altimeter has room for %2</source>
        <comment>%1 holds %n alarm, and an altimeter has room for %2</comment>
        <translation>
            <numerusform>%1 tem %n alarme, e um altímetro tem espaço para %2</numerusform>
            <numerusform>%1 tem %n alarmes, e um altímetro tem espaço para %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 (--force writes it all the same)</source>
        <translation>%1: %2 (--force grava mesmo assim)</translation>
    </message>
    <message numerus="yes">
        <source>Write this plan to %n altimeters (%1)? [y/N] </source>
        <comment>Write this plan to %n altimeter (%1)? [y/N] </comment>
        <translation>
            <numerusform>Gravar este plano em %n altímetro (%1)? [y/N] </numerusform>
            <numerusform>Gravar este plano em %n altímetros (%1)? [y/N] </numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>nada foi gravado</translation>
    </message>
    <message>
        <source>nothing was written: without a terminal, write needs --yes</source>
        <translation>nada foi gravado: sem um terminal, write precisa de --yes</translation>
    </message>
    <message>
        <source>not chosen</source>
        <translation>não escolhido</translation>
    </message>
    <message>
        <source>nothing was written: no altimeter answered with serial number %1</source>
        <translation>nada foi gravado: nenhum altímetro respondeu com o número de série %1</translation>
    </message>
    <message>
        <source>nothing was written: no altimeter answered with serial number %1 (%2)</source>
        <translation>nada foi gravado: nenhum altímetro respondeu com o número de série %1 (%2)</translation>
    </message>
    <message>
        <source>nothing was written: %1</source>
        <translation>nada foi gravado: %1</translation>
    </message>
    <message>
        <source>%1 is held by another program (%2)</source>
        <translation>%1 está em uso por outro programa (%2)</translation>
    </message>
    <message>
        <source>%1 is held by %2</source>
        <translation>%1 está em uso por %2</translation>
    </message>
    <message>
        <source>nothing was written: another program holds a port of this run</source>
        <translation>nada foi gravado: outro programa está usando uma porta desta execução</translation>
    </message>
    <message>
        <source>nothing was written, to any altimeter: %1</source>
        <translation>nada foi gravado, em nenhum altímetro: %1</translation>
    </message>
    <message>
        <source>not written: the run was interrupted before its write</source>
        <translation>não gravado: a execução foi interrompida antes da sua gravação</translation>
    </message>
    <message>
        <source>interrupted; each altimeter is named above with what it holds</source>
        <translation>interrompido; cada altímetro aparece acima com o que tem</translation>
    </message>
    <message>
        <source>dry run: nothing was written</source>
        <translation>simulação: nada foi gravado</translation>
    </message>
    <message>
        <source>without a terminal, %1 needs --yes (or --dry-run)</source>
        <translation>sem um terminal, %1 precisa de --yes (ou --dry-run)</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; nada foi gravado</translation>
    </message>
    <message>
        <source>there is no backup of altimeter %1 in %2; nothing was written</source>
        <translation>não há backup do altímetro %1 em %2; nada foi gravado</translation>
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
        <translation>Alterado: %1</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <translation>Removido: %1</translation>
    </message>
    <message>
        <source>Added: %1</source>
        <translation>Adicionado: %1</translation>
    </message>
    <message>
        <source>The same alarms, in another order</source>
        <translation>Os mesmos alarmes, em outra ordem</translation>
    </message>
    <message>
        <source>Nothing changes: the plan holds what the altimeter holds.</source>
        <translation>Nada muda: o plano tem o que o altímetro tem.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Obs.: %1</translation>
    </message>
    <message>
        <source>did not answer: %1</source>
        <translation>não respondeu: %1</translation>
    </message>
    <message>
        <source>This plan was saved from altimeter %1; not from %2</source>
        <translation>Este plano foi salvo do altímetro %1; não de %2</translation>
    </message>
    <message>
        <source>written and checked</source>
        <translation>gravado e conferido</translation>
    </message>
    <message>
        <source>written, but it DIFFERS: %1</source>
        <translation>gravado, mas está DIFERENTE: %1</translation>
    </message>
    <message>
        <source>written, but UNANSWERED: %1</source>
        <translation>gravado, mas SEM RESPOSTA: %1</translation>
    </message>
    <message>
        <source>FAILED: %1</source>
        <translation>FALHOU: %1</translation>
    </message>
    <message>
        <source>(backup %1)</source>
        <translation>(backup %1)</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n altimeters were not written and checked: %2</source>
        <comment>%1 of %n altimeter was not written and checked: %2</comment>
        <translation>
            <numerusform>%1 de %n altímetro sem gravação e conferência: %2</numerusform>
            <numerusform>%1 de %n altímetros sem gravação e conferência: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n altimeters were not read: %2</source>
        <comment>%1 of %n altimeter was not read: %2</comment>
        <translation>
            <numerusform>%1 de %n altímetro sem leitura: %2</numerusform>
            <numerusform>%1 de %n altímetros sem leitura: %2</numerusform>
        </translation>
    </message>
</context>
</TS>
