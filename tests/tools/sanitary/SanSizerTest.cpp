/*
 * Drives the drain sizer window and its tabulation log window as a user would. Each press of
 * Calculate (Command1) adds to the running total and writes one row to the log grid: section,
 * units as typed, total, slope, diameter and percent loaded. Command2 (Clear) starts a new run,
 * the Uniform code brings a slope message and a reduced-table flag kept in the hidden Check1, and
 * the counter stops writing rows after 29. The data file is a fixed 2025-byte record of 16 fields
 * plus 174 grid cells. Windows come from WindowRegistry, and dialogs and messages go through the
 * fake platform, whose queued answers and recorded messages each case reads.
 */
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/FileBytes.h"
#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"
#include "tools/sanitary/DrainSizerRecord.h"
#include "tools/sanitary/frmSanGrid.h"
#include "tools/sanitary/frmsanSizer.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Calculate writes these headings to log row 0. Open writes kOpenHeadings, which differ only in
// the slope column, so row 0 shows which of the two last wrote the log.
const QStringList kCalcHeadings = {"Section",      "New D.F.U.", "Total D.F.U",
                                   "Slope(In/Ft)", "Diameter",   "% Loaded"};
const QStringList kOpenHeadings = {"Section", "New D.F.U.", "Total D.F.U",
                                   "Slope",   "Diameter",   "% Loaded"};
// Messages are compared by exact text, so any change of wording in the window code must be matched
// here.
const char* kOver = "Fixture units have exceeded the limits of this program!";
const char* kMsg18 =
    "1/8 inch slope not allowed under Uniform Plumbing Code! See Chapter 7 for exceptions.";
const char* kOutOfSpaces = "Out of spaces. Record values and continue";

using ui::rowOf;

// Counts cells whose text is not empty, from fromRow to the last row and across all columns. A
// cell holding a single space counts as filled, so Clear's blanked rows count while cells never
// written do not. On a reopened log with headings and one data row the count is 12.
int filledCells(FlexGrid* grid, int fromRow = 0) {
    int n = 0;
    for (int r = fromRow; r < grid->Rows(); ++r)
        for (int c = 0; c < grid->Cols(); ++c)
            n += !grid->TextMatrix(r, c).isEmpty();
    return n;
}

// Works for radio buttons and the Check1 box alike, since both are QAbstractButton.
bool checked(QWidget* w, const char* name) {
    return ui::child<QAbstractButton>(w, name)->isChecked();
}

// Presses "Calculate" with the given new units.
void calculate(frmsanSizer* w, const QString& units) {
    ui::setText(w, "Text5", units);
    ui::click(w, "Command1");
}

// Each member reads one box: section Text1, total Text6, size Text4, percent Text7, units Text5,
// running TEXT2 and counter Text3_0.
struct Results {
    QString section, total, size, percent, units, running, counter;
};
Results results(frmsanSizer* w) {
    return {ui::text(w, "Text1"), ui::text(w, "Text6"), ui::text(w, "Text4"),  ui::text(w, "Text7"),
            ui::text(w, "Text5"), ui::text(w, "TEXT2"), ui::text(w, "Text3_0")};
}

using ui::closeByCloseBox;

} // namespace

