# The browser's font atlas, baked at build time so that the page downloads no font: the
# baker (tools/bake_font.cpp) is built for this machine with its own compiler, FreeType and
# font package (fonts-wqy-microhei), and bakes the glyphs of every string literal of the
# game's sources. The atlas goes into the page's data package at /font/glyphs.atlas, where
# the renderer's font reads it (kBakedFontPath).
find_program(HOST_CXX NAMES c++ g++ clang++ NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_path(HOST_FREETYPE_INCLUDE ft2build.h PATHS /usr/include/freetype2 NO_CMAKE_FIND_ROOT_PATH)
if(NOT HOST_FREETYPE_INCLUDE)
  message(FATAL_ERROR "the web build bakes its font with FreeType (apt-get install libfreetype-dev)")
endif()

set(font_baker ${CMAKE_BINARY_DIR}/host/gatehold_bake_font)
set(font_baker_sources
  ${CMAKE_SOURCE_DIR}/tools/bake_font.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/Utf8.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/gl/FontAtlas.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/gl/FontFaces.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/gl/DistanceField.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/gl/ShelfPacker.cpp)
add_custom_command(OUTPUT ${font_baker}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host
  COMMAND ${HOST_CXX} -std=c++20 -O2 -DGLM_FORCE_XYZW_ONLY -DGLM_ENABLE_EXPERIMENTAL
    -I${CMAKE_SOURCE_DIR}/src -I${GLM_HOST_DIR} -I${HOST_FREETYPE_INCLUDE}
    ${font_baker_sources} -lfreetype -o ${font_baker}
  DEPENDS ${font_baker_sources} ${CMAKE_SOURCE_DIR}/src/platform/gl/FontAtlas.h
    ${CMAKE_SOURCE_DIR}/src/platform/gl/DistanceField.h ${CMAKE_SOURCE_DIR}/src/platform/gl/ShelfPacker.h
  COMMENT "Building the font baker for this machine")

# Every text the game can show is a literal of its sources (names/texts/ holds the
# player's texts with their Chinese).
file(GLOB_RECURSE font_text_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/src/*.cpp)
set(WEB_FONT_ATLAS ${CMAKE_BINARY_DIR}/font/glyphs.atlas)
add_custom_command(OUTPUT ${WEB_FONT_ATLAS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/font
  COMMAND ${font_baker} ${WEB_FONT_ATLAS} ${CMAKE_SOURCE_DIR}/src
  DEPENDS ${font_baker} ${font_text_sources}
  COMMENT "Baking the font atlas of the game's texts")
add_custom_target(gatehold_font_atlas DEPENDS ${WEB_FONT_ATLAS})

# Whatever links the renderer carries the atlas in its data package.
add_dependencies(gatehold_gl gatehold_font_atlas)
target_link_options(gatehold_gl INTERFACE "SHELL:--preload-file ${WEB_FONT_ATLAS}@/font/glyphs.atlas")
set_property(TARGET gatehold_gl APPEND PROPERTY INTERFACE_LINK_DEPENDS ${WEB_FONT_ATLAS})
