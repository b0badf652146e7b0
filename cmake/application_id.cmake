# One application id for the desktop entry, the AppStream data, the icons
# and the running window (its desktop file name, which Wayland shows as the
# app_id): the maker's domain reversed, followed by the program's name, e.g.
# https://www.example.org/games/ -> org.example.kotobamazeccha.
function(kotoba_application_id address program out)
  if(NOT address MATCHES "^[A-Za-z][A-Za-z0-9+.-]*://([^/:?#]+)")
    message(FATAL_ERROR "KOTOBA_MAKER_WEB_ADDRESS is no web address: ${address}")
  endif()
  string(TOLOWER "${CMAKE_MATCH_1}" host)
  string(REGEX REPLACE "^www\\." "" host "${host}")
  string(REPLACE "." ";" host_parts "${host}")
  list(REVERSE host_parts)
  set(parts)
  foreach(part IN LISTS host_parts program)
    # Application ids allow letters, digits and underscores in each part,
    # not starting with a digit.
    string(REGEX REPLACE "[^a-z0-9_]" "_" part "${part}")
    if(part STREQUAL "")
      continue()
    endif()
    if(part MATCHES "^[0-9]")
      set(part "_${part}")
    endif()
    list(APPEND parts "${part}")
  endforeach()
  list(LENGTH parts count)
  if(count LESS 3)
    message(FATAL_ERROR "No application id can be made from ${address}: it needs a domain of two parts")
  endif()
  list(JOIN parts "." id)
  set(${out} "${id}" PARENT_SCOPE)
endfunction()

kotoba_application_id("${KOTOBA_MAKER_WEB_ADDRESS}" kotobamazeccha KOTOBA_APP_ID)
