/*
 * Covers the dynamic Value type and its JSON form: reading a missing member gives an absent value
 * instead of failing, records are shared until cloned, and the parser reports an error for text it
 * refuses.
 */
#include "base/Value.h"

#include "base/Json.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Value, ReadingIsTotal) {
    const Value answer = *parseJson(R"({"money":"15000","list":[7,null],"5":"five","name":"x"})");
    EXPECT_EQ(answer["money"].toInt(), 15000);
    // The number 5 finds the member named "5", just as the text "0" finds the first list item
    // below.
    EXPECT_EQ(answer[5], "five");
    EXPECT_EQ(answer["list"]["0"], 7);
    EXPECT_TRUE(answer["list"][1].isNull());
    EXPECT_TRUE(answer["list"][2].isAbsent());
    EXPECT_TRUE(answer["none"]["deeper"][3].isAbsent());
    EXPECT_EQ(answer["name"].toInt(-1), -1);
    EXPECT_TRUE(std::isnan(answer["none"].toNumber()));
    EXPECT_TRUE(answer["name"].items().empty());
}

TEST(Value, TruthinessAndLooseEquality) {
    for (const Value& value : ValueList{{}, nullptr, false, 0, std::nan(""), ""})
        EXPECT_FALSE(value) << value;
    for (const Value& value : ValueList{true, -1, "0", Value::list(), Value::record()})
        EXPECT_TRUE(value) << value;
    EXPECT_TRUE(Value(5).looseEquals("5"));
    EXPECT_TRUE(Value(true).looseEquals(1));
    EXPECT_TRUE(Value().looseEquals(nullptr));
    EXPECT_FALSE(Value(nullptr).looseEquals(0));
    // Two texts are compared as texts, although both read as the number 5.
    EXPECT_FALSE(Value("5.0").looseEquals("5"));
    EXPECT_NE(Value(5), "5");
}

TEST(Value, RecordsAreSharedAndKeepTheirOrderAtAnySize) {
    Value record = Value::record();
    const Value shared = record;
    // Inserts 40 down to 1, so insertion order differs from numeric order.
    for (int key = 40; key > 0; --key)
        record.set(key, key * 2);
    const Value copy = record.clone();
    record.remove("39");
    // Setting an existing key replaces its value but keeps its place at the front.
    record.set("40", "first");

    EXPECT_EQ(shared.size(), 39);
    EXPECT_EQ(shared.members()[0].value, "first");
    EXPECT_EQ(shared.members()[1].key, "38");
    EXPECT_EQ(shared[1], 2);
    EXPECT_EQ(copy[39], 78);
}

TEST(Value, CanBeReplacedByItsOwnMember) {
    Value value = Value::record({{"inner", Value::list({"kept"})}});
    // The assignment drops the record that holds the very value being assigned, so that value must
    // outlive its owner.
    value = value["inner"];
    EXPECT_EQ(value[0], "kept");
}

TEST(Json, WritesWhatItReads) {
    const std::string json = R"({"b":[1,-2.5,1781524800000,true,null],"a":"Grüße \"\\/\n\u0001","c":{}})";
    EXPECT_EQ(toJson(*parseJson(json)), json);
    // An absent member is left out, while absent and NaN items of a list become null to keep the
    // positions of the others.
    EXPECT_EQ(toJson(Value::record({{"gone", {}}, {"list", Value::list({{}, std::nan("")})}})),
              R"({"list":[null,null]})");
}

TEST(Json, RefusesInvalidAndAbsurdlyDeepText) {
    // The brackets match, so it is the depth alone that gets this text refused.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : std::vector<std::string>{"", "{\"a\":", "<html>", "[1,]", "\"\xff\"", deep}) {
        std::string error;
        EXPECT_FALSE(parseJson(text, &error));
        EXPECT_FALSE(error.empty());
    }
}
