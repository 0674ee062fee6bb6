// WindowShortcuts.h - the main window's keys: F5 renders, F11 switches full screen on and
// off, Ctrl+Q quits. Tab and Space reach and press the panel's buttons (PanelWidgets).
#pragma once

namespace orvanta {

class TForm1;

// Active while the main window is: the panel or the 3D view has the keys. F5 presses the
// Render button itself, so that the key runs exactly what a click runs, error guard
// included. Ctrl+Q closes the main window, which ends the program.
void AddWindowShortcuts(TForm1& form);

} // namespace orvanta
