#pragma once

#include "system/UI/fxUI/FXElement.h"

class ICouponScreen;

/// Base of the rows in which the player picks an upgrade. It keeps the row's price, and borrows a coupon from its host
/// for as long as it is picked. Coupons thus go to the rows in the order of picking.
class AbstractUpgradeContainer : public FXElement {
public:
    /// On the host: the coupons that its rows hold are spent.
    static constexpr const char* EVENT_UPGRADE_SET_SUCCESS = "EVENT_UPGRADE_SET_SUCCESS";

    /// The text id of the figure that one of the `UpgradeTypes` raises; empty for any other type.
    static std::string figureName(int type);

    /// 0 while the row holds a coupon.
    int price() const { return mPrice; }
    /// The price without a coupon.
    virtual int costConst() const { return 0; }
    bool useCoupon() const { return mUsingFreeCoupon; }
    /// Only marks the row: price and host are left alone.
    void setUseCoupon(bool use);

    /// Gives a held coupon back.
    void dispose() override;

protected:
    /// A row without a host handles no coupons.
    AbstractUpgradeContainer(const Ref<FXLibrary>& library, ICouponScreen* parentScreen,
                             bool doHandleFreeCoupon = true);

    void onCreate() override;
    /// Settles coupon and price after each change of the selection.
    void handleFreeCoupon();
    void setPrice(int price);
    /// Shows the icon and the amount of a row of "const_train_upgrades".
    void showEffect(const Value& upgrade, std::string_view sign = {});
    static void lock(FXButton& checkBox);

    Ref<FXElement> mContainer;
    bool mSelected = false;

private:
    ICouponScreen* host() const;

    Weak<EventDispatcher> mParentScreen;
    bool mDoHandleFreeCoupon;
    bool mUsingFreeCoupon = false;
    int mPrice = 0;
};
