/*
 * Lists the cities in the race towards the endgame. Two sources fill mRecords: before the endgame
 * onTowns forecasts an order from the towns, and during it updateScreen takes over the capitals
 * that the scenario screen passes on. Both end in buildList, which draws the part of mRecords
 * inside mWindow. The paging buttons move that window and draw again from the same records,
 * without a new request. A chosen row opens the city's details as a child of the scenario screen,
 * one at a time.
 */
#include "screens/scenario/ScenarioTabEndgame.h"

#include "base/GUIDUtil.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/game/GameManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/IPropertyManager.h"
#include "region/objects/ObjectManager.h"
#include "screens/city/CityDetail.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/ScreenLoader.h"
#include "screens/scenario/ScenarioCityRankingContainer.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/network/DataObject.h"

#include <algorithm>

namespace {

constexpr int ENDGAME_SECONDS_PER_DAY = 86400;
constexpr int ENDGAME_SECONDS_PER_MINUTE = 60;
constexpr int ENDGAME_LAST_ERA = 5;
constexpr int NAVIGATION_HEIGHT = 88;

} // namespace

ScenarioTabEndgame::ScenarioTabEndgame(const Ref<Screen>& scenario, std::string layoutFile)
    : AbstractRanking(scenario, std::move(layoutFile)) {}

ScenarioTabEndgame::~ScenarioTabEndgame() = default;

// Ranks by level, highest first, then by the earlier last level-up, then by more connected
// players. The negated values turn the ascending sort round, and towns equal in all three keep the
// answer's order.
std::vector<EndgameAnnouncementData> ScenarioTabEndgame::announcement(const Value& towns, int remaining, int delay,
                                                                      int eraDays, int era) {
    std::vector<Value> sorted;
    for (const Value& town : towns.items())
        sorted.push_back(town);
    std::ranges::stable_sort(sorted, [](const Value& a, const Value& b) {
        const auto key = [](const Value& town) {
            return std::tuple(-town["Level"].toDouble(), town["LastLevelUp"].toDouble(),
                              -town["ConnectedPlayer"].toDouble());
        };
        return key(a) < key(b);
    });
    std::vector<EndgameAnnouncementData> records;
    if (sorted.empty())
        return records;
    const int topLevel = sorted.front()["Level"].toInt();
    // Eras count from 0 to 5: in era 3, with 14 days to an era, two whole eras follow, 2 * 14 *
    // 86400 = 2419200 seconds. In the last era nothing is added.
    const int laterEras = (ENDGAME_LAST_ERA - era) * eraDays * ENDGAME_SECONDS_PER_DAY;
    for (int index = 0; index < int(sorted.size()); ++index) {
        const Value& town = sorted[size_t(index)];
        // Each place and each level behind the leader costs one delay. With a delay of 3600 and
        // levels 50, 50 and 48 in the last era the offsets are 0, 3600 and 14400, as the third
        // town is two places and two levels behind. The offset is also stored by itself, so that a
        // row can add it to the time remaining when it is built.
        const int offset = delay * (index + topLevel - town["Level"].toInt()) + laterEras;
        records.emplace_back(town["Id"].toString(), town["Level"].toInt(), remaining + offset, 0, 0, index, offset);
    }
    return records;
}

// The end advances first, no further than count, and the start follows only when more than
// MAX_SHOWN rows would show. The list thus grows to that size before it begins to slide.
ScenarioTabEndgame::Window ScenarioTabEndgame::next(Window window, int count) {
    window.end = std::min(window.end + STEP, count);
    if (window.end - window.start > MAX_SHOWN)
        window.start += STEP;
    return window;
}

// The start goes back first, and rows at the end are dropped only when the window has become wider
// than MAX_SHOWN.
ScenarioTabEndgame::Window ScenarioTabEndgame::previous(Window window) {
    if (window.start >= STEP)
        window.start -= STEP;
    if (window.end - window.start > MAX_SHOWN)
        window.end -= STEP;
    return window;
}

ScenarioTabEndgame::Window ScenarioTabEndgame::first(int count) {
    return {0, std::min(MAX_SHOWN, count)};
}

// Shows two rows on either side of the position: 7 of 20 gives 5 to 10, the end excluded. Where
// that would pass either end of the list, the window holds the first or last STEP rows instead, or
// the whole of a shorter list. A position of -1, for a home that is not listed, leads to the top.
ScenarioTabEndgame::Window ScenarioTabEndgame::around(int position, int count) {
    Window window{position - 2, position + 3};
    if (window.start < 0)
        window = {0, std::min(STEP, count)};
    if (window.end > count)
        window = {std::max(0, count - STEP), count};
    return window;
}

void ScenarioTabEndgame::onLoadComplete() {
    AbstractRanking::onLoadComplete();
    mLbRanking = require<FXListBox>("mLbEndgame");
    mLbRanking->setAllowSelection(true);
    // Lets a row be chosen again after its details were closed.
    mLbRanking->setAllowSameSelection(true);
    // Fixed when the tab loads: updateScreen takes in capitals only if the endgame was already
    // running here.
    mRunning = core()->gameManager()->isEndgame();
    if (mRunning) {
        if (const auto overlay = core()->gameOverlay())
            overlay->addPreloaderToActiveScreen();
        core()->gameManager()->getAllCapitals();
    } else {
        mScreenLoader = make<ScreenLoader>();
        mScreenLoader->screenLoaderRequest("Location", "getAllTowns", {}, {this, &ScenarioTabEndgame::onTowns});
    }
}

