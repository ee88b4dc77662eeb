/*
 * Checks how a server error is turned into a verdict on what the player gets to see, and how the
 * text of a fatal error is put together. Both work on a plain error record, so no game has to run.
 */
#include "manager/core/CoreErrors.h"

#include "enums/vestrel/ServerExceptions.h"

#include <gtest/gtest.h>

namespace {

TEST(CoreErrorsTest, ClassifiesByTypeNumberFunctionAndSitting) {
    using namespace ServerExceptions;
    using Kind = ErrorVerdict::Kind;
    // Function and sitting stand last because most rows leave them at their defaults. A verdict
    // lists its kind, a text id and a number. The number is not always the error's own: RESOURCE 0
    // becomes 28. CORPORATION 7 depends on the function that was called, and SITTER 3 on whether
    // the player is sitting.
    const struct {
        const char* type;
        int number;
        ErrorVerdict verdict;
        const char* function = "";
        bool isSitting = false;
    } cases[] = {
        {GAME, 21, {Kind::FATAL, "IDS_MESSAGE_TEXT_DOUBLE_LOGIN"}},
        {GAME, 14, {Kind::INFO, "", 14}},
        {GAME, 0, {Kind::FATAL}},
        {GAME, 6, {Kind::SILENT, "", 6}},
        {"Unheard", 103, {Kind::SILENT, "", 103}},
        {RESOURCE, 0, {Kind::INFO, "", 28}},
        {RESOURCE, 6, {Kind::FATAL}},
        {CORPORATION, 7, {Kind::COUNTDOWN, "IDS_ERROR_BLOCKED24"}, "apply"},
        {CORPORATION, 7, {Kind::INFO, "IDS_MESSAGE_TEXT_INVITATION_NOT_POSSIBLE"}, "invite"},
        {INTERNAL, 21, {Kind::EXIT}},
        {SITTER, 3, {Kind::FATAL}},
        {SITTER, 3, {Kind::OWNER_IS_BACK, "IDS_MESSAGE_TEXT_SITTER_BACK"}, "", true},
    };
    for (const auto& [type, number, verdict, function, isSitting] : cases) {
        const Value error = Value::record({{"type", type}, {"number", number}, {"functionName", function}});
        EXPECT_EQ(classifyServerError(error, isSitting), verdict) << error;
    }
    // A lost connection carries an ID instead of a type and a number, so it has to be recognised
    // without them.
    const Value unreachable = Value::record({{"ID", 21}, {"message", "No connection\n\nTransferred a partial file"}});
    EXPECT_EQ(classifyServerError(unreachable, false), (ErrorVerdict{Kind::FATAL, "IDS_ERROR_WEAK_CONNECTION"}))
        << "an unreachable server is told in the player's words, not the transfer library's";
}

TEST(CoreErrorsTest, AFatalErrorShowsTheFieldsItHasAndNoneThatItLacks) {
    EXPECT_EQ(fatalErrorText(Value::record({{"message", "Broken"}, {"number", 7}, {"type", "GameException"}})),
              "message: Broken\nnumber:  7\ntype: GameException\n");
    EXPECT_EQ(fatalErrorText(Value::record({{"ID", 21}, {"message", "No connection\n\nreset"}})),
              "message: No connection\n\nreset\n")
        << "a lost connection has neither number nor type";
    // The cut applies to the message: 400 characters become 300, and the line break still follows.
    EXPECT_EQ(fatalErrorText(Value::record({{"message", std::string(400, 'x')}})),
              "message: " + std::string(300, 'x') + "\n")
        << "a whole error page would push the buttons off the screen";
}

} // namespace
