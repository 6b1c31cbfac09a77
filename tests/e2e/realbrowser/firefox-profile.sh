# shellcheck shell=bash
# Sourced by the tests that run the real Firefox: a fresh profile of the tests' own
# preferences (firefox-user.js: no first-run pages, no updates, no remote services), the
# one the home's Firefox starts with.

# firefox_make_profile HOME [PREFERENCE...]: the profile in HOME, with any further
# user_pref lines after the shared ones.
firefox_make_profile() {
    local home=$1 profiles=$1/.mozilla/firefox preference
    shift
    rm -rf "$home/.mozilla"
    mkdir -p "$profiles/test.profile"
    cp "$(dirname "${BASH_SOURCE[0]}")/firefox-user.js" "$profiles/test.profile/user.js"
    for preference in "$@"; do
        echo "$preference" >>"$profiles/test.profile/user.js"
    done
    printf '[Profile0]\nName=test\nIsRelative=1\nPath=test.profile\nDefault=1\n\n[General]\nStartWithLastProfile=1\nVersion=2\n' \
        >"$profiles/profiles.ini"
}
