/*
 * Tests DataRecord, which maps a window's controls onto fixed-width fields of one byte record.
 * saveAs and saveTo write the controls out; open and openFrom put them back. RecordProbe has text,
 * option, check, label, visibility and combo fields, plus four cells of a grid held by a second
 * window, GridProbe, which is reached through WindowRegistry. FakePlatform answers the file
 * dialogs, gathers message boxes and lists the files reported as used, and TempFiles gives each
 * test a folder. The tests pin exact bytes, trimming, refusal of bad files, option restore order,
 * reserved bytes and what reaches the platform.
 */
#include "framework/DataRecord.h"
#include "framework/FlexGrid.h"
#include "framework/ToolWindow.h"
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/FileBytes.h"
#include "support/TempFiles.h"
#include "support/WidgetHelpers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

using files::readAll;
using files::writeAll;

// A second window holding the grid, reached through the registry as a tool reaches its
// tabulation window.
class GridProbe : public ToolWindow {
    Q_OBJECT
  public:
    // A 3×3 grid named "Table"; the cell fields find it by that name in whichever window
    // gridWindow returns.
    GridProbe() {
        table = new FlexGrid(3, 3, this);
        table->setObjectName("Table");
    }
    FlexGrid* table;
};

// Declared ahead because probeFields needs the getter before RecordProbe is defined.
QWidget* probeWindow();
// get makes the window when none exists. Before the first save find<GridProbe> returns null; after
// it the grid window exists but stays hidden.
QWidget* gridWindow() {
    return WindowRegistry::get<GridProbe>();
}

// The widths in order are 60, 5, 5, 1, 6, 5 and 3, which add up to 85 for the controls' fields.
// The comments give each field's index and byte offset.
QList<RecordField> probeFields() {
    QList<RecordField> fields = {
        textField(60, probeWindow, "Text1"),    // 0, offset 0
        optionField(5, probeWindow, "Option1"), // 1, offset 60
        optionField(5, probeWindow, "Option2"), // 2, offset 65
        checkField(1, probeWindow, "Check1"),   // 3, offset 70
        textField(6, probeWindow, "Label1"),    // 4, offset 71
        visibleField(5, probeWindow, "Text2"),  // 5, offset 77
        textField(3, probeWindow, "Combo1"),    // 6, offset 82
    };
    // Rows 1 to 2 and columns 0 to 1 make four cells of four bytes each. They are taken down
    // column 0 first, then column 1, as handMade shows: (1,0) "1", (2,0) "2", (1,1) "12.5", (2,1)
    // "tool".
    fields += cellFields(4, gridWindow, "Table", 1, 2, 0, 1); // 7 to 10, offset 85
    return fields;
}
// 85 bytes of controls plus 4 cells × 4 bytes = 101.
constexpr int kLength = 101;

