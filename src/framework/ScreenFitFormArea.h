#pragma once
// A window's form shown in a scroll area over its client, and put back on the window as laid
// out: every control keeps its objectName, its place in the form, its stacking, its tab order
// and the window's focus.

#include <QSize>

class QScrollArea;
class QWidget;

namespace fit {

// Shows the form, of `form`, in a scroll area over a client of `client`; the window's own size
// and limits are left to its caller.
void showFormScrolled(QWidget* window, QSize form, QSize client);

// The form back on the window itself, as laid out, where it was scrolled.
void showFormAsLaidOut(QWidget* window);

} // namespace fit
