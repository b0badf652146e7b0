#!/usr/bin/env bash
# The English translation knows every text of the code: lupdate run over the
# sources, as the update_translations target runs it, finds nothing new to
# add (a text without its English) and nothing gone to drop.
#   check_translation.sh LUPDATE SOURCE-DIR
set -euo pipefail
lupdate="$1"
source="$2"
ts="$source/resources/translations/kotobamazeccha_en.ts"
work="$(mktemp -d "${TMPDIR:-/tmp}/kotoba-ts.XXXXXX")"
trap 'rm -rf "$work"' EXIT

cp "$ts" "$work/now.ts"
"$lupdate" -silent -tr-function-alias QT_TRANSLATE_NOOP+=KOTOBA_TEXT -locations none -no-obsolete \
  "$source"/core/*.h "$source"/core/*.cpp "$source"/media/*.h "$source"/media/*.cpp \
  "$source"/ui/*.h "$source"/ui/*.cpp "$source"/ui/notebook/*.h "$source"/ui/notebook/*.cpp \
  "$source"/ui/speech/*.h "$source"/ui/speech/*.cpp -ts "$work/now.ts"
if ! cmp -s "$ts" "$work/now.ts"; then
  echo "FAIL: the translation differs from the texts of the code; run the update_translations target and translate:"
  diff "$ts" "$work/now.ts" || true
  exit 1
fi
if grep -q 'type="unfinished"' "$ts"; then
  echo "FAIL: texts without their English:"
  grep -B2 'type="unfinished"' "$ts"
  exit 1
fi
echo "every text of the code has its English"
