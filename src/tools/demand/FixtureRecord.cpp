#include "tools/demand/FixtureRecord.h"

namespace {

QList<RecordField> fixtureFields(QWidget* fixture) {
    auto self = [fixture]() -> QWidget* { return fixture; };
    QList<RecordField> f;
    auto text = [&](int width, std::initializer_list<const char*> controls) {
        for (const char* control : controls)
            f.append(textField(width, self, QString::fromLatin1(control)));
    };
    auto visible = [&](std::initializer_list<const char*> controls) {
        for (const char* control : controls)
            f.append(visibleField(8, self, QString::fromLatin1(control)));
    };

    // Left half: quantities, unit column 1, unit column 2, each from "Water Closet - Tank" to
    // user row L1, with "Pot/Pan Sink" in eighth place.
    text(8, {"TEXT2_20", "Text3_44", "TEXT2_19", "Text3_45", "TEXT2_18", "Text3_46", "TEXT2_17",
             "Text3_47", "TEXT2_27", "TEXT2_16", "TEXT2_21", "Text3_43", "Text3_50", "TEXT2_14",
             "TEXT2_12", "TEXT2_26", "TEXT2_42", "TEXT2_46", "TEXT2_67"});
    text(8, {"TEXT2_36", "Text3_58", "TEXT2_37", "Text3_59", "TEXT2_38", "Text3_60", "TEXT2_39",
             "Text3_61", "Text3_64", "TEXT2_40", "TEXT2_35", "Text3_57", "Text3_68", "TEXT2_43",
             "TEXT2_47", "TEXT2_48", "TEXT2_51", "TEXT2_53", "TEXT2_68"});
    text(8, {"TEXT2_6", "Text3_6", "TEXT2_5", "Text3_5", "TEXT2_4", "Text3_4", "TEXT2_3", "Text3_3",
             "TEXT2_13", "TEXT2_2", "TEXT2_7", "Text3_7", "Text3_0", "TEXT2_0", "TEXT2_49",
             "TEXT2_50", "TEXT2_52", "TEXT2_54", "TEXT2_69"});
    // Right half, from "Wall Hydrant" to user row R1 with "Combo Fixtures" last but one. The
    // quantity run holds copies of other boxes in the places of "Scrub Sink (ea. Station)" to
    // "Pot/Pan Washer"; those quantities follow the user rows further on.
    text(8, {"TEXT2_28", "Text3_28", "Text3_2", "TEXT2_41", "TEXT2_67", "TEXT2_30", "TEXT2_31",
             "TEXT2_31", "Text3_52", "TEXT2_32", "Text3_53", "TEXT2_23", "TEXT2_29", "Text3_25",
             "TEXT2_55", "TEXT2_56", "TEXT2_57", "TEXT2_58", "TEXT2_70"});
    text(8, {"TEXT2_34", "Text3_56", "Text3_1", "TEXT2_41", "Text3_67", "TEXT2_30", "Text3_51",
             "TEXT2_31", "Text3_52", "TEXT2_32", "Text3_53", "TEXT2_33", "Text3_54", "Text3_55",
             "TEXT2_59", "TEXT2_60", "TEXT2_61", "TEXT2_62", "TEXT2_71"});
    text(8, {"TEXT2_44", "Text3_14", "Text3_8", "TEXT2_1", "TEXT2_8", "Text3_12", "TEXT2_11",
             "Text3_11", "Text3_10", "TEXT2_10", "Text3_9", "TEXT2_9", "TEXT2_45", "Text3_15",
             "TEXT2_63", "TEXT2_64", "TEXT2_65", "TEXT2_66", "TEXT2_72"});
    // Project fields, demands and results, the names of user rows L1 and R1.
    text(20, {"Text4"});
    text(80, {"Text5"});
    text(20, {"Text6"});
    text(8, {"Text1_2", "Text1_0", "Text9", "Text10", "Text11", "Text12", "Text1_1", "Text7",
             "Text8"});
    // The unit mode: putting an option back that was not selected runs its mode switch, before
    // the visibility, totals and headers that follow are put back.
    f.append(optionField(8, self, QStringLiteral("Option1")));
    f.append(optionField(8, self, QStringLiteral("Option2")));
    visible({"Frame2_0", "Label35", "Label36", "Text13", "Text14"});
    text(8, {"Text13", "Text14", "Label29_2", "Label29_4", "Label29_3", "Label29_5"});
    visible({"Command3", "Command4"});
    // User rows L2-L4 and R2-R4.
    text(8, {"Text15", "Text16", "Text17"});
    text(30, {"Text18", "Text19", "Text20"});
    text(8, {"Text21", "Text22", "Text23", "Text24", "Text25", "Text26", "Text27", "Text28",
             "Text29"});
    text(30, {"Text30", "Text31", "Text32"});
    text(8, {"Text33", "Text34", "Text35", "Text36", "Text37", "Text38"});
    // Quantities of "Scrub Sink (ea. Station)" to "Pot/Pan Washer", "Bathroom Groups", user
    // row R5.
    text(8, {"TEXT2_15", "TEXT2_22", "Text3_38", "TEXT2_25", "Text3_39", "Text3_40", "TEXT2_24",
             "Text3_41", "Text39", "Text40", "Text41", "Text42"});
    text(30, {"Text43"});
    text(8, {"Text44", "Text45"});
    return f;
}

} // namespace

FixtureRecord::FixtureRecord(QWidget* fixture) : DataRecord(fixture, fixtureFields(fixture)) {}
