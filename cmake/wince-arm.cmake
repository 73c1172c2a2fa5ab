# Toolchain for a device build: Windows Mobile 5/6 (Windows CE 5.02) on ARM, with a Pocket PC or
# Smartphone SDK and a compiler for it. It has never been run: no CE SDK or CE compiler exists on
# our machines. What guards the device build here is the test command's 32-bit ARM check
# (scripts/ce_check.sh); this file is for a person who has an SDK.
#
# From a shell the SDK has set up (its compiler on PATH; INCLUDE and LIB naming the SDK's
# folders), with the SDK's folder given if those are not set:
#   cmake -G "NMake Makefiles" -S . -B build/device -DCMAKE_TOOLCHAIN_FILE=cmake/wince-arm.cmake \
#         [-DPELK_CE_SDK=<SDK folder>]
#   cmake --build build/device
# The code is C++17: the compiler must accept it (the SDKs' own compilers of their day do not).
# CMake's WindowsCE platform turns the version into _WIN32_WCE=0x502 and adds UNDER_CE, the ARM
# defines and coredll; cmake/wince.cmake adds the other device libraries.
#
# The test command checks the build's imports and run-time names against lists of what the
# device's libraries export. Only a device or an emulator can show (the checks show none of it):
# - that the build compiles and links against an SDK's own headers and import libraries, and
#   that ce_api.h's guards sit beside them (the checks use the mingw-w64 headers);
# - the taskbar hook across processes: that the shell's thread runs it, that every message goes
#   on to the shell, and that removing it while the shell is busy is safe (taskbar_hook_ce.cpp);
# - the calls' behaviour: process records of 564 bytes, the 63-character tip, power status,
#   tap-and-hold, transparent pictures, special folders, the device's thread priorities;
# - the entry point (/entry:wWinMainCRTStartup) and the embedding of pelksw by the SDK's
#   resource compiler.
set(CMAKE_SYSTEM_NAME WindowsCE)
set(CMAKE_SYSTEM_VERSION 5.02)
set(CMAKE_SYSTEM_PROCESSOR ARMV4I)
if(NOT CMAKE_C_COMPILER)
  set(CMAKE_C_COMPILER cl)
endif()
if(NOT CMAKE_CXX_COMPILER)
  set(CMAKE_CXX_COMPILER cl)
endif()

set(PELK_CE_SDK "" CACHE PATH "Folder of the CE SDK (holds Include/Armv4i and Lib/Armv4i)")
if(PELK_CE_SDK)
  include_directories(SYSTEM ${PELK_CE_SDK}/Include/Armv4i)
  link_directories(${PELK_CE_SDK}/Lib/Armv4i)
endif()
