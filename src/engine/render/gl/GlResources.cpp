#include "engine/render/gl/GlResources.h"

namespace engine {

namespace {

constexpr int MAX_IDLE_PICTURES = 600;
/// Atlases are clamped; smaller levels than this would mix their neighbouring sprites.
constexpr GLint ATLAS_MAX_LEVEL = 2;

} // namespace

void GlResources::Bind(const Mesh& mesh)
{
    MeshCopy& copy = _meshes[mesh.Id()];
    copy.idlePictures = 0;
    glBindVertexArray(copy.array);
    if (copy.revision == mesh.Revision())
        return;

    const MeshData& data = mesh.Data();
    _vertices.clear();
    for (std::size_t i = 0; i < data.vertices.size(); ++i)
        _vertices.push_back({data.vertices[i], data.NormalAt(i), data.UvAt(i), ToBytes(data.ColorAt(i))});
    const GLenum usage = std::exchange(copy.revision, mesh.Revision()) == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices, data.indices, usage);
    FillBuffer(GL_ARRAY_BUFFER, copy.vertices, _vertices, usage);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    SetAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void GlResources::Bind(const Texture& texture, GLuint unit, GLint wrap)
{
    TextureCopy& copy = _textures[texture.Id()];
    copy.idlePictures = 0;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (std::exchange(copy.revision, texture.Revision()) == texture.Revision())
        return;

    Upload(texture, copy);
    const bool hasLevels = texture.GetFormat() == Texture::Format::Rgba;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasLevels ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (wrap == GL_CLAMP_TO_EDGE)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, ATLAS_MAX_LEVEL);
    if (hasLevels)
        glGenerateMipmap(GL_TEXTURE_2D);
}

void GlResources::Sweep()
{
    const auto isStale = [](auto& entry) { return ++entry.second.idlePictures > MAX_IDLE_PICTURES; };
    const auto sweep = [&](auto& copies) {
        for (auto entry = copies.begin(); entry != copies.end();)
            entry = isStale(*entry) ? copies.erase(entry) : std::next(entry);
    };
    sweep(_meshes);
    sweep(_textures);
}

void GlResources::Upload(const Texture& texture, TextureCopy& copy)
{
    const bool isRgba = texture.GetFormat() == Texture::Format::Rgba;
    const GLenum format = isRgba ? GL_RGBA : GL_RED;
    std::pair rows = texture.TakeChangedRows();
    if (std::exchange(copy.size, texture.Size()) != texture.Size() || rows.second == 0) {
        glTexImage2D(GL_TEXTURE_2D, 0, isRgba ? GL_RGBA8 : GL_R8, texture.Width(), texture.Height(), 0, format,
                     GL_UNSIGNED_BYTE, nullptr);
        rows = {0, texture.Height()};
    }

    const std::size_t rowBytes = static_cast<std::size_t>(texture.Width()) * texture.BytesPerPixel();
    const auto changed = texture.Pixels().subspan(rowBytes * rows.first, rowBytes * rows.second);
    _pixels.assign(changed.begin(), changed.end());
    for (std::size_t pixel = 0; isRgba && pixel < _pixels.size(); pixel += 4)
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel)
            _pixels[channel] = static_cast<std::uint8_t>((_pixels[channel] * _pixels[pixel + 3] + 127) / 255);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, texture.Width(), rows.second, format, GL_UNSIGNED_BYTE,
                    _pixels.data());
}

} // namespace engine
