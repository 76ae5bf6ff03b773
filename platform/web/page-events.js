// The page's events (the page's side of the web backend is split by job into
// the page-*.js files, loaded in the order of site/index.html): what the
// visitor does, reported as the platform's events, in order, to the
// program's wait for the next one. What an event means (which button Enter
// presses, what Escape does, the system menu's entries) is the program's
// platform's business, not the page's: the page only says which key was
// pressed where.
"use strict";

const OrvelinEvents = (() => {
    // The numbers of platform/Backend.h's EventKind and DialogKey.
    const kClicked = 1, kKey = 2, kCloseRequest = 3, kContextMenu = 5;
    const kHelp = 0, kSystemMenu = 1, kEnter = 3, kEscape = 4, kMenuKey = 5;

    const queued = [];
    let wake = null;

    function report(record) {
        queued.push(record);
        if (wake) {
            const resume = wake;
            wake = null;
            resume();
        }
    }

    function post(dialog, kind, controlId = 0, key = 0, x = 0, y = 0) {
        report([dialog.orvelinHandle, kind, controlId, key, Math.round(x), Math.round(y)]);
    }

    function nextEvent() {
        if (queued.length > 0) {
            return Promise.resolve(queued.shift());
        }
        return new Promise((resolve) => {
            wake = () => resolve(queued.shift());
        });
    }

    function focusedControlId(dialog) {
        const focused = document.activeElement;
        return focused && dialog.contains(focused) && focused.orvelinId !== undefined
            ? focused.orvelinId : 0;
    }

    function cornerOf(element) {
        const box = element.getBoundingClientRect();
        return [box.left + window.scrollX, box.top + window.scrollY];
    }

    // Shift+F10 and the Menu key (alone or with Shift), outside an edit box,
    // whose own menu they open: the browser's.
    function isMenuKey(event) {
        if (event.altKey || event.ctrlKey || event.metaKey ||
            event.target instanceof HTMLInputElement) {
            return false;
        }
        return (event.key === "F10" && event.shiftKey) || event.key === "ContextMenu";
    }

    // The dialog manager's keys, taken before the control with the focus
    // sees them. Alt+F4 and the edit boxes' own menu are the browser's.
    function onKey(dialog, event) {
        dialog.orvelinMenuKeyTaken = false;
        if (event.isComposing || event.keyCode === 229) {
            return;  // the input method's: Enter ends its composition
        }
        const plain = !event.altKey && !event.ctrlKey && !event.metaKey && !event.shiftKey;
        let key = null;
        if (plain && (event.key === "Enter")) {
            key = kEnter;
        } else if (plain && event.key === "Escape") {
            key = kEscape;
        } else if (plain && event.key === "F1") {
            key = kHelp;
        } else if (event.altKey && !event.ctrlKey && !event.metaKey && event.code === "Space") {
            key = kSystemMenu;
        } else if (isMenuKey(event)) {
            key = kMenuKey;
            // The browser may still send the contextmenu event of the key:
            // the menu is open already (page-dialogs.js).
            dialog.orvelinMenuKeyTaken = true;
        }
        if (key === null) {
            return;
        }
        event.preventDefault();
        event.stopPropagation();
        const [x, y] = cornerOf(dialog);
        post(dialog, kKey, focusedControlId(dialog), key, x, y);
    }

    return {
        kClicked, kKey, kCloseRequest, kContextMenu, kSystemMenu,
        queued, report, post, nextEvent, focusedControlId, onKey,
    };
})();
