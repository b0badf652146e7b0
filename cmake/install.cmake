# Where an installed game lies, after the Debian games layout:
#   PREFIX/games/kotobamazeccha                 the program
#   PREFIX/lib/games/kotobamazeccha/            its sound module
#   PREFIX/share/games/kotobamazeccha/          the help file and data/
#   PREFIX/share/applications, metainfo, icons, man   for the desktop
# The game tells an installed tree from a copied game folder by the
# share/games/kotobamazeccha folder beside its own.

set(KOTOBA_INSTALL_PROGRAM_DIR games)
set(KOTOBA_INSTALL_MODULE_DIR lib/games/kotobamazeccha)
set(KOTOBA_INSTALL_DATA_DIR share/games/kotobamazeccha)

# The installed game finds its module by its own location, never by a
# library path: neither carries a RUNPATH.
set_target_properties(kotobamazeccha kotobamazeccha-sound PROPERTIES
  INSTALL_RPATH ""
  INSTALL_REMOVE_ENVIRONMENT_RPATH ON)

# One application id for the desktop entry, the AppStream data and the
# icons: the maker's web address in reverse-DNS form, e.g.
# https://example.org/kotoba -> org.example.kotoba.
function(kotoba_application_id address out)
  if(NOT address MATCHES "^[A-Za-z][A-Za-z0-9+.-]*://([^/:?#]+)(:[0-9]+)?([^?#]*)")
    message(FATAL_ERROR "KOTOBA_MAKER_WEB_ADDRESS is no web address: ${address}")
  endif()
  set(host "${CMAKE_MATCH_1}")
  set(path "${CMAKE_MATCH_3}")
  string(TOLOWER "${host}" host)
  string(REGEX REPLACE "^www\\." "" host "${host}")
  string(REPLACE "." ";" host_parts "${host}")
  list(REVERSE host_parts)
  string(REPLACE "/" ";" path_parts "${path}")
  set(parts)
  foreach(part IN LISTS host_parts path_parts)
    string(TOLOWER "${part}" part)
    # Application ids allow letters, digits
    # and underscores in each part, not starting with a digit.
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
  if(count LESS 2)
    message(FATAL_ERROR "No application id can be made from ${address}")
  endif()
  list(JOIN parts "." id)
  set(${out} "${id}" PARENT_SCOPE)
endfunction()

kotoba_application_id("${KOTOBA_MAKER_WEB_ADDRESS}" KOTOBA_APP_ID)
set(KOTOBA_APP_ID "${KOTOBA_APP_ID}" CACHE INTERNAL "The game's application id")
# The reserved names for examples (RFC 2606, 6761) are no registered domain:
# AppStream warns that an id made from them is no reverse domain name, which
# is the case only until the maker's real address is set.
set(KOTOBA_APP_ID_IS_PLACEHOLDER OFF)
if(KOTOBA_APP_ID MATCHES "^(example|test|invalid|localhost)\\.")
  set(KOTOBA_APP_ID_IS_PLACEHOLDER ON)
endif()
# The home page with one trailing slash, for addresses built on it.
set(KOTOBA_HOME_PAGE "${KOTOBA_MAKER_WEB_ADDRESS}")
if(NOT KOTOBA_HOME_PAGE MATCHES "/$")
  string(APPEND KOTOBA_HOME_PAGE "/")
endif()
set(KOTOBA_VERSION "${PROJECT_VERSION}")

configure_file(${PROJECT_SOURCE_DIR}/resources/desktop/kotobamazeccha.desktop.in
               ${CMAKE_BINARY_DIR}/desktop/${KOTOBA_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/desktop/kotobamazeccha.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/desktop/${KOTOBA_APP_ID}.metainfo.xml @ONLY)

install(TARGETS kotobamazeccha RUNTIME DESTINATION ${KOTOBA_INSTALL_PROGRAM_DIR})
install(TARGETS kotobamazeccha-sound LIBRARY DESTINATION ${KOTOBA_INSTALL_MODULE_DIR})
install(FILES
  ${PROJECT_SOURCE_DIR}/resources/data/tema.mid
  ${PROJECT_SOURCE_DIR}/resources/data/Doorchm2.wav
  ${PROJECT_SOURCE_DIR}/resources/data/Buzz03.wav
  ${PROJECT_SOURCE_DIR}/resources/data/fanfare5.wav
  ${GAME_DIR}/data/meanings.txt
  DESTINATION ${KOTOBA_INSTALL_DATA_DIR}/data)
install(FILES ${PROJECT_SOURCE_DIR}/resources/help/コトバマゼッチャ.hlp
        DESTINATION ${KOTOBA_INSTALL_DATA_DIR})
install(FILES ${CMAKE_BINARY_DIR}/desktop/${KOTOBA_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${KOTOBA_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/man/kotobamazeccha.6 DESTINATION share/man/man6)
install(FILES ${PROJECT_SOURCE_DIR}/resources/man/kotobamazeccha.ja.6
        DESTINATION share/man/ja/man6 RENAME kotobamazeccha.6)

# Each icon is drawn at its own size by the picture generator; a missing one
# fails the install.
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/hicolor/${size}x${size}/apps/kotobamazeccha.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${KOTOBA_APP_ID}.png)
endforeach()
