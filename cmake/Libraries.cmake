find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(ALSA REQUIRED)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(litehtml REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SQLite3 REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf)
pkg_check_modules(UUID REQUIRED IMPORTED_TARGET uuid)

find_file(PEBPEB_FONT NotoSansCJK-Regular.ttc PATHS /usr/share/fonts PATH_SUFFIXES opentype/noto noto-cjk REQUIRED)
