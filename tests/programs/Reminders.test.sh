#!/usr/bin/env bash
# The system's timer runs the game with --deliver-reminders while the game is closed. Stand-ins for the two
# programs that it uses note how they were called.
source "$(dirname "$0")/common.sh"

bin=$work/bin
data=$work/data
mkdir -p "$bin" "$data"
for program in notify-send systemd-run systemctl; do
    printf '#!/bin/sh\nprintf "%%s|" "$@" >> "%s/%s.log"\necho >> "%s/%s.log"\n' \
        "$work" "$program" "$work" "$program" >"$bin/$program"
    chmod +x "$bin/$program"
done

now=$(date +%s)
due=$((now - 60))
later=$((now + 86400))
cat >"$data/notifications.json" <<PLAN
[{"fire_at":$later,"title":"Korrino","text":"Tomorrow's"},{"fire_at":$due,"title":"Korrino","text":"Fish are low; -n is no option"}]
PLAN

PATH=$bin "$build/korrino" --deliver-reminders --data-dir "$data"
PATH=$bin "$build/korrino" --deliver-reminders --data-dir "$data"

shown=$(cat "$work/notify-send.log")
[[ $(wc -l <<<"$shown") == 1 ]] || fail "the due reminder was shown other than once: $shown"
[[ $shown == *"|--|Korrino|Fish are low; -n is no option|" ]] || fail "shown as: $shown"
[[ $shown == *"--icon="*"default_icon.png|"* ]] || fail "no icon: $shown"
grep -q "Tomorrow's" "$data/notifications.json" || fail "the later one left the plan"
! grep -q "Fish are low" "$data/notifications.json" || fail "the shown one stayed in the plan"
grep -q -- "--on-calendar=@$later|" "$work/systemd-run.log" || fail "the timer was not armed for the next one"
grep -q -- "|--|$build/korrino|--deliver-reminders|--data-dir|$data|" "$work/systemd-run.log" ||
    fail "the timer runs something else: $(cat "$work/systemd-run.log")"

# Where neither program exists, delivery drops what is due and says nothing.
rm "$bin"/*
echo "[{\"fire_at\":$due,\"title\":\"T\",\"text\":\"X\"}]" >"$data/notifications.json"
PATH=$bin "$build/korrino" --deliver-reminders --data-dir "$data" 2>"$work/errors"
[[ ! -s $work/errors ]] || fail "it complained: $(cat "$work/errors")"
[[ $(cat "$data/notifications.json") == "[]" ]] || fail "the plan was left as: $(cat "$data/notifications.json")"
