#pragma once

// Identifiers of the program's resources and of the controls in its dialog
// templates. Resource identifiers are UINT, as the look-ups take them; control
// identifiers are int, as the template items and the dialog calls take them.
// IDOK, IDCANCEL and IDC_STATIC are the platform's (WinTypes.h, included below).

#include "platform/classes/WinTypes.h"

// Dialog templates.
inline constexpr UINT IDD_ABOUTBOX = 100;
inline constexpr UINT IDD_ORVELIN_DIALOG = 102;

// The application icon group.
inline constexpr UINT IDR_MAINFRAME = 128;

// Strings.
inline constexpr UINT IDS_ABOUTBOX = 101;

// System-menu commands. The low four bits are the system's: commands are
// compared after masking them off, so this one must keep them clear.
inline constexpr UINT IDM_ABOUTBOX = 0x0010;
static_assert((IDM_ABOUTBOX & 0xF) == 0);

// Controls of the main dialog.
inline constexpr int IDC_SHOW_HELP = 101;
inline constexpr int IDC_VOLTAGE = 1000;
inline constexpr int IDC_FREQUENCY = 1001;
inline constexpr int IDC_FLUX_DENSITY = 1002;
inline constexpr int IDC_WAVE_FACTOR = 1003;
inline constexpr int IDC_OUTER_DIAMETER = 1004;
inline constexpr int IDC_INNER_DIAMETER = 1005;
inline constexpr int IDC_HEIGHT = 1006;
inline constexpr int IDC_TURNS = 1007;
inline constexpr int IDC_CALCULATE = 1008;
