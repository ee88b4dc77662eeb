#pragma once

#include "base/Geometry.h"

#include <string>
#include <string_view>

namespace drive {

/// What follows a command's name on its line, taken from the left. Asking for what is not there throws.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool isEmpty() const { return mRest.empty(); }
    std::string word();
    double number();
    int integer();
    Point point();
    /// All that is left, blanks included; may be empty.
    std::string rest();

private:
    std::string mRest;
};

} // namespace drive
