#pragma once

#include "game/services/screens/ScreenBase.h"

namespace game {

/// Covers the whole screen while a full-screen ad is being opened.
class AdLoadingScreen final : public ScreenBase {
public:
    void Show()
    {
        Host().SetAsFirstSibling();
        Host().SetActive(true);
    }
    void Hide() { Host().SetActive(false); }
    void Dispose() override { Hide(); }
};

} // namespace game
