/*
 * Turns XML-RPC text into `Value` and back. A call goes through `XmlRpcCall::parse`, which hands
 * each parameter to the recursive `readRpcValue`. Results and faults go the other way, through the
 * pair `writeRpcValue` and `writeRpcContent`, and `rpcDocument` wraps what they give. No state is
 * kept between calls.
 */
#include "localworld/net/XmlRpc.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Xml.h"

#include <fmt/chrono.h>

namespace localworld {
namespace {

constexpr const char* DATE_ELEMENT = "dateTime.iso8601";

// A `value` without a child element is a string by the rules of XML-RPC, so its own text counts.
// Types without a branch here, `nil` and dates among them, are read as none.
Value readRpcValue(XmlNode value) {
    const XmlNode typed = value.child();
    const std::string_view type = typed.name();
    if (!typed || type == "string")
        return (typed ? typed : value).text();
    if (type == "int" || type == "i4" || type == "double")
        return parseNumber(typed.text());
    // Just "1" is true; the word "true" is read as false.
    if (type == "boolean")
        return trim(typed.text()) == "1";
    if (type == "array") {
        Value list = Value::list();
        for (const XmlNode item : typed.child("data").children("value"))
            list.push(readRpcValue(item));
        return list;
    }
    if (type == "struct") {
        Value record = Value::record();
        for (const XmlNode member : typed.children("member"))
            record.set(member.child("name").text(), readRpcValue(member.child("value")));
        return record;
    }
    return nullptr;
}

// The content goes in as it is, so callers must escape text before they pass it.
std::string rpcElement(std::string_view name, std::string_view content) {
    return fmt::format("<{0}>{1}</{0}>", name, content);
}

std::string writeRpcValue(const Value& value);

std::string writeRpcContent(const Value& value) {
    if (value.isNone())
        return "<nil/>";
    if (value.isBool())
        return rpcElement("boolean", value.toBool() ? "1" : "0");
    // A whole number is written as `int` and another as `double`: 3 gives `int`, 2.5 gives
    // `double`.
    if (value.isNumber())
        return rpcElement(value.toNumber() == value.toInt() ? "int" : "double", value.toString());
    std::string content;
    if (value.isList()) {
        for (const Value& item : value.items())
            content += writeRpcValue(item);
        return rpcElement("array", rpcElement("data", content));
    }
    if (!value.isRecord())
        return rpcElement("string", xmlEscape(value.toString()));
    // A record with this key is a date made by `xmlRpcDate`. The test must come before the struct,
    // and other members of such a record are not written.
    if (value.has(DATE_ELEMENT))
        return rpcElement(DATE_ELEMENT, xmlEscape(value[DATE_ELEMENT].toString()));
    for (const auto& [name, member] : value.members())
        content += rpcElement("member", rpcElement("name", xmlEscape(name)) + writeRpcValue(member));
    return rpcElement("struct", content);
}

std::string writeRpcValue(const Value& value) {
    return rpcElement("value", writeRpcContent(value));
}

std::string rpcDocument(std::string_view content) {
    return "<?xml version=\"1.0\" ?>\n" + rpcElement("methodResponse", content);
}

} // namespace

std::optional<XmlRpcCall> XmlRpcCall::parse(std::string_view document) {
    const std::optional<XmlDocument> parsed = XmlDocument::parse(document);
    if (!parsed || parsed->root().name() != "methodCall")
        return std::nullopt;
    XmlRpcCall call{.method = trim(parsed->root().child("methodName").text()), .parameters = {}};
    for (const XmlNode parameter : parsed->root().child("params").children("param"))
        call.parameters.push_back(readRpcValue(parameter.child("value")));
    return call;
}

std::string xmlRpcResponse(const Value& result) {
    return rpcDocument(rpcElement("params", rpcElement("param", writeRpcValue(result))));
}

std::string xmlRpcFault(int code, std::string_view message) {
    return rpcDocument(
        rpcElement("fault", writeRpcValue(Value::record({{"faultCode", code}, {"faultString", message}}))));
}

Value xmlRpcDate(std::int64_t wallMs) {
    // Drops the milliseconds: 1500 becomes second 1, written in UTC as 19700101T00:00:01.
    const auto seconds = static_cast<std::time_t>(wallMs / MS_PER_SECOND);
    return Value::record({{DATE_ELEMENT, fmt::format("{:%Y%m%dT%H:%M:%S}", fmt::gmtime(seconds))}});
}

} // namespace localworld
