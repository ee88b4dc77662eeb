/*
 * Maps alignment names to a side and turns spare room into a leading offset: 10 spare, centred,
 * gives 5.
 */
#include "platform/text/TextFormat.h"

TextAlign parseTextAlign(std::string_view name) {
    if (name == "center") {
        return TextAlign::Center;
    }
    return name == "right" || name == "bottom" ? TextAlign::End : TextAlign::Start;
}

double roomBefore(TextAlign align, double spareRoom) {
    if (align == TextAlign::Center) {
        return spareRoom / 2;
    }
    return align == TextAlign::End ? spareRoom : 0;
}
