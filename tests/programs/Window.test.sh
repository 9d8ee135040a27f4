# The game opens a portrait window, leaves in good order on a signal, and says in one line why it cannot start.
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
touch "$work/file"
refuses "Cannot use the data folder" "$game" --data-dir "$work/file/below"
refuses "No display" env SDL_VIDEODRIVER=offscreen "$game"
refuses "OpenGL ES 3" env MESA_GLES_VERSION_OVERRIDE=2.0 "$game"

mkdir "$work/broken"
cp -r "$game" "$build/resources" "$work/broken"
rm "$work"/broken/resources/Master/StringMaster_*
refuses "Master/StringMaster_en" "$work/broken/korrino"

has_window() {
    [[ $(xdotool search --onlyvisible --name '^Korrino$' getwindowgeometry 2>/dev/null) == *"Geometry: $1"* ]]
}

# plays SIGNAL SIZE [OPTIONS]
plays() {
    env --default-signal=INT "$game" "${@:3}" 2>"$work/errors" &
    local pid=$!
    eventually has_window "$2"
    refuses "already running" "$game"
    kill "-$1" "$pid"
    wait "$pid" || fail "status $? after SIG$1: $(cat "$work/errors")"
    [[ ! -s $work/errors ]] || fail "it complained: $(cat "$work/errors")"
}

plays TERM 540x960
plays INT 360x800 --size 360x800
[[ -d $XDG_DATA_HOME/korrino ]] || fail "no data folder in the usual place"
