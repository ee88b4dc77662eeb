#include "screens/support/Support.h"

#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/game/GameManager.h"
#include "manager/message/MessageController.h"
#include "manager/quest/QuestSteps.h"
#include "platform/io/Settings.h"
#include "screens/support/SupportNewTicket.h"
#include "screens/support/SupportRules.h"
#include "screens/support/SupportTicketOverview.h"
#include "screens/utils/NavigateToUrlUtil.h"
#include "system/UI/fxUI/FXButton.h"

namespace {

constexpr const char* RULES_BUTTON = "mBtRules";

} // namespace

Support::Support() {
    loadXML(sharedLayout("Support"));
}

std::string Support::answersUrl() {
    return Settings::current().answersUrl;
}

std::string Support::forumUrl() {
    return core()->gameManager()->isPtrServer() ? Settings::current().testServerForumUrl : Settings::current().forumUrl;
}

void Support::onLoadComplete() {
    Screen::onLoadComplete();
    // A link that the settings do not name leads nowhere, and so does not show.
    const auto leaveOut = [this](std::string_view name) {
        const Ref<FXElement> button = require(name);
        button->setVisible(false);
        button->setHeight(0);
    };
    if (answersUrl().empty())
        leaveOut("mBtFAQ");
    if (forumUrl().empty())
        leaveOut("mBtForum");
    // The welcome promises only the ways that there are.
    if (answersUrl().empty() || forumUrl().empty())
        require("mTextIntro")->setText("IDS_SUPPORT_INTRO_RULES");
    if (core()->gameManager()->isPtrServer())
        leaveOut("mBtSupport");
    calc();
    QuestSteps::report(QuestSteps::SUPPORT_OPENED);
    const auto controller = core()->messageController();
    controller->updateUnreadMessages();
    controller->updateSupportThreads();
}

void Support::updateUI(const GameModel& model) {
    if (model.type == CoreEvents::EVENT_UPDATE_SUPPORT_THREADS) {
        std::vector<std::string> ids;
        for (const Value& id : model.object["threadIDs"].items())
            ids.push_back(id.toString());
        mThreadIDs = ids;
        if (const Ref<SupportTicketOverview> overview = mPage.lock().as<SupportTicketOverview>())
            overview->updateScreen(ids);
    } else if (model.type == CoreEvents::UNREAD_SUPPORT_MESSAGES_GAMEOVERLAY && screenLoaded()) {
        const Ref<FXElement> mark = require("mBtSupport")->require("mIndicatorSupport");
        const bool unread = model.object["messageCount"].toInt() > 0;
        mark->setVisible(unread);
        if (const Ref<FXElement> icon = mark->getChildByName("mIcon"))
            icon->setVisible(unread);
        if (const Ref<FXElement> label = mark->getChildByName("mLabel"))
            label->setVisible(false);
    }
}

void Support::addScreen(const Ref<FXScreen>& page) {
    if (const Ref<FXScreen> open = mPage.lock())
        kill(open);
    mPage = page;
    registerEventListener(page, FXScreen::SCREEN_DISPOSED, {this, &Support::onPageClosed});
    addChild(page);
}

void Support::onPageClosed() {
    if (const Ref<FXScreen> page = mPage.lock())
        releaseEventListeners(page);
    mPage = nullptr;
    if (const Ref<FXButton> rules = search<FXButton>(RULES_BUTTON); rules && rules->state() == "selected") {
        rules->setFixedState(false);
        rules->setState("default");
    }
}

void Support::onButtonClick(FXButton& button) {
    if (button.hasName("mBtFAQ")) {
        NavigateToUrlUtil::navigate(answersUrl());
    } else if (button.hasName("mBtForum")) {
        NavigateToUrlUtil::navigate(forumUrl());
    } else if (button.hasName("mBtSupport")) {
        if (mThreadIDs && !mThreadIDs->empty())
            addScreen(make<SupportTicketOverview>());
        else
            addScreen(make<SupportNewTicket>());
    } else if (button.hasName(RULES_BUTTON)) {
        addScreen(make<SupportRules>());
        button.setState("selected");
        button.setFixedState(true);
    }
    Screen::onButtonClick(button);
}

void Support::dispose() {
    if (const Ref<FXScreen> page = mPage.lock())
        kill(page);
    Screen::dispose();
}
