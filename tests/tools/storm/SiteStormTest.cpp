/*
 * Tests for the storm sewer pipe sizer window and its tabulation log, driven through widget clicks
 * and a fake platform that records message boxes and answers file dialogs. Helpers type inputs,
 * press Calculate and collect every text box and grid cell, so a test can compare a whole window
 * before and after an action. The first group covers the designed layout, how sections add up, the
 * over-limit refusal, the row limit, Clear and the tabulation button. The fixture group covers the
 * 1416-byte fixed-width data file: saving, opening by byte position and refusing files.
 * WindowRegistry::find returns null until get or show has created the window.
 */
#include "tools/storm/SiteSTorm.h"
#include "framework/FlexGrid.h"
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/FileBytes.h"
#include "support/MouseClicks.h"
#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"
#include "tools/storm/StormSewerRecord.h"
#include "tools/storm/frmSITGrid.h"
#include "wayin/frmTAMSU.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Row 0 of the log grid, which is checked to survive presses, Clear and opening a file.
const QStringList kHeadings = {"Section",    "SLOPE (%)", "Flow(CFS)",
                               "Total(CFS)", "Size(In.)", "% Loaded"};
const char* kLimit = "FLOW EXCEEDS LIMITS OF PROGRAM!";
const char* kOutOfSpaces = "Out of spaces. Record results and continue.";

using ui::rowOf;

// Every text box of a window and every cell of its grid, by name.
QMap<QString, QString> snapshot(QWidget* w) {
    // Keys are object names, plus "cell r,c" for grid cells, so two snapshots compare field by
    // field.
    QMap<QString, QString> texts;
    // A window that was never created gives an empty map.
    if (!w) return texts;
    for (QLineEdit* box : w->findChildren<QLineEdit*>())
        texts[box->objectName()] = box->text();
    // Only the first FlexGrid child is read.
    if (auto* grid = w->findChild<FlexGrid*>())
        for (int r = 0; r < grid->Rows(); ++r)
            for (int c = 0; c < grid->Cols(); ++c)
                texts[QStringLiteral("cell %1,%2").arg(r).arg(c)] = grid->TextMatrix(r, c);
    return texts;
}

// Types the inputs of the first worked section: 4 in./h, slope 1 %, n .0145.
SiteSTorm* sizer() {
    auto* w = WindowRegistry::show<SiteSTorm>();
    // Only the rainfall is typed; slope "1" and n ".0145" come from the designed defaults checked
    // in DesignedState.
    ui::setText(w, "Text1", "4");
    return w;
}

// The coefficient box is rewritten on every call, so a value of "0.9" stays in force until another
// is passed.
void section(SiteSTorm* w, const QString& area, const QString& coefficient = "1.0") {
    ui::setText(w, "TEXT2", area);
    ui::setText(w, "Text4", coefficient);
    ui::click(w, "Command5");
}

// Text7, Text5, Text10, Text13, Text11, Text6, Text17, Text16, TEXT2.
QStringList results(SiteSTorm* w) {
    // The order matches the expected lists below: Text5 is the section number, Text6 the running
    // area, Text17 the counter and Text16 the last total flow, and TEXT2 is blanked to " " after a
    // press.
    QStringList out;
    for (const char* name :
         {"Text7", "Text5", "Text10", "Text13", "Text11", "Text6", "Text17", "Text16", "TEXT2"})
        out << ui::text(w, name);
    return out;
}

bool hasLabel(QWidget* w, const QString& caption) {
    // The caption must match exactly, including trailing spaces such as "Roofs = 1.0 ".
    for (QLabel* label : w->findChildren<QLabel*>())
        if (label->text() == caption) return true;
    return false;
}

} // namespace

