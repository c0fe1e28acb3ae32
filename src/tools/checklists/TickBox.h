#pragma once
// The check box of a checklist row. A file may set it greyed (value 2); a click only ever
// moves it between cleared and ticked, a greyed box becoming ticked.

#include <QCheckBox>

class TickBox : public QCheckBox {
    Q_OBJECT
  public:
    using QCheckBox::QCheckBox;

  protected:
    void nextCheckState() override {
        setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
};
