// Window tests run real widgets under the offscreen platform with the fake platform.
#include "framework/DataFile.h"
#include "framework/Windows.h"
#include "support/FakePlatform.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
class ResetEnvironment : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        Windows::destroyAll();
        DataRecord::startNewRun();
        fakePlatform().reset();
    }
    void OnTestEnd(const ::testing::TestInfo&) override { Windows::destroyAll(); }
};
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Platform::set(&fakePlatform());
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetEnvironment);
    return RUN_ALL_TESTS();
}
