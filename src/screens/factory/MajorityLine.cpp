/*
 * Writes the majority line at once when there is no holder, and otherwise from the callback of a
 * card request.
 */
#include "screens/factory/MajorityLine.h"

#include "base/GUIDUtil.h"
#include "manager/core/Core.h"
#include "manager/vcard/VCardCorporation.h"
#include "manager/vcard/VCardManagerCorporation.h"
#include "platform/display/Image.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/lang/Locale.h"

void showMajorityLine(FXElement& screen, const std::string& associationID, const Ref<FXElement>& crest) {
    const auto text = screen.require("mTextMajority");
    // Hidden first, so the crest stays away without a majority, until the card comes, or if the
    // card has no emblem.
    crest->setVisible(false);
    if (associationID.empty() || associationID == NIL_GUID) {
        text->setText("IDS_NO_MAJORITY");
        return;
    }
    // Holds its own references, as it may run after this function has returned.
    const auto show = [text, crest](VCardCorporation& card) {
        text->setLiteralText(Locale::translate("IDS_TT_CORP_INVEST_50", {card.getCorporationName()}));
        if (const auto& emblem = card.getLayer2DEmblem()) {
            crest.as<FXImage>()->setImage(make<Image>(emblem));
            crest->setVisible(true);
        }
    };
    core()->vcardCorporationManager()->requestVCard(associationID, {&screen, show});
}
