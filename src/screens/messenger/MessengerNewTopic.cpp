/*
 * Turns a typed title into a temporary thread, hands that thread to the message controller and
 * gives way to a chat on it. The save button follows the input and is enabled only while the
 * entered text is not empty. The widgets are fetched once the layout has loaded and let go in
 * dispose().
 */
#include "screens/messenger/MessengerNewTopic.h"

#include "base/GUIDUtil.h"
#include "manager/core/Core.h"
#include "manager/message/MessageController.h"
#include "manager/message/ThreadData.h"
#include "screens/messenger/MessengerChat.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXDefaultTextInput.h"

using namespace MessageProperties;

MessengerNewTopic::MessengerNewTopic(int messageGroup, std::string forumID)
    : mGroup(messageGroup), mForumID(std::move(forumID)) {
    loadXML(sharedLayout("MessengerNewTopic"));
}

void MessengerNewTopic::onLoadComplete() {
    Screen::onLoadComplete();
    mBtSave = require("mBtSave");
    mInput = require<FXDefaultTextInput>("mInpName");
    mInput->setMaxChars(TOPIC_MAX_CHARS);
    updateSaveButton();
}

void MessengerNewTopic::onTextInputChange(FXTextInput& input) {
    if (&input == mInput.get())
        updateSaveButton();
}

void MessengerNewTopic::updateSaveButton() {
    mBtSave->setEnable(!mInput->enteredText().empty());
}

void MessengerNewTopic::onButtonClick(FXButton& button) {
    if (button.hasName("mBtSave") && mBtSave->enabled())
        save();
    Screen::onButtonClick(button);
}

void MessengerNewTopic::save() {
    const auto controller = core()->messageController();
    // The id given here and the one passed to MessengerChat below are the same NIL_GUID, so they
    // have to change together.
    const Value summary = Value::record({{"ID", NIL_GUID},
                                         {"participants", Value::list()},
                                         {"title", mInput->enteredText()},
                                         {"lastPost", 0},
                                         {"lastRead", 0}});
    // Only a city topic carries the forum's id in the thread itself. For the association that
    // argument is empty, and the id goes in as a participant instead.
    const auto topic = make<ThreadData>(summary, true, static_cast<MessageGroup>(mGroup),
                                        mGroup == MESSAGE_GROUP_CITY ? mForumID : "");
    if (mGroup == MESSAGE_GROUP_CORPORATION)
        topic->addParticipant(controller->getParticipant(mForumID));
    controller->addTemporaryThread(topic);
    // The thread view outlives this screen, on the screen that opened it.
    if (const Ref<FXElement> opener = parent())
        opener->addChild(make<MessengerChat>(NIL_GUID));
    // Has to come before dispose(), which sets mBtSave to null.
    mBtSave->setEnable(false);
    dispose();
}

void MessengerNewTopic::dispose() {
    mBtSave = nullptr;
    mInput = nullptr;
    Screen::dispose();
}
