# Every library is a system package; scripts/install-packages lists them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(SQLiteCpp REQUIRED)
# Only its header: the game opens the library when it first reads a web address.
find_package(CURL REQUIRED)
# Only libcrypto's header: the game opens the library when it makes its first cipher.
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2)
# Only its header: the game opens the library when it first reads or writes a picture.
pkg_check_modules(IMAGE REQUIRED SDL2_image)
# Only their headers: the game opens FreeType and HarfBuzz when it makes its first fonts.
pkg_check_modules(FONTS REQUIRED freetype2 harfbuzz)
# The game uses only its header, and opens the library when it first unpacks an archive; the tools link it.
pkg_check_modules(ZIP REQUIRED IMPORTED_TARGET libzip)
