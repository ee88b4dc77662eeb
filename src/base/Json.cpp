/*
 * Turns JSON text into Value trees and back. parseJson has simdjson check the whole text before
 * valueOfElement copies the element tree recursively; toJson walks a Value in the same way and
 * appends to a single string. Both directions use the same depth limit, which bounds their
 * recursion.
 */
#include "base/Json.h"

#include "base/Numbers.h"

#include <fmt/core.h>
#include <simdjson.h>

#include <cmath>
#include <stdexcept>

namespace {

constexpr std::size_t MAX_JSON_DEPTH = 128;

Value valueOfElement(simdjson::dom::element element) {
    switch (element.type()) {
    case simdjson::dom::element_type::ARRAY: {
        // The switch has already established the type, so value_unsafe, which skips the error
        // check, has a value to give.
        const simdjson::dom::array array = element.get_array().value_unsafe();
        ValueList items;
        items.reserve(array.size());
        for (const simdjson::dom::element item : array)
            items.push_back(valueOfElement(item));
        return items;
    }
    case simdjson::dom::element_type::OBJECT: {
        const simdjson::dom::object object = element.get_object().value_unsafe();
        Value record = Value::record();
        for (const simdjson::dom::key_value_pair member : object)
            record.set(member.key, valueOfElement(member.value));
        return record;
    }
    case simdjson::dom::element_type::STRING:
        return element.get_string().value_unsafe();
    case simdjson::dom::element_type::BOOL:
        return element.get_bool().value_unsafe();
    case simdjson::dom::element_type::NULL_VALUE:
        return nullptr;
    default:
        // Signed and unsigned integers land here beside the doubles and are converted, so whole
        // numbers beyond 2^53 may be rounded.
        return element.get_double().value_unsafe();
    }
}

void writeJsonText(std::string& json, std::string_view text) {
    // The two strings run in parallel: a newline is at index 4 of the first, and index 4 of the
    // second is "n".
    constexpr std::string_view SPECIAL = "\"\\\b\f\n\r\t";
    constexpr std::string_view ESCAPED = "\"\\bfnrt";
    json += '"';
    for (const char character : text) {
        // Compared as unsigned, because UTF-8 bytes from 0x80 up can be negative as plain chars
        // and would pass for control characters.
        const bool isControl = static_cast<unsigned char>(character) < ' ';
        if (!isControl && character != '"' && character != '\\') {
            json += character;
        } else if (const std::size_t special = SPECIAL.find(character); special != std::string_view::npos) {
            json += '\\';
            json += ESCAPED[special];
        } else {
            json += fmt::format("\\u{:04x}", static_cast<int>(character));
        }
    }
    json += '"';
}

void writeJson(std::string& json, const Value& value, std::size_t depth) {
    if (depth > MAX_JSON_DEPTH)
        throw std::runtime_error("a value is nested too deeply to be written as JSON");
    // Empty until something has been written and a comma from then on, so a skipped absent member
    // leaves no stray comma.
    const char* separator = "";
    if (value.isList()) {
        json += '[';
        for (const Value& item : value.items()) {
            json += std::exchange(separator, ",");
            writeJson(json, item, depth + 1);
        }
        json += ']';
    } else if (value.isRecord()) {
        json += '{';
        for (const auto& [key, member] : value.members()) {
            if (member.isAbsent())
                continue;
            json += std::exchange(separator, ",");
            writeJsonText(json, key);
            json += ':';
            writeJson(json, member, depth + 1);
        }
        json += '}';
    } else if (value.isText() || value.isRect()) {
        writeJsonText(json, value.toString());
    } else if (value.isBool() || (value.isNumber() && std::isfinite(value.toNumber()))) {
        json += value.toString();
    } else {
        json += "null";
    }
}

} // namespace

std::optional<Value> parseJson(std::string_view text, std::string* error) {
    // simdjson may read past the end of its input, so it gets a copy with padding.
    const simdjson::padded_string padded(text);
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    // Allocating by hand is what sets the depth limit. An error code of zero means success, hence
    // the negation below.
    simdjson::error_code outcome = parser.allocate(padded.size(), MAX_JSON_DEPTH);
    if (!outcome)
        outcome = parser.parse(padded).get(root);
    if (outcome) {
        if (error)
            *error = simdjson::error_message(outcome);
        return std::nullopt;
    }
    // Elements point into the parser, so the values must be copied out before it is destroyed.
    return valueOfElement(root);
}

std::string toJson(const Value& value) {
    std::string json;
    writeJson(json, value, 0);
    return json;
}
