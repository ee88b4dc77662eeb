/*
 * Shows a player as a list row whose card is filled in from outside: `requestVCard` describes what
 * to load and where it goes, and `onVCard` finishes the row as the request's callback. Both read
 * the same record.
 */
#include "screens/lists/PlayerContainer.h"

#include "system/lang/Locale.h"

PlayerContainer::PlayerContainer(const FXScreen& screen, Value record, bool endgameTransportsList)
    : RankingRow(screen, endgameTransportsList ? "tUIContainerAvatarModified" : "tContainerAvatar", std::move(record)),
      mEndgameTransportsList(endgameTransportsList) {}

VCardDescriptor PlayerContainer::requestVCard() {
    const bool showsTitle = data()["showCorpTitle"].toBool();
    const bool showsEmblem = data()["showCorpEmblem"].toBool();

    VCardObject player;
    player.setPrestige(data()["prestige"].toInt());
    player.setShowPrestige(true);
    // Rank 0 stands for no rank and is left unset on the card.
    if (rank() != 0)
        player.setRank(rank());
    player.setShowCorporationTitle(showsTitle);
    player.setShowCorporationEmblem(showsEmblem);

    VCardDescriptor request{getPlayerID(), this, getContainer(), player, {this, &PlayerContainer::onVCard}};
    // Without a field of its own, the association's card would write over the player's.
    if (showsTitle && !showsEmblem)
        return request;
    VCardObjectCorporation association;
    association.setShowCorporationName(true);
    association.setShowCountry(false);
    // With the title off, the association's name goes to the status text, apart from the player's
    // fields.
    if (!showsTitle)
        association.setExtraNameField(require("mTextStatus"));
    if (showsEmblem)
        association.setExtraEmblemField(require("mImgAssociation"));
    request.corporation = {.containerFX = getContainer(), .vcardObject = association};
    return request;
}

void PlayerContainer::onVCard() {
    showRank(rank());
    if (mEndgameTransportsList) {
        const double delivered = data()["delivered"].toDouble();
        const double full = data()["full"].toDouble();
        const Ref<FXElement> bar = require("mBarRankings");
        // An amount of 0 for `full` gives an empty bar instead of a division by zero; 30 delivered
        // of 120 gives 25. The text shows the delivered amount, not the percentage.
        bar->setProgress(full > 0 ? delivered / full * 100 : 0);
        bar->setText(Locale::number(delivered));
        showPrestigePlus(data()["prestige"].toInt());
        setPartVisible("mTextPrestige", false);
        setPartVisible("mImgPrestige", false);
    }
    setPartVisible("mImgIcon", false);
}
