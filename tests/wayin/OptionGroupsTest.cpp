// Every option group of every window, driven with the mouse as a user does: the click goes to
// the window at a point of the button that can be seen, and Qt routes it to whatever stands
// there. After each click exactly one option of the group is set, the one clicked, and every
// other group keeps its choice.
#include "framework/WindowRegistry.h"
#include "framework/WrapRadioButton.h"
#include "support/LayoutFiles.h"
#include "support/MouseClicks.h"
#include "tools/demand/frmCooling.h"
#include "tools/demand/frmFixture.h"
#include "tools/demand/frmSoftner.h"
#include "tools/fuelgas/frmGas.h"
#include "tools/heaters/frmHunters.h"
#include "tools/heaters/frmheater.h"
#include "tools/heaters/frmkitchen2.h"
#include "tools/medgas/frmMEDADD.h"
#include "tools/medgas/frmMed.h"
#include "tools/pumps_fire/BoostResutB.h"
#include "tools/pumps_fire/Street2.h"
#include "tools/pumps_fire/frmFPump.h"
#include "tools/sanitary/frmGreasetrap.h"
#include "tools/sanitary/frmsanSizer.h"
#include "tools/water/frmPSizer.h"
#include "tools/water/frmVelocity.h"

#include <QDirIterator>
#include <QFile>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

// Where a user clicks an option button: the middle of its indicator, the middle of the first
// line of its caption and, for a caption that wraps, the middle of its last line. Local
// coordinates.
std::vector<QPoint> clickPoints(QRadioButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle* style = button->style();
    const QFontMetrics metrics(button->font());
    const bool wraps = dynamic_cast<WrapRadioButton*>(button) != nullptr;
    // A wrapping caption keeps its indicator level with its first line.
    if (wraps) option.rect.setHeight(qMin(button->height(), metrics.height() + 4));
    const QRect indicator = style->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    std::vector<QPoint> points{indicator.center()};
    if (wraps) {
        // The caption is drawn word-wrapped from the indicator's right, first line at the top.
        QRect area = button->rect();
        area.setLeft(indicator.right() + 5);
        const QRect caption = metrics.boundingRect(
            area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, button->text());
        const QRect drawn = caption.intersected(area);
        points.emplace_back(drawn.left() + qMin(drawn.width(), 20) / 2,
                            drawn.top() + metrics.height() / 2);
        points.emplace_back(drawn.center().x(), drawn.bottom() - metrics.height() / 2);
    } else {
        const QRect contents =
            style->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
        const int width = qMin(metrics.horizontalAdvance(button->text()), contents.width());
        points.emplace_back(contents.left() + width / 2, contents.center().y());
    }
    return points;
}

struct OptionWindow {
    const char* name;
    std::function<QWidget*()> show;
    // What a user does first so that every group can be seen ("Open Adder").
    std::function<void(QWidget*)> prepare;
    // The groups, each the options of one container; a click on one clears only the others
    // of its own group.
    std::vector<std::vector<const char*>> groups;
};

// Failures name the window, not the bytes of its row.
void PrintTo(const OptionWindow& entry, std::ostream* os) {
    *os << entry.name;
}

template <class T> std::function<QWidget*()> showWindow() {
    return [] { return static_cast<QWidget*>(WindowRegistry::show<T>()); };
}

const std::vector<OptionWindow>& optionWindows() {
    static const std::vector<OptionWindow> table = {
        {"frmPSizer",
         showWindow<frmPSizer>(),
         [](QWidget* w) { mouse::click(w, "Command8"); },
         {{"Option1", "Option2"}, {"Option4", "Option3"}}},
        {"frmVelocity", showWindow<frmVelocity>(), {}, {{"Option2", "Option1"}}},
        {"frmsanSizer",
         showWindow<frmsanSizer>(),
         {},
         {{"Option1", "Option2", "Option3", "Option4"}}},
        {"frmGreasetrap",
         showWindow<frmGreasetrap>(),
         {},
         {{"OptFastFood", "OptResturant", "OptCasualDining", "OptCafeteria"},
          {"OptWithDish", "OptNoDish", "OptSingleSerKItchen", "OptDisposOnly"},
          {"OptComKItWaste", "OptSingServ"},
          {"Opt8Hours", "OPt12Hours", "OPt16Hours", "Opt24Hours", "OptSingServKitchen2"}}},
        {"frmGas",
         showWindow<frmGas>(),
         {},
         {{"Option1", "Option2"}, {"Option5", "Option6"}, {"Option3", "Option4"}}},
        {"frmMed",
         showWindow<frmMed>(),
         {},
         {{"Option2", "Option3", "Option4", "Option5", "Option6", "Option1", "Option7"}}},
        {"frmMEDADD",
         showWindow<frmMEDADD>(),
         {},
         {{"Option1", "Option2", "Option3", "Option4", "Option5", "Option6", "Option10"},
          {"Option7", "Option8", "Option9"}}},
        {"frmheater", showWindow<frmheater>(), {}, {{"Option1", "Option2"}}},
        {"frmkitchen2", showWindow<frmkitchen2>(), {}, {{"Option1", "Option2"}}},
        {"frmHunters", showWindow<frmHunters>(), {}, {{"Option1", "Option2", "Option3"}}},
        {"frmFixture", showWindow<frmFixture>(), {}, {{"Option1", "Option2"}}},
        {"frmCooling", showWindow<frmCooling>(), {}, {{"Option1", "Option2"}}},
        {"frmSoftner", showWindow<frmSoftner>(), {}, {{"Option1", "Option2"}}},
        {"frmFPump", showWindow<frmFPump>(), {}, {{"Option1", "Option2"}}},
        {"Street2", showWindow<Street2>(), {}, {{"Option1", "Option2"}}},
        {"BoostResutB", showWindow<BoostResutB>(), {}, {{"Option1", "Option2"}}},
    };
    return table;
}

