# Installing the game like any other Linux game, and its Debian package:
#   cmake --install build --prefix P   ->  P/bin/gatehold, P/share/gatehold/ (the data),
#                                          P/share/applications/, P/share/icons/hicolor/
#   cpack -G DEB (in the build folder)  ->  gatehold_<version>_<arch>.deb
include(GNUInstallDirs)
# One named component: installing it by name (the tests, cpack) writes
# install_manifest_gatehold.txt and leaves the install_manifest.txt of a player's
# `cmake --install`, the list of files to delete to remove the game, alone.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME gatehold)

install(TARGETS gatehold RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/gatehold)

# The game finds its installed data from where its executable sits, so a prefix works
# wherever it ends up (a staging DESTDIR, a moved folder).
file(RELATIVE_PATH GATEHOLD_INSTALLED_DATA ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/gatehold)
target_compile_definitions(gatehold PRIVATE GATEHOLD_INSTALLED_DATA="${GATEHOLD_INSTALLED_DATA}")

# A menu entry only makes sense for a build that opens a window. The icon is drawn at
# build time by tools/draw_icon.cpp with the game's own picture code.
if(BUILD_DESKTOP)
  add_executable(gatehold_draw_icon tools/draw_icon.cpp)
  target_link_libraries(gatehold_draw_icon PRIVATE gatehold_desktop)
  set(GATEHOLD_ICON_SIZES 16 22 24 32 48 64 128 256)
  set(icon_dir ${CMAKE_BINARY_DIR}/icons)
  set(icon_files)
  foreach(size ${GATEHOLD_ICON_SIZES})
    list(APPEND icon_files ${icon_dir}/${size}x${size}/apps/gatehold.png)
  endforeach()
  add_custom_command(OUTPUT ${icon_files}
    COMMAND gatehold_draw_icon ${icon_dir} ${GATEHOLD_ICON_SIZES}
    DEPENDS gatehold_draw_icon
    COMMENT "Drawing the game's icon")
  add_custom_target(gatehold_icons DEPENDS ${icon_files})
  # Built with the game, so whatever built the game can install it.
  add_dependencies(gatehold gatehold_icons)
  install(DIRECTORY ${icon_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/gatehold.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()

# The installation and package tests drive this build folder's install rules.
if(TARGET test_app)
  target_compile_definitions(test_app PRIVATE
    GATEHOLD_BUILD_DIR="${CMAKE_BINARY_DIR}"
    GATEHOLD_CMAKE="${CMAKE_COMMAND}"
    GATEHOLD_CPACK="${CMAKE_CPACK_COMMAND}"
    GATEHOLD_INSTALLS_MENU_ENTRY=$<BOOL:${BUILD_DESKTOP}>)
endif()

# The Debian package. dpkg-shlibdeps (dpkg-dev) turns the libraries the executable links
# against into versioned dependencies; what it loads at run time is named here: the
# OpenGL library libepoxy opens, and the font the desktop front end reads.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gatehold)
set(CPACK_PACKAGE_VERSION 0.1.0)
set(CPACK_PACKAGE_CONTACT "Gatehold developers <gatehold@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D tower-defence game: hold your castle against waves of enemies")
set(CPACK_PACKAGE_DESCRIPTION "Waves of enemies walk in from the four sides of the battlefield towards \
your castle; you hold them off with six kinds of turrets, four spells and permanent \
upgrades bought between fights. Every sixth level is a boss level.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(BUILD_DESKTOP)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, fonts-wqy-microhei")
endif()
# Packaging installs the one component, so it too leaves install_manifest.txt alone.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};gatehold;/")
include(CPack)
