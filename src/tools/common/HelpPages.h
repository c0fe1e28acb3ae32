#pragma once
// The tools' help pages, one name per page. A tool's "Help" button shows its page by this
// name, so a misspelt page does not compile.

#include <QString>

namespace help {
inline const QString BOOSTTEXT = QStringLiteral("BOOSTTEXT");
inline const QString Boosttext2 = QStringLiteral("Boosttext2");
inline const QString Complextext = QStringLiteral("Complextext");
inline const QString Cooltext = QStringLiteral("Cooltext");
inline const QString ETEXT = QStringLiteral("ETEXT");
inline const QString esttext = QStringLiteral("esttext");
inline const QString Firetext = QStringLiteral("Firetext");
inline const QString Firetext2 = QStringLiteral("Firetext2");
inline const QString Fixtext = QStringLiteral("Fixtext");
inline const QString Gastext = QStringLiteral("Gastext");
inline const QString Htrtext1 = QStringLiteral("Htrtext1");
inline const QString Htrtext2 = QStringLiteral("Htrtext2");
inline const QString Hydranttext = QStringLiteral("Hydranttext");
inline const QString Kittext1 = QStringLiteral("Kittext1");
inline const QString Kittext2 = QStringLiteral("Kittext2");
inline const QString Lintext = QStringLiteral("Lintext");
inline const QString Medtext1 = QStringLiteral("Medtext1");
inline const QString Medtext2 = QStringLiteral("Medtext2");
inline const QString mixtext = QStringLiteral("mixtext");
inline const QString MTEXT = QStringLiteral("MTEXT");
inline const QString Recirctext = QStringLiteral("Recirctext");
inline const QString Recirctext2 = QStringLiteral("Recirctext2");
inline const QString Rooftext = QStringLiteral("Rooftext");
inline const QString Santext = QStringLiteral("Santext");
inline const QString Sewgtext = QStringLiteral("Sewgtext");
inline const QString softtext = QStringLiteral("softtext");
inline const QString Standtext = QStringLiteral("Standtext");
inline const QString strtext = QStringLiteral("strtext");
inline const QString strtext2 = QStringLiteral("strtext2");
inline const QString Sumptext = QStringLiteral("Sumptext");
inline const QString Szrtext = QStringLiteral("Szrtext");
inline const QString Thertext = QStringLiteral("Thertext");
inline const QString velocitytext = QStringLiteral("velocitytext");
inline const QString frmMedAddText = QStringLiteral("frmMedAddText");
} // namespace help
