#pragma once

#include <string>
#include <string_view>

#include "platform/WinTypes.h"

// A narrow (UTF-8) string with the operations the program uses.
class CString {
public:
    CString() = default;
    CString(LPCTSTR text) : m_text(text ? text : "") {}  // NOLINT: implicit, as text converts
    explicit CString(std::string_view text) : m_text(text) {}

    // Loads a string of the string table; an identifier that the table does
    // not hold leaves the string empty and returns FALSE.
    BOOL LoadString(UINT nID);

    BOOL IsEmpty() const { return m_text.empty() ? TRUE : FALSE; }
    int GetLength() const { return static_cast<int>(m_text.size()); }
    operator LPCTSTR() const { return m_text.c_str(); }  // NOLINT: the class's purpose
    const std::string& str() const { return m_text; }

    friend bool operator==(const CString&, const CString&) = default;

private:
    std::string m_text;
};
