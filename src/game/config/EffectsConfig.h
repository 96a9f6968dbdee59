#pragma once

#include "engine/assets/Record.h"
#include "engine/scene/Template.h"

namespace game {

/// The template of each visual effect, by its key in Constants::Effects.
struct EffectsConfig {
    struct Effect {
        engine::Template effect; ///< Its root carries a Vfx.
        std::string key;

        void Read(engine::RecordReader& read);
    };

    std::vector<Effect> VFXs;

    /// An empty template when there is no such entry.
    engine::Template operator[](std::string_view key) const;
    void Read(engine::RecordReader& read);
};

} // namespace game
