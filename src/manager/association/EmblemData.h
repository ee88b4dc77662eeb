#pragma once

#include "base/Value.h"

#include <array>

/// An association's crest: a shape, a pattern and a symbol, each with its colour.
class EmblemData {
public:
    enum ColorIndex { COLOR_ICON = 1, COLOR_PATTERN, COLOR_BACKGROUND };

    EmblemData() = default;
    /// From an association as the server describes it.
    explicit EmblemData(const Value& answer)
        : mBackground(answer["background"].toInt()), mPattern(answer["pattern"].toInt()),
          mIcon(answer["emblem"].toInt()), mColors{answer["color1"].toInt(), answer["color2"].toInt(),
                                                   answer["color3"].toInt()} {}

    int getBackground() const { return mBackground; }
    void setBackground(int background) { mBackground = background; }
    int getPattern() const { return mPattern; }
    void setPattern(int pattern) { mPattern = pattern; }
    int getIcon() const { return mIcon; }
    void setIcon(int icon) { mIcon = icon; }
    int getColor(ColorIndex index) const { return mColors[index - 1]; }
    void setColor(int color, ColorIndex index) { mColors[index - 1] = color; }

private:
    int mBackground = 0;
    int mPattern = 0;
    int mIcon = 0;
    std::array<int, 3> mColors{};
};
