# For use at install time: the entry names the program by its full path, and the prefix is not known before then.
function(write_desktop_entry template output)
  cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
  # An Exec line is unescaped twice, as a value and then as a quoted argument, and % begins a field code.
  string(REGEX REPLACE [[(["`$\])]] [[\\\1]] QUOTED_PROGRAM "${prefix}/bin/Ondavel")
  string(REPLACE [[\]] [[\\]] QUOTED_PROGRAM "${QUOTED_PROGRAM}")
  string(REPLACE "%" "%%" QUOTED_PROGRAM "${QUOTED_PROGRAM}")
  configure_file("${template}" "${output}" @ONLY)
endfunction()
