#pragma once

// Reading records from JSON. A record is a plain struct that names its fields, one line each:
//
//     struct GrowSettings {
//         float minSpeed = 1;
//         Curve shape;
//
//         void Read(engine::RecordReader& read)
//         {
//             read("minSpeed", minSpeed);
//             read.Required("shape", shape);
//         }
//     };
//
// A field that is left out keeps its default; an unknown field or a value of the wrong type is an AssetError.

#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"

#include <array>
#include <map>
#include <stdexcept>

namespace engine {

class Template;

/// A missing or malformed asset. The message names the file and the field.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value that knows where it stands, for messages. It does not own the value.
class Field {
public:
    Field(const Json& value, std::string file, std::string path = {});

    const Json& Value() const { return *_value; }
    const std::string& File() const { return _file; }
    /// Fails unless this is an array.
    std::vector<Field> Elements() const;
    /// Fails unless this is an object.
    std::vector<std::pair<std::string, Field>> Members() const;
    Field Member(std::string_view name) const;
    [[noreturn]] void Fail(std::string_view problem) const;

    template<class T>
    T As() const
    {
        T value{};
        ReadValue(*this, value);
        return value;
    }

private:
    const Json* _value;
    std::string _file;
    std::string _path;
};

/// Hands the members of one JSON object to a record's Read function.
class RecordReader {
public:
    explicit RecordReader(Field object);

    template<class T>
    void operator()(std::string_view name, T& value)
    {
        if (const std::optional<Field> field = Take(name))
            ReadValue(*field, value);
    }
    template<class T>
    void Required(std::string_view name, T& value)
    {
        if (!Has(name))
            Fail(name, "is missing");
        (*this)(name, value);
    }
    /// The member's value, or `fallback` when it is left out.
    template<class T>
    T Get(std::string_view name, T fallback = {})
    {
        (*this)(name, fallback);
        return fallback;
    }

    bool Has(std::string_view name) const { return _object.Value().Find(name) != nullptr; }
    /// Marks the member as known and returns it.
    std::optional<Field> Take(std::string_view name);
    [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;
    /// Fails on the first member that nothing has read.
    void Finish() const;

private:
    Field _object;
    std::vector<bool> _isTaken;
};

// Other types join by declaring a ReadValue overload in their own namespace.

void ReadValue(const Field& field, bool& value);
void ReadValue(const Field& field, int& value);
void ReadValue(const Field& field, std::int64_t& value);
void ReadValue(const Field& field, float& value);
void ReadValue(const Field& field, double& value);
void ReadValue(const Field& field, std::string& value);
void ReadValue(const Field& field, Json& value);
/// [x, y]. A single number stands for all the components of any vector.
void ReadValue(const Field& field, Vector2& value);
void ReadValue(const Field& field, Vector3& value);
void ReadValue(const Field& field, Vector4& value);
/// Euler angles.
void ReadValue(const Field& field, Quaternion& value);
/// [x, y, width, height]
void ReadValue(const Field& field, Rect& value);
/// "#RRGGBB", "#RRGGBBAA", or three or four numbers.
void ReadValue(const Field& field, Color& value);
/// One colour, or [[time, colour], ...].
void ReadValue(const Field& field, Gradient& value);
/// A number (constant), [[time, value], ...] (smooth), {"linear": [[time, value], ...]}, or
/// [[time, value, inSlope, outSlope], ...].
void ReadValue(const Field& field, Curve& value);
/// A template's path, or "" for none.
void ReadValue(const Field& field, Template& value);

namespace detail {
int ReadEnum(const Field& field, const EnumTable& table);
}

/// A member's name.
template<NamedEnum E>
void ReadValue(const Field& field, E& value)
{
    value = static_cast<E>(detail::ReadEnum(field, detail::TableOf<E>()));
}

template<class T>
concept Record = requires(T& record, RecordReader& reader)
{
    record.Read(reader);
};

template<Record T>
void ReadValue(const Field& field, T& record)
{
    RecordReader reader(field);
    record.Read(reader);
    reader.Finish();
}

template<class T>
void ReadValue(const Field& field, std::optional<T>& value)
{
    value.reset();
    if (!field.Value().IsNull())
        value = field.As<T>();
}

template<class T>
void ReadValue(const Field& field, std::vector<T>& values)
{
    values.clear();
    for (const Field& element : field.Elements())
        values.push_back(element.As<T>());
}

template<class T, std::size_t N>
void ReadValue(const Field& field, std::array<T, N>& values)
{
    const std::vector<Field> elements = field.Elements();
    if (elements.size() != N)
        field.Fail("must have " + std::to_string(N) + " elements");
    for (std::size_t i = 0; i < N; ++i)
        ReadValue(elements[i], values[i]);
}

/// An object, keyed by text or by an enumeration's names.
template<class K, class T, class Less>
void ReadValue(const Field& field, std::map<K, T, Less>& values)
{
    values.clear();
    for (const auto& [name, member] : field.Members()) {
        const Json key(name);
        values.emplace(Field(key, field.File(), name).template As<K>(), member.template As<T>());
    }
}

} // namespace engine
