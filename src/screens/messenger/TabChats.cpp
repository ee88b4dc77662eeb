/*
 * Gathers the message controller's threads into rows, one for a conversation and one for a whole
 * forum, and opens the screen behind a chosen row. buildList() starts from nothing each time it
 * runs; mLines holds the rows in list order, and mForumLines finds the row that a further thread
 * of the same forum joins. Read and notification events change the rows in place instead. One
 * child screen at a time is tracked in mChild, set by openChild() and cleared by onChildClosed().
 */
#include "screens/messenger/TabChats.h"

#include "base/GUIDUtil.h"
#include "manager/association/CorporationManager.h"
#include "manager/comm/FriendManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/message/MessageController.h"
#include "manager/message/ThreadData.h"
#include "manager/profile/ProfileManager.h"
#include "manager/quest/QuestSteps.h"
#include "manager/vcard/VCardManager.h"
#include "manager/vcard/VCardManagerCorporation.h"
#include "region/RegionUtils.h"
#include "region/objects/City.h"
#include "screens/base/Popup.h"
#include "screens/messenger/MessageContainer.h"
#include "screens/messenger/Messenger.h"
#include "screens/messenger/MessengerChat.h"
#include "screens/messenger/MessengerDirectory.h"
#include "screens/messenger/MessengerModel.h"
#include "screens/messenger/MessengerNewTopic.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"

using namespace MessageProperties;

TabChats::TabChats(const Ref<Screen>& messenger, std::string layoutFile, std::string marker, std::string preselectedID,
                   int preselectedGroup)
    : AbstractTab(messenger, std::move(layoutFile), std::move(marker)), mPreselectedID(std::move(preselectedID)),
      mPreselectedGroup(preselectedGroup) {}

void TabChats::onLoadComplete() {
    AbstractTab::onLoadComplete();
    const auto controller = core()->messageController();
    registerEventListener(controller, EVENT_THREAD_DELETED, {this, &TabChats::onThreadDeleted});
    registerEventListener(controller, EVENT_THREAD_READ, {this, &TabChats::onThreadRead});
    registerEventListener(controller, MESSAGE_SEND_AND_UPDATE, {this, &TabChats::buildList});
    mLb = require<FXListBox>("mLbChats");
    mLb->setAllowSelection(true);
    mLb->setAllowSameSelection(true);
    // The list is first filled when this update calls back, so the listeners and mLb have to be in
    // place before it.
    controller->updateAllThreads({this, &TabChats::buildList});
}

void TabChats::updateScreen(const GameModel& model) {
    using namespace CoreEvents;
    if (model.type == EVENT_USER_ADDED_TO_IGNORE_LIST || model.type == EVENT_USER_REMOVED_FROM_IGNORE_LIST)
        buildList();
}

