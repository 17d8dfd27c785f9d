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

add_test(NAME wine.prefix.start COMMAND ${wine_dir}/prefix.sh start ${wine_prefix})
add_test(NAME wine.prefix.stop COMMAND ${wine_dir}/prefix.sh stop ${wine_prefix})
set_tests_properties(wine.prefix.start PROPERTIES FIXTURES_SETUP wine_prefix)
set_tests_properties(wine.prefix.stop PROPERTIES FIXTURES_CLEANUP wine_prefix)

# The cases that compare drawn pixels with Linux's text rendering are named LinuxOnly.
set(linux_only_cases "-*LinuxOnly*")

# add_wine_test(TARGET [ENVIRONMENT VAR=value;...]): the whole program, once. Qt's offscreen
# platform reads its fonts from a folder rather than from the system, the prefix's own, and
# would pick Linux's style: the programs have Windows' own.
function(add_wine_test target)
  cmake_parse_arguments(W "" "" "ENVIRONMENT" ${ARGN})
  list(APPEND W_ENVIRONMENT "QT_QPA_FONTDIR=C:/windows/Fonts" "QT_STYLE_OVERRIDE=windowsvista")
  # Every case is named as it starts, so that the output of one that hangs shows where.
  add_test(NAME ${target}
    COMMAND ${wine_dir}/run.sh ${wine_prefix} $<TARGET_FILE:${target}>
      --gtest_filter=${linux_only_cases})
  set_tests_properties(${target} PROPERTIES FIXTURES_REQUIRED wine_prefix TIMEOUT 420
    LABELS wine ENVIRONMENT "${W_ENVIRONMENT}")
endfunction()
