/*
 * Tests the roof drain sizer window and its tabulation log, which share state through the window
 * registry, against a fake platform that records messages and answers file dialogs. The helpers
 * type an area and press Calculate, then read the nine result boxes as one comparable struct.
 * snapshot() records every text of both windows, so a failing path can be checked for leaving both
 * untouched. The plain tests cover captions, the per-section results, the log's 29 data rows and
 * its overflow messages, Clear, and the log being closed or shown. The RoofFile fixture covers the
 * 2556-byte fixed-width data file: saving it, opening it, and cancelled, short or missing opens.
 */
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/FileBytes.h"
#include "support/LayoutCheck.h"
#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"
#include "tools/storm/frmStmGrid.h"
#include "tools/storm/frmStorm2.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Row 0 of the log; Calculate writes these headings, and Clear and Open leave them in place.
const QStringList kHeadings = {"Section",    "SLOPE (%)",    "Flow(CFS)",   "Total(CFS)",
                               "Area(S.F.)", "Total (S.F.)", "Size (Inch)", "% Loaded"};
// Shown alone when a flow is larger than the biggest pipe size; the windows stay as they were.
const QString kOverLimit = QStringLiteral("FLOW EXCEEDS LIMITS OF THIS PROGRAM!");
// Shown by the calculation that fills row 29, before that row is written.
const QString kOutOfSpaces = QStringLiteral("Out of spaces. Record Results and continue.");
// Shown by the calculation after row 29; that section goes to the sizer boxes only, not the log.
const QString kOutOfSpace = QStringLiteral("Out of space, save results and proceed");

using ui::rowOf;

// Trims each cell before the check, so the single spaces left by Clear count as empty; fromRow
// defaults to 1 so the headings are skipped.
int filledCells(FlexGrid* grid, int fromRow = 1) {
    int n = 0;
    for (int r = fromRow; r < grid->Rows(); ++r)
        for (int c = 0; c < grid->Cols(); ++c)
            n += !grid->TextMatrix(r, c).trimmed().isEmpty();
    return n;
}

// Every text of both windows, for "nothing changed" checks.
QStringList snapshot() {
    QStringList out;
    for (QWidget* w : {static_cast<QWidget*>(WindowRegistry::find<frmStorm2>()),
                       static_cast<QWidget*>(WindowRegistry::find<frmStmGrid>())}) {
        // A window that is absent still adds a marker, so a comparison fails if a window appears
        // or goes away.
        if (!w) {
            out << "<none>";
            continue;
        }
        for (QLineEdit* e : w->findChildren<QLineEdit*>())
            out << e->objectName() + "=" + e->text();
        if (auto* g = qobject_cast<frmStmGrid*>(w))
            for (int r = 0; r < g->table()->Rows(); ++r)
                out << rowOf(g->table(), r).join('|');
    }
    return out;
}

// Shows the sizer, or reuses the one already shown, and sets its rainfall; most tests rely on 4
// in/hr, which gives the worked results below.
frmStorm2* freshSizer(const QString& rainfall = QStringLiteral("4")) {
    auto* w = WindowRegistry::show<frmStorm2>();
    ui::setText(w, "Text4", rainfall);
    return w;
}

// Types into the area box before pressing Calculate, because Calculate reads the area from that
// box.
void calculate(frmStorm2* w, const QString& area) {
    ui::setText(w, "Text6", area);
    ui::click(w, "Command4");
}

// Nine sizer boxes in one value, so a single EXPECT_EQ checks a whole section; the defaulted ==
// compares every field.
struct Results {
    QString section, area, cfs, gpm, size, percent, counter, running, added;
    bool operator==(const Results&) const = default;
};
// The order must match the Results fields: section Text7, area Text8, flow Text9, gpm Text11, size
// Text10, percent Text1, counter Text14, running area Text15, typed area Text6.
Results results(frmStorm2* w) {
    return {ui::text(w, "Text7"),  ui::text(w, "Text8"),  ui::text(w, "Text9"),
            ui::text(w, "Text11"), ui::text(w, "Text10"), ui::text(w, "Text1"),
            ui::text(w, "Text14"), ui::text(w, "Text15"), ui::text(w, "Text6")};
}

