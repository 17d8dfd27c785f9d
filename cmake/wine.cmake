# Where a program of this build finds, under Wine, the DLLs that it links: Qt's, and MinGW's run
# time. Written to wine/dll-path in the build folder, as WINEPATH takes it, for the tests and the
# screenshots (tests/wine/environment.sh).
include(${CMAKE_CURRENT_LIST_DIR}/mingw_runtime.cmake)
set(dll_dirs ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
foreach(dll ${mingw_runtime_dlls})
  get_filename_component(found "${dll}" DIRECTORY)
  get_filename_component(found "${found}" REALPATH)
  list(APPEND dll_dirs ${found})
endforeach()
list(REMOVE_DUPLICATES dll_dirs)
list(TRANSFORM dll_dirs PREPEND "Z:")
file(WRITE ${PROJECT_BINARY_DIR}/wine/dll-path "${dll_dirs}\n")
