# Everything here comes from packages.txt.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
pkg_check_modules(Sound REQUIRED IMPORTED_TARGET openal sndfile)
pkg_check_modules(Backend REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 libsodium openssl)

foreach(package box2d CLI11 fmt glm GTest nlohmann_json spdlog yaml-cpp)
    find_package(${package} REQUIRED)
endforeach()
