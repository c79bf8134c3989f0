# Target vergo_fonts: the program's own Tms Rmn raster fonts, rasterised at
# build time from Liberation Serif into share/vergo/fonts/TMSRMN.FON.
# The smallest height is the smallest whose digits and point still read
# clearly (at 9 pixels the point and the digits run together): best fit gives
# it to the diagram labels ("h8w6b"); the 40-pixel one to the title letters.
# The Regular weight: at these sizes the Bold fills the digits' counters.
set(VERGO_FON_SOURCE /usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf)
set(VERGO_FON_HEIGHTS 10 12 14 16 20 24 32 40)
set(VERGO_FON_FILE ${VERGO_SHARE_DIR}/fonts/TMSRMN.FON)

add_executable(make_fon_fonts ${CMAKE_CURRENT_SOURCE_DIR}/make_fon_fonts.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/fon_writer.cpp)
target_include_directories(make_fon_fonts PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(make_fon_fonts PRIVATE Freetype::Freetype)
set_target_properties(make_fon_fonts PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

add_custom_command(
  OUTPUT ${VERGO_FON_FILE}
  COMMAND make_fon_fonts ${VERGO_FON_SOURCE} ${VERGO_FON_FILE} "Tms Rmn" ${VERGO_FON_HEIGHTS}
  DEPENDS make_fon_fonts ${VERGO_FON_SOURCE}
  COMMENT "Rasterising the Tms Rmn fonts"
  VERBATIM)
add_custom_target(vergo_fonts ALL DEPENDS ${VERGO_FON_FILE})

# The fonts stay under the source's licence (SIL Open Font License 1.1):
# its text travels with them, into the installation too.
set(VERGO_FON_LICENCE /usr/share/doc/fonts-liberation2/copyright)
if(EXISTS ${VERGO_FON_LICENCE})
  configure_file(${VERGO_FON_LICENCE} ${VERGO_SHARE_DIR}/fonts/LICENCE.txt COPYONLY)
endif()
