#pragma once

#include "base/Callback.h"

#include <cstdint>

class Texture;

/// An association's crest, numbered as the server stores it: from 1, with 0 for no pattern or no icon.
struct Crest {
    static constexpr int BACKGROUND_COUNT = 5;
    static constexpr int PATTERN_COUNT = 14;
    static constexpr int ICON_COUNT = 40;

    int background = 1;
    int pattern = 0;
    int icon = 0;
    std::uint32_t iconColor = 0;
    std::uint32_t patternColor = 0;
    std::uint32_t backgroundColor = 0;

    bool operator==(const Crest&) const = default;
};

/// Composes crests from the drawings of the crest library.
namespace CrestPainter {

void loadLibrary();
/// Calls back once the library has loaded or failed, which may be at once.
void whenReady(const Callback<>& callback);
/// A new texture, 128 pixels wide. A number without a drawing leaves its layer out.
Ref<Texture> draw(const Crest& crest);

} // namespace CrestPainter