QRadioButton* option(QWidget* window, const char* name) {
    return window->findChild<QRadioButton*>(QString::fromLatin1(name));
}

// The set option of each group, by name ("" where none is set).
std::vector<QString> choices(QWidget* window, const OptionWindow& entry) {
    std::vector<QString> out;
    for (const auto& group : entry.groups) {
        QString chosen;
        for (const char* name : group)
            if (QRadioButton* b = option(window, name); b && b->isChecked())
                chosen += chosen.isEmpty() ? QString::fromLatin1(name)
                                           : QLatin1Char('+') + QString::fromLatin1(name);
        out.push_back(chosen);
    }
    return out;
}

class OptionGroups : public ::testing::TestWithParam<OptionWindow> {};

TEST_P(OptionGroups, AClickSetsExactlyTheClickedOptionOfItsGroup) {
    const OptionWindow& entry = GetParam();
    QWidget* window = entry.show();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    if (entry.prepare) entry.prepare(window);

    // Every option of the window belongs to one group of the table.
    QSet<QString> listed;
    for (const auto& group : entry.groups)
        for (const char* name : group)
            listed.insert(QString::fromLatin1(name));
    for (QRadioButton* b : window->findChildren<QRadioButton*>())
        EXPECT_TRUE(listed.contains(b->objectName()))
            << entry.name << " " << b->objectName().toStdString() << " is in no group";

    for (std::size_t g = 0; g < entry.groups.size(); ++g) {
        const auto& group = entry.groups[g];
        // Forward and back, so that every option is clicked while another one is set.
        std::vector<const char*> order(group.begin(), group.end());
        order.insert(order.end(), group.rbegin(), group.rend());
        for (const char* name : order) {
            QRadioButton* clicked = option(window, name);
            ASSERT_NE(clicked, nullptr) << entry.name << " has no " << name;
            ASSERT_TRUE(clicked->isVisible()) << entry.name << " " << name << " is not shown";
            for (const QPoint local : clickPoints(clicked)) {
                const QPoint pos = clicked->mapTo(window, local);
                QWidget* under = mouse::controlAt(window, pos);
                EXPECT_EQ(under, clicked)
                    << entry.name << " " << name << " at (" << local.x() << ", " << local.y()
                    << ") is covered by "
                    << (under ? under->objectName().toStdString() : std::string("nothing"));
                if (under != clicked) continue;

                std::vector<QString> expected = choices(window, entry);
                expected[g] = QString::fromLatin1(name);
                mouse::clickAt(window, pos);
                ASSERT_TRUE(window->isVisible()) << entry.name << " closed on a click";
                const std::vector<QString> after = choices(window, entry);
                for (std::size_t k = 0; k < after.size(); ++k)
                    EXPECT_EQ(after[k].toStdString(), expected[k].toStdString())
                        << entry.name << ": group of " << entry.groups[k][0] << " after a click on "
                        << name << " at (" << local.x() << ", " << local.y() << ")";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, OptionGroups, ::testing::ValuesIn(optionWindows()),
                         [](const auto& info) { return std::string(info.param.name); });

// Every window laid out with option buttons is in the table above.
TEST(OptionGroupsTable, NamesEveryWindowWithOptions) {
    QSet<QString> listed;
    for (const OptionWindow& entry : optionWindows())
        listed.insert(QString::fromLatin1(entry.name));
    const QRegularExpression optionClass(
        QStringLiteral("<widget class=\"(QRadioButton|WrapRadioButton)\""));
    layouts::expectListed(QStringLiteral(TAMSU_SOURCE_DIR), optionClass, listed, "option buttons");
}

} // namespace
