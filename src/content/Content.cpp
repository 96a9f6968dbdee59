/*
 * Calls the registration of each part of the content in turn. app::Launch runs it just before it
 * loads the scene "Game", which has to be registered by then.
 */
#include "content/Content.h"

#include "content/arena/ArenaContent.h"
#include "content/balloons/Balloons.h"
#include "content/creatures/CreatureTemplates.h"
#include "content/creatures/Figures.h"
#include "content/effects/Effects.h"
#include "content/levels/Levels.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/SceneParts.h"
#include "content/ui/Interface.h"
#include "sdk/Templates.h"

namespace content {

void RegisterAll()
{
    sdk::RegisterTemplates();
    RegisterEffects();
    RegisterCreatures();
    RegisterFigures();
    RegisterLevels();
    RegisterSceneParts();
    RegisterGameScene();
    RegisterArena();
    RegisterBalloons();
    RegisterInterface();
}

} // namespace content
