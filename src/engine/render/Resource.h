#pragma once

#include <cstdint>

namespace engine {

/// Base of the data that the graphics device keeps a copy of. The data itself needs no device: the copy is made when
/// it is first drawn, renewed when the revision changes, and dropped when it has not been drawn for a while.
class Resource {
public:
    /// Never reused; a copy has its own.
    std::uint64_t Id() const { return _id; }
    std::uint32_t Revision() const { return _revision; }

protected:
    Resource() = default;
    Resource(const Resource&) {}
    Resource& operator=(const Resource&)
    {
        MarkChanged();
        return *this;
    }
    ~Resource() = default;

    void MarkChanged() { ++_revision; }

private:
    static inline std::uint64_t _lastId = 0;
    std::uint64_t _id = ++_lastId;
    std::uint32_t _revision = 1;
};

} // namespace engine
