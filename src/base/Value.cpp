/*
 * Stores dynamic values as a type tag plus either an inline number or a pointer to a counted node.
 * Each constructor pairs a tag with one content type, and later reads cast the node on the
 * strength of that tag, so the type is tested before content is touched. Lists and records change
 * in place, which makes a write visible through every copy that shares the node. Member access
 * funnels through ValueKey, which find, set and remove turn into a name for records or a position
 * for lists.
 */
#include "base/Value.h"

#include "base/Json.h"
#include "base/Numbers.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <unordered_map>

template <class T> struct Value::Holder final : Node {
    explicit Holder(T content) : content(std::move(content)) {}
    T content;
};

/// Members in their order. Small records are searched; larger ones keep an index as well.
struct Value::RecordData {
    // Below this many members there is no index, and lookups walk the vector.
    static constexpr std::size_t INDEXED_FROM = 16;

    // Being transparent lets the index be searched with a string_view, without building a string
    // for each lookup.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };

    // An index that is not empty is taken as complete: a name missing from it is reported as
    // missing, with no search of the members.
    int find(std::string_view name) const {
        if (!index.empty()) {
            const auto found = index.find(name);
            return found == index.end() ? -1 : found->second;
        }
        const auto found = std::ranges::find(members, name, &Member::key);
        return found == members.end() ? -1 : static_cast<int>(found - members.begin());
    }

    void set(std::string_view name, Value value) {
        if (const int position = find(name); position >= 0) {
            // Overwriting keeps the member's place in the order and leaves the index valid.
            members[position].value = std::move(value);
            return;
        }
        members.push_back({std::string(name), std::move(value)});
        extendIndex();
    }

    void remove(std::string_view name) {
        if (const int position = find(name); position >= 0) {
            members.erase(members.begin() + position);
            // Erasing shifts the later members down by one, so their indexed positions are stale
            // and the index is rebuilt. When 16 members drop to 15 it stays empty and searching
            // takes over.
            index.clear();
            extendIndex();
        }
    }

    void extendIndex() {
        if (members.size() < INDEXED_FROM)
            return;
        // Names are unique and indexed in order, so the index size is the first position not yet
        // covered. Adding the 16th member indexes positions 0 to 15 at once; later additions index
        // one.
        for (std::size_t position = index.size(); position < members.size(); ++position)
            index.emplace(members[position].key, static_cast<int>(position));
    }

    std::vector<Member> members;
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> index;
};

template <class T> Value::Value(Type type, T content) : mType(type), mNode(new Holder<T>(std::move(content))) {}

// The cast is unchecked: T must be exactly the type that was stored under the current mType.
template <class T> T& Value::content() const {
    return static_cast<Holder<T>*>(mNode)->content;
}

// The name is a view into the value's text, so the value must outlive the key. A value that is
// neither text nor number gives the empty name.
ValueKey::ValueKey(const Value& value)
    : mName(value.textView()), mNumber(value.isNumber() ? value.toNumber() : 0), mIsNumber(value.isNumber()) {}

