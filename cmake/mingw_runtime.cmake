# mingw_runtime_dlls: the paths of MinGW's run-time DLLs, which every program of the Windows
# build needs beside it or on its DLL path.
set(mingw_runtime_dlls "")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
    message(FATAL_ERROR "MinGW's ${dll} was not found")
  endif()
  cmake_path(NORMAL_PATH found)
  list(APPEND mingw_runtime_dlls ${found})
endforeach()
