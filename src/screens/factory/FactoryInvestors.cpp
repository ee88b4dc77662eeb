/*
 * Shows what the next investment costs and changes, and lists the shareholders, either players or
 * associations. The constructor asks for the summary together with the layout; when the answer is
 * in, the list controllers are made and showSummary() starts the list and fills in the figures.
 * Pages of the list arrive in onRows(). A successful invest() asks for the same summary again, so
 * figures and list are renewed together. Until the first answer mListCtrl is null, which the entry
 * points check.
 */
#include "screens/factory/FactoryInvestors.h"

#include "base/GUIDUtil.h"
#include "enums/vestrel/PersonalityTypes.h"
#include "enums/vestrel/SitterRights.h"
#include "manager/association/CorporationManager.h"
#include "manager/association/PersonalityManager.h"
#include "manager/core/Core.h"
#include "manager/interfaces/SMSData.h"
#include "manager/profile/ProfileManager.h"
#include "manager/quest/QuestSteps.h"
#include "manager/vcard/VCardCorporation.h"
#include "manager/vcard/VCardManager.h"
#include "manager/vcard/VCardManagerCorporation.h"
#include "platform/display/Image.h"
#include "region/objects/Factory.h"
#include "region/tracks/TrackManager.h"
#include "rules/InvestorRules.h"
#include "screens/base/Popup.h"
#include "screens/factory/InvestorRows.h"
#include "screens/lists/ListCtrl.h"
#include "screens/lists/RankingPositionCtrl.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/FeatureScreens.h"
#include "screens/overlay/SMSWidget.h"
#include "screens/utils/ListNotice.h"
#include "screens/utils/SitterRightsHelper.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXRadioButton.h"
#include "system/lang/Locale.h"

#include <cstdlib>

FactoryInvestors::FactoryInvestors(const Ref<Factory>& factory) : mFactory(factory) {
    requestAndLoad(sharedLayout("FactoryDetailsTabInvestors"), "Location", "getInvestmentScreen", summaryParameters());
}

FactoryInvestors::~FactoryInvestors() = default;

// Shared by the first request and the one after an investment, so that showSummary() can read both
// answers alike.
ValueList FactoryInvestors::summaryParameters() const {
    return {mFactory->getID(), mFactory->getType(), 0, RankingPositionCtrl::PAGE_RANGE};
}

void FactoryInvestors::onRequestAndLoadComplete(const DataObject& answer) {
    Screen::onRequestAndLoadComplete(answer);
    const auto list = require<FXListBox>("mLbInvestors");
    list->setAllowSelection(true);
    // Lets the row chosen last be chosen again, so that its screen can be reopened after it was
    // closed.
    list->setAllowSameSelection(true);
    mRankingPositionCtrl = make<RankingPositionCtrl>(RankingCtrl::RowCallback{this, &FactoryInvestors::onRows},
                                                     RankingPositionCtrl::STATE_POINTS_PLAYERS);
    mListCtrl = make<ListCtrl>(list, mRankingPositionCtrl);
    require<FXRadioButton>("mBtPlayers")->setButtonState(true);
    SitterRightsHelper::prepareForSitterMode(require("mBtInvest"), SitterRightsHelperData::ACTION_USER_NOT_ALLOWED,
                                             SitterRights::INVEST_IN_FACTORIES);
    showSummary(answer);
}

void FactoryInvestors::updateUI() {
    // The factory screen may call this before the first answer is in. Nothing is lost then,
    // because showSummary() starts the list later.
    if (!mListCtrl)
        return;
    // A player's row leads to the player's profile, an association's to its members.
    require<FXListBox>("mLbInvestors")->setAllowSelection(true);
    // A page reached in one list means nothing in the other, so paging starts over before the new
    // filter is set.
    mListCtrl->reset();
    mRankingPositionCtrl->setCurPage(0);
    mRankingPositionCtrl->setFilter(RankingPositionCtrl::SERVER_INTERFACE_LOCATION,
                                    mListsAssociations ? RankingPositionCtrl::FILTER_LOCATION_INVESTORS_CORPORATION
                                                       : RankingPositionCtrl::FILTER_LOCATION_INVESTORS,
                                    {mFactory->getID(), mFactory->getType()});
}

