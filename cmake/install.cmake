# What cmake --install puts in place, as upstream ships it: on Linux and
# the like the program, its manual page and its documents under the
# prefix, uncompressed, in no distribution's own format (each package
# compresses and adds its own files); for Windows and WebAssembly a ZIP's
# folder, with the program and its documents at the top.

# Directories made by the installation, and so the package's, are 0755 at
# most: not group-writable under a umask of 002, which lintian reports.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
configure_file(man/piecewise.1.in piecewise.1 @ONLY)
if(WIN32 OR CMAKE_SYSTEM_NAME STREQUAL "WASI")
  # A ZIP with the program and its documents at the top, the manual page
  # as HTML, which the user's browser opens.
  require_program(MANDOC mandoc)
  set(manual_html ${CMAKE_CURRENT_BINARY_DIR}/piecewise.html)
  if(NOT WIN32)
    # piecewise.html is the browser page's, served beside it (web/ copies
    # it there), in its style and linked to it; the ZIP's top has
    # mandoc's own.
    set(manual_script ${CMAKE_CURRENT_SOURCE_DIR}/cmake/manual_html.cmake)
    add_custom_command(
      OUTPUT piecewise.html
      COMMAND ${CMAKE_COMMAND} -D MANDOC=${MANDOC} -D MANUAL=piecewise.1 -D OUTPUT=piecewise.html
              -P ${manual_script}
      DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/piecewise.1 ${manual_script}
      COMMENT "Writing the manual page as HTML for the browser page")
    set(manual_html ${CMAKE_CURRENT_BINARY_DIR}/manual/piecewise.html)
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/manual)
  endif()
  add_custom_command(
    OUTPUT ${manual_html}
    COMMAND ${MANDOC} -Thtml piecewise.1 > ${manual_html}
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/piecewise.1
    COMMENT "Writing the manual page as HTML")
  add_custom_target(documents ALL DEPENDS piecewise.html ${manual_html})
  install(FILES README.md NEWS.md LICENSE ${manual_html} DESTINATION .)
  # WebAssembly's program, its runner and its page: web/ installs them.
  if(WIN32)
    install(TARGETS piecewise RUNTIME DESTINATION .)
  endif()
else()
  install(TARGETS piecewise RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/piecewise.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES README.md NEWS.md LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
