# cmake --install <build> [--prefix <folder>]: the game, its resources, and its launcher entry and icon (which
# assets/desktop bakes). Nothing in it names the prefix, so the installed folder can be moved whole.
install(TARGETS korrino RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${KORRINO_RESOURCE_DIR}/ DESTINATION ${KORRINO_INSTALLED_DATA})
