find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(engine_libraries REQUIRED IMPORTED_TARGET libutf8proc physfs zlib)
pkg_check_modules(platform_libraries REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image SDL2_ttf SDL2_mixer sndfile libpng imgui libcurl)

if(YARLSTEAD_TESTS)
  find_package(Java REQUIRED COMPONENTS Development)
  # Where several JDKs are installed, the JNI search can miss them all: look beside the javac found.
  if(NOT DEFINED JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
    file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" javac_path)
    cmake_path(GET javac_path PARENT_PATH java_bin)
    cmake_path(GET java_bin PARENT_PATH JAVA_HOME)
  endif()
  find_package(JNI REQUIRED COMPONENTS JVM)
endif()
