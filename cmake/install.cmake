# Where an installed game lies, after the Debian games layout:
#   PREFIX/games/kotobamazeccha                 the program
#   PREFIX/lib/games/kotobamazeccha/            its sound module
#   PREFIX/share/games/kotobamazeccha/          the help files and data/
#   PREFIX/share/applications, metainfo, icons, man   for the desktop
# The game tells an installed tree from a copied game folder by the
# share/games/kotobamazeccha folder beside its own.

set(KOTOBA_INSTALL_PROGRAM_DIR games)
set(KOTOBA_INSTALL_MODULE_DIR lib/games/kotobamazeccha)
set(KOTOBA_INSTALL_DATA_DIR share/games/kotobamazeccha)

# The installed game finds its module by its own location, never by a
# library path: neither carries a RUNPATH.
set_target_properties(kotobamazeccha kotobamazeccha-sound kotobamazeccha-speech PROPERTIES
  INSTALL_RPATH ""
  INSTALL_REMOVE_ENVIRONMENT_RPATH ON)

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
install(TARGETS kotobamazeccha-sound kotobamazeccha-speech LIBRARY DESTINATION ${KOTOBA_INSTALL_MODULE_DIR})
install(FILES
  ${PROJECT_SOURCE_DIR}/resources/data/tema.mid
  ${PROJECT_SOURCE_DIR}/resources/data/Doorchm2.wav
  ${PROJECT_SOURCE_DIR}/resources/data/Buzz03.wav
  ${PROJECT_SOURCE_DIR}/resources/data/fanfare5.wav
  ${GAME_DIR}/data/meanings.txt
  ${GAME_DIR}/data/ja-meanings.txt
  DESTINATION ${KOTOBA_INSTALL_DATA_DIR}/data)
install(FILES ${GAME_DIR}/data/sets/proverbs.txt ${GAME_DIR}/data/sets/idioms.txt
        DESTINATION ${KOTOBA_INSTALL_DATA_DIR}/data/sets)
install(FILES ${PROJECT_SOURCE_DIR}/resources/help/コトバマゼッチャ.hlp
              ${PROJECT_SOURCE_DIR}/resources/help/コトバマゼッチャ.en.hlp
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
