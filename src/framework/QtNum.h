#pragma once
// Number text on control text: the number rules of logic/number_text.h on QString. Every number
// a window writes or reads goes through here, never through QLocale, QString::number(double),
// toDouble or printf, so that its text does not follow the desktop's locale.

#include "logic/number_text.h"

#include <QString>

namespace qnum {

inline double D(const QString& t) {
    return num::D(t.toStdString());
}
inline float S(const QString& t) {
    return num::S(t.toStdString());
}
inline std::int16_t I(const QString& t) {
    return num::I(t.toStdString());
}
inline std::int32_t L(const QString& t) {
    return num::L(t.toStdString());
}

inline QString text(double v) {
    return QString::fromStdString(num::text(v));
}
inline QString textSingle(float v) {
    return QString::fromStdString(num::textSingle(v));
}
inline QString text(long long v) {
    return QString::fromStdString(num::text(v));
}
inline QString text(int v) {
    return QString::fromStdString(num::text(v));
}
inline QString spaceText(double v) {
    return QString::fromStdString(num::spaceText(v));
}

inline QString q(const std::string& s) {
    return QString::fromStdString(s);
}
inline std::string s(const QString& t) {
    return t.toStdString();
}

} // namespace qnum
