/*
 * Tests the electrical and HVAC checklist windows against hand-written descriptions of them and
 * against byte-exact records of their data files. Each Sheet is built once by elec() or hvac() and
 * lists a window's captions, starting texts, combo lists and saved boxes with their field widths.
 * kSheets lets most tests run the same checks on both windows under SCOPED_TRACE. The file tests
 * go through ChecklistFile, which resets the fake platform and queues one dialog answer before
 * clicking Save or Open, so a run with no message counts as success. Records have a fixed length:
 * the saved boxes' fields, then fifteen 8-byte tick fields that fill the last 120 bytes.
 */
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"
#include "tools/checklists/ElecChecklistRecord.h"
#include "tools/checklists/HvacChecklistRecord.h"
#include "tools/checklists/frmElec.h"
#include "tools/checklists/frmHVAC.h"
#include "wayin/frmTAMSU.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// One checklist as the user sees it: its controls, captions and file, written out row by row
// as a page of the checklist reads (the windows number their boxes otherwise).
struct Sheet {
    // The window's object name, also used as its trace label.
    const char* name;
    std::function<QWidget*()> show;
    QString banner;
    QMap<QString, QString> captions;      // labels and buttons
    QMap<QString, QString> startTexts;    // every text and combo box
    QMap<QString, QStringList> lists;     // combo box lists
    // Kept in row order, as a page reads; the file stores its fields in another order, as the
    // hand-made records below show, so this list gives widths and not offsets.
    QList<std::pair<QString, int>> saved; // text and combo boxes of the record, with widths
    // The names differ between the windows: Elec saves with cmdSave and prints with Command1, HVAC
    // uses SaveAs and cmdPrint.
    QString openButton, saveButton, printButton, helpButton;
    // Record bytes, the saved widths plus 120 for the ticks: Elec's 120 header bytes and 15 rows
    // of 40+8+8+20+40 make 1860, plus 120 gives 1980.
    int length;
};

QString num(const char* prefix, int n) {
    return QString::fromLatin1(prefix) + QString::number(n);
}

const Sheet& elec() {
    // Built on the first call and kept afterwards, so every test reads the same table.
    static const Sheet sheet = [] {
        Sheet s;
        s.name = "frmElec";
        s.show = [] { return WindowRegistry::show<frmElec>(); };
        s.banner = "Electrical Power Demand Check List";
        s.captions = {
            {"Label8", "Date:"},      {"Label6", "Project Number:"}, {"Label7", "Project Name:"},
            {"Label20", "Page No. "}, {"Label1", "Device"},          {"Label2", "Volts"},
            {"Label3", "Phase"},      {"Label4", "Power"},           {"Label5", "Location/Notes"},
            {"cmdClear", "Clear"},    {"cmdOpen", "Open"},           {"cmdSave", "SaveAs"},
            {"Command1", "Print"},    {"End", "Close ALL"},          {"Command6", "Help"}};
        // The row-number labels skip names used elsewhere (Label20 is the page caption), so they
        // are listed rather than counted.
        const QStringList numbers = {"Label10", "Label11", "Label12", "Label13", "Label14",
                                     "Label15", "Label16", "Label17", "Label18", "Label19",
                                     "Label21", "Label22", "Label23", "Label24", "Label25"};
        for (int r = 0; r < 15; ++r)
            s.captions[numbers[r]] = QString::number(r + 1);
        s.startTexts = {{"Text1_0", " "}, {"Text47", " "}, {"Text48", " "}, {"Combo31", "1"}};
        s.lists["Combo31"] = {"1", "2", "3", "4", "5"};
        // Header fields: date, project number, project name and page, 120 bytes in all.
        s.saved = {{"Text1_0", 20}, {"Text47", 40}, {"Text48", 20}, {"Combo31", 40}};
        for (int r = 1; r <= 15; ++r) {
            // The device boxes of rows 1 and 2 have irregular names; row 15, for example, uses
            // Text15, Combo15, Combo30, Text30 and Text45.
            const QString device = r == 1 ? "Text1_1" : r == 2 ? "TEXT2" : num("Text", r);
            const QString volts = num("Combo", r), phase = num("Combo", r + 15);
            const QString power = num("Text", r + 15), location = num("Text", r + 30);
            // Only row 1's device box starts empty; every other box starts as a single space.
            s.startTexts[device] = r == 1 ? "" : " ";
            for (const QString& box : {volts, phase, power, location})
                s.startTexts[box] = " ";
            s.lists[volts] = {"12",  "24",  "110", "115", "120", "200", "208",
                              "220", "230", "240", "460", "480", "575", "600"};
            s.lists[phase] = {"1", "3"};
            s.saved += {{device, 40}, {volts, 8}, {phase, 8}, {power, 20}, {location, 40}};
        }
        s.openButton = "cmdOpen";
        s.saveButton = "cmdSave";
        s.printButton = "Command1";
        s.helpButton = "Command6";
        s.length = 1980;
        return s;
    }();
    return sheet;
}

