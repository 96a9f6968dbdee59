#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Slider;
class Text;
} // namespace engine

namespace game {

struct CrusherCreatureMovementConfig;

/// A developer's canvas that tunes the arena's speeds during play. Its changes last until the application ends.
class SettingsCanvas : public engine::Component {
public:
    struct Row {
        engine::Ref<engine::Slider> slider;
        engine::Ref<engine::Text> readOut;
    };
    struct Wiring {
        Row playerSpeed, playerRotateSpeed, satelliteSpeed, satelliteRotateSpeed;
    };
    explicit SettingsCanvas(Wiring wiring) : _wiring(wiring) {}

    /// Shows or hides the canvas.
    void Swap() const { Host().SetActive(!Host().IsActiveSelf()); }
    /// Starts the arena's scene again.
    static void LoadLevel();

private:
    void OnCreate() override;
    void Bind(const Row& row, float CrusherCreatureMovementConfig::*setting);

    Wiring _wiring;
};

} // namespace game
