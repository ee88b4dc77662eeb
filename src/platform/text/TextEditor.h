#pragma once

#include <string>
#include <string_view>

/// A text being edited, with its caret, selection and the limits on what may be typed. Positions are byte offsets.
class TextEditor {
public:
    const std::string& text() const { return mText; }
    /// Not subject to the limits. The caret goes to the end when the text is a different one.
    void setText(std::string_view text);

    /// In UTF-16 units; 0 is no limit.
    void setMaxChars(int maxChars) { mMaxChars = maxChars; }
    /// The characters that may be typed, with ranges written as "a-z"; empty allows all.
    void setRestrict(std::string allowed) { mRestrict = std::move(allowed); }
    const std::string& restrict() const { return mRestrict; }
    void setMultiline(bool multiline) { mMultiline = multiline; }

    size_t caret() const { return mCaret; }
    size_t selectionBegin() const { return mCaret < mAnchor ? mCaret : mAnchor; }
    size_t selectionEnd() const { return mCaret < mAnchor ? mAnchor : mCaret; }
    bool hasSelection() const { return mCaret != mAnchor; }
    std::string selectedText() const;
    void select(size_t anchor, size_t caret);
    /// With `extend` the selection reaches to the new position; else it ends.
    void moveCaret(size_t offset, bool extend) { select(extend ? mAnchor : offset, offset); }

    /// Replaces the selection by as much of the text as the limits let through. Returns whether anything changed.
    bool insert(std::string_view typed);
    /// Removes the selection, or else the text between the caret and the offset. Returns whether anything changed.
    bool eraseTo(size_t offset);

private:
    std::string acceptable(std::string_view typed) const;
    bool replaceSelection(const std::string& replacement);

    std::string mText;
    size_t mCaret = 0;
    size_t mAnchor = 0;
    int mMaxChars = 0;
    std::string mRestrict;
    bool mMultiline = false;
};
