/*
 * Shows the final rankings of a game in one list that three buttons switch between players,
 * associations and cities. One request brings the ranks of players and associations, which are
 * kept so that switching needs no further request; the cities come from the object manager. Each
 * switch or answer rebuilds the whole list, and the IDs gathered on the way decide whether the app
 * rating is offered. A click on a row opens a single sub-screen, and no other can open until that
 * one is disposed.
 */
#include "screens/scenario/EndGameResults.h"

#include "base/GUIDUtil.h"
#include "manager/association/CorporationManager.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "manager/vcard/VCardManager.h"
#include "manager/vcard/VCardManagerCorporation.h"
#include "mobile/ApplicationRaterCtrl.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "screens/association/AssociationMembersDialog.h"
#include "screens/city/CityDetail.h"
#include "screens/lists/CorporationContainer.h"
#include "screens/lists/LocationContainer.h"
#include "screens/lists/PlayerContainer.h"
#include "screens/overlay/ScreenLoader.h"
#include "screens/profile/Profile.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/network/DataObject.h"

#include <algorithm>
#include <array>

namespace {

/// In the order of the states.
constexpr std::array<const char*, 3> RESULT_BUTTONS = {"mBtPlayers", "mBtAssociations", "mBtMegacities"};
// The last rank that the city list still shows.
constexpr int FIRST_CITIES = 10;

} // namespace

EndGameResults::EndGameResults() {
    loadXML(sharedLayout("EndgameResults"));
}

EndGameResults::~EndGameResults() = default;

bool EndGameResults::qualifiesForRating(int state, const std::vector<std::string>& ids, const std::string& own) {
    // The lists may hold nil IDs, so a nil ID of the player's side must be refused before it can
    // match one of them.
    if (own.empty() || own == NIL_GUID || ids.empty())
        return false;
    if (state == STATE_PLAYERS) {
        // Clamped to the list's length, so a list shorter than the rated places is searched just
        // to its end.
        const auto end = ids.begin() + std::min<std::ptrdiff_t>(RATED_PLAYER_PLACES, std::ssize(ids));
        return std::find(ids.begin(), end, own) != end;
    }
    // Associations and cities count only in first place.
    return ids.front() == own;
}

void EndGameResults::onLoadComplete() {
    Screen::onLoadComplete();
    mList = require<FXListBox>("mLbEndgame");
    mList->setAllowSelection(true);
    mList->setAllowSameSelection(true);
    mList->setClickableChildren(true);
    // Marked by hand, as no click has chosen it; `selectList` takes the mark off again through
    // `mSelectedButton`.
    const Ref<FXButton> players = require<FXButton>(RESULT_BUTTONS[0]);
    players->setState("selected");
    players->setFixedState(true);
    mSelectedButton = players;
    mScreenLoader = make<ScreenLoader>();
    mScreenLoader->screenLoaderRequest("Endgame", "getEndscreen", {}, {this, &EndGameResults::onEndscreen});
}

void EndGameResults::onEndscreen(const DataObject& answer) {
    // The answer can come while the screen is closing, when the list must no longer be rebuilt.
    if (isClosing())
        return;
    mPlayerRanks = answer.value["PlayerRanks"];
    mCorporationRanks = answer.value["CorporationRanks"];
    // Builds the list of the current state, so a button pressed before the answer came keeps its
    // choice.
    buildList();
}

void EndGameResults::selectList(FXButton& button) {
    // A second press on the same button must not take off its own mark.
    if (const Ref<FXButton> before = mSelectedButton.lock(); before && before.get() != &button) {
        // The state is changed while it is not fixed: released before the change here, fixed after
        // it below.
        before->setFixedState(false);
        before->setState("default");
    }
    button.setState("selected");
    button.setFixedState(true);
    mSelectedButton = Ref<FXButton>(&button);
    // The button's index is the state: "mBtPlayers" gives 0, "mBtAssociations" 1 and
    // "mBtMegacities" 2. `onButtonClick` passes only these three, so the search does find one.
    mState = int(std::ranges::find_if(RESULT_BUTTONS, [&](const char* name) { return button.hasName(name); }) -
                 RESULT_BUTTONS.begin());
    buildList();
}

