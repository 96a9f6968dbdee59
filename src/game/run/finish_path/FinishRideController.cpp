/*
 * Runs the ride frame by frame: Update lets the current model move the nodes, then places the
 * creature, limbs and view by them, and LateUpdate applies the mesh. StartPreparation installs the
 * first model and switches the updates on; its completion callback hands over to the subclass,
 * which can install the next model through StartRide.
 */
#include "game/run/finish_path/FinishRideController.h"

#include "engine/core/Time.h"
#include "game/config/CreatureConfig.h"
#include "game/config/CreatureMovementConfig.h"
#include "game/creature/limbs/LimbsSystemBase.h"
#include "game/run/finish_path/FinishPath.h"
#include "game/run/finish_path/PrepareToFinishCreatureModel.h"
#include "game/run/level/CreaturePlayerController.h"

namespace game {

void FinishRideController::StartPreparation(const FinishPath& path, const engine::Curve& forwardSpeedMultiplier)
{
    SetModel(std::make_shared<PrepareToFinishCreatureModel>(PrepareToFinishCreatureModel::ModelArguments{
        .Nodes = _body.Model().Nodes(),
        .TargetPoint = path.StartPoint(),
        .NodeDistance = _body.GetCreatureConfig()->General.NodeDistance,
        .ForwardSpeed = _body.MovementConfig()->ForwardSpeed,
        .ForwardSpeedMultiplier = forwardSpeedMultiplier,
        .CompleteCallback = [this] { OnPrepareCompeted_Handler(); },
    }));
    _isActive = true;
}

void FinishRideController::StartRide(std::shared_ptr<ICreatureModel> model)
{
    _body.View().SetUseHardHeadLookDirection(true);
    SetModel(std::move(model));
    _body.LimbsSystem().SetHardLookDirection(true);
    _body.LimbsSystem().PlaySlipping(true);
}

void FinishRideController::SetModel(std::shared_ptr<ICreatureModel> model)
{
    // This can release a model whose Simulate is still running; the copy held in Update keeps it
    // alive until that call returns.
    _model = std::move(model);
    _model->Initialize();
    _body.LimbsSystem().RefreshModel(*_model);
}

void FinishRideController::Stop()
{
    _isActive = false;
    // With _isActive already false, LateUpdate needs this flag to apply the mesh one last time.
    _isNeedApplyFinalMesh = true;
}

engine::Vector3 FinishRideController::HeadUpVector() const
{
    return _model->GetHeadUpVector();
}

void FinishRideController::Update()
{
    if (!_isActive)
        return;
    // The first model replaces itself from inside this call.
    std::shared_ptr(_model)->Simulate(engine::Time::DeltaTime());

    // The model is read again here, because Simulate may have swapped it.
    const NodeList& nodes = _model->Nodes();
    _body.Creature().SetPosition(nodes.front().Position);
    _body.LimbsSystem().UpdateLimbPairs(true);
    _body.View().UpdateView(nodes, HeadUpVector(), false);
}

void FinishRideController::LateUpdate()
{
    if (_isActive || _isNeedApplyFinalMesh)
        _body.View().ApplyMeshChanges();
    _isNeedApplyFinalMesh = false;
}

void FinishRideController::Dispose()
{
    _body.View().Dispose();
}

} // namespace game
