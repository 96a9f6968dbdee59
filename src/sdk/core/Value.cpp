#include "sdk/core/Value.h"

#include "sdk/core/JsonUtility.h"

#include <fmt/format.h>

#include <algorithm>

namespace sdk {

Parameters::Parameters() = default;
Parameters::Parameters(const Parameters&) = default;
Parameters::Parameters(Parameters&&) noexcept = default;
Parameters& Parameters::operator=(const Parameters&) = default;
Parameters& Parameters::operator=(Parameters&&) noexcept = default;
Parameters::~Parameters() = default;

Parameters::Parameters(std::initializer_list<Entry> entries)
{
    for (const auto& [name, value] : entries)
        Set(name, value);
}

void Parameters::Set(std::string_view name, Value value)
{
    const auto entry = std::ranges::find(_entries, name, &Entry::first);
    if (entry == _entries.end())
        _entries.emplace_back(name, std::move(value));
    else
        entry->second = std::move(value);
}

bool Parameters::TryAdd(std::string_view name, Value value)
{
    if (Find(name))
        return false;
    _entries.emplace_back(name, std::move(value));
    return true;
}

const Value* Parameters::Find(std::string_view name) const
{
    const auto entry = std::ranges::find(_entries, name, &Entry::first);
    return entry == _entries.end() ? nullptr : &entry->second;
}

bool Parameters::IsEmpty() const
{
    return _entries.empty();
}

const Parameters::Entry* Parameters::begin() const
{
    return _entries.data();
}

const Parameters::Entry* Parameters::end() const
{
    return _entries.data() + _entries.size();
}

bool Parameters::operator==(const Parameters& other) const
{
    return _entries == other._entries;
}

Value::Value() = default;
Value::Value(bool value) : _value(value) {}
Value::Value(int value) : _value(value) {}
Value::Value(std::int64_t value) : _value(value) {}
Value::Value(std::uint64_t value) : _value(value) {}
Value::Value(float value) : _value(value) {}
Value::Value(double value) : _value(value) {}
Value::Value(std::string value) : _value(std::move(value)) {}
Value::Value(List value) : _value(std::move(value)) {}
Value::Value(Parameters value) : _value(std::move(value)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;
bool Value::operator==(const Value& other) const
{
    return _value == other._value;
}

std::string Value::ToString() const
{
    return std::visit(
        [this]<class T>(const T& content) -> std::string {
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, bool>)
                return content ? "True" : "False";
            else if constexpr (std::is_same_v<T, std::string>)
                return content;
            else if constexpr (std::is_arithmetic_v<T>)
                return fmt::format("{}", content);
            else
                return JsonUtility::Serialize(*this);
        },
        _value);
}

} // namespace sdk
