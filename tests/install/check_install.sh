#!/usr/bin/env bash
# Checks what installing puts in place, from a built program folder:
#   tests/install/check_install.sh BUILD_DIR
# a staged `cmake --install` (prefix /usr) holds both programs and ostrevan-cli (which links
# no Qt and runs without a display), ostrevan-cli's bash completion (which completes its
# commands and options), the desktop entry, the icon,
# the metainfo, the plan files' MIME type and the udev rule; the desktop entry and the
# metainfo pass their validators, the entry opens plan files (%f, MimeType) and
# update-mime-database takes the type with its *.altplan glob;
# in every language of the window: both desktop entries, the metainfo and the
# MIME type carry their texts, and both manual pages are installed under share/man/<language>;
# udevadm applies the rule to a KYR7 port and to no other;
# the Debian package from `cpack -G DEB` holds the rule, both programs with their desktop
# entries and manual pages (the translated ones too), the copyright and the changelog,
# depends on the libraries the programs link, and Debian's checker lintian reports no error
# and no warning on it.
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null
stage=$work/stage/usr
app=example.ostrevan.Classic
rule=lib/udev/rules.d/60-ostrevan-classic.rules
mime=share/mime/packages/$app.xml
completion=share/bash-completion/completions/ostrevan-cli
for program in bin/ostrevan-classic bin/ostrevan-classic-demo bin/ostrevan-cli; do
    [ -x "$stage/$program" ] || fail "$program is not installed as a program"
done
docs=share/doc/ostrevan-classic
# One language a line, in alphabetical order.
languages="
cs
de
es
fr
it
nl
pl
pt_BR
"
pages=()
for folder in man1 $(printf '%s/man1 ' $languages); do
    pages+=("share/man/$folder/ostrevan-classic.1.gz"
            "share/man/$folder/ostrevan-classic-demo.1.gz"
            "share/man/$folder/ostrevan-cli.1.gz")
done
for file in "share/applications/$app.desktop" "share/applications/$app.Demo.desktop" \
            "share/icons/hicolor/scalable/apps/$app.svg" "share/metainfo/$app.metainfo.xml" \
            "$rule" "$mime" "${pages[@]}" "$docs/copyright" "$docs/changelog.gz" \
            "$completion"; do
    [ -s "$stage/$file" ] || fail "$file is not installed"
done

# ostrevan-cli's messages, one catalogue a language (and Portuguese's for every Portuguese),
# found where the program looks for them once installed.
for language in $languages pt; do
    [ -s "$stage/share/locale/$language/LC_MESSAGES/ostrevan-cli.mo" ] ||
        fail "ostrevan-cli's messages in $language are not installed"
done
# (A usage mistake, so its status is 2: the text is taken first, whatever the status.)
said=$(env -u LC_ALL -u LC_MESSAGES LANGUAGE=pl "$stage/bin/ostrevan-cli" bogus 2>&1 || true)
grep -q 'nie ma polecenia' <<<"$said" ||
    fail "the installed ostrevan-cli does not speak Polish: $said"

# ostrevan-cli stands on the core alone: no Qt library, and no display to start.
if readelf -d "$stage/bin/ostrevan-cli" | grep -q 'NEEDED.*libQt'; then
    fail "ostrevan-cli links Qt"
fi
env -u DISPLAY -u WAYLAND_DISPLAY "$stage/bin/ostrevan-cli" --version | grep -qx 'ostrevan-cli [0-9.]*' ||
    fail "ostrevan-cli --version does not say its version"
# The completion, loaded as bash-completion loads it: commands, then a command's options.
completes() {
    bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _ostrevan_cli
             printf "%s\n" "${COMPREPLY[@]}"' - "$stage/$completion" "$@"
}
[ "$(completes ostrevan-cli wr)" = write ] || fail "the completion does not complete write"
[ "$(completes ostrevan-cli write team.altplan --d)" = --dry-run ] ||
    fail "the completion does not complete write's --dry-run"
[ -z "$(completes ostrevan-cli write team.altplan te)" ] ||
    fail "the completion offers a second plan file after write's"
completion_data=$(mktemp -d)
mkdir -p "$completion_data/Ostrevan Classic/backups/4660"
[ "$(XDG_DATA_HOME=$completion_data completes ostrevan-cli backups --serial 46)" = 4660 ] ||
    fail "the completion does not offer the serial numbers that have backups"
rm -rf "$completion_data"

