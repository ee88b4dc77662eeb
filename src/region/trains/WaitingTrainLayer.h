#pragma once

#include "system/UI/fxUI/FXScreen.h"

class TrainIndicator;

/// The flags over the stations where trains load, stand idle or are blocked after the museum. It owns the flags; other
/// children it leaves alone.
class WaitingTrainLayer final : public FXScreen {
public:
    /// Puts the flag on top of the stack at its map object.
    void addItem(const Ref<TrainIndicator>& item);
    /// Disposes the flag; those above it close up.
    void removeItem(const Ref<TrainIndicator>& item);
    /// Has the stacks laid out again, after a flag changed its size or its place.
    void updateList() { mNeedsLayout = true; }

    /// Keeps the flags at their size and their distance on screen.
    void setScale(double scale);
    void update(double delta = 0) override;
    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void layOutFlags();
    void offerToEndWait(const Ref<TrainIndicator>& flag);
    void cancelWait(const Ref<TrainIndicator>& flag, int price);

    /// Undoes the scale of the overlay.
    Point mFlagScale{1, 1};
    bool mNeedsLayout = false;
    /// In order of addition.
    std::vector<Ref<TrainIndicator>> mItems;
};
