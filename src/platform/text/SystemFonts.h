#pragma once

#include <string_view>

class Font;

/// The outline fonts installed on the machine, found through Fontconfig. Each is opened once and never closed.
namespace systemfonts {

/// The family of that name, else the UI font: so "Tahoma" and every other name we have no file for is Open Sans.
/// A name that holds "Bold" is bold. Throws when the machine has no usable font at all.
const Font& find(std::string_view name, bool bold);

/// A font for a character that the chosen one lacks, or null.
const Font* fallbackFor(char32_t character, bool bold);

} // namespace systemfonts
