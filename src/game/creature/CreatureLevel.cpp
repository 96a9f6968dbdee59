/*
 * Keeps the level as the source of a creature's size and pushes each change into the model, the
 * view, the plate and the scale trigger. A change by an amount also adds or removes nodes, while
 * setting a level outright leaves them alone. Both end in PublishChange, which refreshes the looks
 * before it raises events.
 */
#include "game/creature/CreatureLevel.h"

#include "game/config/CreatureConfig.h"
#include "game/creature/ScaleTrigger.h"
#include "game/creature/model/CreatureModel.h"
#include "game/creature/view/CreatureView.h"
#include "game/creature/view/EaseScale.h"
#include "game/creature/view/SnakeLevelPlaneController.h"

namespace game {

namespace {

/// Far beyond any length cap, and small enough for the model to add such counts up.
constexpr double MOST_NODES = 1e7;

// Counts in double, so a huge level can't overflow before the clamp. Negative levels give negative
// counts: -3 levels of 4 nodes are -12.
int NodesFor(int levels, const CreatureConfig& config)
{
    return engine::ToInt(engine::Clamp(double(levels) * config.LengthForOneLevel(), -MOST_NODES, MOST_NODES));
}

} // namespace

CreatureLevel::CreatureLevel(std::shared_ptr<const CreatureConfig> config, CreatureModel& model, CreatureView& view,
                             engine::GameObject& creature)
    : _levelPlaneController(
          creature.GetComponentInChildren<SnakeLevelPlaneController>(engine::Search::IncludeInactive)),
      _view(view), _config(std::move(config)), _model(model), _scaleTrigger(creature.GetComponent<ScaleTrigger>())
{}

void CreatureLevel::Initialize(int defaultLevel)
{
    _currentSnakeLevel = defaultLevel;
    RefreshSnakeWidth(ScaleChange::AtOnce);
    RefreshSnakeLength(0, defaultLevel, {.isDelayed = false});
    RefreshSnakeLevelPanel();
    RefreshScaleTrigger();
    // Initialising reports the level but never a death, even for a default level of 0.
    OnLevelChanged.Raise(defaultLevel);
}

void CreatureLevel::ChangeSnakeLevel(int amount, LengthChange change)
{
    if (amount == 0)
        return;
    const int previousLevel = _currentSnakeLevel;
    // The sum is taken in double against overflow and stops at 0. It is stored before the length
    // is refreshed, because shrinking reads the new level from the field.
    _currentSnakeLevel = std::max(0, engine::ToInt(double(previousLevel) + amount));
    RefreshSnakeLength(previousLevel, amount, change);
    PublishChange();
}

void CreatureLevel::ChangeSnakeLevel(int level)
{
    if (level == _currentSnakeLevel)
        return;
    _currentSnakeLevel = std::max(0, level);
    PublishChange();
}

void CreatureLevel::PublishChange()
{
    // The width comes first, since the plate reads the node scale that it sets.
    RefreshSnakeWidth(ScaleChange::Eased);
    RefreshScaleTrigger();
    RefreshSnakeLevelPanel();
    OnLevelChanged.Raise(_currentSnakeLevel);
    // Death is raised last, because its handlers may destroy the creature.
    if (_currentSnakeLevel <= 0)
        OnSnakeDied.Raise();
}

void CreatureLevel::SetLevelPlaneActive(bool isActive)
{
    if (_levelPlaneController)
        _levelPlaneController->Host().SetActive(isActive);
}

void CreatureLevel::RefreshSnakeWidth(ScaleChange change)
{
    const float width = _config->General.WidthForOneLevel * float(_currentSnakeLevel);
    _view.SetHeadScaleLerp(width, change);
    _model.SetNodeScaleMultiplier(width);
}

void CreatureLevel::RefreshSnakeLength(int previousLevel, int addedLevel, LengthChange change)
{
    const int nodes = NodesFor(addedLevel, *_config);
    if (nodes > 0) {
        _model.AddNodes(nodes, change);
        return;
    }

    // With 5 initial nodes, 3 for a level and a cap of 50, falling from level 20 to 14 means 18
    // nodes on paper. Level 14 is worth 47, so a body of 50 loses 3.
    const auto lengthAt = [this](int level) { return _config->InitNodesCount() + NodesFor(level, *_config); };
    const int cap = _model.MaxNodesCount();
    int count = -nodes;
    // The levels beyond the cap never added any nodes, so losing them takes none away.
    if (lengthAt(previousLevel) > cap)
        count = engine::Clamp(_model.NodesCount() - std::min(cap, lengthAt(_currentSnakeLevel)), 0, count);
    // For a body that is too short already this is negative, and a delayed removal grows it back.
    if (_currentSnakeLevel == 1)
        count = std::min(count, _model.NodesCount() - lengthAt(1));
    _model.RemoveNodes(count, change);
}

void CreatureLevel::RefreshScaleTrigger()
{
    // Keeps the creature's own trigger at its present level, which becomes the operand when the
    // creature is eaten.
    if (_scaleTrigger)
        _scaleTrigger->RefreshLevel(_currentSnakeLevel);
}

void CreatureLevel::RefreshSnakeLevelPanel()
{
    if (!_levelPlaneController)
        return;
    _levelPlaneController->RefreshSnakeLevel(PlateChange::AtOnce, _currentSnakeLevel);
    _levelPlaneController->RefreshSnakePlaneOffset(_model.NodeScaleMultiplier());
    // At level 0 the plate is shrinking away.
    if (_currentSnakeLevel > 0)
        _levelPlaneController->RefreshSnakePlaneScale(_model.NodeScaleMultiplier());
}

} // namespace game
