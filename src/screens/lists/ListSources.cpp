/*
 * Gathers the entries of the various lists, some from the server's statistics and location
 * interfaces, others from the game's own managers. Each load() leads to the same steps, as far as
 * its list needs them: filter the entries, sort them, find the player's or a preselected position,
 * and hand one page over. Where the whole list is at hand, the position is looked up in it after
 * sorting and before the page is cut. An empty server answer hands nothing over, so the list is
 * left alone.
 */
#include "screens/lists/ListSources.h"

#include "manager/achievement/AchievementController.h"
#include "manager/association/CorporationManager.h"
#include "manager/competition/TenderingData.h"
#include "manager/competition/TenderingManager.h"
#include "manager/core/Core.h"
#include "manager/licence/LicenceManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/quest/QuestSteps.h"
#include "manager/vcard/VCard.h"
#include "manager/vcard/VCardManager.h"
#include "region/objects/Factory.h"
#include "region/objects/ObjectManager.h"
#include "region/tracks/TrackManager.h"
#include "screens/lists/RankingPositionCtrl.h"

#include <algorithm>

namespace {

/// An auction with no more time left than this is not listed.
constexpr int CLOSING_SECONDS = 3;

/// How far a factory has grown within its level, in percent.
double growthWithinLevel(const Value& entry) {
    const Ref<Factory> factory = core()->objectManager()->getFactory(entry["LocationId"].toString());
    const int perLevel =
        factory
            ? core()->propertyManager()->getProperty("const_factories", factory->getType())["growthPerLevel"].toInt()
            : 0;
    // Covers an unknown factory as well as a missing property, and keeps the division below from
    // dividing by zero.
    if (perLevel == 0)
        return 0;
    // The growth of the levels already completed is taken off first. With 200 a level, a growth of
    // 450 at level 3 leaves 50, which is 25 percent.
    return roundHalfUp((entry["Growth"].toDouble() - perLevel * (entry["Level"].toDouble() - 1)) * 100 / perLevel);
}

} // namespace

void RankingCtrlStatistics::load() {
    ValueList parameters = mParams;
    // Asks for the whole list at once; onList() cuts the page out of it.
    parameters.insert(parameters.end(), {0, LAST_LISTED_POSITION});
    if (mFilter == RankingPositionCtrl::FILTER_STATISTICS_TRANSPORTS_CORPORATION)
        parameters.push_back(1);
    request("Statistics", serverMethod(), parameters, {this, &RankingCtrlStatistics::onList});
}

void RankingCtrlStatistics::onList(const Value& answer) {
    if (!answer)
        return;
    // The first entry's amount is taken once, while the field is still 0, and goes into each
    // record, so that rows on later pages are measured against the same amount.
    if (mMaxResAmount == 0)
        mMaxResAmount = answer[0]["Amount"].toInt();
    ValueList records;
    for (const Value& entry : answer.items()) {
        records.push_back(Value::record({{"ID", entry["UserId"]},
                                         {"Prestige", entry["Prestige"]},
                                         {"Amount", entry["Amount"]},
                                         {"Position", entry["Position"]},
                                         {"maxAmount", mMaxResAmount}}));
    }
    // Taken from the whole list, before it is cut to a page.
    mPosition = positionOf(records, "ID", playerID());
    handOverPageOf(records);
}

void RankingCtrlLocation::load() {
    ValueList parameters = mParams;
    // The second number is a count of rows here, not the last position as in the highscore
    // rankings.
    parameters.insert(parameters.end(), {firstPosition(), PAGE_RANGE});
    request("Location", serverMethod(), parameters, {this, &RankingCtrlLocation::onPage});
}

