#pragma once

// The web backend's windows: a dialog is an element of the page, each control
// an HTML control inside it. The page's side (page.js) holds the elements by
// a number, the handle; the C++ side holds the template's data and the
// dialog's modal run.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Backend.h"
#include "platform/helpers/IconImage.h"

namespace afx::backend {

struct Window {
    int handle = 0;  // the element's number in page.js
    Window* parent = nullptr;
    Window* owner = nullptr;
    int id = 0;
    std::uint32_t style = 0;
    std::uint16_t windowClass = 0;
    Size client;
    std::vector<std::unique_ptr<Window>> children;
    bool modalRunning = false;
    bool modalEnded = false;
};

struct Icon {
    std::vector<IconImage> images;  // those of the group that could be read
};

struct PaintContext {
    Window* window = nullptr;
};

namespace web {

// The window that an element's handle names, or null when it is gone.
Window* WindowOfHandle(int handle);
void RegisterWindow(Window* window);
void ForgetWindow(Window* window);

}  // namespace web

}  // namespace afx::backend
