/*
 * Turns JSON values into C++ values, and throws an AssetError naming the file and the place in it
 * when one does not fit. A Field pairs a value with its place, and the fields made from it extend
 * that place. The ReadValue overloads check a field and convert it, often through a simpler
 * overload by way of Field::As. RecordReader hands out an object's members by name and marks them,
 * so that Finish, called after the record has read its fields, can reject what is left over.
 */
#include "engine/assets/Record.h"

#include "engine/scene/Template.h"

namespace engine {

namespace {

/// An array of `min` to `max` numbers.
std::vector<float> ReadNumbers(const Field& field, std::size_t min, std::size_t max, std::string_view form)
{
    // The count is checked first, so a wrong length is reported with the whole form, while a bad
    // number is reported at its own element, such as "size[1]".
    const std::size_t count = field.Value().AsArray().size();
    if (count < min || count > max)
        field.Fail(fmt::format("must be {}", form));
    return field.As<std::vector<float>>();
}

template<glm::length_t N>
void ReadVector(const Field& field, glm::vec<N, float>& value)
{
    if (field.Value().IsNumber()) {
        value = glm::vec<N, float>(field.As<float>());
        return;
    }
    const std::vector<float> numbers = ReadNumbers(field, N, N, fmt::format("a number or a list of {} numbers", N));
    for (glm::length_t i = 0; i < N; ++i)
        value[i] = numbers[static_cast<std::size_t>(i)];
}

std::vector<Curve::Key> ReadKeys(const Field& field, std::size_t numbersInKey)
{
    std::vector<Curve::Key> keys;
    for (const Field& element : field.Elements()) {
        std::vector<float> numbers =
            ReadNumbers(element, numbersInKey, numbersInKey,
                        numbersInKey == 2 ? "[time, value]" : "[time, value, inSlope, outSlope]");
        // A two-number key has no slopes, so zeros fill them: [0.5, 2] becomes {0.5, 2, 0, 0}.
        // Without this the last two reads below would run past the end.
        numbers.resize(4);
        keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    return keys;
}

} // namespace

// Keeps only a pointer, so the Json must outlive this field and those made from it.
Field::Field(const Json& value, std::string file, std::string path)
    : _value(&value), _file(std::move(file)), _path(std::move(path))
{}

std::vector<Field> Field::Elements() const
{
    if (!_value->IsArray())
        Fail("must be a list");
    std::vector<Field> elements;
    elements.reserve(_value->AsArray().size());
    // The size before the insertion is the element's index: the third element of "keys" is placed
    // at "keys[2]".
    for (const Json& element : _value->AsArray())
        elements.emplace_back(element, _file, fmt::format("{}[{}]", _path, elements.size()));
    return elements;
}

std::vector<std::pair<std::string, Field>> Field::Members() const
{
    if (!_value->IsObject())
        Fail("must be an object");
    std::vector<std::pair<std::string, Field>> members;
    for (const auto& [name, value] : _value->AsObject())
        members.emplace_back(name, Member(name));
    return members;
}

Field Field::Member(std::string_view name) const
{
    // Also called for a name that the object lacks, when Required reports it as missing. At the
    // root the name stands alone; deeper down it follows a dot, as in "shape.linear".
    return {(*_value)[name], _file, _path.empty() ? std::string(name) : fmt::format("{}.{}", _path, name)};
}

void Field::Fail(std::string_view problem) const
{
    throw AssetError(_path.empty() ? fmt::format("{}: {}", _file, problem)
                                   : fmt::format("{}: {}: {}", _file, _path, problem));
}

// _isTaken has one flag per member, in the object's order. It is sized from _object, which must
// therefore stay declared before it.
RecordReader::RecordReader(Field object) : _object(std::move(object)), _isTaken(_object.Value().AsObject().size())
{
    if (!_object.Value().IsObject())
        _object.Fail("must be an object");
}

std::optional<Field> RecordReader::Take(std::string_view name)
{
    const Json::Object& members = _object.Value().AsObject();
    const auto member = std::ranges::find(members, name, &Json::Object::value_type::first);
    if (member == members.end())
        return std::nullopt;
    _isTaken[static_cast<std::size_t>(member - members.begin())] = true;
    return _object.Member(name);
}

void RecordReader::Fail(std::string_view name, std::string_view problem) const
{
    _object.Member(name).Fail(problem);
}

// Must run after the record's Read. With {"a": 1, "b": 2} and only "a" taken it fails on "b",
// which is how a misspelt name comes to light.
void RecordReader::Finish() const
{
    for (std::size_t i = 0; i < _isTaken.size(); ++i)
        if (!_isTaken[i])
            Fail(_object.Value().AsObject()[i].first, "is an unknown field");
}

void ReadValue(const Field& field, bool& value)
{
    if (!field.Value().IsBool())
        field.Fail("must be true or false");
    value = field.Value().AsBool();
}

void ReadValue(const Field& field, int& value)
{
    // Read at 64 bits first, so that 3000000000 is reported as out of range instead of being cut
    // down to an int.
    const auto wide = field.As<std::int64_t>();
    if (!std::in_range<int>(wide))
        field.Fail("is out of range");
    value = static_cast<int>(wide);
}

void ReadValue(const Field& field, std::int64_t& value)
{
    if (!field.Value().IsInteger())
        field.Fail("must be a whole number");
    value = field.Value().AsInt64();
}

void ReadValue(const Field& field, float& value)
{
    const auto wide = field.As<double>();
    // Compared as a double, because converting a number such as 1e39 to float would be undefined.
    if (std::abs(wide) > std::numeric_limits<float>::max())
        field.Fail("is out of range");
    value = static_cast<float>(wide);
}

void ReadValue(const Field& field, double& value)
{
    if (!field.Value().IsNumber())
        field.Fail("must be a number");
    value = field.Value().AsNumber();
}

void ReadValue(const Field& field, std::string& value)
{
    if (!field.Value().IsString())
        field.Fail("must be a text");
    value = field.Value().AsString();
}

void ReadValue(const Field& field, Json& value)
{
    value = field.Value();
}

void ReadValue(const Field& field, Vector2& value)
{
    ReadVector(field, value);
}

void ReadValue(const Field& field, Vector3& value)
{
    ReadVector(field, value);
}

void ReadValue(const Field& field, Vector4& value)
{
    ReadVector(field, value);
}

void ReadValue(const Field& field, Quaternion& value)
{
    // A single number passes through Vector3 and so sets all three angles.
    value = Euler(field.As<Vector3>());
}

void ReadValue(const Field& field, Rect& value)
{
    const std::vector<float> numbers = ReadNumbers(field, 4, 4, "[x, y, width, height]");
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ReadValue(const Field& field, Color& value)
{
    if (const std::optional<Color> parsed = Color::Parse(field.Value().AsString())) {
        value = *parsed;
        return;
    }
    std::vector<float> numbers = ReadNumbers(field, 3, 4, "a colour such as \"#FFC83C\"");
    // Three numbers get an alpha of 1: [1, 0.5, 0] becomes {1, 0.5, 0, 1}.
    numbers.resize(4, 1);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ReadValue(const Field& field, Gradient& value)
{
    const Json::Array& elements = field.Value().AsArray();
    // The first element decides the form: [1, 0, 0] starts with a number and is one colour, kept
    // as a single key at time 0, while a list that starts with a list holds keys.
    if (elements.empty() || !elements.front().IsArray()) {
        value.keys = {{0, field.As<Color>()}};
        return;
    }
    value.keys.clear();
    for (const Field& key : field.Elements()) {
        const std::vector<Field> parts = key.Elements();
        if (parts.size() != 2)
            key.Fail("must be [time, colour]");
        value.keys.push_back({parts[0].As<float>(), parts[1].As<Color>()});
    }
    // The file may give keys in any order; those with equal times keep the order they have there.
    std::ranges::stable_sort(value.keys, {}, &Gradient::Key::time);
}

void ReadValue(const Field& field, Curve& value)
{
    // The first key's length decides for the whole list: four numbers bring their own slopes, and
    // otherwise each key must have two. So [[0, 0], [1, 2, 0, 0]] fails at its second key. An
    // empty list reaches Smooth without keys.
    const Json& json = field.Value();
    if (json.IsNumber())
        value = Curve::Constant(field.As<float>());
    else if (json.Find("linear") && json.AsObject().size() == 1)
        value = Curve::Linear(ReadKeys(field.Member("linear"), 2));
    else if (!json.AsArray().empty() && json.AsArray().front().AsArray().size() == 4)
        value = Curve(ReadKeys(field, 4));
    else
        value = Curve::Smooth(ReadKeys(field, 2));
}

void ReadValue(const Field& field, Template& value)
{
    value = Template(field.As<std::string>());
}

int detail::ReadEnum(const Field& field, const EnumTable& table)
{
    // Returns the member's number, which the template in the header casts to the enumeration. Fail
    // does not return, so the function needs no value at its end.
    if (const std::optional<int> value = table.ValueOf(field.Value().AsString()))
        return *value;
    std::vector<std::string_view> names;
    for (const auto& member : table.members)
        names.push_back(member.first);
    field.Fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
}

} // namespace engine
