// The program's start and end, from the process entry on: the platform
// starts its window-system session itself here, as it does for the real
// program.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/Orvelin.h"
#include "platform/start/AppModule.h"
#include "platform/vocabulary/Resources.h"
#include "resources/Resource.h"
#include "tests/behaviour/BehaviourTest.h"
#include "tests/support/Driver.h"

namespace {

const std::string kCaption = "Orvelin";

class Startup : public testing::Test {
protected:
    void SetUp() override { drive::Reset(); }
    void TearDown() override { EXPECT_EQ(drive::Unused(), std::vector<std::string>()); }
};

struct EndingCase {
    const char* name;
    void (*end)();
};

class EndingTheProgram : public Startup, public testing::WithParamInterface<EndingCase> {};

// Any command line is taken and left alone; however the main dialog ends, the
// program ends with status 0 and nothing keeps the main dialog.
TEST_P(EndingTheProgram, TakesNoOptionsAndEndsWithStatusZero) {
    if (behaviour::kInABrowser && GetParam().name == std::string_view("AltF4")) {
        GTEST_SKIP() << behaviour::kBrowserKeepsAltF4;
    }
    drive::OnDialog(kCaption, [] { GetParam().end(); });
    // Qt's own options among them: none may reach the window system.
    char program[] = "orvelin";
    char platformOption[] = "-platform";
    char platformName[] = "xcb";
    char reverse[] = "-reverse";
    char other[] = "--turns=12 and more";
    char* argv[] = {program, platformOption, platformName, reverse, other, nullptr};

    EXPECT_EQ(afx::RunProgram(&g_programResources, 5, argv), 0);
    EXPECT_STREQ(theApp.m_lpCmdLine, "-platform xcb -reverse \"--turns=12 and more\"");
    EXPECT_STREQ(theApp.m_pszAppName, "Orvelin");
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EndingTheProgram,
    testing::Values(EndingCase{"Escape", [] { drive::Press(drive::Key::Escape); }},
                    EndingCase{"CancelButton", [] { drive::Click(IDCANCEL); }},
                    EndingCase{"CloseBox", [] { drive::CloseBox(); }},
                    EndingCase{"AltF4", [] { drive::Press(drive::Key::AltF4); }}),
    [](const testing::TestParamInfo<EndingCase>& info) { return info.param.name; });

// A module with every resource of the program's but its dialogs: the modal
// run fails before any window exists. The platform must say what is missing,
// end with a non-zero status, keep no record of the dialog object that
// InitInstance has already destroyed, and end the window-system session it
// started.
TEST_F(Startup, MissingMainDialogTemplateIsReportedAndEndsWithStatusOne) {
    const ResourceModule withoutDialogs{
        {},
        g_programResources.strings,
        g_programResources.iconGroups,
        g_programResources.iconImages,
        g_programResources.version,
    };
    char program[] = "orvelin";
    char* argv[] = {program, nullptr};

    testing::internal::CaptureStderr();
    const int status = afx::RunProgram(&withoutDialogs, 1, argv);
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_EQ(status, 1);
    EXPECT_NE(errors.find("orvelin: dialog template not found: " +
                          std::to_string(IDD_ORVELIN_DIALOG) + "\n"),
              std::string::npos)
        << errors;
    // The dialog object lived on InitInstance's stack: the record of it as
    // the main window must have gone with it.
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_TRUE(drive::MessageBoxes().empty());
    EXPECT_FALSE(drive::SessionOpen());
}

}  // namespace

int main(int argc, char** argv) {
    return drive::RunAllTests(argc, argv, false);
}
