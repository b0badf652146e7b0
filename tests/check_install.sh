#!/usr/bin/env bash
# Installs the game into a fresh prefix and checks the tree, the desktop
# entry and the AppStream data as the desktop's own validators see them.
#   check_install.sh BUILD_DIR SOURCE_DIR APP_ID
set -uo pipefail
build="$1" source="$2" id="$3"

prefix="$(mktemp -d "${TMPDIR:-/tmp}/kotoba-install.XXXXXX")"
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }

# Exactly these files, no more and no fewer.
expected=(
  games/kotobamazeccha
  lib/games/kotobamazeccha/kotobamazeccha-sound.so
  lib/games/kotobamazeccha/kotobamazeccha-speech.so
  share/games/kotobamazeccha/コトバマゼッチャ.hlp
  share/games/kotobamazeccha/コトバマゼッチャ.en.hlp
  share/games/kotobamazeccha/data/tema.mid
  share/games/kotobamazeccha/data/Doorchm2.wav
  share/games/kotobamazeccha/data/Buzz03.wav
  share/games/kotobamazeccha/data/fanfare5.wav
  share/games/kotobamazeccha/data/meanings.txt
  share/games/kotobamazeccha/data/sets/proverbs.txt
  share/games/kotobamazeccha/data/sets/idioms.txt
  share/games/kotobamazeccha/data/ja-meanings.txt
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  share/man/man6/kotobamazeccha.6
  share/man/ja/man6/kotobamazeccha.6
)
for size in 16 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x$size/apps/$id.png")
done
diff <(printf '%s\n' "${expected[@]}" | LC_ALL=C sort) \
     <(cd "$prefix" && find . -type f -printf '%P\n' | LC_ALL=C sort) \
  || fail "the installed files differ from the expected tree (< expected, > installed)"

[ -x "$prefix/games/kotobamazeccha" ] || fail "the game is not executable"
for file in data/tema.mid data/Doorchm2.wav data/Buzz03.wav data/fanfare5.wav; do
  cmp -s "$source/resources/$file" "$prefix/share/games/kotobamazeccha/$file" || fail "$file differs from the shipped one"
done
for file in data/meanings.txt data/sets/proverbs.txt data/sets/idioms.txt; do
  cmp -s "$build/game/$file" "$prefix/share/games/kotobamazeccha/$file" || fail "$file differs from the one the build made"
done
cmp -s "$source/resources/meanings/ja-meanings.txt" "$prefix/share/games/kotobamazeccha/data/ja-meanings.txt" \
  || fail "data/ja-meanings.txt differs from the game's own"
for help in コトバマゼッチャ.hlp コトバマゼッチャ.en.hlp; do
  cmp -s "$source/resources/help/$help" "$prefix/share/games/kotobamazeccha/$help" \
    || fail "the help file $help differs from the shipped one"
done

# The installed game and module must not look into the build for libraries.
for file in games/kotobamazeccha lib/games/kotobamazeccha/kotobamazeccha-sound.so lib/games/kotobamazeccha/kotobamazeccha-speech.so; do
  if readelf -d "$prefix/$file" | grep -E '\((RUNPATH|RPATH)\)'; then
    fail "$file carries a library path"
  fi
done

# One id throughout.
desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry's icon is not $id"
grep -qx "Exec=kotobamazeccha" "$desktop" || fail "the desktop entry does not start kotobamazeccha"
# The game's X11 window class is the id (Qt's application name).
grep -qx "StartupWMClass=$id" "$desktop" || fail "the desktop entry does not name the window's class $id"
grep -q "<id>$id</id>" "$metainfo" || fail "the AppStream id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the AppStream launchable is not $id.desktop"

desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate --pedantic"

# groff breaks no line of Japanese text, which has no spaces, and warns about
# each: the Japanese page is only read, the English one read without a warning.
warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/man/man6/kotobamazeccha.6" 2>&1 >/dev/null)"
[ -z "$warnings" ] || fail "the manual page: $warnings"
for page in share/man/man6/kotobamazeccha.6 share/man/ja/man6/kotobamazeccha.6; do
  LC_ALL=C.UTF-8 MANWIDTH=250 man -E UTF-8 -l "$prefix/$page" 2>/dev/null | grep -q 'share/games/kotobamazeccha' \
    || fail "$page does not say where the game's files are"
done

echo "installed ${#expected[@]} files into a temporary prefix"
[ "$failures" -eq 0 ]
