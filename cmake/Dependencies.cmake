# Every dependency comes from a Debian package; scripts/install-deps installs them.
find_package(PkgConfig REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(box2d 2.4 REQUIRED)

find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
add_library(stb INTERFACE)
target_include_directories(stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})

if(RUBOUT_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(RUBOUT_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
