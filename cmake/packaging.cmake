# Installation and the Debian package: where every installed file goes (the
# GNU and freedesktop.org layout under the prefix), the files made for the
# installation at build time (the icons, the manual page), and the settings
# of CPack's DEB generator (`make deb`).
include(GNUInstallDirs)

# The program finds its data as ../share/vergo from its own folder (and so
# stays relocatable): bin and share must keep their names under the prefix.
if(NOT CMAKE_INSTALL_BINDIR STREQUAL "bin" OR NOT CMAKE_INSTALL_DATADIR STREQUAL "share")
  message(FATAL_ERROR "vergo finds its data at ../share/vergo beside its bin/ folder: "
    "CMAKE_INSTALL_BINDIR must be bin and CMAKE_INSTALL_DATADIR share")
endif()
set(VERGO_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/vergo)
set(VERGO_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/vergo)
set(VERGO_ICON_SIZES 16 32 48 64 128 256)

# Where the project lives; used by the package's Homepage field, the
# AppStream metadata and its screenshot address. A placeholder until the
# project has a public address.
set(VERGO_HOMEPAGE "https://example.org/vergo" CACHE STRING "The project's home page")
set(VERGO_MAINTAINER "The vergo developers <vergo@example.org>" CACHE STRING
  "Maintainer of the Debian package: name and address")

# Files already built into the build tree's share/ (it mirrors the
# installation, so the program runs from there too).
set(build_share ${CMAKE_BINARY_DIR}/share)

# --- The program, its settings and fonts ---------------------------------
install(TARGETS vergo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/vergo_8.set DESTINATION ${VERGO_INSTALL_DATADIR})
install(DIRECTORY ${VERGO_SHARE_DIR}/fonts DESTINATION ${VERGO_INSTALL_DATADIR})

# --- The window module ------------------------------------------------------
# The SDL window module, loaded at run time, installs into VERGO_MODULE_DIR
# beside bin/, where the program looks for it relative to its own location
# (not under the multiarch CMAKE_INSTALL_LIBDIR, whose name varies with the
# prefix; and one folder down, so that CPack adds no ldconfig calls for
# it). dpkg-shlibdeps reads it with the program, so its libraries land in
# Depends too.
set(VERGO_INSTALL_MODULEDIR ${VERGO_MODULE_DIR})
if(TARGET vergo_window)
  install(TARGETS vergo_window LIBRARY DESTINATION ${VERGO_INSTALL_MODULEDIR})
endif()
# The document module (Cairo) of `vergo variants` goes beside it, for the same reasons.
install(TARGETS vergo_pdf LIBRARY DESTINATION ${VERGO_INSTALL_MODULEDIR})

