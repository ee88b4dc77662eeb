/*
 * Shows one row for each filter key and hands the key of the chosen row to the callback. A key is
 * turned into countries by a fixed table or tag by tag, and the translated country names make up
 * the label, by which the rows are also sorted.
 */
#include "screens/startflow/StartFlowWSFilter.h"

#include "base/Text.h"
#include "enums/browsergame/CountryIds.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/lang/LanguageUtils.h"

#include <algorithm>
#include <map>

namespace {

/// The "country" of the worlds that are open to all.
constexpr int ALL_COUNTRIES = CountryIds::NUM_COUNTRIES;
const std::vector<int> IBERIAN_COUNTRIES = {CountryIds::SPAIN, CountryIds::BRAZIL, CountryIds::ARGENTINA,
                                            CountryIds::PORTUGAL};

// Keys are matched as whole strings, so the two orders of the same pair of tags need an entry
// each.
const std::map<std::string, std::vector<int>> COUNTRIES_BY_KEY = {
    {"ii-II", {ALL_COUNTRIES}},
    {"es-ES", {CountryIds::SPAIN, CountryIds::ARGENTINA}},
    {"pt-PT", {CountryIds::PORTUGAL, CountryIds::BRAZIL}},
    {"pt-PT,es-ES", IBERIAN_COUNTRIES},
    {"es-ES,pt-PT", IBERIAN_COUNTRIES},
};

std::vector<int> countriesOf(const std::string& key) {
    // "es-ES" is in the table and gives Spain and Argentina. A key that is not, such as
    // "de-DE,fr-FR", is split and gives one country for each of its two tags.
    if (const auto fixed = COUNTRIES_BY_KEY.find(key); fixed != COUNTRIES_BY_KEY.end())
        return fixed->second;
    std::vector<int> countries;
    for (const std::string& tag : split(key, ","))
        countries.push_back(LanguageUtils::getCountryIDByLanguage(tag));
    return countries;
}

} // namespace

StartFlowWSFilter::StartFlowWSFilter(std::vector<std::string> keys, const Callback<const std::string&>& onChosen)
    : mKeys(std::move(keys)), mOnChosen(onChosen) {
    loadXML("startflow/StartFlowFilter.xml");
}

std::string StartFlowWSFilter::labelOf(const std::string& key) {
    if (key == LanguageUtils::PTR_LANG)
        return translate("IDS_II-II");
    std::vector<std::string> names;
    for (const int country : countriesOf(key))
        names.push_back(translate("IDS_COUNTRY_" + std::to_string(country)));
    return join(names, " / ");
}

void StartFlowWSFilter::onLoadComplete() {
    FXScreen::onLoadComplete();
    const Ref<FXListBox> list = require<FXListBox>("mLbResults");
    list->setAllowSelection(true);
    std::ranges::stable_sort(mKeys, {}, &StartFlowWSFilter::labelOf);
    for (const std::string& key : mKeys) {
        const Ref<FXElement> row = createElement("tUIContainerResult");
        row->require("mTextResult")->setText(labelOf(key));
        // The row carries the key itself, since the label is translated and does not lead back to
        // it.
        row->setData(key);
        list->addRow(row);
    }
}

void StartFlowWSFilter::onListBoxChange(FXListBox& list) {
    if (const Ref<FXElement> row = list.getSelectedRow()) {
        // The callback runs before the screen is disposed, so its owner has taken the new filter
        // by the time it hears that the popup is gone.
        mOnChosen(row->data().toString());
        dispose();
    }
}
