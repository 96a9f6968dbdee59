/*
 * Logs the playback events of an advertising texture, subscribed to once on creation, and the ad
 * layer's empty-channel event, which it follows only while the component is enabled.
 */
#include "game/run/balloons/AnzuAdListener.h"

#include "engine/core/Log.h"
#include "vendors/AdTexture.h"

namespace game {

using engine::Log;

void AnzuAdListener::OnCreate()
{
    vendors::AdTexture& texture = *_wiring.animatedTexture;
    texture.OnPlaybackMediaInfo.Subscribe(this, [](const std::string& path, int mediaClass) {
        Log::Info("[ANZU] On playback media info, path: {}, mediaClass {}", path, mediaClass);
    });
    texture.OnPlaybackCompleted.Subscribe(this, [] { Log::Info("[ANZU] On playback completed"); });
    texture.OnPlaybackInitiated.Subscribe(this, [] { Log::Info("[ANZU] On playback initiated"); });
    texture.OnPlaybackStarted.Subscribe(this, [] { Log::Info("[ANZU] On playback started"); });
    texture.OnPlaybackEmpty.Subscribe(this, [] { Log::Info("[ANZU] Showed fallback"); });
}

void AnzuAdListener::OnEnable()
{
    _subscriptions.Add(
        vendors::InLevelAds().OnChannelEmpty.Subscribe(this, [] { Log::Info("[ANZU] On channel empty"); }));
}

// Pairs with OnEnable. Without it, each time the component was enabled again another handler would
// be added, and one empty channel would be logged several times.
void AnzuAdListener::OnDisable()
{
    _subscriptions.Clear();
}

} // namespace game
