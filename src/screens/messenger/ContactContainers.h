#pragma once

#include "screens/lists/TemplateRow.h"

class FriendData;
class City;

/// A row of the contacts: a player, or the forum of a city or of the association. Its kind is the message group of
/// what it opens.
class AbstractContactContainer : public TemplateRow {
public:
    static constexpr int CONTACT_PLAYER = 0;
    static constexpr int CONTACT_CITY = 1;
    static constexpr int CONTACT_ASSOCIATION = 2;

    int contType() const { return mContType; }
    const std::string& id() const { return mID; }

protected:
    AbstractContactContainer(const FXScreen& screen, std::string_view templateName, int contType, std::string id);

private:
    int mContType;
    std::string mID;
};

/// A friend, a watched player or an ignored one; a pending request shows faded.
class ContactFriendContainer final : public AbstractContactContainer {
public:
    ContactFriendContainer(const FXScreen& screen, const Ref<FriendData>& record);

private:
    void onCreate() override;

    Ref<FriendData> mRecord;
};

/// The forum of a city that the player's tracks reach.
class ContactCityContainer final : public AbstractContactContainer {
public:
    ContactCityContainer(const FXScreen& screen, const City& city);
};

/// The forum of the player's association.
class ContactAssociationContainer final : public AbstractContactContainer {
public:
    ContactAssociationContainer(const FXScreen& screen, std::string associationID);

private:
    void onCreate() override;
    void showCard();
};