class RecordProbe : public ToolWindow {
    Q_OBJECT
  public:
    // The record is built before any of its controls exist; its fields hold only a window getter
    // and an object name, so the lookup happens later, when the record saves or opens.
    RecordProbe() : record(this, probeFields()) {
        Text1 = new QLineEdit(this);
        Text1->setObjectName("Text1");
        Option1 = new QRadioButton("One", this);
        Option1->setObjectName("Option1");
        Option2 = new QRadioButton("Two", this);
        Option2->setObjectName("Option2");
        Check1 = new QCheckBox(this);
        Check1->setObjectName("Check1");
        Label1 = new QLabel(this);
        Label1->setObjectName("Label1");
        Text2 = new QLineEdit(this);
        Text2->setObjectName("Text2");
        Combo1 = new QComboBox(this);
        Combo1->setObjectName("Combo1");
        Combo1->addItems({"A", "B"});
        // handlers counts every signal that a user action would raise; open must leave it at 0.
        for (QAbstractButton* b :
             {static_cast<QAbstractButton*>(Option1), static_cast<QAbstractButton*>(Option2),
              static_cast<QAbstractButton*>(Check1)})
            connect(b, &QAbstractButton::clicked, this, [this] { ++handlers; });
        connect(Text1, &QLineEdit::textChanged, this, [this] { ++handlers; });
        connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { ++handlers; });
        // Each hook appends its step, so a test can see which steps ran and in what order.
        record.beforeOpenDialog = [this] { steps << "before dialog"; };
        record.afterFileOpened = [this] { steps << "file opened"; };
        record.afterOpen = [this] { steps << "after open"; };
        record.afterSave = [this] { steps << "after save"; };
    }

    // Every control in one line, for checking that nothing changed.
    std::string state() const {
        const FlexGrid* t = WindowRegistry::get<GridProbe>()->table;
        return QStringList{Text1->text(),
                           QString::number(Option1->isChecked()),
                           QString::number(Option2->isChecked()),
                           QString::number(Check1->checkState()),
                           Label1->text(),
                           QString::number(Text2->isVisibleTo(this)),
                           Combo1->currentText(),
                           t->TextMatrix(1, 0),
                           t->TextMatrix(2, 0),
                           t->TextMatrix(1, 1),
                           t->TextMatrix(2, 1)}
            .join('|')
            .toStdString();
    }

    DataRecord record;
    QLineEdit* Text1;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QCheckBox* Check1;
    QLabel* Label1;
    QLineEdit* Text2;
    QComboBox* Combo1;
    int handlers = 0;
    QStringList steps;
};

QWidget* probeWindow() {
    return WindowRegistry::get<RecordProbe>();
}

// Declared ahead for the same reason as probeWindow: the fields below name it before the class is
// complete.
QWidget* reservedProbeWindow();

// A record with reserved room between its two fields and after them.
class ReservedProbe : public ToolWindow {
    Q_OBJECT
  public:
    // 10 bytes of text, 6 reserved, 4 of text and 3 reserved make 23, so Text2 starts at 10 + 6 =
    // 16.
    ReservedProbe()
        : record(this, {textField(10, reservedProbeWindow, "Text1"), reservedField(6),
                        textField(4, reservedProbeWindow, "Text2"), reservedField(3)}) {
        Text1 = new QLineEdit(this);
        Text1->setObjectName("Text1");
        Text2 = new QLineEdit(this);
        Text2->setObjectName("Text2");
    }
    DataRecord record;
    QLineEdit* Text1;
    QLineEdit* Text2;
};

QWidget* reservedProbeWindow() {
    return WindowRegistry::get<ReservedProbe>();
}

// The probe's record as SaveAs writes it for the values set by fill().
QByteArray handMade() {
    // Option and visibility flags are written as "True " or "False", padded to 5 bytes. The check
    // is "1" and the label is padded to its 6 bytes. Text2 is hidden, so it writes "False", and
    // the combo writes "B  ". The non-ASCII characters of Text1 take one byte each. "toolongcell"
    // is cut to its first four bytes, "tool".
    return files::field("Pipe \xe9 \x80", 60) + "False" + "True " + "1" + "Lbl   " + "False" +
           "B  " + "1   " + "2   " + "12.5" + "tool";
}

void fill(RecordProbe* p) {
    // Text1 is trimmed first, so the saved text has no leading or trailing spaces.
    p->Text1->setText(QString::fromUtf8("  Pipe \u00e9 \u20ac  ").trimmed());
    p->Option2->setChecked(true);
    p->Check1->setChecked(true);
    p->Label1->setText("Lbl");
    p->Text2->setVisible(false);
    p->Combo1->setCurrentIndex(1);
    FlexGrid* t = WindowRegistry::get<GridProbe>()->table;
    t->setTextMatrix(1, 0, "1");
    t->setTextMatrix(2, 0, "2");
    t->setTextMatrix(1, 1, "12.5");
    t->setTextMatrix(2, 1, "toolongcell");
}

