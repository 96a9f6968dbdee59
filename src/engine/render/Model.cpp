/*
 * Turns a model record into nodes with meshes, and those into game objects or one flat mesh.
 * ModelReader goes down the parts recursively, handing each a Context by value, so that what a
 * part sets reaches its children but not its siblings. A named part opens a node of its own, while
 * an unnamed one adds its geometry to the nearest named part above it. Geometry is gathered by
 * node and slot and becomes meshes once all parts are read. Nodes are stored with parents before
 * children, which lets BuildInto and Flatten work in one pass.
 */
#include "engine/render/Model.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/ShapeReader.h"

namespace engine {

namespace {

// Each step applies to the copy's index, so copy 0 stays in place. The defaults describe a part
// that is not repeated.
struct Repetition {
    int count = 1;
    Vector3 move, rotate;
    float scale = 1;

    void Read(RecordReader& read)
    {
        read.Required("count", count);
        read("move", move);
        read("rotate", rotate);
        read("scale", scale);
    }
};

Matrix4 Scaling(Vector3 scale)
{
    return Compose({}, {}, scale);
}

/// Vertices in one place move alike, so that the surface stays closed.
void Roughen(MeshData& mesh, float amount)
{
    for (Vector3& vertex : mesh.vertices) {
        std::uint64_t seed = 0;
        // The seed comes from the position alone, rounded to steps of 1/997, and all three axes
        // are folded in before the vertex moves. Corners that were split for their normals or uvs
        // thus get the same shift.
        for (int axis = 0; axis < 3; ++axis)
            seed = seed * 100003 + static_cast<std::uint64_t>(RoundToInt(vertex[axis] * 997));
        vertex += RandomStream(seed).InsideUnitSphere() * amount;
    }
}

void Paint(MeshData& mesh, Color bottom, Color top)
{
    // The lowest and highest of no vertices cannot be taken.
    if (mesh.vertices.empty())
        return;
    const auto [low, high] = std::ranges::minmax(mesh.vertices, {}, [](Vector3 vertex) { return vertex.y; });
    mesh.colors.resize(mesh.vertices.size());
    // Multiplies, so colours that the mesh brought along show through the gradient.
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        mesh.colors[i] = mesh.colors[i] * Lerp(bottom, top, InverseLerp(low.y, high.y, mesh.vertices[i].y));
}

void ProjectFromAbove(MeshData& mesh, const Matrix4& toNode, Vector3 region)
{
    mesh.uvs.clear();
    for (const Vector3& vertex : mesh.vertices) {
        const Vector3 inNode = TransformPoint(toNode, vertex);
        // With a region of (0.5, 0.25, 0.1), a vertex at x 2 and z 1 gets the uv (0.7, 0.35).
        mesh.uvs.push_back(Vector2(region) + Vector2(inNode.x, inNode.z) * region.z);
    }
}

} // namespace

/// Unfolds a model's parts, with their mirror images and copies, into its nodes.
class ModelReader {
public:
    explicit ModelReader(Model& model) : _model(model) {}

    void Read(RecordReader& read)
    {
        // Palette, regions and materials come before the parts, which look names and slots up in
        // them.
        read("palette", _palette);
        read("regions", _regions);
        read("materials", _model._materials);
        // Slot 0 is what parts start with, so it must exist. The empty entry becomes the default
        // material below, unless the root names a material, which then takes slot 0 itself.
        if (_model._materials.empty() && !read.Has("material"))
            _model._materials.emplace_back();
        std::ranges::replace(_model._materials, std::shared_ptr<Material>(), Material::Default());

        // Node 0 is the root. Its part has no name, so it opens no further node.
        _model._nodes.assign(1, {});
        ReadCopies(read, {}, "");
        // The slot is passed on as the first slot, so a node that uses just slot 2 gets empty
        // slots 0 and 1, and slot numbers mean the same in all nodes.
        for (const auto& [place, geometry] : _geometry) {
            std::shared_ptr<Mesh>& mesh = _model._nodes[place.first].mesh;
            if (!mesh)
                mesh = std::make_shared<Mesh>();
            mesh->Edit().Append(geometry, Matrix4(1), Color::White, place.second);
        }
    }

private:
    /// What a part inherits.
    struct Context {
        int node = 0;
        // From the part's own space to that of the node that holds its geometry.
        Matrix4 toNode{1};
        Vector3 mirror = Vec::One; ///< The scale of the latest mirroring.
        std::string suffix;
        Color bottom, top;
        int slot = 0;
        std::optional<Vector3> region; ///< The uv at the node's origin, and how far it moves for each unit of x and z.
        bool isFlat = false;
    };

