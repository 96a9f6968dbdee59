/*
 * Runs the cycle of an in-level ad surface: wait for the vendor, request a creative, show it for
 * its time or fall back, and repeat. Enabling the component starts the cycle afresh, and disabling
 * it stops it.
 */
#include "vendors/AdTexture.h"

#include "engine/render/Renderer.h"

namespace vendors {

namespace {

constexpr double RETRY_SECONDS = 15;

struct Answer {
    bool hasArrived = false;
    std::optional<AdCreative> creative;
};

std::shared_ptr<const Answer> Request()
{
    // Shared with the callback, so an answer that arrives after Play has been stopped still has
    // somewhere to be written.
    auto answer = std::make_shared<Answer>();
    InLevelAds().RequestCreative([answer](std::optional<AdCreative> creative) {
        *answer = {true, std::move(creative)};
    });
    return answer;
}

} // namespace

void AdTexture::OnCreate()
{
    // Must come before Show, which changes the scale.
    _fullScale = Host().LocalScale();
    Show(_wiring.fallbackTexture);
}

engine::Routine AdTexture::Play()
{
    // An object that is hidden in the step in which it was made asks for nothing.
    co_await engine::NextFrame();
    for (;;) {
        co_await engine::Until([] { return InLevelAds().IsRunning(); });
        OnPlaybackInitiated.Raise();
        const std::shared_ptr<const Answer> answer = Request();
        co_await engine::Until([&] { return answer->hasArrived; });

        if (const std::optional<AdCreative>& creative = answer->creative) {
            OnPlaybackMediaInfo.Raise(creative->path, creative->mediaClass);
            Show(creative->path);
            OnPlaybackStarted.Raise();
            co_await engine::Seconds(creative->seconds);
            OnPlaybackCompleted.Raise();
        } else {
            Show(_wiring.fallbackTexture);
            OnPlaybackEmpty.Raise();
            co_await engine::Seconds(RETRY_SECONDS);
        }
    }
}

void AdTexture::Show(const std::string& texturePath)
{
    auto texture = engine::Assets::Load<engine::Texture>(texturePath);
    // At a full scale of 4 by 2, a 512x1024 texture gives 2 * 512 / 1024 = 1, while 1024x256 gives
    // 8, capped at 4. Working from _fullScale keeps one picture's narrowing from carrying over to
    // the next.
    const float width = std::min(_fullScale.x, _fullScale.y * texture->Size().x / texture->Size().y);
    Host().SetLocalScale({width, _fullScale.y, _fullScale.z});
    Host().RequireComponent<engine::Renderer>().OwnMaterial()->SetMainTexture(std::move(texture));
}

} // namespace vendors
