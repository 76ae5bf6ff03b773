/*
 * Fills a CString from the module that AfxGetResourceHandle returns.
 */
#include "platform/String.h"

#include "platform/Resources.h"

BOOL CString::LoadString(UINT nID) {
    const char* text = AfxFindString(AfxGetResourceHandle(), nID);
    m_text = text ? text : "";
    return text ? TRUE : FALSE;
}
