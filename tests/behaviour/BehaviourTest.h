#pragma once

// What the behaviour tables share: each test starts with nothing queued and
// must use all it queued, and a dialog runs with the steps its test gave.
// Built once on each backend (see Driver.h).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Dialog.h"
#include "platform/vocabulary/Resources.h"
#include "tests/support/Driver.h"

namespace behaviour {

// The web backend runs in a browser, which keeps some things to itself: a
// row that needs one of them is skipped there, saying why.
#ifdef __EMSCRIPTEN__
inline constexpr bool kInABrowser = true;
#else
inline constexpr bool kInABrowser = false;
#endif
inline constexpr const char* kBrowserKeepsAltF4 =
    "Alt+F4 is the browser's: it closes the browser's window, and no page sees it";

class BehaviourTest : public testing::Test {
protected:
    void SetUp() override { drive::Reset(); }
    void TearDown() override { EXPECT_EQ(drive::Unused(), std::vector<std::string>()); }
};

// Runs the dialog modally; the step runs once the dialog with this caption
// is running, and must end it. Returns DoModal's result.
inline INT_PTR RunDialog(CDialog& dialog, const std::string& caption, std::function<void()> step) {
    drive::OnDialog(caption, std::move(step));
    return dialog.DoModal();
}

// Holds a shown system menu to the expected entries, which begin with the
// platform's two (move, close): every entry where the platform shows the
// menu; where the window system shows a menu of its own, with entries of its
// own, that the program's entries end it.
inline void ExpectSystemMenu(const std::vector<std::string>& shown,
                             const std::vector<std::string>& expected) {
    if (!drive::NativeSystemMenu()) {
        EXPECT_EQ(shown, expected);
        return;
    }
    constexpr std::size_t kPlatformEntries = 2;
    const std::vector<std::string> program(
        expected.begin() + static_cast<std::ptrdiff_t>(std::min(kPlatformEntries, expected.size())),
        expected.end());
    ASSERT_GE(shown.size(), program.size());
    EXPECT_EQ(std::vector<std::string>(shown.end() - static_cast<std::ptrdiff_t>(program.size()),
                                       shown.end()),
              program);
}

}  // namespace behaviour