TEST(SanSizer, LayoutValues) {
    auto* w = WindowRegistry::show<frmsanSizer>();
    EXPECT_EQ(w->windowTitle(), "Building Sanitary Drain Pipe Sizing");
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    auto* combo = ui::child<QComboBox>(w, "Combo1");
    EXPECT_TRUE(combo->isEditable());
    EXPECT_EQ(combo->currentText(), "International");
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    EXPECT_EQ(entries,
              QStringList({"International", "Standard", "Uniform", "BOCA", "National Std."}));
    EXPECT_EQ(ui::text(w, "Option1"), "1/16\" /Ft.");
    EXPECT_EQ(ui::text(w, "Option2"), "1/8\"/Ft.");
    EXPECT_EQ(ui::text(w, "Option3"), "1/4\"/FT.");
    EXPECT_EQ(ui::text(w, "Option4"), "1/2\"/Ft.");
    EXPECT_TRUE(checked(w, "Option2"));
    EXPECT_FALSE(checked(w, "Check1"));
    // Check1 (the reduced-table flag), TEXT2 (the running total) and Text3_0 (the row counter) are
    // hidden boxes. Their state is still read and saved like any visible field.
    for (const char* hidden : {"Check1", "TEXT2", "Text3_0"})
        EXPECT_FALSE(ui::child(w, hidden)->isVisible()) << hidden;
    Results r = results(w);
    EXPECT_EQ(r.section, "1");
    EXPECT_EQ(r.units, " ");
    EXPECT_EQ(r.total, " ");
    EXPECT_EQ(r.size, " ");
    EXPECT_EQ(r.percent, "");
    EXPECT_EQ(r.running, "0");
    EXPECT_EQ(r.counter, "0");
    EXPECT_EQ(ui::text(w, "Command4"), " Close ALL");
    EXPECT_EQ(ui::text(w, "Command5"), "Show Tabulation Form");
    EXPECT_EQ(ui::text(w, "Label9_2"), "  Sanitary Drain Calculator");
    // Command1 is the default button, so Return in a box presses Calculate, as the Enter case
    // shows.
    EXPECT_EQ(w->defaultButton(), ui::child<QPushButton>(w, "Command1"));
    // The new-units box takes the focus when the window opens.
    EXPECT_EQ(w->focusWidget(), ui::child(w, "Text5"));

    // The log window exists as soon as the sizer is shown, starts blank and hidden, and has 30
    // rows: one heading row and 29 data rows, across six columns.
    auto* g = WindowRegistry::get<frmSanGrid>();
    EXPECT_EQ(g->windowTitle(), "Sanitary Drain Piping Tabulation");
    EXPECT_EQ(ui::text(g, "Label9_1"), "Sanitary Drain Tabulation Form");
    EXPECT_EQ(ui::child(g, "Label9_1")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(ui::text(g, "Label5"), "Plumbing Code:");
    EXPECT_EQ(ui::text(g, "Command2"), "Close All");
    EXPECT_EQ(ui::text(g, "Text5"), "");
    EXPECT_EQ(ui::text(g, "Text4"), " ");
    ASSERT_NE(g->findChild<QLabel*>("Image24"), nullptr);
    EXPECT_EQ(g->findChild<QLabel*>("Image24")->size(), QSize(32, 32));
    EXPECT_EQ(g->table()->Rows(), 30);
    EXPECT_EQ(g->table()->Cols(), 6);
    EXPECT_EQ(filledCells(g->table()), 0);
}

// Every caption of both windows, named controls by name, the labels the layout leaves
// unnamed by their text.
TEST(SanSizer, Captions) {
    auto* w = WindowRegistry::show<frmsanSizer>();
    auto* g = WindowRegistry::get<frmSanGrid>();
    // An absent group box yields "missing", so a renamed frame fails with a readable value instead
    // of crashing.
    auto groupTitle = [](QWidget* win, const char* name) {
        auto* box = ui::child<QGroupBox>(win, name);
        return box ? box->title() : QString("missing");
    };
    EXPECT_EQ(groupTitle(w, "Frame4_1"), "");
    EXPECT_EQ(groupTitle(w, "Frame2"), "Design Parameters");
    EXPECT_EQ(groupTitle(w, "Frame4_0"), "Fixture Unit Input");
    EXPECT_EQ(groupTitle(w, "Frame3"), "Results");
    EXPECT_EQ(groupTitle(g, "Frame4"), "");
    EXPECT_EQ(groupTitle(g, "Frame1"), "Project Information");

    const std::pair<const char*, const char*> named[] = {
        {"Label9_0", "D.F.U."},
        {"Label9_1", "D.F.U."},
        {"Label2", "Note: Calculator to be used for building drains only.  Branch piping sizes "
                   "may be different depending on code used."},
        {"Check1", "Check1"},
        {"Command6", "Help"},
        {"Command2", "Clear"},
        {"Command3", "Print"},
        {"Open", "Open"},
        {"SaveAs", "SaveAs"},
        {"Command7", "Calculator"},
        {"Command8", "Greasetrap"},
        {"Command1", "Calculate"},
    };
    for (const auto& [name, caption] : named)
        EXPECT_EQ(ui::text(w, name), caption) << name;
    EXPECT_EQ(ui::text(g, "Command1"), "Print");

    // Unnamed labels can only be found by their text, so a caption check here is a containment
    // check over every QLabel.
    auto labelTexts = [](QWidget* win) {
        QStringList out;
        for (QLabel* label : win->findChildren<QLabel*>())
            out << label->text();
        return out;
    };
    const QStringList sizerLabels = labelTexts(w);
    for (const char* caption :
         {"Plumbing Code:", "Slope:", "Pipe Section No. :", "Additional Supply Fixture Units :",
          "Total Fixture Units on Section:", "Required Pipe Size:", "Inch",
          " Percent Loaded:", "%"})
        EXPECT_TRUE(sizerLabels.contains(caption)) << caption;
    const QStringList gridLabels = labelTexts(g);
    for (const char* caption :
         {"Date:", "Project Number:", "Project Name:", "Pipe Run Number:", "Plumbing Code:"})
        EXPECT_TRUE(gridLabels.contains(caption)) << caption;
}

TEST(SanSizer, FirstCalculateWritesResultsAndLogsHidden) {
    auto* w = WindowRegistry::show<frmsanSizer>();
    // With the default International code and 1/8 in. slope, 10 units size to a 3 in. pipe at
    // 27.77 % loaded. The section box moves on to 2, the running total and counter become 10 and
    // 1, and the units box goes back to a single space.
    calculate(w, "10");
    Results r = results(w);
    EXPECT_EQ(r.section, "2");
    EXPECT_EQ(r.total, "10");
    EXPECT_EQ(r.size, "3");
    EXPECT_EQ(r.percent, "27.77");
    EXPECT_EQ(r.units, " ");
    EXPECT_EQ(r.running, "10");
    EXPECT_EQ(r.counter, "1");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());

    auto* g = WindowRegistry::find<frmSanGrid>();
    ASSERT_NE(g, nullptr);
    // Calculate writes to the log without showing it.
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(rowOf(g->table(), 0), kCalcHeadings);
    EXPECT_EQ(rowOf(g->table(), 1), QStringList({"1", "10", "10", "1/8", "3", "27.77"}));
    EXPECT_EQ(filledCells(g->table(), 2), 0);

    // A blank press still logs a row: the blank as typed, the total repeated.
    calculate(w, " ");
    // The section box moves from 2 to 3 even on a blank press.
    EXPECT_EQ(rowOf(g->table(), 2), QStringList({"2", " ", "10", "1/8", "3", "27.77"}));
    EXPECT_EQ(ui::text(w, "Text1"), "3");

    // Units as typed in column 1, the number in column 2.
    ui::setText(w, "Combo1", "BOCA");
    ui::child<QRadioButton>(w, "Option3")->setChecked(true);
    // With BOCA and 1/4 in. slope, 12.50 adds to the 10 already there for a total of 22.5, giving
    // a 2.5 in. pipe at 93.75 %. The units column keeps "12.50" exactly as typed.
    calculate(w, "12.50");
    EXPECT_EQ(rowOf(g->table(), 3), QStringList({"3", "12.50", "22.5", "1/4", "2.5", "93.75"}));

    // The section column follows the counter, not the section number box.
    ui::setText(w, "Text1", "40");
    // Text that is not a number adds nothing: the total stays 22.5, while the row still records
    // "abc". Section 40 typed in the box goes to 41, yet the row's section column reads 4, from
    // the counter.
    calculate(w, "abc");
    EXPECT_EQ(rowOf(g->table(), 4), QStringList({"4", "abc", "22.5", "1/4", "2.5", "93.75"}));
    EXPECT_EQ(ui::text(w, "Text1"), "41");

    // Show Tabulation Form copies the code as it stands and shows the log.
    ui::setText(w, "Combo1", "My own code");
    ui::click(w, "Command5");
    EXPECT_TRUE(g->isVisible());
    // The log's code box takes the Combo1 text when Command5 is pressed.
    EXPECT_EQ(ui::text(g, "Text5"), "My own code");
    ui::setText(w, "Combo1", "Uniform");
    calculate(w, "1");
    // Calculate does not copy the code to the log; only Command5 does.
    EXPECT_EQ(ui::text(g, "Text5"), "My own code");
}

