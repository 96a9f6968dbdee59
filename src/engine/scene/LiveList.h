#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

/// Base of a component whose enabled instances a system walks. Joining and leaving take constant time, and leaving
/// moves the last member into the gap: copy the list first if the walk calls out to the game.
template<class T>
class LiveList {
public:
    static std::span<T* const> Live() { return Members(); }

protected:
    ~LiveList() { Leave(); }

    void Join()
    {
        _place = Members().size();
        Members().push_back(static_cast<T*>(this));
    }
    void Leave()
    {
        if (_place == NOWHERE)
            return;
        std::vector<T*>& members = Members();
        if (_place + 1 < members.size()) {
            members[_place] = members.back();
            static_cast<LiveList*>(members[_place])->_place = _place;
        }
        members.pop_back();
        _place = NOWHERE;
    }

private:
    static constexpr std::size_t NOWHERE = ~std::size_t{0};

    static std::vector<T*>& Members()
    {
        static std::vector<T*> members;
        return members;
    }

    std::size_t _place = NOWHERE;
};

} // namespace engine