    // Reads the look once, then runs the same record through ReadPart for each copy. A mirror with
    // a repeat count of 3 gives 6 parts.
    void ReadCopies(RecordReader& read, Context context, const std::string& name)
    {
        ReadLook(read, context);
        const auto mirror = read.Get<std::string>("mirror");
        if (!mirror.empty() && mirror != "x" && mirror != "y" && mirror != "z")
            read.Fail("mirror", R"(must be "x", "y" or "z")");
        const auto repetition = read.Get<Repetition>("repeat");

        for (int side = 0; side < (mirror.empty() ? 1 : 2); ++side) {
            for (int index = 0; index < repetition.count; ++index) {
                Context copy = context;
                if (side == 1) {
                    copy.mirror = Vec::One;
                    // The letters x, y and z follow one another, so the difference is the axis 0,
                    // 1 or 2.
                    copy.mirror[mirror[0] - 'x'] = -1;
                    // Stands left of the repetition and of "at", so the mirror plane goes through
                    // the parent's origin: a part at x 2 gets its twin at x -2.
                    copy.toNode *= Scaling(copy.mirror);
                }
                const auto steps = static_cast<float>(index);
                // Also applied before "at", so a repeated rotation sets the copies in a ring
                // around the parent's origin instead of spinning each in place.
                copy.toNode *= Compose(repetition.move * steps, Euler(repetition.rotate * steps), Vec::One);
                // The inherited suffix goes last and keeps names inside copies apart: "Leg"
                // becomes "Leg1L", and a plain part "Foot" in it "Foot1L".
                copy.suffix = (read.Has("repeat") ? std::to_string(index) : "") +
                              (mirror.empty() ? ""
                               : side == 0    ? "R"
                                              : "L") +
                              context.suffix;
                // The scale compounds: 0.5 gives 1, 0.5, 0.25.
                ReadPart(read, copy, name, std::pow(repetition.scale, steps));
            }
        }
    }

    void ReadPart(RecordReader& read, Context context, const std::string& name, float copyScale)
    {
        const Vector3 scale = read.Get("scale", Vec::One) * copyScale;
        context.toNode *= Compose(read.Get<Vector3>("at"), read.Get<Quaternion>("rotate"), Vec::One);
        // Without a node the scale has to go into the geometry, and the children inherit it
        // through toNode. With one, the node carries it.
        if (name.empty())
            context.toNode *= Scaling(scale);
        else
            BeginNode(context, {.name = name + context.suffix, .scale = scale, .isHidden = read.Get("hidden", false)});

        if (read.Has("shape"))
            AddGeometry(read, context, ReadShape(read));
        else if (read.Has("model"))
            AddModel(read, context);

        if (const std::optional<Field> parts = read.Take("parts")) {
            for (const Field& part : parts->Elements()) {
                RecordReader readPart(part);
                ReadCopies(readPart, context, readPart.Get<std::string>("name"));
                readPart.Finish();
            }
        }
    }

