#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace engine {
class RecordReader;
}

namespace game {

class INodesScaleEffect;
enum class CreatureType;

struct EatEffectSettings {
    float MaxEffectScale = 0;
    float EffectDistance = 0; ///< The bulge's length, as a share of the body's.

    void Read(engine::RecordReader& read);
};

/// The bulge that a stickman makes on its way down each kind of creature.
class CrusherFood : public engine::Component {
public:
    struct Wiring {
        std::map<CreatureType, EatEffectSettings> scaleEffects;
        // Between these lengths of the creature the bulge's speed, in units a second, goes from the one to the other.
        float minLength = 0, maxLength = 0;
        float effectSpeedMin = 1, effectSpeedMax = 1;

        void Read(engine::RecordReader& read);
    };
    explicit CrusherFood(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Throws for a kind that has no settings.
    std::unique_ptr<INodesScaleEffect> GetNodeScaleEffect(CreatureType type, float creatureLength) const;

private:
    Wiring _wiring;
};

} // namespace game
