#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class EatAllEnemiesMission;
class SwapStateButton;

struct MissionLabelDataBase {
    engine::SpritePtr Icon;
    std::string ObjectiveText;
};

/// Shows a mission and its progress, and changes its look once the mission is completed.
class MissionLabel : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Image> missionIcon;
        engine::Ref<engine::Text> missionDescription;
        engine::Ref<engine::Text> missionProgress;
        engine::Ref<SwapStateButton> states; ///< Active while the mission is open.
    };
    explicit MissionLabel(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Construct(EatAllEnemiesMission& mission, MissionLabelDataBase data);
    /// Follows the mission from now until Dispose.
    void Initialize();
    void Dispose();

private:
    void ShowProgress(const std::string& text) const;

    Wiring _wiring;
    engine::Ref<EatAllEnemiesMission> _mission;
    MissionLabelDataBase _data;
    bool _isInitialized = false;
    engine::Subscriptions _subscriptions;
};

} // namespace game
