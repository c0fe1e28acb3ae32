// The medical gases pipe sizer's data file: the byte layout against hand-made files, what
// Open sets off in the window, round trips and refused files.
#include "tools/medgas/MedSizerRecord.h"

#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/FileBytes.h"
#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"
#include "tools/medgas/frmMed.h"
#include "tools/medgas/frmMedGrid.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using files::put;
using files::readAll;
using files::writeAll;

using ui::click;
using ui::setText;
using ui::text;

// Grid headings that opening writes into row 0, even when the open is then refused or cancelled.
const QStringList kHeadings = {"Section", "New Flow", "Tot.Flow", "Pipe Size", "% Loaded"};

// After WindowRegistry::destroyAll, the next call yields a newly built window. This is how tests
// get a sizer in its designed state.
frmMed* sizer() {
    return WindowRegistry::get<frmMed>();
}
frmMedGrid* grid() {
    return WindowRegistry::get<frmMedGrid>();
}
QStringList rowOf(int row) {
    return ui::rowOf(grid()->table(), row);
}
bool shown(const char* name) {
    return ui::shown(sizer(), QString::fromLatin1(name));
}

// Offsets of the flags: the six gases, then the ten shown states.
constexpr int kGasFlags[] = {136, 144, 152, 160, 168, 176}; // Option1 to Option6
// Ten shown-state flags follow the gases at 8-byte steps from 280 to 352. Reading accepts True in
// any letter case and "0" as hidden, as the files below use.
constexpr int kText8Shown = 280, kText5Shown = 288, kCalculatorShown = 296, kLabel9Shown = 304,
              kLabel8Shown = 312, kLabel14Shown = 320, kLabel16Shown = 328, kCloseCalcShown = 336,
              kOpenCalcShown = 344, kPanelShown = 352;

// The record of a window in its designed state with the flow calculator panel open: NUL in
// the reserved fields, blanks in the empty ones.
QByteArray designedRecord() {
    // The record is 1952 bytes: spaces, then NUL over the reserved runs at 0 (80 bytes), 208 (8)
    // and 1942 (10). These are fields 1 to 3, 20 and 194 in FieldTable.
    QByteArray r(1952, ' ');
    for (const auto& [at, width] : {std::pair{0, 80}, std::pair{208, 8}, std::pair{1942, 10}})
        r.replace(at, width, QByteArray(width, '\0'));
    put(r, 88, 8, "20");
    for (int at : {112, 120, 128, 216, 224, 232, 240, 248, 256})
        put(r, at, 8, "0");
    for (int at : kGasFlags)
        put(r, at, 8, "False");
    // Option2 is the designed gas, so its flag alone is True.
    put(r, kGasFlags[1], 8, "True");
    put(r, 184, 8, "P.S.I.");
    put(r, 192, 8, "P.S.I.G.");
    put(r, 200, 8, "LPM or SCFM");
    put(r, 272, 8, "100");
    for (int at : {kText8Shown, kText5Shown, kLabel9Shown, kLabel8Shown, kLabel14Shown,
                   kLabel16Shown, kOpenCalcShown})
        put(r, at, 8, "False");
    for (int at : {kCalculatorShown, kCloseCalcShown, kPanelShown})
        put(r, at, 8, "True");
    put(r, 444, 8, "P.S.I.");
    put(r, 452, 8, "P.S.I.G.");
    put(r, 460, 8, "Regulator Outlet Pressure: ");
    put(r, 476, 8, "0");
    put(r, 484, 8, "0");
    return r;
}

class MedRecord : public TempFiles {
  protected:
    // The answer is queued first, then consumed by the dialog the click opens.
    void saveAs(const QString& file) {
        fakePlatform().saveAnswers << file;
        click(sizer(), "SaveAs");
    }
    void open(const QString& file) {
        fakePlatform().openAnswers << file;
        click(sizer(), "Open");
    }
};

TEST_F(MedRecord, FieldTable) {
    MedSizerRecord& r = sizer()->record();
    EXPECT_EQ(r.length(), MedSizerRecord::kLength);
    EXPECT_EQ(r.fields().size(), MedSizerRecord::kFields);
    // Fields 1 to 3, 20 and 194 are the layout's reserved room.
    for (int field = 1; field <= MedSizerRecord::kFields; ++field)
        EXPECT_EQ(r.fields()[MedSizerRecord::index(field)].kind == RecordField::Reserved,
                  field <= 3 || field == 20 || field == 194)
            << field;
    // Pairs of field number and byte offset. Fields 4 to 20 step by 8 bytes, and the text fields
    // from 39 on vary in width; field 41 at 428 follows the 60-byte field 40.
    const std::pair<int, int> offsets[] = {{4, 80},   {11, 136}, {17, 184},   {21, 216},  {29, 280},
                                           {39, 360}, {40, 368}, {41, 428},   {46, 468},  {48, 484},
                                           {49, 492}, {78, 782}, {193, 1932}, {194, 1942}};
    for (const auto& [field, offset] : offsets)
        EXPECT_EQ(r.offsetOf(MedSizerRecord::index(field)), offset) << field;
    // Grid cells are 10 bytes wide. Row 1, column 1 starts at 782 (field 78), and row 29, column 4
    // ends where reserved field 194 begins at 1942.
    EXPECT_EQ(MedSizerRecord::cellOffset(1, 1), 782);
    EXPECT_EQ(MedSizerRecord::cellOffset(29, 4), 1932);
}

