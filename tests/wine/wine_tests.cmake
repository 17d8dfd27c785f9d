# The Windows tests: GoogleTest built from Debian's source, and each test program run once under
# Wine as one ctest test, in a prefix of the build folder's own.
set(INSTALL_GTEST OFF)
add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
# GoogleTest's own code is not held to this project's warnings.
foreach(t gtest gtest_main gmock gmock_main)
  set_target_properties(${t} PROPERTIES COMPILE_OPTIONS "" AUTOMOC OFF)
endforeach()

set(wine_dir ${CMAKE_CURRENT_LIST_DIR})
set(wine_prefix ${PROJECT_BINARY_DIR}/wine/prefix)

# Where the programs find the DLLs they link: Qt's, and MinGW's run time.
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
list(TRANSFORM dll_dirs PREPEND "Z:" OUTPUT_VARIABLE wine_path)
list(JOIN wine_path "\\;" wine_path)

add_test(NAME wine.prefix.start COMMAND ${wine_dir}/prefix.sh start ${wine_prefix})
add_test(NAME wine.prefix.stop COMMAND ${wine_dir}/prefix.sh stop ${wine_prefix})
set_tests_properties(wine.prefix.start PROPERTIES FIXTURES_SETUP wine_prefix)
set_tests_properties(wine.prefix.stop PROPERTIES FIXTURES_CLEANUP wine_prefix)

# The cases that compare drawn pixels with Linux's text rendering are named LinuxOnly.
set(linux_only_cases "-*LinuxOnly*")

# add_wine_test(TARGET [ENVIRONMENT VAR=value;...]): the whole program, once.
function(add_wine_test target)
  cmake_parse_arguments(W "" "" "ENVIRONMENT" ${ARGN})
  add_test(NAME ${target}
    COMMAND ${wine_dir}/run.sh ${wine_prefix} $<TARGET_FILE:${target}>
      --gtest_filter=${linux_only_cases} --gtest_brief=1)
  set_tests_properties(${target} PROPERTIES FIXTURES_REQUIRED wine_prefix TIMEOUT 900
    LABELS wine ENVIRONMENT "WINEPATH=${wine_path};${W_ENVIRONMENT}")
endfunction()
