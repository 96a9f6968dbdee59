/*
 * Gives each Object a slot and that slot's current generation, which its Owner copies carry along.
 * Expire raises the generation, so every copy stops matching at once: after slot 5 goes from 1 to
 * 2, an Owner {5, 1} is dead.
 */
#include "engine/core/Object.h"

#include "engine/core/Immortal.h"

#include <stdexcept>
#include <vector>

namespace engine {

namespace {

// Slot 0 is never handed out. Its generation is that of Owner::Forever, and not that of an empty Owner.
constexpr std::uint32_t FIRST_SLOT[] = {1};

struct Slots {
    std::vector<std::uint32_t> generations{FIRST_SLOT[0]};
    std::vector<std::uint32_t> free;
};

} // namespace

// Set at compile time, so Owners can be checked before the first Object exists.
constinit const std::uint32_t* detail::generations = FIRST_SLOT;

void detail::ThrowEmptyRef()
{
    throw std::logic_error("An object was used that is missing or has been destroyed");
}

Object::Object()
{
    Slots& slots = Immortal<Slots>();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // The push may have moved the array.
        detail::generations = slots.generations.data();
    }
    _lifetime = Owner(slots.free.back(), slots.generations[slots.free.back()]);
    slots.free.pop_back();
}

void Object::Expire()
{
    // Keeps a second call, as from the destructor after an early Expire, from freeing the slot
    // twice.
    if (!_lifetime.IsAlive())
        return;
    Slots& slots = Immortal<Slots>();
    ++slots.generations[_lifetime._slot];
    slots.free.push_back(_lifetime._slot);
}

} // namespace engine
