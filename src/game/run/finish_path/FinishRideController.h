#pragma once

#include "game/creature/ICreatureController.h"

#include <memory>

namespace engine {
class Curve;
}

namespace game {

class CreaturePlayerController;
class FinishPath;
class ICreatureModel;

/// Base of the controllers under which the creature rides a finish's path by itself: first straight to the path's
/// start, then by a model of the subclass's. The body is that of the running controller, which outlives this one.
class FinishRideController : public ICreatureController {
public:
    void Dispose() override;
    void Update() override;
    void LateUpdate() override;

    ICreatureModel* Model() const { return _model.get(); }

protected:
    explicit FinishRideController(CreaturePlayerController& body) : _body(body) {}

    void StartPreparation(const FinishPath& path, const engine::Curve& forwardSpeedMultiplier);
    /// The head has reached the path's start.
    virtual void OnPrepareCompeted_Handler() = 0;
    /// Installs the model of the ride itself, during which the head and the limbs keep close to the body's direction.
    void StartRide(std::shared_ptr<ICreatureModel> model);
    /// The creature rests, once this step's mesh has been shown.
    void Stop();
    virtual engine::Vector3 HeadUpVector() const;

    CreaturePlayerController& _body;

private:
    void SetModel(std::shared_ptr<ICreatureModel> model);

    std::shared_ptr<ICreatureModel> _model;
    bool _isActive = false;
    bool _isNeedApplyFinalMesh = false;
};

} // namespace game
