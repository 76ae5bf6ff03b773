// The program started with resources that lack its main dialog: the modal
// run fails before any window exists. The platform must say what is
// missing, end with a non-zero status, and keep no record of the dialog
// object that InitInstance has already destroyed.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>

#include "app/Orvelin.h"
#include "app/Resource.h"
#include "platform/AppModule.h"
#include "platform/Resources.h"

namespace {

// A module with every resource of the program's but its dialogs.
const ResourceModule kWithoutDialogs{
    {},
    g_programResources.strings,
    g_programResources.iconGroups,
    g_programResources.iconImages,
    g_programResources.version,
};

TEST(Startup, MissingMainDialogTemplateIsReportedAndEndsWithStatusOne) {
    char program[] = "orvelin";
    char* argv[] = {program, nullptr};

    testing::internal::CaptureStderr();
    const int status = afx::RunProgram(&kWithoutDialogs, 1, argv);
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_EQ(status, 1);
    EXPECT_NE(errors.find("orvelin: dialog template not found: " +
                          std::to_string(IDD_ORVELIN_DIALOG) + "\n"),
              std::string::npos)
        << errors;
    // The dialog object lived on InitInstance's stack: the record of it as
    // the main window must have gone with it.
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

}  // namespace
