#pragma once
#include "shell/ToolWindow.h"

// Placeholder until the splash window lands.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    frmSplash() = default;
};
