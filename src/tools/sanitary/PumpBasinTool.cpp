/*
 * Holds the one out-of-line helper that the two pump basin sizers share.
 */
#include "tools/sanitary/PumpBasinTool.h"

namespace pumpbasin {

void blank(std::initializer_list<QLineEdit*> boxes) {
    for (QLineEdit* box : boxes)
        box->setText(QStringLiteral(" "));
}

} // namespace pumpbasin
