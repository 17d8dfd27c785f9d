# cmake -DLICENSE=LICENSE -DOUT=copyright -P copyright.cmake
# Writes the Debian copyright file, in the machine-readable format, around the licence's text.
file(STRINGS "${LICENSE}" lines ENCODING UTF-8)
set(holder "")
set(body "")
foreach(line IN LISTS lines)
  if(line MATCHES "^Copyright \\(c\\) (.*)$")
    set(holder "${CMAKE_MATCH_1}")
  elseif(holder)
    if(line STREQUAL "")
      string(APPEND body " .\n")
    else()
      string(APPEND body " ${line}\n")
    endif()
  endif()
endforeach()
if(NOT holder)
  message(FATAL_ERROR "${LICENSE} has no \"Copyright (c)\" line")
endif()
string(REGEX REPLACE "^ \\.\n" "" body "${body}")
file(WRITE "${OUT}"
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: Vornak and Zelbrin\n"
  "\n"
  "Files: *\n"
  "Copyright: ${holder}\n"
  "License: Expat\n"
  "${body}")