void TabChats::buildList() {
    // buildList() also runs as a callback and as a listener, so it can be called when mLb is not
    // set or the tab is closing.
    if (!mLb || isClosing())
        return;
    const auto controller = core()->messageController();
    const auto friends = core()->friendManager();
    const auto association = core()->corporationManager();
    mForumLines.clear();
    mLines.clear();
    mLb->clearData();
    std::vector<VCardDescriptor> cards;
    std::vector<VCardDescriptorCorporation> associationCards;
    const auto ignored = friends->getIgnoredUsers();
    for (const std::string& threadID : controller->getAllThreadIDs()) {
        const Ref<ThreadData> thread = controller->getThreadById(threadID);
        if (!thread)
            continue;
        const MessageGroup group = thread->messageGroup();
        // Stays empty for a personal thread, which is never merged with another. With a key, the
        // first thread of a forum makes the row and the later ones are added to it.
        std::string forumKey;
        if (group == MESSAGE_GROUP_CITY) {
            forumKey = thread->cityID();
        } else if (group == MESSAGE_GROUP_CORPORATION) {
            // No row is added for the association after this loop, so one whose topics are all
            // temporary has no line in the list.
            if (!association->hasCorporation() || thread->isTemporaryThread())
                continue;
            forumKey = ASSOCIATION_LINE;
        } else if (group != MESSAGE_GROUP_PERSONAL) {
            continue;
        }
        if (!forumKey.empty()) {
            if (const auto known = mForumLines.find(forumKey); known != mForumLines.end()) {
                // A null entry stands for a forum whose first thread was hidden; its later threads
                // are passed over too.
                if (known->second)
                    known->second->addThread(threadID);
                continue;
            }
        }
        const auto line = make<MessageContainer>(
            createElement(group == MESSAGE_GROUP_PERSONAL ? "tContainerChat" : "tContainerChatDirectory"), threadID);
        const bool isAdvisorOrSystem = thread->isOrvikThread() || thread->isSystemThread();
        if (group == MESSAGE_GROUP_PERSONAL) {
            if (thread->isOrvikThread())
                line->setOrvik();
            else if (thread->isSystemThread())
                line->setSystem();
        } else if (group == MESSAGE_GROUP_CORPORATION) {
            line->setCorporationID(association->getID());
        }
        // One ignored participant is enough to hide a thread. Advisor and system threads are
        // exempt, whatever ids they carry.
        const bool hidden = !isAdvisorOrSystem && std::ranges::any_of(thread->getUserStringIds(), [&](const auto& id) {
            return ignored.contains(id);
        });
        // Null is stored, rather than no entry, so that the key counts as seen: later threads of
        // the forum make no row, and the loop over the cities adds no empty one for it.
        if (!forumKey.empty())
            mForumLines[forumKey] = hidden ? nullptr : line;
        if (hidden) {
            // The row has been created by now but is in neither mLines nor the list box, so it is
            // disposed of here.
            line->dispose();
            continue;
        }
        // Requests are only collected here and go out together after the loop, one call for
        // players and one for associations. A row that returns no request adds nothing.
        if (group == MESSAGE_GROUP_PERSONAL && !isAdvisorOrSystem) {
            if (auto request = line->requestVCard())
                cards.push_back(std::move(*request));
        } else if (group == MESSAGE_GROUP_CORPORATION) {
            if (auto request = line->requestCorpVCard())
                associationCards.push_back(std::move(*request));
        }
        mLines.push_back(line);
        mLb->addRow(line);
    }
    // A connected city without a thread still gets a row, from which its first topic can be
    // started. The city's id takes the place of the thread id in such a row.
    for (const Ref<City>& city : RegionUtils::getConnectedCities()) {
        if (mForumLines.contains(city->getID()))
            continue;
        const auto line =
            make<MessageContainer>(createElement("tContainerChatDirectory"), city->getID(), MESSAGE_GROUP_CITY);
        mForumLines[city->getID()] = line;
        mLines.push_back(line);
        mLb->addRow(line);
    }
    if (!cards.empty())
        core()->vcardManager()->requestVCards(cards, this);
    if (!associationCards.empty())
        core()->vcardCorporationManager()->requestVCards(associationCards, this);
    if (const Ref<FXElement> empty = searchElementByName("mTextEmpty"))
        empty->setVisible(mLines.empty());
    // Needs the finished rows, since deeplink() looks for the city in mLines.
    preselect();
    mLb->updateSize();
    if (const Ref<FXElement> area = searchElementByName("mScrollableArea"))
        area->calc();
}

void TabChats::preselect() {
    // The exchange makes the preselection happen once: a later rebuild finds NIL_GUID here and
    // leaves, so it does not open the same screen again.
    const std::string chosen = std::exchange(mPreselectedID, NIL_GUID);
    if (chosen == NIL_GUID || chosen.empty())
        return;
    if (mPreselectedGroup == MESSAGE_GROUP_CITY) {
        deeplink(MESSAGE_GROUP_CITY, chosen);
        return;
    }
    if (mPreselectedGroup != MESSAGE_GROUP_PERSONAL)
        return;
    const auto controller = core()->messageController();
    const std::string& ownID = core()->profileManager()->getUserID();
    // An existing conversation of the two players is reused; a new one is added only when there is
    // none.
    Ref<ThreadData> thread = controller->getThreadByParticipants({chosen, ownID});
    if (!thread)
        thread = controller->addNewChat({chosen, ownID});
    openChild(make<MessengerChat>(thread->threadID()), false);
}

void TabChats::deeplink(int messageGroup, const std::string& id) {
    if (id == NIL_GUID || id.empty())
        return;
    for (const Ref<MessageContainer>& line : mLines) {
        // A group other than the city's compares association ids. The first row that matches is
        // opened, and without a match nothing happens.
        const std::string key = messageGroup == MESSAGE_GROUP_CITY ? line->cityID() : line->corporationID();
        if (key == id) {
            openForum(*line);
            return;
        }
    }
}

void TabChats::onListBoxChange(FXListBox& list) {
    if (&list != mLb.get())
        return;
    if (const Ref<MessageContainer> line = list.getSelectedRow().as<MessageContainer>())
        open(*line);
}

void TabChats::open(MessageContainer& line) {
    const auto controller = core()->messageController();
    // An empty forum's row skips the lookup because its id is a city's, not a thread's. For other
    // rows the thread may have gone since the list was built.
    if (line.threadID() == NIL_GUID || (!line.isEmptyGroup() && !controller->getThreadById(line.threadID())))
        return;
    const int group = line.messageGroup();
    if (group == MESSAGE_GROUP_PERSONAL || group == MESSAGE_GROUP_SUPPORT) {
        openChild(make<MessengerChat>(line.threadID()), false);
        QuestSteps::report(QuestSteps::CONVERSATION_OPENED);
        return;
    }
    // Reported here and not in openForum(), so a forum reached through deeplink() does not count
    // as this quest step.
    if (group == MESSAGE_GROUP_CITY)
        QuestSteps::report(QuestSteps::FORUM_OPENED);
    openForum(line);
}

