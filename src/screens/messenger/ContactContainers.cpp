/*
 * Builds the contact rows and fills in their names and pictures. The base row keeps the group and
 * id and hands both to the message button. A city row is complete once constructed, because the
 * city is at hand; friend and association rows ask a card manager in onCreate() and write the name
 * when the card arrives.
 */
#include "screens/messenger/ContactContainers.h"

#include "manager/comm/FriendData.h"
#include "manager/core/Core.h"
#include "manager/vcard/VCard.h"
#include "manager/vcard/VCardCorporation.h"
#include "manager/vcard/VCardManager.h"
#include "manager/vcard/VCardManagerCorporation.h"
#include "platform/display/Image.h"
#include "region/objects/City.h"
#include "screens/overlay/HudAvatar.h"
#include "system/UI/fxUI/FXImage.h"

namespace {

constexpr double PENDING_ALPHA = 0.5;

} // namespace

AbstractContactContainer::AbstractContactContainer(const FXScreen& screen, std::string_view templateName, int contType,
                                                   std::string id)
    : TemplateRow(screen, templateName, Value()), mContType(contType), mID(std::move(id)) {
    // Not every template needs this button. Its data names the contact by group and id, so a click
    // can be resolved from the button alone.
    if (const Ref<FXElement> message = getContainer()->searchElementByName("mBtMessage"))
        message->setData(Value::record({{"messageGroup", mContType}, {"id", mID}}));
}

ContactFriendContainer::ContactFriendContainer(const FXScreen& screen, const Ref<FriendData>& record)
    : AbstractContactContainer(screen, "tContainerContact", CONTACT_PLAYER, record->getID()), mRecord(record) {
    if (record->isFriendInvited())
        setAlpha(PENDING_ALPHA);
}

void ContactFriendContainer::onCreate() {
    AbstractContactContainer::onCreate();
    core()->vcardManager()->requestVCard(VCardDescriptor{
        .id = id(),
        .requestContainer = this,
        .containerFX = getContainer(),
        .cb = {this,
               [this](VCard& card, VCardRequest&) {
                   mRecord->setVCard(&card);
                   getContainer()->require("mTextChannel")->setLiteralText(card.getUserName());
                   // The picture changes only if the template has an image for it and the card
                   // brings an avatar; otherwise the template's own stays.
                   if (const Ref<FXImage> avatar = getContainer()->search<FXImage>("mImgOwner");
                       avatar && card.getLayer2DAvatar())
                       showCardAvatar(avatar, &card);
               }},
    });
}

ContactCityContainer::ContactCityContainer(const FXScreen& screen, const City& city)
    : AbstractContactContainer(screen, "tContainerContactDirectory", CONTACT_CITY, city.getID()) {
    getContainer()->require("mImgOwner")->setImage("Icons/IcoCity-64");
    getContainer()->require("mTextChannel")->setLiteralText(city.getName());
}

ContactAssociationContainer::ContactAssociationContainer(const FXScreen& screen, std::string associationID)
    : AbstractContactContainer(screen, "tContainerContactDirectory", CONTACT_ASSOCIATION, std::move(associationID)) {
    // Shown until showCard() finds an emblem, and kept if the card has none.
    getContainer()->require("mImgOwner")->setImage("Icons/IcoCorporation-64");
}

void ContactAssociationContainer::onCreate() {
    AbstractContactContainer::onCreate();
    const auto cards = core()->vcardCorporationManager();
    const Ref<VCardCorporation> card = cards->getVCard(id());
    // A card that has already loaded is shown at once instead of waiting for the answer. The
    // request follows in either case, and its callback runs showCard() again.
    if (card && !card->isLoading())
        showCard();
    cards->requestVCard(id(), {this, [this](VCardCorporation&) { showCard(); }});
}

// Looks the card up by id each time, so the early call and the callback share one path. Without a
// card the row stays as it is.
void ContactAssociationContainer::showCard() {
    const Ref<VCardCorporation> card = core()->vcardCorporationManager()->getVCard(id());
    if (!card)
        return;
    getContainer()->require("mTextChannel")->setLiteralText(card->getCorporationName());
    if (const Ref<Texture> emblem = card->getLayer2DEmblem())
        getContainer()->require<FXImage>("mImgOwner")->setImage(make<Image>(emblem));
}
