// The gas piping sizer's data file: the byte layout against a hand-made file, what Open sets
// off in the window, round trips and refused files.
#include "tools/fuelgas/GasSizerRecord.h"

#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/FileBytes.h"
#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"
#include "tools/fuelgas/frmGas.h"
#include "tools/fuelgas/frmGasGrid.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using files::put;
using files::readAll;
using files::writeAll;

using GasSizerRecordFile = TempFiles;

using ui::click;
using ui::setText;
using ui::text;

// Row 0 of the tabulation grid, expected after a good Open, after a refused file and even after a
// cancelled Open.
const QStringList kHeadings = {"Section", "New Flow", "Tot.Flow", "Pipe Size", "% Loaded"};

// After WindowRegistry::destroyAll these helpers hand back a window at its designed starting
// texts, which the per-case resets rely on.
frmGas* sizer() {
    return WindowRegistry::get<frmGas>();
}
frmGasGrid* grid() {
    return WindowRegistry::get<frmGasGrid>();
}
QStringList rowOf(int row) {
    return ui::rowOf(grid()->table(), row);
}
// Looks up a control of the sizer by object name and reports whether it is visible.
bool shown(const char* name) {
    return ui::shown(sizer(), QString::fromLatin1(name));
}

// Offsets of the truth-value fields 10, 11, 14, 165 and 166.
constexpr int kLow = 84, kHigh = 92, kRegulatorShown = 116, kSteel = 1690, kCopper = 1700;

// A high-pressure job in copper, three sections logged, made by hand at the documented
// offsets.
QByteArray handMadeRecord() {
    // Every field is padded with spaces: 19 head fields fill offsets 0 to 239, 5 columns of 29
    // cells of 10 bytes fill 240 to 1689, and four tail fields of 10 bytes end at 1730.
    QByteArray r(1730, ' ');
    put(r, 0, 8, "150");
    put(r, 8, 8, "30");
    put(r, 16, 8, "1.5");
    put(r, 24, 8, "0.65");
    put(r, 32, 20, "5");
    put(r, 52, 8, "40");
    put(r, 60, 8, "3");
    put(r, 68, 8, "600");
    put(r, 76, 8, "0.75");
    put(r, kLow, 8, "False");
    put(r, kHigh, 8, "True");
    put(r, 100, 8, "600");
    put(r, 108, 8, "3");
    put(r, kRegulatorShown, 8, "True");
    put(r, 124, 20, "2025-01-02");
    put(r, 144, 60, "Boiler room");
    put(r, 204, 20, "G-7");
    put(r, 224, 8, "R1");
    put(r, 232, 8, "79.5");
    // Sections 1 to 3, each with a new flow of 200 and a running total of row times 200.
    for (int row = 1; row <= 3; ++row) {
        put(r, GasSizerRecord::cellOffset(row, 0), 10, QByteArray::number(row));
        put(r, GasSizerRecord::cellOffset(row, 1), 10, "200");
        put(r, GasSizerRecord::cellOffset(row, 2), 10, QByteArray::number(row * 200));
        put(r, GasSizerRecord::cellOffset(row, 3), 10, "0.75");
        put(r, GasSizerRecord::cellOffset(row, 4), 10, "79.5");
    }
    put(r, kSteel, 10, "False");
    put(r, kCopper, 10, "True");
    put(r, 1710, 10, "2100");
    put(r, 1720, 10, "3500");
    return r;
}

