#pragma once

namespace game {

/// A creature's one-shot reaction to what its sensors report. What it installs outlives it.
class ISnakeBehaviour {
public:
    virtual ~ISnakeBehaviour() = default;

    virtual void Initialize() {}
    virtual void Behave() = 0;
};

} // namespace game