using ui::closeByCloseBox;

} // namespace

TEST(Roof, InitialTextsAndControls) {
    auto* w = WindowRegistry::show<frmStorm2>();
    EXPECT_EQ(w->windowTitle(), "Rainwater Conductor Pipe Sizer");
    EXPECT_EQ(ui::text(w, "Label9_1"), "  Rainwater Conductor Pipe Calculator");
    EXPECT_EQ(ui::text(w, "Text4"), " ");
    EXPECT_EQ(ui::text(w, "Combo1"), "1.04");
    auto* combo = ui::child<QComboBox>(w, "Combo1");
    EXPECT_TRUE(combo->isEditable());
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(2), "4.16");
    EXPECT_EQ(ui::text(w, "Text12"), ".0145");
    EXPECT_EQ(ui::text(w, "Label5"), "Roughness Coefficent ");
    EXPECT_EQ(ui::text(w, "Label6"), "Dimensionlesss");
    EXPECT_EQ(ui::text(w, "Label20_0"), "1/8\"/Ft = 1.04%");
    EXPECT_EQ(ui::text(w, "Label20_2"), "1/2\"/Ft = 4.16%");
    // The counter and running-area boxes are hidden, but Calculate still reads and writes them.
    EXPECT_FALSE(ui::child<QWidget>(w, "Text14")->isVisible());
    EXPECT_FALSE(ui::child<QWidget>(w, "Text15")->isVisible());
    EXPECT_EQ(ui::text(w, "Text14"), "0");
    EXPECT_EQ(ui::text(w, "Text15"), "0");
    EXPECT_EQ(ui::text(w, "Text6"), " ");
    EXPECT_EQ(ui::text(w, "Text1"), "");
    EXPECT_EQ(ui::text(w, "cmdClose"), "SaveAs");
    EXPECT_EQ(ui::text(w, "cmdOpen"), "Open");
    EXPECT_EQ(w->defaultButton(), ui::child<QPushButton>(w, "Command4"));

    // get<> creates the log if it does not exist yet, so its designed state can be checked without
    // Calculate.
    auto* g = WindowRegistry::get<frmStmGrid>();
    EXPECT_EQ(g->windowTitle(), "Rainwater Conductor Tabulation Form");
    EXPECT_EQ(ui::text(g, "Label9_1"), "  Rainwater Conductor Pipe Tabulation Form");
    EXPECT_EQ(g->table()->Rows(), 30);
    EXPECT_EQ(g->table()->Cols(), 8);
    for (const char* box : {"Text1", "TEXT2", "Text3_0", "Text4", "Text5"})
        EXPECT_EQ(ui::text(g, box), " ") << box;
}

