# The browser build (make web): the program compiled by Debian's emscripten
# into a static site, build-web/site/: the page (web/), vergo.js, vergo.wasm
# and vergo.data, the packed settings file and fonts.
#
# The build-time generators stay native programs: a configured native build
# (VERGO_NATIVE_BUILD) makes the glyph table and the fonts, and this build
# takes them from there. Nothing is downloaded: no emscripten ports.

set(VERGO_NATIVE_BUILD "" CACHE PATH
  "A native build of vergo whose vergo_glyph_table and vergo_fonts targets are built")
set(native_glyph_table ${VERGO_NATIVE_BUILD}/tools/glyph_table.cpp)
set(native_fonts ${VERGO_NATIVE_BUILD}/share/vergo/fonts)
set(native_icon ${VERGO_NATIVE_BUILD}/share/icons/hicolor/64x64/apps/vergo.png)
foreach(made ${native_glyph_table} ${native_fonts}/TMSRMN.FON ${native_icon})
  if(NOT EXISTS ${made})
    message(FATAL_ERROR "VERGO_NATIVE_BUILD='${VERGO_NATIVE_BUILD}' has no ${made}: build its "
      "targets vergo_glyph_table, vergo_fonts and vergo_icons first (make web does)")
  endif()
endforeach()
set(VERGO_GLYPH_TABLE_SOURCE ${native_glyph_table})

# Debian's emscripten runs its JavaScript optimiser with the node on the
# PATH, which finds Debian's Node modules (acorn) only when it is Debian's
# own build: the link step is told where they are.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# The C++ library of Debian's emscripten lacks <charconv>'s floating-point
# conversions and std::bit_cast: web/stdlib/ adds them, its headers found
# before the library's.
include_directories(BEFORE ${PROJECT_SOURCE_DIR}/web/stdlib)
add_library(vergo_web_stdlib STATIC ${PROJECT_SOURCE_DIR}/web/stdlib/floating_charconv.cpp)

# The JSON writer of `vergo analyze` is header-only: its headers, and only
# them, from the Debian package (the host's other headers must stay out of
# a WebAssembly compile).
set(json_include ${CMAKE_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${json_include})
file(CREATE_LINK /usr/include/nlohmann ${json_include}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${json_include})

# The program's share/vergo/ as the page's virtual file system holds it, at
# the installed place /usr/share/vergo: the shipped settings and the fonts.
set(web_fonts ${VERGO_SHARE_DIR}/fonts/TMSRMN.FON ${VERGO_SHARE_DIR}/fonts/LICENCE.txt)
add_custom_command(OUTPUT ${web_fonts}
  COMMAND ${CMAKE_COMMAND} -E copy ${native_fonts}/TMSRMN.FON ${native_fonts}/LICENCE.txt
          ${VERGO_SHARE_DIR}/fonts/
  DEPENDS ${native_fonts}/TMSRMN.FON
  COMMENT "Taking the fonts from the native build"
  VERBATIM)
configure_file(${PROJECT_SOURCE_DIR}/data/vergo_8.set ${VERGO_SHARE_DIR}/vergo_8.set COPYONLY)
add_custom_target(vergo_web_share DEPENDS ${web_fonts})

# The same program for Node.js beside the site (build-web/node/vergo.js,
# not part of it): the tests run `vergo analyze` there against the native
# program.
function(vergo_node_program target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(libraries ${target} LINK_LIBRARIES)
  get_target_property(definitions ${target} COMPILE_DEFINITIONS)
  add_executable(${target}_node ${sources})
  target_link_libraries(${target}_node PRIVATE ${libraries})
  target_compile_definitions(${target}_node PRIVATE ${definitions})
  set_target_properties(${target}_node PROPERTIES OUTPUT_NAME ${target} SUFFIX .js
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/node)
  target_link_options(${target}_node PRIVATE -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
    -sMODULARIZE -sEXPORT_NAME=createVergo -sENVIRONMENT=node -sEXIT_RUNTIME
    -sALLOW_MEMORY_GROWTH
    # Many runs share one Node.js process: none may end it or claim its errors.
    -sNODEJS_CATCH_EXIT=0 -sNODEJS_CATCH_REJECTION=0)
endfunction()

# Turns the program target into the site: the page beside the compiled
# program and its packed files.
function(vergo_web_site target)
  set(site ${CMAKE_BINARY_DIR}/site)
  set_target_properties(${target} PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${site})
  target_link_libraries(${target} PRIVATE vergo_web_stdlib)
  add_dependencies(${target} vergo_web_share)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web_fonts}
    ${VERGO_SHARE_DIR}/vergo_8.set)
  target_link_options(${target} PRIVATE
    # The key wait suspends the program until a key event resumes it.
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
    # One factory, called again for each new start of the program.
    -sMODULARIZE -sEXPORT_NAME=createVergo -sENVIRONMENT=web
    # The end of the program reaches the page (onExit) with its status.
    -sEXIT_RUNTIME
    -sALLOW_MEMORY_GROWTH
    "-sEXPORTED_FUNCTIONS=_main,_vergo_press_keys,_vergo_leave"
    "-sEXPORTED_RUNTIME_METHODS=ccall,FS"
    "SHELL:--preload-file ${VERGO_SHARE_DIR}@/usr/share/vergo")
  vergo_node_program(${target})
  # The page, the service worker that keeps the site for offline use, the
  # manifest that lets a phone add it to its home screen, and the settings
  # file's description the page links to.
  foreach(page_file index.html page.js service-worker.js manifest.webmanifest vergo_8.set.txt)
    configure_file(${PROJECT_SOURCE_DIR}/web/${page_file} ${site}/${page_file} COPYONLY)
  endforeach()
  # The program's icons as the page's and the manifest's, and the licences of
  # what the site holds.
  configure_file(${native_icon} ${site}/vergo.png COPYONLY)
  foreach(size 128 256)
    configure_file(${VERGO_NATIVE_BUILD}/share/icons/hicolor/${size}x${size}/apps/vergo.png
                   ${site}/vergo-${size}.png COPYONLY)
  endforeach()
  configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${site}/LICENSE.txt COPYONLY)
  configure_file(${native_fonts}/LICENCE.txt ${site}/LICENCE-fonts.txt COPYONLY)
endfunction()