// A different state in every control.
void scramble(RecordProbe* p) {
    // Each control gets a value unlike fill's, so a field that open failed to put back shows up in
    // state().
    p->Text1->setText("other");
    p->Option1->setChecked(true);
    p->Check1->setChecked(false);
    p->Label1->setText("x");
    p->Text2->setVisible(true);
    p->Combo1->setCurrentIndex(0);
    FlexGrid* t = WindowRegistry::get<GridProbe>()->table;
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c <= 1; ++c)
            t->setTextMatrix(r, c, "z");
}

// fake is the shared FakePlatform. Its queued answers feed the file dialogs in order, and an empty
// queue acts as Cancel.
class DataFile : public TempFiles {
  protected:
    FakePlatform& fake = fakePlatform();
};

} // namespace

// After the save, the grid's current cell is left on (2,1), the last cell written. After the open
// it is back on (2,1), even though the test moved it to (0,0) first. The check reads 2 because
// Qt::Checked is 2.
TEST_F(DataFile, SaveAsWritesTheLayoutAndOpenPutsEveryValueBack) {
    auto* p = WindowRegistry::get<RecordProbe>();
    EXPECT_EQ(p->record.length(), kLength);
    EXPECT_EQ(p->record.offsetOf(7), 85);
    EXPECT_EQ(WindowRegistry::find<GridProbe>(), nullptr);
    fill(p);
    fake.saveAnswers << path("job"); // saved under exactly the name given
    EXPECT_TRUE(p->record.saveAs());
    EXPECT_EQ(readAll(path("job")), handMade());
    EXPECT_FALSE(QFile::exists(path("job.dat")));
    EXPECT_TRUE(fake.messages.isEmpty());
    FlexGrid* t = WindowRegistry::get<GridProbe>()->table;
    EXPECT_FALSE(t->window()->isVisible()); // touched, loaded unseen
    EXPECT_EQ(t->Row(), 2);
    EXPECT_EQ(t->Col(), 1);

    const std::string expected = "Pipe \u00e9 \u20ac|0|1|2|Lbl|0|B|1|2|12.5|tool";
    scramble(p);
    t->setRow(0);
    t->setCol(0);
    p->handlers = 0;
    p->steps.clear();
    fake.openAnswers << path("job");
    EXPECT_TRUE(p->record.open());
    EXPECT_EQ(p->state(), expected);
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_EQ(p->steps, (QStringList{"before dialog", "file opened", "after open"}));
    EXPECT_EQ(p->handlers, 0) << "putting values back runs no handler";
    EXPECT_EQ(t->Row(), 2);
    EXPECT_EQ(t->Col(), 1);
    EXPECT_EQ(p->record.buffer, handMade());
}

// Flags are read without regard to case, as "true " and " TRUE" show. Text is trimmed and ends at
// its first NUL, so "  \0x" gives "" and "ab" followed by two NULs gives "ab". A blank combo field
// leaves the combo at index -1. The bytes add up to 99, two short of 101.
TEST_F(DataFile, OpenTrimsSpacesAndEndsTextAtNul) {
    auto* p = WindowRegistry::get<RecordProbe>();
    scramble(p);
    p->Text2->setVisible(false);
    QByteArray bytes = files::field("   12.5 \x80 ", 60) + "true " + "0    " + "0" +
                       QByteArray(6, '\0') + " TRUE" + "   " + QByteArray("  \0x", 4) + "    " +
                       QByteArray(4, '\0') + "ab";
    // Two bytes short: a file shorter than the record is refused and changes nothing.
    writeAll(path("short.dat"), bytes);
    const auto before = p->state();
    EXPECT_FALSE(p->record.openFrom(path("short.dat")));
    EXPECT_EQ(p->state(), before);
    EXPECT_EQ(readAll(path("short.dat")).size(), kLength - 2); // reading changes no file

    writeAll(path("hand.dat"), bytes + QByteArray(2, '\0'));
    EXPECT_TRUE(p->record.openFrom(path("hand.dat")));
    EXPECT_EQ(p->state(), "12.5 \u20ac|1|0|0||1|||||ab");
    EXPECT_EQ(p->Combo1->currentIndex(), -1);
}

