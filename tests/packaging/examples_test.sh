#!/bin/sh
# Runs every example of README.md and of the manual's EXAMPLES, a line
# "$ printf '...' | piecewise" and the lines shown after it, with PROGRAM
# as piecewise, and fails unless it writes what the example shows, byte
# for byte, with the status that this implies. A report is standard
# output, after the bell that a terminal does not show, with status 0; a
# diagnostic ("piecewise: ...") is standard error, with nothing on
# standard output and status 1. What is shown ends with a line feed but
# where the document says it does not: in README.md by the next prompt,
# "$", after it; in the manual, which shows no prompt, for a report, as its
# OUTPUT says. The manual is read as mandoc shows it.
# Usage: examples_test.sh PROGRAM README MANUAL WORK_DIRECTORY
check="examples_test"
. "$(dirname "$0")/check.sh"
program=$1 readme=$2 manual=$3 work=$4
rm -rf "$work"
mkdir -p "$work"

# Writes each example of the document NAME, read from standard input, into
# WORK_DIRECTORY/NAME.N.*: .example, as the document has it; .format,
# printf's; .out, .err and .status, what it shows. Prints what it cannot
# run.
extract() {
  awk -v document="$1" -v prefix="$work/$1" '
    function start(line) {
      finish()
      command = line
      shown = 0
    }
    function finish(  file, format, last, stream, other, status, bell, feed, i) {
      if (command == "") return
      file = prefix "." ++count
      printf "%s: $ %s\n", document, command > (file ".example")
      close(file ".example")
      if (command !~ /^printf \047[^\047]*\047 \| piecewise$/) {
        printf "%s: an example that is not of the form printf \047...\047 | piecewise: $ %s\n", document, command
      }
      if (shown == 0) printf "%s: $ %s shows nothing\n", document, command
      format = command
      sub(/^printf \047/, "", format)
      sub(/\047 \| piecewise$/, "", format)
      printf "%s", format > (file ".format")
      close(file ".format")
      stream = "out"; other = "err"; status = 0; bell = "\007"
      if (lines[1] ~ /^piecewise: /) {
        stream = "err"; other = "out"; status = 1; bell = ""
      }
      feed = "\n"
      last = lines[shown]
      if (document == "README.md" && last ~ /\$$/) {
        sub(/\$$/, "", lines[shown])
        feed = ""
      } else if (document != "README.md" && stream == "out") {
        feed = ""
      }
      printf "%s", bell > (file "." stream)
      for (i = 1; i <= shown; i++) printf "%s%s", lines[i], (i < shown ? "\n" : feed) > (file "." stream)
      close(file "." stream)
      printf "" > (file "." other)
      close(file "." other)
      print status > (file ".status")
      close(file ".status")
      command = ""
    }
    # README.md: its examples are in code blocks, each after its prompt.
    document == "README.md" && /^```/ { finish(); fenced = !fenced; next }
    document == "README.md" && fenced && /^\$ / { start(substr($0, 3)); next }
    document == "README.md" && command != "" { lines[++shown] = $0; next }
    # The manual, as shown: EXAMPLES, in which each example is indented.
    document != "README.md" && /^[A-Z]/ { finish(); examples = ($0 == "EXAMPLES"); next }
    document != "README.md" && examples && /^ +\$ / {
      indent = index($0, "$") - 1
      start(substr($0, indent + 3))
      next
    }
    document != "README.md" && command != "" {
      if (length($0) > indent && substr($0, 1, indent) ~ /^ *$/) {
        lines[++shown] = substr($0, indent + 1)
      } else {
        finish()
      }
    }
    END {
      finish()
      if (count == 0) printf "%s: no example found\n", document
    }'
}

unreadable=$(
  extract README.md <"$readme"
  backspace=$(printf '\b')
  # mandoc shows bold and underlined letters as struck over.
  mandoc -Tascii "$manual" | sed "s/.$backspace//g" | extract piecewise.1
)
[ -z "$unreadable" ] || fail "$unreadable"

failed=0 run=0
for example in "$work"/*.format; do
  example=${example%.format} run=$((run + 1))
  format=$(cat "$example.format")
  status=0
  # shellcheck disable=SC2059 # the example's own format, run as it is
  printf "$format" | "$program" >"$example.written-out" 2>"$example.written-err" || status=$?
  echo "$status" >"$example.written-status"
  for stream in out:output err:error status:status; do
    if ! diff -u "$example.${stream%:*}" "$example.written-${stream%:*}" >"$example.diff"; then
      printf '%s: its %s is not what it shows (-shown +written):\n' "$(cat "$example.example")" \
        "${stream#*:}" >&2
      cat -v "$example.diff" >&2
      failed=$((failed + 1))
    fi
  done
done
[ "$failed" -eq 0 ] || fail "the examples show what $program does not write ($failed streams)"
echo "$run examples run"
