#pragma once

namespace game {

enum class TutorialType;

/// A screen on which the tutorial service shows its hints.
class ITutorialScreen {
public:
    virtual ~ITutorialScreen() = default;

    /// Throws std::out_of_range unless the type is Snake or Blob.
    virtual void ShowTutorialStep(TutorialType type) = 0;
    virtual void HideCurrent() = 0;
    virtual bool IsCurrentTutorialStepActive() const = 0;
};

} // namespace game
