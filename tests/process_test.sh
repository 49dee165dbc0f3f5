#!/usr/bin/env bash
# What only a process of its own can show. Takes the folder that holds the built program and module.
set -u
host=$1/tarnwick-host
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

expect() { # what, expected, actual
  [ "$2" = "$3" ] || { printf '%s: expected "%s", got "%s"\n' "$@"; failed=1; }
}
rows() { echo in; seq "$1"; }
flag() { "$host" simulate --chart 5 "$@" 2>/dev/null; }

expect "the module's exports" mexFunction "$(nm -D --defined-only -j "$1/tarnwick_sfun.so")"

rows 1 >"$work/in.csv"
flag --output /dev/full <"$work/in.csv"
expect "a full disk under the output" 2 $?
flag --trace /dev/full <"$work/in.csv" >/dev/null
expect "a full disk under the trace" 2 $?
"$host" >/dev/full 2>/dev/null
expect "a full disk under the example" 2 $?
rows 100000 | flag | true
expect "a closed pipe" 2 "${PIPESTATUS[1]}"
flag --input "$work"
expect "an input that can't be read" 2 $?

printf 'in\n1\nx\n' | "$host" simulate --chart 5 --output "$work/out.csv" 2>&-
expect "the output when standard error is closed" $'time,y\n0,0' "$(cat "$work/out.csv")"

flag --trace "$work/in.csv" <"$work/in.csv"
expect "a trace over the redirected input" 2 $?
flag --input "$work/in.csv" >>"$work/in.csv"
expect "output appended to the input" 2 $?
expect "the input afterwards" "$(rows 1)" "$(cat "$work/in.csv")"

# Resident memory can't exceed the address space, which is limited here to 16 MiB.
expect "a long run" 2999999,1 "$(rows 3000000 | (ulimit -v 16384 && flag) | tail -n 1)"
expect "a long run with a trace" 199999,1 "$(rows 200000 | (ulimit -v 16384 && flag --trace /dev/null) | tail -n 1)"

exit $failed
