#!/usr/bin/env bash
# Builds the Debian package twice with tools/package and checks what a
# Debian user installs: its dependencies, its files, the hardening of the
# program and the sound module, its metadata, and that the two builds of
# the one tree gave the very same bytes.
#   check_package.sh SOURCE_DIR APP_ID
# Skipped (77), saying why, when the packaging tools or the build
# dependencies are missing: a test installs nothing.
set -uo pipefail
source="$1" id="$2"
name=kotobamazeccha

git -C "$source" rev-parse --verify -q HEAD >/dev/null || { echo "SKIP: $source is no git clone"; exit 77; }
for tool in dpkg-buildpackage dpkg-checkbuilddeps dh lintian readelf appstreamcli desktop-file-validate; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (tools/install-packages installs it)"; exit 77; }
done
unmet="$(cd "$source" && dpkg-checkbuilddeps 2>&1)" || { echo "SKIP: $unmet"; exit 77; }

work="$(mktemp -d "${TMPDIR:-/tmp}/kotoba-package-test.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The version of this tree, read before the builds that take it.
version="$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)+git$(git -C "$source" rev-list --count HEAD)"
for build in first second; do
  start=$SECONDS
  "$source/tools/package" "$work/$build" >"$work/$build.log" 2>&1 \
    || { cat "$work/$build.log"; echo "FAIL: tools/package (the $build build)"; exit 1; }
  echo "the $build build took $((SECONDS - start)) s"
done

arch="$(dpkg --print-architecture)"
deb="$work/first/${name}_${version}_$arch.deb"
dbgsym="$work/first/$name-dbgsym_${version}_$arch.deb"
[ -f "$deb" ] && [ -f "$dbgsym" ] || { ls "$work/first"; echo "FAIL: no ${name}_${version}_$arch.deb and its -dbgsym"; exit 1; }

# Reproducible: the same bytes from both builds.
for file in "$deb" "$dbgsym"; do
  cmp "$file" "$work/second/${file##*/}" || fail "${file##*/} differs between two builds of the same tree"
done

# What the package needs at run time beside the libraries it links: the
# font, a General MIDI soundfont, Qt's Japanese texts; the libraries come
# from the helpers.
depends="$(dpkg-deb -f "$deb" Depends)"
for needed in fonts-ipafont-gothic "timgm6mb-soundfont | fluid-soundfont-gm" qt6-translations-l10n \
              libqt6widgets6 libfluidsynth3 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libc6; do
  grep -qF "$needed" <<<"$(tr ',' '\n' <<<"$depends" | sed 's/ (.*//; s/^ *//')" \
    || fail "Depends lacks $needed: $depends"
done
recommends="$(dpkg-deb -f "$deb" Recommends)"
for wanted in qt6-wayland xdg-utils; do
  grep -qw "$wanted" <<<"$recommends" || fail "Recommends lacks $wanted: $recommends"
done
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the version is $(dpkg-deb -f "$deb" Version), not $version"

# Exactly these files.
expected=(
  usr/games/$name
  usr/lib/games/$name/$name-sound.so
  usr/lib/games/$name/$name-speech.so
  usr/share/games/$name/コトバマゼッチャ.hlp
  usr/share/games/$name/コトバマゼッチャ.en.hlp
  usr/share/games/$name/data/tema.mid
  usr/share/games/$name/data/Doorchm2.wav
  usr/share/games/$name/data/Buzz03.wav
  usr/share/games/$name/data/fanfare5.wav
  usr/share/games/$name/data/meanings.txt
  usr/share/games/$name/data/sets/proverbs.txt
  usr/share/games/$name/data/sets/idioms.txt
  usr/share/games/$name/data/ja-meanings.txt
  "usr/share/applications/$id.desktop"
  "usr/share/metainfo/$id.metainfo.xml"
  usr/share/man/man6/$name.6.gz
  usr/share/man/ja/man6/$name.6.gz
  usr/share/doc/$name/copyright
  usr/share/doc/$name/changelog.gz
)
for size in 16 24 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x$size/apps/$id.png")
done
diff <(printf '%s\n' "${expected[@]}" | LC_ALL=C sort) \
     <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | LC_ALL=C sort) \
  || fail "the package's files differ from the expected ones (< expected, > packaged)"

root="$work/root"
dpkg-deb -x "$deb" "$root"
dpkg-deb -x "$dbgsym" "$root"

# Hardened as Debian's flags make it: position-independent, relocations
# read-only and bound at start, the stack protector; no library path; the
# debug information in the -dbgsym package, found by build id.
for file in usr/games/$name usr/lib/games/$name/$name-sound.so usr/lib/games/$name/$name-speech.so; do
  binary="$root/$file"
  dynamic="$(readelf -d "$binary")"
  grep -q 'FLAGS) *BIND_NOW' <<<"$dynamic" || fail "$file is not bound now (BIND_NOW)"
  grep -q 'FLAGS_1) *Flags:.*NOW' <<<"$dynamic" || fail "$file lacks the NOW flag"
  # Whole outputs, then searched: grep -q ending a pipe early would fail it.
  segments="$(readelf -lW "$binary")" symbols="$(readelf --dyn-syms -W "$binary")" sections="$(readelf -S "$binary")"
  grep -q GNU_RELRO <<<"$segments" || fail "$file has no read-only relocations (RELRO)"
  grep -Eq '\((RPATH|RUNPATH)\)' <<<"$dynamic" && fail "$file carries a library path"
  grep -q ' __stack_chk_fail@' <<<"$symbols" || fail "$file does not use the stack protector"
  grep -q '\.debug_info' <<<"$sections" && fail "$file is not stripped"
  build_id="$(readelf -n "$binary" | sed -n 's/.*Build ID: //p')"
  [ -f "$root/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug" ] \
    || fail "$file has no debug symbols in the -dbgsym package (build id $build_id)"
done
program_dynamic="$(readelf -d "$root/usr/games/$name")"
grep -q 'FLAGS_1) *Flags:.*PIE' <<<"$program_dynamic" || fail "the program is not position-independent"
# Every compilation had the fortified functions and the stack protector.
# (The binaries call none whose buffer size the compiler could not prove
# safe already, so no __*_chk shows in them: see docs/packaging.md.)
# (CMake's AUTOMOC asks the compiler for its predefined macros with -dM -E:
# that preprocesses only, and makes no object.)
compiles="$(grep -E '^(cd [^&]*&& )?/usr/bin/c(\+\+|c) ' "$work/first/${name}_${version}_$arch.build" | grep -- ' -c ' | grep -v -- ' -dM -E ')"
[ -n "$compiles" ] || fail "no compiler command in the build log"
for flag in -D_FORTIFY_SOURCE=2 -fstack-protector-strong -O2; do
  unhardened="$(grep -cv -- "$flag" <<<"$compiles")"
  [ "$unhardened" -eq 0 ] || fail "$unhardened compilations without $flag"
done

# The desktop files as the desktops' validators see them, with no override.
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate --pedantic"

echo "checked ${name}_${version}_$arch.deb and its -dbgsym"
[ "$failures" -eq 0 ]
