#pragma once

#include "tutorial/screens/TutorialScreen.h"

class TutorialTrackList;

/// The tutorial's route purchase: the game's dialog for one connection for sale, at a fixed price and without the
/// instant build. Buying starts the construction and charges the account once; the dialog stays open
/// beside the map, and on an upright display, which it would fill, it closes.
class TutorialBuyTrack final : public TutorialScreen {
public:
    static constexpr int PRICE = 5000;

    explicit TutorialBuyTrack(Ref<TutorialTrackList> tl);

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void showPlace(const char* row, const std::string& placeID);
    /// Whether the track was for sale and is now being built.
    bool buy();
    bool isBuyable() const;

    Ref<TutorialTrackList> mTrackList;
};
