#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

/// A diagnostic label that shows two lines of status.
class NavDebug : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Text> text;
    };
    explicit NavDebug(Wiring wiring) : _wiring(wiring) {}

    static inline std::string BuildComplete;
    static inline std::string Linked;

private:
    void OnUpdate() override;

    Wiring _wiring;
};

} // namespace game
