/*
 * Brings in the player's profile at start-up and keeps the resource amounts in step with the
 * server. Start-up is a chain: `init` asks for the own card, its arrival asks for the initial
 * profile, an avatar may have to be made, and `start` then opens the analytics session, releases
 * the waiting `onReady` and spreads the data. Later, `update` replaces the whole profile while
 * `updateProfile` merges single amounts, and both announce changes through events. Player and
 * lottery levels are worked out from prestige and the tables at each call.
 */
#include "manager/profile/ProfileManager.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/PendingCallback.h"
#include "enums/vestrel/BuildingTypes.h"
#include "manager/analytics/IEventTracker.h"
#include "manager/analytics/TrackingEvents.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/interfaces/IDialogs.h"
#include "manager/interfaces/IGameHud.h"
#include "manager/lottery/LotteryManager.h"
#include "manager/options/OptionTypes.h"
#include "manager/options/OptionsManager.h"
#include "manager/profile/ItemManager2.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/sound/ZarventhalSoundSystem.h"
#include "manager/station/BuildingData.h"
#include "manager/station/BuildingManager.h"
#include "manager/vcard/VCardManager.h"
#include "mobile/ApplicationRaterCtrl.h"
#include "platform/io/LocalStore.h"

#include <cmath>

namespace {

constexpr int START_PACKAGE_LEVEL_LIMIT = 3;
constexpr int OWN_STATION = 0;
constexpr int LOTTERY_SCREEN = 1;
constexpr const char* LAST_TUTORIAL_STEP = "LastTutorialStep";

/// The rows of a table whose keys are numbers, in their order.
std::map<int, Value> rowsByNumber(std::string_view table) {
    // A sorted map puts 10 after 9, where text keys would put "10" before "9". The level look-ups
    // below stop at the first row that is too high, so they depend on this order.
    std::map<int, Value> rows;
    for (const auto& [key, row] : core()->propertyManager()->getProperty(table).members()) {
        if (!row.isNone())
            rows[Value(key).toInt()] = row;
    }
    return rows;
}

/// The tutorial runs before there is an analytics session, and leaves its outcome in the local store.
void reportTutorialOutcome() {
    const Ref<LocalStore> store = LocalStore::open(LocalStore::LOCAL_DATA);
    const Value step = store->get(LAST_TUTORIAL_STEP);
    if (step.isNone())
        return;
    if (step["finished"])
        core()->trackEvent(TrackingEvents::TUTORIAL_MOBILE_FINISHED);
    else
        core()->trackEvent(TrackingEvents::TUTORIAL_MOBILE_CANCELED, step);
    // Removed once reported, or the next start would report the same tutorial again.
    store->remove(LAST_TUTORIAL_STEP);
}

} // namespace

void ProfileManager::init(const Value&, const Callback<>& onReady) {
    mOnReady = onReady;
    mInitTime = clockSeconds();
    // Without the own card the game cannot start, and the loading screen would stay for ever.
    core()->vcardManager()->requestVCard(getUserID(), {this, &ProfileManager::onOwnCard},
                                         {this, [] { core()->showFatalError(Core::getErrorMessage(0)); }});
}

void ProfileManager::onOwnCard(VCard& card) {
    setUserCountry(card.getCountry());
    // Without the profile no later manager starts, and the loading screen would stay for ever.
    const auto onRefused = [this](const DataObject& answer) {
        onFailed(answer);
        core()->showFatalError(Core::getErrorMessage(0));
    };
    serverCall("GUI", "getInitial", {}, {this, &ProfileManager::onInitialProfile}, {this, onRefused});
}

void ProfileManager::onInitialProfile(const DataObject& answer) {
    // A card that did not arrive says nothing about the avatar, and must not make a player draw it anew.
    const Ref<VCard> card = ownCard();
    // Creation also needs a handler to have been set; otherwise the game starts at once. The
    // profile is copied into the callback, because the player may take long and `answer` is just a
    // reference.
    if (card->isDataLoaded() && !card->isDeleted() && card->avatarItems().isNone() && mAvatarCreation)
        mAvatarCreation({this, [this, profile = answer.value] { onAvatarCreated(profile); }});
    else
        start(answer.value);
}

void ProfileManager::onAvatarCreated(const Value& profile) {
    const Ref<VCardManager> cards = core()->vcardManager();
    // The held card dates from before the avatar was made, so it is invalidated ahead of the new
    // request. The outfit is loaded when the fresh card arrives; `start` does not wait for that.
    cards->invalidate(getUserID());
    cards->requestVCard(getUserID(), {this, [] { core()->itemManager()->loadUserItems(); }});
    start(profile);
}

