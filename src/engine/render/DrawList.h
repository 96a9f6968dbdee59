#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Renderer;

/// The variants of a shader, as bits. Each is a macro of the same name in assets/Shaders.
enum ShaderFeature : unsigned {
    LIT = 1 << 0,
    TEXTURED = 1 << 1,
    FOG = 1 << 2,
    CUT = 1 << 3,
    REVEAL = 1 << 4,
    OUTLINE = 1 << 5,
    BLOB = 1 << 6,
    PREMULTIPLIED = 1 << 7,
    GLYPHS = 1 << 8,
};

/// Everything that two things must have in common to share a draw call.
struct Look {
    enum class Blending { Off, Alpha, Additive, DepthOnly };
    enum class Culling { Off, Back, Front };
    /// The shaders' `uLook`; Common.glsl names the entries.
    enum Value { Second, EmissionAndGloss, Tiling, Plane, Levels, VALUE_COUNT };

    Shader shader = Shader::Unlit;
    unsigned features = 0;
    int queue = Material::OPAQUE_QUEUE;
    const Texture* texture = nullptr;
    Blending blending = Blending::Off;
    Culling culling = Culling::Back;
    bool writesDepth = true;
    bool isMirrored = false;
    std::array<Vector4, VALUE_COUNT> values;

    bool operator==(const Look&) const = default;
};

/// What may differ within one draw call, laid out as the shaders read it.
struct Instance {
    glm::mat3x4 rows{1}; ///< The first three rows of the matrix.
    Color color;
    Color rim = PropertyBlock().GetColor(PropertyId::RimlightColor);
    float fillHeight = 1e9f; ///< What lies above this y is cut away.
};

/// Where a picture is seen from.
struct Viewpoint {
    Matrix4 viewProjection{1};
    Vector3 eye;
    std::optional<float> fogEnd; ///< What has fog and lies wholly deeper than this is left out.
};

/// Turns things to draw into the fewest draw calls: culls them, sorts them by queue (the solid ones from the highest
/// down), instances equal meshes and merges the small odd ones that look alike. It needs no graphics device, and reuses
/// its memory from picture to picture.
class DrawList {
public:
    // The queues between the solid and the transparent things. Water and sky cover the shadows that overhang an edge.
    static constexpr int SHADOW_QUEUE = 2450;
    static constexpr int WATER_QUEUE = 2500;
    static constexpr int SKY_QUEUE = 2600;
    static constexpr int PARTICLE_QUEUE = 4000;

    /// One draw call.
    struct Batch {
        const Look* look = nullptr;
        const Mesh* mesh = nullptr;
        SubMesh range;
        std::size_t firstInstance = 0;
        std::size_t instanceCount = 0;
    };

    void Begin(const Viewpoint& viewpoint);
    /// `toSpace` leads from the world to the space that is drawn. `whole` is the box that the effects which climb a
    /// model measure; without one, each takes its own mesh's.
    void Add(const Renderer& renderer, const Matrix4* toSpace = nullptr, const Bounds* whole = nullptr,
             float opacity = 1);
    /// A mesh that is already in the drawn space, and is never culled.
    void Add(const Mesh& mesh, const Look& look, Color color = Color::White);
    void End();

    bool IsInView(const Bounds& bounds) const;

    /// Valid until the next Begin.
    std::span<const Batch> Batches() const { return _batches; }
    std::span<const Instance> Instances() const { return _instances; }

private:
    struct Item {
        int queue = 0;
        float depth = 0;
        std::size_t look = 0;
        const Mesh* mesh = nullptr;
        int slot = 0;
        SubMesh range;            ///< The slot's indices, or those of them that can be seen.
        std::size_t instance = 0; ///< Also the order of adding.
        float top = 0;            ///< The highest point of its box, in the drawn space.
        /// Of a solid thing, the highest top of the look and of the equal things it is drawn with, which order them.
        float lookTop = 0, groupTop = 0;
    };

    /// A group of equal things of one look, in the table that finds it: one of them, and their highest top.
    struct EqualGroup {
        const Item* item = nullptr;
        float top = -INFINITY;
    };

    /// What a piece of a merged mesh is made of: equal inputs give equal vertices.
    struct MergeInput {
        std::uint64_t mesh = 0;
        std::uint32_t revision = 0;
        SubMesh range;
        Instance instance;

        bool operator==(const MergeInput& other) const;
    };
    /// The merged copies of the things of one opaque look that stood still since the picture before, kept as long as
    /// the look is drawn, so that they are neither merged nor sent to the device again.
    struct Still {
        Look look;
        std::vector<std::uint64_t>
            groups; ///< A digest of each group of equal things merged in the last picture, sorted.
        std::vector<MergeInput> inputs;
        Mesh mesh;
        bool isDrawn = false;
    };

    /// The run of the mesh's indices that its pieces in view span, or all of them.
    std::optional<SubMesh> SeenIndices(const MeshData& mesh, const Matrix4& matrix) const;
    void AddItem(const Look& look, const Mesh& mesh, int slot, SubMesh range, const Instance& instance, float depth,
                 float top);
    /// By queue; the blended from far to near, the solid by look and by equal things.
    using Order =
        std::tuple<int, float, std::size_t, std::uint64_t, int, std::uint32_t, std::uint32_t, float, std::size_t>;
    static Order OrderOf(const Item& item);
    /// Gives each solid thing the highest top of its look and of the equal things it is drawn with, which order the
    /// solid things of a queue from the highest down.
    void MeasureTops();
    void BatchRun(std::span<const Item> items);
    bool IsMergeable(std::span<const Item> equalItems) const;
    MergeInput InputOf(const Item& item) const;
    std::uint64_t DigestOf(std::span<const Item> equalItems) const;
    Still& StillOf(const Look& look);
    /// Makes `still` hold the merged copies of `groups`, unless it does already.
    void MergeStill(Still& still, std::span<const std::span<const Item>> groups);
    void Merge(const Item& item, MeshData& merged) const;

    Viewpoint _viewpoint;
    std::array<Vector4, 6> _frustum;
    std::vector<Look> _looks;
    std::vector<Item> _items;
    std::vector<Instance> _added;
    std::vector<Instance> _instances;
    std::vector<Batch> _batches;
    Mesh _merged; ///< What moves, or is seen through, merged anew for each picture.
    std::vector<std::unique_ptr<Still>> _stills;
    // Reused from run to run.
    std::vector<std::span<const Item>> _stillGroups;
    std::vector<std::uint64_t> _groups;
    std::vector<MergeInput> _inputs;
    std::vector<EqualGroup> _equalGroups;
    std::vector<float> _lookTops;
};

} // namespace engine
