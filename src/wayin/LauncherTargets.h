#pragma once
// The windows that the launcher's buttons show, by window name. A window that is not in the
// table has no tool behind it yet, and its button stays disabled.

#include <QString>

#include <functional>

// Shows the window `name` (creating it on first use); empty when no such tool is built.
std::function<void()> launcherTarget(const QString& windowName);