TEST(SanSizer, EnterPressesCalculate) {
    auto* w = WindowRegistry::show<frmsanSizer>();
    ui::setText(w, "Text5", "21");
    QTest::keyClick(ui::child(w, "Text5"), Qt::Key_Return);
    EXPECT_EQ(ui::text(w, "Text6"), "21");
}

TEST(SanSizer, UniformMessagesComeBeforeTheResultsAndTheFlagHoldsUntilClear) {
    auto* w = WindowRegistry::show<frmsanSizer>();
    ui::setText(w, "Combo1", "Uniform");
    QStringList sizeWhileShown;
    // Records Text4 at the moment each message appears, to show that messages come before any
    // result is written.
    fakePlatform().onMessage = [&](const QString&) { sizeWhileShown << ui::text(w, "Text4"); };

    // At 1/8 in. with Uniform, 7000 units bring the slope message first and set Check1, then the
    // over-limit message. The size and percent are written after both, as 12 and 106.7.
    calculate(w, "7000"); // 1/8 in.: slope message, flag set, then over the reduced table
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList({kMsg18, kOver}));
    EXPECT_EQ(sizeWhileShown, QStringList({" ", " "}));
    for (const auto& m : fakePlatform().messages)
        EXPECT_EQ(m.caption, "TAMSU 3.3u");
    EXPECT_TRUE(checked(w, "Check1"));
    EXPECT_EQ(ui::text(w, "Text4"), "12");
    EXPECT_EQ(ui::text(w, "Text7"), "106.7");

    // Flag set: 1/4 in. now sizes with the reduced table, silently.
    ui::click(w, "Command2");
    EXPECT_FALSE(checked(w, "Check1")); // Clear starts a new run
    ui::child<QRadioButton>(w, "Option2")->setChecked(true);
    fakePlatform().messages.clear();
    calculate(w, "100");
    // With the flag cleared, 100 units at 1/8 in. give 58.13 % and one slope message, which sets
    // the flag again.
    EXPECT_EQ(ui::text(w, "Text7"), "58.13");
    ui::child<QRadioButton>(w, "Option3")->setChecked(true);
    calculate(w, " ");
    // The blank press at 1/4 in. adds no message. With the flag set it sizes from the reduced
    // table, giving the 1/8 in. result of 4 in. and 58.13 %.
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList({kMsg18}));
    EXPECT_EQ(ui::text(w, "Text4"), "4");
    EXPECT_EQ(ui::text(w, "Text7"), "58.13");

    // After Clear the flag is off, so 100 units at 1/4 in. use the normal table: 46.29 %, written
    // as row 1 of a new run.
    ui::click(w, "Command2");
    calculate(w, "100");
    EXPECT_EQ(ui::text(w, "Text7"), "46.29");
    auto* g = WindowRegistry::find<frmSanGrid>();
    EXPECT_EQ(rowOf(g->table(), 1), QStringList({"1", "100", "100", "1/4", "4", "46.29"}));
}

