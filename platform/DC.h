#pragma once

#include "platform/WinTypes.h"

class CWnd;

// A device context: where a window's painting goes.
class CDC {
public:
    HDC m_hDC = nullptr;

    HDC GetSafeHdc() const { return m_hDC; }
    BOOL DrawIcon(int x, int y, HICON hIcon);
};

// Painting of a window, opened by the constructor and closed by the
// destructor.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC();
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

protected:
    HWND m_hWnd;
};

// The icon size and the like: fixed values of this platform, or what the
// window system says.
int GetSystemMetrics(int nIndex);
