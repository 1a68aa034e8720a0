# Installing like a Debian tool: `cmake --install build` puts kestrel in
# bin/ and its man page in share/man/man1/; `cpack -G DEB` (in build/)
# makes a .deb whose dependencies dpkg-shlibdeps reads off the binary
# (libncursesw6, libtinfo6, the C and C++ runtimes).
include(GNUInstallDirs)

install(TARGETS kestrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The man page carries the version; it is installed compressed, as Debian
# keeps man pages (man reads kestrel.1.gz as kestrel.1).
configure_file(${CMAKE_SOURCE_DIR}/doc/kestrel.1.in ${CMAKE_BINARY_DIR}/kestrel.1 @ONLY)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/kestrel.1.gz
  COMMAND gzip -9 -n -c ${CMAKE_BINARY_DIR}/kestrel.1 > ${CMAKE_BINARY_DIR}/kestrel.1.gz
  DEPENDS ${CMAKE_BINARY_DIR}/kestrel.1
  COMMENT "Compressing the man page")
add_custom_target(manpage ALL DEPENDS ${CMAKE_BINARY_DIR}/kestrel.1.gz)
install(FILES ${CMAKE_BINARY_DIR}/kestrel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_PACKAGE_NAME kestrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen editor for the caller menus of a DOS-era BBS")
set(CPACK_PACKAGE_DESCRIPTION
    "Kestrel edits the .MNU caller menus of a bulletin-board system, their text\nscreens and prompt lines, on an 80 x 25 text screen, and writes every byte\nas the BBS reads it.")
set(CPACK_PACKAGE_CONTACT "Kestrel maintainers <maintainers@kestrel.invalid>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
