#pragma once

#include "system/basic/RootObject.h"

/// How the booking of a receipt ended.
struct BookingOutcome {
    enum class Kind {
        /// The receipt service credited the gold, now or at an earlier booking of the same order.
        BOOKED,
        /// The service refused the receipt itself; the purchase is consumed, as it can never be booked.
        REFUSED,
        /// The call failed or the service could not book it now; the purchase stays owned for a later try.
        FAILED,
        /// An answer without a status, or with one that means nothing to the game.
        NOTHING,
    };
    Kind kind = Kind::NOTHING;
    /// For the player: the confirmation of a booking, or what went wrong.
    std::string message;
};

/// Books one store purchase at the payment-receipt service for the player's avatar, consumes it in the store once it
/// is booked or its receipt is refused, and reports a booked one to the conversion tracker and to analytics. The gold
/// itself comes with the next answer of the game server.
class ReceiptBooking final : public RootObject {
public:
    static constexpr double GOOGLE_MICROS = 1'000'000;
    static constexpr int YIM_GAME_ID = 22;

    /// `package` is the receipt service's record; `purchase` the store's.
    ReceiptBooking(Value package, Value purchase, const Callback<const BookingOutcome&>& onDone);

    /// The app data of a purchase, as the receipt service reads it.
    static Value appData(const std::string& worldUrl, const std::string& avatarId, double price,
                         const std::string& currency, const std::string& deviceId);
    /// The text after the first "//" of the address, up to the next "//".
    static std::string gameWorldOf(std::string_view url);
    /// The answer's effect, by its status.
    static BookingOutcome::Kind classify(const Value& answer);
    /// The store's price of the purchase in the currency's units.
    static double storePrice(const Value& storeRecord);

    /// What the player is told of the outcome.
    static std::string explain(const BookingOutcome& outcome);

    /// A purchase that another booking is carrying out is not booked again: this one ends at once with nothing to do.
    void start(const std::string& avatarId);
    bool isDone() const { return mDone; }
    void dispose() override;

private:
    void onAnswer(const Value& results);
    void onFailure(int code, const std::string& text);
    void report(const Value& answer);
    void end(BookingOutcome::Kind kind, std::string message);
    void letGoOfPurchase();

    Value mPackage;
    Value mPurchase;
    Callback<const BookingOutcome&> mOnDone;
    bool mDone = false;
    bool mHoldsPurchase = false;
};
