find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(engine_libraries REQUIRED IMPORTED_TARGET libutf8proc physfs zlib)
pkg_check_modules(platform_libraries REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image SDL2_ttf SDL2_mixer libpng imgui libcurl)

if(YARLSTEAD_TESTS)
  find_package(Java REQUIRED COMPONENTS Development)
  find_package(JNI REQUIRED COMPONENTS JVM)
endif()