TEST(SiteStorm, DesignedState) {
    auto* w = WindowRegistry::show<SiteSTorm>();
    EXPECT_EQ(w->objectName(), "SiteSTorm");
    EXPECT_EQ(w->windowTitle(), "Storm Sewer Pipe Sizer");
    const QMap<QString, QString> initial = {
        {"Text1", " "},  {"Text15", ".0145"}, {"Text4", "1.0"}, {"Text14", "1"}, {"TEXT2", " "},
        {"Text6", "0"},  {"Text17", "0"},     {"Text16", " 0"}, {"Text5", " "},  {"Text10", " "},
        {"Text13", " "}, {"Text11", " "},     {"Text7", ""}};
    EXPECT_EQ(snapshot(w), initial);
    // These three hidden boxes carry the run state from one press to the next.
    for (const char* hidden : {"Text6", "Text17", "Text16"})
        EXPECT_FALSE(ui::child(w, hidden)->isVisibleTo(w)) << hidden;
    EXPECT_EQ(ui::text(w, "Label9_1"), "Storm Sewer Pipe Calculator");
    for (const char* caption :
         {"Rainfall Intensity:", "\"n\" Factor of Pipe:", "Runoff Coeffecient:", "Slope of Pipe:",
          "Area Drained:", "Dimensionless", "Roofs = 1.0 ", "Pavement = 0.9", "Grass = 0.3",
          "Section No. :", "C.F.S or", "G.P.M.", "Pipe Size Required:", "Percent Loaded:"})
        EXPECT_TRUE(hasLabel(w, caption)) << caption;
    const QMap<QString, QString> buttons = {
        {"Command6", "Help"},       {"Command1", "Clear"},
        {"Command2", "Print"},      {"Command3", "Close ALL"},
        {"cmdOpen", "Open"},        {"cmdSave", "SaveAs"},
        {"Command8", "Calculator"}, {"Command4", "Show Tabulation Form"},
        {"Command5", "Calculate"}};
    for (auto it = buttons.begin(); it != buttons.end(); ++it)
        EXPECT_EQ(ui::text(w, it.key()), it.value());
    EXPECT_EQ(w->defaultButton(), ui::child<QPushButton>(w, "Command5"));
    // Creating the sizer does not create the log; get below is what creates it.
    EXPECT_EQ(WindowRegistry::find<frmSITGrid>(), nullptr); // not touched yet

    auto* g = WindowRegistry::get<frmSITGrid>();
    EXPECT_EQ(g->windowTitle(), "Site Storm Water Tabulation Form");
    EXPECT_EQ(ui::text(g, "Label9_1"), "  Storm Water Piping Tabulation Form");
    // One heading row plus 19 section rows.
    EXPECT_EQ(g->table()->Rows(), 20);
    EXPECT_EQ(g->table()->Cols(), 6);
    for (const char* caption : {"Date:", "Project Name:", "Project Number:", "Run Number:",
                                "Rainfall Intensity:", "Inches/Hour"})
        EXPECT_TRUE(hasLabel(g, caption)) << caption;
    for (const char* box : {"Text1", "TEXT2", "Text3_0", "Text4", "Text5"})
        EXPECT_EQ(ui::text(g, box), " ") << box;

    auto* launcher = WindowRegistry::show<frmTAMSU>();
    ASSERT_TRUE(ui::child(launcher, "Command15") && ui::child(launcher, "Command15")->isEnabled());
    // The launcher button brings back the existing sizer instead of making a second one.
    mouse::click(launcher, "Command15");
    EXPECT_EQ(WindowRegistry::find<SiteSTorm>(), w);
}