void ScenarioTabEndgame::onTowns(const DataObject& answer) {
    // The answer may arrive when the tab is already closing, and the list must not be built then.
    if (isClosing() || !answer.value.isList())
        return;
    const auto game = core()->gameManager();
    const Ref<IPropertyManager> properties = core()->propertyManager();
    const int delay = properties->getConstProperty("endgame_start_delay").toInt() * ENDGAME_SECONDS_PER_MINUTE;
    const int eraDays = properties->getProperty("const_eras", game->getEra())["duration_days"].toInt();
    mRecords = announcement(answer.value, game->getRemainingDuration(), delay, eraDays, game->getEra());
    buildList();
}

void ScenarioTabEndgame::updateScreen(const GameModel& model) {
    // The scenario screen also passes on EVENT_ENDGAME_UPDATE, which changes nothing here.
    if (model.type != CoreEvents::EVENT_CAPITALS_UDPATED || !mRunning || !mLbRanking)
        return;
    const auto* capitals = model.object["sortedCapitals"].unbox<std::vector<Capital>>();
    if (!capitals)
        return;
    mRecords.clear();
    for (const Capital& capital : *capitals) {
        // The position is the number of records before this one is added, so the first capital
        // gets 0. The cast cuts the percentage, 49.9 to 49.
        mRecords.emplace_back(capital.city, capital.level, static_cast<int>(capital.startTime),
                              capital.finishedResources, static_cast<int>(capital.highestAmountPercent),
                              int(mRecords.size()));
        mRecords.back().setFinishedGoods(capital.resourcesDone);
    }
    buildList();
}

void ScenarioTabEndgame::buildList() {
    if (!mLbRanking)
        return;
    const bool running = core()->gameManager()->isEndgame();
    // Capitals are not paged: the window goes back to the leading places on each build, and no
    // navigation row is added.
    if (running)
        mWindow = {0, LEAD_CITIES_NUM};
    mLbRanking->clearData();
    const int count = int(mRecords.size());
    const auto navigation = [this](std::string_view templateName) {
        const Ref<FXElement> row = createElement(templateName);
        row->setRelativeWidth(100);
        row->setHeight(NAVIGATION_HEIGHT);
        return row;
    };
    if (!running && mWindow.start != 0)
        mLbRanking->addRow(navigation("tUIContainerNavigationPrevious"));
    // The window may reach past the records, for instance when there are fewer capitals than
    // leading places, so both ends are bounded.
    for (int index = std::max(0, mWindow.start); index < std::min(mWindow.end, count); ++index)
        mLbRanking->addRow(make<ScenarioCityRankingContainer>(*this, mRecords[size_t(index)]));
    if (!running) {
        const Ref<FXElement> more = navigation("tUIContainerNavigationStart");
        if (mWindow.end >= count) {
            const Ref<FXElement> nextButton = more->require("mBtNext");
            nextButton->setEnable(false);
            nextButton->setState("disabled");
            nextButton->setFixedState(true);
        }
        mLbRanking->addRow(more);
    }
    mLbRanking->invalidate();
    invalidate();
    if (const auto overlay = core()->gameOverlay())
        overlay->removePreloaderFromActiveScreen();
}

int ScenarioTabEndgame::ownPosition() const {
    const std::string& home = core()->profileManager()->getLocationID();
    const auto found = std::ranges::find(mRecords, home, &EndgameAnnouncementData::cityID);
    return found == mRecords.end() ? -1 : int(found - mRecords.begin());
}

void ScenarioTabEndgame::onButtonClick(FXButton& button) {
    const int count = int(mRecords.size());
    if (button.hasName("mBtNext"))
        mWindow = next(mWindow, count);
    else if (button.hasName("mBtPrevious"))
        mWindow = previous(mWindow);
    else if (button.hasName("mBtStart"))
        mWindow = first(count);
    else if (button.hasName("mBtOwnPosition"))
        mWindow = around(ownPosition(), count);
    // Paging is this tab's own, so the base's list controller does not see these buttons.
    if (button.hasName("mBtNext") || button.hasName("mBtPrevious") || button.hasName("mBtStart") ||
        button.hasName("mBtOwnPosition")) {
        buildList();
        AbstractTab::onButtonClick(button);
        return;
    }
    AbstractRanking::onButtonClick(button);
}

void ScenarioTabEndgame::onRowSelected(const Ref<FXElement>& row) {
    const auto city = row.as<ScenarioCityRankingContainer>();
    // Navigation rows are of another type and fail the cast. An empty or nil ID names no city to
    // open, and details that are still open keep a second screen from being made.
    if (!city || city->id().empty() || city->id() == NIL_GUID || mCityDetails)
        return;
    const Ref<Screen> scenario = getScreenContainer();
    if (!scenario || !core()->objectManager())
        return;
    mCityDetails = make<CityDetail>(city->id());
    registerEventListener(mCityDetails, FXScreen::SCREEN_DISPOSED, {this, &ScenarioTabEndgame::onDetailsDisposed});
    scenario->addChild(mCityDetails);
}

void ScenarioTabEndgame::onDetailsDisposed(Event&) {
    // The member is emptied first and the listeners are released before the kill, so a further
    // disposed event finds nothing left to end.
    if (const Ref<FXScreen> details = std::exchange(mCityDetails, nullptr)) {
        releaseEventListeners(details);
        if (const Ref<Screen> scenario = getScreenContainer(); scenario && details->parent() == scenario.get())
            scenario->removeChild(details);
        kill(details);
    }
}

void ScenarioTabEndgame::dispose() {
    mScreenLoader = kill(mScreenLoader);
    // Details still open end with the tab; without their listeners they no longer call back into
    // onDetailsDisposed while this runs.
    if (const Ref<FXScreen> details = std::exchange(mCityDetails, nullptr)) {
        releaseEventListeners(details);
        kill(details);
    }
    mRecords.clear();
    AbstractRanking::dispose();
}
