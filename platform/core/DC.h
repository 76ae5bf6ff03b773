#pragma once

#include "platform/vocabulary/WinTypes.h"

class CWnd;

// A device context: where a window's painting goes.
class CDC {
public:
    HDC m_hDC = nullptr;

    HDC GetSafeHdc() const { return m_hDC; }
    BOOL DrawIcon(int x, int y, HICON hIcon);
    // Fills the background behind a minimized window's icon.
    void FillIconBackground(HWND hWnd);

    // The open device context of a painting, or null.
    static CDC* FromHandle(HDC hDC);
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

// The size at which the backend draws an icon for SM_CXICON and SM_CYICON,
// so that what is centred by it is drawn at it; 0 for any other index.
int GetSystemMetrics(int nIndex);
