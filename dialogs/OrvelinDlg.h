#pragma once

#include "platform/core/Afx.h"
#include "resources/Resource.h"

// The About box: the program's icon, name and version, the ownership
// notice and the contact address, closed by its OK button.
class CAboutDlg : public CDialog {
public:
    CAboutDlg();

    static constexpr UINT IDD = IDD_ABOUTBOX;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_MESSAGE_MAP()
};

// The main dialog: the seven design figures, the turn count, and the
// command that computes it.
class COrvelinDlg : public CDialog {
public:
    explicit COrvelinDlg(CWnd* pParent = nullptr);

    static constexpr UINT IDD = IDD_ORVELIN_DIALOG;

    CButton m_btnCalculate;
    // The design fields, each bound to one edit box, in the order of the
    // exchange. All start at 0.
    float m_fVoltage = 0;        // full input voltage, V
    float m_fFrequency = 0;      // working frequency, kHz
    float m_fFluxDensity = 0;    // flux density, mT
    float m_fWaveFactor = 0;     // waveform coefficient
    float m_fOuterDiameter = 0;  // ring outer diameter, mm
    float m_fInnerDiameter = 0;  // ring inner diameter, mm
    float m_fHeight = 0;         // ring height, mm
    float m_fTurns = 0;          // the result, turns

    // The help message, one line.
    static const char* const kHelpText;

protected:
    HICON m_hIcon;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnCalculate();
    void OnShowHelp();

    DECLARE_MESSAGE_MAP()
};