const Sheet& hvac() {
    static const Sheet sheet = [] {
        Sheet s;
        s.name = "frmHVAC";
        s.show = [] { return WindowRegistry::show<frmHVAC>(); };
        s.banner = "HVAC Plumbing Requirements Check List";
        s.captions = {{"Label12", "Date:"},          {"Label13", "Project Name:"},
                      {"Label14", "Project Number"}, {"Label15", "Page No. "},
                      {"Label1", "Location"},        {"Label2", "Requirement"},
                      {"Label3", "Demand"},          {"Label4", "Notes"},
                      {"cmdClear", "Clear"},         {"cmdOpen", "Open"},
                      {"SaveAs", "SaveAs"},          {"cmdPrint", "Print"},
                      {"CmdCloseAll", "Close ALL"},  {"Command1", "Help"}};
        // Label12 to Label15 are the header captions, so the row numbers jump from Label11 to
        // Label16.
        const QStringList numbers = {"Label5",  "Label6",  "Label7",  "Label8",  "Label10",
                                     "Label11", "Label16", "Label17", "Label18", "Label19",
                                     "Label20", "Label21", "Label22", "Label23", "Label24"};
        for (int r = 0; r < 15; ++r)
            s.captions[numbers[r]] = QString::number(r + 1);
        // Unlike Elec's, the HVAC header boxes start empty.
        s.startTexts = {{"Text1", ""}, {"TEXT2", ""}, {"Text3", ""}, {"Combo1", "1"}};
        s.lists["Combo1"] = {"1", "2", "3", "4", "5"};
        s.saved = {{"Text1", 20}, {"TEXT2", 60}, {"Text3", 20}, {"Combo1", 20}};
        for (int r = 1; r <= 15; ++r) {
            // Row 1 uses Text4 and Text5; rows 2 to 15 use Text6..Text19 for location and
            // Text20..Text33 for demand, while notes run Text34..Text48 and requirements
            // Combo2..Combo16 over all rows.
            const QString location = r == 1 ? "Text4" : num("Text", r + 4);
            const QString requirement = num("Combo", r + 1);
            const QString demand = r == 1 ? "Text5" : num("Text", r + 18);
            const QString notes = num("Text", r + 33);
            // The first five location boxes start as one space, the others empty.
            s.startTexts[location] = r <= 5 ? " " : "";
            for (const QString& box : {requirement, demand, notes})
                s.startTexts[box] = "";
            s.lists[requirement] = {"Water", "Drain", "Gas", "Steam", "Hose Bibb"};
            // Rows 1 and 2 keep 40 characters of demand, the others 20; row 1 keeps 20
            // characters of notes, the others 40.
            s.saved += {{location, 40},
                        {requirement, 20},
                        {demand, r <= 2 ? 40 : 20},
                        {notes, r == 1 ? 20 : 40}};
        }
        s.openButton = "cmdOpen";
        s.saveButton = "SaveAs";
        s.printButton = "cmdPrint";
        s.helpButton = "Command1";
        // Header 20+60+20+20, then rows of 120 bytes each except row 2's 140 (40 bytes of demand
        // and 40 of notes), 1940 in all, plus 120 tick bytes gives 2060.
        s.length = 2060;
        return s;
    }();
    return sheet;
}

// Both sheets, for the tests that run the same checks on each window.
const Sheet* const kSheets[] = {&elec(), &hvac()};

