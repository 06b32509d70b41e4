#!/bin/sh
# The case-file generator run by hand: a usage text for --help and for no
# arguments, and no case file written over without --replace.
set -u
tool=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

"$tool" --help >"$folder/out" 2>&1 || fail "--help exits with $?"
grep -q '^usage: .*FOLDER' "$folder/out" || fail "--help gives no usage text"
"$tool" >"$folder/out" 2>&1
[ $? -eq 2 ] || fail "no arguments should exit with 2"
grep -q '^usage: .*FOLDER' "$folder/out" || fail "no arguments give no usage text"
"$tool" --help "$folder" >/dev/null 2>&1 || fail "--help with a folder"
[ -z "$(ls "$folder" | grep -v '^out$')" ] || fail "--help wrote files"

mkdir "$folder/cases"
"$tool" "$folder/cases" 2 1 2 >/dev/null || fail "the first run"
[ "$(ls "$folder/cases" | wc -l)" -eq 4 ] || fail "two clients of two interviews are four files"
cp -p "$folder/cases"/* "$folder"/ 2>/dev/null
first=$(ls "$folder/cases" | head -n 1)
"$tool" "$folder/cases" 2 7 2 >"$folder/out" 2>&1
[ $? -eq 1 ] || fail "a second run over the same numbers should be refused"
grep -q "$first" "$folder/out" || fail "the refusal names the files"
grep -q -- '--replace' "$folder/out" || fail "the refusal names --replace"
for f in "$folder/cases"/*; do
  cmp -s "$f" "$folder/$(basename "$f")" || fail "$(basename "$f") changed by a refused run"
done
"$tool" "$folder/cases" 3 7 2 --replace >"$folder/out" 2>&1 || fail "--replace"
grep -q 'replacing 4 case file' "$folder/out" || fail "--replace says what it replaces"
# One client of each number: three clients of two interviews are six files,
# all of a number under one client number and sex letter.
[ "$(ls "$folder/cases" | wc -l)" -eq 6 ] || fail "--replace leaves old files beside the new: $(ls "$folder/cases")"
[ "$(ls "$folder/cases" | cut -c1-5 | sort -u | wc -l)" -eq 3 ] || fail "--replace leaves two clients of a number"
# Every third client is a control-group client (therapy form "k").
ls "$folder/cases" | cut -c7 | grep -q '^k$' || fail "no control-group client: $(ls "$folder/cases")"
"$tool" --frobnicate "$folder/cases" >/dev/null 2>&1
[ $? -eq 2 ] || fail "an unknown option should exit with 2"
echo "make_case_files: usage and refusal hold"
