#pragma once
// The roles a screen reader is told: the two windows are frames (top-level windows, as a main
// window is), the picture boxes are graphics. Qt would report both as plain client areas.

namespace vendrimar::ui {

// Installs the roles for every window created from now on; calling it again changes nothing.
void installAccessibleRoles();

}  // namespace vendrimar::ui
