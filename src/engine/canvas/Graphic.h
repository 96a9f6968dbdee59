#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Sprite.h"
#include "engine/math/Color.h"

namespace engine {

/// The triangles of one graphic, in its object's space.
struct GraphicMesh {
    struct Vertex {
        Vector2 position;
        Vector2 uv;
        Color color;
    };
    /// How a run of triangles is painted.
    struct Paint {
        std::shared_ptr<Texture> texture; ///< Null for glyphs.
        float glyphGrowth = 0;            ///< How far past its edge a glyph is painted, in units of the distance field.
        bool isTinted = true;             ///< Whether the graphic's colour applies, or only its alpha.
        bool isUndercoat = false;         ///< Lies under other paint, and fades sooner so as not to show through it.
        bool isPlain = false;             ///< Plain colour: the texture is read only where it is white.
        bool isOpaque = false;            ///< Lets nothing through where its colour is opaque.
        Rect opaqueUv{0, 0, 0, 0};        ///< Of the texture, lets nothing through where its colour is opaque.
    };
    struct Section {
        Paint paint;
        std::size_t firstIndex = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Section> sections;

    /// Paints the triangles that are added from now on.
    void Begin(Paint paint) { sections.push_back({std::move(paint), indices.size()}); }
    void AddQuad(Rect area, Rect uv, Color color = Color::White);
    void Clear();
};

/// Base of everything that a canvas draws.
class Graphic : public CanvasElement {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { Assign(_color, color); }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    /// Whether it stops presses, even while transparent. Off by default; an object with a pointer handler needs none.
    bool IsRaycastTarget() const { return _isRaycastTarget; }
    void SetRaycastTarget(bool isRaycastTarget) { _isRaycastTarget = isRaycastTarget; }

    /// Built when it is first needed after a change.
    const GraphicMesh& GetMesh();
    /// Called for each graphic of a canvas before their meshes are built, so that the slow parts of the rebuilds
    /// begin on workers while the first meshes are built.
    void ForeseeMesh()
    {
        if (_isMeshDirty)
            Foresee();
    }

protected:
    /// Fills an empty mesh. The graphic's colour is applied later.
    virtual void BuildMesh(GraphicMesh& mesh) = 0;
    /// Begins on workers what the next BuildMesh needs; nothing by default.
    virtual void Foresee() {}
    void SetMeshDirty();
    void OnRectChanged() override { SetMeshDirty(); }

    /// Stores a value that the mesh depends on.
    template<class T>
    void Reshape(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        SetMeshDirty();
    }

private:
    Color _color;
    bool _isRaycastTarget = false;
    bool _isMeshDirty = true;
    GraphicMesh _mesh;
};

} // namespace engine