TEST(SiteStorm, SectionsAddUpAndAreLoggedWithoutShowingTheLog) {
    auto* w = sizer();
    section(w, "10771");
    EXPECT_EQ(results(w), QStringList({"94.86", "1", "1", "449", "8", "10771", "1", "1", " "}));
    auto* g = WindowRegistry::find<frmSITGrid>();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(rowOf(g->table(), 0), kHeadings);
    // Columns are section, slope, section flow, total flow, size and percent loaded. The box shows
    // 94.86 for the cell's 94.868.
    EXPECT_EQ(rowOf(g->table(), 1), QStringList({"1", "1", "1", "1", "8", "94.868"}));

    // The coefficient now in force applies to the first section's area as well.
    section(w, "5000", "0.9");
    // 0.9 × 15771 / 10771 gives the total flow 1.317788 against 1 for 10771 at 1.0, and the total
    // area becomes 10771 + 5000.
    EXPECT_EQ(results(w),
              QStringList({"68.62", "2", "1.31", "588.19", "10", "15771", "2", "1.317788", " "}));
    EXPECT_EQ(rowOf(g->table(), 2),
              QStringList({"2", "1", "0.4642094", "1.317788", "10", "68.622"}));

    // No new area: the same totals again, and a section flow of 0.
    ui::click(w, "Command5");
    // The counter still advances, so the repeated totals land in row 3.
    EXPECT_EQ(rowOf(g->table(), 3), QStringList({"3", "1", "0", "1.317788", "10", "68.622"}));
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

TEST(SiteStorm, EnterPressesCalculate) {
    auto* w = sizer();
    ui::setText(w, "TEXT2", "10771");
    // Return reaches Calculate because Command5 is the dialog's default button.
    QTest::keyClick(ui::child(w, "TEXT2"), Qt::Key_Return);
    EXPECT_EQ(ui::text(w, "Text11"), "8");
}

TEST(SiteStorm, FlowBeyondTheLadderChangesNothing) {
    // In a fresh window the log is not even created.
    auto* w = sizer();
    // 161000 at 4 in./h needs more than the largest size, so only the limit message appears.
    section(w, "161000");
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList({kLimit}));
    EXPECT_EQ(WindowRegistry::find<frmSITGrid>(), nullptr);
    EXPECT_EQ(ui::text(w, "TEXT2"), "161000");
    // The counter stays 0, so no section was counted.
    EXPECT_EQ(ui::text(w, "Text17"), "0");

    section(w, "10771");
    const auto sizerBefore = snapshot(w);
    const auto logBefore = snapshot(WindowRegistry::find<frmSITGrid>());
    fakePlatform().messages.clear();
    section(w, "200000");
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList({kLimit}));
    auto sizerAfter = snapshot(w);
    // The rejected area is the only text that differs from the state before the press.
    EXPECT_EQ(sizerAfter.take("TEXT2"), "200000"); // the area stays in its box
    auto expected = sizerBefore;
    expected.remove("TEXT2");
    EXPECT_EQ(sizerAfter, expected);
    EXPECT_EQ(snapshot(WindowRegistry::find<frmSITGrid>()), logBefore);
}

TEST(SiteStorm, NineteenRowsThenTheCounterCountsOn) {
    auto* w = sizer();
    auto* g = WindowRegistry::get<frmSITGrid>();
    QStringList atMessage;
    // Captures the section-number box and the last log row at the moment the message is raised.
    fakePlatform().onMessage = [&](const QString&) {
        atMessage << ui::text(w, "Text5") << g->table()->TextMatrix(19, 0);
    };
    for (int i = 1; i <= 21; ++i)
        section(w, "100");
    // The 19th press shows its results, then the message, then writes the last row.
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList({kOutOfSpaces}));
    // At the message, the box already shows 19 while row 19 is still empty.
    EXPECT_EQ(atMessage, QStringList({"19", ""}));
    EXPECT_EQ(g->table()->TextMatrix(19, 0), "19");
    // Presses 20 and 21 write no row, yet the section number, the counter and the area (21 × 100 =
    // 2100) keep growing.
    EXPECT_EQ(ui::text(w, "Text5"), "21");
    EXPECT_EQ(ui::text(w, "Text17"), "21");
    EXPECT_EQ(ui::text(w, "Text6"), "2100");
    EXPECT_EQ(rowOf(g->table(), 0), kHeadings);
}

