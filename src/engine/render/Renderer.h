#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/LiveList.h"

namespace engine {

class PreviewStage;

/// Draws a mesh at its object while it is enabled, with one material for each of the mesh's slots. A slot beyond the
/// list takes the last material. Equal meshes with equal materials are instanced.
class Renderer : public Component, public LiveList<Renderer> {
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    /// The box around the mesh, in the world.
    Bounds WorldBounds() const;

    /// The materials as they are, which others may be using too. Never empty, and never null.
    const MaterialList& SharedMaterials() const { return _slots->materials; }
    const std::shared_ptr<Material>& SharedMaterial() const { return _slots->materials.front(); }
    /// A null material stands for the default one.
    void SetMaterials(MaterialList materials);
    void SetMaterial(std::shared_ptr<Material> material, int slot = 0);

    /// The materials, safe to change: each is replaced by a copy the first time after it was set.
    const MaterialList& OwnMaterials();
    const std::shared_ptr<Material>& OwnMaterial() { return OwnMaterials().front(); }

    /// From now on both have one list of materials, as all the parts of a model have.
    void ShareMaterialsWith(const Renderer& other) { _slots = other._slots; }

    /// Lays properties over those of every material, without changing the materials.
    void SetPropertyBlock(const PropertyBlock& block) { _slots->block = std::make_unique<PropertyBlock>(block); }
    /// Null when there is none.
    const PropertyBlock* GetPropertyBlock() const { return _slots->block.get(); }

    /// The stage that shows this renderer, or null when it stands in the world.
    PreviewStage* Stage() const;

protected:
    Renderer(std::shared_ptr<Mesh> mesh, MaterialList materials);

    void OnAttach() override { WatchTransform(); }
    void OnEnable() override;
    void OnDisable() override { Leave(); }
    void OnHierarchyChanged() override { _isStageKnown = false; }

    std::shared_ptr<Mesh> _mesh;

private:
    /// Begins decoding the textures of its materials that no picture has drawn yet.
    void PrepareTextures() const;

    struct Slots {
        MaterialList materials;
        std::vector<bool> isOwn;
        std::unique_ptr<PropertyBlock> block;
    };

    std::shared_ptr<Slots> _slots = std::make_shared<Slots>();
    mutable Ref<PreviewStage> _stage;
    mutable bool _isStageKnown = false;
};

/// Shows any mesh: `object.AddComponent<MeshRenderer>(mesh, material)`.
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(std::shared_ptr<Mesh> mesh = nullptr, std::shared_ptr<Material> material = nullptr);
    MeshRenderer(std::shared_ptr<Mesh> mesh, MaterialList materials);

    void SetMesh(std::shared_ptr<Mesh> mesh);

    /// In 0..100. A mesh has one blend shape, at index 0; other indices are ignored.
    float BlendShapeWeight(int index) const { return index == 0 ? _blendShapeWeight : 0; }
    void SetBlendShapeWeight(int index, float weight);

private:
    std::shared_ptr<Mesh> _restMesh; ///< The mesh at weight 0, once a blended copy is shown in its place.
    float _blendShapeWeight = 0;
};

/// Shows a picture in the world: upright, centred, unlit and free of fog, at 100 pixels to the unit.
class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(std::shared_ptr<Texture> sprite = nullptr);

    const std::shared_ptr<Texture>& GetSprite() const { return SharedMaterial()->MainTexture(); }
    void SetSprite(std::shared_ptr<Texture> sprite);
};

} // namespace engine
