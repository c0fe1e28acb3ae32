#pragma once
// The editable combo box of the layouts. It is a QComboBox in every way a caller or a tool
// outside the program can see (its class name included), built without the completer and
// popup list that QComboBox::setEditable(true) makes at once: the window never completes
// typed text from the list (what the user types is the value), and the list is built when it
// is first dropped down. A window with twenty such boxes opened a third slower for them.

#include <QComboBox>

class EditCombo : public QComboBox {
  public:
    explicit EditCombo(QWidget* parent = nullptr);

  protected:
    void changeEvent(QEvent* event) override;
};
