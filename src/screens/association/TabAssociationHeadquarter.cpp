/*
 * Shows the headquarters level of the player's association, its donors in order, and the button to
 * donate. Data arrives in two steps: reload() asks the manager for fresh association data, and the
 * answer leads to draw(), which rebuilds the whole page from it. A money change skips the request
 * and calls draw() with the new amount. A successful donation ends in reload(), so the page
 * changes only with the data fetched afterwards. The list reference doubles as the sign that the
 * layout is loaded and the tab not yet disposed.
 */
#include "screens/association/TabAssociationHeadquarter.h"

#include "base/GUIDUtil.h"
#include "base/Text.h"
#include "enums/vestrel/ResourceTypes.h"
#include "manager/association/CorporationData.h"
#include "manager/association/CorporationManager.h"
#include "manager/association/MemberData.h"
#include "manager/city/BarColorUtils.h"
#include "manager/core/Core.h"
#include "manager/core/GameModel.h"
#include "manager/game/GameManager.h"
#include "manager/interfaces/SMSData.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/PropertyManager.h"
#include "manager/vcard/VCardManager.h"
#include "screens/association/ContainerDonation.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/FeatureScreens.h"
#include "screens/overlay/SMSWidget.h"
#include "screens/utils/SitterRightsHelper.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXLayout.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXProgressBar.h"
#include "system/lang/Locale.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

Ref<CorporationManager> headquarters() {
    return core()->corporationManager();
}

} // namespace

TabAssociationHeadquarter::TabAssociationHeadquarter(const Ref<Screen>& host, std::string screenFile,
                                                     std::string marker)
    : AbstractTab(host, std::move(screenFile), std::move(marker)) {
    // The prestige constants are read once here and kept for the tab's life. donationPrestige()
    // later combines them with level and position.
    const Value table = core()->propertyManager()->getProperty("const_corporationLevelUpPrestige");
    mDonation = {.donation = table["donation"].toInt(),
                 .deductionMin = table["deduction_min"].toInt(),
                 .deductionMax = table["deduction_max"].toInt(),
                 .deduction = table["deduction"].toDouble()};
    // The preloader stays up until draw() reaches its end.
    core()->gameOverlay()->addPreloaderToActiveScreen();
}

TabAssociationHeadquarter::~TabAssociationHeadquarter() = default;

void TabAssociationHeadquarter::onLoadComplete() {
    AbstractTab::onLoadComplete();
    mListBoxDonations = require<FXListBox>("mLbDonators");
    mListBoxDonations->setAllowSelection(true);
    // With the same selection allowed, a second click on one donor can open the profile again.
    mListBoxDonations->setAllowSameSelection(true);
    SitterRightsHelper::prepareForSitterMode(require("mBtDonate"));
    reload();
}

// Depends on mLevel, so draw() must set the level before it builds rows.
int TabAssociationHeadquarter::getPrestigeForPosition(int position) const {
    return donationPrestige(mDonation, static_cast<int>(mLevel), position);
}

// A three-way comparison: negative puts a first. Times 200 and 100 give -1, equal times give 0.
int TabAssociationHeadquarter::sortByInvestTime(int a, int b) {
    return a > b ? -1 : a < b ? 1 : 0;
}

void TabAssociationHeadquarter::updateScreen(const GameModel& model) {
    // Updates may come before the layout is loaded or after dispose(), when there is no list to
    // fill.
    if (!mListBoxDonations)
        return;
    if (model.type == GameModel::UPDATE_PROFILE_DATA) {
        // The amount that has just come, which the profile may not hold yet.
        draw(model.object["resources"][ResourceTypes::MONEY].toInt(core()->profileManager()->getMoney()));
        return;
    }
    core()->gameOverlay()->addPreloaderToActiveScreen();
    reload();
}

// Returns before the data is there; drawing happens in onCorporationUpdate().
void TabAssociationHeadquarter::reload() {
    headquarters()->updateCorporationData({this, &TabAssociationHeadquarter::onCorporationUpdate});
}

void TabAssociationHeadquarter::onCorporationUpdate() {
    draw(core()->profileManager()->getMoney());
}

