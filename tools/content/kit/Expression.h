#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace content::kit {

using Variables = std::map<std::string, double, std::less<>>;

/// Names and their values, falling back on an enclosing scope.
struct Scope {
    const Scope* outer = nullptr;
    Variables variables = {};

    /// Throws for an unknown name.
    double lookUp(std::string_view name) const;
};

/// Repeatable random numbers in [0, 1), the same on every platform.
struct Dice {
    int seed = 0;
    int throws = 0;

    double roll();
};

/// A formula of a model description, such as `width/2+rand(1,3)` or `#a8543c+BRICK`.
class Expression {
public:
    /// Reads formulas separated by commas. Throws when they are malformed.
    static std::vector<Expression> parseList(std::string_view text);

    double evaluate(const Scope& scope, Dice& dice) const;

private:
    class Parser;
    using Function = double (*)(const std::vector<double>& arguments, Dice& dice);

    double mNumber = 0;
    std::string mVariable;
    Function mFunction = nullptr;
    std::vector<Expression> mArguments;
};

} // namespace content::kit
