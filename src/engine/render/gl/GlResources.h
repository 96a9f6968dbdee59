#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlName.h"

#include <cmath>
#include <unordered_map>

namespace engine {

/// The device's copies of meshes and textures, made and renewed as they are bound.
class GlResources {
public:
    /// Binds its vertex array, with the attributes 0 to 3 set.
    void Bind(const Mesh& mesh);
    /// Colours are premultiplied on their way to the device.
    void Bind(const Texture& texture, GLuint unit, GLint wrap);
    /// Ends a picture: drops the copies of what is gone or has not been drawn for long, and tells whether it did.
    bool Sweep();
    /// While it holds, binding counts as no drawing: a copy made then goes at the next Sweep unless the screen
    /// shows it too.
    void SetApart(bool isApart) { _isApart = isApart; }

private:
    struct Copy {
        explicit Copy(const Resource& resource) : source(resource.Lifetime()) {}

        std::weak_ptr<const void> source;
        std::uint32_t revision = 0;
        double lastDrawnAt = -INFINITY;
        double maxIdleSeconds = 0;
        bool isOnlyCopy = false;
    };
    struct MeshCopy : Copy {
        using Copy::Copy;
        GlVertexArray array;
        GlBuffer vertices, indices;
    };
    struct TextureCopy : Copy {
        using Copy::Copy;
        GlTextureName name;
        Vector2 size;
        int levels = 0;
    };
    struct Vertex {
        Vector3 position, normal;
        Vector2 uv;
        ColorBytes color;
    };

    std::unordered_map<std::uint64_t, MeshCopy> _meshes;
    std::unordered_map<std::uint64_t, TextureCopy> _textures;
    std::vector<Vertex> _vertices;
    bool _isApart = false;
};

} // namespace engine
