#pragma once
// Settings of Qt's Wayland platform that the program gives itself, where its user has not set
// them: read as the platform makes each window, so they must be in place before the application
// object exists. Elsewhere they change nothing.

// Call once, first thing in main(), before the QApplication is made.
void useWaylandSettings();