// A 70-character text is saved as its first 60 characters, which is the width of Text1's field.
TEST_F(DataFile, LongTextComesBackCutToItsField) {
    auto* p = WindowRegistry::get<RecordProbe>();
    const QString seventy = QString("0123456789").repeated(7);
    p->Text1->setText(seventy);
    ASSERT_TRUE(p->record.saveTo(path("cut.dat")));
    p->Text1->clear();
    ASSERT_TRUE(p->record.openFrom(path("cut.dat")));
    EXPECT_EQ(p->Text1->text(), seventy.left(60));
}

// Saving overwrites only the record's 101 bytes: a longer file keeps its tail, and a shorter one
// grows to full length.
TEST_F(DataFile, SaveKeepsALongerFileAndLengthensAShorterOne) {
    auto* p = WindowRegistry::get<RecordProbe>();
    fill(p);
    const QByteArray longer = QByteArray(kLength, 'x') + "TAIL";
    writeAll(path("long.dat"), longer);
    writeAll(path("short.dat"), "xy");
    ASSERT_TRUE(p->record.saveTo(path("long.dat")));
    ASSERT_TRUE(p->record.saveTo(path("short.dat")));
    EXPECT_EQ(readAll(path("long.dat")), handMade() + "TAIL");
    EXPECT_EQ(readAll(path("short.dat")), handMade());
}

// Cancelling keeps the file from the earlier save unchanged, and the hook that runs before the
// dialog has still run.
TEST_F(DataFile, CancelShowsTheMessageAndTouchesNothing) {
    auto* p = WindowRegistry::get<RecordProbe>();
    fill(p);
    fake.saveAnswers << path("job.dat");
    ASSERT_TRUE(p->record.saveAs());

    p->Text1->setText("changed");
    EXPECT_FALSE(p->record.saveAs()); // cancelled right after a successful SaveAs
    EXPECT_EQ(fake.messageTexts(), QStringList{"You didn't save anything!"});
    EXPECT_EQ(readAll(path("job.dat")), handMade());

    fake.messages.clear();
    const std::string before = p->state();
    p->steps.clear();
    EXPECT_FALSE(p->record.open());
    EXPECT_EQ(fake.messageTexts(), QStringList{"You canceled your selection!"});
    EXPECT_EQ(fake.messages[0].caption, "TAMSU 3.3u");
    EXPECT_EQ(p->state(), before);
    EXPECT_EQ(p->steps, QStringList{"before dialog"}); // the step before the dialog stays done
}

// A name that does not exist is treated like a cancel, and opening it must not create the file.
TEST_F(DataFile, OpenOfAMissingNameCreatesNothing) {
    auto* p = WindowRegistry::get<RecordProbe>();
    fill(p);
    const std::string before = p->state();
    fake.openAnswers << path("missing.dat");
    EXPECT_FALSE(p->record.open());
    EXPECT_EQ(fake.messageTexts(), QStringList{"You canceled your selection!"});
    EXPECT_FALSE(QFile::exists(path("missing.dat")));
    EXPECT_EQ(p->state(), before);
    EXPECT_EQ(p->steps, QStringList{"before dialog"});
}

