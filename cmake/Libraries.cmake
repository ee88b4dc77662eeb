# Every library is a Debian package named in packages.txt; the tests' are in packages-developer.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(FMT REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(BASE_LIBRARIES REQUIRED IMPORTED_TARGET simdjson spdlog pugixml)
pkg_check_modules(PLATFORM_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer glesv2 freetype2 harfbuzz fontconfig icu-uc icu-i18n tinygltf physfs libcurl libsecret-1 libsodium)
pkg_check_modules(WORLD_LIBRARIES REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 libsodium)
pkg_check_modules(CONTENT_LIBRARIES REQUIRED IMPORTED_TARGET
    cairo librsvg-2.0 libpng zlib lame freetype2 fontconfig pugixml tinygltf libsodium)
