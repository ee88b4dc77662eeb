/*
 * Sends typed text to the server and hands the names found to its owner. One query runs at a time:
 * text that arrives meanwhile replaces the text that waits, and each answer or failure then looks
 * that up, so the last text typed gets its turn.
 */
#include "screens/controls/AutoComplete.h"

#include "base/GUIDUtil.h"
#include "system/network/ServerInterface.h"

#include <algorithm>

AutoComplete::AutoComplete(std::string serverInterface, std::string serverMethod,
                           const Callback<const Entries&>& onSuccess, const Callback<>& onFail,
                           const Callback<>& onChange)
    : mServerInterface(std::move(serverInterface)), mServerMethod(std::move(serverMethod)), mOnSuccess(onSuccess),
      mOnFail(onFail), mOnChange(onChange) {}

bool AutoComplete::isNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

void AutoComplete::onTextChange(std::string_view text) {
    mWaitingText = text;
    lookUpWaitingText();
}

void AutoComplete::lookUpWaitingText() {
    if (mLoading || !mWaitingText || isDisposed())
        return;
    mText = *std::exchange(mWaitingText, std::nullopt);
    // A call that could not be started brings no answer, so the failure is reported here.
    mLoading = static_cast<bool>(serverCall(mServerInterface, mServerMethod, {mText}, {this, &AutoComplete::onAnswer},
                                            {this, &AutoComplete::onFailure}));
    if (!mLoading)
        mOnFail();
}

// The dropped answer can no longer clear mLoading. Left set, it would block every later query.
void AutoComplete::cancel() {
    mWaitingText.reset();
    mLoading = false;
    ServerInterface::getInstance()->closeRootObject(*this);
}

void AutoComplete::onAnswer(const DataObject& answer) {
    mLoading = false;
    Entries entries;
    if (isNumber(mText))
        entries.push_back({mText, NIL_GUID});
    for (const Value& record : answer.value.items()) {
        if (std::ranges::find(mLockedIDs, record["ID"].toString()) == mLockedIDs.end())
            entries.push_back({record["name"].toString(), record["ID"].toString()});
    }
    // Looks at the raw answer too: if all names found are locked, the owner gets an empty list
    // through mOnSuccess instead.
    if (entries.empty() && answer.value.size() == 0)
        mOnChange();
    else
        mOnSuccess(entries);
    // Comes last, because it overwrites mText, and does nothing if a callback has disposed this
    // object.
    lookUpWaitingText();
}

void AutoComplete::onFailure() {
    mLoading = false;
    mOnFail();
    lookUpWaitingText();
}
