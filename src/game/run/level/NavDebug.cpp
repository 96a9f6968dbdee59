/*
 * Rewrites the label every frame from two strings shared by all instances.
 */
#include "game/run/level/NavDebug.h"

#include "engine/canvas/Text.h"

namespace game {

void NavDebug::OnUpdate()
{
    _wiring.text->SetText(BuildComplete + '\n' + Linked + '\n');
}

} // namespace game
