// The water pipe sizer on a desktop whose locale writes a decimal comma: its boxes, its log and
// its data file hold the same bytes as under "C".
#include "tools/water/frmPSizer.h"

#include "framework/DataRecord.h"
#include "framework/WindowRegistry.h"
#include "support/FakePlatform.h"
#include "support/FileBytes.h"
#include "support/Locales.h"
#include "support/WidgetHelpers.h"
#include "tools/water/frmWtrGrid.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Job {
    QStringList boxes;
    QByteArray file;
};

// A short job from a fresh window, decimals in the running total and the percent loaded, then
// SaveAs.
Job jobUnder(const std::string& locale, const QString& path) {
    locales::Scoped scope(locale.c_str());
    EXPECT_TRUE(scope.ok()) << locale;
    WindowRegistry::destroyAll();
    DataRecord::startNewRun();
    fakePlatform().reset();

    frmPSizer* w = WindowRegistry::get<frmPSizer>();
    ui::setText(w, "TEXT2", "4.5");
    ui::setText(w, "Combo1", " 4");
    ui::setText(w, "Text5", " 12");
    ui::click(w, "Command1");
    ui::setText(w, "Combo1", "3");
    ui::setText(w, "Text5", "0.25");
    ui::click(w, "Command1");
    ui::setText(w, "Combo1", "5");
    ui::setText(w, "Text5", ".125");
    ui::click(w, "Command1");
    WindowRegistry::get<frmWtrGrid>()->box("TEXT2")->setText("Clinic wing");

    Job run;
    for (const char* name : {"Text1", "Text6", "TEXT2", "Text4", "Text7", "Text3_0"})
        run.boxes += ui::text(w, name);
    fakePlatform().saveAnswers = {path};
    ui::click(w, "SaveAs");
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    run.file = files::readAll(path);
    WindowRegistry::destroyAll();
    return run;
}

TEST(PSizerLocale, FileSavedUnderADecimalCommaIsByteForByteTheOneSavedUnderC) {
    const std::string comma = locales::commaLocale();
    if (comma.empty()) {
        ASSERT_FALSE(locales::commaRun()) << "the comma run's locale is missing";
        GTEST_SKIP() << "no decimal-comma locale here; the comma run covers it";
    }
    QTemporaryDir dir;
    const Job underC = jobUnder("C", dir.filePath("c.dat"));
    const Job underComma = jobUnder(comma, dir.filePath("comma.dat"));

    EXPECT_EQ(underC.boxes.mid(1, 2), (QStringList{"16.875", "16.875"}));
    ASSERT_EQ(underC.file.size(), 1690);
    EXPECT_FALSE(underC.file.contains(','));
    EXPECT_EQ(underComma.boxes, underC.boxes);
    EXPECT_EQ(underComma.file, underC.file);
}

} // namespace
