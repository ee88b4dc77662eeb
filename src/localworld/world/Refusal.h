#pragma once

#include "enums/vestrel/ServerExceptions.h"

#include <stdexcept>
#include <string>

namespace localworld {

/// Thrown to refuse a call: the transaction is undone and the client gets an exception record. The type (one of
/// `ServerExceptions`) and number decide what the player sees; the message is for developers.
class Refusal : public std::runtime_error {
public:
    /// Numbers of `ServerExceptions::GAME` refusals. The client shows the text "IDS_ERROR_CODE_" and the number.
    enum Number {
        NO_ROOM_FOR_TRAIN = 11,
        BAD_PARAMETER = 12,
        NOT_POSSIBLE = 14,
        NOT_SIGNED_IN = 21,
        NOT_ENOUGH = 28,
        FORBIDDEN = 31,
        BAD_WORD = 32,
        NO_SUCH_PLAYER = 35,
        WRONG_CREDENTIALS = 40,
        WRONG_HASH = 48,
    };

    Refusal(const char* type, int number, const std::string& message)
        : std::runtime_error(message), mType(type), mNumber(number) {}
    Refusal(Number number, const std::string& message) : Refusal(ServerExceptions::GAME, number, message) {}

    const char* type() const { return mType; }
    int number() const { return mNumber; }

private:
    const char* mType;
    int mNumber;
};

/// Refuses the call unless the condition holds: `require(!train.inMuseum, "the train is in the museum")`.
inline void require(bool condition, const char* otherwise, Refusal::Number number = Refusal::NOT_POSSIBLE) {
    if (!condition)
        throw Refusal(number, otherwise);
}

} // namespace localworld
