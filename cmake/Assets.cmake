# Lays out share/marovane beside bin/, as an installed game has it: `assets` (here a link to the sources) and `baked`
# (every SVG under assets/ as a PNG, and the font).
set(MAROVANE_SHARE ${PROJECT_BINARY_DIR}/share/marovane)
file(MAKE_DIRECTORY ${MAROVANE_SHARE}/baked/Fonts)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${MAROVANE_SHARE}/assets SYMBOLIC)

find_file(MAROVANE_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(COPY ${MAROVANE_FONT} DESTINATION ${MAROVANE_SHARE}/baked/Fonts)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*.svg)
set(pictures)
foreach(drawing IN LISTS drawings)
    string(REGEX REPLACE "\\.svg$" ".png" picture ${MAROVANE_SHARE}/baked/${drawing})
    add_custom_command(OUTPUT ${picture}
        COMMAND ${RSVG_CONVERT} --output ${picture} ${PROJECT_SOURCE_DIR}/assets/${drawing}
        DEPENDS ${PROJECT_SOURCE_DIR}/assets/${drawing}
        COMMENT "Baking ${drawing}")
    list(APPEND pictures ${picture})
endforeach()
add_custom_target(baked_assets ALL DEPENDS ${pictures})
