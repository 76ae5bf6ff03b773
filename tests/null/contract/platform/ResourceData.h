#pragma once

// Stands in for the resource data the backend contract includes, until the
// portable core provides it.

#include "platform/Resources.h"
