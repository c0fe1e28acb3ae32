#pragma once
// Number text on control text: the number rules of logic/number_text.h on QString. Every number
// a window writes or reads goes through here, never through QLocale, QString::number(double),
// toDouble or printf, so that its text does not follow the desktop's locale.

#include "logic/number_text.h"

#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace qnum {

inline double readDouble(const QString& t) {
    return num::readDouble(t.toStdString());
}
inline float readSingle(const QString& t) {
    return num::readSingle(t.toStdString());
}
inline std::int16_t readInt16(const QString& t) {
    return num::readInt16(t.toStdString());
}
inline std::int32_t readInt32(const QString& t) {
    return num::readInt32(t.toStdString());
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

inline QString toQString(const std::string& s) {
    return QString::fromStdString(s);
}
inline std::string toStdString(const QString& t) {
    return t.toStdString();
}
inline QStringList toQStringList(const std::vector<std::string>& texts) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& t : texts)
        out << QString::fromStdString(t);
    return out;
}

// A box that the user types into and the program writes as well (a value sent over by another
// tool, an adder button). The box remembers the text the program put there; while it still
// shows that text, its reader takes it as the number it is, exponent form included, and text the
// user typed is read as typed input, which refuses an exponent.
inline constexpr char kProgramText[] = "programText";

inline void markProgramText(QLineEdit* box) {
    if (box) box->setProperty(kProgramText, box->text());
}
inline void setProgramText(QLineEdit* box, const QString& text) {
    box->setText(text);
    markProgramText(box);
}
inline bool isProgramText(const QLineEdit* box) {
    const QVariant written = box->property(kProgramText);
    return written.isValid() && written.toString() == box->text();
}
// The text of such a box for a reader of typed input: the program's exponent form is spelled
// out in plain digits, anything else is passed as it stands.
inline std::string inputText(const QLineEdit* box) {
    const std::string text = box->text().toStdString();
    if (isProgramText(box))
        if (std::optional<std::string> plain = num::plainText(text)) return *plain;
    return text;
}

} // namespace qnum
