/*
 * Paints a window while its Paint event is delivered, a time marked by paintTarget being equal to
 * the window's handle. BeginPainting makes the context that the drawing functions take, and
 * EndPainting must get it back to close the paint and free it. The window's paintedOwn and
 * paintedDefault flags record what the delivery asked for.
 */
#include "platform/win32/Win32Icon.h"
#include "platform/win32/Win32Window.h"

namespace afx::backend {

struct PaintContext {
    // Null outside the delivery of the window's Paint event: what is
    // painted then goes nowhere, as with an empty update region.
    HDC dc = nullptr;
    PAINTSTRUCT paint{};
};

PaintContext* BeginPainting(Window* window) {
    if (window == nullptr) {
        return nullptr;
    }
    auto* context = new PaintContext;
    if (window->handle != nullptr && window->paintTarget == window->handle) {
        context->dc = BeginPaint(window->handle, &context->paint);
        window->paintedOwn = true;
    }
    return context;
}

void EndPainting(Window* window, PaintContext* context) {
    if (context == nullptr) {
        return;
    }
    // The handle is null if the window was destroyed during painting; there is then no paint to
    // close, but the context is still freed.
    if (context->dc != nullptr && window != nullptr && window->handle != nullptr) {
        EndPaint(window->handle, &context->paint);
    }
    delete context;
}

bool PaintIcon(PaintContext* context, int x, int y, Icon* icon) {
    if (context == nullptr || icon == nullptr) {
        return false;
    }
    const int size = IconSize();
    if (context->dc != nullptr) {
        DrawIconEx(context->dc, x, y, IconHandle(icon, size), size, size, 0, nullptr, DI_NORMAL);
    }
    // True even with no device context: the result says only that a context and an icon were
    // given.
    return true;
}

void PaintIconBackground(Window* window, PaintContext* context) {
    if (window == nullptr || window->handle == nullptr || context == nullptr ||
        context->dc == nullptr) {
        return;
    }
    RECT client;
    GetClientRect(window->handle, &client);
    FillRect(context->dc, &client, GetSysColorBrush(COLOR_3DFACE));
}

void PaintDefault(Window* window) {
    if (window != nullptr && window->handle != nullptr && window->paintTarget == window->handle) {
        window->paintedDefault = true;
    }
}

}  // namespace afx::backend
