/*
 * Lists the offered languages by their translated names, filters them by the typed text and
 * applies the chosen one. The entries are built and sorted once on loading; each change of the
 * search text then rebuilds the rows from them. The pressed row is the only record of the choice,
 * so the OK button is updated after each refill and each click.
 */
#include "screens/startflow/StartFlowLanguageSelection.h"

#include "base/Text.h"
#include "platform/io/LocalStore.h"
#include "platform/services/DeviceLocale.h"
#include "platform/text/Unicode.h"
#include "screens/startflow/StartFlow.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXRadioButton.h"
#include "system/UI/fxUI/FXTextInput.h"
#include "system/basic/Globals.h"
#include "system/lang/LanguageUtils.h"

#include <algorithm>

StartFlowLanguageSelection::StartFlowLanguageSelection() {
    loadXML(isPortrait() ? "startflow/StartFlowLanguageSelectionMOB.xml" : "startflow/StartFlowLanguageSelection.xml");
}

std::string StartFlowLanguageSelection::preselection(const std::string& deviceLanguage) {
    const std::string language = split(deviceLanguage, "-").front();
    // English of any region goes to EN_GB below, not to the first code that happens to contain
    // "en".
    if (!language.empty() && language != "en") {
        for (const std::string_view code : LanguageUtils::SPOKEN) {
            // The region is cut off, so "de-AT" looks for "de". The first match wins, which makes
            // the order of SPOKEN matter.
            if (contains(code, language))
                return std::string(code);
        }
    }
    return LanguageUtils::EN_GB;
}

void StartFlowLanguageSelection::onLoadComplete() {
    Screen::onLoadComplete();
    // Needs at least one preferred language, as front() on an empty list is undefined.
    mPreselection = preselection(preferredLanguages().front());
    for (const std::string_view code : LanguageUtils::SPOKEN)
        mEntries.push_back({translate(LanguageUtils::nameTextId(code)), std::string(code)});
    // Sorted by what the player reads, not by code; equal labels keep the order of SPOKEN.
    std::ranges::stable_sort(mEntries, {}, &Entry::label);
    fillList("");
}

void StartFlowLanguageSelection::onTextInputChange(FXTextInput& input) {
    fillList(input.text());
}

void StartFlowLanguageSelection::fillList(const std::string& searchText) {
    const Ref<FXListBox> list = require<FXListBox>("mLbLanguages");
    list->clearData();
    for (const auto& [label, code] : mEntries) {
        // Three spellings are compared: "deu" finds "Deutsch" through its lower case and "DEU"
        // through its upper case, but "dEu" finds nothing.
        if (!contains(label, searchText) && !contains(unicode::toLowerCase(label), searchText) &&
            !contains(unicode::toUpperCase(label), searchText))
            continue;
        const auto row = createElement<FXRadioButton>("tUIComboboxRowCenter");
        row->require("mImgMore")->dispose();
        const Ref<FXElement> flag = row->require("mIconLeft");
        flag->setImage("Flags/" + std::to_string(LanguageUtils::getCountryIDByLanguage(code)));
        flag->setVisible(true);
        row->setText(label);
        // selectedCode reads the code back from here, as the label is only a translation.
        row->setData(code);
        // A refill presses the preselected language again, so a row clicked before typing does not
        // stay chosen.
        row->setPressed(code == mPreselection);
        list->addRow(row);
        row->updateState();
    }
    // A search that hides the preselected row leaves no row pressed, and OK must then be off.
    updateOkButton();
}

std::string StartFlowLanguageSelection::selectedCode() const {
    for (const Ref<FXElement>& row : require<FXListBox>("mLbLanguages")->getRows()) {
        if (row.as<FXButton>()->isPressed())
            return row->data().toString();
    }
    return {};
}

void StartFlowLanguageSelection::updateOkButton() {
    require("mBtOk")->setEnable(!selectedCode().empty());
}

void StartFlowLanguageSelection::onButtonClick(FXButton& button) {
    if (!button.hasName("mBtOk"))
        return Screen::onButtonClick(button);
    const std::string code = selectedCode();
    StartFlow::localData()->set(StartFlow::LANGUAGE, code);
    LaunchVars::set(LaunchVars::SKU, code);
    // The code is a local copy, so it is still there for changeLang once the screen is gone.
    dispose();
    StartFlow::ctrl()->changeLang(code);
}
