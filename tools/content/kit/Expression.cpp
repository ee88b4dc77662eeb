/*
 * Parses formulas by recursive descent into trees of Expression and evaluates them later, as often
 * as needed. Operators and named functions become the same kind of node, a call with arguments.
 * Functions are resolved while parsing, variables only on evaluation, through a chain of scopes.
 * Random functions draw from the Dice passed along, so results depend on the order of evaluation.
 */
#include "content/kit/Expression.h"

#include "content/kit/Material.h"
#include "content/kit/Noise.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <stdexcept>

namespace content::kit {
namespace {

using Numbers = const std::vector<double>&;

/// A material made lighter or darker, keeping its finish.
double shaded(double code, double factor) {
    const Material material{uint32_t(code)};
    // The cap at 1 keeps a brightened channel within its 8 bits; anything more would spill into
    // its neighbour when packed below.
    const glm::uvec3 channels = glm::min(material.colour() * float(factor), 1.0f) * 255.0f;
    return uint32_t(material.finish()) << Material::FINISH_SHIFT | channels.r << 16 | channels.g << 8 | channels.b;
}

// The parser passes two values to operators and at least one to named functions, so n[0] exists;
// where a function needs more, at() throws if they are left out. "of" picks by an index from 0 and
// holds at the last value: of(5,10,20) gives 20.
const std::map<std::string_view, double (*)(Numbers, Dice&)> FUNCTIONS = {
    {"+", [](Numbers n, Dice&) { return n[0] + n[1]; }},
    {"-", [](Numbers n, Dice&) { return n[0] - n[1]; }},
    {"*", [](Numbers n, Dice&) { return n[0] * n[1]; }},
    {"/", [](Numbers n, Dice&) { return n[0] / n[1]; }},
    {"%", [](Numbers n, Dice&) { return std::fmod(n[0], n[1]); }},
    {"<", [](Numbers n, Dice&) { return double(n[0] < n[1]); }},
    {">", [](Numbers n, Dice&) { return double(n[0] > n[1]); }},
    {"~", [](Numbers n, Dice&) { return double(n[0] == n[1]); }},
    {"&", [](Numbers n, Dice&) { return double(n[0] != 0 && n[1] != 0); }},
    {"|", [](Numbers n, Dice&) { return double(n[0] != 0 || n[1] != 0); }},
    {"not", [](Numbers n, Dice&) { return double(n[0] == 0); }},
    {"abs", [](Numbers n, Dice&) { return std::abs(n[0]); }},
    {"floor", [](Numbers n, Dice&) { return std::floor(n[0]); }},
    {"sqrt", [](Numbers n, Dice&) { return std::sqrt(n[0]); }},
    {"sin", [](Numbers n, Dice&) { return std::sin(glm::radians(n[0])); }},
    {"cos", [](Numbers n, Dice&) { return std::cos(glm::radians(n[0])); }},
    {"min", [](Numbers n, Dice&) { return std::ranges::min(n); }},
    {"max", [](Numbers n, Dice&) { return std::ranges::max(n); }},
    {"when", [](Numbers n, Dice&) { return n[0] != 0 ? n.at(1) : n.at(2); }},
    {"of", [](Numbers n, Dice&) { return n.at(std::min(size_t(n[0]) + 1, n.size() - 1)); }},
    {"shade", [](Numbers n, Dice&) { return shaded(n[0], n.at(1)); }},
    {"rand", [](Numbers n, Dice& dice) { return glm::mix(n[0], n.at(1), dice.roll()); }},
    {"pick", [](Numbers n, Dice& dice) { return n[size_t(dice.roll() * double(n.size()))]; }},
};

/// The operators, from the loosest to the tightest.
constexpr std::array<std::string_view, 5> PRECEDENCE = {"|", "&", "<>~", "+-", "*/%"};

} // namespace

double Scope::lookUp(std::string_view name) const {
    // The search goes from the inside out, so an inner variable hides an outer one.
    for (const Scope* scope = this; scope; scope = scope->outer)
        if (const auto found = scope->variables.find(name); found != scope->variables.end())
            return found->second;
    throw std::runtime_error(fmt::format("unknown name '{}'", name));
}

double Dice::roll() {
    // A roll depends only on the seed and the number of throws so far, so the same seed replays
    // the same sequence.
    return hash(++throws, seed);
}

// Consumes the text from the front; mRest is what is still unread, and one character decides each
// step. Blanks are not skipped, so "1 +2" fails at " +2".
class Expression::Parser {
public:
    explicit Parser(std::string_view text) : mRest(text) {}

