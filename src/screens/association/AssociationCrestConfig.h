#pragma once

#include "manager/association/EmblemData.h"

#include <cstdint>
#include <string>
#include <vector>

class Random;

/// The crest's pictures, colours and numbering as the founding form and the crest editor see them: shape, pattern
/// and symbol are numbered by their picture from 0, with -1 for none. The server and the cards number from 1, with 0
/// for none.
struct AssociationCrestConfig {
    static constexpr int OUTLINE_LENGTH = 5;
    static constexpr int PATTERN_LENGTH = 14;
    static constexpr int SYMBOL_LENGTH = 40;
    static constexpr int NONE = -1;

    static constexpr const char* CREST_PATH = "128/Crest_";
    static constexpr const char* PATTERN_PATH = "128/Pattern_";
    static constexpr const char* SYMBOL_PATH = "128/Symbol_";
    static constexpr const char* OUTLINE_MASK_PATH = "128/OutlineMask_";
    static constexpr const char* OUTLINE_PATH = "128/Outline_";

    /// The layers of the colour picker.
    static constexpr int OUTLINE_FILTER = 0;
    static constexpr int PATTERN_FILTER = 1;
    static constexpr int SYMBOL_FILTER = 2;

    /// The colours the editor offers, in the picker's order.
    static const std::vector<std::uint32_t> COLORS;

    /// A crest in picture numbering with every field set; it never has picture 0 of a layer, nor none.
    static EmblemData getRandomEmblemData(int shapes, int patterns, int symbols);
    static EmblemData getRandomEmblemData(int shapes, int patterns, int symbols, Random& random);

    /// The picture of a layer, or the empty name for none.
    static std::string pictureName(const char* path, int id);
    /// The crest slot that holds the colour of the layer of that path.
    static EmblemData::ColorIndex colorSlot(const char* path);

    static EmblemData toPictureNumbering(const EmblemData& server);
    static EmblemData toServerNumbering(const EmblemData& pictures);
};
