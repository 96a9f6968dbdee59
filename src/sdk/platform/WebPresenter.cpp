/*
 * Opens links in the system's browser or in a web view over the game, and installs the latter when
 * the core settings ask for it. For a page in the game, Show leads to OpenURL, which creates the
 * view, and the view's close callback leads to OnViewClosed. `_presenter` ties them together:
 * while it is set, a page is up and further requests are refused.
 */
#include "sdk/platform/WebPresenter.h"

#include "device/Links.h"
#include "device/WebView.h"
#include "sdk/LoadHooks.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/Installers.h"
#include "sdk/platform/ScreenUtility.h"
#include "sdk/settings/CoreSettings.h"

#include <fmt/format.h>

namespace sdk {

namespace {

class WebPresenterModuleInstaller final : public AbstractModuleInstaller {
    ModuleType Module() const override { return ModuleType::WebPresenter; }
    bool IsModuleNeedToBeInstalled() const override { return GetCoreSettings().UseInAppWebPresenter; }
    void InstallModule() override
    {
        auto& presenter = Halvoren::Instance()->Host().AddComponent<InAppWebPresenter>();
        GetServiceLocator().Bind<IWebPresenter>().FromInstance(presenter);
    }
    engine::Routine InitializeModule() override { co_return; }
};

} // namespace

void WebPresenterConfiguration::Configure()
{
    Halvoren::GetServiceLocator().AddInstaller(std::make_unique<WebPresenterModuleInstaller>());
}

void NativeWebPresenter::Show(const std::string& url)
{
    device::Links::Open(url);
}

void InAppWebPresenter::Show(const std::string& url)
{
    _url = url;
    OpenURL(url);
}

void InAppWebPresenter::OnStart()
{
    // Without the service, an open page keeps the frame it was given in OpenURL.
    if (auto* screen = Resolve<IScreenOrientationService>())
        screen->OnScreenSizeChanged.Subscribe(this, &InAppWebPresenter::OnScreenSizeChanged_Handler);
}

void InAppWebPresenter::OpenURL(const std::string& url)
{
    if (_presenter) {
        Halvoren::GetLogger().LogInfo("Can't open url '" + url + "', cause web view already displayed!");
        return;
    }
    _presenter = Host().AddComponent<device::WebView>();
    // The view may report its closing after this presenter is gone. The Ref then tests false, so
    // OnViewClosed is skipped and the view still gets its answer.
    _presenter->OnShouldClose = [self = engine::Ref(this)](device::WebView& view) {
        if (self)
            self->OnViewClosed(view);
        return true;
    };
    // Subscribed before Load, so that an early error isn't missed.
    _pageErrors.Add(_presenter->OnPageErrorReceived.Subscribe(this, &InAppWebPresenter::OnPageLoadFailed));
    _presenter->ShowToolbar(engine::Color::White, engine::Color::Black, "CLOSE");
    _presenter->SetZoomEnabled(true);
    _presenter->SetFrame(engine::Rect::FromMinMax({}, engine::Screen::Size()));
    _presenter->Load(url);
    _presenter->Show();
    OnShowed.Raise();
}

// A failed load is only logged: the view stays up, and OnClosed waits until it is closed.
void InAppWebPresenter::OnPageLoadFailed(device::WebView&, int code, const std::string& message)
{
    Halvoren::GetLogger().LogInfo(
        fmt::format("URL '{}' load failed with status '{}', error: '{}'", _url, code, message));
}

void InAppWebPresenter::OnViewClosed(device::WebView& view)
{
    // A late close from an earlier view must not wipe the state of the current one.
    if (_presenter != &view)
        return;
    _pageErrors.Clear();
    _presenter = nullptr;
    _url.clear();
    // Raised last, when `_presenter` is already empty, so a handler may call Show again at once.
    OnClosed.Raise();
}

void InAppWebPresenter::OnScreenSizeChanged_Handler(engine::Vector2 size)
{
    if (_presenter)
        _presenter->SetFrame(engine::Rect::FromMinMax({}, size));
}

} // namespace sdk
