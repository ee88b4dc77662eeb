#pragma once

#include "base/Teardown.h"
#include "base/Value.h"

// The desktop has no marketing services. These only note what they are told.

struct AttributionService final : Object {
    static Ref<AttributionService> instance() { return Singleton<AttributionService>::instance(); }

    struct Config {
        std::string appToken;
        std::string environment;
        std::string logLevel;
        bool buffersEvents = false;
    } config;
};

struct ConversionService final : Object {
    static Ref<ConversionService> instance() { return Singleton<ConversionService>::instance(); }

    std::string advertiserId;
    std::string conversionKey;
    std::string packageName;
    int deepLinkTimeoutMs = 0;
    int sessions = 0;
    Value userAttributes = Value::record();
    /// Records with at least a "name".
    ValueList events;
};
