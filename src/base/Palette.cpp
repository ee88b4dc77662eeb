/*
 * Masks a colour to 24 bits and pads it, so 0xFF gives "0000FF".
 */
#include "base/Palette.h"

#include <fmt/core.h>

std::string palette::hex(std::uint32_t color) {
    return fmt::format("{:06X}", color & 0xFFFFFFU);
}
