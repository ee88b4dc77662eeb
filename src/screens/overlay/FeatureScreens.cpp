/*
 * Makes the feature screens for the HUD, so that it need not know their classes. Most functions
 * only pass their arguments to a constructor; the rest choose between two classes by the state of
 * the game, or give null for an unknown city or factory. Nothing is shown here: the caller gets
 * the screen and places it. preparePictures works ahead of the first opening, passing a list of
 * files to keepInTurn, which requests the next one when the last has arrived.
 */
#include "screens/overlay/FeatureScreens.h"

#include "base/GUIDUtil.h"
#include "manager/association/CorporationManager.h"
#include "manager/core/ContextProfileUtil.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/message/MessageProperties.h"
#include "manager/options/OptionTypes.h"
#include "manager/options/OptionsManager.h"
#include "region/objects/City.h"
#include "region/objects/Factory.h"
#include "region/objects/ObjectManager.h"
#include "screens/achievements/Achievements.h"
#include "screens/association/Association.h"
#include "screens/association/AssociationMembersDialog.h"
#include "screens/association/FreeAgent.h"
#include "screens/city/CityDetail.h"
#include "screens/competitions/Competitions.h"
#include "screens/factory/FactoryDetails.h"
#include "screens/finances/Finances.h"
#include "screens/licences/Licences.h"
#include "screens/messenger/Messenger.h"
#include "screens/minigames/search/MinigameSearchRedeemPrize.h"
#include "screens/mtx/MTX.h"
#include "screens/options/Options.h"
#include "screens/profile/Profile.h"
#include "screens/rankings/Rankings.h"
#include "screens/scenario/EndGameResults.h"
#include "screens/scenario/Scenario.h"
#include "screens/scenario/WarningEndgame.h"
#include "screens/station/Station.h"
#include "screens/station/StationListView.h"
#include "screens/statistics/Prestige.h"
#include "screens/support/Support.h"
#include "screens/train/buy/TrainBuy.h"
#include "screens/train/research/Techtree.h"
#include "screens/vehicles/Vehicles.h"
#include "system/UI/fxUI/TextureCache.h"

#include <algorithm>
#include <iterator>
#include <memory>

