# Fonts for the text labels, copied at build time from the Debian font packages into the
# generated resources ("Fonts/<name>"): index 0 the bold display face (fonts-dejavu-core),
# 1 WenQuanYi Micro Hei with Latin, Cyrillic and Han in one face (fonts-wqy-microhei),
# 2 Comic Neue Bold for speech (fonts-comic-neue). A missing package is a warning; the game
# then reports the missing font and draws with the others.
set(bt_font_dir ${BT_GENERATED_RESOURCES}/Fonts)
file(GLOB_RECURSE bt_comic_bold /usr/share/fonts/*/ComicNeue-Bold.otf /usr/share/fonts/*/ComicNeue-Bold.ttf)
if(bt_comic_bold)
  list(SORT bt_comic_bold)
  list(GET bt_comic_bold 0 bt_comic_bold)
endif()

set(bt_font_outputs)
# "system file|installed name" of each font found, for the install to link rather than copy.
set(BT_FONT_LINKS)
foreach(pair
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf|DejaVuSans-Bold"
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc|WqyMicroHei"
    "${bt_comic_bold}|ComicNeue-Bold")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 name)
  if(NOT source OR NOT EXISTS "${source}")
    message(WARNING "Font for \"Fonts/${name}\" not found (${source}); install its Debian font package")
    continue()
  endif()
  get_filename_component(extension "${source}" LAST_EXT)
  set(output ${bt_font_dir}/${name}${extension})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${bt_font_dir}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${output}
    DEPENDS ${source}
    COMMENT "Copying font ${name}${extension}")
  list(APPEND bt_font_outputs ${output})
  list(APPEND BT_FONT_LINKS "${source}|${name}${extension}")
endforeach()
add_custom_target(generated_fonts ALL DEPENDS ${bt_font_outputs})
# The apps are configured before this file is included, so the dependency is added here.
if(TARGET bonetide)
  add_dependencies(bonetide generated_fonts)
endif()
