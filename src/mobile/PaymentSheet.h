#pragma once

#include "screens/base/Screen.h"

/// The desktop store's sheet that asks the player to pay for a product: its title and price, Buy and Cancel. It stands
/// where a phone shows its store's own sheet, above everything.
class PaymentSheet final : public Screen {
public:
    /// `product` is the store's record.
    explicit PaymentSheet(Value product);

    static void open(const Value& product);

    void onButtonClick(FXButton& button) override;
    void onClose() override;
    void onBack() override;

private:
    void onLoadComplete() override;
    void answer(bool buy);

    Value mProduct;
    bool mAnswered = false;
};
