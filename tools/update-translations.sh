#!/usr/bin/env bash
# Brings lib/translations/*.ts up to date with the sources: new and changed texts come in
# unfinished, texts that are gone go. The same as the build's update_translations target.
#   tools/update-translations.sh
set -euo pipefail
cd "$(dirname "$0")/.."
for ts in lib/translations/ostrevan_*.ts; do
    /usr/lib/qt6/bin/lupdate -silent -no-obsolete -locations none \
        -tr-function-alias QT_TRANSLATE_NOOP+=OSTREVAN_TEXT,QT_TRANSLATE_NOOP+=OSTREVAN_TEXT_NOOP,QT_TRANSLATE_N_NOOP+=OSTREVAN_COUNTED \
        -I lib lib/main lib/pages lib/widgets lib/providers lib/cli -ts "$ts"
done
