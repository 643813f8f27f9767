# The translation files of the game's texts (Resources/Texts/<code>.po, one per language, listed
# in LINGUAS) are checked with gettext's msgfmt at build time, as translators' tools would: a
# malformed file fails the build. The game reads the files itself at run time.
set(BT_TEXTS_DIR ${BT_SOURCE_RESOURCES}/Texts)
file(STRINGS ${BT_TEXTS_DIR}/LINGUAS BT_LINGUAS REGEX "^[^#]")
string(REPLACE " " ";" BT_LINGUAS "${BT_LINGUAS}")
set(BT_PO_FILES)
foreach(code ${BT_LINGUAS})
  list(APPEND BT_PO_FILES ${BT_TEXTS_DIR}/${code}.po)
endforeach()

find_program(BT_MSGFMT msgfmt)
if(BT_MSGFMT)
  set(stamp ${CMAKE_BINARY_DIR}/generated/texts-checked.stamp)
  set(commands)
  foreach(po ${BT_PO_FILES})
    list(APPEND commands COMMAND ${BT_MSGFMT} --check --output-file=/dev/null ${po})
  endforeach()
  add_custom_command(OUTPUT ${stamp} ${commands}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${BT_PO_FILES} ${BT_TEXTS_DIR}/LINGUAS
    COMMENT "Checking the translation files")
  add_custom_target(texts_checked ALL DEPENDS ${stamp})
else()
  message(WARNING "msgfmt not found: the translation files are not checked at build time (install gettext)")
endif()
