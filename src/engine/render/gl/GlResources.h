#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlName.h"

#include <unordered_map>

namespace engine {

/// The device's copies of meshes and textures, made and renewed as they are bound.
class GlResources {
public:
    /// Binds its vertex array, with the attributes 0 to 3 set.
    void Bind(const Mesh& mesh);
    /// Colours are premultiplied on their way to the device.
    void Bind(const Texture& texture, GLuint unit, GLint wrap);
    /// Ends a picture: drops the copies that have not been drawn for long.
    void Sweep();

private:
    struct Copy {
        std::uint32_t revision = 0;
        int idlePictures = 0;
    };
    struct MeshCopy : Copy {
        GlVertexArray array;
        GlBuffer vertices, indices;
    };
    struct TextureCopy : Copy {
        GlTextureName name;
        Vector2 size;
    };
    struct Vertex {
        Vector3 position, normal;
        Vector2 uv;
        ColorBytes color;
    };

    void Upload(const Texture& texture, TextureCopy& copy);

    std::unordered_map<std::uint64_t, MeshCopy> _meshes;
    std::unordered_map<std::uint64_t, TextureCopy> _textures;
    std::vector<Vertex> _vertices;
    std::vector<std::uint8_t> _pixels;
};

} // namespace engine
