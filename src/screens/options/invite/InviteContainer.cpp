#include "screens/options/invite/InviteContainer.h"

#include "screens/options/invite/OptionsInviteFriends.h"
#include "system/UI/fxUI/FXScreen.h"
#include "system/lang/Locale.h"

namespace {

/// A friend who plays has a row of its own, with the button to the bonuses.
std::string_view templateFor(int status) {
    return status == OptionsInviteFriends::STATUS_ACTIVATED ? "tUIContainerBonus" : "tUIContainerInvited";
}

} // namespace

InviteContainer::InviteContainer(const FXScreen& screen, const Value& invitation)
    : TemplateRow(screen, templateFor(invitation["status"].toInt()), invitation) {
    const int status = invitation["status"].toInt();
    const Ref<FXElement> container = getContainer();

    // The address is the player's own entry, never markup.
    container->require("mTextName")->setLiteralText(invitation["invitedEmail"].toString());
    const char* moment = status == OptionsInviteFriends::STATUS_INVITED      ? "invitingTime"
                         : status == OptionsInviteFriends::STATUS_REGISTERED ? "joinTime"
                                                                             : nullptr;
    if (moment)
        container->require("mTextDate")
            ->setText(Locale::translate("IDS_INVITE_FRIENDS_INVITED_DATE",
                                        {Locale::date(Locale::getDate(invitation[moment].toDouble()))}));
}
