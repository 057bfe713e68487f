#!/usr/bin/env bash
# Runs the full amounts of tests/stress under the sanitizers: each test in twenty rounds, spread over
# the cores. An argument picks tests, as in 'Monkey*'; JOBS limits the cores.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

jobs=${JOBS:-$(nproc)}
rounds=20 # Stress::kRounds
export program=build/sanitize/bin/stress_tests logs=build/sanitize/stress
export UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/leaks.supp
# These halve the time. Replaying a failed round by hand gives the long report.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=32:malloc_context_size=5}

cmake --preset sanitize --log-level=WARNING >/dev/null
cmake --build --preset sanitize --target stress_tests --parallel "$jobs"
rm -rf "$logs" && mkdir "$logs"

run_round() {
  # Only the kills are about the disk; the rest would just wait for it.
  [[ $2 == KillTest.* || ! -w /dev/shm ]] || export TMPDIR=/dev/shm
  STRESS_ROUND=$1 "$program" --gtest_filter="$2" >"$logs/$2.$1.log" 2>&1 && return
  echo "FAILED: STRESS_ROUND=$1 $program --gtest_filter=$2   (see $logs/$2.$1.log)"
  return 1
}
export -f run_round

tests=$("$program" --gtest_list_tests --gtest_filter="${1:-*}" |
  awk '/^[^ ]*\.$/ { suite = $1 } /^  / { print suite $1 }')
status=0
for round in $(seq "$rounds"); do
  for test in $tests; do echo "$round $test"; done
done | xargs -P "$jobs" -L 1 bash -c 'run_round "$@"' _ || status=1

cat "$logs"/*.log | grep -a '^tally' |
  awk -F '\t' '{ sum[$2] += $3 } END { for (what in sum) printf "%8d  %s\n", sum[what], what }' |
  sort -k 2
exit "$status"
