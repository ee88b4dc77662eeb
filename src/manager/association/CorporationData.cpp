/*
 * Keeps the association's record: an answer from the server replaces the plain fields and the
 * member list, and smaller changes are applied in between. Members are found by a linear search in
 * getMember, on which removal, titles and investments build. Relationships come in an answer of
 * their own and are replaced as a whole.
 */
#include "manager/association/CorporationData.h"

#include "enums/vestrel/CorporationRelationships.h"
#include "enums/vestrel/CorporationTitles.h"
#include "manager/association/MemberData.h"

#include <algorithm>

// The bought worker slots and the relationships are not touched, so they survive a reload. With
// updateMembers off, the member objects stay as well.
void CorporationData::updateData(const Value& answer, bool updateMembers) {
    mEmblem = EmblemData(answer);
    mCountry = answer["country"].toInt();
    mDescription = answer["description"].toString();
    mFoundationDate = answer["foundationDate"].toInt();
    mHomeTown = answer["homeTown"].toString();
    mID = answer["ID"].toString();
    mLevel = answer["level"].toInt();
    if (updateMembers)
        setCorporationList(answer["member"]);
    mName = answer["name"].toString();
    mPrestige = answer["prestige"].toInt();
}

void CorporationData::setCorporationList(const Value& members) {
    killArray(mCorporationMembers);
    for (const Value& entry : members.items()) {
        // Keeps ids unique when the answer lists a user twice: the last entry wins, so A, B, A
        // ends as B, A.
        removeUser(entry["user_id"].toString());
        mCorporationMembers.push_back(make<MemberData>(entry));
    }
}

Ref<MemberData> CorporationData::getMember(std::string_view userId) const {
    const auto found =
        std::ranges::find_if(mCorporationMembers, [&](const auto& member) { return member->getID() == userId; });
    return found == mCorporationMembers.end() ? nullptr : *found;
}

void CorporationData::removeUser(std::string_view userId) {
    // This reference keeps the member alive after the list has dropped its own, so that it can
    // still be disposed.
    if (const Ref<MemberData> member = getMember(userId)) {
        std::erase(mCorporationMembers, member);
        member->dispose();
    }
}

void CorporationData::setTitle(std::string_view userId, int title) {
    const Ref<MemberData> member = getMember(userId);
    // Must come before the loop, or an unknown user would cost the present leader the title. The
    // range check relies on LEADER being the lowest title and APPLICANT the highest.
    if (!member || title < CorporationTitles::LEADER || title > CorporationTitles::APPLICANT)
        return;
    // Runs before the new title is set; afterwards it would demote the new leader too.
    for (const Ref<MemberData>& other : mCorporationMembers) {
        if (title == CorporationTitles::LEADER && other->getTitle() == CorporationTitles::LEADER)
            other->setTitle(CorporationTitles::DEPUTY);
    }
    member->setTitle(title);
}

void CorporationData::setInvestments(std::string_view userId) {
    // Later than every time from the server, which are relative, and never the mark for "none".
    const auto now = static_cast<int>(nowMs() / MS_PER_SECOND);
    if (const Ref<MemberData> member = getMember(userId))
        member->setInvestmentTime(std::max(now, MemberData::NO_INVESTMENT + 1));
}

void CorporationData::resetInvestments() {
    for (const Ref<MemberData>& member : mCorporationMembers)
        member->setInvestmentTime(MemberData::NO_INVESTMENT);
}

void CorporationData::setRelationships(const Value& answer) {
    mRelationships = {};
    // Any type other than Friend counts as a rival. There is one slot for each, so a later entry
    // of the same kind replaces the earlier one.
    for (const Value& entry : answer["relations"].items())
        addRelationship(entry, entry["type"].toInt() == CorporationRelationships::Friend);
    for (const Value& entry : answer["friendByOthers"].items())
        mRelationships.friends.emplace_back(entry, false, true);
    for (const Value& entry : answer["rivalByOthers"].items())
        mRelationships.rivals.emplace_back(entry, false, false);
}

void CorporationData::addRelationship(const Value& entry, bool isFriend) {
    (isFriend ? mRelationships.majorFriend : mRelationships.majorRival) = {entry, true, isFriend};
}

// The slot is not removed but refilled from an empty entry. The lists of those who chose this
// association stay as they are.
void CorporationData::deleteRelationship(std::string_view corporationId) {
    if (mRelationships.majorFriend.getID() == corporationId)
        addRelationship({}, true);
    else if (mRelationships.majorRival.getID() == corporationId)
        addRelationship({}, false);
}

void CorporationData::dispose() {
    killArray(mCorporationMembers);
    mRelationships = {};
    RootObject::dispose();
}
