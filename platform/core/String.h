#pragma once

#include <string>

#include "platform/vocabulary/WinTypes.h"

// A narrow (UTF-8) string with the operations the program uses.
class CString {
public:
    CString() = default;
    CString(LPCTSTR text) : m_text(text ? text : "") {}  // NOLINT: implicit, as text converts

    // Loads a string of the string table; an identifier that the table does
    // not hold leaves the string empty and returns FALSE.
    BOOL LoadString(UINT nID);

    BOOL IsEmpty() const { return m_text.empty() ? TRUE : FALSE; }
    operator LPCTSTR() const { return m_text.c_str(); }  // NOLINT: the class's purpose

private:
    std::string m_text;
};