// Each case breaks one field of a file that is otherwise valid. open then refuses the whole
// record: no control changes, "after open" never runs, and buffer holds the bytes that were read.
// destroyAll gives each case fresh windows.
TEST_F(DataFile, ForeignFileThatDoesNotConvertChangesNoControl) {
    // Each record holds valid text in its first fields and one field this record cannot take.
    auto base = [] {
        // The record is set to "True " and "False" for the options, "0" for the check and "True "
        // for visibility. Every other field is blank, which open accepts.
        QByteArray bytes = files::field("FOREIGN TEXT", 60) + QByteArray(kLength - 60, ' ');
        bytes.replace(60, 10, "True False");
        bytes.replace(70, 1, "0");
        bytes.replace(77, 5, "True ");
        return bytes;
    };
    struct Case {
        const char* what;
        int offset;
        QByteArray bytes;
    } cases[] = {
        {"option flag", 60, "xyz  "},          {"option of NUL bytes", 65, QByteArray(5, '\0')},
        {"blank visibility", 77, "     "},     {"check value", 70, "x"},
        {"check value out of range", 70, "7"}, {"item not in the list", 82, "C  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fake.reset();
        auto* p = WindowRegistry::get<RecordProbe>();
        fill(p);
        const std::string before = p->state();
        QByteArray foreign = base();
        foreign.replace(c.offset, c.bytes.size(), c.bytes);
        writeAll(path("foreign.dat"), foreign);
        p->steps.clear();
        fake.openAnswers << path("foreign.dat");
        EXPECT_FALSE(p->record.open());
        EXPECT_EQ(fake.messageTexts(), QStringList{"You canceled your selection!"});
        EXPECT_EQ(p->state(), before);
        EXPECT_EQ(p->steps, (QStringList{"before dialog", "file opened"}));
        EXPECT_EQ(p->record.buffer, foreign); // the record holds what was read
        WindowRegistry::destroyAll();
    }
    // The same file without a fault opens.
    writeAll(path("foreign.dat"), base());
    EXPECT_TRUE(WindowRegistry::get<RecordProbe>()->record.openFrom(path("foreign.dat")));
    EXPECT_EQ(ui::text(WindowRegistry::get<RecordProbe>(), "Text1"), "FOREIGN TEXT");
}

// Options are put back one after the other, so when both fields are true the one restored last
// wins: Option2 in the normal order, Option1 when reversed. "-1" and "1" count as true. Both
// fields false clears both options, even in an exclusive group, and afterwards the group still
// lets only one stay checked.
TEST_F(DataFile, OptionsArePutBackAsTheRecordSays) {
    struct Case {
        QByteArray first, second;
        bool reversed; // restore Option2 before Option1
        bool one, two;
    } cases[] = {
        {"False", "False", false, false, false}, {"True ", "True ", false, false, true},
        {"True ", "True ", true, true, false},   {"1    ", "0    ", false, true, false},
        {"0    ", "-1   ", false, false, true},  {"FALSE", "false", true, false, false},
    };
    for (bool grouped : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(QString("%1 %2 reversed %3 grouped %4")
                             .arg(c.first, c.second)
                             .arg(c.reversed)
                             .arg(grouped)
                             .toStdString());
            auto* p = WindowRegistry::get<RecordProbe>();
            fill(p);
            std::unique_ptr<QButtonGroup> group;
            if (grouped) {
                group = std::make_unique<QButtonGroup>();
                group->addButton(p->Option1);
                group->addButton(p->Option2);
            }
            p->Option1->setChecked(true);
            ASSERT_TRUE(p->record.saveTo(path("o.dat")));
            QByteArray bytes = readAll(path("o.dat"));
            bytes.replace(60, 10, c.first + c.second);
            writeAll(path("o.dat"), bytes);
            // Field indexes 0 to 10 in restore order, with 1 and 2 swapped so Option2 is set
            // before Option1.
            if (c.reversed) p->record.restoreOrder = {0, 2, 1, 3, 4, 5, 6, 7, 8, 9, 10};
            p->handlers = 0;
            EXPECT_TRUE(p->record.openFrom(path("o.dat")));
            EXPECT_EQ(p->Option1->isChecked(), c.one);
            EXPECT_EQ(p->Option2->isChecked(), c.two);
            EXPECT_EQ(p->handlers, 0) << "no click";
            // The group is still exclusive afterwards.
            p->Option2->click();
            p->Option1->click();
            EXPECT_TRUE(p->Option1->isChecked());
            EXPECT_FALSE(p->Option2->isChecked());
            p->Option1->click();
            EXPECT_TRUE(p->Option1->isChecked());
            group.reset();
            WindowRegistry::destroyAll();
        }
    }
}

