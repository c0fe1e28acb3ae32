#pragma once
// How the window tests on real screens name a window and a size in what they report.

#include <QSize>
#include <QWidget>

#include <string>

// The window's object name, else its class.
inline std::string nameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName().toStdString();
}

inline std::string sizeText(QSize size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}