TEST(SiteStorm, ClearStartsANewRunAndKeepsTheInputsAndProject) {
    auto* w = sizer();
    section(w, "10771");
    section(w, "5000", "0.9");
    auto* g = WindowRegistry::get<frmSITGrid>();
    ui::setText(g, "Text1", "2024-05-01");
    ui::setText(g, "TEXT2", "Depot");
    ui::setText(g, "Text3_0", "P-9");
    ui::setText(g, "Text4", "R2");
    ui::setText(g, "Text5", "4");
    // Clear is pressed on the sizer but also resets the log.
    ui::click(w, "Command1");

    // Visible results go back to " " and the hidden run state to "0"; TEXT2 stays blank.
    EXPECT_EQ(results(w), QStringList({" ", " ", " ", " ", " ", "0", "0", "0", " "}));
    EXPECT_EQ(ui::text(w, "Text1"), "4");
    EXPECT_EQ(ui::text(w, "Text4"), "0.9");
    EXPECT_EQ(ui::text(w, "Text14"), "1");
    EXPECT_EQ(ui::text(w, "Text15"), ".0145");
    EXPECT_EQ(rowOf(g->table(), 0), kHeadings);
    for (int r = 1; r <= 19; ++r)
        EXPECT_EQ(rowOf(g->table(), r), QStringList(6, " ")) << "row " << r;
    // The run number is blanked, while the date, project name, project number and rainfall box of
    // the log are kept.
    EXPECT_EQ(ui::text(g, "Text4"), " ");
    EXPECT_EQ(ui::text(g, "Text1"), "2024-05-01");
    EXPECT_EQ(ui::text(g, "TEXT2"), "Depot");
    EXPECT_EQ(ui::text(g, "Text3_0"), "P-9");
    EXPECT_EQ(ui::text(g, "Text5"), "4");

    // Section 1 again, in row 1, on the new area alone.
    section(w, "10771", "1.0");
    EXPECT_EQ(results(w), QStringList({"94.86", "1", "1", "449", "8", "10771", "1", "1", " "}));
    EXPECT_EQ(rowOf(g->table(), 1), QStringList({"1", "1", "1", "1", "8", "94.868"}));
}