# Each language has its own texts, and its manual pages are written in it (their NAME
# section has the language's own heading), not copies of the English ones.
declare -A name_heading=(
    [cs]=JMÉNO
    [de]=BEZEICHNUNG
    [es]=NOMBRE
    [fr]=NOM
    [it]=NOME
    [nl]=NAAM
    [pl]=NAZWA
    [pt_BR]=NOME
)
for language in $languages; do
    for entry in "$app" "$app.Demo"; do
        for key in Name GenericName Comment Keywords; do
            grep -q "^$key\[$language\]=." "$stage/share/applications/$entry.desktop" ||
                fail "$entry.desktop has no $key[$language]"
        done
    done
    for element in name summary 'p'; do
        grep -q "<$element xml:lang=\"$language\">" "$stage/share/metainfo/$app.metainfo.xml" ||
            fail "the metainfo has no <$element xml:lang=\"$language\">"
    done
    grep -q "<comment xml:lang=\"$language\">" "$stage/$mime" ||
        fail "the MIME type has no comment in $language"
    for program in ostrevan-classic ostrevan-classic-demo ostrevan-cli; do
        page=share/man/$language/man1/$program.1.gz
        grep -qx "\.SH ${name_heading[$language]}" <(zcat "$stage/$page") ||
            fail "$page is not the page in $language"
    done
done

for entry in "$app" "$app.Demo"; do
    desktop-file-validate "$stage/share/applications/$entry.desktop" ||
        fail "desktop-file-validate $entry.desktop"
done
grep -qx 'Exec=ostrevan-classic-demo' "$stage/share/applications/$app.Demo.desktop" ||
    fail "the demo's desktop entry does not start the demo"
# A double-click on a plan file starts the program with it.
type=application/x-ostrevan-alarm-plan
grep -qx 'Exec=ostrevan-classic %f' "$stage/share/applications/$app.desktop" ||
    fail "the desktop entry does not hand the program a file (%f)"
grep -qx "MimeType=$type;" "$stage/share/applications/$app.desktop" ||
    fail "the desktop entry does not claim $type"
mkdir -p "$work/mime/packages"
cp "$stage/$mime" "$work/mime/packages/"
if XDG_DATA_HOME=$work update-mime-database "$work/mime" >"$work/mime.txt" 2>&1 &&
    [ ! -s "$work/mime.txt" ]; then
    grep -qx "$type:\*.altplan" "$work/mime/globs" || fail "the MIME database has no *.altplan"
else
    cat "$work/mime.txt" >&2
    fail "update-mime-database does not take $mime"
fi
appstreamcli validate --no-net "$stage/share/metainfo/$app.metainfo.xml" >"$work/appstream.txt" ||
    { cat "$work/appstream.txt" >&2; fail "appstreamcli validate"; }
grep -q '<release version="[0-9]' "$stage/share/metainfo/$app.metainfo.xml" ||
    fail "the metainfo names no release version"

# One rule line: a tty whose USB manufacturer is KYR7, for the seat's user, ignored by
# ModemManager.
line=$(grep -v '^#' "$stage/$rule" | grep .)
for part in 'SUBSYSTEM=="tty"' 'ATTRS{manufacturer}=="KYR7"' 'TAG+="uaccess"' \
            'ENV{ID_MM_DEVICE_IGNORE}="1"'; do
    [[ $line == *"$part"* ]] || fail "the udev rule lacks $part: $line"
done

# And udev, given that rule, tags such a port and no other.
"$(dirname "$0")/check_udev_rule.sh" "$stage/$rule" || fail "udev does not apply the rule as meant"

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package") \
    >"$work/cpack.txt" 2>&1 || { cat "$work/cpack.txt" >&2; exit 1; }
deb=$(ls "$work"/package/*.deb)
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in "./usr/$rule" ./usr/bin/ostrevan-classic ./usr/bin/ostrevan-classic-demo \
            ./usr/bin/ostrevan-cli "./usr/$completion" \
            "./usr/share/applications/$app.desktop" "./usr/share/applications/$app.Demo.desktop" \
            "./usr/share/metainfo/$app.metainfo.xml" "./usr/$mime" \
            $(printf './usr/%s ' "${pages[@]}") "./usr/$docs/copyright" \
            "./usr/$docs/changelog.gz"; do
    grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done
depends=$(dpkg-deb -f "$deb" Depends)
for library in libserialport0 libqt6widgets6 qt6-qpa-plugins; do
    [[ $depends == *"$library"* ]] || fail "the package does not depend on $library: $depends"
done

# Debian's own checker, errors and warnings both; it says it runs as root, which is no finding.
lintian --fail-on error,warning "$deb" >"$work/lintian.txt" 2>&1 ||
    { grep -v 'running with root privileges' "$work/lintian.txt" >&2; fail "lintian"; }

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "install checks passed: $(basename "$deb"), depends: $depends"
