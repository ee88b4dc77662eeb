#include "screens/support/SupportNewTicket.h"

#include "base/Text.h"
#include "manager/core/ContextProfileUtil.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/message/MessageController.h"
#include "manager/profile/ProfileManager.h"
#include "platform/window/Stage.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "screens/base/Popup.h"
#include "screens/controls/FilterScreen.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXDefaultTextInput.h"
#include "system/lang/Locale.h"
#include "utils/Utils.h"

#include <fmt/format.h>

using namespace TicketRules;

namespace {

constexpr double PAYMENT_ROW_HEIGHT = 88;
constexpr const char* PAYMENT_SECTION[] = {"mBtPaymentMethod", "mGroupPhone", "mGroupProvider"};
constexpr const char* PAYMENT_INPUTS[] = {"mInpPhone", "mInpProvider"};

int indexOfState(const ValueList& items, int state) {
    for (size_t index = 0; index < items.size(); ++index) {
        if (items[index]["state"].toInt() == state)
            return static_cast<int>(index);
    }
    return 0;
}

} // namespace

SupportNewTicket::SupportNewTicket(int category) : mPresetCategory(category) {
    loadXML(sharedLayout("SupportNewTicket"));
}

void SupportNewTicket::onLoadComplete() {
    Screen::onLoadComplete();
    mMessage = require<FXDefaultTextInput>("mInpMessage");
    require("mTextName")->setLiteralText(core()->profileManager()->getUserName());
    mCategories = categories();
    chooseCategory(mPresetCategory < 0 ? 0 : indexOfState(mCategories, mPresetCategory));
}

void SupportNewTicket::chooseCategory(int index) {
    mCategoryIndex = index;
    mCategory = mCategories.at(index)["state"].toInt();
    require("mBtCategory")->require("mValue")->setText(mCategories.at(index)["label"].toString());
    mProblems = problems(mCategory);
    chooseProblem(0);
}

void SupportNewTicket::chooseProblem(int index) {
    if (mProblems.empty())
        return;
    mProblemIndex = index;
    mProblemState = mProblems.at(index)["state"].toInt();
    require("mBtProblem")->require("mValue")->setText(mProblems.at(index)["label"].toString());
    const bool isPayment = mProblemState == STATE_PROBLEM_PAYMENT;
    showPaymentSection(isPayment);
    if (isPayment) {
        mPayments = paymentMethods();
        choosePayment(0);
    }
}

void SupportNewTicket::choosePayment(int index) {
    if (mPayments.empty())
        return;
    mPaymentIndex = index;
    mPaymentState = mPayments.at(index)["state"].toInt();
    require("mBtPaymentMethod")->require("mValue")->setText(mPayments.at(index)["label"].toString());
}

void SupportNewTicket::showPaymentSection(bool shown) {
    for (const char* name : PAYMENT_SECTION) {
        const Ref<FXElement> element = require(name);
        element->setVisible(shown);
        element->setHeight(shown ? PAYMENT_ROW_HEIGHT : 0);
    }
    if (const Ref<FXElement> area = searchElementByName("mScrollableArea"))
        area->calc();
}

void SupportNewTicket::openList(Choice choice) {
    if (mList.lock())
        return;
    const ValueList& items = choice == Choice::CATEGORY  ? mCategories
                             : choice == Choice::PROBLEM ? mProblems
                                                         : mPayments;
    const int marked = choice == Choice::CATEGORY  ? mCategoryIndex
                       : choice == Choice::PROBLEM ? mProblemIndex
                                                   : mPaymentIndex;
    const auto list = make<FilterScreen>();
    list->setItems(items);
    list->setDefaultItem(marked);
    list->addEventListener(FilterScreen::ITEM_IS_CHOSEN, {this, [this, choice](Event& event) {
                                                              const int index = event.getParam()["idx"].toInt();
                                                              if (const Ref<FilterScreen> open = mList.lock())
                                                                  kill(open);
                                                              mList = nullptr;
                                                              if (choice == Choice::CATEGORY)
                                                                  chooseCategory(index);
                                                              else if (choice == Choice::PROBLEM)
                                                                  chooseProblem(index);
                                                              else
                                                                  choosePayment(index);
                                                          }});
    list->addEventListener(FXScreen::SCREEN_DISPOSED, {this, [this] { mList = nullptr; }});
    mList = list;
    const Ref<FXScreen> host = getParentScreen();
    (host ? host.as<FXElement>() : Ref<FXElement>(this))->addChild(list);
}

