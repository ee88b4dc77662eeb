/*
 * Replaces each braced part of a text by a variable's value or a calculated number. `substitute`
 * finds the braces, `evaluate` decides between plain lookup and arithmetic, and Calculator parses
 * by recursive descent, computing as it reads. Errors are plain runtime_errors without a place;
 * the caller has to add one.
 */
#include "content/markup/Expression.h"

#include "base/Text.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace content {

namespace {

/// Operators by how loosely they bind.
constexpr std::array<std::string_view, 3> OPERATOR_LEVELS = {">=", "+-", "*/%"};

// Comparisons give 1 or 0. The remainder also works on fractions and takes the sign of the left
// side: -7 % 3 is -1.
double applyOperator(char symbol, double left, double right) {
    switch (symbol) {
    case '>':
        return left > right;
    case '=':
        return left == right;
    case '+':
        return left + right;
    case '-':
        return left - right;
    case '*':
        return left * right;
    case '/':
        return left / right;
    default:
        return std::fmod(left, right);
    }
}

// Consumes the expression from the front, with mRest always being the unread part. It refers to
// the text and variables without owning them, so both must outlive it.
class Calculator {
public:
    Calculator(std::string_view expression, const Variables& variables) : mRest(expression), mVariables(variables) {}

    double result() {
        const double value = operation(0);
        // Catches what no rule could read, such as the bracket left over in "2)".
        if (!mRest.empty()) {
            throw std::runtime_error(fmt::format("cannot calculate from \"{}\" on", mRest));
        }
        return value;
    }

private:
    /// Reads the next character when it is one of `symbols`; gives 0 otherwise.
    char accept(std::string_view symbols) {
        if (mRest.empty() || symbols.find(mRest.front()) == std::string_view::npos) {
            return 0;
        }
        const char symbol = mRest.front();
        mRest.remove_prefix(1);
        return symbol;
    }

    // Each level first reads an operand of the tighter level, then loops over its own operators.
    // So 1+2*3 gives 7, and 10-4-3 is worked from the left and gives 3.
    double operation(std::size_t level) {
        if (level == OPERATOR_LEVELS.size()) {
            return operand();
        }
        double value = operation(level + 1);
        while (const char symbol = accept(OPERATOR_LEVELS[level])) {
            value = applyOperator(symbol, value, operation(level + 1));
        }
        return value;
    }

    double operand() {
        if (accept("-")) {
            // The sign binds tighter than any operator. Subtracting from 0 turns -0 into 0, where
            // a negated zero would be printed as "-0".
            return 0 - operand();
        }
        if (accept("(")) {
            const double value = operation(0);
            if (!accept(")")) {
                throw std::runtime_error("a bracket is not closed");
            }
            return value;
        }
        // A word ends at any operator, so inside arithmetic a name cannot contain "-", nor can a
        // number be written as 1e-5.
        const std::string_view word = mRest.substr(0, mRest.find_first_of(">=+-*/%()"));
        mRest.remove_prefix(word.size());
        if (const auto variable = mVariables.find(word); variable != mVariables.end()) {
            return toNumber(variable->second);
        }
        if (!word.empty() && std::isalpha(static_cast<unsigned char>(word.front()))) {
            throw std::runtime_error(fmt::format("there is no variable \"{}\"", word));
        }
        return toNumber(word);
    }

    std::string_view mRest;
    const Variables& mVariables;
};

std::string evaluate(std::string_view source, const Variables& variables) {
    // A lone variable is returned as text, so its value need not be a number. The name must match
    // exactly: with blanks inside the braces the arithmetic below is used.
    if (const auto variable = variables.find(source); variable != variables.end()) {
        return variable->second;
    }
    const auto pieces = split(replaceAll(source, " ", ""), ":");
    const double value = Calculator(pieces.front(), variables).result();
    if (pieces.size() > 1) {
        // Cuts off the fraction before padding: 7.9 with ":2" becomes "07".
        return fmt::format("{:0{}}", static_cast<long>(value), static_cast<int>(toNumber(pieces[1])));
    }
    // Nine digits hide rounding noise, so 0.1+0.2 gives "0.3".
    return fmt::format("{:.9g}", value);
}

} // namespace

std::string substitute(std::string_view text, const Variables& variables) {
    std::string result;
    // The text is cut after each closing brace and values go straight to the result, so braces
    // inside a value are not expanded again.
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) {
            throw std::runtime_error("a brace is not closed");
        }
        result.append(text.substr(0, open)).append(evaluate(text.substr(open + 1, close - open - 1), variables));
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

double toNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Checking the end rejects texts like "12px", of which from_chars reads only the beginning.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
    }
    return value;
}

} // namespace content
