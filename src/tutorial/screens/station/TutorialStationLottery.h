#pragma once

#include "tutorial/screens/TutorialScreen.h"

class LotteryTicket;

/// The game's scratch ticket in the lessons: the player rubs the cover off and sees the prize, may buy another
/// ticket for nothing while the lesson on buying lasts, and may close it only once the lesson lets go. The prizes
/// are only shown: what the player gets comes with the lessons' rewards.
class TutorialStationLottery final : public TutorialScreen {
public:
    TutorialStationLottery();
    ~TutorialStationLottery() override;

    /// The picture of the ticket under its cover.
    static std::string ticketArtFile(const std::string& appURL);

    void onButtonClick(FXButton& button) override;
    void onDescendantMouseDown(FXElement& element, const FXPointer& pointer) override;
    void onDescendantMouseUp(FXElement& element, const FXPointer& pointer) override;
    void update(double delta = 0) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void playTicket();
    void reveal();
    /// Its close button is never disabled: until the lessons let go, a tap on it is told as a tap on a locked one.
    bool isCloseLocked() const override;
    void report(std::string_view buttonName);
    /// Beside the map, the panel ends below the ticket's button rather than run on empty to the foot of the screen,
    /// as the lessons have no purchases at its foot.
    void fitPanelToTicket();

    bool mRedeem = false;
    int mPlayedCounter = 0;
    /// In design pixels, how far the panel ends above the foot of the screen.
    double mPanelLift = 0;
    Ref<LotteryTicket> mTicket;
};
