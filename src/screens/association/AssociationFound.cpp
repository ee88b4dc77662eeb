/*
 * Fills in and sends the form for a new association or for changes to the player's own. The load
 * handler sets up the crest preview, the texts, the cities and the countries. Choices of city,
 * country and crest come back from child screens and are kept in members, while the name and
 * description stay in their inputs until the form is sent. A completed request closes an open
 * list, calls the caller back and then disposes the form, in that order.
 */
#include "screens/association/AssociationFound.h"

#include "manager/association/CorporationData.h"
#include "manager/association/CorporationManager.h"
#include "manager/core/Core.h"
#include "manager/interfaces/SMSData.h"
#include "manager/profile/ProfileManager.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "screens/association/AssociationCrest.h"
#include "screens/association/AssociationCrestConfig.h"
#include "screens/association/AssociationCrestPreview.h"
#include "screens/association/AssociationRules.h"
#include "screens/association/Filter.h"
#include "screens/base/Popup.h"
#include "screens/controls/FilterScreen.h"
#include "screens/overlay/SMSWidget.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXDefaultTextInput.h"
#include "system/lang/Locale.h"

#include <algorithm>

namespace {

using Config = AssociationCrestConfig;

constexpr const char* CITY_ICON = "Icons/IcoCity-64";

Ref<CorporationManager> associations() {
    return core()->corporationManager();
}

} // namespace

AssociationFound::AssociationFound(const Callback<>& onDone, bool edit) : Screen(true), mOnDone(onDone), mEdit(edit) {
    loadXML(sharedLayout("AssociationFound"));
}

AssociationFound::~AssociationFound() = default;

void AssociationFound::onLoadComplete() {
    Screen::onLoadComplete();
    mPreview = registerChild(make<AssociationCrestPreview>());
    mPreview->localLib(getLocalLibrary());
    mPreview->renderTarget(require("mMarkerCrest"));
    mPreview->createContainer();

    const bool hasAssociation = associations()->hasCorporation();
    // Edit mode without an association has no emblem to load, so it starts with a random crest,
    // the hint and a disabled button, just like founding.
    if (mEdit && hasAssociation) {
        mCrest = Config::toPictureNumbering(associations()->getEmblem());
    } else {
        mCrest = Config::getRandomEmblemData(Config::OUTLINE_LENGTH, Config::PATTERN_LENGTH, Config::SYMBOL_LENGTH);
        require("mHint")->setVisible(true);
        // The button still has its first name here; the renaming for edit mode has to come after
        // this.
        require("mBtFound")->setEnable(false);
    }
    drawCrest();
    if (const Ref<FXElement> label = searchElementByName("mLabel"))
        label->setText("IDS_FOUND_CORP");

    if (mEdit) {
        // The same button saves, under the name that says so.
        const Ref<FXElement> button = require("mBtFound");
        button->setText("IDS_SAVE");
        // The name decides what a click does: onButtonClick() sends a change for this one and a
        // founding for the old one. Later code must go through actionButton() to find the button
        // under either name.
        button->setName("mBtSave");
    }
    const auto name = require<FXDefaultTextInput>("mInputName");
    name->setMaxChars(AssociationRules::MAX_CHARS_NAME);
    name->setAlign("left");
    const auto description = require<FXDefaultTextInput>("mInputDescription");
    description->setWordWrap(true);
    description->setMaxChars(AssociationRules::MAX_CHARS_DESCRIPTION);
    if (mEdit && hasAssociation) {
        name->setText(associations()->getName());
        // The handler is called directly to bring the hint and the button in line with the stored
        // name.
        onTextInputChange(*name);
        description->setText(associations()->getCorporationData()->getDescription());
    }

    buildCities();
    buildCountries();
    // Held as text because showCountry() compares it with the items' IDs as text. send() turns it
    // back with std::stoi, which throws if the text does not begin with a number.
    mCountry = hasAssociation ? std::to_string(associations()->getCountry()) : "0";
    showCountry();
}

