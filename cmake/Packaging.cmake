# The Debian package of the program: cpack -G DEB in the build folder writes
# vendrimar_<version>_<arch>.deb, its dependencies computed from the binary by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME vendrimar)
set(CPACK_PACKAGE_VENDOR "The Vendrimar developers")
set(CPACK_PACKAGE_CONTACT "The Vendrimar developers <developers@vendrimar.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://vendrimar.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching simulator of the dynamics of a slider-crank mechanism")
# Debian's lines of the extended description are at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
  "Vendrimar integrates the equations of motion of a planar slider-crank\n\
mechanism by the fourth-order Runge-Kutta method and shows the animated\n\
mechanism, an oscillogram of the chosen quantities and the error of the\n\
total mechanical energy. Three models: elastic joints, the Lagrange\n\
equation of the rigid mechanism and a test rotor. The window is in Russian.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows' captions are laid out for Liberation Sans; the libraries come from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# Qt's own texts (a text box's menu, the file dialog) in Russian; without them they stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_GENERATOR DEB)
include(CPack)
