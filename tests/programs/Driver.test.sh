# korrino-play carries out a script, and names the line at which it cannot.
source "$(dirname "$0")/common.sh"
play=$build/korrino-play

"$play" --size 360x800 --data-dir "$work/data" --clock 1800000000 - >"$work/output" <<END
# A comment, then an empty line.

wait 0.5
pause
clock +86400
resume
clock -60
shot $work/a shot.png
measure 0.5
END
grep -qE '^frames=30 median_ms=[0-9.]+ p99_ms=[0-9.]+ max_ms=[0-9.]+ step_ms=[0-9.]+ triangles=[0-9]+ draws=[0-9]+ allocations=[0-9.]+$' \
    "$work/output" || fail "measure printed: $(cat "$work/output")"
[[ $(od -An -j16 -N8 -tx1 "$work/a shot.png") == " 00 00 01 68 00 00 03 20" ]] || fail "the shot is not 360x800"

# A sheet taken while the game is still bringing in its first scene is not replaced by that scene.
printf 'wait 0.1\nsheet %s shark 1\n' "$work/sheet.png" | "$play" - >/dev/null || fail "an early sheet failed"
[[ -s $work/sheet.png ]] || fail "an early sheet wrote nothing"

for bad in "jump" "wait" "wait soon" "wait -1" "wait 1 2" "until Nowhere" "tap nothing" "expect Nothing" "type a" "shot $work/missing/shot.png"; do
    status=0
    printf 'wait 0\n%s\nshot %s\n' "$bad" "$work/never.png" | "$play" - 2>"$work/errors" || status=$?
    ((status == 1)) && grep -qF "line 2: $bad" "$work/errors" && [[ ! -e $work/never.png ]] ||
        fail "\"$bad\" gave status $status and: $(cat "$work/errors")"
done
echo '{}' >"$work/save.json"
printf 'until Home\nback\nuntil MessageBoxOkCancel\ntap blocker\n' | "$play" --save "$work/save.json" - 2>"$work/errors" &&
    fail "a covered tap passed"
grep -qF "Open screens: [MessageBoxOkCancel]" "$work/errors" || fail "a failure printed: $(cat "$work/errors")"
refuses "Cannot read the script" "$play" "$work/none"