namespace FeatureScreens {
namespace {

/// Without an association, the search for one.
ScreenClass associationClass() {
    const auto association = core()->corporationManager();
    // A missing manager and a nil id both count as having no association.
    const bool hasOne = association && association->getID() != NIL_GUID;
    return hasOne ? screenClass<Association>() : screenClass<FreeAgent>();
}

/// After the last era, while no endgame runs, the end results.
ScreenClass eraClass() {
    const auto game = core()->gameManager();
    // Both conditions are needed: during an endgame the era may already be the last, and the
    // button must still lead to Scenario. A missing game leads there too.
    const bool over = game && game->isGameOverEra() && !game->isEndgame();
    return over ? screenClass<EndGameResults>() : screenClass<Scenario>();
}

// Decides between the drawn station and the plain list. station and preparePictures both ask it,
// so pictures are prepared only for a station that would be drawn.
bool isStationDrawn() {
    return core()->optionsManager()->getBoolOption(OptionTypes::VISUAL_STATION) &&
           ContextProfileUtil::device() != ContextProfileUtil::IPHONE4;
}

/// Has the cache make and keep each file in turn, then calls `then`.
void keepInTurn(std::shared_ptr<std::vector<std::string>> files, size_t next, const Ref<Object>& owner,
                std::function<void()> then) {
    // The end of the chain: with three files, `next` runs through 0, 1 and 2, and the call with 3
    // runs `then`. An empty list runs it at once.
    if (next == files->size())
        return then();
    const std::string file = (*files)[next];
    // The list is shared, so it lives on between the steps after preparePictures has returned. The
    // owner is held weakly, so that waiting for a picture does not keep it alive.
    const auto onMade = [files, next, owner = Weak<Object>(owner), then, file](const Ref<Texture>&) {
        TextureCache::keep(file);
        // A file that has arrived is kept in either case, but without the owner the chain stops:
        // no further request is made and `then` does not run.
        if (const Ref<Object> holder = owner.lock())
            keepInTurn(files, next + 1, holder, then);
    };
    TextureCache::request(file, {owner, onMade}, false);
}

} // namespace

void preparePictures(const Ref<Object>& owner) {
    // Asked once and remembered for the last step, so the buildings are prepared exactly when the
    // ground and tracks were requested, even if the option changes in between.
    const bool stationIsDrawn = isStationDrawn();
    std::vector<std::string> files;
    if (stationIsDrawn) {
        const auto [ground, tracks] = Station::groundFiles(*core());
        // As the station's scene makes its tracks.
        TextureCache::trimRows(tracks);
        files = {ground, tracks};
    }
    // The research tree's backgrounds follow the station's files. Without a drawn station they are
    // the whole list.
    std::ranges::copy(Techtree::backgroundFiles(core()->appURL()), std::back_inserter(files));
    keepInTurn(std::make_shared<std::vector<std::string>>(std::move(files)), 0, owner, [stationIsDrawn] {
        // This runs after the last picture has arrived, perhaps much later, so the core is checked
        // again before it is used.
        if (stationIsDrawn && core())
            Station::prepareBuildings(*core());
    });
}

// The table holds functions, not their results. associationClass and eraClass therefore choose
// when they are called, and a player who joins an association gets the other screen without a new
// table.
std::vector<ScreenButton> buttons() {
    return {
        {"mBtTrainList", screenClass<Vehicles>},
        {"mBtAssociation", associationClass},
        {"mBtLicences", screenClass<Licences>},
        {"mBtCompetitions", screenClass<Competitions>},
        {"mBtAchievements", screenClass<Achievements>},
        {"mBtMessenger", screenClass<Messenger>},
        {"mBtOptions", screenClass<Options>},
        {"mBtSupport", screenClass<Support>},
        {"mBtMoney", screenClass<Finances>},
        {"mBtGold", screenClass<MTX>},
        {"mBtPrestige", screenClass<Prestige>},
        {"mBtRank", screenClass<Rankings>},
        {"mBtEra", eraClass},
    };
}

// Both classes take the same three arguments; only the drawn station is also given the core, which
// must exist by then.
Ref<FXScreen> station(const std::string& userID, int userStatus, int openScreen) {
    if (isStationDrawn())
        return make<Station>(*core(), userID, userStatus, openScreen);
    return make<StationListView>(userID, userStatus, openScreen);
}

Ref<FXScreen> techtree(int era) {
    return make<Techtree>(era);
}

Ref<FXScreen> trainBuy(bool next) {
    return make<TrainBuy>(next);
}

Ref<FXScreen> vehicles(int tab) {
    return make<Vehicles>(tab);
}

Ref<FXScreen> profile(const std::string& userID, int initialTab, const Ref<Message>& message) {
    return make<Profile>(userID, initialTab, message);
}

// An unknown id gives null instead of a page without a city, so the result needs a check before
// use.
Ref<FXScreen> city(const std::string& cityID) {
    return core()->objectManager()->getCity(cityID) ? make<CityDetail>(cityID) : nullptr;
}

Ref<FXScreen> factory(const std::string& factoryID) {
    // The page is made from the object, not from its id, so a factory that the object manager does
    // not find gives null.
    const auto place = core()->objectManager()->getFactory(factoryID);
    return place ? make<FactoryDetails>(place) : nullptr;
}

Ref<FXScreen> rankings(int tab, int category, const std::string& preselectedID) {
    return make<Rankings>(tab, category, preselectedID);
}

Ref<FXScreen> associationRankings(const std::string& associationID) {
    return make<Rankings>(Rankings::TAB_ASSOCIATIONS, Rankings::NO_CATEGORY, associationID);
}

Ref<FXScreen> licences(int tab) {
    return make<Licences>(tab);
}

Ref<FXScreen> achievements() {
    return make<Achievements>();
}

// Makes the screen without asking whether the player has an association. That choice is made only
// in associationClass; other callers turn to freeAgent themselves.
Ref<FXScreen> association(int tab) {
    return make<Association>(tab);
}

Ref<FXScreen> associationMembers(const std::string& associationID) {
    return make<AssociationMembersDialog>(associationID);
}

Ref<FXScreen> freeAgent() {
    return make<FreeAgent>();
}

// Shares its state with cityForum. The message group tells the messenger how to read the id, here
// as a player's and there as a city's, so the two must change together.
Ref<FXScreen> conversation(const std::string& userID) {
    return make<Messenger>(Messenger::STATE_CHATS, userID, MessageProperties::MESSAGE_GROUP_PERSONAL);
}

Ref<FXScreen> cityForum(const std::string& cityID) {
    return make<Messenger>(Messenger::STATE_CHATS, cityID, MessageProperties::MESSAGE_GROUP_CITY);
}

Ref<FXScreen> eras(bool showNextEra) {
    return make<Scenario>(Scenario::STATE_ERA, showNextEra);
}

Ref<FXScreen> mapOptions() {
    return make<Options>(Options::OPTIONS_SCREEN_MAP);
}

Ref<FXScreen> inviteFriends() {
    return make<Options>(Options::OPTIONS_SCREEN_INVITE);
}

Ref<FXScreen> searchPrizes() {
    return make<MinigameSearchRedeemPrize>();
}

Ref<FXScreen> endgameWarning(const std::string& event) {
    return make<WarningEndgame>(event);
}

} // namespace FeatureScreens
