# Reads the examples of the document named document (README.md, or the
# manual as mandoc shows it, its placeholders each the character \001)
# and writes each into prefix.N.*: .example, as the document has it;
# .format, printf's; .out, .err and .status, what it shows
# (examples_test.sh). Prints what it cannot run, and, for the manual,
# each report that its OUTPUT does not show.

BEGIN { readme = document == "README.md" }

function start(line) {
  finish()
  command = line
  shown = 0
}

function finish(  format, stream, other, status, text, feed, i) {
  if (command == "") return
  count++
  if (command !~ /^printf \047[^\047]*\047 \| piecewise$/)
    printf "%s: an example not of the form printf \047...\047 | piecewise: $ %s\n", document, command
  if (shown == 0) printf "%s: $ %s shows nothing\n", document, command
  stream = "out"; other = "err"; status = 0; text = "\007"
  if (lines[1] ~ /^piecewise: /) {
    stream = "err"; other = "out"; status = 1; text = ""
  }
  feed = "\n"
  if (readme && lines[shown] ~ /\$$/) {
    sub(/\$$/, "", lines[shown])
    feed = ""
  } else if (!readme && stream == "out") {
    feed = ""
  }
  for (i = 1; i <= shown; i++) text = text lines[i] (i < shown ? "\n" : feed)
  if (!readme && stream == "out" && text !~ shape)
    printf "%s: OUTPUT does not show the report of $ %s\n", document, command
  format = command
  sub(/^printf \047/, "", format)
  sub(/\047 \| piecewise$/, "", format)
  write("example", document ": $ " command "\n")
  write("format", format)
  write(stream, text)
  write(other, "")
  write("status", status "\n")
  command = ""
}

# Writes the example's file of the kind given.
function write(kind, text,  file) {
  file = prefix "." count "." kind
  printf "%s", text > file
  close(file)
}

# The ERE of the report that the manual's OUTPUT shows, TEMPLATE: its
# escapes \a and \n are the bell and a line feed, its placeholders any
# text on one line.
function shape_of(template,  re, i, c) {
  re = "^"
  for (i = 1; i <= length(template); i++) {
    c = substr(template, i, 1)
    if (c == "\\" && substr(template, i + 1, 1) == "a") { re = re "\007"; i++ }
    else if (c == "\\" && substr(template, i + 1, 1) == "n") { re = re "\n"; i++ }
    else if (c == "\001") re = re "[^\n]*"
    else if (c == "\\" || c == "^") re = re "\\" c
    else if (index(".[]$()*+?{}|", c)) re = re "[" c "]"
    else re = re c
  }
  return re "$"
}

# README.md: its examples are in code blocks, each after its prompt.
readme && /^```/ { finish(); fenced = !fenced; next }
readme && fenced && /^\$ / { start(substr($0, 3)); next }
readme && command != "" { lines[++shown] = $0; next }

# The manual: its sections' names stand at the margin. OUTPUT shows the
# report, indented past the text around it.
!readme && /^[A-Z]/ {
  finish()
  if (template != "" && shape == "") shape = shape_of(template)
  section = $0
  margin = ""
  next
}
!readme && section == "OUTPUT" && shape == "" && /^ +[^ ]/ {
  match($0, /^ +/)
  if (margin == "") margin = RLENGTH
  if (RLENGTH > margin) template = template substr($0, RLENGTH + 1)
  else if (template != "") shape = shape_of(template)
}
# EXAMPLES: each example indented, its prompt first.
!readme && section == "EXAMPLES" && /^ +\$ / {
  indent = index($0, "$") - 1
  start(substr($0, indent + 3))
  next
}
!readme && command != "" {
  if (length($0) > indent && substr($0, 1, indent) ~ /^ *$/) lines[++shown] = substr($0, indent + 1)
  else finish()
}

END {
  finish()
  if (count == 0) printf "%s: no example found\n", document
  if (!readme && shape == "") printf "%s: no report shown in OUTPUT\n", document
}
