// The test hooks of the web backend (WebTestHooks.h), in its build for tests
// only. The page's side of them is tests/web/page-test-access.js.

#include "platform/web/WebTestHooks.h"

#include <emscripten.h>

#include <deque>

#include "platform/web/WebPage.h"
#include "platform/web/WebWindow.h"

namespace {

// clang-format off
EM_JS(int, orvelin_take_event, (int* record), {
    const event = OrvelinTestAccess.takeEvent();
    if (!event) {
        return 0;
    }
    for (let i = 0; i < 6; ++i) {
        HEAP32[(record >> 2) + i] = event[i];
    }
    return 1;
});

EM_JS(void, orvelin_report_turn, (), { OrvelinTestAccess.reportTurn(); });
// clang-format on

std::deque<std::function<void()>>& PostedWork() {
    static std::deque<std::function<void()>> posted;
    return posted;
}

afx::backend::web::TestHooks& Hooks() {
    static afx::backend::web::TestHooks hooks;
    return hooks;
}

}  // namespace

namespace afx::backend::web {

void SetTestHooks(TestHooks hooks) {
    // Replaces both hooks together; one left empty in the new set is no longer called.
    Hooks() = std::move(hooks);
}

const TestHooks& CurrentTestHooks() {
    return Hooks();
}

void DeliverReportedEvents() {
    int record[6] = {};
    // Asks the page anew after each delivery, so an event reported while another is being handled
    // is delivered too.
    while (orvelin_take_event(record) != 0) {
        DeliverPageEvent(PageEventOfRecord(record));
    }
}

void PostWork(std::function<void()> work) {
    PostedWork().push_back(std::move(work));
    // Queued first, then one turn requested for it, so the turn finds the work waiting.
    orvelin_report_turn();
}

bool TakePostedWorkTurn(const PageEvent& event) {
    if (event.handle != 0) {
        return false;
    }
    if (!PostedWork().empty()) {
        // Taken off the queue before it runs: the work may post more or start a modal run, whose
        // own turns would otherwise find it still at the front.
        const std::function<void()> work = std::move(PostedWork().front());
        PostedWork().pop_front();
        work();
    }
    // Also true when the queue was empty, so DeliverPageEvent looks for no window.
    return true;
}

}  // namespace afx::backend::web
