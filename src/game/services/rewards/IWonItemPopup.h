#pragma once

#include "engine/core/Object.h"

namespace game {

/// The popup that presents what a claim of the finish chest has bought: a hat's reward or a creature's shop item.
template<class Subject>
class IWonItemPopup {
public:
    virtual ~IWonItemPopup() = default;

    /// `onComplete` runs once, when the popup is hidden.
    virtual void Initialize(const Subject& subject, engine::Action onComplete) = 0;
};

} // namespace game
