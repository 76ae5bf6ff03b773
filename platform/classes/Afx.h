#pragma once

// Everything the program uses of the platform.

#include "platform/classes/DC.h"
#include "platform/classes/DataExchange.h"
#include "platform/classes/Dialog.h"
#include "platform/classes/Menu.h"
#include "platform/classes/Rect.h"
#include "platform/classes/Resources.h"
#include "platform/classes/String.h"
#include "platform/classes/WinApp.h"
#include "platform/classes/WinTypes.h"
#include "platform/classes/Wnd.h"