// The 168 fields are 19 head fields, then 145 grid cells starting at field 20 (offset 240), then 4
// tail fields; offsetOf counts from 0, so field 165 is index 164 at 1690.
TEST(GasSizerRecordLayout, LengthAndOffsets) {
    GasSizerRecord record(sizer());
    EXPECT_EQ(record.length(), 1730);
    EXPECT_EQ(record.fields().size(), 168);
    const int head[] = {0,  8,   16,  24,  32,  52,  60,  68,  76,  84,
                        92, 100, 108, 116, 124, 144, 204, 224, 232, 240};
    // The message prints the one-based field number next to the zero-based index that is checked.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(record.offsetOf(i), head[i]) << "field " << i + 1;
    for (int c = 0; c < 5; ++c)
        for (int r = 1; r <= 29; ++r)
            EXPECT_EQ(record.offsetOf(19 + 29 * c + (r - 1)), GasSizerRecord::cellOffset(r, c));
    const int tail[] = {1690, 1700, 1710, 1720};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(record.offsetOf(164 + i), tail[i]) << "field " << 165 + i;
}

// Opens the hand-made file, checks every box and flag it sets, saves it again byte for byte, then
// calculates one more section on top of it.
TEST_F(GasSizerRecordFile, HandMadeFileOpensAndSavesByteForByte) {
    const QString in = dir.filePath("job.dat");
    const QString out = dir.filePath("copy");
    writeAll(in, handMadeRecord());

    frmGas* w = sizer();
    click(w, "Option5"); // the flow unit is not stored and stays
    fakePlatform().openAnswers = {in};
    click(w, "cmdOpen");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    EXPECT_TRUE(grid()->isVisible());
    // Each box is paired with the text of its field, e.g. Text4 from field 1 (offset 0), Text13
    // and Text14 from offsets 100 and 108, Text1 from 232 and TEXT2 from 1710.
    const QStringList boxes = {"Text4",  "Combo1", "Text6",  "Text7",  "Text15", "Text8", "Text10",
                               "Text11", "Text12", "Text13", "Text14", "Text1",  "TEXT2"};
    const QStringList expected = {"150", "30",   "1.5", "0.65", "5",    "40",  "3",
                                  "600", "0.75", "600", "3",    "79.5", "2100"};
    for (int i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(text(w, boxes[i]), expected[i]) << boxes[i].toStdString();
    // The high-pressure handler ran (labels), the copper handler's 4000 gave way to the
    // stored limit.
    EXPECT_FALSE(ui::checked(w, "Option1"));
    EXPECT_TRUE(ui::checked(w, "Option2"));
    // The regulator box and its labels show because the stored high-pressure and regulator flags
    // are both true.
    EXPECT_TRUE(shown("Text15") && shown("Label22") && shown("Label23"));
    EXPECT_EQ(text(w, "Label13"), "P.S.I.");
    EXPECT_TRUE(ui::checked(w, "Option4"));
    // Text3 must hold the stored 3500 from offset 1720 rather than the copper handler's value, so
    // the stored limit has to be applied after the material option.
    EXPECT_EQ(text(w, "Text3"), "3500");
    EXPECT_TRUE(ui::checked(w, "Option5"));
    EXPECT_EQ(text(w, "Label14"), "Cubic Ft.per Minute");
    EXPECT_EQ(grid()->box("Text1")->text(), "2025-01-02");
    EXPECT_EQ(grid()->box("TEXT2")->text(), "Boiler room");
    EXPECT_EQ(grid()->box("Text3_0")->text(), "G-7");
    EXPECT_EQ(grid()->box("Text4")->text(), "R1");
    EXPECT_EQ(rowOf(0), kHeadings);
    EXPECT_EQ(rowOf(3), (QStringList{"3", "200", "600", "0.75", "79.5"}));
    // Only three sections were stored, so row 4 stays blank.
    EXPECT_EQ(rowOf(4), QStringList(5, ""));

    fakePlatform().saveAnswers = {out};
    click(w, "cmdSave");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    // The saved bytes must equal the input, so nothing the window recomputed on Open may change a
    // field.
    EXPECT_EQ(readAll(out), handMadeRecord());

    // The next press carries on at row 4 from the restored total (in CFH again).
    click(w, "Option6");
    // The new load of 40 is added to the stored running total of 600, giving a total of 640 in row
    // 4 and section number 4 in Text14.
    setText(w, "Text8", "40");
    click(w, "Command4");
    EXPECT_EQ(rowOf(4), (QStringList{"4", "40", "640", "0.75", "81.24"}));
    EXPECT_EQ(text(w, "TEXT2"), "2235");
    EXPECT_EQ(text(w, "Text14"), "4");
}

// The regulator box follows its own stored flag, while Label22 and the drop unit follow the
// high-pressure option: in case 2 Text15 shows while Label22 stays hidden, and in case 1 the
// reverse; lowercase "true", "0" and "-1" are read as truth values too.
TEST_F(GasSizerRecordFile, StoredFlagsDecideOptionsAndRegulatorBox) {
    const QString path = dir.filePath("flags.dat");
    struct Case {
        const char* low;
        const char* high;
        const char* regulatorShown;
        bool option1, option2, text15, label22;
        const char* dropUnit;
    } const cases[] = {
        {"False", "True", "False", false, true, false, true, "P.S.I."},
        {"False", "False", "True", false, false, true, false, "Inches W.C."},
        {"true", "0", "-1", true, false, true, false, "Inches W.C."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.low) + "/" + c.high + "/" + c.regulatorShown);
        // Each case opens into a fresh window so that no flag from the previous case can survive.
        WindowRegistry::destroyAll();
        QByteArray r = handMadeRecord();
        put(r, kLow, 8, c.low);
        put(r, kHigh, 8, c.high);
        put(r, kRegulatorShown, 8, c.regulatorShown);
        writeAll(path, r);
        fakePlatform().openAnswers = {path};
        click(sizer(), "cmdOpen");
        EXPECT_EQ(ui::checked(sizer(), "Option1"), c.option1);
        EXPECT_EQ(ui::checked(sizer(), "Option2"), c.option2);
        EXPECT_EQ(shown("Text15"), c.text15);
        EXPECT_EQ(shown("Label22"), c.label22);
        EXPECT_EQ(text(sizer(), "Label13"), c.dropUnit);
    }
}