// Every text, combo text and check value of a window, by control name.
QMap<QString, QString> state(QWidget* w) {
    // The tests compare whole maps, so a control that is missing or extra fails as well as a
    // changed value.
    QMap<QString, QString> out;
    for (QLineEdit* box : w->findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(box->parentWidget())) out[box->objectName()] = box->text();
    for (QComboBox* combo : w->findChildren<QComboBox*>())
        out[combo->objectName()] = combo->currentText();
    for (QCheckBox* box : w->findChildren<QCheckBox*>())
        out[box->objectName()] = QString::number(box->checkState() == Qt::PartiallyChecked ? 2
                                                 : box->isChecked()                        ? 1
                                                                                           : 0);
    return out;
}

QStringList items(QComboBox* combo) {
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

QCheckBox* tick(QWidget* w, int row) {
    return ui::child<QCheckBox>(w, num("Check", row));
}

} // namespace

TEST(Checklist, DesignedState) {
    for (const Sheet* s : kSheets) {
        SCOPED_TRACE(s->name);
        QWidget* w = s->show();
        EXPECT_EQ(w->objectName(), s->name);
        // Both windows share this title; only the banner tells them apart.
        EXPECT_EQ(w->windowTitle(), "Information Exchange Program");
        EXPECT_EQ(ui::text(w, "Label9_1"), s->banner);
        EXPECT_DOUBLE_EQ(ui::child(w, "Label9_1")->font().pointSizeF(), 13.5);
        EXPECT_TRUE(ui::child(w, "Label1")->font().bold());
        for (auto it = s->captions.begin(); it != s->captions.end(); ++it)
            EXPECT_EQ(ui::text(w, it.key()), it.value()) << it.key().toStdString();

        // The designed state is the starting texts plus every tick cleared.
        QMap<QString, QString> start = s->startTexts;
        for (int r = 1; r <= 15; ++r) {
            start[num("Check", r)] = "0";
            EXPECT_EQ(tick(w, r)->text(), " ");
        }
        EXPECT_EQ(state(w), start);
        for (QComboBox* combo : w->findChildren<QComboBox*>()) {
            EXPECT_TRUE(combo->isEditable()) << combo->objectName().toStdString();
            // value() gives an empty list for a combo the sheet does not list, so an unlisted
            // combo must have no items.
            EXPECT_EQ(items(combo), s->lists.value(combo->objectName()))
                << combo->objectName().toStdString();
        }
        // A checklist computes nothing: six buttons, no calculator, nothing pressed by Enter.
        EXPECT_EQ(w->findChildren<QPushButton*>().size(), 6);
        // Text3 exists on both windows (a device box on Elec, the project number on HVAC); Return
        // in it must show no message and open no dialog, which a default button would do.
        ui::setText(w, "Text3", "x");
        QTest::keyClick(ui::child(w, "Text3"), Qt::Key_Return);
        EXPECT_TRUE(fakePlatform().messages.isEmpty());
        EXPECT_EQ(fakePlatform().saveDialogs + fakePlatform().openDialogs, 0);
    }
}

TEST(Checklist, PrintAndHelpLeaveTheSheetAsItWas) {
    for (const Sheet* s : kSheets) {
        SCOPED_TRACE(s->name);
        QWidget* w = s->show();
        // A known text, so the state compared afterwards is not merely the designed one.
        ui::setText(w, "Text3", "kept");
        const auto before = state(w);
        ui::click(w, s->printButton);
        ui::click(w, s->helpButton);
        EXPECT_EQ(state(w), before);
    }
}

TEST(Checklist, LauncherButtonsShowThem) {
    auto* l = WindowRegistry::show<frmTAMSU>();
    EXPECT_EQ(ui::text(l, "Command28"), "Elec");
    // The Mech button opens the HVAC checklist.
    EXPECT_EQ(ui::text(l, "Command27"), "Mech");
    ui::click(l, "Command28");
    ui::click(l, "Command27");
    ASSERT_NE(WindowRegistry::find<frmElec>(), nullptr);
    ASSERT_NE(WindowRegistry::find<frmHVAC>(), nullptr);
    EXPECT_TRUE(WindowRegistry::find<frmElec>()->isVisible());
    EXPECT_TRUE(WindowRegistry::find<frmHVAC>()->isVisible());
}

