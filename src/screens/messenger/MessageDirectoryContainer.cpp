/*
 * Shows one topic or support ticket as a row, and fills a whole list with such rows. The
 * constructor writes the texts once from the thread; setRead() looks the thread up again, so it
 * can be called later to refresh only the mark. fillList() drops ids without a thread before
 * making rows, and the constructor copes with a missing thread as well.
 */
#include "screens/messenger/MessageDirectoryContainer.h"

#include "manager/core/Core.h"
#include "manager/message/MessageController.h"
#include "manager/message/ThreadData.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXScreen.h"
#include "system/lang/Locale.h"

using namespace MessageProperties;

namespace {

// The types that have a caption of their own in the language texts.
bool isSystemCaptionType(int type) {
    return type == 80 || type == 81 || type == 82 || type == 84;
}

} // namespace

MessageDirectoryContainer::MessageDirectoryContainer(const Ref<FXElement>& content, std::string threadID)
    : mThreadID(std::move(threadID)), mContent(content) {
    setProperty(PROPERTY_WIDTH, mContent->getProperty(PROPERTY_WIDTH));
    setProperty(PROPERTY_HEIGHT, mContent->getProperty(PROPERTY_HEIGHT));
    addChild(mContent);
    const Ref<ThreadData> thread = core()->messageController()->getThreadById(mThreadID);
    if (!thread)
        return;
    const std::string& headline = thread->headline();
    if (!headline.empty()) {
        if (thread->messageGroup() == MESSAGE_GROUP_SUPPORT) {
            // Everything up to the first closing bracket is cut from the title: "[AB]Help" with
            // ticket 7 shows "Help" and, on the next line, "#7". A headline without a bracket is
            // shown whole.
            const size_t bracket = headline.find(']');
            const std::string title = bracket == std::string::npos ? headline : headline.substr(bracket + 1);
            mContent->require("mTextID")->setLiteralText(title + "\n#" + std::to_string(thread->ticketID()));
            mContent->require("mTextTime")->setLiteralText(Locale::sdate(thread->releaseDate(), true));
            mContent->require("mTextName")->setVisible(false);
        } else {
            mContent->require("mTextName")->setLiteralText(headline);
        }
    } else if (isSystemCaptionType(thread->type())) {
        // The type becomes part of the text key, so a type of 80 reads IDS_SYSTEM_MAIL_CAPTION_80.
        // A new type in isSystemCaptionType() therefore needs a text under its key.
        mContent->require("mTextName")->setText("IDS_SYSTEM_MAIL_CAPTION_" + std::to_string(thread->type()));
    }
    setRead();
}

void MessageDirectoryContainer::fillList(FXScreen& screen, FXListBox& list, const std::vector<std::string>& threadIDs) {
    const auto controller = core()->messageController();
    list.clearData();
    for (const std::string& id : threadIDs) {
        if (controller->getThreadById(id))
            list.addRow(make<MessageDirectoryContainer>(screen.createElement("tContainerDirectory"), id));
    }
    // The list takes its new size first, so that the scrolling area is then measured with the new
    // rows.
    list.updateSize();
    if (const Ref<FXElement> area = screen.searchElementByName("mScrollableArea"))
        area->calc();
}

void MessageDirectoryContainer::setRead() {
    const Ref<ThreadData> thread = core()->messageController()->getThreadById(mThreadID);
    const Ref<FXElement> mark = mContent->require("tUIIndicator");
    // A thread that is no longer held counts as read, which hides the mark.
    const bool unread = thread && !thread->isRead();
    mark->setVisible(unread);
    if (!unread)
        return;
    if (const Ref<FXElement> label = mark->getChildByName("mLabel"))
        label->setVisible(false);
    if (const Ref<FXElement> icon = mark->getChildByName("mIcon"))
        icon->setVisible(true);
}

void MessageDirectoryContainer::dispose() {
    mContent = nullptr;
    FXElement::dispose();
}
