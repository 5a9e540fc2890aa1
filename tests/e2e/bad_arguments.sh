#!/usr/bin/env bash
# Every bad command line of both programs ends before anything runs, with
# exit status 2 and one line that says what is wrong.
set -euo pipefail
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/a_file"
printf '0 click Nowhere/AtAll\n' >"$work/script.txt"
printf '0 jump\n' >"$work/bad_script.txt"

failures=0
# program | arguments | a piece of the expected message
while IFS='|' read -r program args expected; do
  program=$(echo $program)
  expected=$(echo "$expected" | sed 's/^ *//; s/ *$//')
  [[ -z "$program" || "$program" == \#* ]] && continue
  eval "set -- $args"
  status=0
  timeout 20 "$bin/$program" "$@" >"$work/out" 2>"$work/err" </dev/null || status=$?
  lines=$(wc -l <"$work/err")
  if [[ $status -ne 2 || $lines -ne 1 ]] || ! grep -qF -- "$expected" "$work/err"; then
    echo "FAIL: $program $args -> exit $status, $lines lines:"
    cat "$work/err"
    failures=$((failures + 1))
  fi
done <<'TABLE'
thc-sim     | --level 3.5                          | --level needs a whole number
thc-sim     | --level 0x10                         | --level needs a whole number
thc-sim     | --level 1e30                         | --level needs a whole number
thc-sim     | --level inf                          | --level needs a whole number
thc-sim     | --level 99999                        | there is no level 99999
thc-sim     | --level                              | --level needs a value
thc-sim     | --level --bot expert                 | --level needs a value
thc-sim     | --level 1 --level 2                  | given more than once
thc-sim     | --seed 1e30 --level 1                | --seed needs a whole number
thc-sim     | --seed -1 --level 1                  | --seed needs a whole number
thc-sim     | --seed 18446744073709551616 --level 1 | --seed needs a whole number
thc-sim     | --seconds 0 --scene empty            | --seconds needs a number above 0
thc-sim     | --seconds nan --scene empty          | --seconds needs a number above 0
thc-sim     | --seconds inf --scene empty          | --seconds needs a number above 0
thc-sim     | --seconds -5 --scene empty           | --seconds needs a number above 0
thc-sim     | --frames 0 --scene empty             | --frames needs a whole number
thc-sim     | --frames 1e300 --scene empty         | --frames needs a whole number
thc-sim     | --step 0 --scene empty               | --step needs a number above 0
thc-sim     | --step 2 --scene empty               | --step needs a number above 0
thc-sim     | --seeds nan --balance --levels 1     | --seeds needs a whole number
thc-sim     | --balance --levels 2147483647        | there is no level 2147483647
thc-sim     | --balance --levels 1-2147483647      | too many levels
thc-sim     | --scene /etc/passwd                  | --scene needs the name of one of the game's scenes
thc-sim     | --scene ../scenes/empty              | --scene needs the name of one of the game's scenes
thc-sim     | --scene no_such_scene                | Unknown scene 'no_such_scene'
thc-sim     | --scene empty --level 1              | cannot be used together
thc-sim     | --boot --level 1                     | each choose the start
thc-sim     | --data-dir "" --scene empty          | --data-dir needs a value
thc-sim     | --data-dir "$work/a_file/d" --scene empty | cannot be written
thc-sim     | --size 10x10 --scene empty           | --size needs WIDTHxHEIGHT
thc-sim     | --size 1280 --scene empty            | --size needs WIDTHxHEIGHT
thc-sim     | --edition deluxe --boot              | unknown edition
thc-sim     | --bot genius --level 1               | unknown bot
thc-sim     | --frobnicate                         | unknown option '--frobnicate'
thc-sim     | level_1                              | unexpected argument 'level_1'
thc-sim     | --events=yes --boot                  | --events takes no value
thc-sim     | --boot --input "$work/missing.txt"   | cannot be read
thc-sim     | --boot --input "$work/bad_script.txt" | unknown event 'jump'
thc-sim     | --boot --input "$work/script.txt" --data-dir "$work/d1" | no object at 'Nowhere/AtAll'
threehearts | --level 3.5 --headless               | --level needs a whole number
threehearts | --level 99999 --headless             | there is no level 99999
threehearts | --seed 1e30 --headless               | --seed needs a whole number
threehearts | --seconds 0 --headless               | --seconds needs a number above 0
threehearts | --screenshot out.bmp --headless      | --screenshot needs a file name ending in .png
threehearts | --screenshot-at 1 shot.jpg --headless | --screenshot-at needs a file name ending in .png
threehearts | --screenshot-at 5 "$work/s.png" --headless --seconds 2 | after the end of the run
threehearts | --events                             | --events needs --headless
threehearts | --timings --headless                  | --timings times the window: not with --headless
threehearts | --data-dir "" --headless             | --data-dir needs a value
threehearts | --scene /etc/passwd --headless       | --scene needs the name of one of the game's scenes
threehearts | --size 99999x720 --headless          | --size needs WIDTHxHEIGHT
threehearts | --headless --headless                | given more than once
TABLE
if [[ $failures -gt 0 ]]; then
  echo "$failures bad command lines were not refused as they should be"
  exit 1
fi
echo "every bad command line was refused"

# --help and --version answer on standard output and succeed.
for program in threehearts thc-sim; do
  "$bin/$program" --help >"$work/out" 2>"$work/err"
  grep -q "^usage: $program" "$work/out" && [ ! -s "$work/err" ] || { echo "$program --help"; exit 1; }
  "$bin/$program" --version >"$work/out" 2>"$work/err"
  grep -qE "^$program [0-9]+\.[0-9]+\.[0-9]+$" "$work/out" && [ ! -s "$work/err" ] ||
    { echo "$program --version"; cat "$work/out"; exit 1; }
done