void ProfileManager::start(const Value& profile) {
    mProfileData = profile;
    mSwrveId = profile["swrve"].toString();
    if (const Ref<IEventTracker> tracker = core()->eventTracker())
        tracker->startSession(mSwrveId);
    // Taken out of the member before it runs, so that it cannot run a second time. Whatever it
    // subscribes to `UPDATE_EVENT` still hears the first one, which is dispatched further down.
    std::exchange(mOnReady, {})();

    // Despite its key, this is used as a span, the seconds since the last login, not as a point in
    // time.
    const int sinceLastLogin = profile["prevLastLogin"].toInt();
    core()->zarventhalSoundSystem()->setLastLogin(sinceLastLogin);
    core()->zarventhalSoundSystem()->startMusic();
    storeResources();
    dispatchEvent(UPDATE_EVENT);

    setLastJoinedCorporation(profile["lastJoinedCorporation"].toInt());
    mSecondsSinceLastLogin = sinceLastLogin;
    for (const auto& [id, data] : profile["loginBonuses"].members())
        mLoginBonuses.push_back({id, data});
    reportTutorialOutcome();
}

// Logging is the whole reaction, so after a failed `update` the earlier profile and amounts stay
// in force.
void ProfileManager::onFailed(const DataObject& answer) {
    logWarning("ProfileManager::onFailed: {}", answer.error_code);
}

void ProfileManager::storeResources() {
    for (const Value& entry : mProfileData["resources"].items())
        setResource(entry["resourceId"].toInt(), entry["amount"].toDouble());
}

void ProfileManager::update(const Callback<>& onUpdated) {
    const auto apply = [this, onUpdated = PendingCallback(onUpdated)](const DataObject& answer) {
        mProfileData = answer.value;
        storeResources();
        dispatchEvent(UPDATE_EVENT);
        dispatchEvent(UPDATE_RESOURCE_EVENT);
        core()->dispatchEvent(CoreEvents::EVENT_RECOURCES_UPDATE);
        if (const Ref<LotteryManager> lottery = core()->lotteryManager())
            lottery->setJackpot(answer.value["jackpot"].toInt());
        onUpdated();
    };
    serverCall("GUI", "get", {}, {this, apply}, {this, &ProfileManager::onFailed});
}

void ProfileManager::updateProfile(const GameModel& model) {
    const Value resources = model.object["resources"];
    const bool isHarvest = resources["interfaceName"] == "Building" && resources["functionName"] == "collect";
    bool changed = false;
    for (const auto& [key, value] : resources.members()) {
        // Numeric keys are resource ids; names such as "interfaceName" share the record and are
        // skipped here.
        if (std::isnan(parseNumber(key)))
            continue;
        const int id = toInt32(parseNumber(key));
        const int amount = value.toInt();
        const double stored = getResource(id);
        // A stored 0 counts as a change whatever arrives: 0 to 0 gives true, 50 to 50 does not.
        changed = changed || stored == 0 || stored != amount;

        if (const Ref<VCard> card = ownCard(); card && id == ResourceTypes::PRESTIGE && stored != amount)
            card->setPrestige(amount);
        // Collecting a building with 2 tickets stored and 3 reported opens the popup. An id not
        // seen before is not announced, and this test has to come before `setResource`, which
        // would make the id known.
        if (id == ResourceTypes::LOTTERY && isHarvest && getResources().contains(id) && stored < amount)
            announceFreeTicket();
        setResource(id, amount);
    }
    // Done after the loop, so that one event covers the whole answer and the lottery level is
    // worked out from the new prestige.
    if (changed) {
        core()->dispatchEvent(CoreEvents::EVENT_RECOURCES_UPDATE);
        followLotteryLevel();
    }
}

void ProfileManager::announceFreeTicket() {
    const auto openLottery = [this] {
        ApplicationRaterCtrl::getInstance()->checkMetConditions();
        core()->requireHud().showStationScreen(getUserID(), OWN_STATION, LOTTERY_SCREEN);
    };
    dialogs().showPopup("IDS_FREE_LOTTERY_TICKET_WON_TEXT", {.okCB = {this, openLottery},
                                                             .screenFile = IDialogs::CONFIRMATION,
                                                             .okLabel = "IDS_FREE_LOTTERY_TICKET_WON_BUTTON"});
}

/// The lottery is never built: its level follows from the player's prestige.
void ProfileManager::followLotteryLevel() {
    const Ref<BuildingManager> station = core()->effectManager();
    if (!station)
        return;
    const int built = station->getBuildingLevel(BuildingTypes::LOTTERY);
    const int earned = getLotteryLevelByPlayerLevel();
    // A level of -1 is left alone. With 2 built and 3 earned, the default lottery data is taken
    // with its level set to 3.
    if (built != -1 && built != earned) {
        station->getSingleBuildingData(BuildingTypes::LOTTERY)
            ->setData(BuildingManager::getDefaultLotteryData(getUserID()).set("level", earned));
    }
}

bool ProfileManager::hasMoneyChanged(const Value& resources) const {
    return resources[ResourceTypes::MONEY].toNumber() != getMoney();
}

