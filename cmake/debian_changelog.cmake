# Writes the package's changelog in Debian's format from CHANGELOG.md, so the
# history is kept in one place. Each released section ("## [1.0.0] -
# 2026-12-24") becomes one entry; its "### Added" style headings become
# lines of their own, its list items "*" items. The Unreleased section is
# left out: its changes are not part of any released version yet.
#
#   cmake -DCHANGELOG=CHANGELOG.md -DMAINTAINER="Name <address>" -DOUTPUT=changelog
#         -P debian_changelog.cmake

# The weekday of a date, as RFC 5322 writes it (Sakamoto's method).
function(weekday year month day out)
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

function(entry_trailer date out)
  string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" _ "${date}")
  set(year ${CMAKE_MATCH_1})
  math(EXPR month "1${CMAKE_MATCH_2} - 100")  # no leading zero, so no octal
  math(EXPR day "1${CMAKE_MATCH_3} - 100")
  weekday(${year} ${month} ${day} wd)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  math(EXPR m "${month} - 1")
  list(GET months ${m} month_name)
  set(${out} " -- ${MAINTAINER}  ${wd}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

file(STRINGS ${CHANGELOG} lines)
set(text "")
set(in_release FALSE)
set(trailer "")
foreach(line IN LISTS lines)
  if(line MATCHES "^## \\[([^]]+)\\] - ([0-9-]+)")
    if(in_release)
      string(APPEND text "\n${trailer}\n\n")
    endif()
    set(in_release TRUE)
    entry_trailer(${CMAKE_MATCH_2} trailer)
    string(APPEND text "vergo (${CMAKE_MATCH_1}) unstable; urgency=medium\n")
  elseif(line MATCHES "^## ")
    if(in_release)
      string(APPEND text "\n${trailer}\n\n")
    endif()
    set(in_release FALSE)
  elseif(NOT in_release)
  elseif(line MATCHES "^### (.*)")
    string(APPEND text "\n  ${CMAKE_MATCH_1}:\n")
  elseif(line MATCHES "^- (.*)")
    string(APPEND text "  * ${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^  +(.*)")
    string(APPEND text "    ${CMAKE_MATCH_1}\n")
  endif()
endforeach()
if(in_release)
  string(APPEND text "\n${trailer}\n")
endif()
if(text STREQUAL "")
  message(FATAL_ERROR "${CHANGELOG}: no released version (a heading \"## [X.Y.Z] - YYYY-MM-DD\")")
endif()
file(WRITE ${OUTPUT} "${text}")
