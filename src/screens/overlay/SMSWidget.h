#pragma once

#include "system/UI/fxUI/FXScreen.h"

#include <deque>

class ISMSShowBehavior;
class TimerObject;

/// Shows the game's notifications, one at a time, as a toast that slides in over the map. A sender is not told whether
/// its notification is shown, queued or dropped. `Core::smsWidget` is null until the HUD has loaded.
///
///     core()->smsWidget()->addSMS(SMSData::NOTIFICATION_ENGINES_BOUGHT, {count});
class SMSWidget : public FXScreen {
public:
    static constexpr int HIDE_SMS_DELAY = 7000;

    SMSWidget();
    void init(const Value& data = {}, const Callback<>& onReady = {});

    /// `type` is one of `SMSData`; a tap scrolls the map to the object `locationID`.
    void addSMS(int type, const ValueList& stringData = {}, const std::string& locationID = {}, int iconData = -1);
    /// With that player's avatar in place of the icon.
    void addSMSWithAvatar(int type, const std::string& userID, const ValueList& stringData = {});
    /// A text that is translated already, in one of the colours of `SMSData`.
    void addIndividualSMS(const std::string& text, const std::string& color, const std::string& locationID = {},
                          int iconData = -1);

    void update(double delta = 0) override;
    void onElementClick(FXElement& element) override;
    void onDescendantMouseUp(FXElement& element, const FXPointer& pointer) override;
    void dispose() override;

private:
    static constexpr int NO_TYPE = -1;

    enum State { STATE_ADD_SMS = 1, STATE_ADD_SMS_WITH_AVATAR, STATE_ADD_INDIVIDUAL_SMS };

    struct Entry {
        State state = STATE_ADD_SMS;
        int type = NO_TYPE;
        ValueList stringData = {};
        std::string locationID = {};
        int iconData = -1;
        std::string userID = {};
        std::string text = {};
        std::string color = {};
    };

    void add(Entry entry);
    bool isDuplicate(const Entry& entry) const;
    /// Applies the type's gates and completes the entry. False when it is not to be shown now.
    bool admit(Entry& entry);
    bool admitMessage(Entry& entry);
    void show(const Entry& entry);
    void paint(const std::string& color);
    void finish();

    bool mHidden = true;
    bool mTimeToShow = false;
    Ref<TimerObject> mTimer;
    int mSmsID = NO_TYPE;
    ValueList mStringData;
    /// The player whose avatar the notification in progress shows.
    std::string mUserID;
    std::string mLocationID;
    const ISMSShowBehavior* mShowBehavior = nullptr;
    std::deque<Entry> mPendingData;
};
