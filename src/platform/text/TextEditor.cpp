/*
 * Keeps a text with its caret and anchor, and sends both typing and erasing through one
 * replacement of the selection. Typed text is first filtered by character, then cut to the room
 * left, and only then put in. Setting the whole text skips those limits.
 */
#include "platform/text/TextEditor.h"

#include "base/Text.h"

#include <algorithm>

namespace {

constexpr char32_t DELETE_CONTROL = 0x7F;

// Reads the list entry by entry: "a-z0" is the range a to z, then 0. A hyphen at the very start or
// end stands for itself.
bool isListed(char32_t character, std::string_view list) {
    for (size_t offset = 0; offset < list.size();) {
        const char32_t first = nextCodePoint(list, offset);
        const bool isRange = offset + 1 < list.size() && list[offset] == '-';
        const char32_t last = isRange ? nextCodePoint(list, ++offset) : first;
        if (character >= first && character <= last) {
            return true;
        }
    }
    return false;
}

} // namespace

void TextEditor::setText(std::string_view text) {
    if (text != mText) {
        mText = text;
        moveCaret(mText.size(), false);
    }
}

std::string TextEditor::selectedText() const {
    return mText.substr(selectionBegin(), selectionEnd() - selectionBegin());
}

void TextEditor::select(size_t anchor, size_t caret) {
    mAnchor = std::min(anchor, mText.size());
    mCaret = std::min(caret, mText.size());
}

bool TextEditor::insert(std::string_view typed) {
    std::string accepted = acceptable(typed);
    if (mMaxChars > 0) {
        // The selection is about to go, so its units count as room: a limit of 10 with 8 units
        // present and 3 selected leaves 5.
        const int room = mMaxChars - utf16Length(mText) + utf16Length(selectedText());
        accepted = utf16Substring(accepted, 0, std::max(room, 0));
    }
    return !accepted.empty() && replaceSelection(accepted);
}

bool TextEditor::eraseTo(size_t offset) {
    if (!hasSelection()) {
        moveCaret(offset, true);
    }
    return replaceSelection({});
}

std::string TextEditor::acceptable(std::string_view typed) const {
    std::string accepted;
    for (size_t offset = 0; offset < typed.size();) {
        const char32_t character = nextCodePoint(typed, offset);
        const bool isControl = character < U' ' || character == DELETE_CONTROL;
        // A line feed in a multiline text passes whatever the restriction says; other control
        // characters are dropped.
        if (isControl ? character == U'\n' && mMultiline : mRestrict.empty() || isListed(character, mRestrict)) {
            appendCodePoint(accepted, character);
        }
    }
    return accepted;
}

bool TextEditor::replaceSelection(const std::string& replacement) {
    const bool changes = selectedText() != replacement;
    const size_t begin = selectionBegin();
    mText.replace(begin, selectionEnd() - begin, replacement);
    moveCaret(begin + replacement.size(), false);
    return changes;
}
