#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A JSON value. Objects keep their members in order, and integers stay apart from other numbers.
/// `Json record = Json::Object{{"name", "hat"}, {"levels", Json::Array{1, 2}}};`
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(std::nullptr_t) : Json() {}
    Json(bool value);
    Json(int value) : Json(std::int64_t{value}) {}
    Json(std::int64_t value);
    /// Kept as its shortest decimal form, so that 0.1f is written "0.1".
    Json(float value);
    Json(double value);
    Json(const char* value) : Json(std::string(value)) {}
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(std::string value);
    Json(Array value);
    Json(Object value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Empty when `text` is not JSON; `error` then says where and why.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    /// On one line, without blanks. NaN and infinity are written as null.
    std::string Dump() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Object>(_value); }

    // A value of another type reads as the fallback, or as empty.
    bool AsBool(bool fallback = false) const;
    /// Also the fallback when the integer does not fit.
    int AsInt(int fallback = 0) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    double AsNumber(double fallback = 0) const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    const Json* Find(std::string_view key) const;
    /// The member, or null when there is none.
    const Json& operator[](std::string_view key) const;
    /// Replaces or appends a member; anything but an object first becomes an empty one.
    void Set(std::string_view key, Json value);
    /// Appends an element; anything but an array first becomes an empty one.
    void Append(Json value);

    /// Numbers compare by value, and objects regardless of order.
    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> _value;
};

} // namespace engine