// Fields longer than their width are cut from the right when saved: nine characters keep eight, 70
// characters of the project name keep 60, and a 12-character cell keeps 10.
TEST_F(GasSizerRecordFile, RoundTripCutsFieldsToWidth) {
    const QString path = dir.filePath("run.dat");
    frmGas* w = sizer();
    setText(w, "Text4", "100");
    setText(w, "Text6", "0.5");
    setText(w, "Text7", "0.65");
    setText(w, "Text8", "100");
    click(w, "Command4");
    setText(w, "Text13", "123.45678"); // nine characters in a field of eight
    grid()->box("TEXT2")->setText(QString(70, 'n'));
    grid()->table()->setTextMatrix(2, 1, "0123456789AB");
    fakePlatform().saveAnswers = {path};
    click(w, "cmdSave");
    const QByteArray bytes = readAll(path);
    ASSERT_EQ(bytes.size(), 1730);
    // A box holding one space is written as eight spaces, and after reopening Text8 reads as "",
    // so padding is stripped on read.
    EXPECT_EQ(bytes.mid(52, 8), "        "); // the single-space load box
    EXPECT_EQ(bytes.mid(100, 8), "123.4567");
    // The starting window has low pressure and steel checked and the regulator box hidden, and
    // these are written as padded "True" and "False".
    EXPECT_EQ(bytes.mid(kLow, 16), "True    False   ");
    EXPECT_EQ(bytes.mid(kRegulatorShown, 8), "False   ");
    EXPECT_EQ(bytes.mid(kSteel, 20), "True      False     ");

    WindowRegistry::destroyAll();
    w = sizer();
    fakePlatform().openAnswers = {path};
    click(w, "cmdOpen");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    EXPECT_EQ(text(w, "Text13"), "123.4567");
    EXPECT_EQ(text(w, "Text8"), "");
    // Text3 comes back as the steel default of 12000, and Text1 as the 85.72 percent loaded that
    // the calculation produced.
    EXPECT_EQ(text(w, "Text3"), "12000");
    EXPECT_EQ(text(w, "Text1"), "85.72");
    EXPECT_EQ(grid()->box("TEXT2")->text(), QString(60, 'n'));
    EXPECT_EQ(grid()->table()->TextMatrix(2, 1), "0123456789");
    EXPECT_EQ(rowOf(1), (QStringList{"1", "100", "100", "0.75", "85.72"}));
}

