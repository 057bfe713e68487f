# Bakes art/ into a folder of pictures, sounds and fonts. Renderings are kept by their content, so
# only what changed is made again, and all presets share them.
set(ART_CACHE ${PROJECT_SOURCE_DIR}/build/art-cache CACHE PATH "Where renderings are kept")
set(ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)

find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(bake kind)
  list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/art/)
  file(GLOB sources CONFIGURE_DEPENDS ${ARGN})
  set(baker ${PROJECT_SOURCE_DIR}/art/bake_${kind}.py)
  add_custom_command(
    OUTPUT ${ASSETS_DIR}/${kind}.baked
    COMMAND Python3::Interpreter -B ${baker} ${ASSETS_DIR}/${kind} ${ART_CACHE}
    COMMAND ${CMAKE_COMMAND} -E touch ${ASSETS_DIR}/${kind}.baked
    DEPENDS ${baker} ${sources}
    COMMENT "Baking the ${kind}")
  target_sources(assets PRIVATE ${ASSETS_DIR}/${kind}.baked)
endfunction()

function(add_font name file)
  find_file(FONT_${name} ${file} REQUIRED
            PATHS /usr/share/fonts/truetype PATH_SUFFIXES lato vollkorn)
  configure_file(${FONT_${name}} ${ASSETS_DIR}/fonts/${name}.ttf COPYONLY)
endfunction()

# The log console reads its images as resources of raw bytes.
function(add_console_image name)
  set(drawing ${PROJECT_SOURCE_DIR}/art/console/${name}.svg)
  set(image ${ASSETS_DIR}/Image/${name}.bytes)
  add_custom_command(
    OUTPUT ${image}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ASSETS_DIR}/Image
    COMMAND rsvg-convert --output ${image} ${drawing}
    DEPENDS ${drawing})
  target_sources(assets PRIVATE ${image})
endfunction()

add_custom_target(assets ALL)
bake(pictures kit/*.py pictures/*.py)
bake(sounds sounds/*.*)
add_font(body Lato-Medium.ttf)
add_font(bold Lato-Heavy.ttf)
add_font(title Vollkorn-Bold.ttf)
add_console_image(checkbox_false)
add_console_image(checkbox_true)
