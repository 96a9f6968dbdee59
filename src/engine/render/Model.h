#pragma once

#include "engine/render/Renderer.h"

namespace engine {

struct AnimatorController;

/// A tree of parts made from primitives, read from JSON (docs/CONTENT.md). Each named part becomes an object, and
/// everything else is merged into the nearest named part above it.
///
///     MeshRenderer& renderer = Model::Build("Models/Chest", root);
///     Animator& animator = root.RequireComponent<Animator>();
///     GameObject& lid = root.Require("Lid");
class Model {
public:
    /// Builds the model at `path` into `root`.
    static MeshRenderer& Build(const std::string& path, GameObject& root);
    /// Builds it into a new child of `parent`, named after the file, and returns that child.
    static GameObject& Spawn(const std::string& path, GameObject& parent, Vector3 localPosition = {});

    /// Gives `root` a renderer, the named parts as descendants, an Animator when there are clips and a BlobShadow when
    /// the model asks for one. The parts share the returned renderer's materials, so it stands for the whole model.
    MeshRenderer& BuildInto(GameObject& root) const;

    /// Every part at rest in one mesh, for merging into scenery.
    MeshData Flatten() const;
    const MaterialList& Materials() const { return _materials; }

    void Read(RecordReader& read);

private:
    friend class ModelReader;

    struct Node {
        std::string name;
        int parent = -1; ///< Parents come first; node 0 is the root.
        Vector3 position, scale = Vec::One;
        Quaternion rotation;
        std::shared_ptr<Mesh> mesh; ///< Null for a bare attachment point.
        bool isHidden = false;
    };

    std::vector<Node> _nodes;
    MaterialList _materials;
    std::shared_ptr<const AnimatorController> _controller;
    std::optional<Vector2> _shadowSize;
};

} // namespace engine