    std::vector<Expression> list() {
        std::vector<Expression> items = {operation(0)};
        while (accept(','))
            items.push_back(operation(0));
        return items;
    }

    void expectEnd() const {
        if (!mRest.empty())
            fail();
    }

private:
    static Expression call(std::string_view name, std::vector<Expression> arguments) {
        // Looked up while parsing, so an unknown function is reported even if the formula is never
        // evaluated.
        const auto found = FUNCTIONS.find(name);
        if (found == FUNCTIONS.end())
            throw std::runtime_error(fmt::format("unknown function '{}'", name));
        Expression result;
        result.mFunction = found->second;
        result.mArguments = std::move(arguments);
        return result;
    }

    // Each level reads operands from the next tighter one, so 1+2*3 multiplies first. The right
    // side also starts one level tighter, which groups equals from the left: 7-2-1 is (7-2)-1 = 4.
    Expression operation(size_t level) {
        if (level == PRECEDENCE.size())
            return operand();
        Expression left = operation(level + 1);
        while (!mRest.empty() && PRECEDENCE[level].find(mRest.front()) != std::string_view::npos) {
            const std::string_view symbol = take(1);
            left = call(symbol, {left, operation(level + 1)});
        }
        return left;
    }

    Expression operand() {
        // Negation becomes a subtraction from an empty Expression and takes a single operand, so
        // it binds tighter than any operator: in -a*b, a is negated first.
        if (accept('-'))
            return call("-", {Expression(), operand()});
        if (accept('(')) {
            const Expression inner = operation(0);
            expect(')');
            return inner;
        }
        if (!mRest.empty() && std::isalpha(mRest.front()))
            return named();
        Expression constant;
        // After '#' the digits are hexadecimal, so #ff0000 is 16711680. Other numbers take no
        // exponent: "2e3" stops after the 2 and is then malformed.
        constant.mNumber = accept('#') ? number<uint32_t>(16) : number<double>(std::chars_format::fixed);
        return constant;
    }

    Expression named() {
        const auto end = std::ranges::find_if(mRest, [](char c) { return !std::isalnum(c) && c != '_'; });
        const std::string_view name = take(size_t(end - mRest.begin()));
        // Only an opening bracket directly after the name makes it a call; otherwise it is a
        // variable, which need not exist until evaluation.
        if (accept('(')) {
            const Expression result = call(name, list());
            expect(')');
            return result;
        }
        Expression variable;
        variable.mVariable = name;
        return variable;
    }

    template <typename T> double number(auto format) {
        T value{};
        const auto [end, error] = std::from_chars(mRest.data(), mRest.data() + mRest.size(), value, format);
        // Covers both missing digits and a value out of range.
        if (error != std::errc())
            fail();
        take(size_t(end - mRest.data()));
        return double(value);
    }

    std::string_view take(size_t length) {
        const std::string_view taken = mRest.substr(0, length);
        mRest.remove_prefix(length);
        return taken;
    }

    bool accept(char symbol) {
        if (!mRest.starts_with(symbol))
            return false;
        take(1);
        return true;
    }

    void expect(char symbol) {
        if (!accept(symbol))
            fail();
    }

    [[noreturn]] void fail() const { throw std::runtime_error(fmt::format("malformed formula at '{}'", mRest)); }

    std::string_view mRest;
};

std::vector<Expression> Expression::parseList(std::string_view text) {
    Parser parser(text);
    std::vector<Expression> items = parser.list();
    // The list stops at the first character it cannot use, so without this check trailing text
    // would be dropped unnoticed.
    parser.expectEnd();
    return items;
}

double Expression::evaluate(const Scope& scope, Dice& dice) const {
    if (!mFunction)
        return mVariable.empty() ? mNumber : scope.lookUp(mVariable);
    std::vector<double> values;
    values.reserve(mArguments.size());
    // All arguments are evaluated from left to right before the call, so "when" and "pick" use up
    // the rolls of the values they do not choose as well.
    for (const Expression& argument : mArguments)
        values.push_back(argument.evaluate(scope, dice));
    return mFunction(values, dice);
}

} // namespace content::kit
