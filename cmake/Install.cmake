# Install rules for the two programs and, on Linux, the desktop entry, the icon and the saved-game
# type; `cpack -G DEB` in the build folder packs them as a Debian package.
include(GNUInstallDirs)

install(TARGETS varrow-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(VARROW_GUI)
  install(TARGETS varrow RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(UNIX AND NOT APPLE)
    set(desktop ${PROJECT_SOURCE_DIR}/packaging/linux)
    install(FILES ${desktop}/varrow.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_SOURCE_DIR}/src/gui/app/icons/varrow.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    install(FILES ${desktop}/varrow-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
            RENAME varrow.xml)
  endif()
endif()

set(CPACK_PACKAGE_NAME varrow)
set(CPACK_PACKAGE_VENDOR "Quillmoor")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Scouting tool for FM 2005 saved games")
set(CPACK_PACKAGE_CONTACT "Varrow developers <varrow@quillmoor.invalid>")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Varrow)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The summary is the first line; this is the text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Varrow opens a saved game read-only, searches every player with a hundred criteria, lists them
with a scout rating of its own, saves shortlists and exports CSV, text and HTML. It has a desktop
program (varrow) and a command-line companion (varrow-cli).")
# The libraries the programs link come from dpkg-shlibdeps, so a new one is declared by itself. The
# plugins Qt loads at run time are not linked and are named here: the SVG icon engine.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(VARROW_GUI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6 (>= 6.4)")
endif()
include(CPack)
