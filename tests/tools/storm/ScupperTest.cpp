/*
 * Tests the scupper sizer window and its 164-byte data file against the fake platform, which
 * records messages and supplies file dialog answers. sizer() fills the five inputs, Calculate
 * writes three results, and texts() records every box and combo so refused or failed actions can
 * be checked for changing nothing. The plain tests cover the designed state, which results
 * Calculate fills for which inputs, refusal of openings outside the lists, and Clear. The
 * ScupperFile fixture checks the twelve fixed-width fields, a hand-made file in both directions,
 * how blanks round-trip, and short, missing or cancelled opens.
 */
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/FileBytes.h"
#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"
#include "tools/storm/FrmScupper.h"
#include "tools/storm/ScupperRecord.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Shown, with no other change, when the height or width is not in its combo list.
const char* kNotListed = "Must use values found in scupper height and width down boxes only!";

// The text of every box and combo box of the window, by name.
QMap<QString, QString> texts(QWidget* w) {
    QMap<QString, QString> out;
    for (QLineEdit* box : w->findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(box->parentWidget())) out[box->objectName()] = box->text();
    for (QComboBox* combo : w->findChildren<QComboBox*>())
        out[combo->objectName()] = combo->currentText();
    return out;
}

// Shows the window, reusing an existing one, and sets rainfall, area, height, width and desired
// count.
FrmScupper* sizer(const QString& i, const QString& area, const QString& height,
                  const QString& width, const QString& desired) {
    auto* w = WindowRegistry::show<FrmScupper>();
    ui::setText(w, "Text1", i);
    ui::setText(w, "TEXT2", area);
    ui::setText(w, "Combo1", height);
    ui::setText(w, "Combo2", width);
    ui::setText(w, "Text7", desired);
    return w;
}

// Minimum scupper count, area served by each at that count, and area each with the desired count.
QStringList results(QWidget* w) {
    return {ui::text(w, "Text6"), ui::text(w, "Text8"), ui::text(w, "Text9")};
}

// Lists the combo's items rather than its text, to check that Clear leaves the lists intact.
QStringList items(QWidget* w, const char* name) {
    QStringList out;
    auto* combo = ui::child<QComboBox>(w, name);
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

} // namespace

TEST(Scupper, DesignedState) {
    auto* w = WindowRegistry::show<FrmScupper>();
    EXPECT_EQ(w->objectName(), "FrmScupper");
    EXPECT_EQ(w->windowTitle(), "Scupper Sizing Program");
    // Only the four project boxes start as a single space; the inputs and results start empty.
    const QMap<QString, QString> initial = {{"Text3_0", " "}, {"Text4", " "}, {"Text10", " "},
                                            {"Text5", " "},   {"Text1", ""},  {"TEXT2", ""},
                                            {"Combo1", ""},   {"Combo2", ""}, {"Text6", ""},
                                            {"Text8", ""},    {"Text7", ""},  {"Text9", ""}};
    EXPECT_EQ(texts(w), initial);
    EXPECT_EQ(items(w, "Combo1"), QStringList({"1", "2", "3", "4", "6"}));
    EXPECT_EQ(items(w, "Combo2"), QStringList({"4", "6", "8", "12", "16", "20", "24"}));
    EXPECT_TRUE(ui::child<QComboBox>(w, "Combo1")->isEditable());
    EXPECT_EQ(w->defaultButton(), ui::child<QPushButton>(w, "cmdCalculate"));
    const QMap<QString, QString> buttons = {
        {"cmdCalculate", "Calculate"}, {"cmdClear", "Clear"}, {"cmdPrint", "Print"},
        {"CmdCloseAll", "Close ALL"},  {"cmdOpen", "Open"},   {"CmdSaveAs", "SaveAs"},
        {"Command1", "Calculator"}};
    for (auto it = buttons.begin(); it != buttons.end(); ++it)
        EXPECT_EQ(ui::text(w, it.key()), it.value());
    QStringList captions;
    for (QLabel* label : w->findChildren<QLabel*>())
        captions << label->text();
    for (const char* caption :
         {"Scupper Sizing Program", "Date:", "Project Name:", "Project Number:", "Roof ID:",
          "Rainfall Intensity:", "Inches/Hour", "Roof Area Served:", "Height of Scupper:",
          "Width of Scupper:", "Inch(es)", "Minimum Scuppers Required:", "@", "Sq. Ft. Each",
          "Number of Scuppers Desired:", "Area Served w/ Desired No. of Scuppers:", "Sq.Feet Each",
          "Note: Program based on the 1994 Standard Plumbing Code. Figure A101.2, Appendix A"})
        EXPECT_TRUE(captions.contains(caption)) << caption;
}

