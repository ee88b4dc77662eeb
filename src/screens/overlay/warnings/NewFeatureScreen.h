#pragma once

#include "screens/base/IPopupOverlay.h"
#include "screens/base/Screen.h"

#include <array>

/// Lists the features that have just opened up to the player, each with a way to its details.
class NewFeatureScreen final : public FXScreen, public IPopupOverlay {
public:
    /// The details are the texts and pictures with these prefixes and the numbers from 01 on.
    struct Feature {
        const char* caption;
        const char* textPrefix;
        const char* iconPrefix;
        int numEntries;

        std::string text(int entry) const;
        std::string icon(int entry) const;
    };

    static constexpr int TYPE_PASSENGERS = 0;
    static constexpr std::array<Feature, 1> FEATURE_MAP = {
        {{"IDS_FEATURE_PASSENGERS_00", "IDS_FEATURE_PASSENGERS_", "Icons/IcoPassengers_", 9}}};

    explicit NewFeatureScreen(std::vector<int> featureTypes);

    void onButtonClick(FXButton& button) override;

private:
    void onLoadComplete() override;

    std::vector<int> mFeatureTypes;
};

/// Explains one of `NewFeatureScreen::FEATURE_MAP`.
class NewFeatureDetailsScreen final : public FXScreen, public IPopupOverlay {
public:
    explicit NewFeatureDetailsScreen(int featureType);

private:
    void onLoadComplete() override;

    const NewFeatureScreen::Feature& mFeature;
};
