#pragma once
// A window's form shown in a scroll area over its client, and put back on the window as laid
// out: every control keeps its objectName, its place in the form, its stacking, its tab order
// and the window's focus.

#include <QSize>

class QScrollArea;
class QWidget;

namespace fit {

// Shows the form, of `form`, in a scroll area over a client of `client`: `area`, where the form
// is in one already, else a new one; gives the area. The window's own size and limits are left
// to its caller.
QScrollArea* showFormScrolled(QWidget* window, QScrollArea* area, QSize form, QSize client);

// The form back on the window itself, as laid out, out of `area`, where it was scrolled.
void showFormAsLaidOut(QWidget* window, QScrollArea* area);

} // namespace fit
