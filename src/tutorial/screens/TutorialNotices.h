#pragma once

#include "screens/overlay/SMSWidget.h"

/// The tutorial's rules for the game's notification widget: every request shows in turn, nothing is switched off or
/// linked, a tap leads to a place on the tutorial's map, and the toast slides by the tutorial's HUD.
///
///     TutorialCore::getInstance()->tutorialSMSWidget()->addSMS(SMSData::NOTIFICATION_TRAIN_BOUGHT);
class TutorialSMSOwner final : public ISMSOwner {
public:
    static TutorialSMSOwner& instance();

    /// What a notice that rings plays.
    static constexpr const char* SOUND = "sms";

    /// Whether a notification of the type plays "sms": all but those that confirm what the player has just done.
    static bool playsSound(int type);

    const AbstractGameOverlay* hud() const override;
    bool admit(SMSWidget&, int, ValueList&, std::string&) override { return true; }
    bool dropsRepeats() const override { return false; }
    void playSound(int type) override;
    void centerOn(const std::string& locationID) override;
    void followLink(int, const ValueList&) override {}
};
