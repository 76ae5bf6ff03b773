#pragma once

// The main dialog's 23 controls (three push buttons, eight edit boxes, twelve
// texts) at about the same places, for the Qt start-up floor
// (StartupFloor.cpp), the bare dialog that Orvelin's start-up is measured
// against. The Win32 floor needs no copy: it builds the template itself
// from the program's table (StartupFloorTemplate.cpp).

#include <iterator>

namespace floor_dialog {

enum class Kind { Button, Edit, Text };

struct Control {
    Kind kind;
    const char* text;
    int x, y, cx, cy;  // dialog units, as the main dialog's template gives them
};

// The main dialog's controls in its order; at the default font a dialog unit
// is about one and a half pixels.
constexpr Control kControls[] = {
    {Kind::Button, "帮助", 260, 7, 50, 14},
    {Kind::Button, "取消", 260, 23, 50, 14},
    {Kind::Edit, "0", 23, 53, 54, 16},
    {Kind::Edit, "0", 85, 53, 54, 16},
    {Kind::Edit, "0", 149, 53, 54, 16},
    {Kind::Edit, "0", 213, 53, 54, 16},
    {Kind::Edit, "0", 23, 96, 54, 16},
    {Kind::Edit, "0", 87, 95, 54, 16},
    {Kind::Edit, "0", 149, 96, 54, 16},
    {Kind::Edit, "0", 215, 95, 54, 16},
    {Kind::Button, "计算结果", 219, 131, 47, 15},
    {Kind::Text,
     "注意: 波形系数K的取值是正弦波取4.44;方波取4.0 。"
     "输入电压是指全部的输入电压,不是指半桥分压后的电压 。",
     23, 134, 146, 25},
    {Kind::Text, "圆形磁芯半桥变压器Orvelin.版权所有 (C) 2026", 23, 15, 201, 13},
    {Kind::Text, "=", 207, 100, 8, 6},
    {Kind::Text, "输入电压V", 25, 41, 48, 8},
    {Kind::Text, "工作频率KHZ", 87, 41, 48, 8},
    {Kind::Text, "磁通密度mT", 151, 42, 48, 8},
    {Kind::Text, "波形系数K", 215, 41, 48, 8},
    {Kind::Text, "磁环外径mm", 25, 83, 48, 8},
    {Kind::Text, "磁环内径mm", 89, 83, 48, 8},
    {Kind::Text, "磁环高度mm", 149, 84, 48, 8},
    {Kind::Text, "匝数T", 217, 83, 48, 8},
    {Kind::Text, "编此计算工具的目的是方便同行,方便自己.", 22, 174, 178, 12},
};
static_assert(std::size(kControls) == 23);

constexpr int Pixels(int dialogUnits) {
    return dialogUnits * 3 / 2;
}

}  // namespace floor_dialog
