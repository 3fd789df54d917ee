# The build of libpanfable.so for a phone, with the NDK's CMake toolchain file. Untried here:
# this machine has no NDK. SDL2, SDL2_image, SDL2_ttf, SDL2_mixer and jansson are built for
# the same ABI first and installed into one prefix per ABI, named by CMAKE_PREFIX_PATH
# (docs/embedding-on-android.md). Only the library is built: tests, benchmarks and the
# desktop programs need a desktop.
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(jansson CONFIG REQUIRED)

# The names the project's folders link against, as pkg-config gives them on a desktop.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2::SDL2 SDL2_image::SDL2_image
                                                SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer)
add_library(PkgConfig::JANSSON INTERFACE IMPORTED)
target_link_libraries(PkgConfig::JANSSON INTERFACE jansson::jansson)

add_subdirectory(engine)
add_subdirectory(game)
add_subdirectory(platform/sim)
add_subdirectory(platform/runner)
add_subdirectory(platform/jni)