TEST(SiteStorm, TabulationButtonShowsTheGridWithTheRainfall) {
    auto* w = sizer();
    auto* g = WindowRegistry::get<frmSITGrid>();
    ui::setText(g, "Text5", "typed");
    ui::setText(w, "Text1", "4.5");
    // The log's rainfall box is overwritten from the sizer's Text1, replacing the "typed" text.
    ui::click(w, "Command4");
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(ui::text(g, "Text5"), "4.5");
    EXPECT_EQ(snapshot(w)["Text6"], "0"); // nothing calculated
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

// ---------------------------------------------------------------- data file

namespace {

using files::put;

class SiteStormFile : public TempFiles {
  protected:
    // Queues the file name as the next save-dialog answer; true means no message box was raised,
    // which is how a cancel or a refusal shows.
    bool save(SiteSTorm* w, const QString& file) {
        fakePlatform().saveAnswers << file;
        ui::click(w, "cmdSave");
        return fakePlatform().messages.isEmpty();
    }
    // Same as save, for the open dialog.
    bool open(SiteSTorm* w, const QString& file) {
        fakePlatform().openAnswers << file;
        ui::click(w, "cmdOpen");
        return fakePlatform().messages.isEmpty();
    }
};

} // namespace

TEST_F(SiteStormFile, RecordIs1416BytesIn135Fields) {
    auto* w = WindowRegistry::get<SiteSTorm>();
    const DataRecord& rec = w->record();
    // 15 × 8 + 30 + 70 + 30 + 8 + 8 = 266 bytes of header, then 6 × 19 cells × 10 = 1140, then one
    // 10-byte field: 1416.
    EXPECT_EQ(rec.length(), 1416);
    // 15 + 5 + 114 + 1 = 135 fields.
    ASSERT_EQ(rec.fields().size(), 135);
    // Offsets of fields 1 to 21: fifteen 8-byte boxes, date 30, project name 70, number 30, then
    // two 8-byte boxes, then the first cell.
    const int offsets[] = {0,  8,  16,  24,  32,  40,  48,  56,  64,  72, 80,
                           88, 96, 104, 112, 120, 150, 220, 250, 258, 266};
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(rec.offsetOf(i), offsets[i]) << "field " << i + 1;
    // The cell of column c and row r is field 20 + 19c + r.
    for (int c = 0; c < 6; ++c)
        for (int r : {1, 7, 19}) {
            // The cells are stored column by column. For example, c = 1 and r = 7 give field 46 at
            // offset 266 + 190 + 60 = 516.
            const int field = 20 + 19 * c + r;
            EXPECT_EQ(rec.offsetOf(field - 1), StormSewerRecord::cellOffset(r, c));
            EXPECT_EQ(rec.offsetOf(field - 1), 266 + 190 * c + 10 * (r - 1));
            EXPECT_EQ(rec.fields()[field - 1].row, r);
            EXPECT_EQ(rec.fields()[field - 1].col, c);
        }
    // 266 + 6 × 190 = 1406, the last field, holding Text7.
    EXPECT_EQ(rec.offsetOf(134), 1406);
    EXPECT_EQ(rec.fields()[134].control, "Text7");
    EXPECT_EQ(rec.fields()[134].width, 10);
}

TEST_F(SiteStormFile, BytesMatchAHandMadeRecord) {
    auto* w = sizer();
    section(w, "10771");
    auto* g = WindowRegistry::get<frmSITGrid>();
    ui::setText(g, "Text1", "2024-05-01");
    ui::setText(g, "TEXT2", "Depot");
    ui::setText(g, "Text3_0", "P-9");
    ASSERT_TRUE(save(w, path("hand.dat")));
    // Saving, unlike opening, leaves the log hidden.
    EXPECT_FALSE(g->isVisible()); // saving does not show the log

    QByteArray expected;
    for (const char* t :
         {"4", ".0145", "1.0", "1", " ", "1", "1", "449", "8", "1", "1", "4", " ", "1.0", "1"})
        expected += files::field(t, 8);
    expected += files::field("2024-05-01", 30) + files::field("Depot", 70) +
                files::field("P-9", 30) + files::field(" ", 8) + files::field(" ", 8);
    const QList<QByteArray> row1 = {"1", "1", "1", "1", "8", "94.868"};
    for (int c = 0; c < 6; ++c)
        expected += files::field(row1[c], 10) + QByteArray(18 * 10, ' ');
    expected += files::field("94.86", 10);
    ASSERT_EQ(expected.size(), 1416);
    EXPECT_EQ(read("hand.dat"), expected);
}

TEST_F(SiteStormFile, HandMadeFileOpensByPosition) {
    QByteArray bytes(1416, ' ');
    const QList<QByteArray> sizerFields = {"3", ".013", "0.5", "2", "100", "4",   "1", "449",
                                           "8", " 1 ",  "4",   "4", "200", "1.0", "5"};
    for (int i = 0; i < 15; ++i)
        put(bytes, 8 * i, 8, sizerFields[i]);
    // The leading spaces are trimmed when the field is read back.
    put(bytes, 120, 30, "  2024-05-01");
    put(bytes, 150, 70, "Depot");
    put(bytes, 220, 30, "P-9");
    put(bytes, 250, 8, "R2");
    put(bytes, 258, 8, "3.5");
    for (int c = 0; c < 6; ++c)
        for (int r = 1; r <= 19; ++r)
            put(bytes, StormSewerRecord::cellOffset(r, c), 10,
                QStringLiteral("r%1c%2").arg(r).arg(c).toLatin1());
    put(bytes, 1406, 10, " 55.5");
    write("hand.dat", bytes);

    auto* w = WindowRegistry::show<SiteSTorm>();
    ASSERT_TRUE(open(w, path("hand.dat")));
    // Fields 12 to 15 come second and win over fields 1, 5, 3 and 6.
    const QMap<QString, QString> sizerTexts = {
        {"Text1", "4"},
        {"Text15", ".013"},
        {"Text4", "1.0"},
        {"Text14", "2"},
        {"TEXT2", "200"},
        {"Text5", "5"},
        {"Text10", "1"},
        {"Text13", "449"},
        {"Text11", "8"},
        {"Text16", "1"},
        {"Text17", "4"},
        {"Text7", "55.5"},
        // Not kept in the file: the area the last total flow stands for.
        {"Text6", "10771"}};
    EXPECT_EQ(snapshot(w), sizerTexts);

    auto* g = WindowRegistry::find<frmSITGrid>();
    ASSERT_NE(g, nullptr);
    // Opening, unlike saving, shows the log.
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(ui::text(g, "Text1"), "2024-05-01");
    EXPECT_EQ(ui::text(g, "TEXT2"), "Depot");
    EXPECT_EQ(ui::text(g, "Text3_0"), "P-9");
    EXPECT_EQ(ui::text(g, "Text4"), "R2");
    EXPECT_EQ(ui::text(g, "Text5"), "3.5");
    EXPECT_EQ(rowOf(g->table(), 0), kHeadings);
    for (int c = 0; c < 6; ++c)
        for (int r = 1; r <= 19; ++r)
            ASSERT_EQ(g->table()->TextMatrix(r, c), QStringLiteral("r%1c%2").arg(r).arg(c));

    // The next section is number 5, in row 5, on the area of the file's run.
    section(w, "5000", "0.9");
    // 10771 + 5000.
    EXPECT_EQ(ui::text(w, "Text6"), "15771");
    const QStringList row5 = rowOf(g->table(), 5);
    EXPECT_EQ(row5[0], "5");
    EXPECT_EQ(row5[3], "1.317788");
}

TEST_F(SiteStormFile, RoundTripCutsLongTextsAndBringsBlanksBackEmpty) {
    auto* w = sizer();
    section(w, "10771");
    section(w, "5000", "0.9");
    // On reopening, only the first 8 characters, "0.014500", come back.
    ui::setText(w, "Text15", "0.0145000001"); // longer than its field
    auto* g = WindowRegistry::get<frmSITGrid>();
    // Cut to the 70-byte field on save; the 40-character number below is cut to 30.
    ui::setText(g, "TEXT2", QString(80, 'N'));
    ui::setText(g, "Text3_0", QString(40, 'P'));
    QList<QStringList> rows;
    for (int r = 0; r <= 19; ++r)
        rows << rowOf(g->table(), r);
    ASSERT_TRUE(save(w, path("run.dat")));

    // Destroying all windows makes the reopened state come only from the file.
    WindowRegistry::destroyAll();
    w = WindowRegistry::show<SiteSTorm>();
    ASSERT_TRUE(open(w, path("run.dat")));
    EXPECT_EQ(results(w),
              QStringList({"68.62", "2", "1.31", "588.19", "10", "15771", "2", "1.317788", ""}));
    EXPECT_EQ(ui::text(w, "Text15"), "0.014500");
    EXPECT_EQ(ui::text(w, "Text4"), "0.9");
    g = WindowRegistry::find<frmSITGrid>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(ui::text(g, "TEXT2"), QString(70, 'N'));
    EXPECT_EQ(ui::text(g, "Text3_0"), QString(30, 'P'));
    EXPECT_EQ(ui::text(g, "Text1"), ""); // a single space comes back empty
    // Rows never written are stored blank and come back empty.
    for (int r = 0; r <= 19; ++r)
        EXPECT_EQ(rowOf(g->table(), r), r <= 2 ? rows[r] : QStringList(6, QString()))
            << "row " << r;

    // The initial " 0" of the last total flow comes back as "0".
    WindowRegistry::destroyAll();
    w = WindowRegistry::show<SiteSTorm>();
    // Saves a window that never calculated, so Text16 still holds its designed " 0".
    ASSERT_TRUE(save(w, path("fresh.dat")));
    // Changed between save and open to show that opening overwrites it.
    ui::setText(w, "Text16", "9");
    ASSERT_TRUE(open(w, path("fresh.dat")));
    EXPECT_EQ(ui::text(w, "Text16"), "0");
    EXPECT_EQ(ui::text(w, "Text6"), "0");
    EXPECT_EQ(ui::text(w, "Text7"), "");
}

TEST_F(SiteStormFile, SavingKeepsTheTailOfALongerFile) {
    auto* w = sizer();
    write("long.dat", QByteArray(2000, 'z'));
    ASSERT_TRUE(save(w, path("long.dat")));
    const QByteArray bytes = read("long.dat");
    ASSERT_EQ(bytes.size(), 2000);
    // Only the first 1416 bytes are rewritten.
    EXPECT_EQ(bytes.left(8), files::field("4", 8));
    // 2000 − 1416 = 584 bytes of the old content are left in place.
    EXPECT_EQ(bytes.mid(1416), QByteArray(584, 'z'));
}

// A file that cannot be this record leaves both windows exactly as they were.
TEST_F(SiteStormFile, ShortForeignOrMissingFilesAreRefused) {
    auto* w = sizer();
    section(w, "10771");
    auto* g = WindowRegistry::find<frmSITGrid>();
    const auto sizerBefore = snapshot(w);
    const auto logBefore = snapshot(g);

    // One byte short of a record.
    write("short.dat", QByteArray(1415, '7'));
    write("empty.dat", QByteArray());
    write("scupper.dat", QByteArray(164, '1')); // another tool's record
    for (const QString& name : {path("short.dat"), path("empty.dat"), path("scupper.dat"),
                                path("missing.dat"), dir.path()}) {
        SCOPED_TRACE(name.toStdString());
        fakePlatform().messages.clear();
        EXPECT_FALSE(open(w, name));
        // Every refusal shows the same text as a cancelled dialog.
        EXPECT_EQ(fakePlatform().messageTexts(), QStringList({"You canceled your selection!"}));
        EXPECT_EQ(snapshot(w), sizerBefore);
        EXPECT_EQ(snapshot(g), logBefore);
        EXPECT_FALSE(g->isVisible());
    }
    // A failed open does not create the file.
    EXPECT_FALSE(QFile::exists(path("missing.dat")));
}

TEST_F(SiteStormFile, CancelledDialogs) {
    auto* w = sizer();
    // No open answer is queued, so the dialog counts as cancelled.
    ui::click(w, "cmdOpen");
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList({"You canceled your selection!"}));
    auto* g = WindowRegistry::find<frmSITGrid>();
    // The log is created so its heading row exists, but it stays hidden.
    ASSERT_NE(g, nullptr); // loaded for the header, not shown
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(rowOf(g->table(), 0), kHeadings);

    fakePlatform().messages.clear();
    ui::click(w, "cmdSave");
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList({"You didn't save anything!"}));
}

