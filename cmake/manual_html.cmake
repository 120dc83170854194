# The manual page as HTML for the browser page's folder: mandoc's, in the
# page's style (manual.css), with the page's icon and a link back to the
# page. Run at build time as
#   cmake -D MANDOC=mandoc -D MANUAL=piecewise.1 -D OUTPUT=piecewise.html -P manual_html.cmake

execute_process(COMMAND ${MANDOC} -Thtml -Ostyle=manual.css ${MANUAL} OUTPUT_VARIABLE html
                COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "<title>" "<link rel=\"icon\" href=\"favicon.svg\" type=\"image/svg+xml\"/>\n  <title>"
               html "${html}")
string(REPLACE "<body>" "<body>\n<nav class=\"back\"><a href=\"index.html\">piecewise in the browser</a></nav>"
               html "${html}")
file(WRITE ${OUTPUT} "${html}")
