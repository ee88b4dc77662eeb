/*
 * Lets the player pick the world to play in, or the tutorial. Two lobby requests run one after the
 * other: the first answer fills `mNewWorlds`, the second `mOwnWorlds` and `mRecentWorld`, and only
 * then does `fillList` build the rows and show the content. The new worlds are grouped by filter
 * key, of which one is listed at a time, chosen by `firstFilter` and later through the popup. A
 * chosen row disposes the screen before the controller goes on to the tutorial, the joining or the
 * login.
 */
#include "screens/startflow/StartFlowWorldSelection.h"

#include "base/Text.h"
#include "screens/startflow/StartFlow.h"
#include "screens/startflow/StartFlowBackgroundScreen.h"
#include "screens/startflow/StartFlowPreloader.h"
#include "screens/startflow/StartFlowWSFilter.h"
#include "screens/startflow/container/StartFlowServerContainer.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/basic/Globals.h"
#include "system/lang/LanguageUtils.h"
#include "system/lang/LocalisationManager.h"
#include "system/lumerd/Lumerd.h"

#include <algorithm>

namespace {

constexpr const char* OWN_LIST = "mLbYourGameworlds";
constexpr const char* RESUME_LIST = "mLbResume";
constexpr const char* NEW_LIST = "mLbNewGameworlds";
constexpr const char* INTERNATIONAL_FILTER = "ii-II";

/// The worlds on the classic map, the youngest first.
std::vector<Ref<LumerdGameWorld>> listedWorlds(const Value& records) {
    std::vector<Ref<LumerdGameWorld>> worlds;
    for (const Value& record : records.items()) {
        if (record["map"] == "classic")
            worlds.push_back(make<LumerdGameWorld>(record));
    }
    std::ranges::stable_sort(worlds, LumerdGameWorld::sortByEraAndDay);
    return worlds;
}

std::string filterKeyOf(const LumerdGameWorld& world) {
    // `fillList` collects these keys and `onFilter` compares worlds with them, so both must get
    // them from here. A PTR world is filed under its own key, whatever languages it supports.
    return world.isPTR() ? LanguageUtils::PTR_LANG : world.getSupportedLanguagesString();
}

/// "de" for "de-DE", and "en" for "en-GB"; empty for a tag without a country.
std::string countryCodeOf(const std::string& tag) {
    const std::vector<std::string> parts = split(toLowerAscii(tag), "-");
    // "pt-BR" splits into "pt" and "br" and gives "br"; a bare "de" has one part and gives the
    // empty string.
    return parts.size() < 2 ? "" : parts[1] == "gb" ? "en" : parts[1];
}

} // namespace

StartFlowWorldSelection::StartFlowWorldSelection() {
    loadXML(isPortrait() ? "startflow/StartFlowWorldSelectionMOB.xml" : "startflow/StartFlowWorldSelection.xml");
}

void StartFlowWorldSelection::onLoadComplete() {
    Screen::onLoadComplete();
    // Upright the list covers him all but a slice at its corner, which would look like a fault.
    StartFlowBackgroundScreen::showTrainGuard(!isPortrait());
    for (const char* list : {OWN_LIST, RESUME_LIST, NEW_LIST})
        require<FXListBox>(list)->setAllowSelection(true);
    Lumerd::getInstance()->getGameworlds({this, &StartFlowWorldSelection::onGameWorldsSuccess},
                                         {this, &StartFlowWorldSelection::onGameWorldsFail});
    // The content stays hidden behind the preloader until `fillList` has the answers to both
    // requests.
    require("mGroupContent")->setVisible(false);
    mPreloader = make<StartFlowPreloader>();
    mPreloader->show();
}

void StartFlowWorldSelection::onGameWorldsSuccess(const Value& answer) {
    mNewWorlds = listedWorlds(answer[0]);
    // The player's own worlds are asked for only now, so `fillList` can rely on both lists being
    // there.
    Lumerd::getInstance()->getAvailableGameworlds({this, &StartFlowWorldSelection::onMyGameWorldsSuccess},
                                                  {this, &StartFlowWorldSelection::onGameWorldsFail});
}

void StartFlowWorldSelection::onMyGameWorldsSuccess(const Value& answer) {
    mOwnWorlds = listedWorlds(answer[0]);
    const std::optional<std::string> recentId = StartFlow::state()->getRecentWorldId();
    // The search runs over the raw records and not over `mOwnWorlds`, so a recent world that is
    // not on the classic map is found too. Without a stored id nothing matches, and `mRecentWorld`
    // stays null.
    for (const Value& record : answer[0].items()) {
        if (!mRecentWorld && record["instanceId"].toString() == recentId)
            mRecentWorld = make<LumerdGameWorld>(record);
    }
    fillList();
}

