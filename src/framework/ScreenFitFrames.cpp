#include "framework/ScreenFitFrames.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace fit {

namespace {

struct SeenFrames {
    std::optional<Frame> fixed;
    std::optional<Frame> resizable;
};

SeenFrames& seenFrames() {
    static SeenFrames seen;
    return seen;
}

std::optional<Frame>& seenFrame(bool fixed) {
    return fixed ? seenFrames().fixed : seenFrames().resizable;
}

// The frame of another framed window of the program on the screen: the same window system
// draws them all alike.
std::optional<Frame> otherWindowsFrame(const QWidget* window) {
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w == window || !w->isVisible() || !hasFrame(w)) continue;
        const Frame m = frameNow(w);
        if (m.top > 0) return m;
    }
    return std::nullopt;
}

} // namespace

bool hasFrame(const QWidget* window) {
    return !(window->windowFlags() & Qt::FramelessWindowHint) &&
           window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip &&
           window->windowType() != Qt::SplashScreen;
}

Frame frameNow(const QWidget* window) {
    if (const QWindow* handle = window->windowHandle()) {
        const QMargins m = handle->frameMargins();
        return {m.left(), m.top(), m.right(), m.bottom()};
    }
    const QRect f = window->frameGeometry();
    const QRect g = window->geometry();
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

void noteFrame(const QWidget* window, bool fixed, const Frame& frame) {
    if (!hasFrame(window)) return;
    // Nothing framed is news only where nothing was seen framed before: a window manager may
    // frame a window a moment after it shows.
    if (!frame.drawn() && seenFrame(fixed) && seenFrame(fixed)->drawn()) return;
    seenFrame(fixed) = frame;
}

bool noteFrameOfEveryKind(const Frame& frame) {
    const bool changed = seenFrames().fixed != frame || seenFrames().resizable != frame;
    seenFrames() = {frame, frame};
    return changed;
}

Frame plannedFrame(const QWidget* window, bool fixed, bool isFixed) {
    if (!hasFrame(window)) return {};
    const Frame own = window->isVisible() ? frameNow(window) : Frame{};
    if (own.drawn() && isFixed == fixed) return own;
    if (const std::optional<Frame>& seen = seenFrame(fixed)) return *seen;
    if (own.drawn()) return own;
    if (const std::optional<Frame> other = otherWindowsFrame(window)) return *other;
    if (const std::optional<Frame>& seen = seenFrame(!fixed)) {
        if (!seen->drawn()) return {};
    }
    // Nothing shown yet: the style's title bar and frame, which the frame the window system
    // draws is checked against once the window is up.
    const QStyle* style = window->style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return {border, title + border, border, border};
}

bool frameKnown(const QWidget* window) {
    if (!hasFrame(window)) return false;
    return seenFrames().fixed || seenFrames().resizable || otherWindowsFrame(window);
}

} // namespace fit
