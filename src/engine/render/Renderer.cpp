/*
 * Keeps what a renderer shows: a mesh, and a block of material slots that several renderers may
 * share. A new list enters through SetMaterials, which keeps it non-empty and free of nulls and
 * tracks which slots hold private copies; OwnMaterials makes those copies on demand. The mesh and
 * sprite renderers build on this with blending and with quads sized to a picture.
 */
#include "engine/render/Renderer.h"

#include "engine/render/PreviewStage.h"
#include "engine/render/Shapes.h"

namespace engine {

namespace {

constexpr float SPRITE_PIXELS_PER_UNIT = 100;

std::shared_ptr<Material> SpriteMaterial()
{
    auto material = Material::Create(Color::White, Shader::Unlit);
    material->SetRenderQueue(Material::TRANSPARENT_QUEUE);
    material->SetDoubleSided(true);
    material->SetFog(false);
    return material;
}

} // namespace

Renderer::Renderer(std::shared_ptr<Mesh> mesh, MaterialList materials) : _mesh(std::move(mesh))
{
    SetMaterials(std::move(materials));
}

Bounds Renderer::WorldBounds() const
{
    return (_mesh ? _mesh->GetBounds() : Bounds()).Transformed(Host().LocalToWorld());
}

void Renderer::SetMaterials(MaterialList materials)
{
    if (materials.empty())
        materials.emplace_back();
    std::ranges::replace(materials, std::shared_ptr<Material>(), Material::Default());
    _slots->isOwn.resize(materials.size());
    // A slot stays private only if it keeps the very same material. Slots added by the resize are
    // false, which stops the test before it reads past the end of the old list.
    for (std::size_t slot = 0; slot < materials.size(); ++slot)
        _slots->isOwn[slot] = _slots->isOwn[slot] && materials[slot] == _slots->materials[slot];
    _slots->materials = std::move(materials);
    if (IsActiveAndEnabled())
        PrepareTextures();
}

void Renderer::SetMaterial(std::shared_ptr<Material> material, int slot)
{
    MaterialList materials = SharedMaterials();
    // Setting slot 2 of a one-material list fills slot 1 with the last material, which it was
    // showing anyway. A negative slot skips this and makes at() throw.
    if (std::cmp_greater_equal(slot, materials.size()))
        materials.resize(slot + 1, SharedMaterials().back());
    materials.at(slot) = std::move(material);
    SetMaterials(std::move(materials));
}

const MaterialList& Renderer::OwnMaterials()
{
    for (std::size_t slot = 0; slot < _slots->materials.size(); ++slot) {
        // The flags lie in the shared block, so a model's parts clone each material once between
        // them and all see the copy.
        if (!_slots->isOwn[slot])
            _slots->materials[slot] = _slots->materials[slot]->Clone();
        _slots->isOwn[slot] = true;
    }
    return _slots->materials;
}

PreviewStage* Renderer::Stage() const
{
    if (!std::exchange(_isStageKnown, true))
        _stage = Host().GetComponentInParent<PreviewStage>();
    return _stage;
}

void Renderer::OnEnable()
{
    _isStageKnown = false;
    Join();
    PrepareTextures();
}

void Renderer::PrepareTextures() const
{
    // Shown from the next picture on, which would otherwise decode a new texture itself.
    for (const std::shared_ptr<Material>& material : _slots->materials)
        if (material->MainTexture())
            material->MainTexture()->Prepare();
}

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : Renderer(std::move(mesh), {std::move(material)})
{}

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, MaterialList materials)
    : Renderer(std::move(mesh), std::move(materials))
{}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh)
{
    _mesh = std::move(mesh);
    _restMesh = nullptr;
    _blendShapeWeight = 0;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight)
{
    if (index != 0)
        return;
    _blendShapeWeight = weight;
    if (!_mesh || _mesh->Data().blendOffsets.empty())
        return;
    // The first blend swaps in a copy, so others that use the same mesh keep their shape. Later
    // calls start from the rest mesh again, so weights do not add up: 50 always means half the
    // offsets.
    if (!_restMesh)
        _restMesh = std::exchange(_mesh, std::make_shared<Mesh>(_mesh->Data()));
    const MeshData& rest = _restMesh->Data();
    std::vector<Vector3>& vertices = _mesh->Edit().vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = rest.vertices[i] + rest.blendOffsets[i] * (weight / 100);
}

SpriteRenderer::SpriteRenderer(std::shared_ptr<Texture> sprite) : Renderer(nullptr, {SpriteMaterial()})
{
    SetSprite(std::move(sprite));
}

void SpriteRenderer::SetSprite(std::shared_ptr<Texture> sprite)
{
    // A sprite of 200 by 100 pixels becomes a quad of 2 by 1 units. The size is read here, before
    // the pointer is moved away below.
    _mesh = sprite ? std::make_shared<Mesh>(Shapes::Quad(sprite->Size() / SPRITE_PIXELS_PER_UNIT)) : nullptr;
    OwnMaterial()->SetMainTexture(std::move(sprite));
}

} // namespace engine
