# `cmake --install` gives a game that runs from its prefix alone, wherever that is moved, with a launcher entry whose
# program and icon are installed beside it.
source "$(dirname "$0")/common.sh"

cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/prefix"
game=$work/prefix/bin/korrino
mkdir "$work/elsewhere"
cd "$work/elsewhere"

[[ -x $game && ! -e $work/prefix/bin/resources ]] || fail "the prefix holds: $(cd "$work/prefix" && find . | sort)"
[[ $("$game" --version) == "$("$build/korrino" --version)" ]] || fail "--version"

entry=$work/prefix/share/applications/korrino.desktop
[[ -f $entry ]] || fail "no launcher entry"
desktop-file-validate "$entry" || fail "the launcher entry is not valid"
program=$(sed -n 's/^Exec=//p' "$entry")
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -x $work/prefix/bin/$program ]] || fail "the entry runs \"$program\", which is not installed"
for size in 48 256; do
    picture=$work/prefix/share/icons/hicolor/${size}x$size/apps/$icon.png
    [[ $(od -An -j16 -N8 -tx1 "$picture") == " $(printf '%08x' "$size" "$size" | sed 's/../& /g; s/ $//')" ]] ||
        fail "$picture is not a ${size}x$size picture"
done
[[ -f $work/prefix/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "no scalable icon"

# The installed game plays on a display until Home, with the tables, pictures and fonts of its prefix. With no
# programs to find, it arms no reminders' timer for a folder that is about to go.
start_display
timeout 120 env PATH=/nonexistent "$game" --size 360x640 --data-dir "$work/data" --quit-at-home 2>"$work/errors" ||
    fail "the installed game did not reach Home: $(cat "$work/errors")"