Value::Value(const char* text) : Value(text ? Value(std::string(text)) : Value(nullptr)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(std::string text) : Value(Type::Text, std::move(text)) {}
Value::Value(const Rect& rectangle) : Value(Type::Rectangle, rectangle) {}
Value::Value(ValueList items) : Value(Type::List, std::move(items)) {}
Value::Value(Object* object) : Value(object ? Value(Type::Object, ObjectRef(object)) : Value(nullptr)) {}
Value::Value(const ObjectRef& object) : Value(object.object()) {}

Value Value::list(std::initializer_list<Value> items) {
    return ValueList(items);
}

Value Value::record() {
    return Value(Type::Record, RecordData());
}

Value Value::record(std::initializer_list<Field> fields) {
    Value result = record();
    result.content<RecordData>().members.reserve(fields.size());
    // Going through set means that a repeated name keeps its first place and takes its last value.
    for (const Field& field : fields)
        result.set(field.key, field.value);
    return result;
}

bool Value::toBool() const {
    if (isBool() || isNumber())
        return mNumber != 0 && !std::isnan(mNumber);
    return isText() ? !textView().empty() : !isNone();
}

double Value::toNumber() const {
    if (isBool() || isNumber())
        return mNumber;
    if (isText())
        return parseNumber(textView());
    return isNull() ? 0 : NOT_A_NUMBER;
}

double Value::toDouble(double fallback) const {
    const double number = toNumber();
    // None is tested apart from NaN because null converts to 0 and would otherwise miss the
    // fallback.
    return isNone() || std::isnan(number) ? fallback : number;
}

int Value::toInt(int fallback) const {
    return toInt32(toDouble(fallback));
}

std::int64_t Value::toInt64() const {
    constexpr double LIMIT = 9.2e18;
    return static_cast<std::int64_t>(std::clamp(toDouble(), -LIMIT, LIMIT));
}

std::string Value::toString() const {
    switch (mType) {
    case Type::Absent:
    case Type::Null:
        return {};
    case Type::Boolean:
        return toBool() ? "true" : "false";
    case Type::Number:
        return numberToText(mNumber);
    case Type::Text:
        return content<std::string>();
    case Type::Rectangle: {
        const Rect area = toRect();
        return list({area.x, area.y, area.width, area.height}).toString();
    }
    case Type::List: {
        std::string joined;
        // The first exchange yields the empty text and later ones a comma, so the items "a", null
        // and "b" give "a,,b".
        const char* separator = "";
        for (const Value& item : content<ValueList>())
            joined += std::exchange(separator, ",") + item.toString();
        return joined;
    }
    case Type::Record:
    case Type::Object:
        break;
    }
    return "[object]";
}

std::string_view Value::textView() const {
    return isText() ? content<std::string>() : std::string_view();
}

Rect Value::toRect() const {
    return isRect() ? content<Rect>() : Rect();
}

Object* Value::object() const {
    return isObject() ? content<ObjectRef>().object() : nullptr;
}

// For a numeric key the returned view points into `storage`, which the caller must keep alive and
// unchanged while using it.
std::string_view Value::nameOf(const ValueKey& key, std::string& storage) {
    if (!key.mIsNumber)
        return key.mName;
    storage = numberToText(key.mNumber);
    return storage;
}

int Value::positionOf(const ValueKey& key) {
    // The empty name is ruled out first, since as a number it would read as 0 and address the
    // first item.
    const double number = key.mIsNumber ? key.mNumber : key.mName.empty() ? -1 : parseNumber(key.mName);
    const int position = toInt32(number);
    // Comparing with the original number rejects fractions, NaN and numbers beyond the int range:
    // 2.5 is cut to 2, which differs, so the result is -1.
    return position == number && position >= 0 ? position : -1;
}

// The pointer leads into the shared node and holds only until that list or record is next changed.
const Value* Value::find(const ValueKey& key) const {
    if (isList()) {
        const int position = positionOf(key);
        return position >= 0 && position < size() ? &content<ValueList>()[position] : nullptr;
    }
    if (isRecord()) {
        std::string storage;
        const RecordData& data = content<RecordData>();
        const int position = data.find(nameOf(key, storage));
        return position >= 0 ? &data.members[position].value : nullptr;
    }
    return nullptr;
}

const Value Value::operator[](const ValueKey& key) const {
    const Value* found = find(key);
    return found ? *found : Value();
}

bool Value::has(const ValueKey& key) const {
    return find(key) != nullptr;
}

int Value::size() const {
    if (isList())
        return static_cast<int>(content<ValueList>().size());
    return isRecord() ? static_cast<int>(content<RecordData>().members.size()) : 0;
}

ValueList Value::items() const {
    if (isList())
        return content<ValueList>();
    ValueList values;
    if (isRecord()) {
        values.reserve(size());
        for (const Member& member : content<RecordData>().members)
            values.push_back(member.value);
    }
    return values;
}

std::vector<Value::Member> Value::members() const {
    if (isRecord())
        return content<RecordData>().members;
    std::vector<Member> keyed;
    for (int position = 0; position < size(); ++position)
        keyed.push_back({std::to_string(position), content<ValueList>()[position]});
    return keyed;
}

Value& Value::set(const ValueKey& key, Value value) {
    // Only this value turns into a record; earlier copies of the none value do not share it.
    if (isNone())
        *this = record();
    if (isRecord()) {
        std::string storage;
        content<RecordData>().set(nameOf(key, storage), std::move(value));
        return *this;
    }
    const int position = positionOf(key);
    if (!isList() || position < 0)
        throw std::logic_error("a member was set on a value that cannot hold it");
    ValueList& items = content<ValueList>();
    // Setting position 5 in a list of two resizes it to six, leaving positions 2 to 4 absent.
    if (position >= size())
        items.resize(static_cast<std::size_t>(position) + 1);
    items[position] = std::move(value);
    return *this;
}

Value& Value::push(Value item) {
    if (isNone())
        *this = list();
    if (!isList())
        throw std::logic_error("an item was pushed on a value that is not a list");
    content<ValueList>().push_back(std::move(item));
    return *this;
}

void Value::remove(const ValueKey& key) {
    if (isRecord()) {
        std::string storage;
        content<RecordData>().remove(nameOf(key, storage));
    } else if (has(key)) {
        ValueList& items = content<ValueList>();
        items.erase(items.begin() + positionOf(key));
    }
}

Value Value::clone() const {
    if (isList()) {
        // Copying the vector still shares the nested nodes, so each item is then replaced by its
        // own clone.
        ValueList copy = content<ValueList>();
        for (Value& item : copy)
            item = item.clone();
        return copy;
    }
    if (isRecord()) {
        // The copied index stays right because names and order do not change.
        RecordData copy = content<RecordData>();
        for (Member& member : copy.members)
            member.value = member.value.clone();
        return Value(Type::Record, std::move(copy));
    }
    // Numbers are copied; texts, rectangles and objects go on sharing their node.
    return *this;
}

bool Value::operator==(const Value& other) const {
    if (mType != other.mType)
        return false;
    switch (mType) {
    case Type::Absent:
    case Type::Null:
        return true;
    case Type::Boolean:
    case Type::Number:
        return mNumber == other.mNumber;
    case Type::Text:
        return textView() == other.textView();
    case Type::Rectangle:
        return toRect() == other.toRect();
    case Type::List:
        return content<ValueList>() == other.content<ValueList>();
    case Type::Record:
        // Member order does not matter. With equal sizes and unique names, finding each member in
        // the other record is enough.
        return size() == other.size() && std::ranges::all_of(content<RecordData>().members, [&](const Member& member) {
                   const Value* counterpart = other.find(member.key);
                   return counterpart && *counterpart == member.value;
               });
    case Type::Object:
        break;
    }
    return object() == other.object();
}

bool Value::looseEquals(const Value& other) const {
    // Handled before any conversion, so null does not equal 0 although it converts to 0.
    if (isNone() || other.isNone())
        return isNone() && other.isNone();
    if (mType == other.mType)
        return isList() || isRecord() ? mNode == other.mNode : *this == other;
    // With differing types both sides become numbers: true and "1" both give 1, while a list gives
    // NaN and equals nothing.
    return toNumber() == other.toNumber();
}

std::ostream& operator<<(std::ostream& stream, const Value& value) {
    return stream << (value.isAbsent() ? "absent" : toJson(value));
}
