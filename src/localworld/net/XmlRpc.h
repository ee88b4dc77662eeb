#pragma once

#include "base/Value.h"

#include <optional>

namespace localworld {

/// The server's side of XML-RPC, with the `nil` extension.
struct XmlRpcCall {
    std::string method;
    ValueList parameters;

    /// Nothing when the document is not a method call.
    static std::optional<XmlRpcCall> parse(std::string_view document);
};

std::string xmlRpcResponse(const Value& result);
std::string xmlRpcFault(int code, std::string_view message);

/// Stands for a date and time in a result, a type that `Value` lacks.
Value xmlRpcDate(std::int64_t wallMs);

} // namespace localworld