TEST(Checklist, ClearBlanksTheRecordOnly) {
    for (const Sheet* s : kSheets) {
        SCOPED_TRACE(s->name);
        QWidget* w = s->show();
        for (const auto& [box, width] : s->saved)
            ui::setText(w, box, "filled");
        // One ticked box and one greyed box, so Clear is shown to reset both states to 0.
        tick(w, 1)->click();
        tick(w, 15)->setCheckState(Qt::PartiallyChecked);
        ui::click(w, "cmdClear");

        QMap<QString, QString> cleared;
        for (const auto& [box, width] : s->saved)
            cleared[box] = " ";
        for (int r = 1; r <= 15; ++r)
            cleared[num("Check", r)] = "0";
        EXPECT_EQ(state(w), cleared); // the page box too, not "1"
        for (auto it = s->lists.begin(); it != s->lists.end(); ++it)
            EXPECT_EQ(items(ui::child<QComboBox>(w, it.key())), it.value());
        for (auto it = s->captions.begin(); it != s->captions.end(); ++it)
            EXPECT_EQ(ui::text(w, it.key()), it.value());
        EXPECT_EQ(w->windowTitle(), "Information Exchange Program");
    }
}

TEST(Checklist, ClickMovesATickBetweenClearedAndTicked) {
    QWidget* w = WindowRegistry::show<frmElec>();
    QCheckBox* box = tick(w, 3);
    box->click();
    EXPECT_EQ(box->checkState(), Qt::Checked);
    box->click();
    EXPECT_EQ(box->checkState(), Qt::Unchecked);
    box->setCheckState(Qt::PartiallyChecked); // as a file can set it
    // From greyed, a click goes to ticked rather than to cleared.
    box->click();
    EXPECT_EQ(box->checkState(), Qt::Checked);
    box->click();
    box->click();
    EXPECT_EQ(box->checkState(), Qt::Checked); // never greyed by a click
}

// ---------------------------------------------------------------- data files

namespace {

class ChecklistFile : public TempFiles {
  protected:
    // Queues the file name as the save dialog's answer, then clicks Save; the reset drops earlier
    // messages, so the result reflects only this click.
    static bool save(QWidget* w, const Sheet& s, const QString& file) {
        fakePlatform().reset();
        fakePlatform().saveAnswers << file;
        ui::click(w, s.saveButton);
        return fakePlatform().messages.isEmpty();
    }
    // The same for Open; a refused file shows a message, so the result is false.
    static bool open(QWidget* w, const Sheet& s, const QString& file) {
        fakePlatform().reset();
        fakePlatform().openAnswers << file;
        ui::click(w, s.openButton);
        return fakePlatform().messages.isEmpty();
    }
};

// Writes `text` at `offset` of `record`.
void put(QByteArray& record, int offset, const QByteArray& text) {
    // A same-size replacement, so the record keeps its length as long as the text ends inside it.
    record.replace(offset, text.size(), text);
}

// The record of a cleared window: spaces, and "0" in every tick field.
QByteArray clearedRecord(const Sheet& s) {
    // Tick fields start at length - 120 and take 8 bytes each: for Elec, row 1 is at 1860 and row
    // 15 at 1860 + 8 × 14 = 1972.
    QByteArray record(s.length, ' ');
    for (int r = 0; r < 15; ++r)
        record[s.length - 120 + 8 * r] = '0';
    return record;
}

} // namespace

TEST_F(ChecklistFile, RecordLengths) {
    for (const Sheet* s : kSheets) {
        SCOPED_TRACE(s->name);
        auto* w = static_cast<ChecklistWindow*>(s->show());
        EXPECT_EQ(w->record().length(), s->length);
        // One field per saved box plus one per tick: Elec has 4 + 15 × 5 + 15 = 94, HVAC 4 + 15 ×
        // 4 + 15 = 79.
        EXPECT_EQ(w->record().fields().size(), s->saved.size() + 15);
    }
}

