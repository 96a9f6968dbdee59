#pragma once

#include <vector>

namespace engine {

/// A function of one float through keys, cubic between them and constant beyond both ends. 0 when it has no keys.
class Curve {
public:
    struct Key {
        float time = 0, value = 0;
        float inSlope = 0, outSlope = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    static Curve Constant(float value);
    /// Straight lines between the keys, whose own slopes are ignored: `Curve::Linear({{0, 0}, {1, 1}})`.
    static Curve Linear(std::vector<Key> keys);
    /// A smooth curve through the keys that never overshoots them, flat at both ends.
    static Curve Smooth(std::vector<Key> keys);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

} // namespace engine
