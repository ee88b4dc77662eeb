#pragma once

#include "system/UI/fxUI/FXElement.h"

/// Shows a value between "min" and "max" by revealing or stretching the descendant "mBar", and as a percentage in the
/// descendant "mLabel". Until a value is set it is empty.
class FXProgressBar : public FXElement {
public:
    static constexpr std::string_view TYPE = "progressbar";
    static constexpr PropertyKey PROPERTY_MIN = "min";
    static constexpr PropertyKey PROPERTY_MAX = "max";
    static constexpr PropertyKey PROPERTY_USE_PROGRESS_CLIP_RECT = "useProgressClipRect";

    explicit FXProgressBar(const Ref<FXLibrary>& library = {});

    std::string_view getType() const override { return TYPE; }

    double progress() const override { return mProgress; }
    /// Clamps the value to the range.
    void setProgress(double progress) override;
    /// From 0 for an empty bar to 1 for a full one; 0 when the range is empty.
    double percentage() const;
    double min() const { return numberProperty(PROPERTY_MIN); }
    void setMin(double min) { setPropertyAndInvalidate(PROPERTY_MIN, min); }
    double max() const { return numberProperty(PROPERTY_MAX); }
    void setMax(double max) { setPropertyAndInvalidate(PROPERTY_MAX, max); }
    /// A label in place of the percentage; the empty text brings that back.
    std::string text() const override { return mText; }
    void setText(std::string_view text) override;
    /// On, the bar is revealed; off, it is stretched.
    bool useProgressClipRect() const { return truthyProperty(PROPERTY_USE_PROGRESS_CLIP_RECT); }
    void setUseProgressClipRect(bool use) { setPropertyAndInvalidate(PROPERTY_USE_PROGRESS_CLIP_RECT, use); }

    void calc() override;

private:
    void fill(FXElement& bar) const;

    double mProgress;
    std::string mText;
};
