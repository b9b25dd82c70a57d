# `cmake --install` puts the program folder under lib/zolktav, links the two
# programs into bin/, and registers the program with the desktop: a menu entry,
# icons of the hicolor theme and the MIME type of project files.
# `cpack -G DEB` makes a Debian package of the same.
include(GNUInstallDirs)

set(ZOLK_INSTALL_FOLDER ${CMAKE_INSTALL_LIBDIR}/zolktav)

# The build's program folder minus what a run from it may have left there: the
# settings and defaults files and any user file.
install(DIRECTORY ${ZOLK_BIN_DIR}/ DESTINATION ${ZOLK_INSTALL_FOLDER}
        USE_SOURCE_PERMISSIONS
        PATTERN "ZOLKTav.INI" EXCLUDE
        PATTERN "ZolkTav.Def" EXCLUDE
        PATTERN "*.Tav" EXCLUDE
        PATTERN "*.pdf" EXCLUDE
        PATTERN "*.tmp*" EXCLUDE)

# The program looks for its data files beside the executable, so bin/ only holds links.
foreach(exe zolktav zolktav-cli)
  install(CODE "
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK ../${ZOLK_INSTALL_FOLDER}/${exe}
         \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${exe}\" SYMBOLIC)")
endforeach()

set(ZOLK_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
install(FILES ${ZOLK_PACKAGING_DIR}/zolktav.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZOLK_PACKAGING_DIR}/zolktav-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME zolktav.xml)
install(FILES ${ZOLK_PACKAGING_DIR}/man/zolktav.1 ${ZOLK_PACKAGING_DIR}/man/zolktav-cli.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# Icons drawn by tools/make_hicolor_icons.py from the program icon's drawing.
install(DIRECTORY ${ZOLK_PACKAGING_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The Debian package. The desktop's caches (menu, MIME database, icon theme)
# are brought up to date by the triggers of their own packages.
set(CPACK_PACKAGE_NAME zolktav)
set(CPACK_PACKAGE_VENDOR "ZOLK-Tav developers")
set(CPACK_PACKAGE_CONTACT "ZOLK-Tav developers <zolktav@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Steel beam section design by allowable-stress design (鉄骨梁断面算定)")
set(CPACK_PACKAGE_DESCRIPTION
    "ZOLK-Tav checks the steel beams of a building by allowable-stress design and
prints the calculation report. The windows are in Japanese; zolktav-cli runs
the same checks and reports from the command line.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME "zolktav_${PROJECT_VERSION}_amd64")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
# The libraries (Qt 6 and the C++ runtime) come from dpkg-shlibdeps; the fonts
# of the windows and the report, and Qt's Japanese texts, are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-translations-l10n, fonts-ipafont-gothic, fonts-ipafont-mincho")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
