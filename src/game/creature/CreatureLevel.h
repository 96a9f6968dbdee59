#pragma once

#include "engine/core/Event.h"

#include <memory>

namespace engine {
class GameObject;
}

namespace game {

class CreatureModel;
class CreatureView;
class ScaleTrigger;
class SnakeLevelPlaneController;
enum class ScaleChange;
struct CreatureConfig;

/// How the length follows a change: `ChangeSnakeLevel(1, {.isDelayed = true})`.
struct LengthChange {
    /// Grow or shrink at the configured speed, not at once.
    bool isDelayed = false;
    /// Growth waits for the next scale effect and grows as it travels, whatever `isDelayed` says.
    bool putToQueue = false;
};

/// A creature's size as one number, turned into its length, its width and its plate. The model and the view belong to
/// the same controller.
class CreatureLevel : public engine::Object {
public:
    /// The level has reached 0.
    engine::Event<> OnSnakeDied;
    engine::Event<int> OnLevelChanged;

    CreatureLevel(std::shared_ptr<const CreatureConfig> config, CreatureModel& model, CreatureView& view,
                  engine::GameObject& creature);

    void Initialize(int defaultLevel);
    int CurrentSnakeLevel() const { return _currentSnakeLevel; }
    CreatureModel& Model() const { return _model; }

    /// Changes the level by `amount`. The length follows at once, gradually when delayed, or with the next bulge.
    void ChangeSnakeLevel(int amount, LengthChange change);
    /// Sets the level after a cut, and leaves the length alone.
    void ChangeSnakeLevel(int level);
    void SetLevelPlaneActive(bool isActive);

protected:
    virtual void RefreshSnakeLevelPanel();

private:
    void RefreshSnakeWidth(ScaleChange change);
    void RefreshSnakeLength(int previousLevel, int addedLevel, LengthChange change);
    void RefreshScaleTrigger();
    void PublishChange();

    engine::Ref<SnakeLevelPlaneController> _levelPlaneController;
    CreatureView& _view;
    std::shared_ptr<const CreatureConfig> _config;
    CreatureModel& _model;
    int _currentSnakeLevel = 0;
    engine::Ref<ScaleTrigger> _scaleTrigger;
};

} // namespace game
