#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// Base of the data that the graphics device keeps a copy of. The data itself needs no device: the copy is made when
/// it is first drawn, renewed when the revision changes, and dropped when the data is gone or long unused.
class Resource {
public:
    /// Never reused; a copy has its own.
    std::uint64_t Id() const { return _id; }
    std::uint32_t Revision() const { return _revision; }
    /// Expires with it.
    std::weak_ptr<const void> Lifetime() const { return _lifetime; }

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
    std::shared_ptr<const void> _lifetime = std::make_shared<char>();
};

} // namespace engine