void TabAssociationHeadquarter::draw(int money) {
    // The answer to reload() can arrive after dispose() or once the player has no association, and
    // then there is nothing to draw.
    if (!mListBoxDonations || !headquarters()->hasCorporation())
        return;
    mListBoxDonations->clearData();
    // Levels count from 0 here and are shown from 1. A negative level is raised to 0 before the
    // cast, since -1 would become a huge unsigned number.
    mLevel = static_cast<unsigned>(std::max(0, headquarters()->getLevel()));
    mHQDataLevel = CorporationManager::getHqData(static_cast<int>(mLevel));
    // Asked for on the last level too, but read below only where donors are still needed.
    mHQDataNextLevel = CorporationManager::getHqData(static_cast<int>(mLevel) + 1);
    const int amount = mHQDataLevel->getMoney();
    // A need of 0 donors marks the last level. The branches below rest on this.
    const int needed = mHQDataLevel->getInvestors();
    const Ref<ProfileManager> profile = core()->profileManager();
    const int coupons = profile->getCouponCorporationDonation();

    const Ref<FXButton> button = require<FXButton>("mBtDonate");
    const Ref<FXElement> hint = require("mHint");
    button->setVisible(amount > 0);
    // The last level leaves nothing to donate for, and no bar to stand empty.
    require("mDonateBar")->setVisible(amount > 0);
    // After the end of the game the button is only disabled; its label, value and the hint stay as
    // they were.
    if (core()->gameManager()->isGameOver()) {
        button->setEnable(false);
    } else {
        // A coupon pays the donation, but only where the money would.
        const bool canPay = money >= amount;
        button->setEnable(canPay);
        button->setState(canPay ? FXLayout::STATE_NORMAL : FXLayout::STATE_DISABLED);
        // With a coupon the price gives way to the voucher text, but canPay has already been
        // decided by the money alone.
        if (coupons > 0) {
            button->require("mLabel")->setText("IDS_REDEEM_VOUCHER_CORP");
            button->require("mValue")->setVisible(false);
        } else {
            button->require("mLabel")->setText("IDS_DONATE");
            button->require("mValue")->setVisible(true);
            button->require("mValue")->setText(Locale::number(amount));
        }
        // The same hint serves two messages. This one, for too little money, is replaced in the
        // donor loop if the player has already donated.
        hint->setVisible(!canPay);
        hint->require("mLabel")->setText("IDS_ERROR_CODE_28");
    }

    std::vector<Ref<MemberData>> donors;
    for (const Ref<MemberData>& member : headquarters()->getCorporationData()->getMembers()) {
        // Titles are ordered numbers in which a greater one ranks lower, so this keeps out
        // applicants and whatever ranks after them, even if they are marked as having invested.
        if (member->getTitle() < CorporationTitles::APPLICANT && member->hasInvested())
            donors.push_back(member);
    }
    // Testing for less than 0 turns the three-way result into the strict order that the sort
    // requires. Being stable, it leaves donors with equal times in the order of the member list.
    std::ranges::stable_sort(donors, [](const Ref<MemberData>& a, const Ref<MemberData>& b) {
        return sortByInvestTime(a->investTime(), b->investTime()) < 0;
    });
    std::vector<VCardDescriptor> requests;
    const std::string self = profile->getUserID();
    for (int position = 0; position < std::ssize(donors); ++position) {
        // Prestige takes the position from 0, the row's last argument counts from 1: the first
        // donor is built with position 0 and number 1.
        const auto row =
            make<ContainerDonation>(*this, donors[position]->getID(), getPrestigeForPosition(position), position + 1);
        // The card requests are collected and sent together once all rows exist.
        requests.push_back(row->requestVCard());
        mListBoxDonations->addRow(row);
        // Must come after the money check above, since it overrides the button and the hint:
        // whoever has donated cannot donate again, however much money he has.
        if (donors[position]->getID() == self) {
            button->setEnable(false);
            button->setState(FXLayout::STATE_DISABLED);
            hint->setVisible(true);
            hint->require("mLabel")->setText("IDS_TT_ALREADY_DONATED");
        }
    }
    // Open places fill the ladder up to the need. With 3 donors and a need of 5, the loop adds
    // ranks 4 and 5 with the prestige they would bring; with 5 or more donors it adds none.
    for (int position = static_cast<int>(donors.size()); position < needed; ++position) {
        const Ref<FXElement> empty = createElement("tContainerNoDonation");
        empty->require("mTextRank")->setLiteralText(Locale::number(position + 1));
        empty->require("mTextPrestige")->setLiteralText(Locale::number(getPrestigeForPosition(position)));
        mListBoxDonations->addRow(empty);
    }
    core()->vcardManager()->requestVCards(requests, this);
    mListBoxDonations->updateSize();

    const auto bar = require<FXProgressBar>("mBarDonations");
    const int donorCount = static_cast<int>(donors.size());
    // The last level has nothing left to fill: its bar, hidden, stands full.
    bar->setProgress(needed > 0 ? donorCount * 100.0 / needed : 100.0);
    bar->require("mBar")->setImage(needed > 0 ? BarColorUtils::getDonatorBarColor(donorCount, needed)
                                              : std::string("SpriteUIMeterStandardYellow"));
    require("mTextMaximumMembers")->setLiteralText(Locale::number(mHQDataLevel->getMembers()));
    require("mTextWorkers")->setLiteralText(Locale::number(mHQDataLevel->getPersonalities()));
    require("mGroupHeader.mLabel")->setText(Locale::translate("IDS_HQ_LEVEL", {Locale::number(mLevel + 1)}));
    // The picture's number counts from 1 and is padded to two digits: level 0 loads the file
    // ending in 01.png, level 9 the one ending in 10.png.
    require<FXImage>("mMarkerHeadquarters")
        ->setPng(core()->appURL() + "images/ImgCorporationBuilding" + fmt::format("{:02}", mLevel + 1) + ".png");
    const Ref<FXElement> costs = require("mTextCosts");
    // A finished building says so in a card of its own, in place of a bar that has nothing left to count.
    require("mGroupComplete")->setVisible(needed == 0);
    bar->setVisible(needed > 0);
    require("mTextPreview")->setVisible(needed > 0);
    if (needed == 0) {
        bar->setText(Locale::translate("IDS_HINT_HQ_MAXED"));
        require("mTextPreview")->setText("IDS_HINT_HQ_LEVEL_MAXED");
        costs->setVisible(false);
    } else {
        bar->setText(Locale::translate("IDS_HINT_HQ_DONATIONS", {donorCount, needed}));
        // The preview names the member limit of the next level, not of the current one shown
        // above.
        require("mTextPreview")
            ->setText(Locale::translate("IDS_HINT_HQ_LEVEL", {Locale::number(mHQDataNextLevel->getMembers())}));
        costs->setVisible(true);
        costs->setText(Locale::translate("IDS_NUMBER_TIMES_MEMBERS", {Locale::number(needed), Locale::number(amount)}));
    }
    const Ref<FXElement> coupon = button->require("mCoupon");
    // Set on each draw, because the last coupon may have been spent since the previous one.
    coupon->setVisible(coupons > 0);
    if (coupons > 0)
        coupon->require("mIndicatorValue")->setLiteralText(Locale::number(coupons));
    core()->gameOverlay()->removePreloaderFromActiveScreen();
}

