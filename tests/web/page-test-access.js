// What the tests need of the page that the program's page does not, loaded
// by the tests' harness (harness.html) alone, after the page's own scripts:
// the elements by their handles, for the behaviour tables' driver
// (tests/support/DriverWeb.cpp), and for the web backend's test hooks
// (platform/web/WebTestHooks.cpp) the events reported taken without waiting
// and a turn for the work posted to the event loop.
"use strict";

const OrvelinTestAccess = (() => {
    function element(handle) {
        return OrvelinElements.elements.get(handle);
    }

    function takeEvent() {
        return OrvelinEvents.queued.shift();
    }

    // An event for no window: the event loop's turn for the work posted to it.
    function reportTurn() {
        OrvelinEvents.report([0, 0, 0, 0, 0, 0]);
    }

    return {element, takeEvent, reportTurn};
})();
