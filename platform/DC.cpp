/*
 * Passes a window's painting to the backend, which opens it, draws and closes it.
 */
#include "platform/DC.h"

#include "platform/Backend.h"
#include "platform/IconSize.h"
#include "platform/Wnd.h"

BOOL CDC::DrawIcon(int x, int y, HICON hIcon) {
    return afx::backend::DrawIcon(m_hDC, x, y, hIcon) ? TRUE : FALSE;
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr) {
    m_hDC = afx::backend::BeginPaint(m_hWnd);
}

CPaintDC::~CPaintDC() {
    // The handle kept at construction is used, so the closing call names the same window as the
    // opening one.
    afx::backend::EndPaint(m_hWnd, m_hDC);
}

int GetSystemMetrics(int nIndex) {
    switch (nIndex) {
        case SM_CXICON:
        case SM_CYICON:
            return afx::kIconSize;
        default:
            return 0;
    }
}
