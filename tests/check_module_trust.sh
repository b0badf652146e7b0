#!/usr/bin/env bash
# Two ordinary users share a machine: what one of them leaves where the
# other's game looks for its sound module must not run in that game.
#   check_module_trust.sh GAME_PROGRAM PLANTED_MODULE WORK_DIR
# The players are 65534 (nobody) and 65533; the trees lie in WORK_DIR,
# which must be closed to other users (the build). Needs root to become
# them: skipped (77) otherwise.
set -uo pipefail
game="$1" planted="$2" work="$3"
player=65534 other=65533
module=kotobamazeccha-sound.so

[ "$(id -u)" -eq 0 ] || { echo "SKIP: becoming two other users needs root"; exit 77; }
command -v setpriv >/dev/null || { echo "SKIP: setpriv (util-linux) is missing"; exit 77; }
as() { local uid="$1"; shift; setpriv --reuid="$uid" --regid="$uid" --clear-groups "$@"; }

base="$(mktemp -d "$work/module-trust.XXXXXX")"
trap 'rm -rf "$base"' EXIT
chmod 0755 "$base"
as "$player" test -x "$base" || { echo "SKIP: $base cannot be reached by user $player"; exit 77; }
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Starts PROGRAM as the player and gives what it said on stderr once it has
# decided about its sound module: its verdict is the line that ends in
# 音なしで遊びます (a module it refused, found none of, or that is no sound
# module, as the planted one, which says first that it ran). Each game
# writes a log of its own, so that no earlier game's line is taken for its
# verdict; a game that gives none fails the case.
cases=0
played() {
  local program="$1" log
  cases=$((cases + 1))
  log="$base/stderr.$cases"
  : >"$log"
  # setpriv and env run the game in their own process: $! is the game's.
  setpriv --reuid="$player" --regid="$player" --clear-groups env HOME="$base/home" XDG_DATA_HOME="$base/home/data" \
    XDG_RUNTIME_DIR="$base/home/run" \
    QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=disabled: "$program" >/dev/null 2>>"$log" &
  local pid=$! waited=0
  until grep -q '音なしで遊びます' "$log" || [ $waited -ge 600 ]; do
    sleep 0.1; waited=$((waited + 1))
  done
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  grep -q '音なしで遊びます' "$log" || echo "(no verdict on the sound module within 60 s)"
  cat "$log"
}

# Lays out a game folder GAME (the player's, as when unpacked) with the
# player's copy of the program.
player_game() {
  as "$player" mkdir -p "$1" && as "$player" cp "$game" "$1/kotobamazeccha"
}

mkdir -p "$base/home/run" && chmod 0700 "$base/home/run" && chown -R "$player:$player" "$base/home"

# 1. The case reported: a folder open to all with its sticky bit, as the
# system's temporary folder, holds the player's game folder without its
# module; the other user made it look like an install tree around it.
shared="$base/shared"
mkdir "$shared" && chmod 1777 "$shared"
player_game "$shared/game"
as "$other" mkdir -p "$shared/lib/games/kotobamazeccha" "$shared/share/games/kotobamazeccha"
as "$other" cp "$planted" "$shared/lib/games/kotobamazeccha/$module"
said="$(played "$shared/game/kotobamazeccha")"
grep -q 'planted module ran' <<<"$said" && fail "the other user's module ran in the player's game: $said"
grep -q "$shared/lib/games/kotobamazeccha/$module は読み込みません" <<<"$said" \
  || fail "the game did not say why it refused the other user's module: $said"

# 2. The player's own game folder there, with its module beside the
# program, plays: the sticky bit keeps the other user from renaming or
# removing the player's folder (the planted module stands for the player's).
player_game "$shared/own"
as "$player" cp "$planted" "$shared/own/$module"
said="$(played "$shared/own/kotobamazeccha")"
grep -q "planted module ran as user $player" <<<"$said" || fail "the player's own module in their folder under /tmp's like was not loaded: $said"

# 2b. Without the sticky bit the other user could swap the player's folder
# for one of their own: the module is refused and the open folder named.
open_dir="$base/open"
mkdir "$open_dir" && chmod 0777 "$open_dir"
player_game "$open_dir/own"
as "$player" cp "$planted" "$open_dir/own/$module"
said="$(played "$open_dir/own/kotobamazeccha")"
grep -q 'planted module ran' <<<"$said" && fail "a module in a folder open to all ran: $said"
grep -q "$open_dir はほかのユーザーも書き込めます" <<<"$said" || fail "the open folder was not named: $said"

# 3. The player's own install tree, closed to others: its module is loaded
# (the planted one runs, which shows that the cases above would have seen it).
tree="$base/tree"
mkdir "$tree" && chown "$player:$player" "$tree"
player_game "$tree/games"
as "$player" mkdir -p "$tree/lib/games/kotobamazeccha" "$tree/share/games/kotobamazeccha"
as "$player" cp "$planted" "$tree/lib/games/kotobamazeccha/$module"
said="$(played "$tree/games/kotobamazeccha")"
grep -q "planted module ran as user $player" <<<"$said" || fail "the player's own installed module was not loaded: $said"

# 4. The same tree without share/games/kotobamazeccha is no install tree:
# lib/games/kotobamazeccha is not looked into.
as "$player" rm -r "$tree/share"
said="$(played "$tree/games/kotobamazeccha")"
grep -q 'planted module ran' <<<"$said" && fail "a module was loaded from lib/ outside an install tree: $said"
grep -q "$module が見つかりません" <<<"$said" || fail "the missing module was not reported: $said"

# 5. An install tree of root's where the module belongs to the other user.
root_tree="$base/root-tree"
mkdir -p "$root_tree/games" "$root_tree/lib/games/kotobamazeccha" "$root_tree/share/games/kotobamazeccha"
cp "$game" "$root_tree/games/kotobamazeccha"
cp "$planted" "$root_tree/lib/games/kotobamazeccha/$module"
chown "$other:$other" "$root_tree/lib/games/kotobamazeccha/$module"
said="$(played "$root_tree/games/kotobamazeccha")"
grep -q 'planted module ran' <<<"$said" && fail "a module of another user's ran: $said"
grep -q "の持ち主 (ユーザー $other)" <<<"$said" || fail "the module's owner was not named: $said"

[ "$failures" -eq 0 ] && echo "no module of another user ran"
[ "$failures" -eq 0 ]
