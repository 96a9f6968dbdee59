# The installed game finds share/marovane from where its program lies, so the tree can be moved as a whole.
install(TARGETS marovane DESTINATION bin)
install(DIRECTORY assets DESTINATION share/marovane)
install(DIRECTORY ${MAROVANE_SHARE}/baked DESTINATION share/marovane)
install(FILES packaging/marovane.desktop DESTINATION share/applications)
install(FILES assets/Halvoren/AppIcon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME marovane.svg)
install(FILES /usr/share/doc/fonts-quicksand/copyright DESTINATION share/marovane/baked/Fonts RENAME LICENSE.txt)
