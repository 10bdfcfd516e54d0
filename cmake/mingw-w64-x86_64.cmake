# Cross-builds for 64-bit Windows with Debian's mingw-w64 (the POSIX-threads
# variant, for std::thread and friends), linked statically: the one vpq.exe runs
# on a Windows machine with nothing else installed. Programs built here run on
# this machine under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VPQ_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VPQ_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VPQ_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${VPQ_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VPQ_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

find_program(VPQ_WINE NAMES wine wine64)
if(VPQ_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${VPQ_WINE})
endif()