void StartFlowWorldSelection::onGameWorldsFail(int code, const std::string& text) {
    // A failure of either request ends here, and `onClose` is passed along as the way back to the
    // menu.
    StartFlow::showLobbyFault(code, text, {this, &StartFlowWorldSelection::onClose});
}

void StartFlowWorldSelection::fillList() {
    // Each answer made its own objects, so the same world is recognised by its id and not by its
    // reference.
    for (const Ref<LumerdGameWorld>& own : mOwnWorlds)
        std::erase_if(mNewWorlds, [&](const auto& world) { return world->getId() == own->getId(); });
    // A guest has played it already, as the guest account is made on the way out of it.
    const bool offersTutorial = !StartFlow::ctrl()->instantAccount();
    // A null world stands for the tutorial's row, which comes before the player's own worlds.
    if (offersTutorial)
        addRow(OWN_LIST, nullptr);
    for (const Ref<LumerdGameWorld>& world : mOwnWorlds)
        addRow(OWN_LIST, world);

    // A recommendation is only for a player who has neither a world of his own nor a recent one,
    // so it never competes with the recent world for the one slot.
    const Ref<LumerdGameWorld> recommended = mOwnWorlds.empty() && !mRecentWorld ? recommendedWorld() : nullptr;
    if (recommended) {
        require("mTextResume")->setText("IDS_RECOMMENDED");
        // It stands in its own slot; listed again below it would seem a second world.
        std::erase(mNewWorlds, recommended);
    }
    // The keys are gathered after the recommended world has been taken out, so the filter offers
    // no key whose list would be empty. Three worlds with the keys "de-DE", "ii-II" and "de-DE"
    // give two entries.
    for (const Ref<LumerdGameWorld>& world : mNewWorlds) {
        if (std::ranges::count(mFilterData, filterKeyOf(*world)) == 0)
            mFilterData.push_back(filterKeyOf(*world));
    }
    if (recommended || mRecentWorld)
        addRow(RESUME_LIST, recommended ? recommended : mRecentWorld);

    showSection(RESUME_LIST, "mTextResume", recommended || mRecentWorld);
    showSection(OWN_LIST, "mTextYour", offersTutorial || !mOwnWorlds.empty());
    showSection(NEW_LIST, "mGroupNew", !mNewWorlds.empty());
    // With both other sections hidden, the group of new worlds gets its distance from the top
    // here.
    if (!recommended && !mRecentWorld && !offersTutorial && mOwnWorlds.empty())
        require("mGroupNew")->setY(12);
    require("mBtFilter")->setEnable(!mNewWorlds.empty());
    require("mBtFilter")->setVisible(!mNewWorlds.empty());
    require("mGroupContent")->setVisible(true);
    // This fills the list of new worlds for the first time, and needs `mFilterData` complete to
    // choose the key.
    onFilter(firstFilter());
    mPreloader->hide();
}

void StartFlowWorldSelection::addRow(std::string_view listName, const Ref<LumerdGameWorld>& world) {
    require<FXListBox>(listName)->addRow(make<StartFlowServerContainer>(getLocalLibrary(), world));
}

void StartFlowWorldSelection::showSection(std::string_view listName, std::string_view captionName, bool shown) {
    // A hidden section takes no room, not even the space above its caption.
    for (const Ref<FXElement>& element : {require(listName), require(captionName)}) {
        element->setVisible(shown);
        if (!shown) {
            element->setHeight(0);
            element->setY(0);
            element->setPropertyAndInvalidate(FXElement::PROPERTY_MARGIN_TOP, 0);
        }
    }
}

/// One of the player's country first. Where his country has no world of its own, a recommended world that speaks
/// every language is as much his as anyone's.
Ref<LumerdGameWorld> StartFlowWorldSelection::recommendedWorld() const {
    // "de-DE" becomes "DE" and "en-GB" becomes "EN", the form that is compared with `getCountry`.
    const std::string country = toUpperAscii(countryCodeOf(StartFlow::storedLanguage()));
    // A stored language without a country part gives no recommendation at all, not even an
    // international world.
    if (country.empty())
        return nullptr;
    const auto isRecommended = [](const auto& world) { return world->isRecommended(); };
    const auto ofCountry = [&](const auto& world) { return world->getCountry() == country; };
    const auto speaksEveryLanguage = [](const auto& world) {
        return !world->isPTR() && world->getSupportedLanguagesString() == INTERNATIONAL_FILTER;
    };
    // `mNewWorlds` is still sorted, so among several matches the first in that order is taken.
    for (const Ref<LumerdGameWorld>& world : mNewWorlds) {
        if (isRecommended(world) && ofCountry(world))
            return world;
    }
    // The loop above has found no recommended world of this country. If the country has worlds all
    // the same, nothing is recommended, rather than an international world in their place.
    if (std::ranges::any_of(mNewWorlds, ofCountry))
        return nullptr;
    for (const Ref<LumerdGameWorld>& world : mNewWorlds) {
        if (isRecommended(world) && speaksEveryLanguage(world))
            return world;
    }
    return nullptr;
}

