/*
 * Reads an arena file record by record and reports values that are out of range or do not fit
 * together. A derived record reads its base first, and a check that compares fields comes after
 * both are read. Checks across records are left to the outermost Read, which has the buildings and
 * zones at hand. Defaults for fields that are not required stand in the header.
 */
#include "content/arena/ArenaFile.h"

namespace content {

using engine::RecordReader;

namespace {

// The type comes from `value` alone, and `min` is converted to it. A value equal to `min` passes.
template<class T>
void ReadAtLeast(RecordReader& read, std::string_view name, T& value, std::type_identity_t<T> min)
{
    read(name, value);
    if (value < min)
        read.Fail(name, "is too small");
}

} // namespace

void Terrain::Island::Read(RecordReader& read)
{
    read.Required("at", at);
    read.Required("size", size);
    ReadAtLeast(read, "round", round, 0.5f);
    // A size of 8 by 5 allows at most 2.5. The default of 3 is checked too, so an island with a
    // side under 6 must give its own.
    if (2 * round > std::min(size.x, size.y))
        read.Fail("round", "must be at most half the shorter side");
}

void Terrain::Floor::Read(RecordReader& read)
{
    Island::Read(read);
    read.Required("color", color);
}

void Terrain::Strip::Read(RecordReader& read)
{
    read.Required("from", from);
    read.Required("to", to);
    ReadAtLeast(read, "width", width, 0.5f);
}

void Terrain::Prop::Read(RecordReader& read)
{
    read.Required("model", model);
    read.Required("at", at);
    read("scale", scale);
    read("yaw", yaw);
    read("blocks", blocks);
}

void Terrain::Read(RecordReader& read)
{
    read.Required("islands", islands);
    read("floors", floors);
    read("bridges", bridges);
    read("paths", paths);
    read("hedges", hedges);
    read("fences", fences);
    read("walls", walls);
    read("props", props);
}

void ArenaFile::Grid::Read(RecordReader& read)
{
    read("at", at);
    read.Required("size", size);
    ReadAtLeast(read, "rows", rows, 2);
    ReadAtLeast(read, "lines", lines, 2);
}

void ArenaFile::Arc::Read(RecordReader& read)
{
    read("radius", radius);
    ReadAtLeast(read, "count", count, 1);
    read("angle", angle);
}

void ArenaFile::Rings::Read(RecordReader& read)
{
    read("radius", radius);
    read.Required("counts", counts);
    // Emptiness is tested first, because the minimum of an empty range is undefined.
    if (counts.empty() || std::ranges::min(counts) < 1)
        read.Fail("counts", "must have a ring, and a place on each");
}

void ArenaFile::Container::Read(RecordReader& read)
{
    read.Required("at", at);
    read("type", type);
    ReadAtLeast(read, "start", start, 0);
    read("grid", grid);
}

void ArenaFile::Zone::Read(RecordReader& read)
{
    Container::Read(read);
    read("name", name);
    read("rings", rings);
    // The two are equal when both are given or neither is. The grid was read by Container::Read
    // above.
    if (grid.has_value() == rings.has_value())
        read.Fail("grid", "or \"rings\" must be given, but not both");
}

void ArenaFile::Building::Read(RecordReader& read)
{
    Container::Read(read);
    read("yaw", yaw);
    ReadAtLeast(read, "budget", budget, 0);
    ReadAtLeast(read, "delay", delay, 0.1f);
    ReadAtLeast(read, "reward", reward, 0);
    read("zone", zone);
    read("arc", arc);
    if (grid.has_value() == arc.has_value())
        read.Fail("grid", "or \"arc\" must be given, but not both");
}

void ArenaFile::Read(RecordReader& read)
{
    read("idea", idea);
    read.Required("terrain", terrain);
    read.Required("buildings", buildings);
    read("zones", zones);
    read("eatHint", eatHint);

    // A restored arena counts as cleared when no building stands.
    if (buildings.empty())
        read.Fail("buildings", "must not be empty");
    // A building without a zone name is skipped. A named zone that is missing or defined twice
    // fails, so a later lookup by name has one answer.
    for (const Building& building : buildings)
        if (!building.zone.empty() && std::ranges::count(zones, building.zone, &Zone::name) != 1)
            read.Fail("zones", "must have exactly one zone named \"" + building.zone + "\"");
}

} // namespace content
