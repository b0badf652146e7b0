#!/usr/bin/env bash
# The meanings tool stops the build when it cannot find every built-in
# proverb, or when a proverb's written form does not agree with its reading:
# it names them, fails, and leaves no file behind.
#   check_meanings_tool.sh MAKE_MEANINGS
set -uo pipefail
tool="$1"
work="$(mktemp -d "${TMPDIR:-/tmp}/kotoba-meanings.XXXXXX")"
trap 'rm -rf "$work"' EXIT
: >"$work/empty"

if "$tool" "$work/empty" "$work/empty" "$work/empty" "$work/meanings.txt" 2>"$work/err.empty"; then
  echo "FAIL: the tool succeeded with an empty dictionary"; exit 1
fi
grep -q 'neither .* has these proverbs: おににかなぼう さるもきからおちる' "$work/err.empty" \
  || { echo "FAIL: the message does not name the proverbs:"; cat "$work/err.empty"; exit 1; }
[ ! -e "$work/meanings.txt" ] || { echo "FAIL: a file was written"; exit 1; }

if "$tool" "$work/no-dictionary" "$work/empty" "$work/empty" "$work/meanings.txt" 2>"$work/err"; then
  echo "FAIL: the tool succeeded without a dictionary"; exit 1
fi
grep -q "$work/no-dictionary" "$work/err" || { echo "FAIL: the missing dictionary is not named:"; cat "$work/err"; exit 1; }
# Our own file for every proverb the tool named, each written in its kana:
# the tool writes the file. One form that does not agree with its reading
# stops it, and it names that one alone.
proverbs="$(sed -n 's/^.*has these proverbs: //p' "$work/err.empty")"
[ -n "$proverbs" ] || { echo "FAIL: no proverbs named"; exit 1; }
for p in $proverbs; do printf '%s\t%s\tours\n' "$p" "$p"; done >"$work/own"
"$tool" "$work/empty" "$work/own" "$work/empty" "$work/meanings.txt" 2>"$work/err" \
  || { echo "FAIL: the tool failed with every proverb in its own file:"; cat "$work/err"; exit 1; }
[ -s "$work/meanings.txt" ] || { echo "FAIL: no file was written"; exit 1; }
rm "$work/meanings.txt"
sed -i 's/^さるもきからおちる\t[^\t]*\t/さるもきからおちる\t猿も木から落ちろ\t/' "$work/own"
if "$tool" "$work/empty" "$work/own" "$work/empty" "$work/meanings.txt" 2>"$work/err"; then
  echo "FAIL: the tool succeeded with a form that disagrees with its reading"; exit 1
fi
grep -q 'does not agree with their reading.*: さるもきからおちる$' "$work/err" \
  || { echo "FAIL: the message does not name the proverb whose form disagrees, alone:"; cat "$work/err"; exit 1; }
[ ! -e "$work/meanings.txt" ] || { echo "FAIL: a file was written"; exit 1; }
echo "the tool fails as it should"