TEST(Scupper, CalculateWritesOnlyWhatItCanWorkOut) {
    auto* w = sizer("4", "10000", "2", "8", "8");
    ui::click(w, "cmdCalculate");
    // Area each is area ÷ count, cut rather than rounded to one decimal: 10000 ÷ 7 = 1428.57…
    // shows 1428.5, and 10000 ÷ 8 = 1250.
    EXPECT_EQ(results(w), QStringList({"7", "1428.5", "1250"}));

    // No rainfall: no count, the area each keeps its text; the desired count still works.
    ui::setText(w, "Text1", "0");
    ui::setText(w, "Text7", "10");
    ui::click(w, "cmdCalculate");
    // The count goes blank while 1428.5 is left over from before; 10000 ÷ 10 = 1000 with the
    // desired count.
    EXPECT_EQ(results(w), QStringList({"", "1428.5", "1000"}));

    // A blank desired count keeps its result.
    ui::setText(w, "Text1", "6");
    ui::setText(w, "Text7", " ");
    QTest::keyClick(ui::child(w, "Text1"), Qt::Key_Return); // Enter presses Calculate
    // At 6 in/hr the count is 10, so 10000 ÷ 10 = 1000. The third box keeps 1000 from the previous
    // run.
    EXPECT_EQ(results(w), QStringList({"10", "1000", "1000"}));
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

TEST(Scupper, OpeningOutsideTheListsChangesNothing) {
    // A height missing from its list, a width missing from its list, and a blank pair all give the
    // same refusal.
    for (const auto& [height, width] : {std::pair{"5", "8"}, {"2", "10"}, {" ", " "}}) {
        SCOPED_TRACE(std::string(height) + " x " + width);
        // Clears messages left by the previous case, so each case sees only its own.
        fakePlatform().reset();
        auto* w = sizer("4", "10000", height, width, "8");
        ui::setText(w, "Text6", "old");
        const auto before = texts(w);
        ui::click(w, "cmdCalculate");
        EXPECT_EQ(fakePlatform().messageTexts(), QStringList({kNotListed}));
        // Even the "old" result text survives, so nothing was written.
        EXPECT_EQ(texts(w), before);
    }
}

TEST(Scupper, ClearKeepsTheProject) {
    auto* w = sizer("4", "10000", "2", "8", "8");
    ui::setText(w, "Text3_0", "2024-05-01");
    ui::setText(w, "Text4", "Depot");
    ui::setText(w, "Text10", "P-9");
    ui::setText(w, "Text5", "Roof A");
    ui::click(w, "cmdCalculate");
    ui::click(w, "cmdClear");
    // Date, project name and number are kept; the roof ID is cleared along with the inputs and
    // results.
    const QMap<QString, QString> cleared = {{"Text3_0", "2024-05-01"},
                                            {"Text4", "Depot"},
                                            {"Text10", "P-9"},
                                            {"Text5", " "},
                                            {"Text1", " "},
                                            {"TEXT2", " "},
                                            {"Combo1", " "},
                                            {"Combo2", " "},
                                            {"Text6", " "},
                                            {"Text8", " "},
                                            {"Text7", " "},
                                            {"Text9", " "}};
    EXPECT_EQ(texts(w), cleared);
    EXPECT_EQ(items(w, "Combo1").size(), 5);
    ui::click(w, "cmdCalculate"); // the blank opening is not in the lists
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList({kNotListed}));
}

// ---------------------------------------------------------------- data file

namespace {

class ScupperFile : public TempFiles {
  protected:
    // Queues the save answer and presses CmdSaveAs; success means no message was shown.
    bool save(FrmScupper* w, const QString& file) {
        fakePlatform().saveAnswers << file;
        ui::click(w, "CmdSaveAs");
        return fakePlatform().messages.isEmpty();
    }
    // Queues the open answer and presses cmdOpen; success means no message was shown.
    bool open(FrmScupper* w, const QString& file) {
        fakePlatform().openAnswers << file;
        ui::click(w, "cmdOpen");
        return fakePlatform().messages.isEmpty();
    }
};

// Byte widths of the twelve fields in file order: four project texts, then eight 8-byte numbers,
// 100 + 64 = 164.
const int kWidths[] = {20, 40, 20, 20, 8, 8, 8, 8, 8, 8, 8, 8};

} // namespace

TEST_F(ScupperFile, RecordIs164BytesIn12Fields) {
    auto* w = WindowRegistry::get<FrmScupper>();
    const DataRecord& rec = w->record();
    EXPECT_EQ(rec.length(), 164);
    ASSERT_EQ(rec.fields().size(), 12);
    // Each offset is the sum of the widths before it, taken from kWidths.
    const int offsets[] = {0, 20, 60, 80, 100, 108, 116, 124, 132, 140, 148, 156};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(rec.offsetOf(i), offsets[i]) << "field " << i + 1;
}

