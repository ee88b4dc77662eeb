/*
 * Draws worker, auction and bidder data into boxes whose layout elements the caller supplies. The
 * base class writes what the worker boxes share, and the final classes add a contract length, a
 * bid or a countdown. A box hides or shows children by name, so the layout must contain those
 * fetched with require(). Disposing a box drops its element, after which it must not be filled
 * again.
 */
#include "screens/association/PersonalityRows.h"

#include "base/GUIDUtil.h"
#include "manager/association/AssociationPersonalityMapping.h"
#include "manager/association/PersonalityData.h"
#include "manager/association/PersonalityDataAuction.h"
#include "manager/association/PersonalityDataOwn.h"
#include "manager/association/PersonalityManager.h"
#include "manager/core/Core.h"
#include "manager/vcard/VCardManagerCorporation.h"
#include "system/UI/fxUI/FXElement.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/lang/Locale.h"
#include "utils/timer/CountDown.h"

namespace {

// Taken off an announced auction's remaining time, so its countdown leaves out the bidding phase:
// 14,400 seconds remaining are shown as 3,600.
constexpr int BIDDING_SECONDS = 10'800;

} // namespace

void AbstractPersonalityContainer::addEffectImage(FXElement& image, int type, int use) {
    // An empty icon name leaves the image that the element already has.
    if (const std::string icon = AssociationPersonalityMapping::effectIconOf(type, use); !icon.empty())
        image.setImage(icon);
}

void AbstractPersonalityContainer::loadPortrait(const std::string& path) {
    // The portrait is optional: it is searched for, not required, so a layout without the marker
    // still works.
    const Ref<FXImage> portrait = mElement->searchElementByName("mMarkerPortrait").as<FXImage>();
    if (!portrait || path.empty())
        return;
    // The portrait is shown only from the callback. The lambda holds its own reference, so it does
    // not depend on mElement, which dispose() clears.
    portrait->setPng(core()->appURL() + path, {this, [portrait] { portrait->setVisible(true); }});
}

// Both lines carry the same effect name and differ only in the icon, chosen by the first or the
// second use. A second use of 0 means that there is no second line.
void AbstractPersonalityContainer::fillEffectLines(const PersonalityData& worker) {
    mElement->require("mTextName")->setLiteralText(worker.getName());
    mElement->require("mTextEffect00")->setLiteralText(worker.getEffectName());
    addEffectImage(*mElement->require("mMarkerIcon00"), worker.getType(), worker.getUse1());
    // A box is filled again with other workers, so the second line is decided on every fill.
    const bool twoGoods = worker.getUse2() != 0;
    mElement->require("mTextEffect01")->setVisible(twoGoods);
    mElement->require("mMarkerIcon01")->setVisible(twoGoods);
    if (twoGoods) {
        mElement->require("mTextEffect01")->setLiteralText(worker.getEffectName());
        addEffectImage(*mElement->require("mMarkerIcon01"), worker.getType(), worker.getUse2());
    }
    loadPortrait(AssociationPersonalityMapping::portraitOf(worker.getPersonalityID()));
}

void AbstractPersonalityContainer::dispose() {
    mElement = nullptr;
    RootObject::dispose();
}

ContainerAuctionActive::ContainerAuctionActive(const Ref<FXElement>& element,
                                               const Ref<PersonalityDataAuction>& auction)
    : AbstractPersonalityContainer(element) {
    updateContainer(auction);
}

void ContainerAuctionActive::updateContainer(const Ref<PersonalityDataAuction>& auction) {
    // Stored before the null test, so getData() returns null after an update without an auction,
    // while the box keeps what was last drawn.
    mAuction = auction;
    if (!auction)
        return;
    mElement->setVisible(true);
    fillEffectLines(*auction);
    // Integer division drops a started day: 172,800 seconds give 2 and the plural text, 129,600
    // give 1 and the singular.
    const int days = PersonalityManager::personalityDuration() / 86'400;
    mElement->require("mTextContract")
        ->setText(days > 1 ? Locale::translate("IDS_AGE_MULT_DAYS", {days}) : Locale::translate("IDS_AGE_MULT_DAY"));
}

void ContainerAuctionActive::dispose() {
    mAuction = nullptr;
    AbstractPersonalityContainer::dispose();
}

void ContainerPersonalityBidder::updateData(const PersonalityDataAuctionCorporation& standing, const std::string&) {
    // An empty or nil ID marks a place without a bidder, whose box is hidden until a later update
    // brings one.
    if (standing.getID().empty() || standing.getID() == NIL_GUID) {
        mElement->setVisible(false);
        return;
    }
    mElement->setVisible(true);
    VCardObjectCorporation view;
    view.setShowPrestige(false);
    view.setShowMemberCount(true);
    view.setShowMoney(true);
    // The bid travels as the card's money, which is why money is switched on above.
    view.setMoney(standing.getAmount());
    core()->vcardCorporationManager()->requestVCard(VCardDescriptorCorporation{
        .id = standing.getID(), .requestContainer = this, .containerFX = mElement, .vcardObject = view});
    mElement->require("mImgMoney")->setVisible(true);
}

ContainerPersonality::ContainerPersonality(const Ref<FXElement>& element, const Ref<PersonalityData>& worker, int slot,
                                           bool upcoming)
    : AbstractPersonalityContainer(element), mWorker(worker) {
    // Set before the null test, so an empty box carries its slot number too.
    mElement->setData(slot);
    if (!worker)
        return;
    const Ref<FXElement> label = mElement->require("mLabel");
    if (upcoming) {
        // A worker that is not an auction counts down from 0 instead of failing.
        const auto auction = worker.as<PersonalityDataAuction>();
        mCountDown = make<CountDown>(auction ? auction->getRemainingTime() - BIDDING_SECONDS : 0, label);
    } else {
        // A hired worker swaps the frame for the player's own and gets the dismiss button, which
        // the announced auction does not.
        mElement->require("mImgContainerOwn")->setVisible(true);
        mElement->require("mImgContainer")->setVisible(false);
        mElement->require("mBtDismiss")->setVisible(true);
        const auto own = worker.as<PersonalityDataOwn>();
        mCountDown = make<CountDown>(own ? own->getRemainingTime() : 0, label);
    }
    fillEffectLines(*worker);
}

void ContainerPersonality::dismiss() {
    // An empty slot has nobody to dismiss. The box itself is not changed here.
    if (mWorker)
        core()->personalityManager()->deletePersonality(mWorker->getPersonalityID());
}

void ContainerPersonality::dispose() {
    // The countdown was given a label inside this box, so it is ended before the base class lets
    // go of the element.
    mCountDown = kill(mCountDown);
    mWorker = nullptr;
    AbstractPersonalityContainer::dispose();
}