TEST_F(ChecklistFile, DeclaredLengthsAndOneFieldPerControl) {
    struct Case {
        std::function<QWidget*()> show;
        int length;
        int count;
    };
    for (const Case& c :
         {Case{[] { return WindowRegistry::show<frmElec>(); }, ElecChecklistRecord::kLength, 94},
          Case{[] { return WindowRegistry::show<frmHVAC>(); }, HvacChecklistRecord::kLength, 79}}) {
        const DataRecord& record = static_cast<ChecklistWindow*>(c.show())->record();
        // The cases have no names, so the field count shows which window failed.
        SCOPED_TRACE(c.count);
        EXPECT_EQ(record.length(), c.length);
        ASSERT_EQ(record.fields().size(), c.count);
        // A set of control names: a size below the count means two fields share one control.
        std::set<QString> names;
        int checks = 0;
        for (const RecordField& f : record.fields()) {
            names.insert(f.control);
            checks += f.kind == RecordField::Check ? 1 : 0;
        }
        EXPECT_EQ(static_cast<int>(names.size()), c.count);
        EXPECT_EQ(checks, 15);
        // The check boxes close the record.
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(record.fields()[i].kind == RecordField::Check, i >= c.count - 15) << i;
    }
    EXPECT_EQ(ElecChecklistRecord::kFields, 94);
    EXPECT_EQ(HvacChecklistRecord::kFields, 79);
}

// Both directions against records laid out by hand from the byte offsets.
TEST_F(ChecklistFile, ElecBytesMatchAHandMadeRecord) {
    QByteArray hand = clearedRecord(elec());
    // The offsets show Elec's file order: the header fills 0 to 120, then come fifteen 40-byte
    // device boxes from 120, 8-byte volts from 720 and phases from 840, 20-byte power from 960 and
    // 40-byte locations from 1260, so the file runs column by column.
    const QList<std::tuple<QString, int, QByteArray>> cells = {
        {"Text1_0", 0, "2024-05-01"},    {"Text47", 20, "P-1047"}, {"Text48", 60, "Clinic"},
        {"Combo31", 80, "12"},           {"Text1_1", 120, "Pump"}, {"TEXT2", 160, "Fan"},
        {"Text3", 200, "Heater"},        {"Text15", 680, "Last"},  {"Combo1", 720, "277"},
        {"Combo2", 728, "120"},          {"Combo15", 832, "480"},  {"Combo16", 840, "3"},
        {"Combo30", 952, "1"},           {"Text16", 960, "5 HP"},  {"Text30", 1240, "300 W"},
        {"Text31", 1260, "Boiler room"}, {"Text45", 1820, "Roof"}};
    for (const auto& [box, offset, text] : cells)
        put(hand, offset, text);
    put(hand, 1860, "1"); // row 1 ticked
    put(hand, 1972, "1"); // row 15 ticked

    QWidget* w = elec().show();
    ui::click(w, "cmdClear");
    for (const auto& [box, offset, text] : cells)
        ui::setText(w, box, QString::fromLatin1(text));
    tick(w, 1)->click();
    tick(w, 15)->click();
    ASSERT_TRUE(save(w, elec(), path("elec.dat")));
    EXPECT_EQ(read("elec.dat"), hand);

    // Destroying every window and opening a new one shows that the values come from the file, not
    // from the window that saved it.
    WindowRegistry::destroyAll();
    w = elec().show();
    ASSERT_TRUE(open(w, elec(), path("elec.dat")));
    for (const auto& [box, offset, text] : cells)
        EXPECT_EQ(ui::text(w, box), QString::fromLatin1(text)) << box.toStdString();
    // Text4 was never set, so its field of spaces opens as an empty box.
    EXPECT_EQ(ui::text(w, "Text4"), "");
    for (int r = 1; r <= 15; ++r)
        EXPECT_EQ(tick(w, r)->isChecked(), r == 1 || r == 15) << r;
}

