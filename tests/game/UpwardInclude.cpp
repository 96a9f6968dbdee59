// Compiled as a source of the game's lowest folder, which must not see the interface's headers.
#include "game/ui/panels/UIGamePlayPanel.h"
