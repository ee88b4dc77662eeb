#pragma once

#include "base/GUIDUtil.h"
#include "manager/association/CorporationData.h"
#include "manager/association/HQData.h"

struct GameModel;

/// What the founder of an association chooses, and its leader may change.
struct CorporationCharter {
    std::string name;
    std::string description;
    EmblemData emblem;
    std::string homeTown;
    int country = 0;
};

/// Knows the player's association, makes every call that changes it, and keeps the other members' clients in step.
///
/// Who may do what is for the screens and the server to check. An operation that needs an association (or needs none)
/// does nothing in the other state, and neither that nor a failed call runs its callback.
class CorporationManager final : public RootObject {
public:
    /// The title of a player who has no association, and of a stranger.
    static constexpr int NO_TITLE = -1;

    /// `data` is the profile's "corporation". Calls back at once.
    void init(const Value& data = {}, const Callback<>& onReady = {});

    bool hasCorporation() const { return static_cast<bool>(mCorporationData); }
    /// Null without an association.
    Ref<CorporationData> getCorporationData() const { return mCorporationData; }
    /// The empty GUID without an association.
    std::string getID() const;
    // These need an association.
    const std::string& getName() const { return mCorporationData->getName(); }
    const std::string& getHomeTown() const { return mCorporationData->getHomeTown(); }
    const EmblemData& getEmblem() const { return mCorporationData->getEmblem(); }
    const Relationships& getRelationships() const { return mCorporationData->getRelationships(); }
    int getCountry() const { return mCorporationData->getCountry(); }
    int getLevel() const { return mCorporationData->getLevel(); }
    int getFreePersonalitySlots() const { return mCorporationData->getFreePersonalitySlots(); }

    /// One of `CorporationTitles`, or `NO_TITLE`. The empty GUID stands for the player.
    int getTitle(std::string_view userID = NIL_GUID) const;
    bool isNotApplicantCorporationMember(std::string_view userID) const;
    /// Whether the player belongs to an association, and has not only applied.
    bool isMember() const { return isNotApplicantCorporationMember(NIL_GUID); }
    std::vector<std::string> getMembers(bool includeCurrentUser = true, bool withApplicants = true) const;
    std::vector<Ref<MemberData>> getMemberRecords(bool includeCurrentUser = true, bool withApplicants = true) const;
    /// The first who holds it, or null.
    Ref<MemberData> getMemberByTitle(int title) const;
    int getMemberCount(bool countApplicants = true) const;
    /// The member after or before that one, wrapping round; the empty GUID when that one is not a member.
    std::string getOtherMemberID(std::string_view currentMemberID, bool next = true,
                                 bool includeCurrentUser = false) const;
    int getInvestedMembersAmount() const;
    bool hasRemainingSlots() const;

    static HQData getHqData(int level);
    /// The lowest level with room for that many workers, or -1.
    int getLevelForPersonalityAmount(int personalityAmount, bool includeFreeSlots) const;

    void foundCorporation(const CorporationCharter& charter, const Callback<>& cb = {});
    void changeCorporation(const CorporationCharter& charter, const Callback<>& cb = {});
    /// Loads the own association again or, when there is none, the given one. With neither it calls back at once.
    void updateCorporationData(const Callback<>& cb = {}, std::string_view corporationID = {});
    void applyOnCorporation(const std::string& corporationID, const Callback<>& cb = {});
    void leaveCorporation(const Callback<>& cb = {});
    void inviteUser(const std::string& userID, const Callback<>& cb = {});
    // `messageID` is the invitation mail's.
    void acceptCorporationInvitation(const std::string& messageID, const Callback<>& cb = {});
    void declineCorporationInvitation(const std::string& messageID, const Callback<>& cb = {});
    void addPlayer(const std::string& userID, int title, const Callback<>& cb = {});
    void removePlayer(const std::string& userID, const Callback<const std::string&>& cb = {});
    void changeUserTitle(const std::string& userID, int title, const Callback<const std::string&>& cb = {});
    void investMoney(const Callback<>& cb = {});
    void updateRelationships(const Callback<>& cb = {});
    void setRelationship(const std::string& corporationID, bool isFriend, const Callback<>& cb = {});
    /// `type` is one of `CorporationRelationships`.
    void deleteRelationship(int type, const std::string& corporationID, const Callback<>& cb = {});
    /// The caller has had the gold spend confirmed.
    void buyAdditionalPersonalitySlot(const Callback<>& cb = {});
    /// Calls back with the rank counted from 1.
    void getRank(const std::string& corpID, const Callback<int>& cb);

    /// Changes the record only.
    void setTitle(std::string_view userID, int title) { mCorporationData->setTitle(userID, title); }
    /// Updates the members from entries with a "userID"; an unknown one reloads the whole record instead.
    void setMembers(const Value& entries);
    /// Applies what another member's client has announced.
    void updateData(const GameModel& model);
    /// Sends an info object to every other member, applicants included.
    void sendToMembers(const Value& context) const;

    void clear() { mCorporationData = nullptr; }
    void dispose() override;

private:
    void callForAssociation(std::string_view function, const ValueList& parameters, const ServerCallback& onSuccess);
    void applyAnswer(const Value& answer);
    void onUpdateCorporationDataSuccess(const DataObject& answer);
    /// After a leave answered with something other than yes: left, as the record shows (or, for the last member, the
    /// server's refusal of it), or still in, which it keeps.
    void checkLeft(const Callback<>& onLeft);
    void onFoundCorporationSuccess(const CorporationCharter& charter, const Value& id, const Callback<>& cb);
    void onChangeUserTitleSuccess(const std::string& userID, int title);
    /// Goes on once the user is in the member table, for which the record may have to be loaded again.
    void withMember(const std::string& userID, const Callback<>& then);
    void announce(std::string_view action, const std::string& userID, const Value& title = {}) const;

    // The steps that follow both the player's own calls and other members' announcements.
    void handleAddPlayer(const std::string& userID, int title);
    void handleRemovePlayer(const std::string& userID);
    void handleLeaveCorporation();
    void handleSetTitle(const std::string& userID, int title, bool demote);
    void handleBecameMember();
    void handleInvest(const std::string& userID);
    void handleLevelUp();
    void setVCardTitle(const std::string& userID, int title);

    Ref<CorporationData> mCorporationData;
    /// Who waits for the "get" that is under way, as a second one would be dropped.
    std::vector<Callback<>> mAwaitingRecord;
};
