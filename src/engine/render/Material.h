#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"

namespace engine {

/// `Lit` is the toy look and `Unlit` is plain colour. `Mask` draws nothing, but hides what later queues put behind it.
ENGINE_ENUM(Shader, Lit, Unlit, Water, Sky, Mask);

/// A shader property, made from its name: "_Color". An unknown name throws. docs/CONTENT.md says what each one does.
class PropertyId {
public:
    enum Index {
        Color,
        SecondColor,
        Emission,
        Gloss,
        RimlightColor,
        Tiling,
        Plane,
        Fill,
        DissolveAmount,
        Blend,
        BlendTex,
        Min,
        Max,
        OutlineWidth,
        OutlineColor,
        COUNT
    };

    constexpr PropertyId(Index index) : _index(index) {}
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}

    constexpr std::size_t Slot() const { return _index; }

private:
    Index _index;
};

/// Values of shader properties. One that was never set reads as its default, and its effect is off.
class PropertyBlock {
public:
    bool Has(PropertyId id) const { return (_setMask >> id.Slot() & 1u) != 0; }
    bool IsEmpty() const { return _setMask == 0; }

    Vector4 GetVector(PropertyId id) const;
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Color GetColor(PropertyId id = PropertyId::Color) const { return Color::FromVector(GetVector(id)); }

    void SetVector(PropertyId id, Vector4 value);
    void SetFloat(PropertyId id, float value) { SetVector(id, Vector4(value)); }
    void SetColor(PropertyId id, Color value) { SetVector(id, value.ToVector()); }
    /// The main colour, "_Color".
    void SetColor(Color value) { SetColor(PropertyId::Color, value); }

    /// Takes over every property that `other` has set.
    void Overlay(const PropertyBlock& other);

private:
    std::array<Vector4, PropertyId::COUNT> _values;
    std::uint32_t _setMask = 0;
};

/// The one light.
struct Sun {
    Vector3 direction{-0.52f, 0.78f, -0.35f}; ///< Toward the sun.
    Color light = Color::Hex(0xFFFBF0);       ///< Multiplies the lit side.
    Color shade = Color::Hex(0x9C9CD6);       ///< Multiplies the far side.
    Color shadow = Color::Hex(0x3C2870);      ///< Of the blob shadows.

    void Read(RecordReader& read);
};

/// How a surface looks: a shader, a texture and the shader's properties. It turns transparent by itself when the
/// alpha of its main colour is below 1. Equal materials are drawn together, so copies cost nothing.
class Material : public PropertyBlock {
public:
    /// Queues are drawn in ascending order; from TRANSPARENT_QUEUE on they are blended, from far to near.
    static constexpr int OPAQUE_QUEUE = 2000;
    static constexpr int TRANSPARENT_QUEUE = 3000;

    /// White and lit: shows a mesh's vertex colours as they are.
    static const std::shared_ptr<Material>& Default();
    static std::shared_ptr<Material> Create(Color color, Shader shader = Shader::Lit);
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    Shader GetShader() const { return _shader; }
    void SetShader(Shader shader) { _shader = shader; }
    const std::shared_ptr<Texture>& MainTexture() const { return _mainTexture; }
    void SetMainTexture(std::shared_ptr<Texture> texture) { _mainTexture = std::move(texture); }

    int RenderQueue() const { return _renderQueue; }
    void SetRenderQueue(int queue) { _renderQueue = queue; }
    /// Adds its light to what is behind it.
    bool IsAdditive() const { return _isAdditive; }
    bool IsDoubleSided() const { return _isDoubleSided; }
    void SetDoubleSided(bool isDoubleSided) { _isDoubleSided = isDoubleSided; }
    bool HasFog() const { return _hasFog; }
    void SetFog(bool hasFog) { _hasFog = hasFog; }

    /// Of a sky: the light of the scene under it.
    const Sun& GetSun() const { return _sun; }

    void Read(RecordReader& read);

private:
    Sun _sun;
    Shader _shader = Shader::Lit;
    std::shared_ptr<Texture> _mainTexture;
    int _renderQueue = OPAQUE_QUEUE;
    bool _isAdditive = false;
    bool _isDoubleSided = false;
    bool _hasFog = true;
};

using MaterialList = std::vector<std::shared_ptr<Material>>;

} // namespace engine
