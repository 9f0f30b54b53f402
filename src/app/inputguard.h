#pragma once

// One click acts once. A screen that has just come into view ignores what a child did to the
// screen before it: the rest of a double-click or of a quick run of clicks at the same spot,
// the release of a mouse button pressed before the screen came, and the repeats of a key held
// down since then. A fresh click or key press acts at once. Alt with a letter never types
// that letter into a text field.
namespace InputGuard {

// Watches the input of the whole application from now on; later calls change nothing.
void install();

} // namespace InputGuard
