#pragma once

#include "base/Value.h"

#include <stdexcept>

/// An answer that cannot be decoded.
class XMLRPCError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Converts between values and XML-RPC documents (with the nil extension). Texts lose the white space at their ends in
/// both directions, and a date-time arrives as a number: milliseconds since 1970, UTC.
class XMLRPCUtils {
public:
    static constexpr const char* XML_DECLARATION = R"(<?xml version="1.0" ?>)";

    static std::string serializeMethodCall(std::string_view methodName, const ValueList& parameters);

    /// The list of the answer's parameters. Throws `XMLRPCError`, also for a document that is no method response.
    static Value deserializeMethodResponseParameters(std::string_view response);
    /// The fault record, or none when the answer is no fault. Throws likewise.
    static Value deserializeMethodResponseFault(std::string_view response);
};