    /// The node takes the part's pose. What an object's pose cannot hold, a mirroring or a shear, goes to its geometry.
    void BeginNode(Context& context, Model::Node node)
    {
        // Mirroring a second time, on the right, leaves a pose that a rotation can express. For a
        // part at x 2 mirrored in x, the node stands at x -2 unrotated, and the flip stays in
        // toNode.
        const Matrix4 pose = IsMirroring(context.toNode) ? context.toNode * Scaling(context.mirror) : context.toNode;
        // The lengths of the axes are the scale. The lower limit keeps the matrix below invertible
        // when an axis was scaled to nothing.
        const Vector3 stretch =
            glm::max(Vector3(Length(Vector3(pose[0])), Length(Vector3(pose[1])), Length(Vector3(pose[2]))), 1e-4f);
        node.parent = context.node;
        node.position = Vector3(pose[3]);
        node.rotation = LookRotation(Vector3(pose[2]), Vector3(pose[1]));
        // The part's own "scale" is in the node but not in the inverse below, so geometry and
        // children get it once, through the node.
        node.scale *= stretch;

        context.toNode = glm::inverse(Compose(node.position, node.rotation, stretch)) * context.toNode;
        // The index that the push below gives the node. The old value is its parent, so it had to
        // be read first.
        context.node = static_cast<int>(_model._nodes.size());
        _model._nodes.push_back(std::move(node));
    }

    void ReadLook(RecordReader& read, Context& context)
    {
        if (const std::optional<Field> color = read.Take("color")) {
            // A list of exactly two is a gradient from bottom to top; anything else is one colour
            // for both ends.
            if (color->Value().AsArray().size() == 2) {
                context.bottom = ReadColor(color->Elements()[0]);
                context.top = ReadColor(color->Elements()[1]);
            } else {
                context.bottom = context.top = ReadColor(*color);
            }
        }
        read("flat", context.isFlat);
        if (read.Has("region")) {
            const auto named = _regions.find(read.Get<std::string>("region"));
            if (named == _regions.end())
                read.Fail("region", "is not one of the model's \"regions\"");
            context.region = named->second;
        }
        if (const std::optional<Field> material = read.Take("material")) {
            // Equal materials written in place share a slot, as the copies of a part do.
            const auto [known, isNew] = _slotByMaterial.try_emplace(material->Value().Dump(), 0);
            if (isNew)
                known->second = SlotOf(material->As<std::shared_ptr<Material>>());
            context.slot = known->second;
        }
        // Read after the material, so an explicit slot wins over it; without either, the inherited
        // slot stays.
        read("slot", context.slot);
        if (context.slot < 0 || std::cmp_greater_equal(context.slot, _model._materials.size()))
            read.Fail("slot", "is not one of the model's \"materials\"");
    }

    Color ReadColor(const Field& field) const
    {
        // A palette name comes before any other reading of the same text.
        const auto named = _palette.find(field.Value().AsString());
        return named != _palette.end() ? named->second : field.As<Color>();
    }

    int SlotOf(const std::shared_ptr<Material>& material)
    {
        MaterialList& materials = _model._materials;
        const auto slot = static_cast<int>(std::ranges::find(materials, material) - materials.begin());
        if (std::cmp_equal(slot, materials.size()))
            materials.push_back(material);
        return slot;
    }

    void AddModel(RecordReader& read, const Context& context)
    {
        const auto model = read.Get<std::shared_ptr<Model>>("model");
        if (!model)
            return;
        const MeshData whole = model->Flatten();
        // Split by slot, because each slot of the inner model can land in a different slot here.
        for (int slot = 0; slot < whole.SubMeshCount(); ++slot) {
            Context inner = context;
            // Where the inner model has just the default material, the part's own slot applies, so
            // the outer model can decide its look.
            if (const std::shared_ptr<Material>& material = model->Materials()[slot]; material != Material::Default())
                inner.slot = SlotOf(material);
            AddGeometry(read, inner, whole.ExtractSlot(slot));
        }
    }