void TabAssociationHeadquarter::donate() {
    // Disabled before anything else, so that a second click cannot send another donation while the
    // first is under way. draw() decides anew whether it may be pressed.
    require("mBtDonate")->setEnable(false);
    // The price is looked up for the manager's present level instead of taken from mHQDataLevel,
    // which dates from the last draw.
    const HQData level = CorporationManager::getHqData(headquarters()->getLevel());
    if (core()->profileManager()->getMoney() < level.getMoney())
        return;
    // Told only once the donation has gone through.
    headquarters()->investMoney({this, [this] {
                                     // The notice carries the player's name, and the reload then
                                     // fetches the list in which he is a donor.
                                     core()->smsWidget()->addSMS(SMSData::NOTIFICATION_HEADQUARTERS_DONATION,
                                                                 {core()->profileManager()->getUserName()});
                                     reload();
                                 }});
}

void TabAssociationHeadquarter::onButtonClick(FXButton& button) {
    // A click that the sitter check handles ends here and does not reach the base class either.
    if (SitterRightsHelper::handleButtonClick(button))
        return;
    if (button.hasName("mBtDonate"))
        donate();
    else if (button.hasName("mBtCloseHint"))
        require("mHint")->setVisible(false);
    AbstractTab::onButtonClick(button);
}

void TabAssociationHeadquarter::onListBoxChange(FXListBox& list) {
    const auto row = list.getSelectedRow().as<ContainerDonation>();
    // Open places are plain elements, so the cast gives null for them and a click does nothing.
    if (!row || row->getPlayerID() == NIL_GUID)
        return;
    if (const Ref<Screen> profile = FeatureScreens::profile(row->getPlayerID()).as<Screen>())
        getScreenContainer()->addSubScreen(profile, getScreenContainer());
}

void TabAssociationHeadquarter::dispose() {
    mHQDataLevel.reset();
    mHQDataNextLevel.reset();
    // Clearing the list makes a late answer stop at the first test in draw().
    mListBoxDonations = nullptr;
    AbstractTab::dispose();
}