void TabChats::openForum(MessageContainer& line) {
    // For an empty forum threadID() gives the city's id that buildList() put there, which is the
    // forum id the new topic needs.
    if (line.isEmptyGroup())
        openChild(make<MessengerNewTopic>(MESSAGE_GROUP_CITY, line.threadID()), true);
    else
        openChild(make<MessengerDirectory>(line.threadID(), line.threadIds()), true);
}

void TabChats::openChild(const Ref<FXScreen>& screen, bool isForum) {
    const Ref<Screen> messenger = getScreenContainer();
    if (!messenger)
        return;
    // The previous child goes before mChild is set: its closing may call onChildClosed(), which
    // would clear mChild.
    if (const Ref<FXScreen> previous = mChild.lock())
        kill(previous);
    mChild = screen;
    registerEventListener(screen, FXScreen::SCREEN_DISPOSED, {this, &TabChats::onChildClosed});
    if (isForum)
        registerEventListener(screen, MessengerModel::NOTIFICATIONS_CHANGED, {this, &TabChats::onNotificationsChanged});
    messenger->addChild(screen);
}

void TabChats::onChildClosed(Event& event) {
    const Ref<EventDispatcher> closed(event.target());
    releaseEventListeners(closed);
    // The comparison matters when a replaced child reports its end late: mChild then points to its
    // successor and must stay.
    if (const Ref<FXScreen> child = mChild.lock(); child && child.get() == closed.get())
        mChild = nullptr;
}

void TabChats::onNotificationsChanged(Event& event) {
    const std::string key = event.getParam()["threadID"].toString();
    bool matched = false;
    for (const Ref<MessageContainer>& line : mLines) {
        if (!line->isEmptyGroup() && line->messageGroup() != MESSAGE_GROUP_PERSONAL && line->forumKey() == key) {
            line->updateNotifications(key);
            matched = true;
        }
    }
    // The controller is told only when a row of this list stands for the forum.
    if (matched)
        core()->messageController()->updateNotificationsOffThreadsNumber(key);
}

void TabChats::onThreadRead(Event& event) {
    const std::string threadID = event.getParam()["threadId"].toString();
    for (const Ref<MessageContainer>& line : mLines) {
        if (line->isEmptyGroup())
            continue;
        const std::vector<std::string> ids = line->threadIds();
        if (std::ranges::count(ids, threadID) == 0)
            continue;
        // A conversation's row stands for a single thread and is read as a whole. A forum's row
        // can hold several, so reading one of them must not mark the others.
        line->setRead(line->messageGroup() == MESSAGE_GROUP_PERSONAL ? MessageContainer::READ_TYPE_ALL
                                                                     : MessageContainer::READ_TYPE_ONE);
        break;
    }
    // Runs even when no row holds the thread, so the unread count does not depend on what the list
    // shows.
    core()->messageController()->updateUnreadMessages();
}

void TabChats::onThreadDeleted() {
    // The rows are not touched here; they are rebuilt once the controller has updated its threads.
    core()->messageController()->updateAllThreads({this, &TabChats::buildList});
}

void TabChats::onButtonClick(FXButton& button) {
    if (button.hasName("mBtNewMessage")) {
        if (const Ref<Messenger> messenger = getScreenContainer().as<Messenger>())
            messenger->deeplink(-1, "", true);
    } else if (button.hasName("mBtDelete")) {
        Popup::showPopup("IDS_MESSAGE_TEXT_DELETE_ALL_CONVERSATION", {.okCB = {this, &TabChats::deleteConversations},
                                                                      .screenFile = Popup::CONFIRMATION,
                                                                      .okLabel = "IDS_OK",
                                                                      .cancelLabel = "IDS_CANCEL"});
    }
    AbstractTab::onButtonClick(button);
}

/// Forums stay: only conversations and tickets go.
void TabChats::deleteConversations() {
    const auto controller = core()->messageController();
    // Ids are collected first because a deletion can lead back to buildList(), which clears mLines
    // and would break a loop still running over it.
    std::vector<std::string> doomed;
    for (const Ref<MessageContainer>& line : mLines) {
        const int group = line->messageGroup();
        if (!line->isEmptyGroup() && (group == MESSAGE_GROUP_PERSONAL || group == MESSAGE_GROUP_SUPPORT))
            doomed.push_back(line->threadID());
    }
    for (const std::string& threadID : doomed)
        controller->deleteThread(threadID);
}

void TabChats::dispose() {
    // The messenger holds the child, not this tab, so it has to be closed here explicitly.
    if (const Ref<FXScreen> child = mChild.lock())
        kill(child);
    mForumLines.clear();
    mLines.clear();
    mLb = nullptr;
    AbstractTab::dispose();
}