TEST(SanSizer, TwentyNineRowsThenTheCounterStopsAtThirtyOne) {
    auto* w = WindowRegistry::show<frmsanSizer>();
    FlexGrid* grid = WindowRegistry::get<frmSanGrid>()->table();
    QString row29WhenWarned = "not shown";
    // Captures log row 29 when the out-of-spaces message appears, to pin the order of warning and
    // write.
    fakePlatform().onMessage = [&](const QString& text) {
        if (text == kOutOfSpaces) row29WhenWarned = grid->TextMatrix(29, 0);
    };
    for (int i = 1; i <= 29; ++i)
        calculate(w, "1");
    // The 29th press warns once, before it writes row 29, which then holds a total of 29 at 80.55
    // %.
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList({kOutOfSpaces}));
    EXPECT_EQ(row29WhenWarned, "");
    EXPECT_EQ(rowOf(grid, 29), QStringList({"29", "1", "29", "1/8", "3", "80.55"}));
    EXPECT_EQ(ui::text(w, "Text3_0"), "29");

    QStringList before;
    for (int r = 0; r < 30; ++r)
        before << rowOf(grid, r);
    // Four more presses move the counter to 30 and then hold it at 31. No row changes, and no
    // further message appears.
    for (const char* expected : {"30", "31", "31", "31"}) {
        calculate(w, "1");
        EXPECT_EQ(ui::text(w, "Text3_0"), expected);
    }
    QStringList after;
    for (int r = 0; r < 30; ++r)
        after << rowOf(grid, r);
    EXPECT_EQ(after, before);
    // The total keeps adding, 29 plus four presses gives 33, even though rows are no longer
    // written.
    EXPECT_EQ(ui::text(w, "Text6"), "33"); // the results keep working
    EXPECT_EQ(fakePlatform().messages.size(), 1);
}

