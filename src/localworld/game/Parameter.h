#pragma once

#include "base/Value.h"
#include "localworld/world/Types.h"

namespace localworld {

/// A value from a client. Every reading checks it, and refuses the call when it is not what is asked for.
class Parameter {
public:
    static constexpr int MAX_INTEGER = 0x7fffffff;
    static constexpr int MAX_TEXT_LENGTH = 4000;
    static constexpr int MAX_ITEMS = 1000;

    Parameter(Value value, std::string path) : mValue(std::move(value)), mPath(std::move(path)) {}

    /// Neither absent nor null.
    bool isGiven() const { return !mValue.isNone(); }
    /// A whole number or its text, both limits included.
    int integer(int min = 0, int max = MAX_INTEGER) const;
    /// A boolean, 0 or 1; false when not given.
    bool flag() const;
    /// The limits count UTF-16 units.
    std::string text(int minLength = 0, int maxLength = MAX_TEXT_LENGTH) const;
    /// Something of the form of a GUID; whether it names anything is the caller's question.
    Id id() const;
    std::vector<Parameter> list(int maxItems = MAX_ITEMS) const;
    /// The members of a record, each as key and value. An empty list counts as an empty record.
    std::vector<std::pair<Parameter, Parameter>> members(int maxItems = MAX_ITEMS) const;
    /// A member of a record or an item of a list.
    Parameter operator[](const char* name) const;
    Parameter operator[](int position) const;

    const Value& unchecked() const { return mValue; }
    [[noreturn]] void refuse(std::string_view expected) const;

private:
    Value mValue;
    std::string mPath;
};

} // namespace localworld
