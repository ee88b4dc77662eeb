#pragma once

#include "base/Teardown.h"
#include "platform/loop/EventDispatcher.h"

#include <optional>

/// The store's dialog that asks for a rating. The desktop has no store, so it shows nothing and only reports.
struct RatingPromptService final : EventDispatcher {
    static constexpr const char* DIALOG_DISPLAYED = "dialogDisplayed";

    enum class State { PROMPT, DECLINED, RATED };

    static Ref<RatingPromptService> instance() { return Singleton<RatingPromptService>::instance(); }

    void showDialog() { dispatchEvent(DIALOG_DISPLAYED); }

    State state = State::PROMPT;
    /// Milliseconds since 1970.
    std::optional<std::int64_t> lastDisplayed;
    /// Whether the prompt shows itself after some days, launches or events.
    bool promptsByItself = true;
    std::string applicationId;
    std::string implementation;
    int launches = 0;

    std::string title;
    std::string message;
    std::string rateLabel;
    std::string declineLabel;
    std::string laterLabel;
};
