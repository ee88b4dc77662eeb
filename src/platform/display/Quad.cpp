/*
 * Draws a rectangle of one colour, kept to its low 24 bits.
 */
#include "platform/display/Quad.h"

Quad::Quad(double width, double height, uint32_t color) : mArea{0, 0, width, height} {
    mStyle.color = color & 0xFFFFFF;
}

void Quad::render(Painter& painter) {
    painter.fillRect(mArea, mStyle);
}
