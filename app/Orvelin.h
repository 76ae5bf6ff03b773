#pragma once

#include "platform/core/Afx.h"

// The application: runs the main dialog, and with its end ends the program.
class COrvelinApp : public CWinApp {
public:
    COrvelinApp();

    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};

extern COrvelinApp theApp;
