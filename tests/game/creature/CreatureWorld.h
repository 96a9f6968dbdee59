/*
 * Builds the surroundings of the running game inside a test: it registers content, puts in effects
 * that record their keys, creates the scene parts and registers the services on top of them.
 * SpawnPlayer then writes the chosen kind and level into the shared configs and instantiates the
 * player from its prefab. The order in the constructor matters, as the services take the coroutine
 * runner that the scene provides. Input is read by reference from a public field, so a test steers
 * by assigning to it.
 */
#pragma once

#include "content/Content.h"
#include "content/creatures/CreatureTemplates.h"
#include "content/scenes/SceneParts.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/common/Constants.h"
#include "game/config/CreatureConfig.h"
#include "game/config/CreatureMovementConfig.h"
#include "game/config/EffectsConfig.h"
#include "game/config/GameConfig.h"
#include "game/creature/CreatureEnemyController.h"
#include "game/hub/ServicesHubBase.h"
#include "game/run/enemies/EnemiesService.h"
#include "game/run/level/CreaturePlayer.h"
#include "game/run/level/CreaturePlayerController.h"
#include "game/run/level/LevelsMangerService.h"
#include "game/run/level/PlayerService.h"
#include "game/run/level/StyleService.h"
#include "game/services/CoroutineRunnerService.h"
#include "game/services/GameObjectsService.h"
#include "game/services/IInputService.h"
#include "game/services/ResourcesService.h"
#include "game/services/Vfx.h"
#include "game/services/VfxService.h"
#include "game/services/VibrationService.h"

namespace test {

/// The least that real creatures need around them: their services, a scripted finger, and somewhere to stand.
class CreatureWorld : public game::ServicesHubBase {
public:
    /// What the finger says: x steers, z drives.
    engine::Vector3 input;
    /// The keys of the effects spawned so far.
    std::vector<std::string> effects;

    CreatureWorld()
    {
        content::RegisterAll();
        // Comes after the content is registered, so that the recording config is the one left
        // under the effects path.
        RecordEffects();
        engine::GameObject& scene = engine::GameObject::Create("Scene");
        scene.AddComponent<game::GameSceneReferences>(content::AddSceneParts(scene)).Init();
        // A virtual call from a constructor runs this class's own override, even if a derived
        // class has another.
        RegisterServices(game::GameSceneReferences::CoroutineRunner());
    }

    // Comes from the scene references, so a CreatureWorld must have been constructed first.
    static engine::GameObject& Root() { return game::GameSceneReferences::GameRoot(); }
    game::GameConfig& Config() const { return Resolve<game::ResourcesService>().GetGameConfig(); }

    // Ground is solid, and a box in another layer is a trigger, which detects a touch without
    // blocking. The box is named after its layer, so two boxes of one layer cannot be told apart
    // by name.
    static engine::GameObject& AddBox(game::LayerType layer, engine::Vector3 center, engine::Vector3 size)
    {
        engine::GameObject& box = Root().CreateChild(engine::NameOf(layer), center);
        box.SetLayer(layer);
        box.AddComponent<engine::BoxCollider>(size).SetTrigger(layer != game::LayerType::Ground);
        return box;
    }

    /// 7 wide, with its top at y = 0.
    static engine::GameObject& AddRoad(float fromZ, float toZ)
    {
        // A road from -60 to 200 is centred at z = 70 and is 260 long.
        return AddBox(game::LayerType::Ground, {0, -0.5f, (fromZ + toZ) / 2}, {7, 1, toZ - fromZ});
    }

    // The configs are shared, so a later spawn overwrites what an earlier one wrote. The kind's
    // settings go in first, and the level and the height are written on top of them. The type
    // needs an entry in CustomizationConfig.
    game::CreaturePlayerController& SpawnPlayer(int level = 1, game::CreatureType type = game::CreatureType::Snake)
    {
        const game::CustomCreatureSettings& settings = *Config().CustomizationConfig->GetAnimalByType(type);
        Config().OverrideCreatureConfigs(settings);
        Config().CreatureConfig->General.DefaultLevel = level;
        Config().MovementConfig->AdjustHeight(level, game::GameType::Marovane);

        // Read only now, because AdjustHeight has just fitted the movement config to the level.
        const engine::Vector3 start(0, Config().MovementConfig->GroundDistance, 0);
        auto& player = settings.CreaturePrefab.Instantiate<game::CreaturePlayer>(start, {}, &Root());
        // Subscribed before Init, so that a level change raised during Init also reaches
        // PlayerService.
        player.OnLevelChanged.Subscribe(
            this, [this](int now) { Resolve<game::PlayerService>().OnPlayerLevelChanged.Raise(now); });
        player.Init();
        return *player.CreatureController();
    }

private:
    // Holds a reference to the world's input and not a copy, so each read sees the latest value.
    // Only z counts as moving; x alone does not.
    struct Finger : engine::Object, game::IInputService {
        explicit Finger(const engine::Vector3& input) : input(input) {}
        bool IsMoving() const override { return input.z != 0; }
        bool IsActive() const override { return true; }
        engine::Vector3 InputVector() override { return input; }
        void SetInputHandler(game::InputHandler&) override {}
        void ReleaseInput() override {}
        void EnableInput(bool) override {}
        const engine::Vector3& input;
    };

    void RecordEffects()
    {
        using namespace game::Constants::Effects;
        auto config = std::make_shared<game::EffectsConfig>();
        // An effect whose key is not in this list has no entry in the config, so a count of it
        // stays at zero.
        for (const char* key : {PLUS_ONE, EAT_GREEN_SNAKE, GOOD_SELECTION, BAD_SELECTION, HIT, GET_HAT, GATE_PASS}) {
            // Records the key when the template builds its object, not when the config is made. It
            // holds `this`, so the templates may be built only while this world lives.
            const auto build = [this, key](engine::GameObject& root) {
                effects.emplace_back(key);
                root.AddComponent<engine::ParticleSystem>(std::make_shared<engine::ParticleEffect>());
                root.AddComponent<game::Vfx>({});
            };
            config->VFXs.push_back({engine::Template(key, build), key});
        }
        engine::Assets::Put(game::Constants::Paths::Configs::EFFECTS_CONFIG, config);
    }

    void RegisterDebug(game::IStateMachine&) override {}
    // Each service is built from ones registered before it: objects from resources, levels from
    // objects and style, the player service from levels, and enemies from the player service.
    void RegisterServices(game::ICoroutineRunnerService& runner) override
    {
        RegisterService<game::ICoroutineRunnerService>(runner);
        Register<Finger, game::IInputService>(input);
        auto& resources = Register<game::ResourcesService>();
        Register<game::VfxService>(resources).Init();
        Register<game::VibrationService>(resources, runner).Init();
        auto& objects = Register<game::GameObjectsService>(resources);
        auto& levels = Register<game::LevelsMangerService>(objects, resources, Register<game::StyleService>(resources));
        Register<game::EnemiesService>(runner, Register<game::PlayerService>(objects, levels, resources), resources)
            .Init();
    }
};

} // namespace test
