/*
 * Reads the settings of a finish with pillars and assembles it behind the finish line. Read limits
 * the number of rows and their growth, and Length works out the space they take. Build adds the
 * line and a root for the stretch, gives the generator templates for road, rows and boss platform,
 * and wires it into the finish controller. Generate is called last, once all of that is in place.
 */
#include "content/pillars/PillarsFinish.h"

#include "content/levels/Piece.h"
#include "content/pillars/BossPlatform.h"
#include "content/pillars/PillarRows.h"
#include "game/common/CollisionHandler.h"
#include "game/run/finish_path/FinishCamerasController.h"
#include "game/run/pillars/FinishWithPillarsGenerator.h"
#include "game/run/pillars/LevelFinishWithPillarsController.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Template;

namespace {

// RoadPastLine, Length and the stretch's place in Build share this number, so the generated pieces
// begin where the plain road is said to end.
constexpr float ROAD_PAST_LINE = 4;
/// The run-up: a long creature's first bullet takes most of a second to reach its mouth.
constexpr int ROAD_PIECES = 3;
constexpr int MOST_ROWS = 20;
constexpr float MOST_GROWTH = 2;

/// It heats up toward the boss.
engine::Gradient RoadColors()
{
    return {{{0.05f, Color::Hex(0x62D9FF)},
             {0.3f, Color::Hex(0x6E9BFF)},
             {0.55f, Color::Hex(0xB37BFF)},
             {0.8f, Color::Hex(0xFF74C8)},
             {1, Color::Hex(0xFF7A6B)}}};
}

} // namespace

void PillarsFinish::Read(engine::RecordReader& read)
{
    read("rows", rows);
    if (rows < 1 || rows > MOST_ROWS)
        read.Fail("rows", fmt::format("must be from 1 to {}", MOST_ROWS));
    read("growth", growth);
    if (growth < 1 || growth > MOST_GROWTH)
        read.Fail("growth", fmt::format("must be from 1 to {}", MOST_GROWTH));
}

float PillarsFinish::RoadPastLine() const
{
    return ROAD_PAST_LINE;
}

float PillarsFinish::Length() const
{
    // Ten rows give 4 + (3 + 10) * 6 + 27 = 109. The terms repeat the counts and the offset that
    // Build hands to the generator, so a change there must be made here too.
    return ROAD_PAST_LINE + float(ROAD_PIECES + rows) * PILLARS_PIECE_LENGTH + BOSS_PLATFORM_LENGTH;
}

game::LevelFinishControllerBase& PillarsFinish::Build(GameObject& root) const
{
    const FinishLine line = AddFinishLine(root);
    // This object is both the parent of the generated pieces and the point they start from.
    GameObject& stretch = root.CreateChild("Stretch", {0, 0, ROAD_PAST_LINE});
    auto& finish = root.AddComponent<game::LevelFinishWithPillarsController>({
        .finishHandler = line.trigger,
        .generator = root.AddComponent<game::FinishWithPillarsGenerator>({
            .segmentPrefab = Template("PillarRow", BuildPillarRow),
            .roadPrefab = Template("PillarsRoad", BuildPillarsRoad),
            .bossPlatformPrefab = Template("BossPlatform", BuildBossPlatform),
            .finishSegmentsCount = rows,
            .roadSegmentsCount = ROAD_PIECES,
            .segmentsRoot = stretch,
            .startPoint = stretch,
            .offset = PILLARS_PIECE_LENGTH,
            .colorGradient = RoadColors(),
            .healthPointsMultiplier = growth,
        }),
        .highScoreMarkPrefab = Template("HighScoreMark", BuildHighScoreMark),
        .startFinishCameraTrigger = AddZoneAcrossRoad(root.CreateChild("CameraTrigger", {0, 0, 1}), 2),
        .camerasController = root.AddComponent<game::FinishCamerasController>({}),
        .finishLineFxTrigger = line.fxTrigger,
        .finishLineFxRoot = line.fx,
    });
    finish.Generate();
    return finish;
}

} // namespace content
