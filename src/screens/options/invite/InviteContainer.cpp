#include "screens/options/invite/InviteContainer.h"

#include "screens/options/invite/OptionsInviteFriends.h"
#include "system/UI/fxUI/FXScreen.h"
#include "system/lang/Locale.h"

InviteContainer::InviteContainer(const FXScreen& screen, const Value& invitation)
    : FXElement(screen.getLocalLibrary()) {
    const int status = invitation["status"].toInt();
    const Ref<FXElement> container = screen.createElement(
        status == OptionsInviteFriends::STATUS_ACTIVATED ? "tUIContainerBonus" : "tUIContainerInvited");
    setProperty(PROPERTY_WIDTH, container->getProperty(PROPERTY_WIDTH));
    setProperty(PROPERTY_HEIGHT, container->getProperty(PROPERTY_HEIGHT));
    setData(invitation);
    addChild(container);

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