// A vacuum section, saved, against the same job put together byte by byte.
TEST_F(MedRecord, SaveWritesTheDocumentedLayout) {
    frmMed* w = sizer();
    click(w, "Option1");
    setText(w, "Text4", "150");
    setText(w, "Text6", "2");
    setText(w, "Text15", "15");
    setText(w, "Text17", "300");
    click(w, "Command4");
    click(w, "Command5"); // names the gas in the log
    setText(grid(), "Text1", "1/2/25");
    setText(grid(), "TEXT2", "Clinic wing");
    setText(grid(), "Text3_0", "P-9");
    setText(grid(), "Text4", "R1");
    saveAs(path("vacuum.dat"));
    EXPECT_TRUE(fakePlatform().messageTexts().isEmpty());

    // Starts from the designed record and overwrites only the fields this vacuum job changes.
    QByteArray expected = designedRecord();
    put(expected, 80, 8, "150");
    put(expected, 96, 8, "2");
    put(expected, 104, 8, "15");
    put(expected, 112, 8, "1");
    put(expected, 120, 8, "300");
    put(expected, 128, 8, "6");
    put(expected, kGasFlags[0], 8, "True");
    put(expected, kGasFlags[1], 8, "False");
    for (int at : {184, 192, 444, 452})
        put(expected, at, 8, "Inches Hg.");
    put(expected, 216, 8, "300");
    put(expected, 224, 8, "1");
    put(expected, 360, 8, "1/2/25");
    put(expected, 368, 60, "Clinic wing");
    put(expected, 428, 8, "P-9");
    put(expected, 436, 8, "R1");
    put(expected, 460, 8, "Vacuum Pressure Setting:");
    put(expected, 468, 8, "Vacuum");
    put(expected, 476, 8, "4039");
    put(expected, 484, 8, "80.78");
    const char* row1[] = {"1", "300", "300", "6", "80.78"};
    for (int col = 0; col < 5; ++col)
        put(expected, MedSizerRecord::cellOffset(1, col), 10, row1[col]);
    const QByteArray saved = readAll(path("vacuum.dat"));
    ASSERT_EQ(saved.size(), 1952);
    // ASSERT stops at the first differing byte, so the failure names that one offset.
    for (int i = 0; i < saved.size(); ++i)
        ASSERT_EQ(saved[i], expected[i]) << "byte " << i;
    // After saving, the grid's current cell is left at row 29, column 4.
    EXPECT_EQ(grid()->table()->Row(), 29);
    EXPECT_EQ(grid()->table()->Col(), 4);
}

