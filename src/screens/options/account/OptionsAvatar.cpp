/*
 * Shows the player's account settings and sends each change to the server as it is made. mCurrent
 * holds what the page shows and mSaved what the server last confirmed; save() compares the two and
 * sends what differs, and the answer handlers bring mSaved and the ProfileManager up to date. City
 * and country are picked from one shared list, mList, whose chosen entry says by its
 * "filterScreen" value which of the two it belongs to. The newsletter takes a separate path
 * through Lumerd, which also supplies its first state.
 */
#include "screens/options/account/OptionsAvatar.h"

#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/profile/AccountManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/vcard/VCard.h"
#include "manager/vcard/VCardManager.h"
#include "region/Region2D.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "region/tracks/TrackManager.h"
#include "screens/base/Screen.h"
#include "screens/controls/FilterScreen.h"
#include "screens/options/account/OptionsChangeEmail.h"
#include "screens/options/account/OptionsChangeName.h"
#include "screens/options/account/OptionsChangePassword.h"
#include "screens/options/account/OptionsGoldTransfer.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXSwitch.h"
#include "system/lang/Locale.h"
#include "system/lumerd/Lumerd.h"

#include <algorithm>

namespace {

// countryEntries runs from 1 up to and including this id, and each id needs its IDS_COUNTRY_ text
// and its flag icon.
constexpr int LAST_COUNTRY = 207;
constexpr int CITY_ENTRY = 4;
constexpr const char* HOME_TOWN_ICON = "Icons/IcoCity-64";

/// Sorts the accented Latin letters of the names beside their plain forms.
std::string sortKey(const std::string& label) {
    // Indexed by the second UTF-8 byte of a letter that starts with 0xC3. Capitals and small
    // letters lie 32 apart there, so 32 characters serve both: "Ä" (C3 84) gives 4, "ä" (C3 A4)
    // gives 36 % 32 = 4, and both become "a".
    static constexpr std::string_view PLAIN = "aaaaaaaceeeeiiiidnooooo/ouuuuyts";
    std::string key;
    for (size_t at = 0; at < label.size(); ++at) {
        // Where char is signed, a byte from 0x80 up would be negative and never equal 0xC3 without
        // this cast.
        const auto byte = static_cast<unsigned char>(label[at]);
        // Zero behind the last byte fails the range test below, so a label cut off after 0xC3 is
        // copied and not read past its end.
        const auto next = at + 1 < label.size() ? static_cast<unsigned char>(label[at + 1]) : 0;
        if (byte == 0xC3 && next >= 0x80 && next <= 0xBF) {
            key += PLAIN[(next - 0x80) % 32];
            ++at;
        } else {
            // Bytes of other non-ASCII letters pass unchanged and so sort behind the plain
            // letters, as std::string compares bytes as unsigned.
            key += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
        }
    }
    return key;
}

// "isName" marks the label as a name and not a text id, so that showLabel sets it literally.
// "filterScreen" comes back with the chosen entry and tells onItemChosen that it is a city.
Value cityEntry(const Ref<City>& city, bool isHomeTown) {
    Value entry = Value::record({{"label", city->getName()},
                                 {"type", CITY_ENTRY},
                                 {"ID", city->getID()},
                                 {"filterScreen", "City"},
                                 {"isName", true}});
    if (isHomeTown)
        entry.set("extraIcon", HOME_TOWN_ICON);
    return entry;
}

// The position of the entry with this id, or -1 when there is none. The loose comparison lets one
// function serve both the text ids of towns and the numbers of countries.
int indexOf(const ValueList& entries, const Value& id) {
    const auto found = std::ranges::find_if(entries, [&](const Value& entry) { return entry["ID"].looseEquals(id); });
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

} // namespace

OptionsAvatar::OptionsAvatar() {
    loadXML(Screen::sharedLayout("OptionsAvatar"));
}

ValueList OptionsAvatar::countryEntries() {
    ValueList entries;
    for (int country = 1; country <= LAST_COUNTRY; ++country) {
        const std::string id = std::to_string(country);
        entries.push_back(Value::record({{"label", "IDS_COUNTRY_" + id},
                                         {"ID", country},
                                         {"extraIcon", "Flags/" + id},
                                         {"filterScreen", "Country"}}));
    }
    // Sorted by the translated name, so the order follows the language in use.
    std::ranges::stable_sort(entries, {},
                             [](const Value& entry) { return sortKey(Locale::translate(entry["label"].toString())); });
    // Put in after the sorting, which would otherwise move it in among the countries.
    entries.insert(entries.begin(), Value::record({{"label", "IDS_COUNTRY_0"}, {"ID", 0}}));
    return entries;
}

void OptionsAvatar::onLoadComplete() {
    FXScreen::onLoadComplete();
    const Ref<ProfileManager> profile = core()->profileManager();
    // Known even without the card, so that the country switch never sends "no country" in place of the player's.
    mCurrent.country = mSaved.country = profile->getUserCountry();
    if (const Ref<VCard> card = core()->vcardManager()->getVCard(profile->getUserID())) {
        mCurrent.showCountry = mSaved.showCountry = card->getShowCountry();
        const auto countrySwitch = require<FXSwitch>("mSwitchCountry");
        countrySwitch->setSwitchState(mCurrent.showCountry);
        require("mBtName.mText")->setLiteralText(profile->getUserName());
        // Has to be set before buildCityEntries, which reads mCurrent.homeTown to find the town
        // that goes first.
        mCurrent.homeTown = mSaved.homeTown = profile->getLocationID();
        buildCityEntries();
        mCountryEntries = countryEntries();
        showLabel("mBtCity", mCityEntries, mCurrent.homeTown);
        showLabel("mBtCountry", mCountryEntries, mCurrent.country);
    }
    // A guest account has neither an address nor a password yet: it gets both by signing up.
    if (const Ref<AccountManager> accounts = core()->accountManager();
        accounts && !accounts->instantAuthToken().empty())
        for (const char* name : {"mBtChangeEmail", "mBtChangePassword"}) {
            const Ref<FXElement> button = require(name);
            button->setVisible(false);
            button->setHeight(0);
        }
    // Hidden until onAccountData knows its state. The request has no failure handler, so without
    // an answer the switch stays hidden.
    require("mSwitchNewsletter")->setVisible(false);
    Lumerd::getInstance()->getAccountData({this, &OptionsAvatar::onAccountData}, {});
}

// The screen on which lists and sub-screens are placed: the parent, or this screen itself when it
// has none.
Ref<FXScreen> OptionsAvatar::host() {
    const Ref<FXScreen> parent = getParentScreen();
    return parent ? parent : Ref<FXScreen>(this);
}

void OptionsAvatar::buildCityEntries() {
    mCityEntries.clear();
    const Ref<ObjectManager> objects = core()->objectManager();
    const Ref<TrackManager> tracks = core()->trackManager();
    if (const Ref<City> home = objects->getCity(mCurrent.homeTown))
        mCityEntries.push_back(cityEntry(home, true));
    for (const Ref<City>& city : objects->getCitiesSortByType(0)) {
        if (city->getID() != mCurrent.homeTown && tracks && tracks->isConnected(city->getID()))
            mCityEntries.push_back(cityEntry(city, false));
    }
}

// Writes the label of the entry with this id on the button. When no entry has the id, the button
// keeps its text.
void OptionsAvatar::showLabel(std::string_view button, const ValueList& entries, const Value& id) {
    const int index = indexOf(entries, id);
    if (index < 0)
        return;
    const Value& entry = entries[index];
    const Ref<FXElement> text = require(std::string(button) + ".mText");
    if (entry["isName"])
        text->setLiteralText(entry["label"].toString());
    else
        text->setText(entry["label"].toString());
}

void OptionsAvatar::onButtonClick(FXButton& button) {
    if (button.hasName("mBtName")) {
        const Callback<const std::string&> renamed{
            this, [this](const std::string& name) { require("mBtName.mText")->setLiteralText(name); }};
        openSubScreen(make<OptionsChangeName>(renamed));
    } else if (button.hasName("mBtDeleteAvatar")) {
        addChild(make<OptionsGoldTransfer>(true));
    } else if (button.hasName("mBtChangePassword")) {
        // The old screen goes before the new one is stored. Its dispose listener clears
        // mPasswordScreen, and if it ran later it would drop the reference to the new screen.
        kill(mPasswordScreen);
        mPasswordScreen = make<OptionsChangePassword>();
        registerEventListener(mPasswordScreen, DISPOSE_EVENT, {this, [this] { mPasswordScreen = nullptr; }});
        openSubScreen(mPasswordScreen);
    } else if (button.hasName("mBtChangeEmail")) {
        kill(mEmailScreen);
        mEmailScreen = make<OptionsChangeEmail>();
        registerEventListener(mEmailScreen, DISPOSE_EVENT, {this, [this] { mEmailScreen = nullptr; }});
        openSubScreen(mEmailScreen);
    } else if (button.hasName("mBtCity") && !mList) {
        openList(mCityEntries, -1);
    } else if (button.hasName("mBtCountry") && !mList) {
        openList(mCountryEntries, indexOf(mCountryEntries, mCurrent.country));
    }
    // openList only makes and fills the list; this call adds the listeners and puts it on the
    // host. It runs after any button, so a list still open is added again behind a sub-screen
    // opened meanwhile.
    keepListOnTop();
    FXScreen::onButtonClick(button);
}

void OptionsAvatar::openSubScreen(const Ref<Screen>& screen) {
    host()->addChild(screen);
}

// `marked` is a position in `entries`, not an id; a negative one leaves the list without a default
// item.
void OptionsAvatar::openList(ValueList entries, int marked) {
    mList = make<FilterScreen>();
    mList->setItems(std::move(entries));
    if (marked >= 0)
        mList->setDefaultItem(marked);
}

void OptionsAvatar::keepListOnTop() {
    if (!mList)
        return;
    registerEventListener(mList, FilterScreen::ITEM_IS_CHOSEN, {this, &OptionsAvatar::onItemChosen});
    registerEventListener(mList, DISPOSE_EVENT, {this, &OptionsAvatar::onListDisposed});
    host()->addChild(mList);
}

void OptionsAvatar::onItemChosen(Event& event) {
    const Value entry = event.getParam();
    const std::string kind = entry["filterScreen"].toString();
    if (kind == "City") {
        mCurrent.homeTown = entry["ID"].toString();
        showLabel("mBtCity", mCityEntries, mCurrent.homeTown);
        // Built anew so that the chosen city moves to the top with the icon, and the former home
        // town stays only if the tracks connect it.
        buildCityEntries();
    } else if (kind == "Country") {
        mCurrent.country = entry["ID"].toInt();
        showLabel("mBtCountry", mCountryEntries, mCurrent.country);
    }
    save();
    mList = kill(mList);
}

// The buttons open a list only while mList is null, so a list closed without a choice has to clear
// it too.
void OptionsAvatar::onListDisposed() {
    mList = nullptr;
}

void OptionsAvatar::onSwitchClick(FXSwitch& element) {
    if (element.hasName("mSwitchCountry")) {
        mCurrent.showCountry = element.getSwitchState();
        save();
    } else if (element.hasName("mSwitchNewsletter")) {
        // Locked until the answer, so that a second click cannot cross the first request. Both
        // handlers, for success and for refusal, unlock it again.
        element.setClickable(false);
        const bool subscribe = element.getSwitchState();
        const Value channels = subscribe ? Value::list({Lumerd::NEWSLETTER_CHANNEL}) : Value::list();
        Lumerd::getInstance()->setAccountData(
            Value::record({{"newsletter", channels}}), {this, [this](const Value&) { onNewsletterSaved(); }},
            {this, [this, subscribe](int, const std::string&) { onNewsletterRefused(subscribe); }});
    }
}

// Sends one call at most, the profile before the home town. Country and visibility share a call,
// so a change of either sends both. mSaved moves only with an answer: after a failed call the
// difference remains, and the next save() sends it again.
void OptionsAvatar::save() {
    if (mCurrent.country != mSaved.country || mCurrent.showCountry != mSaved.showCountry) {
        // Travels with the call and returns in the answer, so that mSaved takes what was sent. If
        // the player picks country 12 and then 15 before the first answer, that answer records 12
        // and not 15.
        const Value sent = Value::record({{"country", mCurrent.country}, {"show", mCurrent.showCountry}});
        serverCall("Profile", "setProfile", {mCurrent.country, mCurrent.showCountry ? 1 : 0},
                   {this, &OptionsAvatar::onProfileSaved}, {}, sent);
    } else if (mCurrent.homeTown != mSaved.homeTown) {
        const std::string& playerID = core()->profileManager()->getUserID();
        serverCall("Depot", "setHomeTown", {playerID, mCurrent.homeTown}, {this, &OptionsAvatar::onHomeTownSaved}, {},
                   mCurrent.homeTown);
    }
}

void OptionsAvatar::onProfileSaved(const DataObject& answer) {
    const Value sent = answer.getAdditionalData();
    mSaved.country = sent["country"].toInt();
    mSaved.showCountry = sent["show"].toBool();
    const Ref<ProfileManager> profile = core()->profileManager();
    profile->setUserCountry(mSaved.country);
    // Tells listeners that the player's card has changed; the manager already holds the new
    // country by then.
    core()->dispatchEvent(CoreEvents::EVENT_VCARD, Value::record({{"userID", profile->getUserID()}}));
}

void OptionsAvatar::onHomeTownSaved(const DataObject& answer) {
    mSaved.homeTown = answer.getAdditionalData().toString();
    core()->profileManager()->setLocationID(mSaved.homeTown);
    if (const Ref<Region2D> region = core()->region2D())
        region->centerOnObject(core()->objectManager()->getCity(mSaved.homeTown), false, true);
}

void OptionsAvatar::onAccountData(const Value& answer) {
    const Value channels = answer[0]["newsletter"];
    // The account may list several channels; the switch stands for this one alone.
    const bool subscribed = std::ranges::any_of(
        channels.items(), [](const Value& channel) { return channel.toInt() == Lumerd::NEWSLETTER_CHANNEL; });
    const auto newsletter = require<FXSwitch>("mSwitchNewsletter");
    newsletter->setSwitchState(subscribed);
    newsletter->setVisible(true);
}

void OptionsAvatar::onNewsletterSaved() {
    require("mSwitchNewsletter")->setClickable(true);
}

void OptionsAvatar::onNewsletterRefused(bool subscribe) {
    // The switch goes back to what the lobby still holds, so that it does not show a choice that was not kept.
    const auto newsletter = require<FXSwitch>("mSwitchNewsletter");
    // `subscribe` is the refused choice, so its opposite is the state before the click.
    newsletter->setSwitchState(!subscribe);
    newsletter->setClickable(true);
}

void OptionsAvatar::dispose() {
    // The list may lie on the parent and not on this screen, so it is ended here by name.
    mList = kill(mList);
    mPasswordScreen = kill(mPasswordScreen);
    mEmailScreen = nullptr;
    mCityEntries.clear();
    mCountryEntries.clear();
    FXScreen::dispose();
}
