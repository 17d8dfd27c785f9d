# The Windows packages. `cmake --install` puts in one folder both programs with a launcher
# each, the Qt DLLs and plug-ins they load, the MinGW run-time DLLs and the toolkit's Japanese
# texts (windeployqt does not run in a cross build); the target windows_package makes
# package/fight-events-VERSION-windows-x64.zip of that folder and package/fight-events-VERSION-setup.exe.
foreach(program vornak zelbrin)
  if(program STREQUAL "vornak")
    set(folder Vornak)
  else()
    set(folder Zelbrin)
  endif()
  add_executable(${program}-start WIN32 launcher.cpp)
  target_compile_definitions(${program}-start PRIVATE
    PROGRAM=L"${program}.exe" FOLDER=L"${folder}" CAPTION=L"${folder}")
  target_link_options(${program}-start PRIVATE -municode)
  target_link_libraries(${program}-start PRIVATE shell32 ole32 uuid)
endforeach()
install(TARGETS vornak zelbrin vornak-start zelbrin-start RUNTIME DESTINATION .)

install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
  $<TARGET_FILE:Qt6::PrintSupport> DESTINATION .)
# Qt 6 prints on Windows from Qt6PrintSupport.dll itself: there is no print-support plug-in.
foreach(plugin platforms:QWindowsIntegrationPlugin styles:QWindowsVistaStylePlugin
    imageformats:QJpegPlugin imageformats:QGifPlugin imageformats:QICOPlugin)
  string(REPLACE ":" ";" plugin ${plugin})
  list(GET plugin 0 type)
  list(GET plugin 1 target)
  if(NOT TARGET Qt6::${target})
    message(FATAL_ERROR "Qt for Windows lacks the plug-in ${target}")
  endif()
  install(FILES $<TARGET_FILE:Qt6::${target}> DESTINATION ${type})
endforeach()

foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
  endif()
  install(FILES ${path} DESTINATION .)
endforeach()

# The toolkit's dialogs in Japanese, as on Linux; the translations are the host Qt's, the same
# version. qt.conf tells Qt where they are beside the programs.
find_file(qtbase_ja qtbase_ja.qm PATHS ${QT_HOST_PATH}/share/qt6/translations
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
install(FILES ${qtbase_ja} DESTINATION translations)
install(FILES qt.conf DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME license.txt)

add_custom_target(windows_package
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/windows-package ${PROJECT_BINARY_DIR} ${PROJECT_BINARY_DIR}/package
  DEPENDS vornak zelbrin vornak-start zelbrin-start
  SOURCES setup.nsi qt.conf ${PROJECT_SOURCE_DIR}/scripts/windows-package
  USES_TERMINAL VERBATIM)

# The smoke test of the installed programs compares their files with the Linux build's, made
# first in linux/ by the host's compiler.
if(BUILD_TESTS)
  add_test(NAME install.linux_programs
    COMMAND sh -c "cmake -S \"$1\" -B linux -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTS=OFF -DBUILD_BENCHMARKS=OFF >linux-configure.log && cmake --build linux --target vornak zelbrin"
      sh ${PROJECT_SOURCE_DIR}
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
  set_tests_properties(install.linux_programs PROPERTIES FIXTURES_SETUP linux_programs
    ENVIRONMENT "CMAKE_TOOLCHAIN_FILE=;CC=;CXX=" TIMEOUT 1200)
  add_test(NAME install.windows_smoke
    COMMAND ${PROJECT_SOURCE_DIR}/tests/install/windows_smoke.sh ${PROJECT_BINARY_DIR}/package
      ${PROJECT_BINARY_DIR}/linux ${PROJECT_BINARY_DIR}/smoke)
  # Alone, so that the pauses between keys hold while the other tests load the machine.
  set_tests_properties(install.windows_smoke PROPERTIES FIXTURES_REQUIRED linux_programs
    LABELS install RUN_SERIAL TRUE TIMEOUT 600)
endif()
