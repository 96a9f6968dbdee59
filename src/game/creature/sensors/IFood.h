#pragma once

#include <memory>

namespace game {

class INodesScaleEffect;

/// Something that a creature eats as it runs into it, growing by its level.
class IFood {
public:
    virtual ~IFood() = default;
    virtual int LevelToAdd() const = 0;
    /// The bulge that carries this piece down the eater's body.
    virtual std::shared_ptr<INodesScaleEffect> GetScaleEffect(float snakeLength, int snakeLevel) const = 0;
    virtual void DisableModelAndPlayEffect() = 0;
};

} // namespace game
