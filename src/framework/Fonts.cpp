/*
 * Points the generic families "Sans Serif" and "Serif" at the first installed face of their
 * candidate lists; a family with none installed keeps its default.
 */
#include "framework/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

void installFontSubstitutes() {
    const QStringList installed = QFontDatabase::families();
    auto substitute = [&](const QString& generic, const QStringList& candidates) {
        for (const QString& face : candidates) {
            if (installed.contains(face)) {
                QFont::insertSubstitution(generic, face);
                // Stopping at the first installed face gives Arial precedence over Liberation
                // Sans.
                return;
            }
        }
    };
    substitute(QStringLiteral("Sans Serif"),
               {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    substitute(QStringLiteral("Serif"),
               {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
}
