#pragma once

namespace vestrel {

/// The kinds of mail that the game itself sends.
struct MailType final {
    static constexpr int ERA_CHANGE = 0;
    static constexpr int TRAIN_DESTROYED = 1;
};

} // namespace vestrel

using vestrel::MailType;