// A hand-made file of a medical air job with the panel closed, opened over a vacuum window.
TEST_F(MedRecord, OpenRestoresAHandMadeFile) {
    // Overrides on the designed record: measurements, air's flag instead of Option2's, and every
    // shown state inverted.
    QByteArray r = designedRecord();
    put(r, 80, 8, "250");
    put(r, 88, 8, "40");
    put(r, 96, 8, "3");
    put(r, 104, 8, "55");
    put(r, 112, 8, "4");
    put(r, 120, 8, "75.5");
    put(r, 128, 8, "1.25");
    put(r, kGasFlags[1], 8, "False");
    put(r, kGasFlags[2], 8, "TRUE"); // any letter case
    put(r, 216, 8, "75.5");
    put(r, 224, 8, "4");
    put(r, 264, 8, "12");
    put(r, 272, 8, "80");
    for (int at : {kText8Shown, kText5Shown, kLabel9Shown, kLabel8Shown, kLabel14Shown,
                   kLabel16Shown, kOpenCalcShown})
        put(r, at, 8, "True");
    // "0" in these flags reads as hidden.
    for (int at : {kCloseCalcShown, kPanelShown})
        put(r, at, 8, "0");
    // Eight-byte fields hold cut labels, which come back exactly as stored.
    put(r, 460, 8, "Regulato");
    put(r, 468, 8, "Compress");
    put(r, 476, 8, "1200");
    put(r, 484, 8, "45.5");
    for (int row = 1; row <= 4; ++row)
        put(r, MedSizerRecord::cellOffset(row, 0), 10, QByteArray::number(row));
    // A cell padded with spaces comes back trimmed as "99.5".
    put(r, MedSizerRecord::cellOffset(29, 4), 10, "  99.5  ");
    writeAll(path("air.dat"), r);

    frmMed* w = sizer();
    click(w, "Option1");
    setText(w, "Text7", "9"); // the panel's boxes are not in the record
    open(path("air.dat"));
    EXPECT_TRUE(fakePlatform().messageTexts().isEmpty());
    EXPECT_TRUE(ui::checked(w, "Option3"));
    EXPECT_FALSE(ui::checked(w, "Option1"));
    // The air selection ran: what the record does not hold follows it ...
    EXPECT_EQ(text(w, "Label7"), " Maximum Pressure Loss:");
    EXPECT_EQ(text(w, "Label20_0"), "SCFM");
    EXPECT_EQ(text(w, "Label23"), "Flow/Outlet");
    // ... and what it holds is as stored, the calculator button included.
    EXPECT_EQ(text(w, "Label13_0"), "P.S.I.");
    EXPECT_EQ(text(w, "Label22"), "Regulato");
    EXPECT_TRUE(shown("Command12"));
    EXPECT_EQ(text(w, "Text4"), "250");
    EXPECT_EQ(text(w, "Combo1"), "40");
    EXPECT_EQ(text(w, "Text11"), "75.5");
    EXPECT_EQ(text(w, "Text14"), "4");
    EXPECT_EQ(text(w, "Text8"), "12");
    EXPECT_EQ(text(w, "Text1"), "1200");
    EXPECT_EQ(text(w, "Text7"), "9");
    EXPECT_FALSE(shown("Frame5"));
    EXPECT_TRUE(shown("Text8"));
    EXPECT_TRUE(shown("Command11"));
    EXPECT_FALSE(shown("Command10"));
    // Opening shows the grid.
    EXPECT_TRUE(grid()->isVisible());
    EXPECT_EQ(text(grid(), "Text5"), "Compress");
    // Blank in the designed record at offset 360, so the grid's Text1 comes back empty.
    EXPECT_EQ(text(grid(), "Text1"), "");
    EXPECT_EQ(rowOf(0), kHeadings);
    EXPECT_EQ(rowOf(4), (QStringList{"4", "", "", "", ""}));
    EXPECT_EQ(grid()->table()->TextMatrix(29, 4), "99.5");
    EXPECT_EQ(grid()->table()->Row(), 29);
    EXPECT_EQ(grid()->table()->Col(), 4);
}

TEST_F(MedRecord, RoundTripTrimsAndCuts) {
    frmMed* w = sizer();
    click(w, "Option3");
    setText(w, "Text4", "300");
    setText(w, "Text6", "5");
    setText(w, "Text15", "50");
    setText(w, "Text17", "123.456");
    click(w, "Command4");
    click(w, "Command5");
    // Seventy characters go into a 60-byte field, so the reopened text keeps only 60.
    setText(grid(), "TEXT2", QString(70, 'n'));
    const QStringList before = {text(w, "Text10"), text(w, "Text11"), text(w, "Text12"),
                                text(w, "Text1"),  text(w, "Text18"), text(w, "Text13")};
    const QStringList row1 = rowOf(1);
    saveAs(path("air.dat"));

    // The window is changed before reopening, so every match below must come from the file.
    click(w, "Command1");
    click(w, "Option1");
    open(path("air.dat"));
    EXPECT_TRUE(fakePlatform().messageTexts().isEmpty());
    EXPECT_TRUE(ui::checked(w, "Option3"));
    EXPECT_EQ((QStringList{text(w, "Text10"), text(w, "Text11"), text(w, "Text12"),
                           text(w, "Text1"), text(w, "Text18"), text(w, "Text13")}),
              before);
    EXPECT_EQ(rowOf(1), row1);
    EXPECT_EQ(text(w, "Text8"), ""); // the blank Calculate left comes back empty
    EXPECT_EQ(text(grid(), "Text5"), "Compress");
    EXPECT_EQ(text(grid(), "TEXT2"), QString(60, 'n'));
    EXPECT_EQ(text(w, "Label22"), "Regulato");

    // A fresh window: " 0" comes back "0", blanks come back empty.
    WindowRegistry::destroyAll();
    // A fresh window saves and reopens. The check covers both Text1 (shown as "0") and the boxes
    // left blank.
    saveAs(path("fresh.dat"));
    setText(sizer(), "Text4", "77");
    open(path("fresh.dat"));
    EXPECT_EQ(text(sizer(), "Text1"), "0");
    EXPECT_EQ(text(sizer(), "Text4"), "");
    EXPECT_EQ(text(grid(), "Text4"), "");
}