void FactoryInvestors::showSummary(const DataObject& answer) {
    // Comes before the check, so that the list is loaded even if the answer holds no summary.
    updateUI();
    const Value& summary = answer.value;
    if (!summary)
        return;
    showWaitingTimes(*this, summary["WaitTime"]["final"].toInt(), summary["WaitTimeAfterInvest"]["final"].toInt());

    const double all = summary["AllInvests"].toDouble();
    const double ours = summary["CorpInvest"].toDouble();
    const double costs = summary["Costs"].toDouble();
    // Only an association holds a majority, and none is held where nobody has invested.
    const bool isMember = core()->corporationManager()->isMember();
    // Half is enough: 500 of 1000 passes, as 500 <= 500. Without the test for more than zero, a
    // factory without investments would pass too, as 0 <= 0.
    require("mGroupLeft.mContainer50Percent")->setVisible(isMember && ours > 0 && all / 2 <= ours);
    // The next investment raises the total and the association's part alike. With 1000 in all, 400
    // of them ours and costs of 200, half of 1200 is 600 and ours becomes 600, so the mark shows
    // here although it does not on the left.
    require("mGroupRight.mContainer50Percent")->setVisible(isMember && (all + costs) / 2 <= ours + costs);
    require("mTextNumber")->setText(Locale::number(summary["UserInvest"]["InvestCount"].toInt()));
    require("mTextTotalSum")->setText(Locale::currency(summary["UserInvest"]["TotalAmount"].toInt()));
    setInvestButton(costs);
    showLosingAssociation(summary["CorpLosesMajority"].toString());
}

// The sign comes from the chosen phrase and the span is always positive: 300 now and 240 after
// read as minus 60 seconds, 240 and 300 as plus 60 seconds.
void FactoryInvestors::showWaitingTimes(FXElement& page, int now, int after) {
    page.require("mImgClockBefore.mLabel")->setText(Locale::countdownWithoutHours(now));
    page.require("mImgClockFuture.mLabel")->setText(Locale::countdownWithoutHours(after));
    // The saving of the next investment; one that saves nothing still reads as a saving of zero.
    page.require("mTextDifference")
        ->setText(Locale::translate(now >= after ? "IDS_MINUS_VALUE" : "IDS_PLUS_VALUE",
                                    {Locale::countdownWithoutHours(std::abs(now - after))}));
}

std::string FactoryInvestors::investLabel(double costs) {
    return Locale::translate("IDS_INVEST_2") + " " + Locale::currency(costs);
}

void FactoryInvestors::showLosingAssociation(const std::string& associationID) {
    // An empty ID and the nil GUID both mean that no association loses its majority.
    const bool loses = !associationID.empty() && associationID != NIL_GUID;
    const auto crest = require<FXImage>("mImgLoosingAssociation");
    // Hidden until the card is there, so that after a new summary the crest of the previous
    // association does not stand beside the cross.
    crest->setVisible(false);
    require("mImgRedX")->setVisible(loses);
    const auto showCrest = [crest](VCardCorporation& card) {
        if (const auto& emblem = card.getLayer2DEmblem())
            crest->setImage(make<Image>(emblem));
        crest->setVisible(true);
    };
    if (loses)
        core()->vcardCorporationManager()->requestVCard(associationID, {this, showCrest});
}

void FactoryInvestors::setInvestButton(double costs) {
    constexpr int MARK_GAP = 16;
    const auto button = require("mBtInvest");
    button->setEnable(!core()->gameOverlay()->isWoPMode());
    button->setText(investLabel(costs));

    const int discount = core()->personalityManager()->getPersonalityEffectByType(PersonalityTypes::INVESTMENTS);
    const auto workers = button->require("mWorkers");
    // An effect of -1 means that no worker gives a discount. The label is filled in even so, but
    // stays hidden with its mark.
    workers->setVisible(discount != -1);
    workers->require("mIndicatorValue")->setText(Locale::translate("IDS_MINUS_VALUE", {Locale::percentage(discount)}));

    const int coupons = core()->profileManager()->getCouponInvestment();
    const auto coupon = button->require("mCoupon");
    coupon->setVisible(coupons > 0);
    coupon->require("mIndicatorValue")->setText(std::to_string(coupons));
    // The coupon mark moves left to make room for the workers' mark. With that one at 200 and 40
    // wide, it goes to 200 - (40 + 16) = 144; if the workers are hidden, it takes their place at
    // 200.
    coupon->setX(workers->x() - (workers->visible() ? workers->width() + MARK_GAP : 0));
}

