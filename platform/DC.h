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

// Fixed values of this platform, never asked of the window system: the icon
// size (afx::kIconSize) for SM_CXICON and SM_CYICON, 0 for any other index.
int GetSystemMetrics(int nIndex);