// Beside the rows it gathers `ids`, in the order shown, and `own`, the matching ID of the player's
// side. Both must follow the list's order and kind, or the rating check at the end compares the
// wrong things.
void EndGameResults::buildList() {
    if (!mList)
        return;
    mList->clearData();
    std::vector<std::string> ids;
    std::string own;
    if (mState == STATE_PLAYERS) {
        std::vector<VCardDescriptor> cards;
        int rank = 0;
        for (const Value& entry : mPlayerRanks["highscore"].items()) {
            // An entry holds the ID first and the prestige second. It has no rank, so the rank is
            // counted from the order: the first entry gets 1.
            const auto row = make<PlayerContainer>(*this, Value::record({{"userID", entry[0]},
                                                                         {"prestige", entry[1]},
                                                                         {"rank", ++rank},
                                                                         {"showCorpEmblem", true},
                                                                         {"listFilterId", 0},
                                                                         {"screenFilterId", 0}}));
            row->setClickable(true);
            row->setEnable(true);
            mList->addRow(row);
            ids.push_back(entry[0].toString());
            // A nil ID keeps its row and its rank, but there is no player to fetch a card for.
            if (ids.back() != NIL_GUID)
                cards.push_back(row->requestVCard());
        }
        core()->vcardManager()->requestVCards(cards, this);
        own = core()->profileManager()->getUserID();
    } else if (mState == STATE_ASSOCIATIONS) {
        std::vector<VCardDescriptorCorporation> cards;
        int rank = 0;
        for (const Value& entry : mCorporationRanks["highscore"].items()) {
            const auto row = make<CorporationContainer>(*this, Value::record({{"corpId", entry[0]},
                                                                              {"prestige", entry[1]},
                                                                              {"rank", ++rank},
                                                                              {"showMemberCount", true},
                                                                              {"showPrestige", true}}));
            mList->addRow(row);
            ids.push_back(entry[0].toString());
            // Here the row may also decline to give a request, which is then left out.
            if (const auto card = row->requestVCard(); card && ids.back() != NIL_GUID)
                cards.push_back(*card);
        }
        core()->vcardCorporationManager()->requestVCards(cards, this);
        // Without an association `own` stays empty, which rules out the rating.
        if (const auto association = core()->corporationManager())
            own = association->getID();
    } else {
        std::vector<Ref<City>> cities;
        for (const auto& [id, city] : core()->objectManager()->getCities())
            if (city->getRank() >= 1 && city->getRank() <= FIRST_CITIES)
                cities.push_back(city);
        // The list shows the cities by rank, and the rating check takes the first ID for the best
        // city.
        std::ranges::stable_sort(cities, std::less(), &City::getRank);
        for (const Ref<City>& city : cities) {
            mList->addRow(make<CityContainer>(*this,
                                              Value::record({{"ConnectedPlayer", city->getConnectedPlayers()},
                                                             {"iconType", 0},
                                                             {"Id", city->getID()},
                                                             {"Level", city->level()},
                                                             {"rank", city->getRank()}}),
                                              true));
            ids.push_back(city->getID());
        }
        own = core()->profileManager()->getLocationID();
    }
    mList->invalidate();
    // Runs on each rebuild, so also whenever a button switches the list. Before the answer the
    // ranks are empty and cannot qualify.
    if (qualifiesForRating(mState, ids, own))
        ApplicationRaterCtrl::getInstance()->checkMetConditions();
}

void EndGameResults::onButtonClick(FXButton& button) {
    if (std::ranges::any_of(RESULT_BUTTONS, [&](const char* name) { return button.hasName(name); }))
        selectList(button);
    Screen::onButtonClick(button);
}

void EndGameResults::onListBoxChange(FXListBox& list) {
    // An open sub-screen blocks further choices, so a quick second click opens nothing.
    if (&list != mList.get() || mSubScreen)
        return;
    const Ref<FXElement> row = list.getSelectedRow();
    // The row's type tells what to open. Nil IDs are passed over, and a city must still be known
    // to the object manager.
    if (const auto player = row.as<PlayerContainer>(); player && player->getPlayerID() != NIL_GUID)
        openSubScreen(make<Profile>(player->getPlayerID()));
    else if (const auto association = row.as<CorporationContainer>();
             association && association->getCorpId() != NIL_GUID)
        openSubScreen(make<AssociationMembersDialog>(association->getCorpId(), -1));
    else if (const auto city = row.as<CityContainer>(); city && core()->objectManager()->getCity(city->id()))
        openSubScreen(make<CityDetail>(city->id()));
}

void EndGameResults::openSubScreen(const Ref<Screen>& screen) {
    mSubScreen = screen;
    // Listens for the end of the sub-screen, which clears `mSubScreen` and thereby lets the list
    // react again.
    registerEventListener(screen, FXScreen::SCREEN_DISPOSED, {this, &EndGameResults::onSubScreenDisposed});
    addSubScreen(screen, this);
}

void EndGameResults::onSubScreenDisposed(Event&) {
    // The member is emptied before the clean-up, so a repeated call finds nothing to do. The
    // listeners go before `kill`, so that it does not report back here.
    if (const Ref<Screen> screen = std::exchange(mSubScreen, nullptr)) {
        releaseEventListeners(screen);
        // The sub-screen may have left this parent already, and only a present child is removed.
        if (screen->parent().get() == this)
            removeChild(screen);
        kill(screen);
    }
}

void EndGameResults::dispose() {
    // The same clean-up for a sub-screen that is still open when the results close.
    if (const Ref<Screen> screen = std::exchange(mSubScreen, nullptr)) {
        releaseEventListeners(screen);
        kill(screen);
    }
    mScreenLoader = kill(mScreenLoader);
    // Makes a later `buildList` return at once.
    mList = nullptr;
    Screen::dispose();
}
