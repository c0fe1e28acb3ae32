#pragma once
// The paths each tool tries first for the system calculator, in the tool's own order; where
// none of them exists, the desktop's calculator is started (launchCalculator).

#include <QStringList>

namespace calculator {
// Most tools.
inline const QStringList kPaths = {QStringLiteral("c:\\windows\\calc.exe"),
                                   QStringLiteral("c:\\WINNT\\SYSTEM32\\CALC.EXE"),
                                   QStringLiteral("c:\\WINDOWS\\SYSTEM32\\CALC.EXE")};
// The water softener and the kitchen heater.
inline const QStringList kPathsAlt = {QStringLiteral("c:\\windows\\calc.exe"),
                                      QStringLiteral("c:\\WINDOWS\\SYSTEM32\\CALC.EXE"),
                                      QStringLiteral("c:\\WINNT\\SYSTEM32\\CALC.EXE")};
// The standpipe friction loss calculator.
inline const QStringList kPathsStandpipe = {QStringLiteral("c:\\windows\\calc.exe"),
                                            QStringLiteral("c:\\WINNT\\SYSTEM32\\CALC.EXE"),
                                            QStringLiteral("c:\\SYSTEM32\\CALC.EXE")};
} // namespace calculator
