#pragma once

// Everything the program uses of the platform.

#include "platform/DC.h"
#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "platform/Menu.h"
#include "platform/Rect.h"
#include "platform/Resources.h"
#include "platform/String.h"
#include "platform/WinApp.h"
#include "platform/WinTypes.h"
#include "platform/Wnd.h"
