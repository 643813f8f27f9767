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

# The menu entry and the AppStream metadata take their translations from the same files
# (msgfmt's desktop and XML modes), each language under its locale ("zh_CN", "pt_BR") as the
# files' Language headers name it. Without msgfmt they are installed in English.
set(BT_DESKTOP_SOURCE ${CMAKE_SOURCE_DIR}/apps/bonetide/desktop/com.orvane.Bonetide.desktop.in)
set(BT_METAINFO_SOURCE ${CMAKE_SOURCE_DIR}/apps/bonetide/desktop/com.orvane.Bonetide.metainfo.xml)
set(BT_DESKTOP_IN ${BT_DESKTOP_SOURCE})
set(BT_METAINFO ${BT_METAINFO_SOURCE})
if(BT_MSGFMT)
  set(po_dir ${CMAKE_BINARY_DIR}/generated/po)
  set(copies)
  set(locales)
  foreach(code ${BT_LINGUAS})
    if(code STREQUAL "en")
      continue()
    endif()
    file(STRINGS ${BT_TEXTS_DIR}/${code}.po header REGEX "^\"Language: ")
    string(REGEX REPLACE "^\"Language: ([^\\\\]*).*" "\\1" locale "${header}")
    if(NOT locale)
      set(locale ${code})
    endif()
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy ${BT_TEXTS_DIR}/${code}.po ${po_dir}/${locale}.po)
    list(APPEND locales ${locale})
  endforeach()
  string(REPLACE ";" " " locales "${locales}")
  set(BT_DESKTOP_IN ${CMAKE_BINARY_DIR}/generated/com.orvane.Bonetide.desktop.in)
  set(BT_METAINFO ${CMAKE_BINARY_DIR}/generated/com.orvane.Bonetide.metainfo.xml)
  add_custom_command(OUTPUT ${BT_DESKTOP_IN} ${BT_METAINFO}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${po_dir}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${po_dir}
    ${copies}
    COMMAND ${CMAKE_COMMAND} -E echo "${locales}" > ${po_dir}/LINGUAS
    COMMAND ${BT_MSGFMT} --desktop --template=${BT_DESKTOP_SOURCE} -d ${po_dir} -o ${BT_DESKTOP_IN}
    COMMAND ${BT_MSGFMT} --xml --template=${BT_METAINFO_SOURCE} -d ${po_dir} -o ${BT_METAINFO}
    DEPENDS ${BT_PO_FILES} ${BT_TEXTS_DIR}/LINGUAS ${BT_DESKTOP_SOURCE} ${BT_METAINFO_SOURCE}
    COMMENT "Translating the menu entry and the metadata")
  add_custom_target(translated_metadata ALL DEPENDS ${BT_DESKTOP_IN} ${BT_METAINFO})
endif()
