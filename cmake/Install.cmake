# The installed game finds share/marovane from where its program lies, so the tree can be moved as a whole.
install(TARGETS marovane DESTINATION bin)
# The installed copy goes without its symbols; the one in the build folder keeps them for the debugger.
if(CMAKE_STRIP)
    install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-all \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/marovane\"
                                  COMMAND_ERROR_IS_FATAL ANY)")
endif()
install(DIRECTORY assets DESTINATION share/marovane)
install(DIRECTORY ${MAROVANE_SHARE}/baked DESTINATION share/marovane)
install(FILES packaging/marovane.desktop DESTINATION share/applications)
install(FILES assets/Halvoren/AppIcon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME marovane.svg)
install(FILES /usr/share/doc/fonts-quicksand/copyright DESTINATION share/marovane/baked/Fonts RENAME LICENSE.txt)
