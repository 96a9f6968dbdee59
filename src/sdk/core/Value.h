#pragma once

// The values that analytics events carry.

#include "engine/core/Enum.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sdk {

class Value;

/// Named values in the order in which they were added: `Parameters{{"level_number", 3}, {"slot", "slot_1"}}`.
class Parameters {
public:
    using Entry = std::pair<std::string, Value>;

    Parameters();
    /// Of a repeated name the later value counts.
    Parameters(std::initializer_list<Entry> entries);
    Parameters(const Parameters&);
    Parameters(Parameters&&) noexcept;
    Parameters& operator=(const Parameters&);
    Parameters& operator=(Parameters&&) noexcept;
    ~Parameters();

    /// Replaces a value where it stands, or appends it.
    void Set(std::string_view name, Value value);
    /// Appends a value unless its name is taken.
    bool TryAdd(std::string_view name, Value value);
    const Value* Find(std::string_view name) const;
    bool IsEmpty() const;

    const Entry* begin() const;
    const Entry* end() const;
    bool operator==(const Parameters& other) const;

private:
    std::vector<Entry> _entries;
};

/// One value. Vendors treat each kind in their own way, so int, long, float and double stay apart.
class Value {
public:
    using List = std::vector<Value>;
    using Variant = std::variant<std::monostate, bool, int, std::int64_t, std::uint64_t, float, double, std::string,
                                 List, Parameters>;

    Value();
    Value(std::nullptr_t) : Value() {}
    Value(bool value);
    Value(int value);
    Value(unsigned value) : Value(std::int64_t{value}) {}
    Value(std::int64_t value);
    Value(std::uint64_t value);
    Value(float value);
    Value(double value);
    Value(char value) : Value(std::string(1, value)) {}
    Value(const char* value) : Value(std::string(value)) {}
    Value(std::string_view value) : Value(std::string(value)) {}
    Value(std::string value);
    Value(List value);
    Value(Parameters value);
    /// Kept as the member's name.
    template<engine::NamedEnum E>
    Value(E value) : Value(engine::NameOf(value))
    {}
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    /// Null unless the value is of exactly that kind.
    template<class T>
    const T* As() const
    {
        return std::get_if<T>(&_value);
    }
    const Variant& Content() const { return _value; }

    /// The same in every locale: "" for null, "True" or "False", a number's shortest form, JSON for lists and maps.
    std::string ToString() const;
    bool operator==(const Value& other) const;

private:
    Variant _value;
};

} // namespace sdk