// The file does not keep the running area; an opened run takes the area its last total flow
// stands for, so it goes on exactly as it would have without the file.
TEST_F(SiteStormFile, ReopenedRunContinuesFromItsOwnArea) {
    auto* w = sizer();
    section(w, "10771");
    for (const char* area : {"5000", "2500", "1234", "800"})
        section(w, area, "0.9");
    ASSERT_TRUE(save(w, path("five.dat")));
    const QString areaSaved = ui::text(w, "Text6");
    // 10771 + 5000 + 2500 + 1234 + 800 = 20305.
    ASSERT_EQ(areaSaved, "20305");
    section(w, "3000", "0.9");
    // The sixth section of the uninterrupted run, used as the reference for both reopened windows.
    const QStringList sixth = results(w);
    const QStringList sixthRow = rowOf(WindowRegistry::find<frmSITGrid>()->table(), 6);

    // Into a window that has just been opened, and into one that holds a run of its own.
    for (const char* before : {"", "77777"}) {
        SCOPED_TRACE(before);
        WindowRegistry::destroyAll();
        w = sizer();
        // The second pass first builds a different running area, 77777, which the file must
        // replace.
        if (*before) section(w, before);
        ASSERT_TRUE(open(w, path("five.dat")));
        // The area is rebuilt from the saved total flow, so the run state of the window before
        // opening does not matter.
        EXPECT_EQ(ui::text(w, "Text6"), areaSaved);
        section(w, "3000", "0.9");
        EXPECT_EQ(results(w), sixth);
        EXPECT_EQ(rowOf(WindowRegistry::find<frmSITGrid>()->table(), 6), sixthRow);
        EXPECT_EQ(sixthRow[0], "6");
    }

    // A flow that cannot be turned back into an area starts the area from 0.
    QByteArray bytes = read("five.dat");
    // Offset 104 is field 14, the coefficient that wins over field 3 on open.
    put(bytes, 104, 8, "0"); // runoff coefficient 0
    write("nocoeff.dat", bytes);
    ASSERT_TRUE(open(w, path("nocoeff.dat")));
    // With a coefficient of 0 the total flow cannot give back an area, so the running area
    // restarts at 0.
    EXPECT_EQ(ui::text(w, "Text6"), "0");
}
