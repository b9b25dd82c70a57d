# `cmake --install`: the programs into bin/, their tables, pictures and help
# into share/zolktav/, and what registers the program with the desktop: a menu
# entry, the AppStream metainfo, icons of the hicolor theme, the MIME type of
# project files, the manual pages and the bash completion. Only the files named
# here are installed, never whatever else a run left in the build's program
# folder. The Debian package (debian/) is built from this installation.
include(GNUInstallDirs)

set(ZOLK_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})

# zolktav-cli-draw is zolktav-cli's drawing part (report, pictures), found
# beside it so that both read the same program folder.
install(TARGETS zolktav zolktav-cli zolktav-cli-draw RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${ZOLK_DATA_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/zolktav)

install(FILES ${ZOLK_PACKAGING_DIR}/zolktav.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZOLK_PACKAGING_DIR}/org.zolktav.zolktav.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ZOLK_PACKAGING_DIR}/zolktav-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME zolktav.xml)
# Icons drawn by tools/make_hicolor_icons.py from the program icon's drawing.
install(DIRECTORY ${ZOLK_PACKAGING_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${ZOLK_PACKAGING_DIR}/man/zolktav.1 ${ZOLK_PACKAGING_DIR}/man/zolktav-cli.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${ZOLK_PACKAGING_DIR}/man/ja/zolktav.1 ${ZOLK_PACKAGING_DIR}/man/ja/zolktav-cli.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1)
# The example projects with their JSON, which the README's tour opens.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/../examples/office-floor.Tav ${CMAKE_CURRENT_LIST_DIR}/../examples/office-floor.json
              ${CMAKE_CURRENT_LIST_DIR}/../examples/workshop-conventional.Tav
              ${CMAKE_CURRENT_LIST_DIR}/../examples/workshop-conventional.json
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zolktav/examples)
# The JSON Schema of every JSON document zolktav-cli writes (format 1).
file(GLOB ZOLK_SCHEMA_FILES ${ZOLK_PACKAGING_DIR}/schema/*.schema.json)
install(FILES ${ZOLK_SCHEMA_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/zolktav/schema)
install(FILES ${ZOLK_PACKAGING_DIR}/bash-completion/zolktav-cli
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${ZOLK_PACKAGING_DIR}/zsh-completion/_zolktav-cli
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
install(FILES ${ZOLK_PACKAGING_DIR}/fish-completion/zolktav-cli.fish
        DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
