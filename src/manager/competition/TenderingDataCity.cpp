/*
 * Ranks cities by the good that each has received least of, and describes the bonus their places
 * earn. An answer updates the participants first and then the competition; places are not stored
 * but worked out from the current totals on each query. Once the competition is active, deliveries
 * in the participating cities lead, through counts() and doDeliverCall(), to a request for new
 * standings.
 */
#include "manager/competition/TenderingDataCity.h"

#include "base/Text.h"
#include "enums/vestrel/CityTenderingTypes.h"
#include "manager/competition/TenderingManager.h"
#include "manager/core/Core.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "system/lang/Locale.h"

#include <algorithm>

namespace {

/// The names of the money bonus's icons by place, after its factor: 2, 1.5, 1.25 and 1.1.
constexpr const char* MONEY_ICONS[] = {"2", "15", "125", "11"};

// Guards the index into MONEY_ICONS: places 0 to 3 have an icon of their own, any other falls back
// to the plain one.
bool hasMoneyIcon(int place) {
    return place >= 0 && place < std::ssize(MONEY_ICONS);
}

} // namespace

std::string TenderingDataCityReward::getTooltip(int place) const {
    constexpr const char* TEXTS[] = {"IDS_TT_CITY_COMPETITION_BONUS_PRESTIGE", "IDS_TT_CITY_COMPETITION_BONUS_MONEY",
                                     "IDS_TT_CITY_COMPETITION_BONUS_CONSUMPTION",
                                     "IDS_TT_CITY_COMPETITION_BONUS_STORAGE_LEVEL", "IDS_TT_CITY_COMPETITION_LEVEL_UP"};
    // The type is itself the index, so the order of TEXTS must follow the values of
    // CityTenderingTypes. A type outside 0 to 4 gives an empty tooltip.
    if (mType < 0 || mType >= std::ssize(TEXTS))
        return {};
    return Locale::translate(TEXTS[mType],
                             {Locale::number(TenderingManager::getCityTenderingRewards(mType, place), 2)});
}

std::string TenderingDataCityReward::getIcon(int place) const {
    return mType == CityTenderingTypes::DELIVERY_MONEY_BONUS ? getMoneyIcon(place) : "Icons/Ico2xprize-64";
}

std::string TenderingDataCityReward::getMoneyIcon(int place) {
    if (!hasMoneyIcon(place))
        return "Icons/IcoMoney-64";
    // Place 1 gives the name ending in "x15", the icon for the factor 1.5.
    return std::string("Icons/IcoCityCompetitionBonusx") + MONEY_ICONS[place];
}

std::string TenderingDataCityReward::getIconText(int place) const {
    if (mType != CityTenderingTypes::DELIVERY_MONEY_BONUS || !hasMoneyIcon(place))
        return {};
    return Locale::times(TenderingManager::getCityTenderingRewards(mType, place));
}

void TenderingDataCityParticipant::update(const Value& data) {
    mID = data["LocationId"].toString();
    // The list is rebuilt from each answer, so a good that is no longer named disappears.
    mSupplies.clear();
    for (const auto& [good, total] : data["DeliveredTotal"].members())
        mSupplies.push_back({Value(good).toInt(), total.toInt(), data["DeliveryFiveMin"][good].toInt()});
    // Ascending by total, then by good, so the front is the score and the back the highest amount.
    // Good 7 with 40, good 3 with 40 and good 5 with 90 come out as 3, 7, 5, and the score is 40.
    std::ranges::sort(mSupplies, {}, [](const Supply& supply) { return std::pair(supply.total, supply.resourceID); });
    dispatchEvent(TenderingData::EVENT_UPDATE);
}

std::vector<int> TenderingDataCityParticipant::getResources() const {
    std::vector<int> goods;
    for (const Supply& supply : mSupplies)
        goods.push_back(supply.resourceID);
    // Sorted by good rather than by total, so the order does not shift as deliveries come in.
    std::ranges::sort(goods);
    return goods;
}

