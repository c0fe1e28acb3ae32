#pragma once
// Settings of Qt's Wayland platform that the program gives itself, where its user has not set
// them: read as the platform makes each window, so they are put in the environment before the
// application object exists. Under other window systems they change nothing, and the programs
// it starts (a desktop calculator, a Qt program too) get the environment without them.

#include <QProcessEnvironment>

// Call once, first thing in main(), before the QApplication is made.
void useWaylandSettings();

// The program's environment as it is now, less the settings it gave itself; a setting its user
// had is kept.
QProcessEnvironment environmentForStartedPrograms();
