#pragma once
// Which sizes of a window are the program's own: what the fit remembers of its own asks, and the
// one rule that tells from it whether a size the window system reports is one the program gave.
// A size from outside (a tile, its user's drag) is never the program's, so the fit asks nothing
// of a window standing at one under a compositor. Plain values, told of the window system's
// reports in their order, with no clock: a remembered size counts until the report that answers
// the ask it was kept for, and at no other.

#include <QSize>

namespace fit {

// What Qt's own conversion at a scale of `ratio` gives back of a size the program gave: the
// window system's pixels are the size times the ratio, rounded, and a size the window system
// reports in them comes back divided by it, rounded (405 at 125 % is 506 pixels and back 405;
// 505 and 507 pixels are 404 and 406).
QSize convertedBack(QSize given, qreal ratio);

// How Qt converts a window's size to the window system's pixels and back: at the window's
// `ratio`; and whether the size goes through a conversion besides Qt's own of it, which may take
// a logical pixel either way at a fractional scale: Qt's own frame under a compositor that draws
// none (weston), whose margins Qt converts on their own, the client being what remains (405 x
// 443 comes back 404 x 442 at 125 %), or, under X11, a window manager's size steps.
struct Conversion {
    qreal ratio = 1;
    bool pixelOff = false;
};

// Whether `size` is what Qt's conversion gives back of `given`: exactly it, but for the pixel of a
// conversion besides Qt's.
bool convertedFrom(QSize size, QSize given, Conversion conversion);
// Whether `size` lies within a logical pixel of `given` at a fractional scale, exactly it at a
// whole one: a compositor's restore of the size the window last stood at of its own.
bool restoredFrom(QSize size, QSize given, qreal ratio);

class OwnSizes {
  public:
    // The fit asks `asked` of a window standing at `before`, a size of the program's own (none
    // where the window is not up). `answered`: with it the program sent the compositor what it
    // answers with a configure of the size it last had (a change of the window's limits or
    // buttons, which makes Qt ask the decorations anew; a frame at the area's whole breadth or
    // height, which kwin keeps inside the area itself): until the decision on that configure,
    // `before` is still the program's. A plain change of size gets no configure, and nothing
    // waits for one.
    void asked(QSize asked, QSize before, bool answered);
    // The fit keeps the size the window has, or a size from outside came: from now on nothing is
    // remembered as the program's.
    void forget();
    // The fit's own size of now (its latest ask), none once forgotten.
    QSize client() const { return client_; }

    // Under a compositor, a configure came (Qt tells each by a spontaneous state change of the
    // window, before its size).
    void configured();
    // The window system let the window go from maximised or full screen: its next report outside
    // a hold is the restore, which gives back the size the window had.
    void letGo();
    // A decision on the window's reports starts, and ends: `restoreAnswered`, it was on the
    // report that answers a let-go. The size kept for a configure counts at the decision on the
    // configure it waited for, and no longer unless the fit asked again meanwhile.
    void deciding();
    void decided(bool restoreAnswered);
    // The window stands, outside a hold, at a size Qt's conversion made of the fit's own: the size
    // a compositor restores it to later.
    void standsAt(QSize size);

    // The one rule: `size` is what Qt's conversion gives back of the fit's own size or of `form`
    // (the form's size as the fit last decided it); at the decision on the configure an ask
    // waited for, of the size before that ask; and at the report that answers a let-go, of the
    // size the window last stood at of its own, within a logical pixel at a fractional scale
    // (that size was a conversion of the fit's already, and the restore converts it once more:
    // 404 x 442 came back 403 x 442 at 125 % under weston). Nothing else: a tile or a user's size
    // a pixel off the program's is theirs.
    bool own(QSize size, QSize form, Conversion conversion) const;
    // A size of the program's own the window stands at that is not the fit's exactly is asked
    // back, once per such size (Qt may answer with the same size again).
    bool askBack(QSize size, QSize form, Conversion conversion);
    // The program's own change of the form: the size asked back may be asked again.
    void formChanged() { askedBack_ = QSize(); }

  private:
    QSize client_;
    // The size before an ask the compositor answers with a configure, until the decision on it.
    QSize former_;
    bool configureDue_ = false;
    bool configureCame_ = false;
    bool formerCounts_ = false;
    // The size the window last stood at of the fit's own, and whether a restore is to come.
    QSize stood_;
    bool restoreDue_ = false;
    QSize askedBack_;
};

} // namespace fit
