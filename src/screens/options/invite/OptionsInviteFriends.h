#pragma once

#include "manager/core/GameModel.h"
#include "screens/base/Screen.h"

class FXListBox;
class InviteList;
class OptionsInviteFriendsBonus;
class OptionsInviteFriendsDialog;

/// The options page on which the player invites friends by e-mail, follows how far each has come, and opens the bonuses
/// that a friend who plays has earned. The two dialogs that it opens lie over the page and close with it.
class OptionsInviteFriends final : public Screen {
public:
    // How far an invited friend has come.
    static constexpr int STATUS_INVITED = 0;
    static constexpr int STATUS_REGISTERED = 1;
    static constexpr int STATUS_ACTIVATED = 2;

    OptionsInviteFriends();
    ~OptionsInviteFriends() override;

    /// Whether the server has granted a bonus record.
    static bool isBonusValid(const Value& bonus);
    /// The records of a referral list that the page lists: a friend who plays only with a granted bonus. By status,
    /// then oldest first.
    static ValueList entriesToShow(const Value& referrals);

    /// Takes "EVENT_INVITE_BONI_UPDATE", whose object holds the referral list as "boni".
    void updateUI(const GameModel& model);
    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void showEntries(const Value& referrals);
    void fitListHeight();
    void openInviteScreen();
    void openBonusScreen(const Value& invitation);
    void onDialogDisposed(Event& event);

    Ref<FXListBox> mLbInvitations;
    Ref<InviteList> mInviteList;
    Ref<OptionsInviteFriendsDialog> mInviteScreen;
    Ref<OptionsInviteFriendsBonus> mBonusScreen;
    /// The record of the friend whose bonuses are open, as the latest list has it.
    Value mCurrentBonusData;
};
