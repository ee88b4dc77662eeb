/*
 * Tracks the state of the running world: the era clock, the endgame with its ranked capitals, the
 * consumption checks, the language and the sitting of accounts. Much of it follows one path: a
 * timer or a caller triggers a server call, the answer updates the members, and an event on the
 * core announces the change. After init, each era answer sets the timer for the next request.
 * updateEndgame owns the endgame status and fetches the capitals when the endgame becomes active.
 * Starting to sit an account blocks other server calls until the answer is in.
 */
#include "manager/game/GameManager.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Text.h"
#include "enums/browsergame/CountryIds.h"
#include "enums/vestrel/EndgameStatus.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/game/SitterData.h"
#include "manager/interfaces/IDialogs.h"
#include "manager/interfaces/INotifier.h"
#include "manager/interfaces/SMSData.h"
#include "manager/properties/IPropertyManager.h"
#include "platform/io/LocalStore.h"
#include "platform/io/Settings.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "system/basic/Globals.h"
#include "system/lang/FontHelper.h"
#include "system/lang/LanguageUtils.h"
#include "system/lang/LocalisationManager.h"
#include "system/network/ServerInterface.h"
#include "utils/timer/TimerManager.h"

#include <limits>
#include <tuple>

namespace {

constexpr int MS_PER_SECOND = 1000;

/// At least a second, so that a timer which the server sets cannot fire on every frame.
int timerDelay(int seconds) {
    // The limit is applied before the multiplication, so the product fits an int: 0 seconds gives
    // 1000 ms, 90 gives 90000, and anything above 2147483 seconds gives 2147483000.
    return std::clamp(seconds, 1, std::numeric_limits<int>::max() / MS_PER_SECOND) * MS_PER_SECOND;
}

int gameConstant(std::string_view name) {
    return core()->propertyManager()->getConstProperty(name).toInt();
}

std::vector<int> goodsIds(const Value& list) {
    std::vector<int> ids;
    for (const Value& id : list.items())
        ids.push_back(id.toInt());
    return ids;
}

// Fills only what the server sends; isCapital and finishedResources are worked out later by
// rankCapitals.
Capital readCapital(const Value& record) {
    return {.city = record["City"].toString(),
            .startTime = record["StartTime"].toDouble(),
            .level = record["Level"].toInt(),
            .resourcesDone = goodsIds(record["ResourcesDone"]),
            .resourcesRequiredForNextStage = goodsIds(record["ResourcesRequiredForNextStage"]),
            .highestAmountPercent = record["HighestAmountPercent"].toDouble()};
}

Ref<City> cityOnMap(std::string_view id) {
    const auto objects = core()->objectManager();
    return objects ? objects->getCity(id) : nullptr;
}

// Greater-than on the tuples puts the best first: capitals before others, then more finished
// goods, then the higher percentage. The negated start time lets the smaller one win, so 100 comes
// before 200, and level decides last. Equal entries compare false, as a sort needs.
bool ranksBefore(const Capital& a, const Capital& b) {
    return std::tuple(a.isCapital, a.finishedResources, a.highestAmountPercent, -a.startTime, a.level) >
           std::tuple(b.isCapital, b.finishedResources, b.highestAmountPercent, -b.startTime, b.level);
}

bool isOfferedLanguage(std::string_view code) {
    return LanguageUtils::getCountryIDByLanguage(code) != CountryIds::INTERNATIONAL;
}

} // namespace

void GameManager::init(const Value&, const Callback<>&) {
    const std::string& prefix = Settings::current().testServerUrlPrefix;
    // The empty prefix needs its own test because every address starts with an empty text. Only
    // the address is put in lower case, so the prefix must be given in lower case.
    mIsPtrServer =
        !prefix.empty() && toLowerAscii(LaunchVars::get(LaunchVars::GAME_SERVER_URL).toString()).starts_with(prefix);
    TimerManager::getInstance()->addRepeatingTimer(FACTORY_LATENCY_DELAY, {this, &GameManager::onSecond});
    setInitialConsumptionTimer();
    updateData();
}

void GameManager::updateData() {
    // Past the gate: were this dropped in the background, nothing would ever ask again.
    ServerInterface::getInstance()->callFromRootObject(*this, "Era", "getEraInfos", {}, {this, &GameManager::onEraInfo},
                                                       {this, [] { logDebug("Getting era info failed"); }});
}