// Reserved bytes come only from the last file read in this run, and they outlive the window that
// read them until startNewRun is called.
TEST_F(DataFile, ReservedFieldsCarryTheBytesOfTheLastFileRead) {
    auto* p = WindowRegistry::get<ReservedProbe>();
    EXPECT_EQ(p->record.length(), 23);
    EXPECT_EQ(p->record.offsetOf(2), 16);
    p->Text1->setText("abc");
    p->Text2->setText("de");
    // Before any Open of the run the reserved room holds NUL bytes.
    ASSERT_TRUE(p->record.saveTo(path("first.dat")));
    EXPECT_EQ(readAll(path("first.dat")), files::field("abc", 10) + QByteArray(6, '\0') +
                                              files::field("de", 4) + QByteArray(3, '\0'));

    // Open passes over reserved fields, even where the restore order names them, and puts
    // the controls' fields back.
    writeAll(path("read.dat"), files::field("x", 10) + "RESRV1" + files::field("y", 4) + "R2!");
    // Naming the reserved fields 3 and 1 here must not make open write them into any control.
    p->record.restoreOrder = {3, 2, 1, 0};
    ASSERT_TRUE(p->record.openFrom(path("read.dat")));
    EXPECT_EQ(p->Text1->text(), "x");
    EXPECT_EQ(p->Text2->text(), "y");
    p->Text1->setText("new");
    ASSERT_TRUE(p->record.saveTo(path("after.dat")));
    EXPECT_EQ(readAll(path("after.dat")),
              files::field("new", 10) + "RESRV1" + files::field("y", 4) + "R2!");

    // The record belongs to the tool for the whole run: a window closed and made afresh still
    // writes the reserved room as the last file held it.
    delete p;
    p = WindowRegistry::get<ReservedProbe>();
    p->Text1->setText("again");
    p->Text2->setText("z");
    ASSERT_TRUE(p->record.saveTo(path("again.dat")));
    EXPECT_EQ(readAll(path("again.dat")),
              files::field("again", 10) + "RESRV1" + files::field("z", 4) + "R2!");

    // A new run starts from NUL bytes again.
    delete p;
    DataRecord::startNewRun();
    p = WindowRegistry::get<ReservedProbe>();
    p->Text1->setText("abc");
    p->Text2->setText("de");
    ASSERT_TRUE(p->record.saveTo(path("fresh.dat")));
    EXPECT_EQ(readAll(path("fresh.dat")), readAll(path("first.dat")));
}

// The sequence runs as follows. The first save is given a folder and fails, the second gets a good
// name, the third is cancelled. Then three opens fail on a missing file, a short file and an
// unreadable flag, one succeeds and one is cancelled. Only the two uses of job.dat reach
// usedFiles.
TEST_F(DataFile, ThePlatformHearsOnlyOfFilesUsedSuccessfully) {
    // The next dialog starts in the folder of the last file used: a name that failed must not
    // move it.
    auto* p = WindowRegistry::get<RecordProbe>();
    fill(p);
    writeAll(path("short.dat"), "xy");
    QByteArray foreign = handMade();
    foreign.replace(60, 5, "maybe");
    writeAll(path("foreign.dat"), foreign);
    fake.saveAnswers << dir.path() << path("job.dat"); // a folder, then a good name
    fake.openAnswers << path("missing.dat") << path("short.dat") << path("foreign.dat")
                     << path("job.dat");
    EXPECT_FALSE(p->record.saveAs());
    EXPECT_TRUE(p->record.saveAs());
    EXPECT_FALSE(p->record.saveAs()); // cancelled
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(p->record.open());
    EXPECT_TRUE(p->record.open());
    EXPECT_FALSE(p->record.open()); // cancelled
    EXPECT_EQ(fake.usedFiles, QStringList({path("job.dat"), path("job.dat")}));
    // Without a dialog nothing is reported: the tool's own reads and writes choose no folder.
    ASSERT_TRUE(p->record.saveTo(path("quiet.dat")));
    ASSERT_TRUE(p->record.openFrom(path("quiet.dat")));
    EXPECT_EQ(fake.usedFiles.size(), 2);
}

#include "DataRecordTest.moc"
