/*
 * Tells where lines may wrap by looking up a glyph's offset among cached break offsets.
 */
#include "platform/text/ShapedText.h"

#include "platform/text/Unicode.h"

#include <algorithm>

bool ShapedText::canWrapBefore(size_t glyph) const {
    if (mWrapOffsets.empty()) {
        mWrapOffsets = unicode::lineBreaks(rich.text);
    }
    return std::ranges::binary_search(mWrapOffsets, offsetOf(glyph));
}