// Every caption the window and its log show, by control name and kind.
TEST(Roof, CaptionsOfBothWindows) {
    struct Caption {
        const char* window;
        const char* name;
        const char* kind; // the widget class
        const char* text;
    };
    const std::vector<Caption> captions = {
        {"frmStorm2", "Frame4_1", "QGroupBox", ""},
        {"frmStorm2", "Frame2", "QGroupBox", "Design Parameters"},
        {"frmStorm2", "Label1", "QLabel", "Rainfall Intensity:"},
        {"frmStorm2", "Label2", "QLabel", "Inches per Hour"},
        {"frmStorm2", "Label3", "QLabel", "Slope:"},
        {"frmStorm2", "Label4", "QLabel", "Percent"},
        {"frmStorm2", "Label20_1", "QLabel", "1/4\"/Ft = 2.08%"},
        {"frmStorm2", "Frame3", "QGroupBox", "Input"},
        {"frmStorm2", "Label7", "QLabel", "Addition Roof Area:"},
        {"frmStorm2", "Label8", "QLabel", "Square Feet"},
        {"frmStorm2", "Frame4_0", "QGroupBox", "Results"},
        {"frmStorm2", "Label10", "QLabel", "Section No.:"},
        {"frmStorm2", "Label11", "QLabel", "Total Roof Area:"},
        {"frmStorm2", "Label12", "QLabel", "Square Feet"},
        {"frmStorm2", "Label13", "QLabel", "Total Flow:"},
        {"frmStorm2", "Label14", "QLabel", "C.F.S. or"},
        {"frmStorm2", "Label15", "QLabel", "G.P.M."},
        {"frmStorm2", "Label16", "QLabel", "Required Pipe Size:"},
        {"frmStorm2", "Label17", "QLabel", "Inches"},
        {"frmStorm2", "Label18", "QLabel", "Percent Loaded:"},
        {"frmStorm2", "Label19", "QLabel", "%"},
        {"frmStorm2", "Text7", "QLineEdit", " "},
        {"frmStorm2", "Text8", "QLineEdit", " "},
        {"frmStorm2", "Text9", "QLineEdit", " "},
        {"frmStorm2", "Text11", "QLineEdit", " "},
        {"frmStorm2", "Text10", "QLineEdit", " "},
        {"frmStorm2", "Command6", "QPushButton", "Help"},
        {"frmStorm2", "Command1", "QPushButton", "Clear"},
        {"frmStorm2", "Command2", "QPushButton", "Print"},
        {"frmStorm2", "Command3", "QPushButton", "Close ALL"},
        {"frmStorm2", "Command9", "QPushButton", "Calculator"},
        {"frmStorm2", "Command5", "QPushButton", "Show Tabulation Form"},
        {"frmStorm2", "Command7", "QPushButton", "Scuppers"},
        {"frmStorm2", "Command4", "QPushButton", "Calculate"},
        {"frmStmGrid", "Frame1", "QGroupBox", "Project Information"},
        {"frmStmGrid", "Label1", "QLabel", "Date:"},
        {"frmStmGrid", "Label3", "QLabel", "Project Number:"},
        {"frmStmGrid", "Label2", "QLabel", "Project Name:"},
        {"frmStmGrid", "Label4", "QLabel", "Run Number:"},
        {"frmStmGrid", "Label5", "QLabel", "Rainfall Intensity:"},
        {"frmStmGrid", "Label6", "QLabel", "Inches/Hour"},
        {"frmStmGrid", "Command1", "QPushButton", "Print"},
        {"frmStmGrid", "Command2", "QPushButton", "Close ALL"},
    };
    QWidget* sizer = WindowRegistry::get<frmStorm2>();
    QWidget* log = WindowRegistry::get<frmStmGrid>();
    for (const Caption& c : captions) {
        SCOPED_TRACE(std::string(c.window) + "." + c.name);
        // Each caption row names its window, so one loop can check both windows.
        QWidget* window = std::string_view(c.window) == "frmStorm2" ? sizer : log;
        QWidget* w = ui::child(window, c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_STREQ(w->metaObject()->className(), c.kind);
        EXPECT_EQ(layout::captionOf(window, c.name), c.text);
    }
}

TEST(Roof, EnterInAnInputBoxCalculates) {
    auto* w = freshSizer();
    ui::setText(w, "Text6", "10000");
    QLineEdit* box = ui::child<QLineEdit>(w, "Text6");
    // Return in the area box triggers the default button, Command4, so size 8 is the same result
    // Calculate gives for 10000.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
    EXPECT_EQ(ui::text(w, "Text10"), "8");
}

TEST(Roof, TwoSectionsShowAndLogWithoutShowingTheLog) {
    auto* w = freshSizer();
    // At 4 in/hr, 10000 sq ft gives 0.928 cfs, 416.66 gpm and an 8 in. pipe loaded 86.32 %. The
    // area box goes back to " " after the section.
    calculate(w, "10000");
    EXPECT_EQ(results(w),
              (Results{"1", "10000", "0.928", "416.66", "8", "86.32", "1", "10000", " "}));
    // The second section adds 5000 to the running area, 10000 + 5000 = 15000. The totals 1.392 cfs
    // and 625 gpm now call for a 10 in. pipe.
    calculate(w, "5000");
    EXPECT_EQ(results(w),
              (Results{"2", "15000", "1.392", "625", "10", "71.07", "2", "15000", " "}));
    EXPECT_TRUE(fakePlatform().messages.isEmpty());

    // Calculate creates the log but keeps it hidden.
    auto* g = WindowRegistry::find<frmStmGrid>();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(rowOf(g->table(), 0), kHeadings);
    EXPECT_EQ(rowOf(g->table(), 1),
              QStringList({"1", "1.04", "0.928", "0.928", "10000", "10000", "8", "86.32"}));
    EXPECT_EQ(rowOf(g->table(), 2),
              QStringList({"2", "1.04", "0.464", "1.392", "5000", "15000", "10", "71.07"}));
    // Two rows of 8 cells; nothing else in the table is written.
    EXPECT_EQ(filledCells(g->table()), 16);
    EXPECT_EQ(ui::text(g, "Text5"), " "); // Calculate never touches the log's rainfall
}

TEST(Roof, FlowBeyondTheLadderChangesNothing) {
    auto* w = freshSizer();
    calculate(w, "165800"); // D 21.5: the 21 in. size, no message
    EXPECT_EQ(ui::text(w, "Text10"), "21");
    EXPECT_EQ(ui::text(w, "Text1"), "100.19");
    EXPECT_EQ(ui::text(w, "Text11"), "6908.33");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());

    // Clear resets the counter and running area, so 165900 is sized alone and not added to 165800.
    ui::click(w, "Command1");
    ui::setText(w, "Text6", "165900");
    // Taken after the area is typed, so the comparison shows the refused calculation wrote
    // nothing.
    const QStringList before = snapshot();
    ui::click(w, "Command4");
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList({kOverLimit}));
    EXPECT_EQ(snapshot(), before);
    // The refused area stays in the input box instead of going back to " ".
    EXPECT_EQ(ui::text(w, "Text6"), "165900");
}

