#pragma once

#include "base/Value.h"

#include <map>
#include <set>
#include <string>
#include <vector>

/// Makes a struct storable: `STORED(Licence, owner, good, endsAt)` as its last line. The struct's name and the names of
/// the fields are the stored format; a field that a saved game lacks keeps its default. Fields may be flags, numbers,
/// enums, texts, `Value`s, other stored structs, and vectors, sets and maps (by number or text) of those.
#define STORED(Name, ...)                                                                                              \
    static constexpr const char* STORED_NAME = #Name;                                                                  \
    static constexpr const char* STORED_FIELDS = #__VA_ARGS__;                                                         \
    template <class Visitor> void visitFields(Visitor&& visit) {                                                       \
        visit(__VA_ARGS__);                                                                                            \
    }                                                                                                                  \
    template <class Visitor> void visitFields(Visitor&& visit) const {                                                 \
        visit(__VA_ARGS__);                                                                                            \
    }

namespace localworld {

template <class T>
concept StoredStruct = requires {
    T::STORED_FIELDS;
};
template <class T>
concept StoredMap = requires {
    typename T::mapped_type;
};

std::vector<std::string> splitFieldNames(const char* names);

template <StoredStruct T> const std::vector<std::string>& fieldNamesOf() {
    static const std::vector<std::string> names = splitFieldNames(T::STORED_FIELDS);
    return names;
}

template <class T> Value toStored(const T& content) {
    if constexpr (StoredStruct<T>) {
        Value record = Value::record();
        const std::string* name = fieldNamesOf<T>().data();
        content.visitFields([&](const auto&... fields) { (record.set(*name++, toStored(fields)), ...); });
        return record;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
                         std::is_same_v<T, Value>) {
        return content;
    } else if constexpr (StoredMap<T>) {
        Value record = Value::record();
        for (const auto& [key, item] : content)
            record.set(key, toStored(item));
        return record;
    } else {
        Value list = Value::list();
        for (const auto& item : content)
            list.push(toStored(item));
        return list;
    }
}

template <class T> void fromStored(const Value& stored, T& content) {
    if (stored.isAbsent())
        return;
    if constexpr (StoredStruct<T>) {
        const std::string* name = fieldNamesOf<T>().data();
        content.visitFields([&](auto&... fields) { (fromStored(stored[*name++], fields), ...); });
    } else if constexpr (std::is_same_v<T, Value>) {
        content = stored;
    } else if constexpr (std::is_same_v<T, std::string>) {
        content = stored.toString();
    } else if constexpr (std::is_same_v<T, bool>) {
        content = stored.toBool();
    } else if constexpr (std::is_floating_point_v<T>) {
        content = stored.toDouble();
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        content = static_cast<T>(stored.toInt64());
    } else if constexpr (StoredMap<T>) {
        content.clear();
        for (const auto& [name, item] : stored.members()) {
            typename T::key_type key{};
            fromStored(name, key);
            fromStored(item, content[key]);
        }
    } else {
        content.clear();
        for (const Value& item : stored.items()) {
            typename T::value_type element{};
            fromStored(item, element);
            content.insert(content.end(), std::move(element));
        }
    }
}

} // namespace localworld
