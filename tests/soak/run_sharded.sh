#!/bin/sh
# Runs a test program's matching tests in SHARDS processes side by side, then sums the lines
# "NAME seed S: V visits, I inputs over T ticks" they print.
# Usage: run_sharded.sh SHARDS PROGRAM FILTER
shards=$1 program=$2 filter=$3
out=$(mktemp -d)
start=$(date +%s)
i=0
pids=
while [ "$i" -lt "$shards" ]; do
  GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i "$program" --gtest_filter="$filter" > "$out/$i.log" 2>&1 &
  pids="$pids $!"
  i=$((i + 1))
done
failed=0
for pid in $pids; do wait "$pid" || failed=1; done
end=$(date +%s)
cat "$out"/*.log | grep -E '^\[  FAILED  \]|: [0-9]+ visits' | sort | uniq
cat "$out"/*.log | awk -v wall=$((end - start)) '
  / visits, / { runs++; inputs += $6; ticks += $9 }
  /^\[  FAILED  \] .* ms\)$/ { failures++ }
  END { printf "%d runs, %d ticks, %d inputs, %d failures, %d s wall\n", runs, ticks, inputs, failures, wall }'
rm -rf "$out"
exit $failed
