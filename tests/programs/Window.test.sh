# The game opens a portrait window, leaves in good order on a signal, and says in one line why it cannot start, in a
# window too where there is a display.
source "$(dirname "$0")/common.sh"
game=$build/korrino

[[ $("$game" --version) =~ ^korrino\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version"
[[ $("$game" --help) == *--data-dir* ]] || fail "--help"
refuses "--bogus" "$game" --bogus
refuses "--size takes" "$game" --size 540x0
refuses "--size takes" "$game" --size 540
refuses "No display" "$game"
refuses "No display" env DISPLAY=:4095 "$game"

start_display

# The id of the game's message box, if one is shown.
message_box() {
    local id
    for id in $(xwininfo -root -children | awk '$2 == "\"Korrino\":" {print $1}'); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q DIALOG && echo "$id" && return
    done
    return 1
}

# shows_why WORDS COMMAND...: as refuses, and a message box says it too until the player presses Return.
shows_why() {
    local words=$1
    shift
    refuses "$words" "$@" &
    local refusal=$!
    eventually message_box >/dev/null
    xdotool key --window "$(message_box)" Return 2>/dev/null
    wait "$refusal" || fail "$* did not end when its message box was closed"
}

touch "$work/file"
shows_why "Cannot use the data folder" "$game" --data-dir "$work/file/below"
refuses "No display" env SDL_VIDEODRIVER=offscreen "$game"
shows_why "OpenGL ES 3" env MESA_GLES_VERSION_OVERRIDE=2.0 "$game"

mkdir "$work/broken"
cp -r "$game" "$build/resources" "$work/broken"
rm "$work"/broken/resources/Master/StringMaster_*
shows_why "Master/StringMaster_en" "$work/broken/korrino"

has_window() {
    [[ $(xdotool search --onlyvisible --name '^Korrino$' getwindowgeometry 2>/dev/null) == *"Geometry: $1"* ]]
}

# plays SIGNAL SIZE [OPTIONS]
plays() {
    env --default-signal=INT "$game" "${@:3}" 2>"$work/errors" &
    local pid=$!
    eventually has_window "$2"
    shows_why "already running" "$game"
    kill "-$1" "$pid"
    wait "$pid" || fail "status $? after SIG$1: $(cat "$work/errors")"
    [[ ! -s $work/errors ]] || fail "it complained: $(cat "$work/errors")"
}

plays TERM 540x960
plays INT 360x800 --size 360x800
[[ -d $XDG_DATA_HOME/korrino ]] || fail "no data folder in the usual place"
