/*
 * Fills a search row from a player's card and locks it unless the player is online, using the
 * status read at construction.
 */
#include "screens/chat/PrivateChatContainer.h"

#include "manager/vcard/VCard.h"
#include "screens/overlay/HudAvatar.h"
#include "system/UI/fxUI/FXImage.h"

PrivateChatContainer::PrivateChatContainer(const FXScreen& screen, SearchEntry entry, const VCard& card)
    : TemplateRow(screen, "tContainerContact", Value()), mEntry(std::move(entry)), mStatus(card.getUserStatus()) {
    const Ref<FXElement> row = getContainer();
    row->require("mTextChannel")->setLiteralText(card.getUserName());
    row->require("mImgOnline")->setImage(VCard::getStatusImage(mStatus));
    if (const Ref<FXImage> avatar = row->search<FXImage>("mImgAvatar"); avatar && card.getLayer2DAvatar())
        showCardAvatar(avatar, Ref<VCard>(const_cast<VCard*>(&card)));
    if (!online()) {
        // The state is set before it is fixed, so the row stays in its disabled look. The popup
        // checks online() again when a row is selected.
        setState("disabled");
        setFixedState(true);
        setClickable(false);
        row->setAlpha(0.5);
    }
}
