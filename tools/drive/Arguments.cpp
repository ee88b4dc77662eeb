/*
 * Takes a command's arguments off the left of a string. The rest is trimmed after each word, so it
 * is empty as soon as only blanks remain, and the typed readers all go through `word`.
 */
#include "drive/Arguments.h"

#include "base/Numbers.h"
#include "base/Text.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace drive {

Arguments::Arguments(std::string_view text) : mRest(trim(text)) {}

std::string Arguments::word() {
    if (isEmpty())
        throw std::runtime_error("an argument is missing");
    // Without a blank the search gives npos, and the last word is all that is left.
    const std::string word = mRest.substr(0, mRest.find_first_of(" \t"));
    mRest = trim(mRest.substr(word.size()));
    return word;
}

double Arguments::number() {
    const std::string text = word();
    const double number = parseNumber(text);
    // Infinity is refused along with NaN.
    if (!std::isfinite(number))
        throw std::runtime_error("\"" + text + "\" is not a number");
    return number;
}

int Arguments::integer() {
    return toInt32(number());
}

Point Arguments::point() {
    const double x = number();
    return {x, number()};
}

std::string Arguments::rest() {
    return std::exchange(mRest, {});
}

} // namespace drive
