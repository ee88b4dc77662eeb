/*
 * Searches players by name for a private conversation. The base popup delivers the matches, and
 * each gets a row as soon as its card is there. A choice or the close button ends the search
 * through one of the two callbacks taken from the options.
 */
#include "screens/chat/PrivateChat.h"

#include "base/GUIDUtil.h"
#include "manager/core/Core.h"
#include "manager/vcard/VCard.h"
#include "manager/vcard/VCardManager.h"
#include "screens/chat/PrivateChatContainer.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"

PrivateChat::PrivateChat(SearchOptions options)
    : SearchPopup([&] {
          options.isPrivateChatScreen = true;
          return options;
      }()),
      mOnChosen(options.successCB), mOnClosed(options.failCB) {}

/// Rows come as the cards do, so a player whose card is in comes first. A card of an earlier search still adds its
/// row, which keeps its own result.
void PrivateChat::onSearchResult(const AutoComplete::Entries& entries) {
    // The base is given no entries, so that the rows come from the cards below.
    SearchPopup::onSearchResult({});
    mSearchData = entries;
    const auto cards = core()->vcardManager();
    for (const SearchEntry& entry : entries) {
        if (entry.id == NIL_GUID)
            continue;
        const Ref<VCard> card = cards->getVCard(entry.id);
        if (card && !card->isLoading())
            addRow(entry, *card);
        else
            cards->requestVCard(entry.id, {this, [this, entry](VCard& arrived) { addRow(entry, arrived); }});
    }
}

void PrivateChat::addRow(const SearchEntry& entry, VCard& card) {
    // A card can arrive after the popup has closed or its list has gone.
    if (!mLb || isClosing())
        return;
    mLb->addRow(make<PrivateChatContainer>(*this, entry, card));
    if (const Ref<FXElement> hint = searchElementByName("mTextHint"))
        hint->setVisible(false);
}

void PrivateChat::onListBoxChange(FXListBox& list) {
    const Ref<PrivateChatContainer> row = list.getSelectedRow().as<PrivateChatContainer>();
    if (!row || !row->online() || row->entry().id == NIL_GUID)
        return;
    // Both are copied first, because dispose() empties the callback and lets go of the list that
    // holds the row.
    const SearchEntry chosen = row->entry();
    const Callback<const SearchEntry&> onChosen = mOnChosen;
    dispose();
    onChosen(chosen);
}

void PrivateChat::onButtonClick(FXButton& button) {
    // Called before the base handles the click, since a dispose() there would empty the callback.
    if (button.hasName("mBtClose"))
        mOnClosed();
    SearchPopup::onButtonClick(button);
}

void PrivateChat::dispose() {
    mOnChosen = {};
    mOnClosed = {};
    SearchPopup::dispose();
}
