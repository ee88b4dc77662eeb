#pragma once

#include "system/UI/fxUI/FXElement.h"

/// A track with a draggable thumb ("mControl", which must not take presses itself). It is horizontal when it is wider
/// than high. On its own it serves as a slider.
class FXScrollbar : public FXElement {
public:
    static constexpr std::string_view TYPE = "scrollbar";
    /// The player moved the thumb. Setting the progress dispatches nothing.
    static constexpr const char* SCROLL = "scroll";

    explicit FXScrollbar(const Ref<FXLibrary>& library = {}) : FXElement(library) {}

    std::string_view getType() const override { return TYPE; }

    Ref<FXElement> control();
    bool isHorizontal() const { return width() > height(); }

    /// From 0 to 1 along the thumb's travel.
    double getScrollProgress();
    void setScrollProgress(double progress);
    /// Makes the thumb that share of the track.
    void setThumbProportion(double proportion);

    // Neither reaches the ancestors, so a list round the bar does not start to drag.
    void onMouseDown(const FXPointer& pointer) override;
    void onMouseOver(const FXPointer& pointer) override;
    /// The thumb travels with its centre, so at either end half of it lies outside the bar: it is still the bar's.
    Rect getHitBounds() const;
    void dispose() override;

protected:
    /// Moves the thumb to the pointer, given in the bar's design pixels.
    void setPos(double x, double y);

private:
    bool takesInput();
    double trackLength();
    double travel();
    Point designPosition(const FXPointer& pointer) const;

    Ref<FXElement> mControl;
    /// Where inside the thumb it was last grabbed.
    double mDelta = 0;
};
