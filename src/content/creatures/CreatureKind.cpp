/*
 * Reads a creature kind from its record, which is looked up by the name of its type.
 */
#include "content/creatures/CreatureKind.h"

#include "engine/render/Material.h"

namespace content {

void CreatureKind::Legs::Read(engine::RecordReader& read)
{
    read.Required("model", model);
    read.Required("location", location);
    read("maxDistance", maxDistance);
}

std::shared_ptr<const CreatureKind> CreatureKind::Load(game::CreatureType type)
{
    return engine::Assets::Load<CreatureKind>("Creatures/" + engine::NameOf(type));
}

CreatureKind CreatureKind::Hatchling() const
{
    // Copied because loaded kinds are shared and const. Only the skin is taken from this kind;
    // head, legs and hats are the hatchling's.
    CreatureKind young = *engine::Assets::Load<CreatureKind>("Creatures/Hatchling");
    young.skin = skin;
    return young;
}

void CreatureKind::Read(engine::RecordReader& read)
{
    read.Required("head", head);
    read("skin", skin);
    read("legs", legs);
    read("hats", hats);
}

} // namespace content