void GameManager::onEraInfo(const DataObject& answer) {
    // The old era is kept for the comparison at the end, which tells a real change from a repeated
    // answer.
    const int previousEra = std::exchange(mCurrentEra, answer.value["Era"].toInt());
    mEraPercentage = answer.value["EraPercentage"].toDouble();
    mRemainingDuration = answer.value["RemainingDuration"].toInt();
    mRunningSince = answer.value["RunningSince"].toInt();
    // Both durations above hold for this moment; the getters add or subtract the time that has
    // passed since.
    mEraInfoTime = nowMs();

    const auto properties = core()->propertyManager();
    mGameSpeed = properties->Get("gameSpeed").toDouble(1);
    // The endgame era is the one with the highest ID, wherever it stands in the list. The value
    // never falls from one answer to the next.
    for (const Value& era : properties->getProperty("const_eras").items())
        mEndgameEra = std::max(mEndgameEra, era["ID"].toInt());

    // updateData can also be called while a timer is pending. Without this, each extra call would
    // leave another chain of timed requests running.
    kill(mEraTimer);
    mEraTimer = TimerManager::getInstance()->addTimer(timerDelay(mRemainingDuration), {this, &GameManager::updateData});

    core()->dispatchEvent(CoreEvents::EVENT_UPDATE_ERA);
    // A negative previous era means that none was known yet, so the first answer counts as an
    // update but not as a change.
    if (previousEra >= 0 && previousEra != mCurrentEra)
        core()->dispatchEvent(CoreEvents::EVENT_CHANGE_ERA);
}

int GameManager::secondsSinceEraInfo() const {
    // Before the first answer there is no time to count from, so the result is 0.
    return mCurrentEra < 0 ? 0 : static_cast<int>((nowMs() - mEraInfoTime) / MS_PER_SECOND);
}

int GameManager::getEraTime() const {
    return std::max(0, mRunningSince + secondsSinceEraInfo());
}

int GameManager::getRemainingDuration() const {
    // With 20 seconds left at the last answer and 30 passed since, the result is 0 and not -10. It
    // stays there until the next answer.
    return std::max(0, mRemainingDuration - secondsSinceEraInfo());
}

bool GameManager::isEndgame() const {
    return mEndgameStatus == EndgameStatus::ACTIVE;
}

bool GameManager::isGameOver() const {
    return mEndgameStatus == EndgameStatus::FINISHED;
}

// Does nothing without a HUD. Otherwise each call refreshes the leader's data and announces it,
// while the start and finish events go out only when the status changes.
void GameManager::updateEndgame(const std::vector<std::string>& leadingCapital) {
    if (!core()->hud())
        return;
    if (!mEndgameInfo)
        mEndgameInfo = make<EndgameInfoData>();
    mEndgameInfo->updateData(leadingCapital);
    core()->dispatchEvent(CoreEvents::EVENT_ENDGAME_UPDATE);

    // The endgame is won on exactly the configured number of finished wares; any other number
    // counts as active.
    const bool isWon = mEndgameInfo->finishedWaresAmount() == gameConstant("count_wares_endgame");
    const int status = isWon ? EndgameStatus::FINISHED : EndgameStatus::ACTIVE;
    // The exchange stores the new status and compares the old one in a single step. A repeated
    // status ends here, apart from a new try for capitals that could not be fetched.
    if (std::exchange(mEndgameStatus, status) == status) {
        // Without the capitals no town would rise on the map until the next start.
        if (status == EndgameStatus::ACTIVE && mCapitalsMissing)
            getAllCapitals();
        return;
    }
    core()->dispatchEvent(isWon ? CoreEvents::EVENT_ENDGAME_FINISHED : CoreEvents::EVENT_ENDGAME_STARTED);
    if (!isWon)
        getAllCapitals();
}

void GameManager::getAllCapitals() {
    const auto onFailed = [this](const DataObject& answer) {
        mCapitalsMissing = true;
        onStdFailed(answer);
    };
    // The return value covers a call that was not sent, and onFailed one that failed. Either way
    // the flag makes the next updateEndgame with an active endgame try again.
    mCapitalsMissing = !serverCall("Endgame", "getAllCapitals", {}, {this, &GameManager::onCapitals}, {this, onFailed});
}

