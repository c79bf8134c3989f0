# CHANGELOG.md read for the package: its released sections ("## [1.0.0] -
# 2026-12-24") become the AppStream releases and the entries of the Debian
# changelog, so the history is kept in one place. The Unreleased section is
# left out of both: its changes belong to no released version yet.
#
# Included, it defines the procedures below. Run as a script, it writes the
# Debian changelog:
#   cmake -DCHANGELOG=CHANGELOG.md -DMAINTAINER="Name <address>" -DOUTPUT=changelog
#         -P changelog.cmake

set(changelog_release_heading "^## \\[([0-9][^]]*)\\] - ([0-9]+)-([0-9]+)-([0-9]+)")

# <release/> lines, newest first as the file has them.
function(changelog_appstream_releases changelog out)
  file(STRINGS ${changelog} headings REGEX "${changelog_release_heading}")
  set(releases "")
  foreach(heading IN LISTS headings)
    string(REGEX MATCH "${changelog_release_heading}" _ "${heading}")
    string(APPEND releases "    <release version=\"${CMAKE_MATCH_1}\" "
      "date=\"${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4}\"/>\n")
  endforeach()
  set(${out} "${releases}" PARENT_SCOPE)
endfunction()

# The weekday of a date, as RFC 5322 writes it (Sakamoto's method).
function(changelog_weekday year month day out)
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR m "${month} - 1")
  list(GET offsets ${m} offset)
  if(month LESS 3)
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR w "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${offset} + ${day}) % 7")
  set(names Sun Mon Tue Wed Thu Fri Sat)
  list(GET names ${w} name)
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# The closing line of an entry: maintainer and date.
function(changelog_entry_trailer maintainer year month day out)
  math(EXPR month "1${month} - 100")  # drop a leading zero, which math reads as octal
  math(EXPR day "1${day} - 100")
  changelog_weekday(${year} ${month} ${day} wd)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  math(EXPR m "${month} - 1")
  list(GET months ${m} month_name)
  set(${out} " -- ${maintainer}  ${wd}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# One entry per released section; its "### Added" style headings become
# lines of their own, its list items "*" items.
function(changelog_write_debian changelog maintainer output)
  file(STRINGS ${changelog} lines)
  set(text "")
  set(trailer "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^## ")
      if(trailer)
        string(APPEND text "\n${trailer}\n\n")
        set(trailer "")
      endif()
      if(line MATCHES "${changelog_release_heading}")
        string(APPEND text "vergo (${CMAKE_MATCH_1}) unstable; urgency=medium\n")
        changelog_entry_trailer("${maintainer}" ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} trailer)
      endif()
    elseif(NOT trailer)
    elseif(line MATCHES "^### (.*)")
      string(APPEND text "\n  ${CMAKE_MATCH_1}:\n")
    elseif(line MATCHES "^- (.*)")
      string(APPEND text "  * ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^  +(.*)")
      string(APPEND text "    ${CMAKE_MATCH_1}\n")
    endif()
  endforeach()
  if(trailer)
    string(APPEND text "\n${trailer}\n")
  endif()
  if(text STREQUAL "")
    message(FATAL_ERROR "${changelog}: no released version (a heading \"## [X.Y.Z] - YYYY-MM-DD\")")
  endif()
  file(WRITE ${output} "${text}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  changelog_write_debian(${CHANGELOG} "${MAINTAINER}" ${OUTPUT})
endif()
