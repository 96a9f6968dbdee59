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
    /// Notes whether every key has the same value and no slope, which Evaluate then gives without a search.
    void FindFlatness();

    std::vector<Key> _keys;
    bool _isFlat = false;
    float _flatValue = 0; ///< What the cubic gives between two keys of a flat curve: their value, with +0 for -0.
};

} // namespace engine
