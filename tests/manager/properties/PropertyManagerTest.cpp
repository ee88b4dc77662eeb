/*
 * Checks the property manager's built-in tables and how a server answer is laid over them, with no
 * network involved. The fixture takes the place of the server caller: it records the latest call
 * and its callbacks, and a test then runs success or failure by hand at the moment it chooses.
 */
#include "base/Json.h"
#include "manager/properties/PropertyManagerSpeed.h"
#include "system/network/DataObject.h"
#include "system/network/Request.h"

#include <gtest/gtest.h>

namespace {

class PropertyManagerTest : public testing::Test, public IServerCaller {
protected:
    void SetUp() override { RootObject::setServerCallIntercepter(this); }

    void TearDown() override {
        // The interceptor is set for root objects as a whole, so it must be cleared before this
        // fixture is destroyed.
        RootObject::setServerCallIntercepter(nullptr);
        mProperties->dispose();
    }

    Ref<Request> serverCall(std::string_view interfaceName, std::string_view functionName, const ValueList&,
                            const ServerCallback& onSuccess, const ServerCallback& onFailure,
                            const Value& additionalData, bool) override {
        mCall = std::string(interfaceName) + "." + std::string(functionName);
        mOnSuccess = onSuccess;
        mOnFailure = onFailure;
        // Goes back with the answer: the tests build each DataObject from a body and this same
        // data.
        mAdditionalData = additionalData;
        return {};
    }

    void start(const Value& data = {}) {
        mProperties->init(data, {mProperties.get(), [this] { ++mStarts; }});
    }

    Ref<PropertyManager> mProperties = make<PropertyManagerSpeed>();
    std::string mCall;
    ServerCallback mOnSuccess;
    ServerCallback mOnFailure;
    Value mAdditionalData;
    int mStarts = 0;
};

} // namespace

TEST_F(PropertyManagerTest, TheTutorialReadsTablesWithoutAServer) {
    start(Value::record({{"tutorial", true}}));
    EXPECT_EQ(mCall, "");
    EXPECT_EQ(mStarts, 1);

    EXPECT_EQ(mProperties->getProperty("const_eras", 0)["duration_days"], Value("7"));
    EXPECT_EQ(mProperties->getProperty("const_trains", "110100")["price"], Value("15000"));
    EXPECT_EQ(mProperties->getProperty("const_factories", "-1")["-1"]["waggonPrice"], Value("0"));
    // A missing row or table gives an empty record, so a further lookup can follow; a missing
    // constant, below, is null.
    EXPECT_EQ(mProperties->getProperty("const_trains", 7), Value::record());
    EXPECT_EQ(mProperties->getProperty("const_prestige"), Value::record());
    EXPECT_EQ(mProperties->getConstProperty("train_system_sell_price_percent"), Value(0.44));
    EXPECT_TRUE(mProperties->getConstProperty("mtxInstantBuild").isNull());
}

TEST_F(PropertyManagerTest, ServerValuesJoinOrReplaceTheTables) {
    start();
    EXPECT_EQ(mCall, "ServerInfo.getInfo");
    EXPECT_EQ(mStarts, 0);

    const auto body =
        parseJson(R"({"lastConsumption": 0, "gameSpeed": 1.5, "big": 3000000000, "off": false, "const_trains": [1]})");
    mOnSuccess(DataObject(*body, mAdditionalData));
    EXPECT_EQ(mStarts, 1);
    // A 0 from the server counts as a value and wins over the default 9.
    EXPECT_EQ(mProperties->Get("lastConsumption", 9), Value("0"));
    EXPECT_EQ(mProperties->Get("gameSpeed"), Value(1.5));
    // 3000000000 is beyond the 32-bit limit of 2147483647, so it is compared as a floating-point
    // number.
    EXPECT_EQ(mProperties->Get("big"), Value(3e9));
    // False, unlike 0, counts as no value, so the default is returned.
    EXPECT_EQ(mProperties->Get("off", 9), Value(9));
    // The server's list replaces the built-in table whole; no rows are merged.
    EXPECT_EQ(mProperties->getProperty("const_trains"), Value::list({1}));
}

TEST_F(PropertyManagerTest, AFailureLeavesTheTablesAndNeverCallsBack) {
    start();
    mOnFailure(DataObject({}, mAdditionalData));
    EXPECT_EQ(mStarts, 0);
    EXPECT_EQ(mProperties->getConstProperty("meterPerTile"), Value("126"));
}

TEST_F(PropertyManagerTest, TheCityNamesAreTheScenariosOwnUntilTheServerNamesOthers) {
    start();
    // An answer without a body names no package, so the name passed in comes back.
    mOnSuccess(DataObject(Value(), mAdditionalData));
    EXPECT_EQ(mProperties->townNamePackage("usa"), "usa");

    mOnSuccess(DataObject(*parseJson(R"({"townNamePackage": "europe"})"), mAdditionalData));
    EXPECT_EQ(mProperties->townNamePackage("usa"), "europe");
}