TEST(Roof, BlankRainfallLogsAnEmptySectionFlow) {
    auto* w = freshSizer(QStringLiteral(" "));
    ui::setText(w, "Text1", "stale");
    ui::setText(w, "Text11", "stale");
    calculate(w, "10000");
    // With a blank rainfall the flow is 0, the gpm box is left empty and the smallest size, 2 in.,
    // is chosen; the "stale" texts are overwritten.
    EXPECT_EQ(results(w), (Results{"1", "10000", "0", "", "2", "0", "1", "10000", " "}));
    // The log's section-flow cell is empty while its total-flow cell reads 0.
    EXPECT_EQ(rowOf(WindowRegistry::find<frmStmGrid>()->table(), 1),
              QStringList({"1", "1.04", "", "0", "10000", "10000", "2", "0"}));
}

TEST(Roof, TheLastRowsAndBothMessages) {
    auto* w = freshSizer();
    auto* g = WindowRegistry::get<frmStmGrid>();
    // Starting the hidden counter at 28 makes the next Calculate section 29, the last log row. The
    // running area still starts at 0.
    ui::setText(w, "Text14", "28");
    // The first message comes before row 29 is written.
    QStringList row29AtMessage;
    // Copies row 29 when the message appears, to show the message comes before the row is filled.
    fakePlatform().onMessage = [&](const QString&) { row29AtMessage = rowOf(g->table(), 29); };
    calculate(w, "100");
    fakePlatform().onMessage = nullptr;
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList({kOutOfSpaces}));
    EXPECT_EQ(row29AtMessage, QStringList({"", "", "", "", "", "", "", ""}));
    EXPECT_EQ(ui::text(w, "Text7"), "29");
    EXPECT_EQ(rowOf(g->table(), 29)[0], "29");
    EXPECT_EQ(ui::text(w, "Text14"), "29");

    fakePlatform().messages.clear();
    calculate(w, "100");
    // Section 30 has no row, since the table holds rows 0 to 29. The sizer still advances: the
    // running area is 100 + 100 = 200, because the counter was set by hand and the area was not.
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList({kOutOfSpace}));
    EXPECT_EQ(ui::text(w, "Text7"), "30");
    EXPECT_EQ(ui::text(w, "Text14"), "30");
    EXPECT_EQ(ui::text(w, "Text15"), "200");

    fakePlatform().messages.clear();
    calculate(w, "100");
    // Past section 30 there is no message, but the sizer keeps counting, with 300 as the running
    // area.
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    EXPECT_EQ(ui::text(w, "Text7"), "31");
    EXPECT_EQ(ui::text(w, "Text14"), "31");
    EXPECT_EQ(ui::text(w, "Text8"), "300");
    // Sections 30 and 31 never reach the log.
    EXPECT_EQ(filledCells(g->table()), 8); // only row 29
    EXPECT_EQ(rowOf(g->table(), 0), kHeadings);
}

