#pragma once

#include "tutorial/screens/TutorialScreen.h"

class TutorialTrackList;

/// The tutorial's route purchase: the game's dialog for one connection for sale, at a fixed price and without the
/// instant build. Buying starts the construction and charges the account once; the dialog stays open.
class TutorialBuyTrack final : public TutorialScreen {
public:
    static constexpr int PRICE = 5000;

    explicit TutorialBuyTrack(Ref<TutorialTrackList> tl);

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void showPlace(const char* row, const std::string& placeID);
    void buy();
    bool isBuyable() const;

    Ref<TutorialTrackList> mTrackList;
};
