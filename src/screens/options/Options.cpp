/*
 * Runs the settings screen and switches between the pages it hosts. The list from pages() decides
 * which buttons stay, which page a tap opens and which button is marked. mActiveScreen holds the
 * open page and mFilterScreen the language list, and opening one closes the other. A page that
 * goes away reports through SCREEN_DISPOSED, upon which the pointer and the button's mark are
 * cleared. A new language is stored only after a confirmation and takes effect once the options
 * are saved.
 */
#include "screens/options/Options.h"

#include "base/Text.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/options/OptionTypes.h"
#include "manager/options/OptionsManager.h"
#include "platform/io/LocalStore.h"
#include "screens/base/Popup.h"
#include "screens/controls/FilterScreen.h"
#include "screens/options/OptionsAudio.h"
#include "screens/options/OptionsMap.h"
#include "screens/options/OptionsNotifications.h"
#include "screens/options/account/OptionsAvatar.h"
#include "screens/options/account/OptionsCollectGold.h"
#include "screens/options/account/OptionsGoldTransfer.h"
#include "screens/options/codes/OptionsRedeemCode.h"
#include "screens/options/invite/OptionsInviteFriends.h"
#include "screens/options/sitter/OptionsSitter.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXSwitch.h"
#include "system/lang/LanguageUtils.h"
#include "system/lang/Locale.h"

namespace {

/// Every page button of the layout, whether or not its page exists yet.
constexpr std::string_view PAGE_BUTTONS[] = {
    "mBtAvatar", "mBtMap",        "mBtAudio",        "mBtNotifications", "mBtInviteFriends",
    "mBtSitter", "mBtRedeemCode", "mBtTransferGold", "mBtCollectGold",
};

/// Shows a page's button selected while its page is open. The look is held by the button's selected flag rather than
/// a fixed state, as a fixed button takes no taps and a tap on the open page's button opens it afresh.
void markSelected(const Ref<FXButton>& button, bool selected) {
    // Callers find the button by a search of the layout, which may come back empty.
    if (!button)
        return;
    button->setPressed(selected);
    button->updateState();
}

} // namespace

std::vector<Options::Page> Options::pages() {
    // A page is one line here; its button in the layout shows once the line is in.
    std::vector<Page> pages = {
        {"mBtAvatar", screenClass<OptionsAvatar>()},
        {"mBtMap", screenClass<OptionsMap>()},
        {"mBtAudio", screenClass<OptionsAudio>()},
        {"mBtNotifications", screenClass<OptionsNotifications>()},
        {"mBtInviteFriends", screenClass<OptionsInviteFriends>()},
        {"mBtSitter", screenClass<OptionsSitter>()},
        {"mBtRedeemCode", screenClass<OptionsRedeemCode>()},
    };
    // On such a server the list ends after seven entries, so onLoadComplete hides the buttons of
    // the two gold pages.
    if (!core()->gameManager()->isPtrServer()) {
        pages.push_back({"mBtTransferGold", screenClass<OptionsGoldTransfer>()});
        pages.push_back({"mBtCollectGold", screenClass<OptionsCollectGold>()});
    }
    return pages;
}

// mOldLanguage serves twice: it finds the row to preselect here, and onLanguageChosen uses it to
// ignore a choice that changes nothing.
Options::Options(int screenToOpen)
    : mScreenMap(pages()), mScreenToOpen(screenToOpen),
      mOldLanguage(core()->optionsManager()->getOption(OptionTypes::LANGUAGE).toString()) {
    // The same languages as at the first launch, whichever the world names.
    for (const std::string_view code : LanguageUtils::SPOKEN) {
        // The size before the push is the index the entry is about to get: if the third code
        // matches, two entries are in and the index is 2. Without a match it stays -1.
        if (code == mOldLanguage)
            mSelectedLanguage = int(mLanguageItems.size());
        mLanguageItems.push_back(Value::record({{"label", LanguageUtils::nameTextId(code)}, {"type", code}}));
    }
    // Loading comes last, so the members are filled before onLoadComplete can use them.
    loadXML(sharedLayout("Options"));
}

Options::~Options() = default;

