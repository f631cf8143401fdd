# What `cmake --install` puts where, and the Debian package that CPack makes of it
# (`tools/package`). The package name and version are the project's own; the files besides the
# two programs are kept in packaging/ and filled in here.
if(NOT MUR_BUILD_UI)
  return()
endif()

include(GNUInstallDirs)

# The desktop id names the desktop entry, the icon and the AppStream metadata alike; desktops
# remember it, so it stays the same from release to release.
set(MUR_APP_ID "org.murgm.MurGM")
# The day this version was released; set it whenever the version in project() changes.
set(MUR_RELEASE_DATE "2026-12-13")
# The Debian changelog dates its entry as RFC 2822 does.
execute_process(COMMAND date -uR -d "${MUR_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE MUR_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
# The package's own revision of this version: 1 until the package changes and the program not.
# The version is then not that of a native Debian package, whose changelog would be named
# changelog.gz.
set(MUR_DEBIAN_REVISION 1)
set(MUR_MAINTAINER "The MUR-GM developers <mur-gm@example.org>"
    CACHE STRING "Maintainer of the Debian package")
set(MUR_ICON_SIZES 16 32 48 64 128 256)

set(MUR_PACKAGING_SOURCE ${PROJECT_SOURCE_DIR}/packaging)
set(MUR_PACKAGING_BINARY ${PROJECT_BINARY_DIR}/packaging)

install(TARGETS mur-gm mur-gm-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

configure_file(${MUR_PACKAGING_SOURCE}/mur-gm.desktop.in
               ${MUR_PACKAGING_BINARY}/${MUR_APP_ID}.desktop @ONLY)
configure_file(${MUR_PACKAGING_SOURCE}/mur-gm.metainfo.xml.in
               ${MUR_PACKAGING_BINARY}/${MUR_APP_ID}.metainfo.xml @ONLY)
install(FILES ${MUR_PACKAGING_BINARY}/${MUR_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${MUR_PACKAGING_BINARY}/${MUR_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The PNGs are rendered from the SVG by packaging/icons/render and committed beside it.
install(FILES ${MUR_PACKAGING_SOURCE}/icons/mur-gm.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${MUR_APP_ID}.svg)
foreach(size ${MUR_ICON_SIZES})
  install(FILES ${MUR_PACKAGING_SOURCE}/icons/mur-gm-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${MUR_APP_ID}.png)
endforeach()

# The licence in the machine-readable form Debian reads, and the package's changelog; both
# where every Debian package keeps them, the changelog gzipped as the manual pages are.
set(MUR_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/mur-gm)
install(FILES ${MUR_PACKAGING_SOURCE}/copyright DESTINATION ${MUR_DOC_DIR})
configure_file(${MUR_PACKAGING_SOURCE}/changelog.Debian.in ${MUR_PACKAGING_BINARY}/changelog.Debian
               @ONLY)
add_custom_command(OUTPUT ${MUR_PACKAGING_BINARY}/changelog.Debian.gz
                   COMMAND gzip -9nkf ${MUR_PACKAGING_BINARY}/changelog.Debian
                   DEPENDS ${MUR_PACKAGING_BINARY}/changelog.Debian
                   COMMENT "Compressing the Debian changelog")
add_custom_target(mur-gm-changelog ALL DEPENDS ${MUR_PACKAGING_BINARY}/changelog.Debian.gz)
install(FILES ${MUR_PACKAGING_BINARY}/changelog.Debian.gz DESTINATION ${MUR_DOC_DIR})
# What lintian reports that is no fault of this package, each with its reason.
install(FILES ${MUR_PACKAGING_SOURCE}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME mur-gm)

# Manual pages are installed gzipped; -n leaves the name and time out, so the same page always
# gives the same bytes.
set(MUR_MAN_PAGES)
foreach(program mur-gm mur-gm-demo)
  set(page ${MUR_PACKAGING_BINARY}/${program}.1)
  configure_file(${MUR_PACKAGING_SOURCE}/man/${program}.1.in ${page} @ONLY)
  add_custom_command(OUTPUT ${page}.gz COMMAND gzip -9nkf ${page} DEPENDS ${page}
                     COMMENT "Compressing the manual page of ${program}")
  list(APPEND MUR_MAN_PAGES ${page}.gz)
endforeach()
add_custom_target(mur-gm-man-pages ALL DEPENDS ${MUR_MAN_PAGES})
install(FILES ${MUR_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_VENDOR "The MUR-GM developers")
set(CPACK_PACKAGE_CONTACT "${MUR_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "general manager's desk for one club of a simulated ice-hockey league")
set(CPACK_PACKAGE_DESCRIPTION
    "MUR-GM opens the league that a hockey simulator keeps in four files in one
folder. The general manager of one club sees his pro and farm rosters, moves
players between them, dresses the players for the next game, sets the lines of
every game situation and writes the line file he hands in, and reads the
statistics. mur-gm-demo writes a league of invented teams and players to try
it on.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${MUR_DEBIAN_REVISION})
# Debian keeps section "games" for programs in /usr/games; desktop menus go by the entry's
# Categories, which do say Game.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Dependencies are those of the linked libraries, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)

find_program(MUR_LINTIAN lintian)
find_program(MUR_APPSTREAMCLI appstreamcli)
if(MUR_BUILD_TESTS AND NOT CMAKE_CROSSCOMPILING AND MUR_LINTIAN AND MUR_APPSTREAMCLI)
  # Packs this build tree (it needs no Release build of its own: the hardening is the same in
  # every optimised build) and checks the package.
  add_test(NAME package
           COMMAND ${PROJECT_SOURCE_DIR}/tests/package.sh ${PROJECT_BINARY_DIR} ${PROJECT_VERSION}
                   ${MUR_APP_ID} ${PROJECT_SOURCE_DIR} ${MUR_DEBIAN_REVISION})
  set_tests_properties(package PROPERTIES SKIP_RETURN_CODE 77)
endif()
