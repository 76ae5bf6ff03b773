#include "dialogs/OrvelinDlg.h"

#include "model/TurnCount.h"

CAboutDlg::CAboutDlg() : CDialog(IDD, nullptr) {}

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
}

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(COrvelinDlg, CDialog)
    ON_WM_SYSCOMMAND()
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_BN_CLICKED(IDC_CALCULATE, &COrvelinDlg::OnCalculate)
    ON_BN_CLICKED(IDC_SHOW_HELP, &COrvelinDlg::OnShowHelp)
END_MESSAGE_MAP()

const char* const COrvelinDlg::kHelpText =
    "有问题请发Email：orvelin@example.com或直接联系本程序作者"
    ";多谢大家使用，我编这个目的是帮助大家设计变压器更方便";

COrvelinDlg::COrvelinDlg(CWnd* pParent)
    : CDialog(IDD, pParent), m_hIcon(AfxGetApp()->LoadIcon(IDR_MAINFRAME)) {}

void COrvelinDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CALCULATE, m_btnCalculate);
    DDX_Text(pDX, IDC_VOLTAGE, m_fVoltage);
    DDX_Text(pDX, IDC_FREQUENCY, m_fFrequency);
    DDX_Text(pDX, IDC_FLUX_DENSITY, m_fFluxDensity);
    DDX_Text(pDX, IDC_WAVE_FACTOR, m_fWaveFactor);
    DDX_Text(pDX, IDC_OUTER_DIAMETER, m_fOuterDiameter);
    DDX_Text(pDX, IDC_INNER_DIAMETER, m_fInnerDiameter);
    DDX_Text(pDX, IDC_HEIGHT, m_fHeight);
    DDX_Text(pDX, IDC_TURNS, m_fTurns);
}

BOOL COrvelinDlg::OnInitDialog() {
    CDialog::OnInitDialog();

    // The About entry goes at the end of the system menu, after a separator;
    // without its text, neither is added.
    if (CMenu* pSysMenu = GetSystemMenu(FALSE); pSysMenu != nullptr) {
        CString strAboutMenu;
        strAboutMenu.LoadString(IDS_ABOUTBOX);
        if (!strAboutMenu.IsEmpty()) {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
        }
    }

    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    return TRUE;
}

// The low four bits of a system command are the window system's own, so the
// About command is recognised with them cleared.
void COrvelinDlg::OnSysCommand(UINT nID, LPARAM lParam) {
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    } else {
        CDialog::OnSysCommand(nID, lParam);
    }
}

// A minimized window shows the icon centred in its client area.
void COrvelinDlg::OnPaint() {
    if (IsIconic()) {
        CPaintDC dc(this);
        SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);

        const int cxIcon = GetSystemMetrics(SM_CXICON);
        const int cyIcon = GetSystemMetrics(SM_CYICON);
        CRect rect;
        GetClientRect(&rect);
        const int x = (rect.Width() - cxIcon + 1) / 2;
        const int y = (rect.Height() - cyIcon + 1) / 2;

        dc.DrawIcon(x, y, m_hIcon);
    } else {
        CDialog::OnPaint();
    }
}

// The picture shown while the minimized window is dragged.
HCURSOR COrvelinDlg::OnQueryDragIcon() {
    return static_cast<HCURSOR>(m_hIcon);
}

void COrvelinDlg::OnShowHelp() {
    MessageBox(kHelpText, nullptr, MB_OK);
}

// Reads every box, computes, and writes every box back, the inputs
// included. A box that could not be read has been reported by the exchange;
// the calculation runs on the fields as they stand, and the write-back then
// shows the rejected box's field in place of its text.
void COrvelinDlg::OnCalculate() {
    UpdateData(TRUE);
    m_fTurns = CalculateTurns(m_fVoltage, m_fFrequency, m_fFluxDensity, m_fWaveFactor,
                              m_fOuterDiameter, m_fInnerDiameter, m_fHeight);
    UpdateData(FALSE);
}
