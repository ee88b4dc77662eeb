#pragma once

#include "manager/association/EmblemData.h"
#include "manager/association/RelationData.h"
#include "system/basic/RootObject.h"

class MemberData;

/// The player's association as the server last described it, and as it has changed since.
class CorporationData final : public RootObject {
public:
    explicit CorporationData(const Value& answer) { updateData(answer); }

    /// What the answer lacks is cleared.
    void updateData(const Value& answer, bool updateMembers = true);

    const std::string& getID() const { return mID; }
    const std::string& getName() const { return mName; }
    const std::string& getDescription() const { return mDescription; }
    const EmblemData& getEmblem() const { return mEmblem; }
    const std::string& getHomeTown() const { return mHomeTown; }
    void setHomeTown(std::string cityId) { mHomeTown = std::move(cityId); }
    int getCountry() const { return mCountry; }
    int getPrestige() const { return mPrestige; }
    /// Of the headquarters, from 0.
    int getLevel() const { return mLevel; }
    void setLevel(int level) { mLevel = level; }
    /// The worker slots that were bought for gold.
    int getFreePersonalitySlots() const { return mFreePersonalitySlots; }
    void setFreePersonalitySlots(int count) { mFreePersonalitySlots = count; }

    /// Applicants included.
    const std::vector<Ref<MemberData>>& getMembers() const { return mCorporationMembers; }
    /// Null for anybody else, and for a member who came after the last full answer.
    Ref<MemberData> getMember(std::string_view userId) const;
    void setCorporationList(const Value& members);
    void removeUser(std::string_view userId);
    /// Making a new leader makes the old one a deputy.
    void setTitle(std::string_view userId, int title);
    void setInvestments(std::string_view userId);
    void resetInvestments();

    const Relationships& getRelationships() const { return mRelationships; }
    void setRelationships(const Value& answer);
    /// The entry becomes the association's own choice of friend or rival.
    void addRelationship(const Value& entry, bool isFriend);
    void deleteRelationship(std::string_view corporationId);

    void dispose() override;

private:
    std::string mID;
    std::string mHomeTown;
    int mCountry = 0;
    std::string mName;
    std::string mDescription;
    EmblemData mEmblem;
    int mLevel = 0;
    int mFoundationDate = 0;
    int mPrestige = 0;
    int mFreePersonalitySlots = 0;
    std::vector<Ref<MemberData>> mCorporationMembers;
    Relationships mRelationships;
};
