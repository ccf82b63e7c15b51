#!/usr/bin/env bash
# Builds the libFuzzer targets with clang++ (AddressSanitizer and UBSan) straight from
# the sources, then runs each for a bounded time. Seeds come from fuzz/corpus/<target>/
# and the kept findings in fuzz/regressions/<target>/ are replayed first. A new crash
# is copied into fuzz/regressions/<target>/ (commit it: the tests replay it) and makes
# this script fail.
#
# Usage: fuzz/run.sh OUTPUT_DIR [SECONDS_PER_TARGET]   (default 20 seconds)
set -euo pipefail

if [[ $# -lt 1 ]]; then
    echo "usage: $0 OUTPUT_DIR [SECONDS_PER_TARGET]" >&2
    exit 2
fi
out=$(mkdir -p "$1" && cd "$1" && pwd)
seconds=${2:-20}
root=$(cd "$(dirname "$0")/.." && pwd)
targets=(explain_string array_codec)
cxx=${CXX_FUZZ:-clang++}

flags=(-std=c++20 -O1 -g -fno-omit-frame-pointer
       -fsanitize=address,undefined -fno-sanitize-recover=undefined
       -I"$root/src" -I"$root/fuzz" -DGLM_FORCE_XYZW_ONLY -DGLM_ENABLE_EXPERIMENTAL)

# The game code the targets reach, and the engine without its windowed front ends and
# their renderer.
mapfile -t sources < <(cd "$root" && find src/config src/progress src/platform -name '*.cpp' \
                           -not -path 'src/platform/desktop/*' -not -path 'src/platform/gl/*' \
                           -not -path 'src/platform/web/*' | sort)

mkdir -p "$out/obj"
newest_source=$(cd "$root" && find src/config src/progress src/platform src/battle fuzz -newer "$out/obj" -name '*.[ch]*' -print -quit 2>/dev/null || true)
echo "fuzz: compiling ${#sources[@]} sources with $cxx"
objects=()
pids=()
jobs_max=$(nproc 2>/dev/null || echo 2)
for source in "${sources[@]}"; do
    object="$out/obj/$(echo "$source" | tr '/' '_').o"
    objects+=("$object")
    if [[ ! -f "$object" || -n "$newest_source" ]]; then
        "$cxx" "${flags[@]}" -fsanitize=fuzzer-no-link -c "$root/$source" -o "$object" &
        pids+=($!)
        if (( ${#pids[@]} >= jobs_max )); then
            wait "${pids[0]}"
            pids=("${pids[@]:1}")
        fi
    fi
done
for pid in "${pids[@]}"; do wait "$pid"; done
touch "$out/obj"

status=0
for target in "${targets[@]}"; do
    binary="$out/${target}_fuzz"
    "$cxx" "${flags[@]}" -fsanitize=fuzzer "$root/fuzz/${target}_fuzz.cpp" "${objects[@]}" -lsqlite3 -o "$binary"
    work="$out/corpus/$target"
    crashes="$out/crashes/$target"
    regressions="$root/fuzz/regressions/$target"
    mkdir -p "$work" "$crashes" "$regressions"
    echo "fuzz: running $target for $seconds s"
    if "$binary" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
           -artifact_prefix="$crashes/" "$work" "$root/fuzz/corpus/$target" "$regressions" \
           > "$out/$target.log" 2>&1; then
        echo "fuzz: $target: $(grep -o 'Done [0-9]* runs' "$out/$target.log" | tail -1 || echo 'done'), no crash"
    else
        status=1
        echo "fuzz: $target FAILED, see $out/$target.log" >&2
        tail -40 "$out/$target.log" >&2
    fi
    for finding in "$crashes"/*; do
        [[ -f "$finding" ]] || continue
        cp "$finding" "$regressions/"
        echo "fuzz: kept $regressions/$(basename "$finding")" >&2
    done
done
exit $status
