/*
 * Converts `Value` trees to XML-RPC call documents and answers back to `Value` trees. In each
 * direction a pair of levels recurses: lists and records call the parameter function again for
 * their items. Answers first pass `parseMethodResponse`, and content that cannot be decoded leaves
 * as an `XMLRPCError`, which the caller must catch. The functions keep no state between calls.
 */
#include "system/network/XMLRPCUtils.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Xml.h"

#include <algorithm>
#include <cctype>
#include <ctime>

namespace {

// Inserts the content unchanged, so text must be escaped beforehand, as `rpcTextElement` does.
// Empty content gives a self-closing element.
std::string rpcElement(std::string_view name, std::string_view content) {
    return content.empty() ? fmt::format("<{}/>", name) : fmt::format("<{0}>{1}</{0}>", name, content);
}

// Surrounding whitespace is trimmed, so it does not survive in strings, member names or the method
// name.
std::string rpcTextElement(std::string_view name, std::string_view text) {
    return rpcElement(name, xmlEscape(trim(text)));
}

std::string serializeParam(const Value& value);

std::string serializeContent(const Value& value) {
    std::string content;
    switch (value.type()) {
    case Value::Type::Boolean:
        return rpcElement("boolean", value ? "1" : "0");
    case Value::Type::Text:
        return rpcTextElement("string", value.textView());
    case Value::Type::Number:
        // A number equal to its integer form goes out as an int: 3 and 3.0 both do, while 3.5
        // becomes a double.
        return rpcElement(value.toNumber() == value.toInt() ? "int" : "double", numberToText(value.toNumber()));
    case Value::Type::List:
        for (const Value& item : value.items())
            content += serializeParam(item);
        return rpcElement("array", rpcElement("data", content));
    case Value::Type::Record:
        for (const auto& [name, field] : value.members())
            content += rpcElement("member", rpcTextElement("name", name) + serializeParam(field));
        return rpcElement("struct", content);
    // Types without a case above are sent as nil, so a parameter keeps its position in the list.
    default:
        return rpcElement("nil", "");
    }
}

std::string serializeParam(const Value& value) {
    return rpcElement("value", serializeContent(value));
}

Value deserializeParam(XmlNode value);

Value parseArray(XmlNode array) {
    Value list = Value::list();
    for (const XmlNode item : array.child("data").children("value"))
        list.push(deserializeParam(item));
    return list;
}

Value parseStruct(XmlNode members) {
    Value record = Value::record();
    for (const XmlNode member : members.children("member"))
        record.set(trim(member.child("name").text()), deserializeParam(member.child("value")));
    return record;
}

Value parseUTCDate(const std::string& text) {
    // A zero in the shape stands for any digit; other characters must match exactly. The lengths
    // must agree too, so a date with dashes or a trailing Z is rejected. Past this check
    // `std::stoi` only sees digits.
    constexpr std::string_view SHAPE = "00000000T00:00:00";
    const auto fits = [](char place, unsigned char character) {
        return place == '0' ? std::isdigit(character) != 0 : place == character;
    };
    if (!std::ranges::equal(SHAPE, text, fits))
        throw XMLRPCError("malformed dateTime.iso8601");
    const auto field = [&](size_t start, size_t length) { return std::stoi(text.substr(start, length)); };
    // `std::tm` counts months from 0 and years from 1900, hence the two subtractions. `timegm`
    // reads the fields as UTC, whatever the local time zone: 19700102T00:00:01 gives 86401
    // seconds, returned in milliseconds.
    std::tm date{.tm_sec = field(15, 2),
                 .tm_min = field(12, 2),
                 .tm_hour = field(9, 2),
                 .tm_mday = field(6, 2),
                 .tm_mon = field(4, 2) - 1,
                 .tm_year = field(0, 4) - 1900};
    return std::int64_t{timegm(&date)} * MS_PER_SECOND;
}

// The child element's name selects the type, and the first match in this order wins. A value with
// none of these elements, such as nil, becomes null.
Value deserializeParam(XmlNode value) {
    if (const XmlNode node = value.child("string"))
        return trim(node.text());
    if (const XmlNode node = value.child("boolean"))
        return trim(node.text()) == "1";
    // XML-RPC has two names for the same 32-bit integer type, so either is accepted.
    if (const XmlNode node = value.child("int") ? value.child("int") : value.child("i4"))
        return parseLeadingInteger(trim(node.text()));
    if (const XmlNode node = value.child("double"))
        return parseLeadingNumber(trim(node.text()));
    if (const XmlNode node = value.child("dateTime.iso8601"))
        return parseUTCDate(trim(node.text()));
    // One such value, however deeply nested, makes the whole answer undecodable.
    if (value.child("base64"))
        throw XMLRPCError("base64 not supported yet!");
    if (const XmlNode node = value.child("array"))
        return parseArray(node);
    if (const XmlNode node = value.child("struct"))
        return parseStruct(node);
    return nullptr;
}

XmlDocument parseMethodResponse(std::string_view response) {
    std::string error;
    const std::optional<XmlDocument> document = XmlDocument::parse(response, &error);
    if (!document)
        throw XMLRPCError(error);
    // Without this test, well-formed XML of another kind, such as an XHTML error page, would pass
    // as a success with no parameters.
    if (!document->root().child("params") && !document->root().child("fault"))
        throw XMLRPCError("the answer is not a method response");
    return *document;
}

} // namespace

std::string XMLRPCUtils::serializeMethodCall(std::string_view methodName, const ValueList& parameters) {
    std::string params;
    for (const Value& parameter : parameters)
        params += rpcElement("param", serializeParam(parameter));
    // The params element is written even for a call without parameters, then as an empty element.
    const std::string call = rpcTextElement("methodName", methodName) + rpcElement("params", params);
    return fmt::format("{}\n{}", XML_DECLARATION, rpcElement("methodCall", call));
}

Value XMLRPCUtils::deserializeMethodResponseParameters(std::string_view response) {
    const XmlDocument document = parseMethodResponse(response);
    Value parameters = Value::list();
    for (const XmlNode param : document.root().child("params").children("param"))
        parameters.push(deserializeParam(param.child("value")));
    return parameters;
}

Value XMLRPCUtils::deserializeMethodResponseFault(std::string_view response) {
    const XmlDocument document = parseMethodResponse(response);
    const XmlNode fault = document.root().child("fault");
    // `onAnswer` takes an empty value from here as the sign of success.
    if (!fault)
        return {};
    // A fault that gives no reason is a fault all the same.
    const Value details = deserializeParam(fault.child("value"));
    return details.isNone() ? Value::record() : details;
}