TenderingDataCityParticipant::Supply TenderingDataCityParticipant::supplyOf(int good) const {
    const auto found = std::ranges::find(mSupplies, good, &Supply::resourceID);
    // An unknown good yields a supply of zeros, so the amount getters return 0 for it.
    return found == mSupplies.end() ? Supply() : *found;
}

void TenderingDataCity::update(const Value& data) {
    TenderingData::update(data);
    for (const Value& city : data["Participants"].items()) {
        // The index operator adds a null entry for a new city, which is filled at once. Known
        // participants keep their object and thus their listeners, and a city absent from the
        // answer stays. Each participant dispatches its own update inside the loop, when later
        // cities still have their old totals; only the event after the loop finds all of the
        // answer applied.
        Ref<Participant>& participant = mParticipants[city["LocationId"].toString()];
        if (!participant)
            participant = make<Participant>();
        participant->update(city);
    }
    dispatchEvent(EVENT_UPDATE);
}

void TenderingDataCity::dispose() {
    killArray(mParticipants);
    TenderingData::dispose();
}

std::vector<std::string> TenderingDataCity::getParticipantIDs() const {
    std::vector<std::string> ids;
    for (const auto& [id, participant] : mParticipants)
        ids.push_back(id);
    return ids;
}

std::vector<Ref<TenderingDataCity::Participant>> TenderingDataCity::getParticipantsOrderedByPosition() const {
    std::vector<Ref<Participant>> ordered;
    for (const auto& [id, participant] : mParticipants)
        ordered.push_back(participant);
    // Highest score first. The map yields the cities by id and the sort is stable, so equal scores
    // keep that order: "a" with 40, "b" with 70 and "c" with 40 become b, a, c.
    std::ranges::stable_sort(ordered, std::greater(), [](const auto& city) { return city->getLowestResourceAmount(); });
    return ordered;
}

Ref<TenderingDataCity::Participant> TenderingDataCity::getParticipantByPosition(int place) const {
    // Places count from 1 here but from 0 in getPosition(): place 1 is index 0, and 0 or a place
    // past the last gives null.
    return place >= 1 && place <= std::ssize(mParticipants) ? getParticipantsOrderedByPosition()[place - 1] : nullptr;
}

int TenderingDataCity::getPosition(const std::string& cityID) const {
    const auto ordered = getParticipantsOrderedByPosition();
    const auto found = std::ranges::find_if(ordered, [&](const auto& city) { return city->getID() == cityID; });
    return found == ordered.end() ? -1 : static_cast<int>(found - ordered.begin());
}

std::string TenderingDataCity::getParticipantsAsText() const {
    std::vector<std::string> names;
    for (const Ref<Participant>& participant : getParticipantsOrderedByPosition()) {
        // A participant whose city object is not found is left out, so the text can hold fewer
        // names than there are participants.
        if (const Ref<City> city = core()->objectManager()->getCity(participant->getID()))
            names.push_back(city->getName());
    }
    return join(names, ", ");
}

std::vector<int> TenderingDataCity::getRessourcesByCity(const std::string& cityID) const {
    // The check comes first because at() throws for a city that does not take part.
    return isOpenInCity(cityID) ? mParticipants.at(cityID)->getResources() : std::vector<int>();
}

std::optional<TenderingDataCity::Participant::Supply>
TenderingDataCity::getLowestResourceByCity(const std::string& cityID) const {
    return isOpenInCity(cityID) ? std::optional(mParticipants.at(cityID)->getLowestResource()) : std::nullopt;
}

void TenderingDataCity::onActive() {
    // Relies on update() having filled in the participants, since it is their ids that are
    // listened to.
    for (const std::string& cityID : getParticipantIDs())
        listenToDeliveries(cityID);
}

bool TenderingDataCity::counts(const std::string& cityID, int good) const {
    // Only goods already listed for the city count, and a city that does not take part has none.
    return std::ranges::count(getRessourcesByCity(cityID), good) > 0;
}

void TenderingDataCity::doDeliverCall() {
    core()->tenderingManager()->updateCityTenderingByID(getID());
}
