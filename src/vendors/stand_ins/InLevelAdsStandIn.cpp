/*
 * Hands out billboard pictures from an assets folder, one per request, and writes to the journal
 * directly, without the StandIn base. Start must come first, since it fills the list that Serve
 * picks from; before that a request is answered with nothing. Requests are posted to the main
 * thread, and the profile is checked when they run.
 */
#include "device/Journal.h"
#include "device/Profile.h"
#include "engine/assets/Assets.h"
#include "engine/core/MainThread.h"
#include "vendors/InLevelAds.h"

namespace vendors {

namespace {

// Both the journal entries and the profile's failure check go by this name.
constexpr char NAME[] = "InLevelAds";
constexpr char CREATIVES_FOLDER[] = "Textures/Billboards";
constexpr int IMAGE_CLASS = 1;
constexpr float CREATIVE_SECONDS = 12;

/// Serves the made-up advertisers' pictures in turn.
class InLevelAdsStandIn final : public IInLevelAds {
public:
    void SetConsent(bool hasConsent, const std::string& consentString) override
    {
        device::Journal::Record(NAME, "consent", {},
                                engine::Json::Object{{"granted", hasConsent}, {"has_string", !consentString.empty()}});
    }

    void SetManualCamera(engine::Camera* camera) override
    {
        device::Journal::Record(NAME, "camera", {}, engine::Json::Object{{"is_set", camera != nullptr}});
    }

    void Start() override
    {
        device::Journal::Record(NAME, "start");
        _isStarted = true;
        _creatives = engine::Assets::List(CREATIVES_FOLDER, ".svg");
    }

    void SetPaused(bool isPaused) override
    {
        // exchange returns the old value, so only a change is journalled: pausing twice gives one
        // entry.
        if (std::exchange(_isPaused, isPaused) != isPaused)
            device::Journal::Record(NAME, isPaused ? "pause" : "resume");
    }

    bool IsRunning() const override { return _isStarted && !_isPaused; }

    void RequestCreative(std::function<void(std::optional<AdCreative>)> onAnswered) override
    {
        engine::MainThread::Post(engine::Owner::Forever(),
                                 [this, onAnswered = std::move(onAnswered)] { onAnswered(Serve()); });
    }

private:
    std::optional<AdCreative> Serve()
    {
        const device::Profile& profile = device::Profile::Current();
        // The empty check also guards the modulo below. OnChannelEmpty is raised before the
        // requester gets its empty answer.
        if (!profile.online || !profile.adFill || profile.IsFailing(NAME) || _creatives.empty()) {
            OnChannelEmpty.Raise();
            return std::nullopt;
        }
        // The count moves only when a picture is served, so failed requests skip none: three
        // pictures go out as 0, 1, 2, 0.
        const std::string& path = _creatives[_servedCount++ % _creatives.size()];
        device::Journal::Record(NAME, "serve", path);
        return AdCreative{path, IMAGE_CLASS, CREATIVE_SECONDS};
    }

    std::vector<std::string> _creatives;
    std::size_t _servedCount = 0;
    bool _isStarted = false;
    bool _isPaused = false;
};

} // namespace

IInLevelAds& InLevelAds()
{
    static InLevelAdsStandIn standIn;
    return standIn;
}

} // namespace vendors
