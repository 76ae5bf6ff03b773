#pragma once

// Everything the program uses of the platform.

#include "platform/core/DC.h"
#include "platform/core/DataExchange.h"
#include "platform/core/Dialog.h"
#include "platform/core/Menu.h"
#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "platform/core/WinApp.h"
#include "platform/core/Wnd.h"
#include "platform/vocabulary/Resources.h"
#include "platform/vocabulary/WinTypes.h"