void RankingCtrlLocation::onPage(const Value& answer) {
    if (!answer)
        return;
    ValueList records;
    const auto add = [&](const Value& id, const Value& investment, const Value& time) {
        // Shown positions count from 1, so on a page that starts at 10 the first record gets 11.
        const int position = firstPosition() + static_cast<int>(records.size()) + 1;
        if (std::ssize(records) < firstPosition() + PAGE_RANGE) {
            records.push_back(Value::record({{"ID", id},
                                             {"investment", investment},
                                             {"time", time},
                                             {"total", answer["AllInvests"]},
                                             {"position", position}}));
        }
    };
    if (mFilter == RankingPositionCtrl::FILTER_LOCATION_INVESTORS) {
        for (const Value& entry : answer["UserRanking"].items())
            add(entry["Info"]["User"], entry["Info"]["Investment"], entry["WaitTime"]["final"]);
    } else if (mFilter == RankingPositionCtrl::FILTER_LOCATION_INVESTORS_CORPORATION) {
        // Associations come with no waiting time, so theirs is an empty value. With any filter
        // other than these two the page stays empty.
        for (const Value& entry : answer["CorpRanking"].items())
            add(entry["Corp"], entry["Investment"], {});
    }
    // The answer holds this page only, so the pages before it count too.
    mMaxPages = mCurPage + pagesFor(static_cast<int>(records.size()));
    handOver(records);
}

void RankingCtrlFactories::load() {
    request("Statistics", "getFactoryStatistics", {}, {this, &RankingCtrlFactories::onList});
}

void RankingCtrlFactories::onList(const Value& answer) {
    // By list filter, from `FILTER_FACTORIES_LEVEL` on.
    constexpr const char* LIST_FILTER_PROPS[] = {"Level", "Investments", "Growth", "WaitTime"};
    if (!answer)
        return;
    // The clamp keeps the index into LIST_FILTER_PROPS within its four names, whatever the
    // parameter holds. The names must stay in the order of the filter constants.
    const int listFilter = std::clamp<int>(param(0).toInt(), RankingPositionCtrl::FILTER_FACTORIES_LEVEL,
                                           RankingPositionCtrl::FILTER_FACTORIES_WAITTIME);
    ValueList entries = answer.items();
    // The check for a record comes first, as isListed() reads fields of the entry.
    std::erase_if(entries, [this](const Value& entry) { return !entry.isRecord() || !isListed(entry); });
    // Growth is turned into the percentage within the level before sorting, so that the order
    // follows the number in the entry and not the total growth.
    if (listFilter == RankingPositionCtrl::FILTER_FACTORIES_GROWTH) {
        for (Value& entry : entries)
            entry.set("Growth", growthWithinLevel(entry));
    }
    // Waiting time is sorted the opposite way to the other three.
    sortByNumber(entries, LIST_FILTER_PROPS[listFilter - RankingPositionCtrl::FILTER_FACTORIES_LEVEL],
                 listFilter != RankingPositionCtrl::FILTER_FACTORIES_WAITTIME);
    handOverPageOf(entries);
}

bool RankingCtrlFactories::isListed(const Value& entry) const {
    // Without a filter an entry stays even if its factory is not found; the filters below need the
    // factory.
    if (mFilter == RankingPositionCtrl::FILTER_FACTORIES_ALL)
        return true;
    const Ref<Factory> factory = core()->objectManager()->getFactory(entry["LocationId"].toString());
    if (mFilter == RankingPositionCtrl::FILTER_FACTORIES_WARES)
        return factory && factory->isProducedResource(param(1).toInt());
    // The second parameter is the town here and a good in the case above. Any other filter lists
    // nothing.
    return factory && mFilter == RankingPositionCtrl::FILTER_FACTORIES_TOWN && param(1) == factory->cityID();
}

void RankingCtrlCorp::load() {
    const std::vector<std::string> members = core()->corporationManager()->getMembers();
    // The counter is added to, not set, as cards from an earlier load may still be on their way
    // and will count down too. Their callbacks write to records that are no longer in mData.
    mData.clear();
    // One more, so that cards which are there at once do not end the wait early.
    mVCardsNeedToLoad += static_cast<int>(members.size()) + 1;
    for (const std::string& id : members) {
        const Value record = mData.emplace_back(Value::record({{"ID", id}, {"prestige", 0}}));
        core()->vcardManager()->requestVCard(id, {this, [this, record](VCard& card) {
                                                      // The captured record is const inside the lambda, so
                                                      // the prestige is set through a copy of the handle,
                                                      // which has to share its contents with the element
                                                      // in mData.
                                                      Value(record).set("prestige", card.getPrestige());
                                                      onCardSettled();
                                                  }});
    }
    // Takes back the extra one. With three members the counter starts at 4, so three cards that
    // are there at once leave 1, and this call ends the wait. With no members it hands over an
    // empty list straight away.
    onCardSettled();
}

