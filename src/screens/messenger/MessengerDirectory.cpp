/*
 * Lists the topics of one forum and opens the chosen one, or the form for a new topic, as its
 * single child screen. The list is first filled from the ids handed in; after a message is sent or
 * a thread deleted, the ids are read again from the message controller. When a topic's screen
 * closes, its row is marked as read in place. The forum's key, a city id or the association's id,
 * ties together the topic lookup, new topics and the notification switch.
 */
#include "screens/messenger/MessengerDirectory.h"

#include "base/GUIDUtil.h"
#include "manager/association/CorporationData.h"
#include "manager/association/CorporationManager.h"
#include "manager/core/Core.h"
#include "manager/message/MessageController.h"
#include "manager/message/ThreadData.h"
#include "manager/options/OptionsManager.h"
#include "region/objects/ObjectManager.h"
#include "screens/messenger/MessageDirectoryContainer.h"
#include "screens/messenger/MessengerChat.h"
#include "screens/messenger/MessengerModel.h"
#include "screens/messenger/MessengerNewTopic.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXSwitch.h"

using namespace MessageProperties;

MessengerDirectory::MessengerDirectory(std::string threadID, std::vector<std::string> topicIDs)
    : mThreadID(std::move(threadID)), mTopicIDs(std::move(topicIDs)) {
    // Group and city are taken once, at the start. They stay valid when onThreadDeleted later
    // moves mThreadID to another topic of the forum.
    if (const Ref<ThreadData> thread = core()->messageController()->getThreadById(mThreadID)) {
        mGroup = thread->messageGroup();
        mCityID = thread->cityID();
    }
    loadXML(sharedLayout("MessengerDirectory"));
}

// Any group but the city's is treated as the association's.
std::string MessengerDirectory::forumKey() const {
    return mGroup == MESSAGE_GROUP_CITY ? mCityID : core()->corporationManager()->getID();
}

void MessengerDirectory::onLoadComplete() {
    Screen::onLoadComplete();
    const Ref<FXElement> title = require("mTextTitle");
    if (mGroup == MESSAGE_GROUP_CITY) {
        require("mTextHint")->setText("IDS_HINT_CITY_BOARD");
        if (mCityID != NIL_GUID)
            title->setLiteralText(core()->objectManager()->getObjectName(mCityID));
    } else {
        const auto association = core()->corporationManager();
        if (association->hasCorporation())
            title->setLiteralText(association->getCorporationData()->getName());
        require("mTextHint")->setText("IDS_HINT_ASSOCIATION_BOARD");
    }
    mLb = require<FXListBox>("mLbFolders");
    mLb->setAllowSelection(true);
    // Lets a player reopen the topic he has just closed, whose row is still the selected one.
    mLb->setAllowSameSelection(true);
    const auto controller = core()->messageController();
    registerEventListener(controller, MESSAGE_SEND_AND_UPDATE, {this, &MessengerDirectory::reread});
    registerEventListener(controller, EVENT_THREAD_DELETED, {this, &MessengerDirectory::onThreadDeleted});
    // Searched for, not required: a layout without the switch works too.
    if (const Ref<FXSwitch> switcher = search<FXSwitch>("mSwitchNotifications")) {
        if (MessengerModel::getInstance()->isSwitchedOn(forumKey()))
            switcher->switchOn();
        else
            switcher->switchOff();
    }
    buildList();
}

void MessengerDirectory::buildList() {
    if (mLb)
        MessageDirectoryContainer::fillList(*this, *mLb, mTopicIDs);
}

// Unlike buildList this replaces the ids, so the order given to the constructor yields to the
// controller's.
void MessengerDirectory::reread() {
    mTopicIDs = core()->messageController()->getThreadIdsByGroup(static_cast<MessageGroup>(mGroup), forumKey());
    buildList();
}

void MessengerDirectory::onThreadDeleted() {
    const auto controller = core()->messageController();
    // mThreadID has to name a topic that exists. If A of the topics A, B, C is deleted, B takes
    // its place; if none is left, the id becomes empty and the screen closes.
    if (!controller->getThreadById(mThreadID)) {
        const auto held = std::ranges::find_if(
            mTopicIDs, [&](const std::string& id) { return static_cast<bool>(controller->getThreadById(id)); });
        mThreadID = held == mTopicIDs.end() ? "" : *held;
    }
    if (mThreadID.empty()) {
        dispose();
        return;
    }
    reread();
}

void MessengerDirectory::onListBoxChange(FXListBox& list) {
    const Ref<MessageDirectoryContainer> line = list.getSelectedRow().as<MessageDirectoryContainer>();
    if (!line || line->threadID() == NIL_GUID)
        return;
    // Remembered so that onChildClosed can find the row again.
    mOpenedTopic = line->threadID();
    openChild(make<MessengerChat>(line->threadID()));
}

void MessengerDirectory::openChild(const Ref<FXScreen>& screen) {
    if (const Ref<FXScreen> previous = mChild.lock())
        kill(previous);
    mChild = screen;
    registerEventListener(screen, FXScreen::SCREEN_DISPOSED, {this, &MessengerDirectory::onChildClosed});
    addChild(screen);
}

void MessengerDirectory::onChildClosed() {
    // The closed child's listener is released before the reference to it is dropped.
    if (const Ref<FXScreen> child = mChild.lock())
        releaseEventListeners(child);
    mChild = nullptr;
    if (!mLb)
        return;
    for (const Ref<FXElement>& row : mLb->getRows()) {
        if (const Ref<MessageDirectoryContainer> line = row.as<MessageDirectoryContainer>();
            line && line->threadID() == mOpenedTopic)
            line->setRead();
    }
    mOpenedTopic.clear();
}

void MessengerDirectory::onButtonClick(FXButton& button) {
    if (button.hasName("mBtNewTopic"))
        openChild(make<MessengerNewTopic>(mGroup, forumKey()));
    Screen::onButtonClick(button);
}

// The order matters: the model changes first, so that listeners to the event can already read the
// new value, and the switches are copied into the options before those are saved, or the change
// would be missing from them.
void MessengerDirectory::onSwitchClick(FXSwitch& switcher) {
    const Ref<MessengerModel> model = MessengerModel::getInstance();
    const std::string key = forumKey();
    model->setNotificationValue(key, switcher.getSwitchState());
    dispatchEvent(MessengerModel::NOTIFICATIONS_CHANGED, Value::record({{"threadID", key}}));
    model->applyNotifications();
    core()->optionsManager()->saveOptions();
}

void MessengerDirectory::dispose() {
    if (const Ref<FXScreen> child = mChild.lock())
        kill(child);
    mLb = nullptr;
    Screen::dispose();
}