void Options::onLoadComplete() {
    Screen::onLoadComplete();
    showLanguage();

    double settingsHeight = 0;
    for (const std::string_view name : PAGE_BUTTONS) {
        const bool hasPage = std::ranges::any_of(mScreenMap, [name](const Page& page) { return page.button == name; });
        const Ref<FXElement> button = searchElementByName(name);
        if (button && !hasPage) {
            button->setVisible(false);
            button->setHeight(0);
        }
        // A hidden button has been set to height 0 and a missing one counts as 0. With nine
        // buttons of 100 and two of them hidden, the group becomes 700 high.
        settingsHeight += button ? button->height() : 0;
    }
    // What follows the group moves up by the buttons that are hidden.
    require("mGroupSettings")->setHeight(settingsHeight);

    // Any other value, such as the default -1, opens nothing. The button and its page must both
    // exist, as openPage needs the one to mark and the other to create.
    if (mScreenToOpen == OPTIONS_SCREEN_MAP || mScreenToOpen == OPTIONS_SCREEN_INVITE) {
        const std::string_view name = mScreenToOpen == OPTIONS_SCREEN_MAP ? "mBtMap" : "mBtInviteFriends";
        const auto page = std::ranges::find(mScreenMap, name, &Page::button);
        if (const Ref<FXButton> button = search<FXButton>(name); button && page != mScreenMap.end())
            openPage(*button, page->screen);
    }

    if (const Ref<FXSwitch> chat = search<FXSwitch>("mSwitchChat")) {
        chat->setSwitchState(core()->optionsManager()->getBoolOption(OptionTypes::SHOW_CHAT));
    }
    if (const Ref<FXElement> invite = searchElementByName("mBtInviteFriends"))
        invite->setEnable(!core()->gameManager()->isEndgame());
}

// The account's option comes first and the locally stored language is the fallback. If neither
// gives a code, or the name has no text in the locale, the label keeps what the layout gave it.
void Options::showLanguage() {
    Value language = core()->optionsManager()->getOption(OptionTypes::LANGUAGE);
    if (language.isNone() || language.toString().empty())
        language = LocalStore::open(LocalStore::LOCAL_DATA)->get("language");
    const std::string label = LanguageUtils::nameTextId(language.toString());
    if (!language.isNone() && !language.toString().empty() && Locale::exists(label))
        require("mTextCity")->setText(label);
}

// The listeners are registered before the page is added, so a load or disposal set off by adding
// it is not missed.
void Options::addScreen(const Ref<FXScreen>& screen) {
    registerEventListener(screen, SCREEN_DISPOSED, {this, &Options::onPageClosed});
    registerEventListener(screen, SCREEN_LOADED, {this, &Options::onPageLoaded});
    // In landscape the page stands beside the buttons; in portrait it covers them until it closes.
    if (!isPortrait())
        screen->setX(width());
    addChild(screen);
}

void Options::onButtonClick(FXButton& button) {
    if (button.hasName("mBtLanguage")) {
        // A tap while the list is open does not create a second one.
        if (!mFilterScreen)
            openLanguageChooser();
    } else if (button.hasName("mBtLogOut")) {
        confirmLogout();
    } else if (const auto page = std::ranges::find_if(
                   mScreenMap, [&button](const Page& entry) { return button.hasName(entry.button); });
               page != mScreenMap.end()) {
        openPage(button, page->screen);
    }
    if (mFilterScreen && mFilterScreen->isValid()) {
        registerEventListener(mFilterScreen, FilterScreen::ITEM_IS_CHOSEN, {this, &Options::onLanguageChosen});
        registerEventListener(mFilterScreen, DESTROY_EVENT, {this, &Options::onChooserGone});
        addChild(mFilterScreen);
    }
    Screen::onButtonClick(button);
}

void Options::closePage() {
    // The member is emptied before the page is disposed. When onPageClosed hears of the disposal,
    // it then finds no open page, and a nested call to closePage ends here. A page that is no
    // longer valid is only forgotten.
    if (const Ref<FXScreen> open = std::exchange(mActiveScreen, nullptr); open && open->isValid()) {
        for (const Page& entry : mScreenMap)
            if (entry.screen.isInstance(*open))
                markSelected(search<FXButton>(entry.button), false);
        open->dispose();
    }
}

// Replaces whatever is open with a new instance of the page, even if it is of the same kind.
void Options::openPage(FXButton& button, const ScreenClass& page) {
    // A page and the language list take the same place beside the options: one replaces the other.
    closeLanguageChooser();
    closePage();
    mActiveScreen = page.create();
    addScreen(mActiveScreen);
    // Marking has to come after closePage: when a page is reopened, old and new share one button,
    // and the other order would leave it unmarked.
    markSelected(Ref<FXButton>(&button), true);
}

