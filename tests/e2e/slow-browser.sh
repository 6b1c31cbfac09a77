#!/usr/bin/env bash
# A browser that takes its time still gets every site, once, in order; one that never
# answers is named to the person instead of being lost without a word. Under X11, with a
# stand-in browser as the desktop's default:
# - slow: the first start holds the browser's profile at once and shows its window only
#   after 20 s; a start made before that would lose its address (and say so in "tabs"), as
#   a second Firefox that finds the profile in use does. Four sites must reach it in the
#   order of the check boxes, with no message.
# - hung: every start neither shows a window nor ends. Once the search has waited out its
#   bound, one message names both sites, and the window answers again.
# - quiet: the same starts, but the browser's menu entry says it does not tell the desktop
#   when its window is up (StartupNotify=false): its window may be up, unseen, so the
#   search ends without a message.
#
#   slow-browser.sh PROGRAM STAND_IN_BROWSER
set -euo pipefail
source "$(dirname "$0")/session.sh"
trap 'pkill -f -- "$stand_in --" 2>/dev/null || true; session_end' EXIT
session_require_tools

program=$(realpath "$1")
stand_in=$(realpath "$2")
templates=$(dirname "$(dirname "$program")")/share/tessorin/Websites.ini
export TESSORIN_TEST_BROWSER_DIR=$SESSION_DIR
# The program logs what its message boxes say, and when a search ends.
export QT_LOGGING_RULES="tessorin.messages.debug=true;tessorin.search.debug=true"
query=6080

session_start_xserver
session_make_home

# The sites ticked (by their profile keys) and the bulk-open question off.
tick() {
    mkdir -p "$XDG_CONFIG_HOME/tessorin"
    { echo "[Tessorin]"; printf '%s=True\n' "$@" "Don't Show Alert"; } \
        >"$XDG_CONFIG_HOME/tessorin/Settings.ini"
}

# A fresh browser of the given kind, then the program, then the search. The lines in
# entry_lines go into the browser's menu entry.
entry_lines=()
search_with() {
    pkill -f -- "$stand_in --" 2>/dev/null || true
    rm -f "$SESSION_DIR/tabs" "$SESSION_DIR/profile-lock" "$SESSION_STARTS"/*
    session_set_default_browser stand-in "Stand-in browser" "$stand_in $* %u" "${entry_lines[@]}"
    session_open_main "$program"
    session_type "$query"
    session_key Return
}

tab_count() {
    if [[ -f $SESSION_DIR/tabs ]]; then grep -c . "$SESSION_DIR/tabs"; else echo 0; fi
}

tabs_at_least() {
    (($(tab_count) >= $1))
}

address() {
    local caption=$1 suffix=
    if [[ ${2:-} == suffix ]]; then suffix=$(session_template "$templates" "$caption end"); fi
    printf '%s%s%s\n' "$(session_template "$templates" "$caption")" "$query" "$suffix"
}

# Slow: what a person on a busy machine sees of a browser that was not running.
tick AuctionBrick BIPortal Bricklink "Bricklink Catalog"
search_with --slow 20
session_wait_for 120 "four addresses in the slow browser" tabs_at_least 4
sleep 2
expected=$(address AuctionBrick suffix; address "BI Portal"; address Bricklink; address "BL Catalog")
[[ $(cat "$SESSION_DIR/tabs") == "$expected" ]] ||
    session_fail "the slow browser took [$(tr '\n' '|' <"$SESSION_DIR/tabs")]," \
        "expected [$(tr '\n' '|' <<<"$expected")]"
! session_window_shown "Tessorin" || session_fail "a message after a search that reached everything"
echo "slow: four sites, in order, none lost, no message"
session_stop_program

# Hung: the person is told which sites did not reach the browser.
tick Bricklink Brickset
search_with --hang
# The search waits out its bound (a minute for the first start, less for the next).
session_wait_for 150 "the message about the sites not reached" session_program_shows "Tessorin"
said=$(grep -c 'message Tessorin' "$SESSION_PROGRAM_LOG")
((said == 1)) || session_fail "$said messages, expected one"
grep -q 'did not reach the web browser: Bricklink, Brickset\.' "$SESSION_PROGRAM_LOG" ||
    session_fail "the message does not name both sites"
session_focus "$(session_find_window "Tessorin")"
session_key Return
session_wait_for 20 "the message to close" session_window_gone "Tessorin"
(($(session_start_count) == 2)) || session_fail "$(session_start_count) starts, expected 2"
echo "hung: one message names both sites"
session_stop_program

# Quiet: a browser that says it never tells of its window is not reported as lost.
: >"$SESSION_PROGRAM_LOG"
tick Bricklink Brickset
entry_lines=(StartupNotify=false)
search_with --hang
session_wait_for 150 "the search to end" grep -q "search ended" "$SESSION_PROGRAM_LOG"
grep -q 'search ended; not reached: none' "$SESSION_PROGRAM_LOG" ||
    session_fail "sites taken as not reached: $(grep 'search ended' "$SESSION_PROGRAM_LOG")"
! grep -q 'message Tessorin' "$SESSION_PROGRAM_LOG" || session_fail "a message was shown"
(($(session_start_count) == 2)) || session_fail "$(session_start_count) starts, expected 2"
echo "quiet: the search ends without a message"
session_pass
