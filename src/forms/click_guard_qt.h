// A click that closes a window is meant for that window.
//
// A double click on a button that closes its window (a save, "OK") would
// give its second click to whatever window comes to lie under the mouse
// once the first has closed it, a window the user has not even seen yet.
// So when a window closes while the mouse button that was released in it
// last is the last input, every press at the place the window took on the
// screen is kept from the windows beneath for the double-click time of the
// desktop (with the release that ends it).  Keys and clicks elsewhere go on
// as ever.
#pragma once

class QWidget;

namespace zv {

// The dialog base calls it as a window hides (once installed, the program
// watches the mouse releases for it).
void WindowHidden(QWidget& window);
void InstallClickGuard();

} // namespace zv
