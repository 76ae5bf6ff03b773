#pragma once

// What a test's driver needs of the web backend that a visitor of the page
// does not: to act inside a modal run before the run waits on the page, to
// answer a popup menu in place of the page, to have the events it made the
// page report delivered at once, and to post work to the event loop. Without
// hooks set, the backend runs as the program's page does.
//
// Only the backend's build for tests has them (platform_web_test_access,
// compiled with ORVELIN_WEB_TEST_HOOKS, with WebTestHooks.cpp): the
// program's backend holds none of it. Their page side is
// tests/web/page-test-access.js, which only the tests' harness loads.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "platform/Backend.h"

namespace afx::backend::web {

struct PageEvent;

struct TestHooks {
    // A modal run has begun and its window (a dialog's or a message box's)
    // is shown: the test acts on it now, before the run waits for the page.
    std::function<void(Window* running)> modalRunStarted;
    // A popup menu is to be shown over owner: the chosen entry's identifier
    // (0 for none) in place of the page's menu; nullopt leaves it to the page.
    std::function<std::optional<std::uint32_t>(Window* owner, std::span<const MenuEntry> entries)>
        popupMenu;
};

void SetTestHooks(TestHooks hooks);
const TestHooks& CurrentTestHooks();

// Delivers, now, every event the page has reported and that has not been
// delivered yet, in order.
void DeliverReportedEvents();

// The event loop runs work in a turn of its own, after the events the page
// has reported before it.
void PostWork(std::function<void()> work);

// An event for no window is a turn for posted work: runs the oldest work
// posted, if any, and says whether the event was such a turn.
bool TakePostedWorkTurn(const PageEvent& event);

}  // namespace afx::backend::web
