#pragma once

#include "engine/assets/Record.h"
#include "game/config/CreatureType.h"
#include "game/creature/view/HatMounter.h"
#include "game/creature/view/MaterialsController.h"

namespace content {

/// What one kind of creature is made of: a file under assets/Creatures (docs/CONTENT.md).
struct CreatureKind {
    struct Legs {
        std::string model;
        float location = 0;               ///< Along the body, from 0 at the head to 1 at the tail.
        std::optional<float> maxDistance; ///< From the head, however long the body grows.

        void Read(engine::RecordReader& read);
    };

    std::string head;
    /// Worn until a skin from the shop is put on.
    std::vector<game::MaterialsConfig> skin;
    std::vector<Legs> legs;
    std::vector<game::HatSettings> hats;

    static std::shared_ptr<const CreatureKind> Load(game::CreatureType type);
    /// Its young, for crowds: the same skin on a head of few triangles, and no legs.
    CreatureKind Hatchling() const;
    void Read(engine::RecordReader& read);
};

} // namespace content
