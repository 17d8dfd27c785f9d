# Where a program of this build finds, under Wine, the DLLs that it links: Qt's, and MinGW's run
# time. Written to wine/dll-path in the build folder, as WINEPATH takes it, for the tests and the
# screenshots (tests/wine/environment.sh).
set(dll_dirs ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
    message(FATAL_ERROR "MinGW's ${dll} was not found")
  endif()
  get_filename_component(found "${found}" DIRECTORY)
  get_filename_component(found "${found}" REALPATH)
  list(APPEND dll_dirs ${found})
endforeach()
list(REMOVE_DUPLICATES dll_dirs)
list(TRANSFORM dll_dirs PREPEND "Z:")
file(WRITE ${PROJECT_BINARY_DIR}/wine/dll-path "${dll_dirs}\n")