void GameManager::onCapitals(const DataObject& answer) {
    // An empty list is an answer; anything but a list changes nothing.
    mCapitalsMissing = !answer.value.isList();
    if (mCapitalsMissing)
        return;
    for (const Value& record : answer.value.items()) {
        // The whole entry is replaced, but cities that the answer does not name keep their earlier
        // one.
        const Capital& capital = mCapitals[record["City"].toString()] = readCapital(record);
        if (const Ref<City> city = cityOnMap(capital.city)) {
            // The city must have its start time before its state is checked, and before
            // rankCapitals reads the time back from it.
            city->updateEndgameStartTime(capital.startTime);
            city->checkCapitalState();
        }
    }
    rankCapitals();
    core()->dispatchEvent(CoreEvents::EVENT_CAPITALS_UDPATED,
                          Value::record({{"sortedCapitals", Value::box(mSortedCapitals)}}));
}

// Rebuilds the ranking from all known capitals. A city on the map has the last word on its start
// time; for the others the server's value stands.
void GameManager::rankCapitals() {
    mSortedCapitals.clear();
    for (auto& [cityID, capital] : mCapitals) {
        if (const Ref<City> city = cityOnMap(cityID))
            capital.startTime = city->getEndgameStartTime();
        // The sign of the start time carries the state. With two goods done, -1 gives a capital
        // with 2 finished, 0 no capital but still 2 finished, and 500 no capital with 0 finished.
        capital.isCapital = capital.startTime < 0;
        capital.finishedResources = capital.startTime > 0 ? 0 : static_cast<int>(capital.resourcesDone.size());
        // Only capitals compete on the percentage, so that the others are ordered by finished
        // goods, start time and level.
        if (!capital.isCapital)
            capital.highestAmountPercent = 0;
        mSortedCapitals.push_back(capital);
    }
    std::ranges::stable_sort(mSortedCapitals, ranksBefore);
}

int GameManager::getMetrpolisRank(std::string_view cityID) const {
    const auto found = std::ranges::find(mSortedCapitals, cityID, &Capital::city);
    // The rank is the index in the last ranking, so the first city has 0. A city that is not in it
    // gets 0 as well.
    return found == mSortedCapitals.end() ? 0 : static_cast<int>(found - mSortedCapitals.begin());
}

void GameManager::setFactoryUpdateTime(int extraSeconds) {
    mFactoryUpdateTime = gameConstant("factory_calculate_next_latency") + extraSeconds;
}

void GameManager::onSecond() {
    // The restart comes on the tick after zero: from 3 the count goes 2, 1, 0, and the fourth tick
    // sets it anew.
    if (--mFactoryUpdateTime < 0)
        setFactoryUpdateTime();
}

void GameManager::setInitialConsumptionTimer() {
    const Value last = core()->propertyManager()->Get("lastConsumption");
    // The absolute value allows for a negative lastConsumption: -240 waits 240 seconds. If the
    // property tests false, the full interval is used.
    const int seconds = std::abs(last ? last.toInt() : gameConstant("city_consumption_update_interval"));
    kill(mConsumptionTimer);
    mConsumptionTimer =
        TimerManager::getInstance()->addTimer(timerDelay(seconds), {this, &GameManager::startConsumptionChecks});
}

// Follows the single first wait with a repeating timer. The direct call below makes the first
// check now instead of leaving it to that timer.
void GameManager::startConsumptionChecks() {
    mConsumptionTimer = TimerManager::getInstance()->addRepeatingTimer(
        timerDelay(gameConstant("city_consumption_update_interval")), {this, &GameManager::checkActivatedGoods});
    checkActivatedGoods();
}

void GameManager::checkActivatedGoods() {
    serverCall("ServerInfo", "getInfo", {}, {this, &GameManager::onServerInfo});
}

void GameManager::onServerInfo(const DataObject& answer) {
    // The map objects may be gone by the time the answer arrives.
    if (!core()->objectManager())
        return;
    for (const int good : goodsIds(answer.value["enabledResources"])) {
        // Nothing is remembered here, so an enabled good is announced again on each check until it
        // is among the produced resources.
        if (!core()->objectManager()->producedResources().contains(good))
            core()->dispatchEvent(CoreEvents::EVENT_FACTORY_ACTIVATED, good);
    }
}

std::string GameManager::getLoginUrlCountry() const {
    const std::string address = core()->propertyManager()->Get("worldSelection").toString();
    // Takes the text after the last dot and cuts it at the first slash: "x.y.fr/z" gives "fr/z"
    // and then "fr".
    return split(split(address, ".").back(), "/").front();
}

std::string GameManager::getCurrentLanguage() const {
    return LaunchVars::get(LaunchVars::SKU).toString();
}

