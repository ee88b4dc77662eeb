#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class Value;
using ValueList = std::vector<Value>;

template <class T>
concept NumberLike = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

/// Names a member of a record or a position in a list; 5 and "5" are one key. Only ever a parameter.
class ValueKey {
public:
    ValueKey(std::string_view name) : mName(name) {}
    ValueKey(const char* name) : mName(name) {}
    ValueKey(const std::string& name) : mName(name) {}
    ValueKey(const Value& value);
    template <NumberLike T> ValueKey(T number) : mNumber(static_cast<double>(number)), mIsNumber(true) {}

private:
    friend class Value;

    std::string_view mName;
    double mNumber = 0;
    bool mIsNumber = false;
};

/// The one dynamic type, for the wire, the tables, UI properties and event payloads.
///
/// Lists and records are shared, not copied; `clone` copies. Reading is total: a missing member is absent, and
/// "15000" reads as 15000. Threads may share a value that none of them changes, unless it holds an object.
class Value {
public:
    enum class Type : std::uint8_t { Absent, Null, Boolean, Number, Text, Rectangle, List, Record, Object };
    struct Member;
    struct Field;

    Value() = default;
    Value(std::nullptr_t) : mType(Type::Null) {}
    template <class T>
    requires std::is_same_v<T, bool> Value(T flag) : mType(Type::Boolean), mNumber(flag) {}
    template <NumberLike T> Value(T number) : mType(Type::Number), mNumber(static_cast<double>(number)) {}
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(const Rect& rectangle);
    Value(ValueList items);
    /// A null object makes a null value.
    Value(Object* object);
    Value(const ObjectRef& object);

    // Copies are made by the thousand as screens are built, so sharing is counted inline.
    Value(const Value& other) : mType(other.mType) {
        if (isShared()) {
            mNode = other.mNode;
            mNode->holders.fetch_add(1, std::memory_order_relaxed);
        } else {
            mNumber = other.mNumber;
        }
    }
    Value(Value&& other) noexcept : mType(other.mType) {
        other.mType = Type::Absent;
        if (isShared())
            mNode = other.mNode;
        else
            mNumber = other.mNumber;
        other.mNumber = 0;
    }
    Value& operator=(Value other) noexcept {
        const Value previous(static_cast<Value&&>(*this));
        mType = other.mType;
        other.mType = Type::Absent;
        if (isShared())
            mNode = other.mNode;
        else
            mNumber = other.mNumber;
        return *this;
    }
    ~Value() {
        if (isShared() && mNode->holders.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete mNode;
    }

    static Value list(std::initializer_list<Value> items = {});
    static Value record();
    /// `Value::record({{"ID", id}, {"Amount", 3}})`
    static Value record(std::initializer_list<Field> fields);
    template <class Range> static Value listOf(const Range& range) {
        Value result = list();
        for (const auto& item : range)
            result.push(item);
        return result;
    }
    /// Carries a plain struct as an event payload; `unbox` reads it.
    template <class T> static Value box(T content) { return make<Box<T>>(std::move(content)); }

    Type type() const { return mType; }
    bool isAbsent() const { return mType == Type::Absent; }
    bool isNull() const { return mType == Type::Null; }
    /// Absent or null.
    bool isNone() const { return mType <= Type::Null; }
    bool isBool() const { return mType == Type::Boolean; }
    bool isNumber() const { return mType == Type::Number; }
    bool isText() const { return mType == Type::Text; }
    bool isRect() const { return mType == Type::Rectangle; }
    bool isList() const { return mType == Type::List; }
    bool isRecord() const { return mType == Type::Record; }
    bool isObject() const { return mType == Type::Object; }

    /// Truthiness: false for none, false, 0, NaN and the empty text; true for all else, "0" and empty lists too.
    bool toBool() const;
    explicit operator bool() const { return toBool(); }
    /// NaN when absent or not numeric; null and the empty text are 0.
    double toNumber() const;
    /// Like `toNumber`, with `fallback` in place of none and NaN.
    double toDouble(double fallback = 0) const;
    /// Cuts toward zero and wraps to 32 bits; none and NaN give `fallback`.
    int toInt(int fallback = 0) const;
    /// Cuts toward zero and saturates; none and NaN give 0.
    std::int64_t toInt64() const;
    /// None is the empty text; a list joins its items with commas.
    std::string toString() const;
    /// The characters of a text, valid while this value lives; empty for any other type.
    std::string_view textView() const;
    Rect toRect() const;
    /// Null unless this holds a `T`.
    template <class T> Ref<T> as() const { return dynamic_cast<T*>(object()); }
    /// Null unless this is a boxed `T`.
    template <class T> T* unbox() const {
        auto* boxed = dynamic_cast<Box<T>*>(object());
        return boxed ? &boxed->content : nullptr;
    }
    Object* object() const;

    /// The member of a record or the item of a list; absent when there is none. It is a copy: write with `set`.
    const Value operator[](const ValueKey& key) const;
    bool has(const ValueKey& key) const;
    /// The number of items or members; 0 for any other type.
    int size() const;
    /// A snapshot of a list's items or of a record's values, in order; empty for any other type.
    ValueList items() const;
    /// A snapshot of a record's members in order, or of a list's items keyed by position.
    std::vector<Member> members() const;

    /// Sets a member or an item (a list grows to fit). None becomes a record first; other types throw.
    Value& set(const ValueKey& key, Value value);
    /// Appends to a list. None becomes a list first; other types throw.
    Value& push(Value item);
    /// Removes a member, or an item and closes the gap.
    void remove(const ValueKey& key);
    /// A deep copy of lists and records; objects stay shared.
    Value clone() const;

    /// Same type and content; lists and records are compared deeply, objects by identity.
    bool operator==(const Value& other) const;
    /// Converts first: 5 equals "5", true equals 1, absent equals null. Lists and records go by identity.
    bool looseEquals(const Value& other) const;

private:
    /// What a text, rectangle, list, record or object is held in, shared by the copies of a value.
    struct Node {
        virtual ~Node() = default;
        std::atomic<int> holders = 1;
    };
    template <class T> struct Holder;
    struct RecordData;

    template <class T> struct Box final : Object {
        explicit Box(T content) : content(std::move(content)) {}
        T content;
    };

    template <class T> Value(Type type, T content);
    template <class T> T& content() const;
    bool isShared() const { return mType >= Type::Text; }
    const Value* find(const ValueKey& key) const;
    static std::string_view nameOf(const ValueKey& key, std::string& storage);
    static int positionOf(const ValueKey& key);

    Type mType = Type::Absent;
    union {
        double mNumber = 0;
        Node* mNode;
    };
};

struct Value::Member {
    std::string key;
    Value value;
};

struct Value::Field {
    ValueKey key;
    Value value;
};

/// Writes the value as JSON, for test failures and debugging.
std::ostream& operator<<(std::ostream& stream, const Value& value);