// Saving over a 2000-byte file rewrites only the first 1730 bytes, leaving the last 270 'z' in
// place; the 108 bytes from 124 are the four project fields (20+60+20+8), stored as padded blanks.
TEST_F(GasSizerRecordFile, SavingKeepsTheTailOfALongerFileAndTheLogsStartingTexts) {
    const QString path = dir.filePath("long.dat");
    writeAll(path, QByteArray(2000, 'z'));
    fakePlatform().saveAnswers = {path};
    click(sizer(), "cmdSave"); // the log does not exist yet: its starting texts are stored
    const QByteArray bytes = readAll(path);
    ASSERT_EQ(bytes.size(), 2000);
    EXPECT_EQ(bytes.mid(1730), QByteArray(270, 'z'));
    EXPECT_EQ(bytes.mid(124, 108), QByteArray(108, ' '));
    EXPECT_EQ(bytes.mid(240, 1450), QByteArray(1450, ' '));
    // Saving fills the fields from the log without showing the tabulation window.
    EXPECT_FALSE(grid()->isVisible());
}

// A truth field holding other text, a blank flag, a 1000-byte file and an empty file are all
// refused with the same message as a cancelled dialog, and no widget is written, so the typed 75
// and the grid cell stay.
TEST_F(GasSizerRecordFile, RefusedFilesLeaveTheWindowUnchanged) {
    QByteArray foreign = handMadeRecord();
    put(foreign, kSteel, 10, "Kitchen"); // the last truth field holds none
    QByteArray blankFlag = handMadeRecord();
    put(blankFlag, kLow, 8, "");
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"foreign", foreign},
        {"blank flag", blankFlag},
        {"short", handMadeRecord().left(1000)},
        {"empty", QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WindowRegistry::destroyAll();
        // Clears the messages and dialog answers left over from the previous case.
        fakePlatform().reset();
        const QString path = dir.filePath(c.name);
        writeAll(path, c.bytes);
        frmGas* w = sizer();
        setText(w, "Text4", "75");
        grid()->table()->setTextMatrix(1, 0, "kept");
        fakePlatform().openAnswers = {path};
        click(w, "cmdOpen");
        EXPECT_EQ(fakePlatform().messageTexts(), QStringList{"You canceled your selection!"});
        EXPECT_EQ(text(w, "Text4"), "75");
        EXPECT_EQ(text(w, "Text6"), " ");
        EXPECT_TRUE(ui::checked(w, "Option1"));
        EXPECT_EQ(text(w, "Text3"), "12000");
        EXPECT_EQ(grid()->table()->TextMatrix(1, 0), "kept");
        EXPECT_EQ(rowOf(0), kHeadings);
    }
}

// With no answer queued, both dialogs count as cancelled; Open still creates the tabulation window
// hidden, with its headings already written, and Save opens exactly one dialog before its message.
TEST_F(GasSizerRecordFile, CancelledDialogsShowTheirMessages) {
    frmGas* w = sizer();
    click(w, "cmdOpen");
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList{"You canceled your selection!"});
    ASSERT_NE(WindowRegistry::find<frmGasGrid>(), nullptr);
    EXPECT_FALSE(grid()->isVisible());
    EXPECT_EQ(rowOf(0), kHeadings); // written before the dialog

    fakePlatform().reset();
    click(w, "cmdSave");
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList{"You didn't save anything!"});
    EXPECT_EQ(fakePlatform().saveDialogs, 1);
}

} // namespace
