# The Debian package, by CPack's DEB generator from the install rules:
#   cmake -B DIR -DCMAKE_BUILD_TYPE=Release -DVPQ_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr
#   cmake --build DIR && cpack --config DIR/CPackConfig.cmake
# The libraries it needs come from dpkg-shlibdeps (Qt's X11 platform plugin is
# in libqt6gui6); what the game asks for by name at run time is named here.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vpq)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The menu entry names the game by its installed path, so the package installs
# where the tree was configured to (Debian's /usr, as package.sh configures it).
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT ${VPQ_MAINTAINER})
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME vpq_${PROJECT_VERSION}_amd64.deb)
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VPQ_DEB_REVISION})
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VPQ_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The game draws its fonts with IPAPGothic, IPAPMincho and Liberation Serif,
# which it asks for by name, so no library names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-ipafont-mincho, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fcitx5-mozc | ibus-mozc")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fcitx5-frontend-qt6")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "typing game: save your taskbar from the zombies
Dark-red zombies, drawn as line figures, climb out of the taskbar and
shuffle along it. One at a time shows a two-kanji word in a speech
balloon; type it through a Japanese input method into the blood-splash
answer box and press Enter, and the zombie bursts into particles.
.
There is no main window: every figure is a borderless window lying over
the desktop. The game needs X11 (XWayland under Wayland).")

include(CPack)
