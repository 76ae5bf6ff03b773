// The program's start and end, from the process entry on: the platform
// starts the window system itself here, as it does for the real program.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "app/Orvelin.h"
#include "platform/start/AppModule.h"
#include "tests/support/DriverQt.h"
#include "tests/support/GuiTest.h"

namespace {

TEST(Startup, TakesNoOptionsAndEndsWithStatusZeroWhenTheDialogIsCancelled) {
    QStringList arguments;
    QString platform;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    // The driver watches the platform's application from its start.
    drive::qt::OnDialog(QStringLiteral("Orvelin"), [&](QWidget* window) {
        arguments = QCoreApplication::arguments();
        platform = QGuiApplication::platformName();
        direction = QGuiApplication::layoutDirection();
        QTest::keyClick(window, Qt::Key_Escape);
    });

    // Qt's own options among them: none may reach Qt. The platform option
    // names another platform than the one the test runs on.
    const QString environmentPlatform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const bool onXcb = environmentPlatform == QStringLiteral("xcb");
    char program[] = "orvelin";
    char platformOption[] = "-platform";
    char xcb[] = "xcb";
    char offscreen[] = "offscreen";
    char* platformName = onXcb ? offscreen : xcb;
    char reverse[] = "-reverse";
    char other[] = "--turns=12 and more";
    char* argv[] = {program, platformOption, platformName, reverse, other, nullptr};

    EXPECT_EQ(afx::RunProgram(&g_programResources, 5, argv), 0);

    EXPECT_EQ(drive::Unused(), std::vector<std::string>());
    EXPECT_EQ(arguments, QStringList{QStringLiteral("orvelin")});
    EXPECT_EQ(platform, environmentPlatform);
    EXPECT_EQ(direction, Qt::LeftToRight);
    EXPECT_EQ(std::string(theApp.m_lpCmdLine),
              std::string("-platform ") + platformName + " -reverse \"--turns=12 and more\"");
    EXPECT_STREQ(theApp.m_pszAppName, "Orvelin");
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    // The platform's window-system session has ended with the program.
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    return guitest::RunAllTests(argc, argv, false);
}
