/*
 * Turns typed text into a list of names to pick from, or into a jump to a page of a ranking. The
 * text goes to AutoComplete, which comes back with entries, a failure or the news that nothing was
 * found. The entries are stored in the order of the rows, so the index of the chosen row finds its
 * entry. A choice tells the owner through its callbacks and then disposes the popup.
 */
#include "screens/controls/SearchPopup.h"

#include "base/GUIDUtil.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "manager/core/Core.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXTextInput.h"

#include <algorithm>

SearchPopup::SearchPopup(SearchOptions options) : mOptions(std::move(options)) {
    loadXML(sharedLayout(mOptions.isPrivateChatScreen ? "PrivateChat" : "Search"));
}

void SearchPopup::onLoadComplete() {
    Screen::onLoadComplete();
    mLb = require<FXListBox>("mLbResults");
    mLb->setAllowSelection(true);
    if (const Ref<FXElement> input = searchElementByName("mInputSearch")) {
        const bool findsAssociations = mOptions.serverInterface == "Corporation";
        input->setPropertyAndInvalidate(PROPERTY_TEXT, findsAssociations ? "IDS_SEARCH_CORP" : "IDS_SEARCH_PLAYER");
    }

    const Callback<const AutoComplete::Entries&> onFound{this, &SearchPopup::onSearchResult};
    const Callback<> onFailed{this, &SearchPopup::onSearchFail};
    const Callback<> onNothingFound{this, &SearchPopup::onSearchChange};
    mAutoComplete = registerChild(
        make<AutoComplete>(mOptions.serverInterface, mOptions.serverMethod, onFound, onFailed, onNothingFound));
    mAutoComplete->setLockedUserIds(mOptions.lockedIDs);
    // Asks with an empty text directly, past the minimum length that typed text has to meet.
    if (mOptions.showAllItemsByDefault) {
        setBusy(true);
        mAutoComplete->onTextChange("");
    }
}

void SearchPopup::setBusy(bool busy) {
    // A repeated call with the same state does nothing, so the preloader is added and removed once
    // for each busy spell.
    if (busy == std::exchange(mIsBusy, busy))
        return;
    const Ref<AbstractGameOverlay> hud = core()->gameOverlay();
    if (hud && busy)
        hud->addPreloaderToActiveScreen();
    else if (hud)
        hud->removePreloaderFromActiveScreen();
}

void SearchPopup::onTextInputChange(FXTextInput& input) {
    // The field can keep the keyboard while the popup slides out.
    if (isClosing())
        return;
    mText = input.text();
    // A number counts at any length, since it may be a rank: "7" is looked up, "ab" is not.
    if (utf16Length(mText) >= AutoComplete::MIN_NUM_CHARS || AutoComplete::isNumber(mText)) {
        mAutoComplete->onTextChange(mText);
    } else {
        mAutoComplete->cancel();
        setBusy(false);
        mLb->clearData();
        updateHint(false);
    }
}

/// The hint stands only over an empty list: to type more letters, or that the letters typed found nobody.
void SearchPopup::updateHint(bool foundNobody) {
    const Ref<FXElement> hint = searchElementByName("mTextHint");
    if (!hint)
        return;
    hint->setVisible(mLb->getNumRows() == 0);
    const bool findsAssociations = mOptions.serverInterface == "Corporation";
    hint->setText(!foundNobody        ? "IDS_PICKER_SEARCH_HINT"
                  : findsAssociations ? "IDS_PICKER_NO_ASSOCIATIONS"
                                      : "IDS_NO_PLAYERS_FOUND");
}

void SearchPopup::onSearchResult(const AutoComplete::Entries& entries) {
    setBusy(false);
    mSearchData = entries;
    mLb->clearData();
    for (const SearchEntry& entry : entries) {
        const Ref<FXElement> row = createElement("tUIContainerResult");
        row->require("mTextResult")->setLiteralText(entry.label);
        mLb->addRow(row);
    }
    // Every name found may be one that is left out, such as the player's own.
    updateHint(entries.empty());
}

void SearchPopup::onListBoxChange(FXListBox& list) {
    const SearchEntry entry = mSearchData.at(list.getSelectedRowIdx());
    // The empty GUID marks the typed number itself, which leads to a page instead of a person or
    // association.
    if (entry.id == NIL_GUID)
        onSearchChange();
    else
        mOptions.successCB(entry);
    dispose();
}

// Reached in two ways: nothing was found for the text, or the entry for the typed number was
// chosen. Text that is no number only changes the hint, and the popup stays open.
void SearchPopup::onSearchChange() {
    setBusy(false);
    if (!AutoComplete::isNumber(mText)) {
        updateHint(true);
        return;
    }
    // No ranking comes near the highest rank that a jump reaches, and the positions of the pages after it still count.
    const double rank = std::clamp<double>(parseNumber(mText), 1, MAX_JUMP_RANK);
    // Pages count from 0: ranks 1 to 5 give page 0, and rank 12 gives 11 / 5 = 2. A typed 0 has
    // been raised to 1 and also gives page 0.
    mOptions.changeCB((toInt32(rank) - 1) / PAGE_RANGE);
    dispose();
}

void SearchPopup::onSearchFail() {
    setBusy(false);
    mOptions.failCB();
}

void SearchPopup::dispose() {
    // Takes away a preloader that a query still under way has left on the screen.
    setBusy(false);
    mAutoComplete = kill(mAutoComplete);
    mLb = nullptr;
    mOptions = {};
    Screen::dispose();
}
