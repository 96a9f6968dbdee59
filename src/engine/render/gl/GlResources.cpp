#include "engine/render/gl/GlResources.h"

#include "engine/core/Time.h"
#include "engine/render/TextureLevels.h"

#include <bit>

namespace engine {

namespace {

constexpr double MAX_IDLE_SECONDS = 10;
/// A texture of its own is made again from its file or its pixels in a few milliseconds, where a sheet's pastes may
/// take many pictures. A screen that has gone, such as the loading screen, should not keep its large pictures for long.
constexpr double TEXTURE_IDLE_SECONDS = 2;
/// Atlases are clamped; smaller levels than this would mix their neighbouring sprites.
constexpr int ATLAS_LEVELS = 3;

int LevelCount(const Texture& texture, GLint wrap)
{
    if (texture.GetFormat() != Texture::Format::Rgba)
        return 1;
    const auto all = static_cast<int>(std::bit_width<unsigned>(std::max(texture.Width(), texture.Height())));
    // A sheet of halved pictures holds the levels that a whole one would have from its first halving on.
    return wrap == GL_CLAMP_TO_EDGE ? std::clamp(ATLAS_LEVELS - texture.Halvings(), 1, all) : all;
}

/// Writes a picture into each level of the bound texture, after halving it `halvings` times: the levels are then
/// those that the whole picture would have from that one on. Having the device make the levels would redo a whole
/// sheet.
void Upload(const Texture& picture, glm::ivec2 corner, int levels, int halvings = 0)
{
    const bool isRgba = picture.GetFormat() == Texture::Format::Rgba;
    std::vector<std::uint8_t> pixels(picture.Pixels().begin(), picture.Pixels().end());
    picture.ReleasePixels();
    if (isRgba)
        Premultiply(pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glm::ivec2 size(picture.Size());
    for (int halving = 0; halving < halvings && isRgba; ++halving)
        size = Halve(pixels, size);
    corner >>= halvings;
    for (int level = 0; level < levels; ++level) {
        if (level > 0)
            size = Halve(pixels, size);
        glTexSubImage2D(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, size.x, size.y,
                        isRgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    }
}

/// Gives the bound texture its levels, with undefined content.
void Allocate(const Texture& texture, int levels)
{
    const bool isRgba = texture.GetFormat() == Texture::Format::Rgba;
    glTexStorage2D(GL_TEXTURE_2D, levels, isRgba ? GL_RGBA8 : GL_R8, texture.Width(), texture.Height());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isRgba ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

/// Glyphs have no padding, so filtering reaches what lies between them; and a sheet that waits for its pastes is
/// drawn clear meanwhile.
void ClearSheet(const Texture& sheet, int levels)
{
    const std::vector<std::uint8_t> row(static_cast<std::size_t>(sheet.Width()) * sheet.BytesPerPixel());
    const GLenum format = sheet.GetFormat() == Texture::Format::Rgba ? GL_RGBA : GL_RED;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int level = 0; level < levels; ++level)
        for (int y = 0; y < std::max(sheet.Height() >> level, 1); ++y)
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, y, std::max(sheet.Width() >> level, 1), 1, format,
                            GL_UNSIGNED_BYTE, row.data());
}

} // namespace

void GlResources::Bind(const Mesh& mesh)
{
    MeshCopy& copy = _meshes.try_emplace(mesh.Id(), mesh).first->second;
    copy.maxIdleSeconds = MAX_IDLE_SECONDS;
    if (!_isApart)
        copy.lastDrawnAt = Time::UnscaledNow();
    glBindVertexArray(copy.array);
    if (copy.revision == mesh.Revision())
        return;

    const MeshData& data = mesh.Data();
    // Sized first and then written in place: the merged copies of what moves come through here in every picture.
    _vertices.resize(data.vertices.size());
    for (std::size_t i = 0; i < data.vertices.size(); ++i)
        _vertices[i] = {data.vertices[i], data.NormalAt(i), data.UvAt(i), ToBytes(data.ColorAt(i))};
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
    // Storage cannot change its size, and assigning to a texture may.
    if (const auto known = _textures.find(texture.Id());
        known != _textures.end() && known->second.size != texture.Size())
        _textures.erase(known);
    TextureCopy& copy = _textures.try_emplace(texture.Id(), texture).first->second;
    if (!_isApart)
        copy.lastDrawnAt = Time::UnscaledNow();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (copy.levels == 0) {
        copy.size = texture.Size();
        copy.levels = LevelCount(texture, wrap);
        copy.isOnlyCopy = texture.IsSheet() && !texture.CanRepaste();
        copy.maxIdleSeconds = texture.IsSheet() ? MAX_IDLE_SECONDS : TEXTURE_IDLE_SECONDS;
        Allocate(texture, copy.levels);
        if (texture.IsSheet() && (texture.GetFormat() == Texture::Format::DistanceField || texture.CanRepaste()))
            ClearSheet(texture, copy.levels);
        texture.NoteCopied();
    }

    if (std::exchange(copy.revision, texture.Revision()) == texture.Revision())
        return;
    if (!texture.IsSheet())
        Upload(texture, {0, 0}, copy.levels);
    for (const Texture::Pasted& pasted : texture.TakePasted())
        Upload(*pasted.picture, pasted.corner, copy.levels, texture.Halvings());
}

bool GlResources::Sweep()
{
    const auto isStale = [](const Copy& copy) {
        return copy.source.expired() ||
               (!copy.isOnlyCopy && Time::UnscaledNow() - copy.lastDrawnAt > copy.maxIdleSeconds);
    };
    const auto sweep = [&](auto& copies) {
        const std::size_t count = copies.size();
        for (auto entry = copies.begin(); entry != copies.end();)
            entry = isStale(entry->second) ? copies.erase(entry) : std::next(entry);
        return copies.size() < count;
    };
    const bool hasDroppedMeshes = sweep(_meshes);
    return sweep(_textures) || hasDroppedMeshes;
}

} // namespace engine
