/*
 * Answers questions about case and text boundaries with ICU. For boundaries, a shared iterator of
 * the right kind is pointed at the caller's UTF-8 bytes and asked for the neighbour of an offset.
 * Since the iterators are shared and change with each question, two threads must not ask at the
 * same time.
 */
#include "platform/text/Unicode.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>

#include <memory>
#include <stdexcept>

namespace unicode {
namespace {

/// A break iterator is costly to make, so there is one of each kind, pointed at a new text for each question.
class Boundaries {
public:
    using Factory = icu::BreakIterator* (*)(const icu::Locale&, UErrorCode&);

    // Runs at the first question of its kind. If it throws, the static object stays unmade and the
    // next question tries again.
    explicit Boundaries(Factory factory) {
        UErrorCode status = U_ZERO_ERROR;
        mIterator.reset(factory(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) {
            throw std::runtime_error("the Unicode break rules are missing");
        }
    }

    icu::BreakIterator& in(std::string_view text) {
        UErrorCode status = U_ZERO_ERROR;
        UText view = UTEXT_INITIALIZER;
        utext_openUTF8(&view, text.data(), static_cast<int64_t>(text.size()), &status);
        // The iterator keeps its own shallow copy of the view, so the view can be closed. The
        // bytes are not copied and must outlive the use of the iterator.
        mIterator->setText(&view, status);
        utext_close(&view);
        return *mIterator;
    }

    size_t after(std::string_view text, size_t offset) {
        // At the end there is no following boundary, and the iterator's negative `DONE` must not
        // become a huge `size_t`.
        return offset >= text.size() ? text.size() : in(text).following(static_cast<int32_t>(offset));
    }

    size_t before(std::string_view text, size_t offset) {
        const int32_t found = in(text).preceding(static_cast<int32_t>(offset));
        return found == icu::BreakIterator::DONE ? 0 : found;
    }

private:
    std::unique_ptr<icu::BreakIterator> mIterator;
};

Boundaries& characterBoundaries() {
    static Boundaries boundaries(&icu::BreakIterator::createCharacterInstance);
    return boundaries;
}

Boundaries& wordBoundaries() {
    static Boundaries boundaries(&icu::BreakIterator::createWordInstance);
    return boundaries;
}

} // namespace

std::string toUpperCase(std::string_view text) {
    std::string result;
    // The length may change: "ß" becomes "SS", so offsets into the old text do not fit the result.
    return icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()).toUTF8String(result);
}

std::string toLowerCase(std::string_view text) {
    std::string result;
    return icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()).toUTF8String(result);
}

std::vector<size_t> lineBreaks(std::string_view text) {
    static Boundaries boundaries(&icu::BreakIterator::createLineInstance);
    icu::BreakIterator& iterator = boundaries.in(text);
    std::vector<size_t> breaks;
    // The iterator starts at 0, which is not reported, while the end of the text is: "to be" gives
    // 3 and 5, an empty text nothing.
    for (int32_t offset = iterator.next(); offset != icu::BreakIterator::DONE; offset = iterator.next()) {
        breaks.push_back(offset);
    }
    return breaks;
}

size_t nextCharacter(std::string_view text, size_t offset) {
    return characterBoundaries().after(text, offset);
}

size_t previousCharacter(std::string_view text, size_t offset) {
    return characterBoundaries().before(text, offset);
}

// Both ends of a gap are boundaries: in "go on" the steps from 0 are 2, 3 and 5.
size_t nextWord(std::string_view text, size_t offset) {
    return wordBoundaries().after(text, offset);
}

size_t previousWord(std::string_view text, size_t offset) {
    return wordBoundaries().before(text, offset);
}

} // namespace unicode
