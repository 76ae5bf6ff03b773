/*
 * Opens and closes window paintings and draws icons through the backend. A CPaintDC is listed as
 * open from a successful begin until its destructor, and FromHandle searches that list to turn a
 * handle back into its object.
 */
#include "platform/core/DC.h"

#include <vector>

#include "platform/Backend.h"
#include "platform/core/Wnd.h"

namespace {

// The paintings open now: a handful at most (one per window being painted).
std::vector<CDC*>& OpenContexts() {
    static std::vector<CDC*> open;
    return open;
}

}  // namespace

BOOL CDC::DrawIcon(int x, int y, HICON hIcon) {
    if (m_hDC == nullptr) {
        return FALSE;
    }
    return afx::backend::PaintIcon(m_hDC, x, y, hIcon) ? TRUE : FALSE;
}

void CDC::FillIconBackground(HWND hWnd) {
    if (m_hDC == nullptr) {
        return;
    }
    afx::backend::PaintIconBackground(hWnd, m_hDC);
}

CDC* CDC::FromHandle(HDC hDC) {
    if (hDC == nullptr) {
        return nullptr;
    }
    for (CDC* dc : OpenContexts()) {
        if (dc->m_hDC == hDC) {
            return dc;
        }
    }
    return nullptr;
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr) {
    m_hDC = afx::backend::BeginPainting(m_hWnd);
    // When no painting begins, the handle stays null: the object is not listed, and the destructor
    // ends nothing.
    if (m_hDC != nullptr) {
        OpenContexts().push_back(this);
    }
}

CPaintDC::~CPaintDC() {
    if (m_hDC == nullptr) {
        return;
    }
    // Unlisted first, so FromHandle no longer finds this object while the painting ends.
    std::erase(OpenContexts(), this);
    afx::backend::EndPainting(m_hWnd, m_hDC);
}

int GetSystemMetrics(int nIndex) {
    switch (nIndex) {
        case SM_CXICON:
        case SM_CYICON:
            return afx::backend::IconSize();
        default:
            return 0;
    }
}
