# Installs the game as Debian lays out its games: the programs in games/, the data in
# share/games/bonetide/ (found at run time from the program's own location), the menu entry,
# icons, AppStream metadata and manual pages in their usual places.
set(BT_INSTALL_BINDIR games)
set(BT_INSTALL_DATADIR share/games/bonetide)

install(TARGETS bonetide bonetide-editor RUNTIME DESTINATION ${BT_INSTALL_BINDIR})

# One resources root: the generated content first, then the hand-written files, which win where
# both have one (as the source root is searched first in the build tree). The level sources are
# compiled into the generated .bytes files, so they stay out.
install(DIRECTORY ${BT_GENERATED_RESOURCES}/ DESTINATION ${BT_INSTALL_DATADIR}/Resources
        PATTERN Fonts EXCLUDE)
install(DIRECTORY ${BT_SOURCE_RESOURCES}/ DESTINATION ${BT_INSTALL_DATADIR}/Resources
        PATTERN Content EXCLUDE)
# Fonts come from their Debian packages: the install links to them instead of copying.
foreach(link ${BT_FONT_LINKS})
  string(REPLACE "|" ";" link "${link}")
  list(GET link 0 source)
  list(GET link 1 name)
  install(CODE "
    set(fonts \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${BT_INSTALL_DATADIR}/Resources/Fonts\")
    file(MAKE_DIRECTORY \"\${fonts}\")
    file(CREATE_LINK \"${source}\" \"\${fonts}/${name}\" SYMBOLIC)
    message(STATUS \"Linking: \${fonts}/${name} -> ${source}\")")
endforeach()

# The menu entry starts the game by its full installed path, known only when installing.
install(CODE "
  set(BT_INSTALLED_GAME \"\${CMAKE_INSTALL_PREFIX}/${BT_INSTALL_BINDIR}/bonetide\")
  configure_file(\"${BT_DESKTOP_IN}\"
                 \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/com.orvane.Bonetide.desktop\" @ONLY)
  message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/com.orvane.Bonetide.desktop\")")
install(FILES ${BT_METAINFO} DESTINATION share/metainfo)
install(DIRECTORY ${BT_GENERATED_ICONS}/ DESTINATION share/icons/hicolor)
install(FILES ${CMAKE_SOURCE_DIR}/apps/bonetide/bonetide.6 ${CMAKE_SOURCE_DIR}/apps/editor/bonetide-editor.6
        DESTINATION share/man/man6)

include(Package)