TEST_F(ChecklistFile, HvacBytesMatchAHandMadeRecord) {
    QByteArray hand = clearedRecord(hvac());
    // HVAC's file order: the header up to 100, then the text boxes by number (Text4 and Text5 of
    // row 1, Text6 from 180, demands from Text20 at 740, notes from Text34 at 1040), then the
    // combos from 1620 with the page box first.
    const QList<std::tuple<QString, int, QByteArray>> cells = {
        {"Text1", 0, "2024-05-01"},    {"TEXT2", 20, "Clinic"},    {"Text3", 80, "P-1047"},
        {"Text4", 100, "Mech 101"},    {"Text5", 140, "12 GPM"},   {"Text6", 180, "Mech 102"},
        {"Text19", 700, "Roof"},       {"Text20", 740, "3 GPM"},   {"Text21", 780, "100 lb/h"},
        {"Text33", 1020, "1 GPM"},     {"Text34", 1040, "4\" FD"}, {"Text35", 1060, "Tempered"},
        {"Text48", 1580, "Last note"}, {"Combo1", 1620, "2"},      {"Combo2", 1640, "Water"},
        {"Combo3", 1660, "Hose Bibb"}, {"Combo16", 1920, "Gas"}};
    for (const auto& [box, offset, text] : cells)
        put(hand, offset, text);
    put(hand, 1940, "1"); // row 1 ticked
    put(hand, 2052, "1"); // row 15 ticked

    QWidget* w = hvac().show();
    ui::click(w, "cmdClear");
    for (const auto& [box, offset, text] : cells)
        ui::setText(w, box, QString::fromLatin1(text));
    tick(w, 1)->click();
    tick(w, 15)->click();
    ASSERT_TRUE(save(w, hvac(), path("hvac.dat")));
    EXPECT_EQ(read("hvac.dat"), hand);

    WindowRegistry::destroyAll();
    w = hvac().show();
    ASSERT_TRUE(open(w, hvac(), path("hvac.dat")));
    for (const auto& [box, offset, text] : cells)
        EXPECT_EQ(ui::text(w, box), QString::fromLatin1(text)) << box.toStdString();
    // Text7, row 3's location, was never set, so it opens empty.
    EXPECT_EQ(ui::text(w, "Text7"), "");
    for (int r = 1; r <= 15; ++r)
        EXPECT_EQ(tick(w, r)->isChecked(), r == 1 || r == 15) << r;
}

// Every box comes back as its field keeps it: cut at its width, spaces at both ends gone.
TEST_F(ChecklistFile, EveryBoxRoundTripsCutAtItsWidth) {
    for (const Sheet* s : kSheets) {
        SCOPED_TRACE(s->name);
        QWidget* w = s->show();
        QMap<QString, QString> expected;
        int n = 0;
        for (const auto& [box, width] : s->saved) {
            // A distinct text 5 characters longer than the field, with a leading space.
            const QString text =
                QStringLiteral(" %1-").arg(box).leftJustified(width + 5, QChar('a' + n++ % 26));
            ui::setText(w, box, text);
            expected[box] = text.left(width).trimmed();
        }
        for (int r = 1; r <= 15; ++r) {
            // Rows 3, 6, 9, 12 and 15 are ticked.
            if (r % 3 == 0) tick(w, r)->click();
            expected[num("Check", r)] = r % 3 == 0 ? "1" : "0";
        }
        ASSERT_TRUE(save(w, *s, path("all.dat")));
        const QByteArray bytes = read("all.dat");
        ASSERT_EQ(bytes.size(), s->length);
        for (int r = 1; r <= 15; ++r)
            EXPECT_EQ(bytes.mid(s->length - 128 + 8 * r, 8),
                      QByteArray(r % 3 == 0 ? "1" : "0") + QByteArray(7, ' '));

        // Clearing before opening means every value checked next must come from the file.
        ui::click(w, "cmdClear");
        ASSERT_TRUE(open(w, *s, path("all.dat")));
        EXPECT_EQ(state(w), expected);
    }
}

TEST_F(ChecklistFile, ClearedPageSavesBlankAndOpensEmpty) {
    for (const Sheet* s : kSheets) {
        SCOPED_TRACE(s->name);
        QWidget* w = s->show();
        ui::click(w, "cmdClear");
        ASSERT_TRUE(save(w, *s, path("blank.dat")));
        // A cleared window saves exactly the blank record: spaces, with 0 in each tick field.
        EXPECT_EQ(read("blank.dat"), clearedRecord(*s));

        // Texts and a tick set before opening must all be replaced rather than left over.
        for (const auto& [box, width] : s->saved)
            ui::setText(w, box, "x");
        tick(w, 2)->click();
        ASSERT_TRUE(open(w, *s, path("blank.dat")));
        for (const auto& [box, width] : s->saved)
            EXPECT_EQ(ui::text(w, box), "") << box.toStdString(); // the page box too
        for (int r = 1; r <= 15; ++r)
            EXPECT_EQ(tick(w, r)->checkState(), Qt::Unchecked);
    }
}

