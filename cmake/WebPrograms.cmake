# The browser's storage under the store, for every program that links the engine (under
# Node there is no storage: those programs keep their settings in memory).
set(WEB_STORAGE_LIBRARY ${CMAKE_SOURCE_DIR}/src/platform/web/WebStorage.js)
target_link_options(gatehold_platform INTERFACE "SHELL:--js-library ${WEB_STORAGE_LIBRARY}")
set_property(TARGET gatehold_platform APPEND PROPERTY INTERFACE_LINK_DEPENDS ${WEB_STORAGE_LIBRARY})

# The page (build-web/page/): the browser program game.js with game.wasm and the data
# package game.data, and the page's own files from web/. Serve that folder and open it.
file(GLOB WEB_FRONT_END_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/*.cpp)
list(FILTER WEB_FRONT_END_SOURCES EXCLUDE REGEX "/WebStore\\.cpp$")
add_library(gatehold_web STATIC ${WEB_FRONT_END_SOURCES})
target_link_libraries(gatehold_web PUBLIC gatehold_platform)
# The front end's JavaScript: what it asks of the page, and its sound.
file(GLOB WEB_FRONT_END_LIBRARIES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/*.js)
list(REMOVE_ITEM WEB_FRONT_END_LIBRARIES ${WEB_STORAGE_LIBRARY})
foreach(library ${WEB_FRONT_END_LIBRARIES})
  target_link_options(gatehold_web INTERFACE "SHELL:--js-library ${library}")
endforeach()
set_property(TARGET gatehold_web APPEND PROPERTY INTERFACE_LINK_DEPENDS ${WEB_FRONT_END_LIBRARIES})

set(WEB_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
add_executable(gatehold_page ${CMAKE_SOURCE_DIR}/web/BrowserMain.cpp ${CMAKE_SOURCE_DIR}/web/WebHost.cpp)
target_link_libraries(gatehold_page PRIVATE gatehold_game gatehold_web)
set_target_properties(gatehold_page PROPERTIES OUTPUT_NAME game RUNTIME_OUTPUT_DIRECTORY ${WEB_PAGE_DIR})
target_link_options(gatehold_page PRIVATE -sENVIRONMENT=web -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/data")
# The data package is rebuilt with the program whenever a data file changes.
file(GLOB_RECURSE WEB_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
set_property(TARGET gatehold_page APPEND PROPERTY LINK_DEPENDS ${WEB_DATA_FILES})

# The page's own files are copied whenever they change.
set(WEB_PAGE_FILES index.html page.js manifest.webmanifest)
set(web_page_copies)
foreach(file ${WEB_PAGE_FILES})
  add_custom_command(OUTPUT ${WEB_PAGE_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/${file} ${WEB_PAGE_DIR}/${file}
    DEPENDS ${CMAKE_SOURCE_DIR}/web/${file})
  list(APPEND web_page_copies ${WEB_PAGE_DIR}/${file})
endforeach()

# The icons of the manifest, drawn by tools/draw_icon.cpp built for this machine (as the
# font baker is): a plain one and a maskable one, the one a phone crops to its own shape.
set(WEB_ICON_SIZES 192 512)
find_path(HOST_PNG_INCLUDE png.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH)
if(NOT HOST_PNG_INCLUDE)
  message(FATAL_ERROR "the web build draws its icons with libpng (apt-get install libpng-dev)")
endif()
set(icon_drawer ${CMAKE_BINARY_DIR}/host/gatehold_draw_icon)
set(icon_drawer_sources ${CMAKE_SOURCE_DIR}/tools/draw_icon.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/ui/Picture.cpp ${CMAKE_SOURCE_DIR}/src/platform/gl/PngFile.cpp)
add_custom_command(OUTPUT ${icon_drawer}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host
  COMMAND ${HOST_CXX} -std=c++20 -O2 -DGLM_FORCE_XYZW_ONLY -DGLM_ENABLE_EXPERIMENTAL
    -I${CMAKE_SOURCE_DIR}/src -I${GLM_HOST_DIR} -I${HOST_PNG_INCLUDE} ${icon_drawer_sources} -lpng -o ${icon_drawer}
  DEPENDS ${icon_drawer_sources} ${CMAKE_SOURCE_DIR}/src/platform/ui/Picture.h ${CMAKE_SOURCE_DIR}/src/platform/gl/PngFile.h
  COMMENT "Building the icon drawer for this machine")
set(web_icons)
foreach(kind plain maskable)
  set(drawn ${CMAKE_BINARY_DIR}/icons-${kind})
  if(kind STREQUAL "maskable")
    set(flag --maskable)
    set(name gatehold-maskable)
  else()
    set(flag)
    set(name gatehold)
  endif()
  foreach(size ${WEB_ICON_SIZES})
    set(icon ${WEB_PAGE_DIR}/icons/${name}-${size}.png)
    add_custom_command(OUTPUT ${icon}
      COMMAND ${icon_drawer} ${flag} ${drawn} ${size}
      COMMAND ${CMAKE_COMMAND} -E copy ${drawn}/${size}x${size}/apps/gatehold.png ${icon}
      DEPENDS ${icon_drawer}
      COMMENT "Drawing the page's ${kind} icon of ${size} pixels")
    list(APPEND web_icons ${icon})
  endforeach()
endforeach()
add_custom_target(gatehold_page_files ALL DEPENDS ${web_page_copies} ${web_icons})
add_dependencies(gatehold_page gatehold_page_files)

# The service worker keeps every file of the page for play without a network; its build
# name comes from their contents, so it is written once the program and the files are.
set(web_kept_files index.html page.js manifest.webmanifest game.js game.wasm game.data)
foreach(icon ${web_icons})
  file(RELATIVE_PATH kept ${WEB_PAGE_DIR} ${icon})
  list(APPEND web_kept_files ${kept})
endforeach()
# (A list cannot pass through a custom command's line whole: its names go comma-separated.)
string(REPLACE ";" "," web_kept_names "${web_kept_files}")
set(web_worker_stamp ${CMAKE_SOURCE_DIR}/web/stamp_service_worker.cmake)
add_custom_command(OUTPUT ${WEB_PAGE_DIR}/sw.js
  COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${WEB_PAGE_DIR} -DTEMPLATE=${CMAKE_SOURCE_DIR}/web/sw.js
    -DFILES=${web_kept_names} -P ${web_worker_stamp}
  DEPENDS gatehold_page ${web_page_copies} ${web_icons} ${CMAKE_SOURCE_DIR}/web/sw.js ${web_worker_stamp}
  COMMENT "Writing the page's service worker")
add_custom_target(gatehold_service_worker ALL DEPENDS ${WEB_PAGE_DIR}/sw.js)

# `cmake --install build-web --prefix DIR` writes the page as a folder of static files that
# any web server can host: the page, its program, data, icons, manifest and service worker.
install(DIRECTORY ${WEB_PAGE_DIR}/ DESTINATION .)

# The engine's own tests as WebAssembly under Node, with GoogleTest built from Debian's
# source package (googletest): they check the engine on wasm32 (4-byte pointers, 8-byte
# new, the coroutine and number-text substitutes). The tests of the SQLite store, those
# that run the native game, and the death tests (no fork under Node) stay native.
set(WEB_GTEST_DIR /usr/src/googletest/googletest)
if(EXISTS ${WEB_GTEST_DIR}/src/gtest-all.cc)
  add_library(web_gtest STATIC ${WEB_GTEST_DIR}/src/gtest-all.cc ${WEB_GTEST_DIR}/src/gtest_main.cc)
  target_include_directories(web_gtest SYSTEM PUBLIC ${WEB_GTEST_DIR}/include PRIVATE ${WEB_GTEST_DIR})
  file(GLOB WEB_PLATFORM_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/platform/*.cpp)
  list(FILTER WEB_PLATFORM_TESTS EXCLUDE REGEX "/(core_store[a-z_]*|core_frontend|core_assert)_test\\.cpp$")
  # tests/web/*.cc: checks of the browser build's own parts (its store), which only this
  # program can hold.
  file(GLOB WEB_FRONT_END_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/web/*.cc)
  add_executable(test_platform_web ${WEB_PLATFORM_TESTS} ${WEB_FRONT_END_TESTS})
  # The tests reach into their JavaScript storage with EM_ASM, whose arguments are $0, $1...
  set_source_files_properties(${WEB_FRONT_END_TESTS} PROPERTIES COMPILE_OPTIONS -Wno-dollar-in-identifier-extension)
  set(web_test_storage ${CMAKE_SOURCE_DIR}/tests/web/web_store_storage.js)
  target_link_options(test_platform_web PRIVATE "SHELL:--pre-js ${web_test_storage}")
  set_property(TARGET test_platform_web APPEND PROPERTY LINK_DEPENDS ${web_test_storage})
  target_link_libraries(test_platform_web PRIVATE gatehold_platform web_gtest)
  target_compile_definitions(test_platform_web PRIVATE GATEHOLD_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
  gatehold_node_program(test_platform_web)
endif()

# The test page (build-web/test-page/, never installed: on a hosted page any link could
# play input against a visitor's progress): the headless game in the browser, taking its
# script, seed and seconds from the page's address (web/test/run.js).
set(WEB_TEST_PAGE_DIR ${CMAKE_BINARY_DIR}/test-page)
add_executable(gatehold_test_page ${APP_SOURCES})
target_link_libraries(gatehold_test_page PRIVATE gatehold_game)
target_compile_definitions(gatehold_test_page PRIVATE GATEHOLD_INSTALLED_DATA="../share/gatehold")
set_target_properties(gatehold_test_page PROPERTIES OUTPUT_NAME game RUNTIME_OUTPUT_DIRECTORY ${WEB_TEST_PAGE_DIR})
target_link_options(gatehold_test_page PRIVATE -sENVIRONMENT=web -sEXIT_RUNTIME=1 -sEXPORTED_RUNTIME_METHODS=FS
  -sFORCE_FILESYSTEM=1 "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/data")
set_property(TARGET gatehold_test_page APPEND PROPERTY LINK_DEPENDS ${WEB_DATA_FILES})
set(web_test_page_copies)
foreach(file index.html run.js)
  add_custom_command(OUTPUT ${WEB_TEST_PAGE_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/test/${file} ${WEB_TEST_PAGE_DIR}/${file}
    DEPENDS ${CMAKE_SOURCE_DIR}/web/test/${file})
  list(APPEND web_test_page_copies ${WEB_TEST_PAGE_DIR}/${file})
endforeach()
add_custom_target(gatehold_test_page_files ALL DEPENDS ${web_test_page_copies})
add_dependencies(gatehold_test_page gatehold_test_page_files)
