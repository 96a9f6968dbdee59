#pragma once

// The 3D creature that the interface shows as a gift or a prize.

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class Renderer;
} // namespace engine

namespace game {

class MaterialsController;
struct MaterialsConfig;

/// Reveals a preview model out of its silhouette, by a blend from 0 to 1 on all its materials.
class CreatureUnlockProgressBase final : public engine::Component {
public:
    struct Wiring {
        std::vector<engine::Ref<engine::Renderer>> creatureRenderers;
        engine::Ref<MaterialsController> materials;
    };
    explicit CreatureUnlockProgressBase(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Sets the blend at once.
    void InitValue(float value);
    /// Blends over a second. Either callback may be empty.
    void SetValue(float value, engine::Action onComplete, std::function<void(float)> onUpdate);
    /// Over a tenth of a second.
    void SetOutLineWidth(float width);
    void SetOutlineColor(engine::Color color);
    void SetSkinTexture(const std::vector<MaterialsConfig>& materials);

private:
    void SetOnAll(engine::PropertyId property, engine::Vector4 value);

    Wiring _wiring;
    float _blend = 0;
    float _outlineWidth = 0;
    float _targetOutlineWidth = 0;
};

/// The root of a preview model.
class CreaturePreviewController final : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Animator> animator;
        engine::Ref<CreatureUnlockProgressBase> progress;
    };
    explicit CreaturePreviewController(Wiring wiring) : _wiring(wiring) {}

    void PlayCompleteScreenAnimation();
    void PlayGiftReadyAnimation();

    CreatureUnlockProgressBase& Progress() const { return *_wiring.progress; }
    void InitValue(float value) { Progress().InitValue(value); }
    void SetValue(float value, engine::Action onComplete, std::function<void(float)> onUpdate)
    {
        Progress().SetValue(value, std::move(onComplete), std::move(onUpdate));
    }
    void SetOutLineWidth(float width) { Progress().SetOutLineWidth(width); }
    void SetOutlineColor(engine::Color color) { Progress().SetOutlineColor(color); }

private:
    Wiring _wiring;
};

/// Holds the scene's one preview model. Its object starts inactive; the screen that shows the model activates it.
class CreatureUIPreviewController final : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::GameObject> creatureRoot;
        engine::Ref<engine::GameObject> headMountPoint; ///< Optional.
    };
    explicit CreatureUIPreviewController(Wiring wiring) : _wiring(wiring) {}
    static engine::Ref<CreatureUIPreviewController> Instance() { return _instance; }

    /// Replaces the model. An empty `id` stands for the gift being earned.
    void CreateCreature(std::string id);
    /// Null when there was no such gift, or no model for it.
    CreaturePreviewController* CreaturePreview() const { return _creaturePreview; }
    void ClearHats();

private:
    void OnCreate() override;

    static inline engine::Ref<CreatureUIPreviewController> _instance;
    Wiring _wiring;
    engine::Ref<CreaturePreviewController> _creaturePreview;
};

} // namespace game
