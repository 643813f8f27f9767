# Installs the game as Debian lays out its games: the programs in games/, the data in
# share/games/bonetide/ (found at run time from the program's own location), the menu entry,
# icons, AppStream metadata and manual pages in their usual places. Two components: "game"
# (what is built for the machine) and "data" (the same on every architecture).
set(BT_INSTALL_BINDIR games)
set(BT_INSTALL_DATADIR share/games/bonetide)

install(TARGETS bonetide bonetide-editor RUNTIME DESTINATION ${BT_INSTALL_BINDIR} COMPONENT game)
# A stripped install (the packages) also drops the compilers' notes, as Debian's own tools do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program bonetide bonetide-editor)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${BT_INSTALL_BINDIR}/\${program}\")
    endforeach()
  endif()" COMPONENT game)

# One resources root: the generated content first, then the hand-written files, which win where
# both have one (as the source root is searched first in the build tree). The level sources are
# compiled into the generated .bytes files, so they stay out.
install(DIRECTORY ${BT_GENERATED_RESOURCES}/ DESTINATION ${BT_INSTALL_DATADIR}/Resources COMPONENT data
        PATTERN Fonts EXCLUDE)
install(DIRECTORY ${BT_SOURCE_RESOURCES}/ DESTINATION ${BT_INSTALL_DATADIR}/Resources COMPONENT data
        PATTERN Content EXCLUDE)
# Fonts come from their Debian packages: the install links to them, by relative links, instead
# of copying them.
foreach(link ${BT_FONT_LINKS})
  string(REPLACE "|" ";" link "${link}")
  list(GET link 0 source)
  list(GET link 1 name)
  install(CODE "
    set(fonts \"\${CMAKE_INSTALL_PREFIX}/${BT_INSTALL_DATADIR}/Resources/Fonts\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${fonts}\")
    file(RELATIVE_PATH target \"\${fonts}\" \"${source}\")
    file(CREATE_LINK \"\${target}\" \"\$ENV{DESTDIR}\${fonts}/${name}\" SYMBOLIC)
    message(STATUS \"Linking: \$ENV{DESTDIR}\${fonts}/${name} -> \${target}\")" COMPONENT data)
endforeach()

# The menu entry starts the game by its full installed path, known only when installing.
install(CODE "
  set(BT_INSTALLED_GAME \"\${CMAKE_INSTALL_PREFIX}/${BT_INSTALL_BINDIR}/bonetide\")
  configure_file(\"${BT_DESKTOP_IN}\"
                 \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/com.orvane.Bonetide.desktop\" @ONLY)
  message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/com.orvane.Bonetide.desktop\")"
  COMPONENT game)
install(FILES ${BT_METAINFO} DESTINATION share/metainfo COMPONENT game)
install(DIRECTORY ${BT_GENERATED_ICONS}/ DESTINATION share/icons/hicolor COMPONENT game)

# Manual pages and the changelog compressed as Debian wants them: gzip -9, without a name or
# time stamp, so two builds give the same bytes.
set(bt_docs ${CMAKE_BINARY_DIR}/docs)
set(bt_compressed)
foreach(source apps/bonetide/bonetide.6 apps/editor/bonetide-editor.6 packaging/changelog)
  get_filename_component(name ${source} NAME)
  if(name STREQUAL "changelog")
    set(name changelog.Debian)
  endif()
  add_custom_command(OUTPUT ${bt_docs}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${bt_docs}
    COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/${source} > ${bt_docs}/${name}.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/${source}
    COMMENT "Compressing ${name}")
  list(APPEND bt_compressed ${bt_docs}/${name}.gz)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${bt_compressed})
if(TARGET bonetide_tests)  # its install test lays them out
  add_dependencies(bonetide_tests compressed_docs)
endif()
install(FILES ${bt_docs}/bonetide.6.gz ${bt_docs}/bonetide-editor.6.gz DESTINATION share/man/man6 COMPONENT game)
foreach(package game:bonetide data:bonetide-data)
  string(REPLACE ":" ";" package ${package})
  list(GET package 0 component)
  list(GET package 1 name)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${bt_docs}/changelog.Debian.gz
          DESTINATION share/doc/${name} COMPONENT ${component})
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian/${name} DESTINATION share/lintian/overrides COMPONENT ${component})
endforeach()

include(Package)
