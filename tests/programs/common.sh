# Sourced by each test script, whose argument is the build folder.
set -euo pipefail

build=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export HOME=$work/home XDG_DATA_HOME=$work/share
# A machine without a sound card, whatever this one has.
export ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=/dev/null

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# eventually COMMAND...: waits up to a minute for the command to succeed.
eventually() {
    for _ in {1..600}; do
        "$@" && return
        sleep 0.1
    done
    fail "never true: $*"
}

# refuses WORDS COMMAND...: the command fails with one line on standard error, which holds the words.
refuses() {
    local words=$1 status=0
    shift
    timeout 60 "$@" 2>"$work/refusal" || status=$?
    ((status == 1 || status == 2)) || fail "status $status from: $*"
    [[ $(wc -l <"$work/refusal") == 1 ]] && grep -qF -- "$words" "$work/refusal" ||
        fail "expected one line with \"$words\", got: $(cat "$work/refusal")"
}

# Starts an X server of this test's own, and sets DISPLAY.
start_display() {
    Xvfb -displayfd 3 -noreset -screen 0 1920x1080x24 3>"$work/display" 2>/dev/null &
    eventually test -s "$work/display"
    DISPLAY=:$(<"$work/display")
    export DISPLAY
}
