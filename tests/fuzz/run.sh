#!/usr/bin/env bash
# Runs every fuzz target for a bounded time on its seed corpus (tests/fuzz/corpus/<target>).
# The committed corpus is only read. Every case in it is first replayed whole (fuzzing cuts the
# inputs it reads at its length limit, which would hide a large crash case); new inputs go to a
# scratch folder. A crash, leak or timeout fails the run and its input is copied into the corpus
# as a regression case, to be committed with the fix. The save parser is fuzzed with inputs up
# to 256 KiB, room for nesting as deep as a file below the store's size limit can hold.
#   tests/fuzz/run.sh BUILD_DIR [SECONDS_PER_TARGET]   (a build configured with -DOE_FUZZ=ON)
set -euo pipefail
build="$1"
seconds="${2:-20}"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../sanitizers/env.sh"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

status=0
for program in "$build"/*_fuzz; do
  target="$(basename "$program" _fuzz)"
  corpus="$here/corpus/$target"
  mkdir -p "$scratch/$target/new" "$scratch/$target/found"
  case "$target" in
    save_record) max_len=262144 ;;
    *) max_len=16384 ;;
  esac
  cases=("$corpus"/*)
  if ! "$program" -timeout=20 -rss_limit_mb=3072 "${cases[@]}" >"$scratch/$target/replay" 2>&1; then
    tail -60 "$scratch/$target/replay"
    echo "$target: a case of $corpus fails when replayed whole"
    status=1
    continue
  fi
  echo "fuzzing $target for ${seconds}s"
  if ! "$program" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=3072 -max_len="$max_len" \
       -artifact_prefix="$scratch/$target/found/" -print_final_stats=1 \
       "$scratch/$target/new" "$corpus" >"$scratch/$target/log" 2>&1; then
    tail -60 "$scratch/$target/log"
    for found in "$scratch/$target/found"/*; do
      [ -e "$found" ] || continue
      cp "$found" "$corpus/regression-$(basename "$found")"
      echo "$target: $(basename "$found") added to $corpus"
    done
    status=1
  fi
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$scratch/$target/log" | sed "s/^/$target /"
done
exit $status
