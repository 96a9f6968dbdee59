#pragma once

#include "../SdkTest.h"
#include "sdk/advertising/HalvorenAdvertising.h"
#include "vendors/stand_ins/MediationStandIn.h"

namespace test {

/// Keeps what the game would hear of the ads: the facade's events and the results of its requests, in one list.
class AdsTest : public SdkTest {
protected:
    using Ads = sdk::HalvorenAdvertising;

    AdsTest()
    {
        const std::pair<engine::Event<sdk::AdType>*, std::string> events[] = {
            {&Ads::OnAdLoaded, "loaded "},   {&Ads::OnAdTryShow, "try "},   {&Ads::OnAdOpened, "opened "},
            {&Ads::OnAdClicked, "clicked "}, {&Ads::OnAdClosed, "closed "}, {&Ads::OnAdShowFailed, "failed "}};
        for (const auto& [event, label] : events)
            event->Subscribe(this, [this, label](sdk::AdType type) { _heard.push_back(label + engine::NameOf(type)); });
        Ads::OnRewardedVideoAdRewarded.Subscribe(this, [this] { _heard.push_back("rewarded"); });
    }

    /// Starts the SDK, lets both full-screen ads load, and forgets what has happened so far.
    void StartLoaded()
    {
        Start();
        StepSeconds(1);
        journal.clear();
        _heard.clear();
    }

    /// A result callback whose calls are heard as "-> Success".
    sdk::AdResultCallback Result()
    {
        return [this](sdk::AdActionResultType result) { _heard.push_back("-> " + engine::NameOf(result)); };
    }

    /// What was heard since the last call.
    Texts Heard() { return std::exchange(_heard, {}); }

private:
    Texts _heard;
};

} // namespace test
