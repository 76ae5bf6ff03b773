#pragma once

// The window system behind the platform: what the portable classes ask of
// it. One backend implements it (qt/); nothing above the platform sees it.
//
// Every call accepts a null handle. A call on a null window, device context,
// icon or module does nothing and answers with nothing: false, null, 0, an
// empty text or an empty rectangle (DrawIcon still records the attempt in the
// paint record). A null owner is not an omission but "no owner":
// CreateDialogWindow makes a dialog that no window owns, and MessageBox shows
// its box all the same, owned by no window.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Resources.h"

class CMenu;
class CWnd;

namespace afx::backend {

// The window system's connection for the life of the program. A session
// that finds one already open (a test's) uses it and leaves it open. When
// no display can be opened, it ends the process through FailNoDisplay.
class GuiSession {
public:
    explicit GuiSession(const char* programPath);
    ~GuiSession();
    GuiSession(const GuiSession&) = delete;
    GuiSession& operator=(const GuiSession&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// Runs the window system's event loop until no top-level window is left.
int RunMessageLoop();

// Dialogs. CreateDialogWindow builds the window and its controls from a
// template, attaches the dialog object to it and leaves it hidden; owner may
// be null. It fails when no window system has been started. DestroyWindow
// of a window whose modal loop is running only ends the loop: the one who
// runs the loop destroys the window after it.
bool CreateDialogWindow(CWnd& dialog, const DialogTemplate& dialogTemplate, HWND owner);
void DestroyWindow(HWND window);
void RunModalLoop(HWND dialog);
void EndModalLoop(HWND dialog);
void FocusFirstTabStop(HWND dialog);

// Controls.
HWND GetDlgItem(HWND dialog, int id);
void AttachObject(HWND window, CWnd* object);
std::string GetWindowText(HWND window);
void SetWindowText(HWND window, std::string_view text);
void SetFocus(HWND window);
void SelectAllText(HWND edit);

int MessageBox(HWND owner, const char* text, const char* caption, UINT type);

// The window system's own handling of a message that no map took.
void DefaultPaint(HWND window);
void BeginSystemMove(HWND window);

// Windows.
CMenu* GetSystemMenu(HWND window, bool revert);
HICON SetIcon(HWND window, HICON icon, bool big);
bool IsIconic(HWND window);
RECT GetClientRect(HWND window);

// Painting. BeginPaint opens the painting of a window: inside the window
// system's paint request it paints the window; outside one it paints into a
// picture of the window that nobody sees. Either way the operations are
// recorded, and the record of the last closed painting can be read back.
HDC BeginPaint(HWND window);
void EndPaint(HWND window, HDC dc);
bool DrawIcon(HDC dc, int x, int y, HICON icon);
void EraseIconBackground(HWND window, HDC dc);

struct PaintOperation {
    enum class Kind { EraseIconBackground, DrawIcon } kind;
    int x = 0;
    int y = 0;
    HICON icon = nullptr;
    friend bool operator==(const PaintOperation&, const PaintOperation&) = default;
};
std::vector<PaintOperation> LastPaintRecord();

// Icons: the group with this identifier, decoded once and kept for the life
// of the program; null when the module holds no such group.
HICON LoadIcon(HINSTANCE module, UINT id);

}  // namespace afx::backend

namespace afx {

// Called by the backend when the window an object is attached to has gone,
// so that neither the object nor the application's main-window record keeps
// a dangling handle.
void WindowGone(CWnd& object);

// The program's path, as the process start-up found it.
void SetProgramPath(const char* path);
// The name the program was started by: its path's last part.
std::string_view ProgramName();

}  // namespace afx