TEST(Roof, ClearKeepsInputsHeadingsAndProjectFields) {
    auto* w = freshSizer();
    ui::setText(w, "Combo1", "2.08");
    ui::setText(w, "Text12", ".013");
    calculate(w, "10000");
    calculate(w, "2000");
    auto* g = WindowRegistry::find<frmStmGrid>();
    for (const char* box : {"Text1", "TEXT2", "Text3_0", "Text4", "Text5"})
        ui::setText(g, box, QStringLiteral("p-") + box);

    // A typed but uncalculated area is cleared too.
    ui::setText(w, "Text6", "123");
    ui::click(w, "Command1");
    // Results go to " ", while the hidden counter and running area go back to "0".
    EXPECT_EQ(results(w), (Results{" ", " ", " ", " ", " ", " ", "0", "0", " "}));
    EXPECT_EQ(ui::text(w, "Text4"), "4");
    EXPECT_EQ(ui::text(w, "Combo1"), "2.08");
    EXPECT_EQ(ui::text(w, "Text12"), ".013");
    EXPECT_EQ(rowOf(g->table(), 0), kHeadings);
    // Each data row is set to eight single spaces, not emptied.
    for (int r = 1; r <= 29; ++r)
        EXPECT_EQ(rowOf(g->table(), r), QStringList(8, " ")) << r;
    // Of the project fields, only the log's run-number box is cleared.
    EXPECT_EQ(ui::text(g, "Text4"), " ");
    for (const char* box : {"Text1", "TEXT2", "Text3_0", "Text5"})
        EXPECT_EQ(ui::text(g, box), QStringLiteral("p-") + box);

    // Calculate after Clear starts again at section 1 and running area 10000.
    calculate(w, "10000"); // a new run from row 1
    EXPECT_EQ(ui::text(w, "Text7"), "1");
    EXPECT_EQ(ui::text(w, "Text8"), "10000");
    EXPECT_EQ(rowOf(g->table(), 1)[0], "1");
}

TEST(Roof, ClosedLogComesBackWithOnlyTheNextRow) {
    auto* w = freshSizer();
    for (int i = 0; i < 3; ++i)
        calculate(w, "1000");
    // Closing the log removes it from the registry, so its rows are lost.
    closeByCloseBox(WindowRegistry::find<frmStmGrid>());
    ASSERT_EQ(WindowRegistry::find<frmStmGrid>(), nullptr);
    // The next Calculate recreates the log hidden and writes only row 4, since the sizer's counter
    // survived the close.
    calculate(w, "1000");
    auto* g = WindowRegistry::find<frmStmGrid>();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(rowOf(g->table(), 4)[0], "4");
    // Row 4 is the only filled data row, 8 cells, and rows 1 to 3 stay empty.
    EXPECT_EQ(filledCells(g->table()), 8);
}