void RankingCtrlCorp::onCardSettled() {
    if (--mVCardsNeedToLoad > 0)
        return;
    sortByNumber(mData, "prestige", true);
    // Sorting moves the records, so the position can only be looked up afterwards.
    mPosition = positionOf(mData, "ID", playerID());
    handOverPageOf(mData);
}

void RankingCtrlLicences::load() {
    const Ref<LicenceManager> licences = core()->licenceManager();
    // 0 stands for all goods.
    const int wanted = param(0).toInt();
    LicenceManager::Auctions auctions = wanted == 0 ? licences->getAllAuctions() : licences->getAuctionByType(wanted);
    std::erase_if(auctions, [](const auto& auction) {
        return auction->isActive() || auction->getRemainingTime() <= CLOSING_SECONDS;
    });
    std::ranges::stable_sort(auctions, {}, [](const auto& auction) { return auction->endTime(); });

    const auto offerOutright = [&](int good) {
        // Checked against the auctions left after the filter, so a good whose only auction is
        // about to close is offered outright. These offers are added after sorting and stand at
        // the end of the list.
        if (std::ranges::none_of(auctions, [&](const auto& auction) { return auction->getType() == good; }))
            auctions.push_back(LicenceManager::getDefaultLicence(good));
    };
    if (wanted == 0)
        std::ranges::for_each(core()->objectManager()->producedResources(), offerOutright);
    else
        offerOutright(wanted);
    handOverPageOf(Value::listOf(auctions).items());
}

void RankingCtrlCities::load() {
    ValueList cities = core()->objectManager()->getAllCitiesData();
    std::erase_if(cities, [this](const Value& city) {
        // The connected filter drops cities without a connection, the filter for all drops none,
        // and any other filter leaves the list empty.
        return mFilter == RankingPositionCtrl::FILTER_CONNECTED
                   ? !core()->trackManager()->isConnected(city["Id"].toString())
                   : mFilter != RankingPositionCtrl::FILTER_ALL;
    });
    // The highest level comes first; among equals the smaller "LastLevelUp", then the larger
    // number of connected players. The minus signs turn the ascending sort round for the first and
    // last.
    std::ranges::stable_sort(cities, {}, [](const Value& city) {
        return std::tuple(-city["Level"].toDouble(), city["LastLevelUp"].toDouble(),
                          -city["ConnectedPlayer"].toDouble());
    });
    // Copies, as a rank among the connected cities is not the city's rank in the world.
    for (int rank = 1; Value & city : cities)
        city = city.clone().set("rank", rank++);

    mPosition = positionOf(cities, "Id", mPreselectedID);
    // The list moves to the page of the preselected city. Without a position the page stays as it
    // is, and the index below is not used.
    if (mPosition != NO_POSITION) {
        mCurPage = mPosition / PAGE_RANGE;
        if (mPreselectedID == core()->profileManager()->getLocationID()) {
            // Marks the copy made above, so the city's shared data does not get the flag.
            cities[mPosition].set("isOwn", true);
            QuestSteps::report(QuestSteps::HOME_RANK_SHOWN);
        }
    }
    const int count = static_cast<int>(cities.size());
    // A count that fills its last page exactly gives one page fewer than pagesFor() says.
    mMaxPages = pagesFor(count) - (count % PAGE_RANGE == 0);
    handOver(pageOf(cities));
}

void RankingCtrlCompetitions::load() {
    std::vector<Ref<TenderingData>> competitions = core()->tenderingManager()->getAllTenderings();
    // Keeps only competitions whose status comes before STATUS_ACTIVE, the earliest start first.
    std::erase_if(competitions, [](const auto& record) { return record->getStatus() >= TenderingData::STATUS_ACTIVE; });
    std::ranges::stable_sort(competitions, {}, [](const auto& record) { return record->getStartTime(); });
    handOverPageOf(Value::listOf(competitions).items());
}

void RankingCtrlAchievement::load() {
    const Ref<AchievementController> achievements = core()->achievementCtrl();
    // The parameter matters only for open achievements; any other filter shows the finished ones.
    const auto listed = mFilter == RankingPositionCtrl::FILTER_ACHIEVEMENT_OPEN
                            ? achievements->getOpenAchievements(param(0).toBool())
                            : achievements->getFinishedAchievements();
    handOverPageOf(Value::listOf(listed).items());
}