TEST(SanSizer, ClearStartsANewRun) {
    auto* w = WindowRegistry::show<frmsanSizer>();
    // On a fresh window: the log is created hidden, its data cells blanked, no header.
    ui::click(w, "Command2");
    auto* g = WindowRegistry::find<frmSanGrid>();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(rowOf(g->table(), 0), QStringList({"", "", "", "", "", ""}));
    EXPECT_EQ(rowOf(g->table(), 29), QStringList({" ", " ", " ", " ", " ", " "}));
    EXPECT_EQ(ui::text(w, "Text6"), "0");
    EXPECT_EQ(ui::text(w, "Text7"), "");

    ui::setText(w, "Combo1", "National Std.");
    ui::child<QRadioButton>(w, "Option4")->setChecked(true);
    // The log's project boxes get distinct texts so the checks after Clear show which ones it
    // keeps.
    for (const char* name : {"Text1", "TEXT2", "Text3_0", "Text4"})
        ui::setText(g, name, QString("p-") + name);
    ui::click(w, "Command5");
    for (int i = 0; i < 5; ++i)
        calculate(w, "100");
    ui::click(w, "Command2");

    Results r = results(w);
    EXPECT_EQ(r.units, " ");
    EXPECT_EQ(r.total, "0");
    EXPECT_EQ(r.section, "1");
    EXPECT_EQ(r.size, " ");
    EXPECT_EQ(r.running, "0");
    EXPECT_EQ(r.percent, "");
    EXPECT_EQ(r.counter, "0");
    EXPECT_EQ(ui::text(w, "Combo1"), "National Std.");
    EXPECT_TRUE(checked(w, "Option4"));
    // Clear leaves the headings that the calculations wrote in row 0, blanks data rows 1 to 29 to
    // a single space, keeps Text1 to Text3_0 of the log, and sets its Text4 to a single space.
    EXPECT_EQ(rowOf(g->table(), 0), kCalcHeadings);
    for (int row = 1; row <= 29; ++row)
        EXPECT_EQ(rowOf(g->table(), row), QStringList({" ", " ", " ", " ", " ", " "})) << row;
    EXPECT_EQ(ui::text(g, "Text1"), "p-Text1");
    EXPECT_EQ(ui::text(g, "TEXT2"), "p-TEXT2");
    EXPECT_EQ(ui::text(g, "Text3_0"), "p-Text3_0");
    EXPECT_EQ(ui::text(g, "Text4"), " ");
    // The log still shows the code copied by Command5 before the run.
    EXPECT_EQ(ui::text(g, "Text5"), "National Std.");

    calculate(w, "26");
    // A new run starts again at row 1. With National Std. and 1/2 in. slope, 26 units give a 2 in.
    // pipe at 100 %.
    EXPECT_EQ(rowOf(g->table(), 1), QStringList({"1", "26", "26", "1/2", "2", "100"}));
    EXPECT_EQ(ui::text(w, "Text1"), "2");
}

TEST(SanSizer, ClosedLogComesBackWithOnlyTheNextRow) {
    auto* w = WindowRegistry::show<frmsanSizer>();
    for (int i = 0; i < 5; ++i)
        calculate(w, "2");
    // Closing the log by its close box destroys it, so find then returns nullptr.
    closeByCloseBox(WindowRegistry::find<frmSanGrid>());
    ASSERT_EQ(WindowRegistry::find<frmSanGrid>(), nullptr);
    // The next Calculate creates a new hidden log with headings, and only the row for counter 6 is
    // written: total 12 from six presses of 2. That makes 12 filled cells, six headings and six in
    // row 6, while the earlier rows are not rebuilt.
    calculate(w, "2");
    auto* g = WindowRegistry::find<frmSanGrid>();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(rowOf(g->table(), 0), kCalcHeadings);
    EXPECT_EQ(rowOf(g->table(), 6), QStringList({"6", "2", "12", "1/8", "3", "33.33"}));
    EXPECT_EQ(filledCells(g->table()), 12);
}

