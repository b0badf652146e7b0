#!/usr/bin/env bash
# The question sets tool stops the build when a set would have no question,
# names that set and writes neither file; with both sets found it writes both.
#   check_question_sets_tool.sh MAKE_QUESTION_SETS
set -uo pipefail
tool="$1"
work="$(mktemp -d "${TMPDIR:-/tmp}/kotoba-sets.XXXXXX")"
trap 'rm -rf "$work"' EXIT
: >"$work/empty"
# A dictionary of our own, in EUC-JP as Debian ships edict.
proverb='猿も木から落ちる [さるもきからおちる] /(exp) (proverb) even experts slip/'
idiom='一石二鳥 [いっせきにちょう] /(n) (yoji) two birds with one stone/'
printf '%s\n' "$proverb" | iconv -f UTF-8 -t EUC-JP >"$work/proverbs-only"
printf '%s\n%s\n' "$proverb" "$idiom" | iconv -f UTF-8 -t EUC-JP >"$work/both"

for case in "empty:proverbs.txt idioms.txt" "proverbs-only:idioms.txt"; do
  dictionary="${case%%:*}" named="${case#*:}"
  if "$tool" "$work/$dictionary" "$work/empty" "$work/proverbs.txt" "$work/idioms.txt" 2>"$work/err"; then
    echo "FAIL: the tool succeeded with the dictionary $dictionary"; exit 1
  fi
  for set in proverbs.txt idioms.txt; do
    if [[ " $named " == *" $set "* ]]; then
      grep -q "the set $work/$set would be empty" "$work/err" \
        || { echo "FAIL: $dictionary: the message does not name the empty set $set:"; cat "$work/err"; exit 1; }
    elif grep -q "$set" "$work/err"; then
      echo "FAIL: $dictionary: the message names $set, which is not empty:"; cat "$work/err"; exit 1
    fi
    [ ! -e "$work/$set" ] || { echo "FAIL: $dictionary: $set was written"; exit 1; }
  done
done

"$tool" "$work/both" "$work/empty" "$work/proverbs.txt" "$work/idioms.txt" >/dev/null 2>"$work/err" \
  || { echo "FAIL: the tool failed with both sets found:"; cat "$work/err"; exit 1; }
head -n1 "$work/proverbs.txt" | grep -qx '#questions=1' || { echo "FAIL: proverbs.txt:"; cat "$work/proverbs.txt"; exit 1; }
grep -q "^いっせきにちょう	一石二鳥	" "$work/idioms.txt" || { echo "FAIL: idioms.txt:"; cat "$work/idioms.txt"; exit 1; }
echo "the tool fails as it should"