void AssociationFound::drawCrest() {
    const auto layer = [&](int id, const char* path, EmblemData::ColorIndex slot) {
        // No list is passed, so the preview chooses the layer by its path. Both it and the form
        // use picture numbering, so the ids need no conversion.
        mPreview->renderPreview({.id = id,
                                 .path = path,
                                 .color = static_cast<std::uint32_t>(mCrest.getColor(slot)),
                                 .width = SMALL_CREST,
                                 .height = SMALL_CREST});
    };
    layer(mCrest.getBackground(), Config::CREST_PATH, EmblemData::COLOR_BACKGROUND);
    layer(mCrest.getPattern(), Config::PATTERN_PATH, EmblemData::COLOR_PATTERN);
    layer(mCrest.getIcon(), Config::SYMBOL_PATH, EmblemData::COLOR_ICON);
}

// Uses the association's home town when there is one, else the player's own location. The home
// city is placed ahead of the cities sorted by name, and is the one entry with an icon.
void AssociationFound::buildCities() {
    const std::string homeID =
        associations()->hasCorporation() ? associations()->getHomeTown() : core()->profileManager()->getLocationID();
    std::vector<Ref<City>> cities = core()->objectManager()->getCitiesSortByType(0);
    // UTF-8 in byte order sorts as the code units do.
    std::ranges::stable_sort(cities, {}, [](const Ref<City>& city) { return city->getName(); });
    mCityItems.clear();
    if (const Ref<City> home = core()->objectManager()->getCity(homeID)) {
        mHomeTown = home->getID();
        require("mTextCity")->setLiteralText(home->getName());
        mCityItems.push_back(Value::record({{"label", home->getName()},
                                            {"ID", home->getID()},
                                            {"type", TYPE_CITY},
                                            {"extraIcon", CITY_ICON},
                                            {"isName", true}}));
    }
    for (const Ref<City>& city : cities) {
        // The home city is already at the top, so it is skipped here to avoid listing it twice.
        if (city->getID() != mHomeTown) {
            mCityItems.push_back(Value::record(
                {{"label", city->getName()}, {"ID", city->getID()}, {"type", TYPE_CITY}, {"isName", true}}));
        }
    }
}

void AssociationFound::buildCountries() {
    mCountryItems = Filter::countryList();
    // front() requires a list with at least one entry.
    mCountryItems.front().set("label", Locale::translate("IDS_COUNTRY_0"));
    // onChosen() serves both lists and tells them apart by this tag.
    for (Value& item : mCountryItems)
        item.set("type", TYPE_COUNTRY);
}

void AssociationFound::showCountry() {
    const auto found =
        std::ranges::find_if(mCountryItems, [&](const Value& item) { return item["ID"].toString() == mCountry; });
    // An ID without a match leaves the shown text as it was.
    if (found != mCountryItems.end())
        require("mTextCountry")->setLiteralText((*found)["label"].toString());
}

Ref<FXElement> AssociationFound::actionButton() const {
    // Searched without require(), because this name exists only once edit mode has renamed the
    // button.
    if (const Ref<FXElement> save = searchElementByName("mBtSave"))
        return save;
    return require("mBtFound");
}

void AssociationFound::onTextInputChange(FXTextInput& input) {
    // Other inputs, such as the description, have no say in the hint or the button.
    if (!input.hasName("mInputName"))
        return;
    // Blanks count as typed: the name is only judged when it is sent.
    const bool typed = !static_cast<FXDefaultTextInput&>(input).enteredText().empty();
    require("mHint")->setVisible(!typed);
    actionButton()->setEnable(typed);
}

void AssociationFound::send(Request kind) {
    // The trimmed name is both the one checked and the one sent, while the description goes out as
    // entered. An invalid name ends the attempt with the form still open, so the player can
    // correct it.
    const std::string name = AssociationRules::trimName(require<FXDefaultTextInput>("mInputName")->enteredText());
    if (!AssociationRules::isValidName(name)) {
        Popup::showPopup("IDS_MESSAGE_CAPTION_INVALID_NAME");
        return;
    }
    // Kept for onCompleted(), which serves both kinds of request and is not told which one has
    // finished.
    mRequest = kind;
    // The emblem goes back to server numbering here: picture 0 is sent as 1, and none, -1, as 0.
    // mCrest itself stays in picture numbering for the preview and the editor.
    const CorporationCharter charter{.name = name,
                                     .description = require<FXDefaultTextInput>("mInputDescription")->enteredText(),
                                     .emblem = Config::toServerNumbering(mCrest),
                                     .homeTown = mHomeTown,
                                     .country = std::stoi(mCountry)};
    // The callback is this form's: one that arrives after it closed is dropped with it.
    const Callback<> done{this, &AssociationFound::onCompleted};
    if (kind == Request::FOUND)
        associations()->foundCorporation(charter, done);
    else
        associations()->changeCorporation(charter, done);
}