void FactoryInvestors::onRows(const ValueList& records) {
    const int base = mFactory->getConstData()["prestige"].toInt();
    std::vector<Ref<FXElement>> rows;
    std::vector<VCardDescriptor> players;
    std::vector<VCardDescriptorCorporation> associations;
    for (const Value& record : records) {
        // The nil GUID names no shareholder, so such a record gets neither a row nor a card
        // request.
        if (record["ID"] == NIL_GUID)
            continue;
        if (mListsAssociations) {
            const auto row = make<FactoryCorporationContainer>(*this, record);
            // The descriptors are gathered so that one request after the loop covers the cards of
            // the whole page.
            associations.push_back(row->requestVCard());
            rows.push_back(row);
        } else {
            const auto row =
                make<FactoryPlayerContainer>(*this, record, topInvestorPrestige(base, mFactory->getLevel()), base);
            players.push_back(row->requestVCard());
            rows.push_back(row);
        }
    }
    mListCtrl->showPage(rows);
    if (mListCtrl->listLength() == 0) {
        const Ref<FXElement> notice = emptyListNotice(*this, "IDS_NO_SHAREHOLDER");
        require<FXListBox>("mLbInvestors")->addRow(notice);
    } else if (mListsAssociations) {
        core()->vcardCorporationManager()->requestVCards(associations, this);
    } else {
        core()->vcardManager()->requestVCards(players, this);
    }
}

void FactoryInvestors::onButtonClick(FXButton& button) {
    // The sitter check precedes the rest, so that a click it has dealt with does not reach
    // invest(). After that the list's navigation is asked, and what it declines goes to the base
    // class.
    if (!mListCtrl || SitterRightsHelper::handleButtonClick(button))
        return;
    if (button.hasName("mBtInvest"))
        invest();
    else if (!mListCtrl->navigate(button.name()))
        Screen::onButtonClick(button);
}

void FactoryInvestors::onRadioButtonClick(FXRadioButton& button) {
    mListsAssociations = button.hasName("mBtAssociations");
    updateUI();
}

void FactoryInvestors::onListBoxChange(FXListBox& list) {
    // The type of the row decides, not mListsAssociations. A row of neither type, such as the
    // notice of an empty list, leaves this null and opens nothing.
    Ref<FXScreen> chosen;
    if (const auto player = list.getSelectedRow().as<FactoryPlayerContainer>())
        chosen = FeatureScreens::profile(player->getUserID());
    else if (const auto association = list.getSelectedRow().as<FactoryCorporationContainer>())
        chosen = FeatureScreens::associationMembers(association->getCorpId());
    if (const auto screen = chosen.as<Screen>())
        addSubScreen(screen, ancestor<FXScreen>());
}

void FactoryInvestors::invest() {
    // Investing requires a connection to the factory. Without one the player is told so, and no
    // call goes out.
    if (!core()->trackManager()->isConnected(mFactory->getID())) {
        Popup::showPopup("IDS_MESSAGE_TEXT_INVEST_CONNECT");
        return;
    }
    // Stays disabled while the call is under way, so that a second tap does not invest again.
    // Success and failure both enable it.
    require("mBtInvest")->setEnable(false);
    serverCall("Location", "invest", {mFactory->getID()}, {this, &FactoryInvestors::onInvested},
               {this, [this] { require("mBtInvest")->setEnable(true); }});
}

void FactoryInvestors::onInvested() {
    require("mBtInvest")->setEnable(true);
    serverCall("Location", "getInvestmentScreen", summaryParameters(), {this, &FactoryInvestors::showSummary});
    // The summary above does not reach the factory object, whose stored details other screens
    // read, so it fetches its own data as well.
    mFactory->updateData();
    QuestSteps::report(QuestSteps::FACTORY_INVESTED);
    core()->smsWidget()->addSMS(SMSData::NOTIFICATION_FACTORY_INVESTED);
}

void FactoryInvestors::dispose() {
    // The list controller was built on the ranking controller, so it goes first.
    mListCtrl = kill(mListCtrl);
    mRankingPositionCtrl = kill(mRankingPositionCtrl);
    Screen::dispose();
}
