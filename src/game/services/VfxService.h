#pragma once

#include "engine/scene/GameObject.h"
#include "game/hub/IService.h"

#include <map>

namespace game {

class ResourcesService;
class Vfx;

/// Asks a spawn to keep the rotation that the effect has: its template's, for a new one.
struct KeepRotation {};

/// Spawns the visual effects by their keys in Constants::Effects, reusing those that ask for pooling. The effect comes
/// back active, for the caller to Play. An unknown key throws.
class VfxService : public engine::Object, public IService {
public:
    static constexpr char EFFECTS_ROOT[] = "EffectsPoolRoot";

    explicit VfxService(ResourcesService& resourcesService) : _resourcesService(resourcesService) {}

    void Init() override;

    /// Unrotated, and a child of `parent` when there is one.
    Vfx& SpawnEffectToPosition(std::string_view effectKey, engine::Vector3 position,
                               engine::GameObject* parent = nullptr);
    Vfx& SpawnEffectToPosition(std::string_view effectKey, engine::Vector3 position, engine::Quaternion rotation);
    Vfx& SpawnEffectToPosition(std::string_view effectKey, engine::Vector3 position, KeepRotation);

private:
    Vfx& GetEffect(std::string_view effectKey);
    static Vfx& Activate(Vfx& effect, engine::Vector3 position);

    ResourcesService& _resourcesService;
    engine::Ref<engine::GameObject> _root;
    std::map<std::string, std::vector<engine::Ref<Vfx>>, std::less<>> _effectsPool;
};

} // namespace game