# --- Desktop entry and AppStream metadata ----------------------------------
install(FILES data/desktop/vergo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
include(cmake/changelog.cmake)
changelog_appstream_releases(${PROJECT_SOURCE_DIR}/CHANGELOG.md VERGO_APPSTREAM_RELEASES)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
configure_file(data/desktop/vergo.metainfo.xml.in ${build_share}/metainfo/vergo.metainfo.xml
  @ONLY)
install(FILES ${build_share}/metainfo/vergo.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# --- Icons -----------------------------------------------------------------
# Cut from the program's own diagram view: the built program runs headless
# in a scratch folder holding the icon scene's settings (data/icon), and
# make_icons scales a square part of its screenshot to each size.
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
add_executable(make_icons tools/make_icons.cpp)
target_link_libraries(make_icons PRIVATE PkgConfig::CAIRO)
set_target_properties(make_icons PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(icon_scene ${CMAKE_BINARY_DIR}/icon_scene)
set(icon_shot ${icon_scene}/diagram-view.png)
# Any key, a cantilever, the diagrams (one item right of the parameters),
# the screenshot, then the last item to leave.
set(icon_keys "Enter Enter Right Enter shot:diagram-view.png End Enter")
# The square part of the screen, in screen pixels: left, top, width (its
# height follows); the beam with its loads and both diagrams, a margin round.
set(icon_crop 2 54 360)
set(icon_files)
foreach(size IN LISTS VERGO_ICON_SIZES)
  list(APPEND icon_files ${build_share}/icons/hicolor/${size}x${size}/apps/vergo.png)
endforeach()

file(MAKE_DIRECTORY ${icon_scene})
add_custom_command(OUTPUT ${icon_shot}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/data/icon/vergo_8.set
    ${icon_scene}/vergo_8.set
  COMMAND vergo --headless --keys ${icon_keys}
  WORKING_DIRECTORY ${icon_scene}
  DEPENDS vergo vergo_fonts ${PROJECT_SOURCE_DIR}/data/icon/vergo_8.set
  COMMENT "Drawing the icon's scene headless"
  VERBATIM)
add_custom_command(OUTPUT ${icon_files}
  COMMAND make_icons ${icon_shot} ${icon_crop} ${build_share}/icons/hicolor ${VERGO_ICON_SIZES}
  DEPENDS make_icons ${icon_shot}
  COMMENT "Scaling the icons"
  VERBATIM)
add_custom_target(vergo_icons ALL DEPENDS ${icon_files})
install(DIRECTORY ${build_share}/icons DESTINATION ${CMAKE_INSTALL_DATADIR})

# --- Manual page and shell completion -----------------------------------------
configure_file(data/man/vergo.1.in ${build_share}/man/man1/vergo.1 @ONLY)
set(man_gz ${CMAKE_BINARY_DIR}/packaging/vergo.1.gz)
# -n: no name or time stamp inside, so the same page packs the same bytes.
add_custom_command(OUTPUT ${man_gz}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND sh -c "gzip -9 -n -c \"$1\" > \"$2\"" sh ${build_share}/man/man1/vergo.1 ${man_gz}
  DEPENDS ${build_share}/man/man1/vergo.1
  COMMENT "Compressing the manual page"
  VERBATIM)
add_custom_target(vergo_manpage ALL DEPENDS ${man_gz})
install(FILES ${man_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES data/completion/vergo DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

# --- Documentation ---------------------------------------------------------
# Debian's names: the changelog as changelog.gz, in Debian's format (the
# package is native: its version has no Debian revision) and written from
# CHANGELOG.md by cmake/changelog.cmake; the licences in copyright, which
# also names those of the fonts and glyphs.
set(changelog ${CMAKE_BINARY_DIR}/packaging/changelog)
add_custom_command(OUTPUT ${changelog}.gz
  COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${PROJECT_SOURCE_DIR}/CHANGELOG.md
    -DMAINTAINER=${VERGO_MAINTAINER} -DOUTPUT=${changelog}
    -P ${PROJECT_SOURCE_DIR}/cmake/changelog.cmake
  COMMAND gzip -9 -n -f ${changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/cmake/changelog.cmake
  COMMENT "Writing the Debian changelog"
  VERBATIM)
add_custom_target(vergo_changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${changelog}.gz DESTINATION ${VERGO_INSTALL_DOCDIR})
install(FILES README.md DESTINATION ${VERGO_INSTALL_DOCDIR})
# The README's pictures, under the names it links them by, so that it reads
# whole where it is installed.
file(GLOB readme_pictures CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.png)
install(FILES ${readme_pictures} DESTINATION ${VERGO_INSTALL_DOCDIR}/docs)
install(FILES COPYRIGHT DESTINATION ${VERGO_INSTALL_DOCDIR} RENAME copyright)

# --- The Debian package (cpack -G DEB) ----------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vergo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The vergo developers")
set(CPACK_PACKAGE_CONTACT ${VERGO_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "shear-force and bending-moment diagrams of a beam")
set(CPACK_PACKAGE_DESCRIPTION [=[
vergo teaches, at the keyboard, how the shear-force (Q) and bending-moment
(M) diagrams of a single-span beam come out of its loads. Pick a cantilever
or a simply supported beam, edit its length, a concentrated force, a
distributed load and a moment, and see the beam with its supports and loads,
then both diagrams with their values at the characteristic points. The
screens are Russian (English with vergo --lang en), 640 x 350 pixels in 16
colours, keyboard only. On the main menu, F1 shows a help page and F2 the
worked solution of the problem: the equilibrium equations with its numbers,
Q(x) and M(x) segment by segment, and the extremes.

The command vergo analyze works a problem out without a window: the
reactions, the values just left and right of every characteristic section
and the extremes, as text or JSON, with the worked solution in Russian or
English. The command vergo variants gives every student of a class a
numbered problem of their own: a picture of each task and of its answer,
the answers as JSON and CSV, and a PDF of task cards with the answer key.]=])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VERGO_HOMEPAGE})
# Depends: computed by dpkg-shlibdeps from the libraries the binaries load.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Folders root-owned and 0755, whatever the packager's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
