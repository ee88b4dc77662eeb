#pragma once

#include "screens/base/Screen.h"

/// Shows a screen's help text, a paragraph to a row.
class Help final : public Screen {
public:
    explicit Help(std::string textId);

private:
    void onLoadComplete() override;
    /// Gives the panel the height of its rows, `rows` pixels, up to the layout's own.
    void fitPanel(double rows);
    bool opensOverDialog() const;

    static constexpr double PARAGRAPH_GAP = 20;
    /// Below the last paragraph, whose letters must not touch the panel's edge.
    static constexpr double BOTTOM_ROOM = 24;
    /// Over a dialog the help dims it this far, so that the dialog's buttons do not read as the help's own.
    static constexpr double DIM_OVER_DIALOG = 0.8;
    /// What dims the screen beneath a dialog.
    static constexpr const char* DIM_NAME = "mImgDim";

    std::string mTextId;
};
