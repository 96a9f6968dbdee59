/*
 * Keeps the enabled colliders in Bullet's bounding-volume tree and turns their overlaps into
 * enter, stay and exit callbacks. Changes are queued by MarkStale and taken in by Refresh, which
 * runs before each search and contact pass, updates the leaves and queues what it touched as
 * changed. FindContacts tests the changed colliders again and carries the other contacts over.
 * RaiseContacts then compares the new list with the previous one, both sorted by serials.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/math/Lanes.h"
#include "engine/scene/Scene.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <cstring>

namespace engine {

namespace {

/// A leaf is this much larger than its collider, so that most moves leave the tree alone.
constexpr float LEAF_MARGIN = 0.4f;
/// A level arrives as a long row of colliders, which would make the tree a list.
constexpr int ADDITIONS_BEFORE_BALANCING = 64;

btDbvtVolume ToVolume(const Bounds& bounds)
{
    return btDbvtVolume::FromMM({bounds.min.x, bounds.min.y, bounds.min.z}, {bounds.max.x, bounds.max.y, bounds.max.z});
}

/// A node's corner: x, y, z and a fourth that is not looked at.
Lanes Load(const btVector3& vector)
{
    Lanes lanes;
    std::memcpy(&lanes, &vector, sizeof(lanes));
    return lanes;
}

/// Meet, for a query's corners against a node's, in all three axes at once.
bool MeetNode(Lanes min, Lanes max, const btDbvtVolume& volume)
{
    const LaneMask meets = (min <= Load(volume.Maxs())) & (Load(volume.Mins()) <= max);
    return (meets[0] & meets[1] & meets[2]) != 0;
}

bool Meet(const Bounds& a, const Bounds& b)
{
    return a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

// Gives the nearest object with an enabled body, the starting one included, or null when the loop
// runs past the root.
GameObject* FindBody(GameObject* object)
{
    for (; object; object = object->Parent())
        if (const Body* body = object->GetComponent<Body>(); body && body->IsEnabled())
            break;
    return object;
}

} // namespace

PhysicsWorld& PhysicsWorld::Get()
{
    return Immortal<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld() : _tree(std::make_unique<btDbvt>())
{
    _touchedLayers.fill(LayerMask::All());
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Proxy& proxy)
{
    // Counting starts at 1, since 0 means disabled. The serial must be set before MarkStale, which
    // ignores a disabled proxy.
    proxy.serial = ++_lastSerial;
    proxy.isBodyStale = true;
    MarkStale(proxy);
}

void PhysicsWorld::Remove(Proxy& proxy)
{
    proxy.serial = 0;
    // A collider disabled before its first refresh has no leaf and was never counted on a layer.
    // Its entries in the queues may stay: serial 0 makes Refresh and FindContacts pass over them.
    if (proxy.leaf) {
        _tree->remove(std::exchange(proxy.leaf, nullptr));
        CountOnLayer(proxy.layer, -1);
    }
}

void PhysicsWorld::CountOnLayer(int layer, int change)
{
    const std::uint32_t bit = LayerMask::Of(layer).bits;
    // The layer's bit goes out with its last leaf: a count going from 2 to 1 keeps it, from 1 to 0
    // clears it.
    const bool isUsed = (_leavesOnLayer[static_cast<std::size_t>(layer)] += change) > 0;
    _usedLayers.bits = isUsed ? _usedLayers.bits | bit : _usedLayers.bits & ~bit;
}

void PhysicsWorld::MarkStale(Proxy& proxy)
{
    // The flag holds a proxy to one entry in the queue. It survives a disabling, so a collider
    // enabled again before the refresh uses the entry it already has.
    if (proxy.serial != 0 && !std::exchange(proxy.isStale, true))
        _stale.emplace_back(proxy.collider);
}

void PhysicsWorld::MarkBodiesStale(const GameObject& root)
{
    for (Collider* collider : root.GetComponentsInChildren<Collider>())
        collider->OnHierarchyChanged();
}

void PhysicsWorld::SetLayersTouch(int a, int b, bool touch)
{
    // Both directions are written, because FindContacts looks up the mask of the changed collider
    // alone.
    for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)}) {
        std::uint32_t& bits = _touchedLayers.at(static_cast<std::size_t>(layer)).bits;
        bits = touch ? bits | LayerMask::Of(other).bits : bits & ~LayerMask::Of(other).bits;
    }
}

void PhysicsWorld::Refresh()
{
    for (Collider* collider : _stale) {
        if (!collider)
            continue;
        Proxy& proxy = *collider->_proxy;
        // Cleared before the check for disabled ones, or a collider enabled later could not be
        // queued again.
        proxy.isStale = false;
        if (proxy.serial == 0)
            continue;

        if (std::exchange(proxy.isBodyStale, false)) {
            proxy.body = FindBody(&collider->Host());
            // An existing leaf is still counted on its old layer and has to leave it; a new proxy
            // has not been counted yet.
            if (proxy.leaf)
                CountOnLayer(proxy.layer, -1);
            proxy.layer = collider->Host().Layer();
            CountOnLayer(proxy.layer, 1);
        }
        proxy.shape = collider->WorldShape();
        proxy.bounds = proxy.shape.GetBounds();
        btDbvtVolume volume = ToVolume(proxy.bounds);
        // The update leaves the tree alone while the leaf's volume still holds the new bounds, and
        // adds the margin when it does not. A fresh insert has no margin.
        if (proxy.leaf) {
            _tree->update(proxy.leaf, volume, LEAF_MARGIN);
        } else {
            proxy.leaf = _tree->insert(volume, &proxy);
            ++_additions;
        }
        if (!std::exchange(proxy.hasChanged, true))
            _changed.emplace_back(collider);
    }
    _stale.clear();

    if (_additions >= ADDITIONS_BEFORE_BALANCING) {
        _tree->optimizeTopDown(4);
        _additions = 0;
    }
}

std::span<PhysicsWorld::Proxy*> PhysicsWorld::Search(const Bounds& bounds, LayerMask mask)
{
    Refresh();
    _found.clear();
    // This also covers the empty tree: with no leaves no layer is in use, so Collect never gets a
    // null root.
    if ((mask.bits & _usedLayers.bits) != 0)
        Collect(_tree->m_root, bounds, mask);
    return _found;
}

void PhysicsWorld::Collect(const btDbvtNode* root, const Bounds& bounds, LayerMask mask)
{
    // Depth first, the first child before the second. A child is looked at from its parent, so that only a second
    // child that meets the query waits, on a stack that is kept from search to search.
    static_assert(sizeof(btVector3) == sizeof(Lanes));
    const Lanes min = Widen(bounds.min), max = Widen(bounds.max);
    if (!MeetNode(min, max, root->volume))
        return;
    _pending.clear();
    for (const btDbvtNode* node = root;;) {
        if (node->isinternal()) {
            const btDbvtNode *first = node->childs[0], *second = node->childs[1];
            const bool isFirstMet = MeetNode(min, max, first->volume);
            if (MeetNode(min, max, second->volume))
                _pending.push_back(second);
            if (isFirstMet) {
                node = first;
                continue;
            }
        } else if (auto* proxy = static_cast<Proxy*>(node->data);
                   mask.Contains(proxy->layer) && Meet(bounds, proxy->bounds)) {
            // Leaf volumes may carry the margin, hence the second test against the exact bounds.
            _found.push_back(proxy);
        }
        if (_pending.empty())
            return;
        node = _pending.back();
        _pending.pop_back();
    }
}

bool PhysicsWorld::Contact::IsCurrent() const
{
    // A collider disabled since then has serial 0, and one enabled again has a new serial; either
    // breaks the match.
    return a && b && serials == std::pair(a->_proxy->serial, b->_proxy->serial);
}

void PhysicsWorld::FindContacts()
{
    // Refresh comes first because it sets the hasChanged marks by which old contacts are kept or
    // dropped below.
    Refresh();
    std::swap(_contacts, _previousContacts);
    _contacts.clear();
    for (const Contact& contact : _previousContacts)
        if (contact.IsCurrent() && !contact.a->_proxy->hasChanged && !contact.b->_proxy->hasChanged)
            _contacts.push_back(contact);

    for (Collider* collider : _changed) {
        if (!collider)
            continue;
        // A pair of two changed colliders is found at the later one's turn, when the earlier is no longer marked.
        Proxy& proxy = *collider->_proxy;
        proxy.hasChanged = false;
        if (proxy.serial == 0)
            continue;
        // Search refreshes again, but the stale queue is empty by now, so _changed does not grow
        // during this walk.
        for (Proxy* other : Search(proxy.bounds, _touchedLayers[static_cast<std::size_t>(proxy.layer)])) {
            // The body comparison also drops the collider itself and pairs in which neither has a
            // body, as null equals null.
            if (other->hasChanged || other->body.Get() == proxy.body.Get() || !proxy.shape.Overlaps(other->shape))
                continue;
            // Ordering by serial gives a pair one key, whichever side changed: serials 7 and 3
            // become (3, 7).
            const auto [a, b] = std::ranges::minmax({&proxy, other}, {}, &Proxy::serial);
            _contacts.push_back({{a->serial, b->serial}, a->collider, b->collider});
        }
    }
    _changed.clear();
    std::ranges::sort(_contacts, {}, &Contact::serials);
}

void PhysicsWorld::RaiseContacts()
{
    FindContacts();
    // A tap that replaces a level leaves the old one standing in the new until the step's end. They must not meet.
    const auto isOver = [](const Contact& contact) {
        return !contact.IsCurrent() || Scene::IsDoomed(contact.a->Host()) || Scene::IsDoomed(contact.b->Host());
    };
    // Dropped from both lists, a pair that is over raises no Exit. erase_if keeps the order that
    // the binary search in isIn relies on.
    std::erase_if(_contacts, isOver);
    std::erase_if(_previousContacts, isOver);

    const auto isIn = [](const std::vector<Contact>& contacts, const Contact& contact) {
        return std::ranges::binary_search(contacts, contact.serials, {}, &Contact::serials);
    };
    for (const Contact& contact : _previousContacts)
        if (!isIn(_contacts, contact))
            Deliver(contact, Phase::Exit);
    for (const Contact& contact : _contacts)
        Deliver(contact, isIn(_previousContacts, contact) ? Phase::Stay : Phase::Enter);
}

void PhysicsWorld::Deliver(const Contact& contact, Phase phase)
{
    // Asked once for the pair: what the first party does to its own collider cannot rob the second of the contact.
    if (!contact.IsCurrent())
        return;
    Collider *a = contact.a, *b = contact.b;
    for (const auto& [own, other] : {std::pair(a, b), std::pair(b, a)}) {
        Notify(own->Host(), *own, *other, phase);
        // A collider on the body's own object is reported there once; for one on a child, the
        // child hears first and then the body.
        if (GameObject* body = own->_proxy->body; body && body != &own->Host())
            Notify(*body, *own, *other, phase);
    }
}

void PhysicsWorld::Notify(GameObject& object, Collider& own, Collider& other, Phase phase)
{
    const bool isTrigger = own.IsTrigger() || other.IsTrigger();
    // Stay is reported for triggers alone, so the Stay case below needs no check of its own.
    if (!isTrigger && phase == Phase::Stay)
        return;
    // The two parties get different points, each on the other's shape.
    const Collision collision{other,
                              isTrigger ? Vec::Zero : other._proxy->shape.ClosestPoint(own._proxy->bounds.Center())};

    // The list is read afresh each round, as a handler may add or remove components, deactivate
    // the object or destroy the other collider.
    for (std::size_t i = 0; i < object.Components().size() && object.IsActiveInHierarchy() && other.IsAlive(); ++i) {
        Component& component = *object.Components()[i];
        Guarded([&] {
            switch (phase) {
            case Phase::Enter:
                return isTrigger ? component.OnTriggerEnter(other) : component.OnCollisionEnter(collision);
            case Phase::Stay: return component.OnTriggerStay(other);
            case Phase::Exit: return isTrigger ? component.OnTriggerExit(other) : component.OnCollisionExit(collision);
            }
        });
    }
}

} // namespace engine
