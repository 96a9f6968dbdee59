#pragma once

// The file of one arena, as docs/CONTENT.md describes it. Every position is [x, z] on the ground.

#include "engine/assets/Record.h"
#include "engine/math/Color.h"
#include "game/config/CrusherEnemiesConfig.h"

namespace content {

/// The ground, and what stands on it.
struct Terrain {
    /// A rectangle with rounded corners. Islands may overlap to make one shape.
    struct Island {
        engine::Vector2 at, size;
        float round = 3;
        void Read(engine::RecordReader& read);
    };
    /// A patch of paving, or of anything else that is flat.
    struct Floor : Island {
        engine::Color color;
        void Read(engine::RecordReader& read);
    };
    /// A straight bridge, path, hedge, fence or wall.
    struct Strip {
        engine::Vector2 from, to;
        float width = 1;
        void Read(engine::RecordReader& read);
    };
    struct Prop {
        std::string model;               ///< A path, or a PropKind for one that follows the style.
        std::vector<engine::Vector2> at; ///< One copy at each.
        float scale = 1;
        std::optional<float> yaw; ///< When there is none, each copy is turned a little at random.
        float blocks = 0;         ///< The width that nobody can walk through.
        void Read(engine::RecordReader& read);
    };

    std::vector<Island> islands;
    std::vector<Floor> floors;
    std::vector<Strip> bridges, paths, hedges, fences, walls;
    std::vector<Prop> props;

    void Read(engine::RecordReader& read);
};

struct ArenaFile {
    struct Grid {
        engine::Vector2 at; ///< From its container.
        engine::Vector2 size;
        int rows = 2;  ///< Places along x,
        int lines = 2; ///< and along z.
        void Read(engine::RecordReader& read);
    };
    struct Arc {
        float radius = 4;
        int count = 1;
        float angle = 180;
        void Read(engine::RecordReader& read);
    };
    struct Rings {
        float radius = 3;
        std::vector<int> counts;
        void Read(engine::RecordReader& read);
    };

    struct Container {
        engine::Vector2 at;
        game::EnemyType type = game::EnemyType::Small;
        int start = 0;
        std::optional<Grid> grid;
        void Read(engine::RecordReader& read);
    };
    /// Has a grid or rings.
    struct Zone : Container {
        std::string name;
        std::optional<Rings> rings;
        void Read(engine::RecordReader& read);
    };
    /// Has a grid or an arc.
    struct Building : Container {
        float yaw = 0; ///< At 0 its door faces -z.
        int budget = 0;
        float delay = 2;
        int reward = 0;
        std::string zone; ///< The name of its moving zone, if it has one.
        std::optional<Arc> arc;
        void Read(engine::RecordReader& read);
    };

    std::string idea; ///< For whoever edits the file.
    Terrain terrain;
    std::vector<Building> buildings;
    std::vector<Zone> zones;
    std::optional<engine::Vector2> eatHint; ///< Where the tutorial's first label stands.

    void Read(engine::RecordReader& read);
};

} // namespace content
