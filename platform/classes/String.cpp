/*
 * Copies a string-table entry's text into the string.
 */
#include "platform/classes/String.h"

#include "platform/classes/Resources.h"

BOOL CString::LoadString(UINT nID) {
    const char* text = AfxFindString(AfxGetResourceHandle(), nID);
    m_text = text ? text : "";
    // Tests the pointer, so an entry with empty text still gives TRUE.
    return text ? TRUE : FALSE;
}