void Options::onPageClosed(Event& event) {
    const Ref<FXScreen> closed = event.getParam().as<FXScreen>();
    if (!closed)
        return;
    releaseEventListener(closed, SCREEN_DISPOSED, {this, &Options::onPageClosed});
    // The report may concern a page that has already been replaced, and its successor must then
    // stay the active one.
    if (closed == mActiveScreen)
        mActiveScreen = nullptr;
    for (const Page& entry : mScreenMap) {
        // A page that was replaced by one of its own kind leaves its button to the new one.
        const bool stillOpen = mActiveScreen && entry.screen.isInstance(*mActiveScreen);
        if (entry.screen.isInstance(*closed) && !stillOpen)
            markSelected(search<FXButton>(entry.button), false);
    }
}

// Each page reports its loading once, so the listener is dropped at the first event. The one for
// SCREEN_DISPOSED stays until the page closes.
void Options::onPageLoaded(Event& event) {
    if (const Ref<FXScreen> loaded = event.getParam().as<FXScreen>())
        releaseEventListener(loaded, SCREEN_LOADED, {this, &Options::onPageLoaded});
}

void Options::onSwitchClick(FXSwitch& element) {
    if (element.hasName("mSwitchChat"))
        core()->optionsManager()->setOption(OptionTypes::SHOW_CHAT, element.getSwitchState() ? 1 : 0, true);
    Screen::onSwitchClick(element);
}

// Only creates and fills the list, after clearing the place of an open page. onButtonClick then
// attaches the listeners and adds it to the screen.
void Options::openLanguageChooser() {
    closePage();
    mFilterScreen = make<FilterScreen>();
    mFilterScreen->setTitle("IDS_START_LANGUAGE");
    mFilterScreen->setItems(mLanguageItems);
    mFilterScreen->setDefaultItem(mSelectedLanguage);
}

void Options::onLanguageChosen(Event& event) {
    const std::string code = event.getParam()["type"].toString();
    // Choosing the language already in use brings no popup and leaves the list open.
    if (code == mOldLanguage)
        return;
    const std::string name = translate(LanguageUtils::nameTextId(code));
    // The code is captured by value, as the event it came from may be gone when the player
    // answers.
    const auto onOk = [this, code] {
        const Ref<OptionsManager> options = core()->optionsManager();
        options->setOption(OptionTypes::LANGUAGE, code);
        // The language changes only in the callback of the save, so the new choice is stored
        // before the game acts on it. The list is closed first, while this screen still stands.
        options->saveOptions({this, [this] {
                                  closeLanguageChooser();
                                  core()->gameManager()->changeLanguage(
                                      core()->optionsManager()->getOption(OptionTypes::LANGUAGE).toString());
                              }});
    };
    // Nothing has been stored up to here, so a refusal only has to close the list.
    Popup::showPopup(translate("IDS_CHANGE_LANG_TEXT_MOB", {name}),
                     {.okCB = {this, onOk},
                      .noCB = {this, &Options::closeLanguageChooser},
                      .screenFile = Popup::CONFIRMATION,
                      .okLabel = translate("IDS_OK"),
                      .cancelLabel = translate("IDS_CANCEL"),
                      .container = isPortrait() ? Ref<FXElement>(this) : nullptr});
}

// Runs both when the list is destroyed by itself and from closeLanguageChooser. The check for null
// makes a second run do nothing. The listeners go first, since releasing them needs the pointer.
void Options::onChooserGone() {
    if (mFilterScreen) {
        releaseEventListener(mFilterScreen, FilterScreen::ITEM_IS_CHOSEN, {this, &Options::onLanguageChosen});
        releaseEventListener(mFilterScreen, DESTROY_EVENT, {this, &Options::onChooserGone});
    }
    mFilterScreen = nullptr;
}

void Options::closeLanguageChooser() {
    // The local reference keeps the list alive, because onChooserGone empties the member. With the
    // listeners released before the kill, its DESTROY_EVENT no longer comes back here.
    if (const Ref<FilterScreen> chooser = mFilterScreen) {
        onChooserGone();
        kill(chooser);
    }
}

void Options::confirmLogout() {
    // Only a yes has a callback; a no leaves the settings as they are.
    Popup::showPopup("IDS_MESSAGE_TEXT_LOGOUT", {.okCB = {this, [] { core()->restartGame(true); }},
                                                 .screenFile = Popup::CONFIRMATION,
                                                 .okLabel = translate("IDS_YES"),
                                                 .cancelLabel = translate("IDS_NO"),
                                                 .container = isPortrait() ? Ref<FXElement>(this) : nullptr});
}

// The list and the page are taken down before the base class disposes of the screen that hosts
// them.
void Options::dispose() {
    closeLanguageChooser();
    kill(std::exchange(mActiveScreen, nullptr));
    Screen::dispose();
}
