# Platform services: the only library that touches files, libpng, the
# console and the keyboard. The text-grid glyph table is generated at build
# time from the console font.
#
# The display backend differs by build: natively the window loader (with
# libpng for the window's icon and the screenshots), in the browser build
# the page. Each build leaves the other's files out.
set(platform_dir ${CMAKE_CURRENT_SOURCE_DIR}/platform)
if(EMSCRIPTEN)
  set(other_builds_files window_loader.cpp icon_file.cpp screenshot.cpp name_exchange.cpp
      picture_png.cpp)
else()
  set(other_builds_files browser_backend.cpp browser_screenshot.cpp browser_name_exchange.cpp
      browser_picture_png.cpp)
endif()
list(TRANSFORM other_builds_files PREPEND ${platform_dir}/)
set_source_files_properties(${other_builds_files} PROPERTIES HEADER_FILE_ONLY ON)

vergo_subsystem(platform ${VERGO_GLYPH_TABLE_SOURCE})
target_compile_definitions(vergo_platform PRIVATE VERGO_MODULE_DIR="${VERGO_MODULE_DIR}")
if(EMSCRIPTEN)
  return()
endif()
# Threads: a class set's pictures are encoded several at a time.
find_package(Threads REQUIRED)
target_link_libraries(vergo_platform PRIVATE PNG::PNG ZLIB::ZLIB Threads::Threads ${CMAKE_DL_LIBS})
add_dependencies(vergo_platform vergo_fonts vergo_glyph_table)

# The window: a module of its own, the one binary that links SDL (and with it
# the window system and sound libraries), opened at run time by
# window_loader.cpp from VERGO_MODULE_DIR beside the program's bin/. A
# folder below lib/vergo, so that the package leaves ldconfig alone: the
# module is no shared library for others to link.
set(window_dir ${platform_dir}/window)
add_library(vergo_window_keys STATIC ${window_dir}/window_keys.cpp)
target_include_directories(vergo_window_keys PUBLIC ${PROJECT_SOURCE_DIR}/src)
# PRIVATE like libpng and Cairo: whoever includes window_keys.h (the module,
# its test) names SDL itself.
target_link_libraries(vergo_window_keys PRIVATE PkgConfig::SDL2)
set_target_properties(vergo_window_keys PROPERTIES POSITION_INDEPENDENT_CODE ON)

add_library(vergo_window MODULE ${window_dir}/window_module.cpp ${window_dir}/window_bell.cpp
            ${platform_dir}/cp866.cpp ${platform_dir}/display_rules.cpp)
target_link_libraries(vergo_window PRIVATE vergo_window_keys PkgConfig::SDL2)
set_target_properties(vergo_window PROPERTIES PREFIX "" OUTPUT_NAME vergo-window
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${VERGO_MODULE_DIR})
add_dependencies(vergo_platform vergo_window)


# The document module: Cairo, which brings the font and window-system
# libraries it is built with, opened at run time by pdf_document.cpp from
# VERGO_MODULE_DIR beside bin/ only when a document is written.
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
add_library(vergo_pdf MODULE ${CMAKE_CURRENT_SOURCE_DIR}/platform/pdf/pdf_module.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/platform/pdf/picture_paint.cpp)
target_include_directories(vergo_pdf PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(vergo_pdf PRIVATE PkgConfig::CAIRO PkgConfig::FONTCONFIG)
set_target_properties(vergo_pdf PROPERTIES PREFIX "" OUTPUT_NAME vergo-pdf
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${VERGO_MODULE_DIR})
add_dependencies(vergo_platform vergo_pdf)
