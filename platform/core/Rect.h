/*
 * Adds size arithmetic and pointer conversions to a RECT without normalizing it, so swapped edges
 * give a negative width or height.
 */
#pragma once

#include "platform/vocabulary/WinTypes.h"

class CRect : public RECT {
public:
    CRect() : RECT{0, 0, 0, 0} {}

    int Width() const { return static_cast<int>(right - left); }
    int Height() const { return static_cast<int>(bottom - top); }

    operator LPRECT() { return this; }         // NOLINT: passes where a RECT* goes
    operator LPCRECT() const { return this; }  // NOLINT
};
