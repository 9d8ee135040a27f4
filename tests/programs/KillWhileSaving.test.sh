# The game is killed at random moments while it buys plankton again and again, saving each time. Every next start
# finds one of the states it saved, never an older one, never a new game, and never a damaged save.
# KORRINO_KILLS sets the number of kills (20), KORRINO_KILL_SEED the seed of the delays.
source "$(dirname "$0")/common.sh"
play=$build/korrino-play
kills=${KORRINO_KILLS:-20}
RANDOM=${KORRINO_KILL_SEED:-1}
data=$work/data
start=1800000000

cat >"$work/save.json" <<END
{"points": 99000000, "pointRewardAt": "+36500d",
 "areas": [{"refilledAt": "-1d", "sharks": [{"species": "tiger", "bornAt": "-3d", "name": "Stripes"}]}]}
END
{
    echo "until Home"
    for _ in {1..5000}; do
        printf '%s\n' "tap feedButton" "until FeedShopDialog" "tap buyButton" "until MessageBoxOkCancel" "tap okButton" \
            "watch-ad" "until FeedShopDialog" "tap closeButton" "until Home" "clock 90000"
    done
} >"$work/buy.play"
printf 'until Home\ntexts\n' >"$work/look.play"

# A run that starts with N purchases kept makes its next at start + N * 90000 s, a little after the last plankton
# has run out, and so on a day at a time: the sharks never starve.
clock() { echo $((start + (99000000 - points) / 1000 * 90000)); }

points=99000000
started=$(date +%s%N)
"$play" --data-dir "$data" --clock "$(clock)" --save "$work/save.json" "$work/look.play" >/dev/null ||
    fail "the prepared save did not start"
# Kills fall anywhere from the start to 3 s past the time that a start takes on this machine, a few purchases
# in, however slow a sanitized build or a busy machine makes it.
window=$(((($(date +%s%N) - started) / 1000000) + 3000))
for ((kill = 1; kill <= kills; kill++)); do
    "$play" --data-dir "$data" --clock "$(clock)" "$work/buy.play" >/dev/null 2>"$work/errors" &
    pid=$!
    delay=$(((RANDOM * 32768 + RANDOM) % window))
    sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
    kill -9 "$pid" 2>/dev/null || fail "kill $kill: the game ended before it was killed: $(cat "$work/errors")"
    status=0
    wait "$pid" 2>/dev/null || status=$?
    ((status == 137)) || fail "kill $kill: status $status: $(cat "$work/errors")"

    status=0
    "$play" --data-dir "$data" --clock "$(clock)" "$work/look.play" >"$work/texts" 2>"$work/errors" ||
        status=$?
    ((status == 0)) || fail "kill $kill: the next start gave status $status: $(cat "$work/errors")"
    now=$(grep -xE '[0-9]+' "$work/texts" | head -n1)
    [[ -n $now ]] || fail "kill $kill: no points on Home: $(cat "$work/texts")"
    ((now <= points && (99000000 - now) % 1000 == 0)) || fail "kill $kill: $points points before, $now after"
    points=$now
    bad=$(find "$data" -name '*.bad*')
    [[ -z $bad ]] || fail "kill $kill: a save was damaged: $bad"
done
echo "$kills kills, $(((99000000 - points) / 1000)) purchases kept"