TEST(Roof, ShowTabulationFormCopiesTheRainfallText) {
    // Command5 shows the log and copies the rainfall text as typed, without checking it is a
    // number.
    auto* w = freshSizer(QStringLiteral("4.5"));
    ui::click(w, "Command5");
    auto* g = WindowRegistry::find<frmStmGrid>();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(ui::text(g, "Text5"), "4.5");

    // A value typed into the log is overwritten on the next click.
    ui::setText(g, "Text5", "typed");
    ui::setText(w, "Text4", "heavy");
    ui::click(w, "Command5");
    EXPECT_EQ(ui::text(g, "Text5"), "heavy");
    // The same log window is reused, not a second one.
    EXPECT_EQ(WindowRegistry::find<frmStmGrid>(), g);
    // Starting at row 0: showing the log writes neither headings nor rows.
    EXPECT_EQ(filledCells(g->table(), 0), 0); // no header, no row
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

TEST(Roof, ScuppersButtonShowsOneScupperWindow) {
    auto* w = freshSizer();
    ui::click(w, "Command7");
    QWidget* scuppers = WindowRegistry::find("FrmScupper");
    ASSERT_NE(scuppers, nullptr);
    EXPECT_TRUE(scuppers->isVisible());
    // A second click reuses the scupper window the registry already holds.
    ui::click(w, "Command7");
    EXPECT_EQ(WindowRegistry::find("FrmScupper"), scuppers);
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

// ---------------------------------------------------------------- data file

class RoofFile : public TempFiles {
  protected:
    // Queues the file name as the save dialog's answer and presses cmdClose, whose caption is
    // SaveAs. It reports success when no message was shown.
    bool save(frmStorm2* w, const QString& file) {
        fakePlatform().saveAnswers << file;
        ui::click(w, "cmdClose");
        return fakePlatform().messages.isEmpty();
    }
    // Queues the answer for the open dialog; callers check the messages themselves.
    void open(frmStorm2* w, const QString& file) {
        fakePlatform().openAnswers << file;
        ui::click(w, "cmdOpen");
    }
};

TEST_F(RoofFile, RecordIs2556BytesIn249Fields) {
    auto* w = WindowRegistry::get<frmStorm2>();
    const DataRecord& rec = w->record();
    EXPECT_EQ(rec.length(), 2556);
    ASSERT_EQ(rec.fields().size(), 249);
    // The first 12 fields are 8 bytes each, ending at 96. Then come the log's project fields: 20,
    // 20, 60, 20 and 20 bytes, ending at 236.
    const int offsets[] = {0,  8,  16, 24, 32,  40,  48,  56,  64,
                           72, 80, 88, 96, 116, 136, 196, 216, 236};
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(rec.offsetOf(i), offsets[i]) << "field " << i + 1;
    // Cell k = 29c + r is field 17 + k at 236 + 290c + 10(r - 1).
    for (int c = 0; c < 8; ++c)
        for (int r = 1; r <= 29; ++r) {
            const RecordField& f = rec.fields()[16 + 29 * c + r];
            EXPECT_EQ(f.row, r);
            EXPECT_EQ(f.col, c);
            // For example, row 1 of column 0 is field index 17 at 236, and row 2 of column 5 is at
            // 236 + 1450 + 10 = 1696.
            EXPECT_EQ(rec.offsetOf(16 + 29 * c + r), RoofDrainRecord::cellOffset(r, c));
        }
    // The last cell starts at 236 + 290·7 + 10·28 = 2546; its 10 bytes end the 2556-byte record.
    EXPECT_EQ(RoofDrainRecord::cellOffset(29, 7), 2546);
}

TEST_F(RoofFile, SavedBytesMatchAHandMadeRecord) {
    auto* w = freshSizer();
    calculate(w, "10000");
    // A slope longer than its 8-byte field is saved as its first 8 characters, "a slope ".
    ui::setText(w, "Combo1", "a slope too long");
    auto* g = WindowRegistry::get<frmStmGrid>();
    ui::setText(g, "Text1", "2024-05-01");
    ui::setText(g, "Text3_0", "P-7");
    // 70 characters for a 60-byte field, to show the cut on save.
    ui::setText(g, "TEXT2", QString(70, 'N'));
    ui::setText(g, "Text4", "R1");
    ui::setText(g, "Text5", "4");
    ASSERT_TRUE(save(w, path("hand.dat")));
    // The test gets the log window, and saving writes its fields, without making it visible.
    EXPECT_FALSE(g->isVisible()); // saving does not show the log

    QByteArray expected;
    // The sizer's 12 fields in file order: rainfall, slope, roughness, the blank area box, then
    // the results, counter and running area.
    for (const char* t : {"4", "a slope ", ".0145", " ", "1", "10000", "0.928", "416.66", "8",
                          "86.32", "1", "10000"})
        expected += files::field(t, 8);
    // The log's project fields are stored date, project number, project name, run number,
    // rainfall; this is not the order of their offsets above.
    expected += files::field("2024-05-01", 20) + files::field("P-7", 20) + QByteArray(60, 'N') +
                files::field("R1", 20) + files::field("4", 20);
    const QList<QByteArray> row1 = {"1", "1.04", "0.928", "0.928", "10000", "10000", "8", "86.32"};
    for (int c = 0; c < 8; ++c) {
        expected += files::field(row1[c], 10);
        // The file is column-major: each column stores its 29 rows together, row 1 followed by 28
        // blank 10-byte cells.
        expected += QByteArray(28 * 10, ' ');
    }
    // Adding up the widths: 96 + 140 + 8·290 = 2556, so every helper field is padded or cut to its
    // width.
    ASSERT_EQ(expected.size(), 2556);
    EXPECT_EQ(read("hand.dat"), expected);

    // And a hand-made record opens field by field at those offsets.
    QByteArray made = expected;
    // Patches single fields at their offsets, to check each one lands in its own box or cell.
    made.replace(0, 8, files::field("6", 8));
    made.replace(RoofDrainRecord::cellOffset(2, 5), 10, files::field("12345", 10));
    made.replace(RoofDrainRecord::cellOffset(29, 7), 10, files::field("last", 10));
    write("made.dat", made);
    open(w, path("made.dat"));
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    EXPECT_EQ(ui::text(w, "Text4"), "6");
    // The trailing space of the stored 8-byte slope is trimmed on open.
    EXPECT_EQ(ui::text(w, "Combo1"), "a slope");
    // The name comes back cut to its 60 characters.
    EXPECT_EQ(ui::text(g, "TEXT2"), QString(60, 'N'));
    EXPECT_EQ(g->table()->TextMatrix(2, 5), "12345");
    EXPECT_EQ(g->table()->TextMatrix(29, 7), "last");
}

TEST_F(RoofFile, RoundTripContinuesTheRun) {
    auto* w = freshSizer();
    for (const char* area : {"10000", "5000", "1800", "2500", "700"})
        calculate(w, area);
    auto* g = WindowRegistry::get<frmStmGrid>();
    ui::setText(g, "Text1", "May 1");
    ui::setText(g, "Text5", "4");
    QStringList rows;
    for (int r = 1; r <= 5; ++r)
        rows << rowOf(g->table(), r).join('|');
    // Captured before saving, to compare with the boxes after a fresh open.
    const Results saved = results(w);
    ASSERT_TRUE(save(w, path("run.dat")));

    // Destroys both windows, so everything seen afterwards comes from the file.
    WindowRegistry::destroyAll();
    w = WindowRegistry::show<frmStorm2>();
    open(w, path("run.dat"));
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    g = WindowRegistry::find<frmStmGrid>();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(rowOf(g->table(), 0), kHeadings);
    QStringList back;
    for (int r = 1; r <= 5; ++r)
        back << rowOf(g->table(), r).join('|');
    EXPECT_EQ(back, rows);
    // Blank stored cells come back as empty strings, not single spaces.
    for (int r = 6; r <= 29; ++r)
        EXPECT_EQ(rowOf(g->table(), r), QStringList(8, "")) << r;
    Results expected = saved;
    expected.added = ""; // the blank " " comes back empty
    EXPECT_EQ(results(w), expected);
    EXPECT_EQ(ui::text(w, "Text4"), "4");
    EXPECT_EQ(ui::text(g, "Text1"), "May 1");
    EXPECT_EQ(ui::text(g, "TEXT2"), ""); // never filled in

    // The run goes on from the stored counter and running area: 10000 + 5000 + 1800 + 2500 + 700 =
    // 20000, plus 1000 is 21000 at section 6.
    calculate(w, "1000");
    EXPECT_EQ(ui::text(w, "Text7"), "6");
    EXPECT_EQ(rowOf(g->table(), 6)[0], "6");
    EXPECT_EQ(rowOf(g->table(), 6)[5], "21000");
}

TEST_F(RoofFile, SaveBeforeTheLogExistsStoresBlanks) {
    auto* w = freshSizer();
    ASSERT_TRUE(save(w, path("blank.dat")));
    auto* g = WindowRegistry::find<frmStmGrid>();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->isVisible());
    const QByteArray bytes = read("blank.dat");
    ASSERT_EQ(bytes.size(), 2556);
    // Beyond the sizer's 96 bytes, the blank project fields and the empty cells are all stored as
    // spaces.
    EXPECT_EQ(bytes.mid(96), QByteArray(2556 - 96, ' '));
}

TEST_F(RoofFile, LongerFileKeepsItsTailAndOpensFromItsHead) {
    auto* w = freshSizer();
    calculate(w, "10000");
    // The existing file is longer than a record, to show saving overwrites in place and does not
    // truncate.
    write("long.dat", QByteArray(3000, 'z'));
    ASSERT_TRUE(save(w, path("long.dat")));
    const QByteArray bytes = read("long.dat");
    ASSERT_EQ(bytes.size(), 3000);
    // Only the first 2556 bytes are rewritten; the 444-byte tail is kept.
    EXPECT_EQ(bytes.mid(2556), QByteArray(444, 'z'));
    ui::click(w, "Command1");
    // Open reads the record from the start of the file and ignores the tail.
    open(w, path("long.dat"));
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    EXPECT_EQ(ui::text(w, "Text14"), "1");
    EXPECT_EQ(ui::text(w, "Text1"), "86.32");
}

TEST_F(RoofFile, ShortMissingOrCancelledOpensChangeNothing) {
    auto* w = freshSizer();
    calculate(w, "10000");
    ui::click(w, "Command5");
    // 1416 bytes, shorter than the 2556-byte record, so it cannot be read.
    write("sewer.dat", QByteArray(1416, 'x')); // another tool's shorter record
    write("empty.dat", QByteArray());
    const QStringList before = snapshot();
    for (const char* name : {"sewer.dat", "empty.dat", "missing.dat", ""}) {
        SCOPED_TRACE(name);
        fakePlatform().messages.clear();
        // An empty name queues no answer, so the open dialog acts as cancelled.
        if (*name)
            open(w, path(name));
        else
            ui::click(w, "cmdOpen"); // the dialog cancelled
        EXPECT_EQ(fakePlatform().messageTexts(), QStringList({"You canceled your selection!"}));
        EXPECT_EQ(snapshot(), before);
    }
    // A failed open of a missing file does not create it.
    EXPECT_FALSE(QFile::exists(path("missing.dat")));
}

TEST_F(RoofFile, CancelledOpenWritesTheHeadingsOnlyAndCancelledSave) {
    auto* w = freshSizer();
    // Even a cancelled open creates the hidden log and writes its headings, but no cells.
    ui::click(w, "cmdOpen");
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList({"You canceled your selection!"}));
    auto* g = WindowRegistry::find<frmStmGrid>();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(rowOf(g->table(), 0), kHeadings);
    EXPECT_EQ(filledCells(g->table()), 0);

    fakePlatform().messages.clear();
    // With no queued answer the save dialog is cancelled and nothing is written.
    ui::click(w, "cmdClose");
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList({"You didn't save anything!"}));
}
