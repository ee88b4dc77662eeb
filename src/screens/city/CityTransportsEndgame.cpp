/*
 * Uses the layout of the transports tab for a single list, with the tabs taken away. Each answer
 * replaces the whole list: endgameRanking turns the keyed record into sorted entries, each entry
 * becomes a PlayerContainer, and the cards of all rows are requested together. Refresh sends the
 * same request again, and a chosen row opens the player's profile.
 */
#include "screens/city/CityTransportsEndgame.h"

#include "base/GUIDUtil.h"
#include "manager/core/Core.h"
#include "manager/vcard/VCardManager.h"
#include "screens/city/EndgameRanking.h"
#include "screens/lists/PlayerContainer.h"
#include "screens/overlay/FeatureScreens.h"
#include "screens/overlay/ScreenLoader.h"
#include "screens/utils/ListNotice.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/lang/Locale.h"

namespace {

/// Where the list starts once the tabs above it are gone.
constexpr double LIST_TOP = 8;

} // namespace

CityTransportsEndgame::CityTransportsEndgame(std::string cityID, std::string associationID, int resourceID)
    : mCityID(std::move(cityID)), mAssociationID(std::move(associationID)), mResourceID(resourceID),
      mScreenLoader(make<ScreenLoader>()) {
    loadXML(sharedLayout("CityDetailsTabTransports"));
}

CityTransportsEndgame::~CityTransportsEndgame() = default;

void CityTransportsEndgame::onLoadComplete() {
    getChildByName("mLabel")->setText(Locale::resource(mResourceID));
    const Ref<FXElement> tabs = require("mTabs");
    tabs->setVisible(false);
    // Hidden tabs should take no room either, so that the list can move up to LIST_TOP.
    tabs->setHeight(0);
    const auto list = require<FXListBox>("mLbRanking");
    list->setAllowSelection(true);
    list->setAllowSameSelection(true);
    list->setPropertyAndInvalidate(FXElement::PROPERTY_MARGIN_TOP, LIST_TOP);
    requestList();
    Screen::onLoadComplete();
}

// Serves the first load and the refresh. The old rows stay until the answer arrives, as onList is
// what clears them.
void CityTransportsEndgame::requestList() {
    mScreenLoader->screenLoaderRequest("Endgame", "getTransportListCorporationPlayer",
                                       {mCityID, mAssociationID, mResourceID, RANKED_PLAYERS, 0},
                                       {this, &CityTransportsEndgame::onList});
}

void CityTransportsEndgame::onList(const DataObject& answer) {
    // The answer can arrive while the screen is closing; the list is left alone then.
    if (isClosing())
        return;
    const auto list = require<FXListBox>("mLbRanking");
    list->clearData();
    const ValueList ranking = endgameRanking(answer.value["Corporation"]);
    // The amount of the entry ranked first goes to each row as "full", beside the row's own
    // "delivered": with 200 for the first and 50 for the second, the second row gets 200 and 50.
    // It is the first by position; no maximum is searched for. With an empty ranking the value is
    // not used, since the loop has no rows to make.
    const Value full = ranking.empty() ? Value() : ranking.front()["Delivered"];
    std::vector<VCardDescriptor> cards;
    for (const Value& entry : ranking) {
        const auto row = make<PlayerContainer>(*this,
                                               Value::record({{"userID", entry["ID"]},
                                                              {"rank", entry["Position"]},
                                                              {"prestige", entry["Prestige"]},
                                                              {"showCorpTitle", true},
                                                              {"showCorpEmblem", true},
                                                              {"full", full},
                                                              {"delivered", entry["Delivered"]},
                                                              {"resource", mResourceID}}),
                                               true);
        cards.push_back(row->requestVCard());
        list->addRow(row);
    }
    // Also true when the answer had entries but none of them was a record.
    if (ranking.empty()) {
        const Ref<FXElement> notice = emptyListNotice(*this, "IDS_NO_PLAYERS_FOUND");
        list->addRow(notice);
    }
    core()->vcardManager()->requestVCards(cards, this);
}

void CityTransportsEndgame::onButtonClick(FXButton& button) {
    if (isClosing())
        return;
    if (button.hasName("mBtRefresh"))
        requestList();
    Screen::onButtonClick(button);
}

void CityTransportsEndgame::onListBoxChange(FXListBox& list) {
    const auto row = list.getSelectedRow().as<PlayerContainer>();
    // Passes over the notice row, which is no PlayerContainer, and players with the nil id. Unlike
    // CityTransports, onList gives the latter a row, so they have to be sorted out here.
    if (!row || row->getPlayerID() == NIL_GUID)
        return;
    if (const auto profile = FeatureScreens::profile(row->getPlayerID()).as<Screen>())
        addSubScreen(profile, ancestor<FXScreen>());
}

void CityTransportsEndgame::dispose() {
    mScreenLoader = kill(mScreenLoader);
    Screen::dispose();
}
