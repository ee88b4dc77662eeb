#pragma once

#include "enums/vestrel/CorporationTitles.h"
#include "manager/vcard/AbstractVCard.h"

class AvatarWidget2;
class Texture;

/// A player's public card.
class VCard final : public AbstractVCard {
public:
    static constexpr int FACE_WIDTH = 350;
    static constexpr int FACE_HEIGHT = 350;

    using AbstractVCard::AbstractVCard;

    static std::string getStatusImage(int status);

    void setData(const Value& record) override;
    /// Served as a deleted player for want of an answer: it is no longer taken for one, and the next request loads it.
    void forgetServedAsDeleted();
    /// Only going online, and going offline from there, change the status.
    void setOnlineStatus(int state) override;
    int getUserStatus() const { return mStatus; }
    /// Whether this is the card of the local player.
    bool isOwn() const;

    /// As the player typed it: show it with `setLiteralText`.
    const std::string& getUserName() const { return mUserName; }
    /// The nil GUID for a player without an association.
    const std::string& getCorporationID() const { return mCorporationID; }
    void setCorporationId(std::string_view id) { mCorporationID = id; }
    int getCorporationTitle() const { return mCorporationTitle; }
    void setCorporationTitle(int title) { mCorporationTitle = title; }
    int getCountry() const { return mCountry; }
    bool getShowCountry() const { return mShowCountry; }
    const std::string& getHomeTownID() const { return mHomeTownID; }
    /// -1 until the card has been loaded.
    int getPrestige() const { return mPrestige; }
    void setPrestige(int prestige) { mPrestige = prestige; }
    int getStars() const { return mStars; }
    /// A list of records with a "resource" each, or none.
    const Value& getTitles() const { return mTitles; }
    /// Only the own card has a rank.
    int getRank() const { return mRank; }
    void setRank(int rank);
    /// In seconds from now, so it is negative.
    int getLastActivityTime() const;

    /// The avatar as the server sent it; none for a player who has none yet.
    const Value& avatarItems() const { return mAvatarData; }
    /// Null before the first record. Show it with `element->setImage(make<Image>(texture))`.
    Ref<Texture> getLayer2DAvatar() const;

    void dispose() override;

private:
    void applyDeleted();
    void applyFields(const Value& record);
    void applyAvatar(const Value& avatar);
    void onItemManagerReady();
    void loadAvatarItems();

    std::string mUserName;
    int mCountry = 0;
    bool mShowCountry = false;
    int mLastActivity = 0;
    std::string mCorporationID;
    int mCorporationTitle = CorporationTitles::NOT;
    std::string mHomeTownID;
    int mPrestige = -1;
    int mStars = 0;
    int mRank = 0;
    Value mTitles;
    Value mAvatarData;
    Ref<AvatarWidget2> mAvatar;
};
