/*
 * Answers questions about the player's association from a single record, where a null record means
 * there is none. Answers from the server enter through applyAnswer, most member queries filter the
 * list through getMemberRecords, and limits that depend on the level come from the "const_hq"
 * property.
 */
#include "manager/association/CorporationManager.h"

#include "base/GUIDUtil.h"
#include "enums/vestrel/CorporationTitles.h"
#include "manager/association/MemberData.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/vcard/VCardManagerCorporation.h"

#include <algorithm>

void CorporationManager::init(const Value& data, const Callback<>& onReady) {
    if (data["ID"]) {
        applyAnswer(data);
        // Has to follow applyAnswer, since getID would otherwise return the empty GUID or the id
        // of an earlier record.
        core()->vcardCorporationManager()->requestVCard(getID());
        updateRelationships();
    }
    // Runs with or without an association and is not handed to updateRelationships, so the
    // relationships may still be missing at this point.
    onReady();
}

void CorporationManager::applyAnswer(const Value& answer) {
    // An existing record is changed in place, so references handed out by getCorporationData stay
    // current.
    if (mCorporationData)
        mCorporationData->updateData(answer);
    else
        mCorporationData = make<CorporationData>(answer);
}

void CorporationManager::dispose() {
    mCorporationData = kill(mCorporationData);
    // Callbacks still waiting for a record are dropped without being run.
    mAwaitingRecord.clear();
    RootObject::dispose();
}

std::string CorporationManager::getID() const {
    return mCorporationData ? mCorporationData->getID() : NIL_GUID;
}

int CorporationManager::getTitle(std::string_view userID) const {
    if (!mCorporationData)
        return NO_TITLE;
    const Ref<MemberData> member =
        mCorporationData->getMember(userID == NIL_GUID ? core()->profileManager()->getUserID() : std::string(userID));
    return member ? member->getTitle() : NO_TITLE;
}

bool CorporationManager::isNotApplicantCorporationMember(std::string_view userID) const {
    const int title = getTitle(userID);
    // Both tests are needed: NO_TITLE differs from APPLICANT, so without the first a stranger
    // would pass as a member.
    return title != NO_TITLE && title != CorporationTitles::APPLICANT;
}

std::vector<Ref<MemberData>> CorporationManager::getMemberRecords(bool includeCurrentUser, bool withApplicants) const {
    if (!mCorporationData)
        return {};
    // A copy, so the filter leaves the record's own list alone. The member objects are shared, and
    // changes to them show in the record.
    std::vector<Ref<MemberData>> members = mCorporationData->getMembers();
    std::erase_if(members, [&](const Ref<MemberData>& member) {
        return (!includeCurrentUser && member->getID() == core()->profileManager()->getUserID()) ||
               (!withApplicants && member->getTitle() == CorporationTitles::APPLICANT);
    });
    return members;
}

std::vector<std::string> CorporationManager::getMembers(bool includeCurrentUser, bool withApplicants) const {
    std::vector<std::string> ids;
    for (const Ref<MemberData>& member : getMemberRecords(includeCurrentUser, withApplicants))
        ids.push_back(member->getID());
    return ids;
}

Ref<MemberData> CorporationManager::getMemberByTitle(int title) const {
    for (const Ref<MemberData>& member : getMemberRecords()) {
        if (member->getTitle() == title)
            return member;
    }
    return nullptr;
}

int CorporationManager::getMemberCount(bool countApplicants) const {
    return static_cast<int>(getMemberRecords(true, countApplicants).size());
}

std::string CorporationManager::getOtherMemberID(std::string_view currentMemberID, bool next,
                                                 bool includeCurrentUser) const {
    const std::vector<std::string> ids = getMembers(includeCurrentUser);
    const auto current = std::ranges::find(ids, currentMemberID);
    // Also catches an empty list, which would make the modulo below divide by zero. The player is
    // left out by default, so asking from the player's own id ends here too.
    if (current == ids.end())
        return NIL_GUID;
    // Adding size - 1 steps back without going below zero: of three ids at position 0, the
    // previous is (0 + 2) % 3 = 2. A lone id yields itself.
    return ids[(current - ids.begin() + (next ? 1 : ids.size() - 1)) % ids.size()];
}

int CorporationManager::getInvestedMembersAmount() const {
    return static_cast<int>(
        std::ranges::count_if(getMemberRecords(), [](const auto& member) { return member->hasInvested(); }));
}

bool CorporationManager::hasRemainingSlots() const {
    // Applicants take up room here as well. The level is read from the record, so an association
    // is needed.
    return getMemberCount() < getHqData(getLevel()).getMembers();
}

HQData CorporationManager::getHqData(int level) {
    return HQData(core()->propertyManager()->getProperty("const_hq")[level]);
}

int CorporationManager::getLevelForPersonalityAmount(int personalityAmount, bool includeFreeSlots) const {
    // Bought slots lower what the level must provide: 6 workers with 2 such slots need a level
    // with room for 4. hasCorporation is asked first because the slots are read from the record.
    const int needed = personalityAmount - (includeFreeSlots && hasCorporation() ? getFreePersonalitySlots() : 0);
    const int levels = core()->propertyManager()->getProperty("const_hq").size();
    // Goes upwards, so the first level that fits is the lowest.
    for (int level = 0; level < levels; ++level) {
        if (getHqData(level).getPersonalities() >= needed)
            return level;
    }
    return -1;
}

// Needs an association. Entries before an unknown user are already applied; the rest are skipped,
// as the reload fetches the whole record.
void CorporationManager::setMembers(const Value& entries) {
    for (const Value& entry : entries.items()) {
        const Ref<MemberData> member = mCorporationData->getMember(entry["userID"].toString());
        if (!member) {
            updateCorporationData();
            return;
        }
        member->updateData(entry);
    }
}
