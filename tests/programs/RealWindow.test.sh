# The game in a real window under an X server of its own, played with xdotool's mouse and keyboard: each test of
# the RealWindow group in a process of its own, as CTest runs the others.
source "$(dirname "$0")/common.sh"
start_display

tests=$("$build/desktop_tests" --gtest_also_run_disabled_tests --gtest_filter='RealWindow.*' --gtest_list_tests |
    sed -n 's/^  \(DISABLED_[A-Za-z]*\).*/\1/p')
[[ -n $tests ]] || fail "no tests"
for test in $tests; do
    "$build/desktop_tests" --gtest_also_run_disabled_tests --gtest_filter="RealWindow.$test" >"$work/output" 2>&1 ||
        fail "$test: $(cat "$work/output")"
done