/// The game's language. Where that has no world, the international ones are a better start than an empty list.
std::string StartFlowWorldSelection::firstFilter() const {
    const std::string& locale = LocalisationManager::getInstance()->getLocale();
    // The locale must equal a whole key: for "pt-PT", a world under "pt-PT,es-ES" does not count.
    // British English starts with the international worlds even if "en-GB" is among the keys.
    const bool hasOwnWorlds = locale != LanguageUtils::EN_GB && std::ranges::count(mFilterData, locale) > 0;
    return hasOwnWorlds ? locale : INTERNATIONAL_FILTER;
}

void StartFlowWorldSelection::onFilter(const std::string& key) {
    // The flag is that of the key's first tag, so "es-ES,pt-PT" shows the one for "es".
    const int flagId = LanguageUtils::getFlagID({countryCodeOf(split(key, ",").front())}).front().id;
    require("mBtFilter.mFlag")->setImage("Flags/" + std::to_string(flagId));
    // The rows of the filter before have to go first, as this runs again for each choice in the
    // popup.
    require<FXListBox>(NEW_LIST)->clearData();
    for (const Ref<LumerdGameWorld>& world : mNewWorlds) {
        if (filterKeyOf(*world) == key)
            addRow(NEW_LIST, world);
    }
}

void StartFlowWorldSelection::onButtonClick(FXButton& button) {
    if (button.hasName("mBtFilter"))
        openFilter();
    else
        Screen::onButtonClick(button);
}

void StartFlowWorldSelection::openFilter() {
    // The screen is only hidden while the popup is open. It comes back when the popup is disposed,
    // whether or not a key was chosen.
    setVisible(false);
    mFilterPopup =
        make<StartFlowWSFilter>(mFilterData, Callback<const std::string&>(this, &StartFlowWorldSelection::onFilter));
    mFilterPopup->addEventListener(SCREEN_DISPOSED, {this, [this] { setVisible(true); }});
    StartFlow::show(mFilterPopup);
}

void StartFlowWorldSelection::onListBoxChange(FXListBox& list) {
    // Null when nothing is selected or the row is of another type.
    const auto row = list.getSelectedRow().as<StartFlowServerContainer>();
    if (!row)
        return;
    // The tutorial's row has to be ruled out first, because it was added without a world and
    // `serverData` is used from here on.
    if (row->hasName(StartFlowServerContainer::TUTORIAL_ROW_NAME)) {
        dispose();
        StartFlow::ctrl()->disposeBG();
        StartFlow::ctrl()->startTutorial();
    } else if (row->serverData()->isOpen()) {
        selectGameWorld(row->serverData(), !list.hasName(NEW_LIST));
    } else {
        // A closed world cannot be entered, so its row does not stay marked.
        list.clearSelection();
    }
}

void StartFlowWorldSelection::selectGameWorld(const Ref<LumerdGameWorld>& world, bool hasAvatar) {
    dispose();
    Lumerd::getInstance()->setSelectedGameWorld(world);
    LaunchVars::set(LaunchVars::GAME_SERVER_URL, world->getUrl() + "/web/rpc/");
    const Ref<StartFlowState> state = StartFlow::state();
    // Stored before the controller takes over, so that the next visit finds this world as the
    // recent one.
    state->setRecentWorldId(world->getId());
    // A step that is already known is left as it is and leads straight to the login.
    // `STATE_USERNAME_SELECTION` reads back as unknown, so a new world that was left before a
    // later step was stored is joined again.
    if (state->getStateFor(*world) == StartFlowState::STATE_UNKOWN) {
        state->setStateFor(*world,
                           hasAvatar ? StartFlowState::STATE_FINISHED : StartFlowState::STATE_USERNAME_SELECTION);
        if (!hasAvatar)
            return StartFlow::ctrl()->joinGameWorld();
    }
    StartFlow::ctrl()->loginToGameWorld();
}

void StartFlowWorldSelection::onClose() {
    StartFlow::ctrl()->createStartFlowMenu();
    dispose();
}

void StartFlowWorldSelection::dispose() {
    // Undoes what `onLoadComplete` set for the upright layout, so that the next screen finds the
    // background as usual.
    if (!isClosing())
        StartFlowBackgroundScreen::showTrainGuard();
    mPreloader = kill(mPreloader);
    mFilterPopup = kill(mFilterPopup);
    mOwnWorlds.clear();
    mNewWorlds.clear();
    mRecentWorld = nullptr;
    Screen::dispose();
}