// A file that is not this record changes nothing in the window.
TEST_F(MedRecord, ForeignFilesAreRefused) {
    // A valid value at 80 sits beside a bad flag. Text4 must stay "120", showing nothing is
    // applied before the whole record passes.
    QByteArray badFlag = designedRecord();
    put(badFlag, 80, 8, "999");
    put(badFlag, kLabel8Shown, 8, "Maybe");
    writeAll(path("badflag.dat"), badFlag);
    writeAll(path("short.dat"), QByteArray("0123456789"));
    // Right size or longer, but the flags are not True or False.
    writeAll(path("text.dat"), QByteArray(2000, 'x'));

    for (const char* file : {"badflag.dat", "short.dat", "text.dat", "missing.dat"}) {
        SCOPED_TRACE(file);
        // A fresh window and a reset fake platform for each file, so messages and state do not
        // carry over.
        WindowRegistry::destroyAll();
        fakePlatform().reset();
        frmMed* w = sizer();
        click(w, "Option4");
        setText(w, "Text4", "120");
        open(path(file));
        EXPECT_EQ(fakePlatform().messageTexts(), QStringList{"You canceled your selection!"});
        EXPECT_EQ(text(w, "Text4"), "120");
        EXPECT_TRUE(ui::checked(w, "Option4"));
        EXPECT_TRUE(shown("Frame5"));
        EXPECT_EQ(rowOf(0), kHeadings); // written before the dialog
        EXPECT_EQ(rowOf(1), QStringList(5, ""));
    }
    EXPECT_FALSE(QFile::exists(path("missing.dat")));
}

// The WAGD option has no field: its file holds no gas, and comes back as WAGD.
TEST_F(MedRecord, WagdFileComesBackAsWagd) {
    frmMed* w = sizer();
    click(w, "Option7");
    saveAs(path("wagd.dat"));
    const QByteArray saved = readAll(path("wagd.dat"));
    // Option7 has no flag, so all six gas flags are written as "False" padded to 8.
    for (int at : kGasFlags)
        EXPECT_EQ(saved.mid(at, 8), "False   ");

    click(w, "Option2");
    open(path("wagd.dat"));
    // A file with no gas flag set opens with Option7 selected.
    EXPECT_TRUE(ui::checked(w, "Option7"));
    EXPECT_EQ(w->selectedGas(), medgas::Gas::Wagd);
    EXPECT_EQ(text(w, "Label23"), "Flow/Inlet");
    EXPECT_EQ(text(w, "Label20_0"), "SCFM");
    EXPECT_EQ(text(w, "Label13_0"), "Inches H"); // as stored, cut to its field
    EXPECT_EQ(text(w, "Label22"), "Vacuum P");
    EXPECT_TRUE(shown("Command12"));
}

TEST_F(MedRecord, CancelledDialogs) {
    // An empty answer counts as a cancelled dialog.
    saveAs(QString());
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList{"You didn't save anything!"});
    fakePlatform().reset();
    open(QString());
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList{"You canceled your selection!"});
    // Open writes the headings before asking, yet a cancel leaves the grid hidden.
    EXPECT_EQ(rowOf(0), kHeadings);
    EXPECT_FALSE(grid()->isVisible());
}

// The reserved fields hold what the last file read held there; a longer file keeps its tail.
TEST_F(MedRecord, ReservedBytesAndLongerFiles) {
    QByteArray r = designedRecord();
    // A, B and C fill the three reserved runs so the later save shows they were kept.
    r.replace(0, 20, QByteArray(20, 'A'));
    r.replace(208, 8, QByteArray(8, 'B'));
    r.replace(1942, 10, QByteArray(10, 'C'));
    writeAll(path("reserved.dat"), r);
    writeAll(path("long.dat"), QByteArray(3000, 'z'));

    saveAs(path("first.dat"));
    // A window that never read a file writes NUL in the first 80 bytes.
    EXPECT_EQ(readAll(path("first.dat")).left(80), QByteArray(80, '\0'));
    open(path("reserved.dat"));
    // Saving over a 3000-byte file rewrites only its first 1952 bytes and keeps the tail of z's.
    saveAs(path("long.dat"));
    const QByteArray saved = readAll(path("long.dat"));
    ASSERT_EQ(saved.size(), 3000);
    EXPECT_EQ(saved.left(1952), r);
    EXPECT_EQ(saved.mid(1952), QByteArray(3000 - 1952, 'z'));
}

} // namespace
