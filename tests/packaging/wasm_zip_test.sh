#!/bin/sh
# Checks the release's WebAssembly ZIP: its program, piecewise.wasm, and its
# runner, piecewise-wasi.mjs, are byte for byte the module that the wasm
# workflow's end-to-end suites ran under Node.js and wasmedge (TESTED) and
# the sources' runner they ran it with.
# Usage: wasm_zip_test.sh ZIP WORK_DIRECTORY SOURCE_DIRECTORY TESTED
check="wasm_zip_test"
. "$(dirname "$0")/check.sh"
zip=$1 work=$2 source=$3 tested=$4

[ -f "$zip" ] || fail "no $zip"
rm -rf "$work"
mkdir -p "$work"
top=$(basename "$zip" .zip)
unzip -q "$zip" -d "$work"
cmp "$source/web/piecewise-wasi.mjs" "$work/$top/piecewise-wasi.mjs" ||
  fail "$(basename "$zip"): its piecewise-wasi.mjs is not the sources'"
tested_in "$tested" wasm
same_bytes_as_tested "$zip" "$tested" "$work/$top/piecewise.wasm" wasm "$work/changed.wasm"
