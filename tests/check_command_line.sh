#!/usr/bin/env bash
# The program's command line, as a terminal sees it: --help and --version
# answer without a display; anything else is refused with status 2.
#   check_command_line.sh GAME_PROGRAM VERSION
set -uo pipefail
game="$1" version="$2"
work="$(mktemp -d "${TMPDIR:-/tmp}/kotoba-args.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failures=0

# display: "none" (no display at all) or "offscreen"; the desktop's
# language (the C locale, which is Japanese, or English); then the status, a
# line the output must hold ("-" for none), one stderr must hold, and the
# arguments.
cases=(
  "none|C.UTF-8|0|使い方: kotobamazeccha [オプション]|-|--help"
  "none|C.UTF-8|0|      --version  バージョン情報を表示して終了する|-|--help"
  "none|C.UTF-8|0|kotobamazeccha $version|-|--version"
  "none|C.UTF-8|0|kotobamazeccha $version|-|--version --more"
  "offscreen|C.UTF-8|2|-|kotobamazeccha: 認識できないオプションです '--bogus'|--bogus"
  "offscreen|C.UTF-8|2|-|詳しくは 'kotobamazeccha --help' を実行してください。|-x"
  "offscreen|C.UTF-8|2|-|kotobamazeccha: 余分な引数があります 'mondai.txt'|mondai.txt"
  "offscreen|C.UTF-8|2|-|kotobamazeccha: 余分な引数があります '--help'|-- --help"
  "none|C.UTF-8|2|-|kotobamazeccha: 認識できないオプションです '--bogus'|-platform offscreen --bogus"
  "none|en_US.UTF-8|0|Usage: kotobamazeccha [OPTION]|-|--help"
  "none|en_US.UTF-8|0|      --version  show the version and exit|-|--help"
  "none|en_US.UTF-8|0|kotobamazeccha $version|-|--version"
  "offscreen|en_US.UTF-8|2|-|kotobamazeccha: unrecognized option '--bogus'|--bogus"
  "offscreen|en_US.UTF-8|2|-|Try 'kotobamazeccha --help' for more information.|-x"
  "offscreen|en_US.UTF-8|2|-|kotobamazeccha: extra operand 'mondai.txt'|mondai.txt"
)
for case in "${cases[@]}"; do
  IFS='|' read -r display language status out err args <<<"$case"
  environment=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES
               LANG="$language" HOME="$work" DBUS_SESSION_BUS_ADDRESS=disabled:)
  [ "$display" = offscreen ] && environment+=(QT_QPA_PLATFORM=offscreen)
  # shellcheck disable=SC2086  # the arguments are split into words
  timeout 20 "${environment[@]}" "$game" $args >"$work/out" 2>"$work/err"
  got=$?
  problem=""
  [ "$got" = "$status" ] || problem="status $got instead of $status"
  [ "$out" = - ] && [ -s "$work/out" ] && problem+=" output where none belongs"
  [ "$out" != - ] && ! grep -qxF -- "$out" "$work/out" && problem+=" no line '$out' in the output"
  [ "$err" = - ] && [ -s "$work/err" ] && problem+=" errors where none belong"
  [ "$err" != - ] && ! grep -qF -- "$err" "$work/err" && problem+=" no '$err' in the errors"
  if [ -n "$problem" ]; then
    echo "FAIL: LANG=$language kotobamazeccha $args:$problem"
    sed 's/^/  out: /' "$work/out"; sed 's/^/  err: /' "$work/err"
    failures=$((failures + 1))
  fi
done
echo "${#cases[@]} command lines, $failures failed"
[ "$failures" -eq 0 ]
