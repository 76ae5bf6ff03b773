// A dialog run where the window system has not been started: no window can
// be made, and the platform must say so rather than let the window system
// end the process.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Dialog.h"
#include "platform/vocabulary/Resources.h"
#include "resources/Resource.h"
#include "tests/support/ResourceScope.h"

namespace {

TEST(DialogWithoutWindowSystem, ReportsTheWindowNotCreatedAndReturnsMinusOne) {
    const testsupport::ResourceScope resources(&g_programResources);
    CDialog dialog(IDD_ABOUTBOX);
    testing::internal::CaptureStderr();
    const INT_PTR result = dialog.DoModal();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, -1);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(errors, "orvelin: dialog window not created: " + std::to_string(IDD_ABOUTBOX) + "\n");
}

}  // namespace
