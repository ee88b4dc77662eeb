#pragma once

#include "screens/base/AbstractTab.h"

class DataObject;
class FXListBox;
class Message;
class VCard;
class VCardCorporation;
class VCardRequest;
class VCardRequestCorporation;

/// The profile page: a player's card, figures and association, and for another player the social actions.
class ProfileTabProfile final : public AbstractTab {
public:
    ProfileTabProfile(const Ref<Screen>& container, std::string layoutFile, std::string marker, std::string userID,
                      Ref<Message> message = nullptr);
    ~ProfileTabProfile() override;

    /// A refreshed card: the card data and the association row are filled again.
    void updateScreen(const GameModel& model = {}) override;

    void onButtonClick(FXButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void onProfile(const DataObject& answer);
    void requestCard();
    void fillCard(VCard& card);
    void showAssociation(const VCard& card);
    void onAssociationCard(VCardCorporation& card, VCardRequestCorporation& request);
    void showAssociationRank(int rank);
    void showFigures(const Value& answer);
    void showStars(int stars);
    void buildActions();
    void onFriendsChanged();
    void openAssociation();
    void act(const FXButton& button);
    /// A dialog of a chat line, which lies over the whole profile.
    void openOverProfile(const Ref<Screen>& dialog);
    void confirm(std::string_view question, int nameCount, void (ProfileTabProfile::*onYes)());

    void removeFriend();
    void removeObserved();
    void ignore();
    void unignore();
    void invite();
    void onInvited();

    std::string mUserID;
    bool mIsOtherPlayer = false;
    std::string mUserName;
    /// Empty until the card has arrived, then the nil GUID for a player without one.
    std::string mCorporationID;
    Ref<Message> mMsg;
    Ref<FXListBox> mLbOptions;
    Ref<FXListBox> mLbAssociation;
    Ref<FXElement> mAssociationRow;
    bool mHasProfile = false;
};
