/*
 * Creates the preview creature and drives the look of its materials. The holder keeps one model at
 * a time and gives it its skin right after instantiating it. Blend and outline calls on the model
 * go on to its progress component, which writes each value to all materials of the wired renderers
 * and remembers the last blend and width as the start of the next tween.
 */
#include "game/ui/shop/CreaturePreview.h"

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "game/common/Extensions.h"
#include "game/creature/view/MaterialsController.h"
#include "game/services/ShopController.h"

namespace game {

using engine::PropertyId;
using engine::Tween;
using engine::Vector4;

void CreatureUnlockProgressBase::SetOnAll(PropertyId property, Vector4 value)
{
    for (const engine::Ref<engine::Renderer>& renderer : _wiring.creatureRenderers)
        for (const std::shared_ptr<engine::Material>& material : renderer->OwnMaterials())
            material->SetVector(property, value);
}

void CreatureUnlockProgressBase::InitValue(float value)
{
    _blend = value;
    SetOnAll(PropertyId::Blend, Vector4(value));
}

void CreatureUnlockProgressBase::SetValue(float value, engine::Action onComplete, std::function<void(float)> onUpdate)
{
    // After InitValue(0.2), SetValue(0.6) runs from 0.2 to 0.6. Each step goes through InitValue,
    // so the stored blend follows the tween, and onUpdate sees a step whose value is already on
    // the materials.
    const Tween blend = Tween::Value(this, _blend, value, 1, [this, onUpdate = std::move(onUpdate)](float step) {
        InitValue(step);
        if (onUpdate)
            onUpdate(step);
    });
    if (onComplete)
        blend.OnComplete(this, std::move(onComplete));
}

void CreatureUnlockProgressBase::SetOutLineWidth(float width)
{
    // The comparison is with the target, not the width reached so far. Asking for 3 again while
    // the tween from 0 to 3 is still under way therefore starts no second tween.
    if (std::exchange(_targetOutlineWidth, width) == width)
        return;
    Tween::Value(this, _outlineWidth, width, 0.1f, [this](float step) {
        _outlineWidth = step;
        SetOnAll(PropertyId::OutlineWidth, Vector4(step));
    });
}

void CreatureUnlockProgressBase::SetOutlineColor(engine::Color color)
{
    SetOnAll(PropertyId::OutlineColor, color.ToVector());
}

void CreatureUnlockProgressBase::SetSkinTexture(const std::vector<MaterialsConfig>& materials)
{
    _wiring.materials->SetTextures(materials);
}

void CreaturePreviewController::PlayCompleteScreenAnimation()
{
    _wiring.animator->SetTrigger("CompleteScreen");
}

void CreaturePreviewController::PlayGiftReadyAnimation()
{
    _wiring.animator->SetTrigger("GiftReadyScreen");
}

void CreatureUIPreviewController::OnCreate()
{
    // The instance is set before the object is switched off, so the holder can be found while
    // inactive.
    _instance = this;
    Host().SetActive(false);
}

void CreatureUIPreviewController::CreateCreature(std::string id)
{
    // The old model goes before the id is resolved, so each early way out leaves CreaturePreview
    // null and not pointing at a destroyed model.
    if (const auto previous = std::exchange(_creaturePreview, nullptr))
        previous->Host().Destroy();

    ShopController& shop = *ShopController::Instance();
    if (id.empty()) {
        if (!shop.HasGifts())
            return;
        id = shop.GetCurrentGiftConfig()->ID;
    }
    if (const CreatureSettings* settings = shop.Config().CreaturesPreview[id]) {
        _creaturePreview = settings->Creature.Instantiate<CreaturePreviewController>(_wiring.creatureRoot);
        _creaturePreview->Progress().SetSkinTexture(settings->MaterialsConfig);
    }
}

void CreatureUIPreviewController::ClearHats()
{
    if (_wiring.headMountPoint)
        TransformEx::Clear(*_wiring.headMountPoint);
}

} // namespace game
