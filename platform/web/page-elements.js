// The page's elements by their handles, the numbers the program holds them by.
"use strict";

const OrvelinElements = (() => {
    const elements = new Map();
    let nextHandle = 1;

    function keep(element) {
        const handle = nextHandle++;
        elements.set(handle, element);
        element.orvelinHandle = handle;
        return handle;
    }

    // The element and every element inside it.
    function forget(element) {
        for (const [handle, kept] of elements) {
            if (kept === element || element.contains(kept)) {
                elements.delete(handle);
            }
        }
    }

    return {elements, keep, forget};
})();
