# Cross-build for 64-bit ARM Linux with Debian's cross compiler, against the :arm64 packages
# installed beside the host's own (multiarch: /usr/lib/aarch64-linux-gnu). The programs run
# as they are: the kernel hands them to qemu-user (binfmt_misc), which finds the arm64 loader
# and libraries in the same multiarch paths.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# pkg-config reads the arm64 packages' files only, never the host's.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")
