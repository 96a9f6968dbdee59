/*
 * Implements the Json value on a variant and leaves the reading and writing of text to nlohmann's
 * ordered_json. Parse builds a library tree and copies it over recursively with FromLibrary; Dump
 * goes the other way through ToLibrary. The typed readers answer another type with a fallback or a
 * shared empty value, while Set and Append turn the value into the container they need.
 */
#include "engine/core/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace engine {

namespace {

using Library = nlohmann::ordered_json;

/// Deeper input is refused, so that hostile text cannot overflow the stack.
constexpr int MAX_DEPTH = 128;

// Recurses once per nesting level, which Parse has bounded beforehand.
Json FromLibrary(const Library& value)
{
    if (value.is_boolean())
        return value.get<bool>();
    // Integers are tested before numbers in general, because is_number holds for both. An unsigned
    // value above INT64_MAX, such as 9223372036854775808, fails here and becomes a double below.
    if (value.is_number_integer() && !(value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX))
        return value.get<std::int64_t>();
    if (value.is_number())
        return value.get<double>();
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_array()) {
        Json::Array elements;
        for (const Library& element : value)
            elements.push_back(FromLibrary(element));
        return elements;
    }
    if (value.is_object()) {
        Json::Object members;
        for (const auto& member : value.items())
            members.emplace_back(member.key(), FromLibrary(member.value()));
        return members;
    }
    return {};
}

Library ToLibrary(const Json& value)
{
    if (value.IsBool())
        return value.AsBool();
    if (value.IsInteger())
        return value.AsInt64();
    if (value.IsNumber())
        return value.AsNumber();
    if (value.IsString())
        return value.AsString();
    // Null, arrays and objects get here. At most one of the two loops below has anything to visit,
    // since AsArray and AsObject are empty for another type.
    Library result = value.IsArray() ? Library::array() : value.IsObject() ? Library::object() : Library();
    for (const Json& element : value.AsArray())
        result.push_back(ToLibrary(element));
    for (const auto& [key, member] : value.AsObject())
        result[key] = ToLibrary(member);
    return result;
}

// Widening 0.1f directly gives 0.10000000149011612. Going through the float's shortest text,
// "0.1", gives the double nearest to 0.1 instead. The plain widening remains if the text cannot be
// read back.
double ShortestDecimal(float value)
{
    const std::string text = fmt::to_string(value);
    double result = value;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

template<class T, class Variant>
const T& OrEmpty(const Variant& variant)
{
    // Static, so that the returned reference stays valid after the call.
    static const T EMPTY;
    const T* value = std::get_if<T>(&variant);
    return value ? *value : EMPTY;
}

} // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(std::int64_t value) : _value(value) {}
Json::Json(float value) : _value(ShortestDecimal(value)) {}
Json::Json(double value) : _value(value) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(Array value) : _value(std::move(value)) {}
Json::Json(Object value) : _value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

std::optional<Json> Json::Parse(std::string_view text, std::string* error)
{
    // Throws because returning false would only make the library discard the element and go on
    // parsing.
    const auto limitDepth = [](int depth, Library::parse_event_t, Library&) {
        if (depth > MAX_DEPTH)
            throw std::runtime_error("nested too deeply");
        return true;
    };
    try {
        return FromLibrary(Library::parse(text, limitDepth));
    } catch (const std::exception& failure) {
        // A library message such as "[json.exception.parse_error.101] parse error..." is cut two
        // characters from the "]", which skips the blank too. The depth message has no tag and
        // passes whole. The view points into the exception, so it is copied before the handler
        // ends.
        const std::string_view message = failure.what();
        if (error) // Less the library's "[json.exception...] " tag.
            *error = message.starts_with('[') ? message.substr(message.find(']') + 2) : message;
        return std::nullopt;
    }
}

std::string Json::Dump() const
{
    // An indent of -1 selects the single-line form. With the replace handler, invalid UTF-8 in a
    // string becomes U+FFFD, where the default handler would throw.
    return ToLibrary(*this).dump(-1, ' ', false, Library::error_handler_t::replace);
}

bool Json::AsBool(bool fallback) const
{
    return IsBool() ? std::get<bool>(_value) : fallback;
}

int Json::AsInt(int fallback) const
{
    const std::int64_t value = AsInt64(fallback);
    // For example, 3000000000 does not fit a 32-bit int and gives the fallback.
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

std::int64_t Json::AsInt64(std::int64_t fallback) const
{
    return IsInteger() ? std::get<std::int64_t>(_value) : fallback;
}

double Json::AsNumber(double fallback) const
{
    // An integer beyond 2^53 may be rounded here.
    if (IsInteger())
        return static_cast<double>(AsInt64());
    return IsNumber() ? std::get<double>(_value) : fallback;
}

const std::string& Json::AsString() const
{
    return OrEmpty<std::string>(_value);
}

const Json::Array& Json::AsArray() const
{
    return OrEmpty<Array>(_value);
}

const Json::Object& Json::AsObject() const
{
    return OrEmpty<Object>(_value);
}

const Json* Json::Find(std::string_view key) const
{
    // A linear search; with a repeated key the first member wins.
    for (const auto& [name, member] : AsObject())
        if (name == key)
            return &member;
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const
{
    // Makes lookups chainable: in value["a"]["b"], a missing "a" reads as null, and so does "b"
    // within it.
    static const Json NONE;
    const Json* member = Find(key);
    return member ? *member : NONE;
}

void Json::Set(std::string_view key, Json value)
{
    // The emplace destroys whatever the value held before. `value` is a separate object by then,
    // so it may have been copied from inside this one.
    Object& members = IsObject() ? std::get<Object>(_value) : _value.emplace<Object>();
    const auto member = std::ranges::find(members, key, &Object::value_type::first);
    if (member != members.end())
        member->second = std::move(value);
    else
        members.emplace_back(key, std::move(value));
}

void Json::Append(Json value)
{
    (IsArray() ? std::get<Array>(_value) : _value.emplace<Array>()).push_back(std::move(value));
}

bool Json::operator==(const Json& other) const
{
    // An integer against a double compares as doubles, so 1 equals 1.0. Two integers skip this and
    // compare exactly at the end.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger())
        return AsNumber() == other.AsNumber();
    if (IsObject() && other.IsObject())
        return AsObject().size() == other.AsObject().size() && std::ranges::all_of(AsObject(), [&](const auto& member) {
                   const Json* match = other.Find(member.first);
                   return match && *match == member.second;
               });
    // Different types are unequal here; arrays compare element by element through this same
    // operator.
    return _value == other._value;
}

} // namespace engine