std::vector<std::string> GameManager::getSelectableLanguages() const {
    std::vector<std::string> codes;
    for (const Value& code : core()->propertyManager()->Get("availableLanguages").items())
        codes.push_back(code.toString());
    return codes;
}

void GameManager::changeLanguage(std::string_view language) {
    // The code comes from the server and becomes part of a path.
    const std::string_view code = isOfferedLanguage(language) ? language : LanguageUtils::EN_GB;
    // The choice is stored and set as the launch variable at once, so getCurrentLanguage returns
    // the new code while the texts are still loading. CHANGE_LANGUAGE waits until they are loaded.
    LocalStore::open(LocalStore::LOCAL_DATA)->set("language", code);
    LaunchVars::set(LaunchVars::SKU, code);
    LocalisationManager::getInstance()->loadLanguage(
        code, core()->appURL(), true, {this, [] { core()->dispatchEvent(CoreEvents::CHANGE_LANGUAGE); }});
    FontHelper::helpFonts(code);
}

bool GameManager::isSitterMode() const {
    return core()->isSitterMode();
}

void GameManager::getSitters(const ServerCallback& callback) {
    const auto onSitters = [done = PendingCallback(callback)](const DataObject& answer) {
        // The caller gets the answer before the event reaches the other listeners.
        done(answer);
        core()->dispatchEvent(CoreEvents::EVENT_SITTERS_UPDATED, Value::record({{"data", answer.value}}));
    };
    serverCall("Sitter", "getSitter", {}, {this, onSitters});
}

void GameManager::setSitters(const ValueList& parameters, const std::string& sitterName, const Callback<>& onRefused) {
    const auto onAnswer = [this, sitterName, onRefused](const DataObject& answer) {
        // Anything not loosely equal to true is a refusal. This path and a failed call each show
        // their own message, and both run onRefused, so the caller can undo its state in one
        // place.
        if (!answer.value.looseEquals(true)) {
            dialogs().showPopup(translate("IDS_MESSAGE_TEXT_SITTING_NOT_POSSIBLE", {sitterName}));
            onRefused();
            return;
        }
        // The list is fetched again rather than patched, so listeners hear of the new sitter
        // through EVENT_SITTERS_UPDATED.
        getSitters();
        if (const auto widget = core()->notifier())
            widget->addSMS(SMSData::NOTIFICATION_SITTER_ADDED, {sitterName});
    };
    const auto onFailed = [this, onRefused](const DataObject& failure) {
        onStdFailed(failure);
        onRefused();
    };
    serverCall("Sitter", "setSitter", parameters, {this, onAnswer}, {this, onFailed});
}

void GameManager::denySitting(const ValueList& parameters) {
    // Only an accepted denial reloads the sitters.
    serverCall("Sitter", "denySitting", parameters, {this, [this] { getSitters(); }});
}

// The login call goes out before the block is set, and the block is set only if it was sent,
// because the answer or the failure is what lifts it again.
void GameManager::callStartSitterMode(const Ref<SitterData>& sitting) {
    const auto onAccepted = [sitting](const DataObject& answer) {
        // Only a yes hands the session over; restarting on anything else would come up in no account.
        if (!answer.saysYes()) {
            // The player keeps the present session after a refusal, so its server calls must be
            // let through again.
            core()->resumeServerCalls();
            dialogs().showPopupInfo(Core::getErrorMessage(0));
            return;
        }
        // The block is lifted before the switch, so that it does not carry over into the sitter
        // session.
        setServerCallDeactivated(false);
        core()->startSitterMode(sitting);
    };
    // Nothing else may reach the server while the session changes hands. The player hears of a failure from `Core`.
    if (serverCall("Sitter", "loginAsUser", {sitting->userID()}, {this, onAccepted},
                   {this, [] { core()->resumeServerCalls(); }}))
        setServerCallDeactivated(true);
}

void GameManager::callStopSitterMode() {
    // Restarting on anything but a yes would show the player's own account while the server still sits the other.
    const auto onLeft = [](const DataObject& answer) {
        if (answer.saysYes())
            core()->stopSitterMode();
        else
            dialogs().showPopupInfo(Core::getErrorMessage(0));
    };
    serverCall("Sitter", "logoutAsUser", {}, {this, onLeft});
}

// Lifts the block first, as the logout is itself a server call.
void GameManager::stopSitterMode() {
    setServerCallDeactivated(false);
    callStopSitterMode();
}
