#!/usr/bin/env bash
# The program on a GNOME desktop whose person chose dark, or light: a session bus of the
# test's own, the choice set as GNOME's Settings sets it (GSettings, kept by dconf), and
# Debian's real settings portal (xdg-desktop-portal with its GTK backend) publishing it to
# every program. The windows' pixels must be dark while the choice is dark and light while
# it is light, at start-up and when the choice changes under the running program.
set -euo pipefail
source "$(dirname "$0")/session.sh"
trap session_end EXIT
session_require_tools dbus-daemon gsettings import convert
for part in /usr/libexec/xdg-desktop-portal /usr/libexec/xdg-desktop-portal-gtk \
    /usr/libexec/dconf-service; do
    if [[ ! -x $part ]]; then
        echo "SKIP: $part is not installed" >&2
        exit 77
    fi
done

program=$(realpath "$1")
session_start_xserver
session_make_home
# The portal picks its backend for the desktop the session names.
export XDG_CURRENT_DESKTOP=GNOME
session_start_bus
export QT_LOGGING_RULES=tessorin.look.debug=true

choose() {
    gsettings set org.gnome.desktop.interface color-scheme "$1" ||
        session_fail "GSettings did not take color-scheme $1"
}

# The mean brightness (0 to 1) of a window's pixels, as the X server shows them.
brightness() {
    local shot=$SESSION_DIR/shot.png
    import -window "$(session_find_window "$1")" "$shot" 2>/dev/null &&
        convert "$shot" -colorspace Gray -format '%[fx:mean]' info:
}
looks() {
    local window=$1 look=$2 mean
    mean=$(brightness "$window") || return 1
    case $look in
        dark) awk -v m="$mean" 'BEGIN { exit !(m < 0.35) }' ;;
        light) awk -v m="$mean" 'BEGIN { exit !(m > 0.65) }' ;;
    esac
}
# The window may be drawn a moment before the portal's answer arrives; 30 s is for a
# portal that never answers.
expect_look() {
    local window=$1 look=$2 name=$3
    session_poll 30 looks "$window" "$look" ||
        session_fail "$name: \"$window\" is not $look (brightness $(brightness "$window"))"
    echo "$name: \"$window\" $look, brightness $(brightness "$window")"
}

# Whether the program has logged the portal's answer since its log had this many lines.
heard_portal() {
    tail -n "+$(($1 + 1))" "$SESSION_PROGRAM_LOG" | grep -q "the desktop's colour scheme"
}

# Dark from the start, every window: the main window, then About (Ctrl+A) beside it,
# which stays open to follow the changes too.
choose prefer-dark
session_open_main "$program"
expect_look "Tessorin v1.61" dark "dark at start-up"
session_key ctrl+a
session_wait_window "About Tessorin"
expect_look "About Tessorin" dark "dark at start-up"

# The person turns the desktop light, then dark again, while the program runs.
choose prefer-light
expect_look "Tessorin v1.61" light "turned light"
expect_look "About Tessorin" light "turned light"
choose prefer-dark
expect_look "Tessorin v1.61" dark "turned dark again"
expect_look "About Tessorin" dark "turned dark again"
session_stop_program

# Light from the start stays light; so does a desktop with no preference.
for choice in prefer-light default; do
    choose "$choice"
    logged_before=$(wc -l <"$SESSION_PROGRAM_LOG")
    session_open_main "$program"
    session_wait_for 30 "the portal's answer" heard_portal "$logged_before"
    expect_look "Tessorin v1.61" light "$choice at start-up"
    session_stop_program
done
session_pass
