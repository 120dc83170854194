# Sets VARIABLE to the seconds from 1970 to midnight UTC of DATE
# (YYYY-MM-DD), by Howard Hinnant's days_from_civil: counted from March,
# a year has its leap day last.
function(epoch_of_date variable date)
  if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "${date} is not a date of the form YYYY-MM-DD")
  endif()
  set(year ${CMAKE_MATCH_1})
  math(EXPR month_from_march "${CMAKE_MATCH_2} - 3")
  if(CMAKE_MATCH_2 LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month_from_march "${CMAKE_MATCH_2} + 9")
  endif()
  math(EXPR year_of_era "${year} % 400")
  math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100
                        + (153 * ${month_from_march} + 2) / 5 + ${CMAKE_MATCH_3} - 1")
  math(EXPR epoch "(${year} / 400 * 146097 + ${day_of_era} - 719468) * 86400")
  set(${variable} ${epoch} PARENT_SCOPE)
endfunction()
