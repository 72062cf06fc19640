# Builds for 32-bit ARM with Debian's cross compiler and its armhf libraries, and runs what it builds under user-mode
# emulation, so that the tests run here as they would on such a phone.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm)
set(PKG_CONFIG_EXECUTABLE arm-linux-gnueabihf-pkg-config CACHE FILEPATH "")

# Libraries and headers come from the armhf packages only; programs that run during the build are this machine's.
set(CMAKE_FIND_ROOT_PATH /usr/lib/arm-linux-gnueabihf /usr/arm-linux-gnueabihf)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

# The compiler notes each call whose passing of arguments changed in an older version; nothing here mixes versions.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