// Walks up the levels until one asks for more prestige than the player has. With thresholds 0, 100
// and 300 for levels 1 to 3, a prestige of 150 stops at level 3 and gives 2; exactly 300 gives 3.
// The `level - 1` needs level numbers without gaps. An empty table gives 0.
int ProfileManager::getPlayerLevel() const {
    int highest = 0;
    for (const auto& [level, row] : rowsByNumber("const_level")) {
        if (row["prestige"].toDouble() > getPrestige())
            return level - 1;
        highest = level;
    }
    return highest;
}

int ProfileManager::getLotteryLevelByPlayerLevel() const {
    return core()->propertyManager()->getProperty("const_level", getPlayerLevel())["lottery"].toInt();
}

// The keys of this table are prestige thresholds. With 0 and 200 giving lottery level 1 and 500
// giving level 2, a prestige of 150 skips 200, whose level is no different, and returns 500. That
// is the threshold itself, not the prestige still lacking.
int ProfileManager::getPrestigeForNextLotteryLevel() const {
    int current = 0;
    for (const auto& [threshold, row] : rowsByNumber("const_prestige")) {
        const int level = row["lottery_level"].toInt();
        if (threshold <= getPrestige())
            current = level;
        else if (level != current)
            return threshold;
    }
    return 0;
}

// An option that was never set counts as "0", so the package is still unused. The limit is
// exclusive: levels up to 2 qualify.
bool ProfileManager::isStartPackageAvailable() const {
    return core()->optionsManager()->getOption(OptionTypes::STARTER_PACKAGE_USED, "0").looseEquals("0") &&
           getPlayerLevel() < START_PACKAGE_LEVEL_LIMIT;
}

int ProfileManager::getMTXTransferable() const {
    return getMTX() - wholeAmount(ResourceTypes::PLAY_PAYMENT);
}

// The age is right just for this moment, so the clock is read with it; the time passed since can
// then be added.
void ProfileManager::setLastJoinedCorporation(int secondsAgo) {
    mLastJoinedCorporation = secondsAgo;
    mJoinClock = clockSeconds();
}

void ProfileManager::setPosition(int position) {
    // Position 0 is rank 1.
    if (const Ref<VCard> card = ownCard())
        card->setRank(position + 1);
}

void ProfileManager::getEfficiency(const ServerCallback& onSuccess, const ServerCallback& onFail) {
    serverCall("GUI", "getEfficiency", {}, onSuccess, onFail);
}

void ProfileManager::getRegistrationBonus(const Callback<const Value&>& callback) {
    const auto onAnswer = [callback = PendingCallback(callback)](const DataObject& answer) {
        // A list, or an empty answer, means that no bonus waits: the option is then cleared before
        // the callback runs with no value.
        if (answer.value && !answer.value.isList()) {
            callback(answer.value);
            return;
        }
        core()->optionsManager()->setOption(OptionTypes::HAS_ADD_CODE_BONUS, 0, true);
        callback({});
    };
    serverCall("GUI", "getRegistrationBonus", {}, {this, onAnswer});
}

void ProfileManager::getNewsletterSettings(const ServerCallback& callback) {
    serverCall("Profile", "getNewsletterSettings", {}, callback);
}

void ProfileManager::setNewsletterSettings(const Value& settings, const ServerCallback& callback) {
    serverCall("Profile", "setNewsletterSettings", ValueList(1, settings), callback);
}

void ProfileManager::getInviteBoni() {
    const auto announce = [](const DataObject& answer) {
        core()->dispatchEvent(CoreEvents::EVENT_INVITE_BONI_UPDATE, Value::record({{"data", Value::box(answer)}}));
    };
    serverCall("Profile", "getReferralList", {}, {this, announce});
}

// Fetches the list again once the bonus is given, so that listeners of `EVENT_INVITE_BONI_UPDATE`
// get the new state.
void ProfileManager::setInviteBonus(const ValueList& params) {
    serverCall("Profile", "giveBonus", params, {this, &ProfileManager::getInviteBoni});
}

// The shared path of the three bonus calls. `onUsed` learns that the server accepted but not what
// it answered, whereas the coupon calls below hand the answer itself to their callback.
void ProfileManager::usePayment(std::string_view function, const ValueList& params, const Callback<>& onUsed) {
    serverCall("Payment", function, params, {this, [onUsed = PendingCallback(onUsed)] { onUsed(); }});
}

void ProfileManager::useRegistrationBonus(const ValueList& params, const Callback<>& onUsed) {
    usePayment("useRegistrationBonus", params, onUsed);
}

void ProfileManager::useLoginBonus(const ValueList& params, const Callback<>& onUsed) {
    usePayment("useLoginBonus", params, onUsed);
}

void ProfileManager::useExtraBonus(const ValueList& params, const Callback<>& onUsed) {
    usePayment("useExtraActionBonus", params, onUsed);
}

void ProfileManager::paymentCheckCoupon(const ValueList& params, const ServerCallback& callback) {
    serverCall("Payment", "checkCoupon", params, callback);
}

void ProfileManager::paymentUseCoupon(const ValueList& params, const ServerCallback& callback) {
    serverCall("Payment", "useCoupon", params, callback);
}
