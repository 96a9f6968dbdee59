#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Shape.h"
#include "engine/scene/LayerMask.h"

#include <array>

struct btDbvt;
struct btDbvtNode;

namespace engine {

/// What the world keeps about one collider, as of its last refresh.
struct detail::ColliderProxy {
    Collider* collider = nullptr;
    btDbvtNode* leaf = nullptr;
    std::uint64_t serial = 0; ///< New at each enabling, and 0 while disabled. It gives contacts their order.
    Shape shape;
    Bounds bounds;
    Ref<GameObject> body;
    int layer = 0;
    bool isStale = false;     ///< The shape must be read again.
    bool isBodyStale = false; ///< So must the body and the layer.
    bool hasChanged = false;  ///< Since contacts were last found.
};

/// The enabled colliders in a bounding-volume tree, and the contacts between them. Only what has changed costs time.
class PhysicsWorld {
public:
    using Proxy = detail::ColliderProxy;

    static PhysicsWorld& Get();
    PhysicsWorld();
    ~PhysicsWorld();

    static detail::Shape ShapeOf(const Collider& collider) { return collider.WorldShape(); }

    void Add(Proxy& proxy);
    void Remove(Proxy& proxy);
    void MarkStale(Proxy& proxy);
    /// For when a body comes or goes.
    void MarkBodiesStale(const GameObject& root);
    void SetLayersTouch(int a, int b, bool touch);

    /// The up-to-date colliders of `mask` whose bounds meet `bounds`, in no order. Good until the next search.
    std::span<Proxy*> Search(const Bounds& bounds, LayerMask mask);
    void RaiseContacts();

private:
    struct Contact {
        std::pair<std::uint64_t, std::uint64_t> serials; ///< The smaller first.
        Ref<Collider> a, b;

        /// False once either collider has been disabled or destroyed.
        bool IsCurrent() const;
    };
    enum class Phase { Enter, Stay, Exit };

    void Refresh();
    void CountOnLayer(int layer, int change);
    void Collect(const btDbvtNode* root, const Bounds& bounds, LayerMask mask);
    void FindContacts();
    static void Deliver(const Contact& contact, Phase phase);
    static void Notify(GameObject& object, Collider& own, Collider& other, Phase phase);

    std::unique_ptr<btDbvt> _tree;
    std::array<LayerMask, 32> _touchedLayers;
    std::array<int, 32> _leavesOnLayer{};
    LayerMask _usedLayers; ///< A search for none of these need not look at the tree.
    std::uint64_t _lastSerial = 0;
    int _additions = 0; ///< Since the tree was last balanced.
    std::vector<Ref<Collider>> _stale;
    std::vector<Ref<Collider>> _changed;
    std::vector<Proxy*> _found;
    std::vector<const btDbvtNode*> _pending; ///< The nodes a search has still to look at.
    std::vector<Contact> _contacts;          ///< In order of serials.
    std::vector<Contact> _previousContacts;
};

} // namespace engine