TEST_F(ChecklistFile, GreyedTickOpens) {
    for (const Sheet* s : kSheets) {
        SCOPED_TRACE(s->name);
        QByteArray record = clearedRecord(*s);
        put(record, s->length - 120 + 8 * 4, " 2");  // row 5, spaces around it
        put(record, s->length - 120 + 8 * 5, "1.4"); // row 6: nearest whole number
        put(record, s->length - 120 + 8 * 6, "0.5"); // row 7: halves to even
        write("grey.dat", record);
        QWidget* w = s->show();
        ASSERT_TRUE(open(w, *s, path("grey.dat")));
        EXPECT_EQ(tick(w, 5)->checkState(), Qt::PartiallyChecked);
        EXPECT_EQ(tick(w, 6)->checkState(), Qt::Checked);
        EXPECT_EQ(tick(w, 7)->checkState(), Qt::Unchecked);
        // A greyed box is saved as it shows.
        ASSERT_TRUE(save(w, *s, path("again.dat")));
        // Saved back, the greyed tick is written as a bare 2 at the field's start, without the
        // leading space it was read with.
        EXPECT_EQ(read("again.dat").mid(s->length - 120 + 8 * 4, 8), "2       ");
    }
}

// A file that is not this checklist's record (a tick field that gives no 0, 1 or 2, another
// tool's file, a short or empty file, a name that does not exist) is refused whole: the
// window stays exactly as it was.
TEST_F(ChecklistFile, ForeignFilesAreRefusedAndChangeNothing) {
    for (const Sheet* s : kSheets) {
        SCOPED_TRACE(s->name);
        // Start of the tick fields; 8 × 14 past it lies row 15's.
        const int ticks = s->length - 120;
        QList<std::pair<const char*, QByteArray>> files;
        for (const QByteArray& bad : {QByteArray("        "), QByteArray("5"), QByteArray("word"),
                                      QByteArray("-1"), QByteArray("2.6")}) {
            QByteArray record = clearedRecord(*s);
            // A date that would show in the first box if any part of the record were taken before
            // the tick was refused.
            put(record, 0, "Foreign date");
            put(record, ticks + 8 * 14, bad.leftJustified(8, ' ')); // the last tick field
            files.append({"bad tick", record});
        }
        // 2100 bytes is longer than either record (1980 and 2060); the short file is one byte
        // under its length.
        files.append({"other tool", QByteArray(2100, 'A')});
        files.append({"short", clearedRecord(*s).left(s->length - 1)});
        files.append({"empty", QByteArray()});

        QWidget* w = s->show();
        ui::setText(w, "Text3", "mine");
        // A text and a ticked box, so a refused open that reset the window would show in the
        // state.
        tick(w, 2)->click();
        const auto before = state(w);
        for (const auto& [what, bytes] : files) {
            SCOPED_TRACE(what);
            write("foreign.dat", bytes);
            EXPECT_FALSE(open(w, *s, path("foreign.dat")));
            EXPECT_EQ(fakePlatform().messageTexts(), QStringList({"You canceled your selection!"}));
            EXPECT_EQ(state(w), before);
        }
        // A name that does not exist is refused too, and opening it must not create the file.
        EXPECT_FALSE(open(w, *s, path("missing.dat")));
        EXPECT_FALSE(QFile::exists(path("missing.dat")));
        EXPECT_EQ(state(w), before);
    }
}

TEST_F(ChecklistFile, CancelledDialogs) {
    for (const Sheet* s : kSheets) {
        SCOPED_TRACE(s->name);
        QWidget* w = s->show();
        ui::setText(w, "Text3", "mine");
        ASSERT_TRUE(save(w, *s, path("chosen.dat"))); // an earlier choice is not reused
        const QByteArray saved = read("chosen.dat");
        ui::setText(w, "Text3", "changed");
        // The state is taken after the change, so the check below shows that a cancelled Open
        // loads nothing.
        const auto before = state(w);

        fakePlatform().reset();
        // No answer is queued after the reset, so the dialog comes back cancelled.
        ui::click(w, s->saveButton);
        EXPECT_EQ(fakePlatform().messageTexts(), QStringList({"You didn't save anything!"}));
        EXPECT_EQ(read("chosen.dat"), saved);

        fakePlatform().reset();
        ui::click(w, s->openButton);
        EXPECT_EQ(fakePlatform().messageTexts(), QStringList({"You canceled your selection!"}));
        EXPECT_EQ(state(w), before);
    }
}
