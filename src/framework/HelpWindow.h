#pragma once
// The help window family: one or two typeset pages of a tool's help, sometimes with a
// "Continue" button to the second page. One class, configured by the member table.

#include <QString>
#include <QWidget>

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(const QString& name); // one of the members
};

// Shows the help window `name` (e.g. "Szrtext"), creating it on first use; modeless, no
// owner, content unchanged when already open.
void showHelp(const QString& name);

// The member names, for tests.
QStringList helpWindowNames();
