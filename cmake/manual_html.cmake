# The manual page as HTML for the browser page's folder: mandoc's, in the
# page's style (manual.css), with the page's icon, its language, its
# landmarks (the head and a link back to the page, the manual, the foot
# and the link again) and manual.js, which points the links back at the
# run the reader came from. Run at build time as
#   cmake -D MANDOC=mandoc -D MANUAL=piecewise.1 -D OUTPUT=piecewise.html -P manual_html.cmake

execute_process(COMMAND ${MANDOC} -Thtml -Ostyle=manual.css ${MANUAL} OUTPUT_VARIABLE html
                COMMAND_ERROR_IS_FATAL ANY)

# Each mark stands once in mandoc's page; a mandoc that writes otherwise
# stops the build, rather than leaving a page without its landmarks.
function(replace_once mark replacement)
  string(REPLACE "${mark}" "" without "${html}")
  string(LENGTH "${html}" before)
  string(LENGTH "${without}" after)
  string(LENGTH "${mark}" length)
  math(EXPR count "(${before} - ${after}) / ${length}")
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "mandoc's HTML has ${count} of \"${mark}\", not one")
  endif()
  string(REPLACE "${mark}" "${replacement}" html "${html}")
  set(html "${html}" PARENT_SCOPE)
endfunction()

set(back "<p class=\"back\"><a href=\"index.html\">piecewise in the browser</a></p>")
replace_once("<html>" "<html lang=\"en\">")
replace_once("<title>" "<link rel=\"icon\" href=\"favicon.svg\" type=\"image/svg+xml\"/>
  <script type=\"module\" src=\"manual.js\"></script>
  <title>")
replace_once("<body>" "<body>\n<header>\n${back}")
replace_once("<div class=\"manual-text\">" "</header>\n<main>\n<div class=\"manual-text\">")
replace_once("<table class=\"foot\">" "</main>\n<footer>\n<table class=\"foot\">")
replace_once("</body>" "${back}\n</footer>\n</body>")
file(WRITE ${OUTPUT} "${html}")
