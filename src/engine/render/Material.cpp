/*
 * Keeps shader properties as slots of one fixed table, and reads materials and their light from
 * records. A name becomes a slot through a search of that table, and from then on the slot indexes
 * both the values and a bit mask of what was set. An unset slot is answered from the table's
 * fallback, so a block can tell a chosen value from a default. Material::Read walks the same table
 * to learn which fields to take and how to convert them.
 */
#include "engine/render/Material.h"

#include <fmt/format.h>

namespace engine {

namespace {

struct PropertyInfo {
    enum class Type { Float, Vector, Color };
    std::string_view name;
    Type type;
    Vector4 fallback;
};

/// In the order of PropertyId::Index.
const std::array<PropertyInfo, PropertyId::COUNT>& Properties()
{
    using enum PropertyInfo::Type;
    static const std::array<PropertyInfo, PropertyId::COUNT> properties{{
        {"_Color", Color, Vector4(1)},
        {"_SecondColor", Color, {0.36f, 0.27f, 0.74f, 1}},
        {"_Emission", Color, {0, 0, 0, 1}},
        {"_Gloss", Float, Vector4(0.25f)},
        {"_Rimlightcolor", Color, {1, 1, 1, 0.2f}},
        {"_Tiling", Vector, {1, 1, 0, 0}},
        {"_Plane", Vector, Vector4(0)},
        {"_Fill", Float, Vector4(1)},
        {"_DissolveAmount", Float, Vector4(0)},
        {"_Blend", Float, Vector4(1)},
        {"_BlendTex", Float, Vector4(0)},
        {"_Min", Float, Vector4(0)},
        {"_Max", Float, Vector4(1)},
        {"_OutlineWidth", Float, Vector4(0)},
        {"_OutlineColor", Color, Vector4(1)},
    }};
    return properties;
}

PropertyId::Index IndexOf(std::string_view name)
{
    // A linear search that compares strings; making a PropertyId from an Index skips it.
    const auto found = std::ranges::find(Properties(), name, &PropertyInfo::name);
    if (found == Properties().end())
        throw std::invalid_argument(fmt::format("No shader has the property \"{}\"", name));
    return static_cast<PropertyId::Index>(found - Properties().begin());
}

} // namespace

PropertyId::PropertyId(std::string_view name) : _index(IndexOf(name)) {}

Vector4 PropertyBlock::GetVector(PropertyId id) const
{
    return Has(id) ? _values[id.Slot()] : Properties()[id.Slot()].fallback;
}

void PropertyBlock::SetVector(PropertyId id, Vector4 value)
{
    _values[id.Slot()] = value;
    // One bit for each slot in a 32-bit mask, so COUNT must not pass 32.
    _setMask |= 1u << id.Slot();
}

void PropertyBlock::Overlay(const PropertyBlock& other)
{
    // Slots that `other` never set keep their value here. With _Color set here and _Gloss set
    // there, the result has both.
    for (std::size_t slot = 0; slot < _values.size(); ++slot)
        if (other._setMask >> slot & 1u)
            _values[slot] = other._values[slot];
    _setMask |= other._setMask;
}

void Sun::Read(RecordReader& read)
{
    read("direction", direction);
    read("light", light);
    read("shade", shade);
    read("shadow", shadow);
}

const std::shared_ptr<Material>& Material::Default()
{
    // One shared object, which the model reader recognises by its address. Changing it would
    // change each surface that uses it.
    static const auto material = std::make_shared<Material>();
    return material;
}

std::shared_ptr<Material> Material::Create(Color color, Shader shader)
{
    auto material = std::make_shared<Material>();
    material->SetColor(color);
    material->SetShader(shader);
    return material;
}

void Material::Read(RecordReader& read)
{
    read("shader", _shader);
    read("texture", _mainTexture);
    read("queue", _renderQueue);
    read("additive", _isAdditive);
    read("doubleSided", _isDoubleSided);
    read("fog", _hasFog);
    read("sun", _sun);
    for (const PropertyInfo& property : Properties()) {
        const std::optional<Field> field = read.Take(property.name);
        // A missing field leaves its bit clear, so Has stays false and the fallback still applies.
        if (!field)
            continue;
        switch (property.type) {
        case PropertyInfo::Type::Float: SetFloat(property.name, field->As<float>()); break;
        case PropertyInfo::Type::Vector: SetVector(property.name, field->As<Vector4>()); break;
        case PropertyInfo::Type::Color: SetColor(property.name, field->As<Color>()); break;
        }
    }
}

} // namespace engine
