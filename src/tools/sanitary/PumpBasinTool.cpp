#include "tools/sanitary/PumpBasinTool.h"

namespace pumpbasin {

void blank(std::initializer_list<QLineEdit*> boxes) {
    for (QLineEdit* box : boxes)
        box->setText(QStringLiteral(" "));
}

QList<RecordField> recordFields(QWidget* tool, const QString& dfuBox,
                                const QString& pumpLabelCaption, const QString& pumpLabelBox) {
    auto self = [tool]() -> QWidget* { return tool; };
    auto text = [&](int width, const char* control) {
        return textField(width, self, QString::fromLatin1(control));
    };
    QList<RecordField> f = {text(20, "Text6"), text(20, "Text8"), text(60, "Text7")};
    if (!dfuBox.isEmpty()) f.append(textField(8, self, dfuBox));
    // Inputs from the top of the Input frame down, then the results: the left-hand boxes,
    // the two right-hand ones, the three sentences.
    for (const char* control :
         {"Text1", "TEXT2", "Text3_0", "Combo3", "Combo1", "Text9", "Combo2", "Text10", "Text11",
          "Text12", "Text16", "Text17", "Text13", "Text14", "Text4", "Text5", "Text15"})
        f.append(text(8, control));
    f.append(textField(20, self, pumpLabelCaption));
    f.append(textField(20, self, pumpLabelBox));
    return f;
}

} // namespace pumpbasin