TEST(SanSizer, GreaseTrapButtonShowsOneGreaseTrapWindow) {
    auto* w = WindowRegistry::show<frmsanSizer>();
    ui::click(w, "Command8");
    // Found by object name; a second click reuses this window rather than opening another.
    QWidget* grease = WindowRegistry::find("frmGreasetrap");
    ASSERT_NE(grease, nullptr);
    EXPECT_TRUE(grease->isVisible());
    ui::click(w, "Command8");
    EXPECT_EQ(WindowRegistry::find("frmGreasetrap"), grease);
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

// ---------------------------------------------------------------- data file

class SanSizerFile : public TempFiles {
  protected:
    // Queues the answer for the save dialog and presses SaveAs. It returns true only if no message
    // was shown at all, so messages left over from earlier steps make it fail; callers clear them
    // first where needed.
    bool save(frmsanSizer* w, const QString& file) {
        fakePlatform().saveAnswers << file;
        ui::click(w, "SaveAs");
        return fakePlatform().messages.isEmpty();
    }
    // Queues the answer for the open dialog and presses Open; refusals show up as messages for the
    // caller to check.
    void open(frmsanSizer* w, const QString& file) {
        fakePlatform().openAnswers << file;
        ui::click(w, "Open");
    }
};

// Sixteen fields lead the record, followed by 29 rows by 6 columns, 174 cells of 10 bytes each,
// stored column after column: 16 + 174 = 190 fields. The leading fields are 25, 5, 8, 8, 8, 10,
// 10, 8, 8, 20, 60, 60, 10, 25, 10 and 10 bytes wide, so the first cell starts at 285. Each column
// takes 290 bytes, and 285 + 6 × 290 = 2025.
TEST_F(SanSizerFile, RecordIs2025BytesIn190Fields) {
    auto* w = WindowRegistry::get<frmsanSizer>();
    const DataRecord& rec = w->record();
    EXPECT_EQ(rec.length(), 2025);
    EXPECT_EQ(rec.length(), DrainSizerRecord::kLength);
    EXPECT_EQ(rec.fields().size(), DrainSizerRecord::kFields);
    ASSERT_EQ(rec.fields().size(), 190);
    const int offsets[] = {0,  25,  30,  38,  46,  54,  64,  74, 82,
                           90, 110, 170, 230, 240, 265, 275, 285};
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(rec.offsetOf(i), offsets[i]) << "field " << i + 1;
    // Cell k = 29c + r is field 16 + k at 285 + 290c + 10(r - 1).
    EXPECT_EQ(rec.offsetOf(16 + 29 * 2 + 5 - 1), 285 + 290 * 2 + 40);
    // Index 189 is the last cell, row 29 of column 5, at 285 + 5 × 290 + 280 = 2015. Its ten bytes
    // end the record at 2025.
    EXPECT_EQ(rec.offsetOf(189), 2015);
    EXPECT_EQ(rec.fields()[189].row, 29);
    EXPECT_EQ(rec.fields()[189].col, 5);
}

TEST_F(SanSizerFile, BytesMatchAHandMadeRecord) {
    auto* w = WindowRegistry::show<frmsanSizer>();
    ui::setText(w, "Combo1", "A code name longer than twenty-five");
    ui::child<QRadioButton>(w, "Option3")->setChecked(true);
    calculate(w, "21.5");
    auto* g = WindowRegistry::get<frmSanGrid>();
    ui::setText(g, "Text1", "2024-05-01");
    ui::setText(g, "TEXT2", "Clinic");
    ui::setText(g, "Text3_0", "P-7");
    ui::setText(g, "Text4", "R1");
    ui::setText(g, "Text5", "BOCA");
    ASSERT_TRUE(save(w, path("hand.dat")));
    EXPECT_FALSE(g->isVisible()); // saving does not show the log

    QByteArray expected;
    // field(text, width) gives one fixed-width field. The 35-character code name is kept to its
    // 25-byte width.
    expected += files::field("A code name longer than twenty-five", 25);
    // Section 2, the units box back to a single space after Calculate, total 21.5 and size 2.5,
    // each in eight bytes or, for the section, five.
    expected += files::field("2", 5) + files::field(" ", 8) + files::field("21.5", 8) +
                files::field("2.5", 8);
    // The four True/False fields hold the slope options. Only the one at 265 is True, since
    // Option3 is chosen.
    expected += files::field("False", 10) + files::field("False", 10);
    // The running total and the counter are stored in the two eight-byte fields at 74 and 82.
    expected += files::field("21.5", 8) + files::field("1", 8);
    expected += files::field("2024-05-01", 20) + files::field("Clinic", 60) +
                files::field("P-7", 60) + files::field("R1", 10) + files::field("BOCA", 25);
    expected += files::field("True", 10) + files::field("False", 10);
    const QList<QByteArray> row1 = {"1", "21.5", "21.5", "1/4", "2.5", "89.58"};
    // Columns are stored whole: row 1's cell, then rows 2 to 29 as 280 bytes of spaces.
    for (int c = 0; c < 6; ++c) {
        expected += files::field(row1[c], 10);
        expected += QByteArray(28 * 10, ' ');
    }
    ASSERT_EQ(expected.size(), 2025);
    EXPECT_EQ(read("hand.dat"), expected);
}

TEST_F(SanSizerFile, RoundTripContinuesTheRun) {
    auto* w = WindowRegistry::show<frmsanSizer>();
    ui::setText(w, "Combo1", "Uniform");
    ui::child<QRadioButton>(w, "Option3")->setChecked(true);
    for (int i = 0; i < 5; ++i)
        calculate(w, "10");
    auto* g = WindowRegistry::get<frmSanGrid>();
    // Seventy characters in the project name are saved as the first 60.
    ui::setText(g, "TEXT2", QString(70, 'N'));
    ui::setText(g, "Text5", "Uniform");
    QStringList rows;
    for (int r = 1; r <= 5; ++r)
        rows << rowOf(g->table(), r);
    ASSERT_TRUE(save(w, path("run.dat")));

    // A fresh pair of windows.
    WindowRegistry::destroyAll();
    w = WindowRegistry::show<frmsanSizer>();
    // A percent typed before Open is cleared by it.
    ui::setText(w, "Text7", "12.5");
    open(w, path("run.dat"));
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    g = WindowRegistry::find<frmSanGrid>();
    ASSERT_NE(g, nullptr);
    // Open shows the log, writes the Open headings, and restores rows 1 to 5. Row 6, never
    // written, stays empty rather than holding spaces.
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(rowOf(g->table(), 0), kOpenHeadings);
    QStringList back;
    for (int r = 1; r <= 5; ++r)
        back << rowOf(g->table(), r);
    EXPECT_EQ(back, rows);
    EXPECT_EQ(rowOf(g->table(), 6), QStringList({"", "", "", "", "", ""}));
    EXPECT_EQ(ui::text(g, "TEXT2"), QString(60, 'N'));
    EXPECT_EQ(ui::text(g, "Text1"), ""); // a single space comes back empty
    EXPECT_EQ(ui::text(g, "Text5"), "Uniform");
    EXPECT_EQ(ui::text(w, "Combo1"), "Uniform");
    EXPECT_TRUE(checked(w, "Option3"));
    EXPECT_FALSE(checked(w, "Option2"));
    Results r = results(w);
    // Section follows the restored counter: 5 rows written, so the next is 6.
    EXPECT_EQ(r.section, "6");
    EXPECT_EQ(r.units, "");
    EXPECT_EQ(r.total, "50");
    EXPECT_EQ(r.running, "50");
    EXPECT_EQ(r.counter, "5");
    EXPECT_EQ(r.percent, ""); // an opened run shows no stale percent

    // The opened run continues: 10 more units give a total of 60, at 1/4 in. and Uniform a 4 in.
    // pipe at 27.77 %. Calculate also puts its own headings back in row 0.
    calculate(w, "10");
    EXPECT_EQ(rowOf(g->table(), 0), kCalcHeadings);
    EXPECT_EQ(rowOf(g->table(), 6), QStringList({"6", "10", "60", "1/4", "4", "27.77"}));
    EXPECT_EQ(ui::text(w, "Text1"), "7");
}

TEST_F(SanSizerFile, OpenStartsANewRunForTheReducedTableFlag) {
    auto* w = WindowRegistry::show<frmsanSizer>();
    ui::setText(w, "Combo1", "Uniform");
    // 100 units at 1/8 in. under Uniform set the reduced-table flag.
    calculate(w, "100");
    ASSERT_TRUE(checked(w, "Check1"));
    fakePlatform().messages.clear();
    ui::child<QRadioButton>(w, "Option3")->setChecked(true);
    ASSERT_TRUE(save(w, path("flag.dat")));
    EXPECT_TRUE(checked(w, "Check1")); // saving changes nothing
    // Open clears the flag even though the file was saved with it set. The blank press at 1/4 in.
    // then gives 46.29 % from the normal table, where the reduced table gave 58.13 % in the
    // Uniform case.
    open(w, path("flag.dat"));
    EXPECT_FALSE(checked(w, "Check1"));
    calculate(w, " ");
    EXPECT_EQ(ui::text(w, "Text7"), "46.29"); // the 1/4 in. table again
}

TEST_F(SanSizerFile, ForeignShortOrMissingFilesAreRefusedAndChangeNothing) {
    auto* w = WindowRegistry::show<frmsanSizer>();
    calculate(w, "10");
    const Results before = results(w);

    // A record of the right length full of 'x' is refused because its True/False field cannot be
    // read. An empty file and a file that does not exist are refused too.
    QByteArray foreign(2025, 'x'); // field 6 reads as no truth value
    write("foreign.dat", foreign);
    write("empty.dat", QByteArray());
    for (const char* name : {"foreign.dat", "empty.dat", "missing.dat"}) {
        SCOPED_TRACE(name);
        fakePlatform().messages.clear();
        open(w, path(name));
        EXPECT_EQ(fakePlatform().messageTexts(), QStringList({"You canceled your selection!"}));
        const Results after = results(w);
        EXPECT_EQ(after.section, before.section);
        EXPECT_EQ(after.total, before.total);
        EXPECT_EQ(after.running, before.running);
        EXPECT_EQ(after.counter, before.counter);
        EXPECT_EQ(after.percent, before.percent);
        EXPECT_EQ(ui::text(w, "Combo1"), "International");
        EXPECT_TRUE(checked(w, "Option2"));
        auto* g = WindowRegistry::find<frmSanGrid>();
        // A refused Open still leaves the Open headings in row 0, while row 1 keeps the row
        // Calculate wrote.
        EXPECT_EQ(rowOf(g->table(), 0), kOpenHeadings);
        EXPECT_EQ(rowOf(g->table(), 1), QStringList({"1", "10", "10", "1/8", "3", "27.77"}));
    }
    // Opening a file that does not exist does not create it.
    EXPECT_FALSE(QFile::exists(path("missing.dat")));
}

TEST_F(SanSizerFile, CancelledDialogs) {
    auto* w = WindowRegistry::show<frmsanSizer>();
    // With no answer queued the open dialog acts as cancelled. The log is still created hidden,
    // with the Open headings and no data rows.
    ui::click(w, "Open");
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList({"You canceled your selection!"}));
    auto* g = WindowRegistry::find<frmSanGrid>();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(rowOf(g->table(), 0), kOpenHeadings);
    EXPECT_EQ(filledCells(g->table(), 1), 0);

    fakePlatform().messages.clear();
    // No save answer is queued, so SaveAs is cancelled and reports that nothing was saved.
    ui::click(w, "SaveAs");
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList({"You didn't save anything!"}));
}

