# Cross-compiles the real Windows program: 32-bit, static runtime, no DLLs beside it but our own.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(QLR_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