void SupportNewTicket::onButtonClick(FXButton& button) {
    if (button.hasName("mBtCategory"))
        openList(Choice::CATEGORY);
    else if (button.hasName("mBtProblem"))
        openList(Choice::PROBLEM);
    else if (button.hasName("mBtPaymentMethod"))
        openList(Choice::PAYMENT);
    else if (button.hasName("BtBuyEngine"))
        send();
    Screen::onButtonClick(button);
}

void SupportNewTicket::send() {
    const std::string message = mMessage->enteredText();
    if (!isMessageLongEnough(message))
        return Popup::showPopup("IDS_SUPPORT_NO_TEXT_TEXT");
    const bool paymentProblem = mProblemState == STATE_PROBLEM_PAYMENT;
    if (paymentProblem && mPaymentState == STATE_PAYMENT_SMS &&
        !isValidPhoneNumber(require<FXDefaultTextInput>("mInpPhone")->enteredText()))
        return Popup::showPopup("IDS_SUPPORT_NO_PHONENUMBER");
    const std::string language = split(core()->gameManager()->getCurrentLanguage(), "-").front();
    core()->messageController()->sendMessageSupport(
        {.ticketID = SupportMessage::NEW_TICKET,
         .language = language,
         .nick = core()->profileManager()->getUserName(),
         .email = "",
         .title = translate(mProblems.at(mProblemIndex)["label"].toString()),
         .text = message,
         .state = ticketType(mCategory),
         .details = Value::list({details()})},
        {this, [this] { dispose(); }});
}

Value SupportNewTicket::details() const {
    Value details = Value::record();
    if (mProblemState == STATE_PROBLEM_PAYMENT && !mPayments.empty()) {
        details.set("Problem", mPayments.at(mPaymentIndex)["label"]);
        if (mPaymentState == STATE_PAYMENT_SMS) {
            for (int field = 1; field <= int(std::size(PAYMENT_INPUTS)); ++field) {
                const std::string id = fmt::format("IDS_PLUS_SUPPORT_PAYMENT_TEXT_01_{:02}", field);
                if (!Locale::exists(id))
                    break;
                details.set(translate(id), require<FXDefaultTextInput>(PAYMENT_INPUTS[field - 1])->enteredText());
            }
        } else {
            details.set(translate(fmt::format("IDS_PLUS_SUPPORT_PAYMENT_TEXT_{:02}", mPaymentState + 1)),
                        require<FXDefaultTextInput>("mInpPhone")->enteredText());
        }
    }
    const auto city = core()->objectManager()->getCity(core()->profileManager()->getLocationID());
    details.set("HomeTown", city ? Value(city->getName()) : Value(nullptr));
    const auto stage = Stage::getInstance();
    details.set("ScreenResolution", fmt::format("{} x {}", stage->stageWidth(), stage->stageHeight()));
    details.set("RuntimeVersion", Utils::getAppVersion());
    details.set("AppVersion", Utils::getAppVersion());
    details.set("OS", ContextProfileUtil::systemDescription());
    details.set("Manufacturer", "Desktop");
    return details;
}

void SupportNewTicket::dispose() {
    if (const Ref<FilterScreen> open = mList.lock())
        kill(open);
    mMessage = nullptr;
    Screen::dispose();
}
