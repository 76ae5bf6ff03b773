#pragma once

#include "platform/core/CmdTarget.h"
#include "platform/core/String.h"

class CDataExchange;
class CMenu;

// A window: the object side of a window the backend creates. Messages reach
// it through WindowProc, which offers them to the message map and hands what
// no row takes to DefWindowProc.
class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    ~CWnd() override;

    HWND m_hWnd = nullptr;

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Moves data between the object's fields and its controls: FALSE reads
    // the fields into the controls, TRUE reads the controls into the fields.
    // Returns FALSE when a control could not be read.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);

    // Binds this object to a control of a dialog.
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);

    HWND GetDlgItemHandle(int nID) const;

    // The window's own copy of its system menu, or null when it has none.
    // TRUE puts back the platform's entries and returns null.
    CMenu* GetSystemMenu(BOOL bRevert) const;
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    BOOL IsIconic() const;
    void GetClientRect(LPRECT lpRect) const;

    int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = nullptr, UINT nType = MB_OK);
    virtual BOOL DestroyWindow();

    // The handlers of the base window; derived handlers call them for the
    // platform's own behaviour.
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnClose();

    DECLARE_MESSAGE_MAP()
};

class CButton : public CWnd {};
