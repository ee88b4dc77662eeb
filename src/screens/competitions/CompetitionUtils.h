#pragma once

#include "base/Ref.h"

#include <optional>
#include <string>

class FXElement;
class FXImage;
class TenderingDataNormal;
class TenderingDataNormalParticipant;
class TenderingDataNormalReward;

/// Draws what the rows and the detail views of a competition share: a reward's picture, and the bar that sets the
/// delivered share against the time gone.
class CompetitionUtils final {
public:
    CompetitionUtils() = delete;

    /// Whole percent of the required amount, 0 when nothing is required.
    static int deliveredShare(int delivered, int required);
    /// Whole percent of the duration gone, from 0 before the start to 100 after the end.
    static int elapsedShare(int duration, int remaining);

    /// What a participant's place brings of a competition's second reward: its number, if shown, and whether its
    /// picture shows.
    struct SecondReward {
        std::optional<int> amount;
        bool picture = false;
    };
    /// By the competition's type; the place counts from 1.
    static SecondReward secondReward(int type, int amount, int place);

    /// The bar turns red when the time runs ahead of the deliveries; its clock marks the time gone.
    static void showResourceAndTimeProgress(const TenderingDataNormal& record,
                                            const TenderingDataNormalParticipant* participant, FXElement& bar);
    /// A bonus engine shows the engine of the current era, any other reward its icon.
    static void setRewardIcon(FXImage& image, const TenderingDataNormalReward& reward);
    /// Asks for the gold of a sign-up before the start, and signs up once the player has confirmed it.
    static void signUpForGold(const std::string& tenderingID);
};
