/*
 * Answers consent requests from the device profile and keeps the player's choice in Preferences.
 * UpdateConsentInformation settles the status, LoadForm then allows a form if the status calls for
 * one, and ShowPrivacyOptionsForm opens the screen whose answer Store writes. The status is held
 * in memory and starts as Unknown, so a new run needs an update before a form can load, even when
 * an earlier answer is stored.
 */
#include "device/Profile.h"
#include "device/Reachability.h"
#include "engine/storage/Preferences.h"
#include "vendors/ConsentForm.h"
#include "vendors/screens/ConsentScreen.h"
#include "vendors/stand_ins/StandIn.h"

namespace vendors {

namespace {

using engine::Preferences;

/// Consent is required where the device profile says so. The consent strings are all the state that it stores.
class ConsentFormStandIn final : public IConsentForm, StandIn {
public:
    ConsentFormStandIn() : StandIn("AdMob") {}

    std::string PluginVersion() const override { return VERSION; }
    void SetRaiseEventsOnMainThread(bool isOn) override { RecordSetting("raise_events_on_main_thread", isOn); }
    ConsentStatus Status() const override { return _status; }
    bool IsFormAvailable() const override
    {
        return _status == ConsentStatus::Required || _status == ConsentStatus::Obtained;
    }

    void UpdateConsentInformation(ConsentRequestParameters parameters, Callback onUpdated) override
    {
        Record("update_consent_information", {}, {{"under_age", parameters.tagForUnderAgeOfConsent}});
        Answer([this, onUpdated] {
            const std::optional<ConsentError> error = ServerError();
            // On a failure the stored flag is left alone and the status is still read back, so a
            // player who answered earlier stays Obtained while offline.
            if (!error)
                Preferences::SetInt(TcfKeys::GDPR_APPLIES, device::Profile::Current().consentRequired);
            _status = StoredStatus();
            onUpdated(error);
        });
    }

    void LoadForm(Callback onLoaded) override
    {
        Record("load_form");
        Answer([this, onLoaded] {
            // The status is looked at when the answer runs, not when the call is made. Unknown or
            // NotRequired gives error 3 even when the network is down as well.
            const std::optional<ConsentError> error =
                IsFormAvailable() ? ServerError() : ConsentError{3, "No form applies here"};
            _isFormLoaded = !error;
            onLoaded(error);
        });
    }

    void ShowPrivacyOptionsForm(Callback onClosed) override
    {
        Record("show_form");
        // A call made while a screen is up, or without a loaded form, gets error 4 through Answer,
        // so onClosed does not run inside this call.
        if (!_isFormLoaded || _screen) {
            Answer([onClosed] { onClosed(ConsentError{4, "No form is ready"}); }, 0);
            return;
        }
        _screen = ShowConsentScreen([this, onClosed](bool isGranted) {
            Store(isGranted);
            onClosed(std::nullopt);
        });
    }

    void Reset() override
    {
        Record("reset");
        for (const std::string_view key : {TcfKeys::TC_STRING, TcfKeys::ADDITIONAL_CONSENT, TcfKeys::GDPR_APPLIES})
            Preferences::DeleteKey(key);
        _status = ConsentStatus::Unknown;
        _isFormLoaded = false;
    }

private:
    std::optional<ConsentError> ServerError() const
    {
        if (IsSetToFail())
            return ConsentError{1, "Internal error"};
        return device::IsOnline() ? std::nullopt : std::optional(ConsentError{2, "No network"});
    }

    static ConsentStatus StoredStatus()
    {
        if (!Preferences::HasKey(TcfKeys::GDPR_APPLIES))
            return ConsentStatus::Unknown;
        // A flag of 0 wins over a stored string. With a flag of 1 the presence of TC_STRING
        // decides, not its content, so a refusal also reads back as Obtained.
        if (Preferences::GetInt(TcfKeys::GDPR_APPLIES) == 0)
            return ConsentStatus::NotRequired;
        return Preferences::HasKey(TcfKeys::TC_STRING) ? ConsentStatus::Obtained : ConsentStatus::Required;
    }

    /// A refusal is an answer too, so either way consent counts as obtained.
    void Store(bool isGranted)
    {
        Record("answer", {}, {{"granted", isGranted}});
        Preferences::SetString(TcfKeys::TC_STRING, isGranted ? "STANDIN.ALL-PURPOSES" : "STANDIN.NO-PURPOSES");
        Preferences::SetString(TcfKeys::ADDITIONAL_CONSENT, isGranted ? "1~1" : "1~");
        Preferences::Save();
        _status = ConsentStatus::Obtained;
    }

    ConsentStatus _status = ConsentStatus::Unknown;
    bool _isFormLoaded = false;
    engine::Ref<engine::GameObject> _screen;
};

} // namespace

IConsentForm& ConsentForm()
{
    static ConsentFormStandIn standIn;
    return standIn;
}

} // namespace vendors
