#pragma once

#include "system/basic/RootObject.h"

#include <string_view>

class FXScreen;

/// What the player of a running game is told about a failed server call.
struct ErrorVerdict {
    enum class Kind {
        SILENT,
        INFO,
        /// The text counts down until the player may apply to an association again.
        COUNTDOWN,
        FATAL,
        /// Fatal, and the application ends without asking.
        EXIT,
        /// Fatal for a sitter: the owner is playing again.
        OWNER_IS_BACK,
    };

    Kind kind = Kind::FATAL;
    /// Without one, an info shows the text of `code`, and a fatal error the server's own words.
    std::string textId;
    int code = 0;

    bool operator==(const ErrorVerdict&) const = default;
};

/// `error` is the parameter of the request layer's two error events.
ErrorVerdict classifyServerError(const Value& error, bool isSitting);
/// For the log, the server's own words for a fatal error that has no text of the game's: its message, number and type,
/// a line each. What the error lacks, such as the number and type of a lost connection, is left out.
std::string fatalErrorText(const Value& error);

/// Turns failed server calls and a lost connection into popups while a game runs, one popup at a time.
class CoreErrors final : public RootObject {
public:
    void init();

    /// Does nothing while an earlier fatal error stands. The player may sign in again or quit.
    void showFatal(const std::string& text, const char* screenFile = "FatalError.xml");
    /// The layout of a fatal error with that text: a lost connection has its own.
    static const char* fatalLayout(std::string_view textId);
    bool isFatal() const { return mIsFatal && !isDisposed(); }

    void dispose() override;

private:
    void onCriticalError(const Event& event);
    void onNetConnectionChange();
    void showFatal(const std::string& text, const char* screenFile, const char* confirmLabel,
                   const Callback<>& onConfirm);
    void finishSitting();
    void watch(const Ref<FXScreen>& popup);
    void onPopupClosed();

    Ref<FXScreen> mCriticalErrorPopup;
    bool mIsFatal = false;
    Callback<> mShowFatalPopup;
};
