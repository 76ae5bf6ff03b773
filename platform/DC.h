#pragma once

#include <vector>

#include "platform/WinTypes.h"

class CWnd;

namespace afx {

// One operation of a painting, as the device context records it.
struct PaintOperation {
    enum class Kind { EraseIconBackground, DrawIcon } kind;
    int x = 0;
    int y = 0;
    HICON icon = nullptr;
    friend bool operator==(const PaintOperation&, const PaintOperation&) = default;
};

// The operations of the painting closed last, in order: what a window drew,
// whether or not the window system showed it.
std::vector<PaintOperation> LastPaintRecord();

}  // namespace afx

// A device context: where a window's painting goes. It records what is
// painted through it.
class CDC {
public:
    HDC m_hDC = nullptr;

    HDC GetSafeHdc() const { return m_hDC; }
    BOOL DrawIcon(int x, int y, HICON hIcon);
    // Fills the background behind a minimized window's icon.
    void FillIconBackground(HWND hWnd);

    // The open device context of a painting, or null.
    static CDC* FromHandle(HDC hDC);

protected:
    std::vector<afx::PaintOperation> m_record;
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