TEST_F(SanSizerFile, LongerFileKeepsItsTailAndAllFalseSetsNoSlope) {
    auto* w = WindowRegistry::show<frmsanSizer>();
    write("long.dat", QByteArray(3000, 'z'));
    // Saving over a 3000-byte file writes the first 2025 bytes and leaves the other 975 as they
    // were.
    ASSERT_TRUE(save(w, path("long.dat")));
    QByteArray bytes = read("long.dat");
    ASSERT_EQ(bytes.size(), 3000);
    EXPECT_EQ(bytes.mid(2025), QByteArray(975, 'z'));

    // A record with no slope chosen: sizing falls back to the 1/16 in. table, no slope text.
    bytes.replace(64, 10, files::field("False", 10));
    write("noslope.dat", bytes.left(2025));
    open(w, path("noslope.dat"));
    ASSERT_TRUE(fakePlatform().messages.isEmpty());
    for (const char* o : {"Option1", "Option2", "Option3", "Option4"})
        EXPECT_FALSE(checked(w, o)) << o;
    // With no slope chosen, 100 units size to 8 in. and the log's slope column is empty.
    calculate(w, "100");
    EXPECT_EQ(ui::text(w, "Text4"), "8");
    EXPECT_EQ(rowOf(WindowRegistry::find<frmSanGrid>()->table(), 1)[3], "");
}

TEST_F(SanSizerFile, RestoredCounterOfThirtyWritesNoRow) {
    auto* w = WindowRegistry::show<frmsanSizer>();
    // A counter of 30 is saved and restored like any other field.
    ui::setText(w, "Text3_0", "30");
    ASSERT_TRUE(save(w, path("c30.dat")));
    WindowRegistry::destroyAll();
    w = WindowRegistry::show<frmsanSizer>();
    open(w, path("c30.dat"));
    // The press after Open moves the counter from 30 to 31 but writes no row, so rows 1 onward
    // stay empty.
    calculate(w, "1");
    EXPECT_EQ(ui::text(w, "Text3_0"), "31");
    EXPECT_EQ(filledCells(WindowRegistry::find<frmSanGrid>()->table(), 1), 0);
}