void AssociationFound::onCompleted() {
    // An answer that comes while the form is closing brings neither the message nor the callback.
    if (isClosing())
        return;
    if (mRequest == Request::FOUND)
        core()->smsWidget()->addSMS(SMSData::NEWSPAPER_HEADLINE_6);
    // Taken out of the member first, because dispose() clears mOnDone. The exchange also leaves
    // the member empty, so the callback cannot run a second time.
    const Callback<> onDone = std::exchange(mOnDone, {});
    closeList();
    if (onDone)
        onDone();
    dispose();
}

void AssociationFound::openList(bool cities) {
    // The city and country lists share mList, so a click on either button is ignored while one is
    // open.
    if (mList)
        return;
    mList = make<FilterScreen>(FilterScreen::TEXT_MODE);
    mList->setItems(cities ? mCityItems : mCountryItems);
    registerEventListener(mList, FilterScreen::ITEM_IS_CHOSEN, {this, &AssociationFound::onChosen});
    // Handles a list that closes by itself: without clearing mList here, openList() would refuse
    // to open another. When the form closes the list, closeList() has already released this
    // listener.
    registerEventListener(mList, FilterScreen::DISPOSE_EVENT, {this, [this] {
                                                                   if (mList)
                                                                       releaseEventListeners(mList);
                                                                   mList = nullptr;
                                                               }});
    addChild(mList);
}

void AssociationFound::onChosen(Event& event) {
    const Value item = event.getParam();
    if (item["type"].toString() == TYPE_CITY) {
        mHomeTown = item["ID"].toString();
        require("mTextCity")->setLiteralText(item["label"].toString());
    } else {
        mCountry = item["ID"].toString();
        showCountry();
    }
    closeList();
}

void AssociationFound::closeList() {
    // The member is emptied before the list is killed, so a repeated call finds nothing to do.
    if (const Ref<FilterScreen> list = std::exchange(mList, nullptr)) {
        releaseEventListeners(list);
        kill(list);
    }
}

void AssociationFound::openCrestEditor() {
    if (mEditor)
        return;
    // The editor gets the crest in picture numbering and returns a saved one through
    // onCrestSaved().
    mEditor = make<AssociationCrest>(AssociationCrest::Saved{this, &AssociationFound::onCrestSaved}, mCrest);
    // The inputs stay hidden until the editor reports its disposal, whether or not a crest was
    // saved.
    showInputs(false);
    // The editor becomes a child only after it has loaded. The check covers an editor that has
    // been let go of by then.
    registerEventListener(mEditor, FXScreen::SCREEN_LOADED, {this, [this] {
                                                                 if (mEditor)
                                                                     addChild(mEditor);
                                                             }});
    registerEventListener(mEditor, FXScreen::SCREEN_DISPOSED, {this, [this] {
                                                                   if (mEditor)
                                                                       releaseEventListeners(mEditor);
                                                                   mEditor = nullptr;
                                                                   showInputs(true);
                                                               }});
}

void AssociationFound::onCrestSaved(const EmblemData& crest) {
    // The new crest changes only this form; the manager receives it when the form is sent.
    mCrest = crest;
    drawCrest();
}

void AssociationFound::showInputs(bool shown) {
    require("mInputName")->setVisible(shown);
    require("mInputDescription")->setVisible(shown);
}

void AssociationFound::onButtonClick(FXButton& button) {
    if (button.hasName("mBtFound"))
        send(Request::FOUND);
    else if (button.hasName("mBtSave"))
        send(Request::CHANGE);
    else if (button.hasName("mBtCity"))
        openList(true);
    else if (button.hasName("mBtCountry"))
        openList(false);
    else if (button.hasName("mBtCrest"))
        openCrestEditor();
    else
        Screen::onButtonClick(button);
}

void AssociationFound::onClose() {
    mOnDone = {};
    dispose();
}

void AssociationFound::dispose() {
    mOnDone = {};
    closeList();
    if (const Ref<AssociationCrest> editor = std::exchange(mEditor, nullptr)) {
        // Released before the kill, so the editor's disposal does not run the handler that shows
        // the inputs again on a form being taken down.
        releaseEventListeners(editor);
        kill(editor);
    }
    if (mPreview)
        mPreview = kill(mPreview);
    Screen::dispose();
}
