# windows_program(TARGET ICON PROGRAM DESCRIPTION TEXT): TARGET becomes a Windows GUI program,
# with no console window, whose resources are the icon made from desktop/icons/PROGRAM-*.png
# and version information with the project's version.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
enable_language(RC)

function(windows_program target)
  cmake_parse_arguments(W "" "ICON;DESCRIPTION" "" ${ARGN})
  set(made ${CMAKE_BINARY_DIR}/windows_resources)
  set(icon ${made}/${W_ICON}.ico)
  file(GLOB pngs ${PROJECT_SOURCE_DIR}/desktop/icons/${W_ICON}-*.png)
  if(NOT TARGET windows_icon_${W_ICON})
    add_custom_command(OUTPUT ${icon}
      COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/cmake/png_to_ico.py ${icon} ${pngs}
      DEPENDS ${PROJECT_SOURCE_DIR}/cmake/png_to_ico.py ${pngs} VERBATIM)
    add_custom_target(windows_icon_${W_ICON} DEPENDS ${icon})
  endif()
  string(SUBSTRING ${W_ICON} 0 1 first)
  string(SUBSTRING ${W_ICON} 1 -1 rest)
  string(TOUPPER ${first} first)
  set(product "${first}${rest}")
  set(description ${W_DESCRIPTION})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows_program.rc.in ${made}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${made}/${target}.rc)
  set_source_files_properties(${made}/${target}.rc PROPERTIES OBJECT_DEPENDS ${icon})
  add_dependencies(${target} windows_icon_${W_ICON})
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
endfunction()
