#pragma once
// The program shows its dialogs modally, each in an event loop of its own inside the handler that
// asked for it: a test hands each dialog, as it comes up, to what a user does with it.

#include <QWidget>

#include <functional>

// Runs `act`, which brings up modal dialogs one after another, and gives each, as it comes up, to
// `hand` with its number among them (from 0). A dialog the hand left open is closed after it
// (cancelled, where it is a dialog), so no failed check leaves the program waiting in its loop.
// The number of dialogs that came up.
int eachModalDialog(const std::function<void()>& act,
                    const std::function<void(QWidget* dialog, int number)>& hand);