    void AddGeometry(RecordReader& read, const Context& context, MeshData mesh)
    {
        // Roughened before it is faceted, so that the facets' normals fit the moved vertices.
        if (read.Has("rough"))
            Roughen(mesh, read.Get<float>("rough"));
        if (context.isFlat)
            mesh.MakeFaceted();
        // Painted in the shape's own space, so the gradient follows the shape's height before the
        // part is turned or moved.
        Paint(mesh, context.bottom, context.top);
        // Offsets are the way from the vertex to its scaled place: with a blendScale of 1.5, a
        // vertex at x 2 gets an offset of 1.
        if (const std::optional<Field> blendScale = read.Take("blendScale"))
            for (const Vector3& vertex : mesh.vertices)
                mesh.blendOffsets.push_back(vertex * (blendScale->As<Vector3>() - 1.0f));
        // The offset shifts this geometry alone; the node's pivot and the child parts stay where
        // they are.
        const Matrix4 toNode = context.toNode * Compose(read.Get<Vector3>("offset"), {}, Vec::One);
        if (context.region)
            ProjectFromAbove(mesh, toNode, *context.region);
        _geometry[{context.node, context.slot}].Append(mesh, toNode);
    }

    Model& _model;
    std::map<std::string, Color> _palette;
    std::map<std::string, Vector3> _regions;
    std::map<std::string, int> _slotByMaterial;
    std::map<std::pair<int, int>, MeshData> _geometry; ///< By node and slot.
};

MeshRenderer& Model::Build(const std::string& path, GameObject& root)
{
    return Assets::Load<Model>(path)->BuildInto(root);
}

GameObject& Model::Spawn(const std::string& path, GameObject& parent, Vector3 localPosition)
{
    // "Models/Coin" names the child "Coin". Without a slash, rfind gives npos, which wraps to 0
    // when 1 is added, and the whole path is the name.
    GameObject& child = parent.CreateChild(path.substr(path.rfind('/') + 1), localPosition);
    Build(path, child);
    return child;
}

MeshRenderer& Model::BuildInto(GameObject& root) const
{
    auto& renderer = root.AddComponent<MeshRenderer>(_nodes.at(0).mesh, _materials);
    // Runs parallel to the nodes, so that a node's parent index finds its object.
    std::vector<GameObject*> objects{&root};
    for (const Node& node : std::span(_nodes).subspan(1)) {
        GameObject& part = objects[node.parent]->CreateChild(node.name, node.position);
        part.SetLocalRotation(node.rotation);
        part.SetLocalScale(node.scale);
        if (node.isHidden)
            part.SetActive(false);
        if (node.mesh)
            part.AddComponent<MeshRenderer>(node.mesh).ShareMaterialsWith(renderer);
        objects.push_back(&part);
    }
    if (_controller)
        root.AddComponent<Animator>(_controller);
    if (_shadowSize)
        root.AddComponent<BlobShadow>({.size = *_shadowSize});
    return renderer;
}

MeshData Model::Flatten() const
{
    MeshData whole;
    std::vector<std::optional<Matrix4>> poses; // Empty for what is hidden.
    for (const Node& node : _nodes) {
        // A child of a hidden node copies an empty pose, so everything below it is left out too.
        std::optional<Matrix4> pose = node.parent < 0 ? Matrix4(1) : poses[node.parent];
        if (node.isHidden)
            pose.reset();
        if (pose)
            *pose *= Compose(node.position, node.rotation, node.scale);
        // Slots join by number, so the result still matches Materials(), as AddModel needs.
        if (pose && node.mesh)
            whole.Append(node.mesh->Data(), *pose);
        poses.push_back(pose);
    }
    return whole;
}

void Model::Read(RecordReader& read)
{
    // The parts must be read first, since the clips are checked against the node names. Those
    // include the suffixes, so a clip has to say "Leg1L" for that copy.
    ModelReader(*this).Read(read);
    read("shadow", _shadowSize);
    // The controller stays unset, and BuildInto adds no Animator.
    if (!read.Has("clips"))
        return;

    auto controller = std::make_shared<AnimatorController>();
    controller->Read(read);
    for (const std::string& part : controller->parts)
        if (std::ranges::find(_nodes, part, &Node::name) == _nodes.end())
            read.Fail("clips", "move a part that the model does not have: \"" + part + "\"");
    _controller = std::move(controller);
}

} // namespace engine
