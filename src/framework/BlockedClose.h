#pragma once
// No window closes while a modal dialog that blocks it runs. The program's dialogs run in a loop
// of their own inside the handler of the window they serve, and a window closed is deleted (the
// registry's windows are): the window would take its dialog, a child of it, along, and its
// handler would go on for a window that is gone. Under X11 Qt itself refuses a window manager's
// close of a blocked window; a Wayland compositor's close (xdg_toplevel.close) reaches Qt 6.4 as
// the window's own QWindow::close(), which Qt lets through. The program refuses it the same
// under every window system. The dialog itself, and the windows that belong to it, stay the
// user's to close: a dialog's close box cancels it.

class QWidget;

// Whether a modal dialog other than `window` blocks it: `window` is neither the dialog nor a
// window of the dialog's own. The program's modal dialogs are all application-modal.
bool blockedByModalDialog(const QWidget* window);

// Installs the refusal on the running application, once; later calls do nothing.
void refuseClosingBlockedWindows();