TEST_F(ScupperFile, BytesMatchAHandMadeRecordBothWays) {
    auto* w = sizer("4", "50000", "6", "24", "10");
    ui::setText(w, "Text3_0", "2024-05-01");
    ui::setText(w, "Text4", QString(50, 'N')); // cut to its 40 characters
    ui::click(w, "cmdCalculate");
    ASSERT_TRUE(save(w, path("hand.dat")));

    const QList<QByteArray> fields = {
        "2024-05-01", QByteArray(50, 'N'), " ",  " ",   "4", "50000", "6", "24",
        "3",          "16666.6",           "10", "5000"};
    QByteArray expected;
    for (int i = 0; i < 12; ++i)
        expected += files::field(fields[i], kWidths[i]);
    ASSERT_EQ(expected.size(), 164);
    EXPECT_EQ(read("hand.dat"), expected);

    // A hand-made file with spaces around its texts opens into the window, as stored.
    QByteArray bytes;
    // Leading spaces are stored on purpose, to show open trims them.
    const QList<QByteArray> typed = {" 2025-01-02", "Clinic", "P-1", "Roof B", "5",  "1200",
                                     " 3",          "12",     "9",   "9.9",    " 4", "300"};
    for (int i = 0; i < 12; ++i)
        bytes += files::field(typed[i], kWidths[i]);
    write("typed.dat", bytes);
    ASSERT_TRUE(open(w, path("typed.dat")));
    const QMap<QString, QString> opened = {
        {"Text3_0", "2025-01-02"}, {"Text4", "Clinic"}, {"Text10", "P-1"},
        {"Text5", "Roof B"},       {"Text1", "5"},      {"TEXT2", "1200"},
        {"Combo1", "3"},           {"Combo2", "12"},    {"Text6", "9"},
        {"Text8", "9.9"},          {"Text7", "4"},      {"Text9", "300"}};
    // Every result box takes the file's text, even where it does not match the inputs.
    EXPECT_EQ(texts(w), opened); // the results are not worked out again
}

TEST_F(ScupperFile, RoundTripBringsBlanksBackEmpty) {
    auto* w = sizer("4", "10000", "2", "8", "8");
    ui::click(w, "cmdCalculate");
    // The cleared single spaces are saved as they are.
    ui::click(w, "cmdClear"); // every box but the project now holds a single space
    const auto cleared = texts(w);
    ASSERT_TRUE(save(w, path("run.dat")));
    WindowRegistry::destroyAll();
    w = WindowRegistry::show<FrmScupper>();
    ui::setText(w, "Text6", "old");
    ASSERT_TRUE(open(w, path("run.dat")));
    // Each blank comes back as an empty string, and kept project texts come back unchanged.
    for (auto it = cleared.begin(); it != cleared.end(); ++it)
        EXPECT_EQ(ui::text(w, it.key()), it.value().trimmed()) << it.key().toStdString();
}

TEST_F(ScupperFile, ShortOrMissingFilesAndCancelledDialogsChangeNothing) {
    auto* w = sizer("4", "10000", "2", "8", "8");
    ui::click(w, "cmdCalculate");
    const auto before = texts(w);
    // One byte short of the 164-byte record.
    write("short.dat", QByteArray(163, '1'));
    write("empty.dat", QByteArray());
    for (const QString& name :
         {path("short.dat"), path("empty.dat"), path("missing.dat"), dir.path(), QString()}) {
        SCOPED_TRACE(name.toStdString());
        fakePlatform().reset();
        if (!name.isEmpty()) fakePlatform().openAnswers << name;
        ui::click(w, "cmdOpen");
        EXPECT_EQ(fakePlatform().messageTexts(), QStringList({"You canceled your selection!"}));
        EXPECT_EQ(texts(w), before);
    }
    // Opening the missing path does not create the file.
    EXPECT_FALSE(QFile::exists(path("missing.dat")));

    fakePlatform().reset();
    ui::click(w, "CmdSaveAs");
    EXPECT_EQ(fakePlatform().messageTexts(), QStringList({"You didn't save anything!"}));

    // A longer file keeps its tail.
    write("long.dat", QByteArray(300, 'z'));
    fakePlatform().reset();
    ASSERT_TRUE(save(w, path("long.dat")));
    const QByteArray bytes = read("long.dat");
    ASSERT_EQ(bytes.size(), 300);
    // Save rewrites the first 164 bytes and keeps the 136-byte tail.
    EXPECT_EQ(bytes.mid(164), QByteArray(136, 'z'));
}
