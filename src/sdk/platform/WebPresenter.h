#pragma once

// The two ways of opening the legal links. The core settings choose which one is bound.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace device {
class WebView;
}

namespace sdk {

class IWebPresenter {
public:
    virtual ~IWebPresenter() = default;
    virtual void Show(const std::string& url) = 0;
};

/// A presenter that covers the game, and with it any ad.
class IWebView {
public:
    virtual ~IWebView() = default;

    engine::Event<> OnShowed;
    engine::Event<> OnClosed;
};

/// Hands the link to the system's browser.
class NativeWebPresenter final : public engine::Component, public IWebPresenter {
public:
    void Show(const std::string& url) override;
};

/// Shows one page at a time, full-screen, until the player closes it.
class InAppWebPresenter final : public engine::Component, public IWebPresenter, public IWebView {
public:
    void Show(const std::string& url) override;

private:
    void OnStart() override;
    void OpenURL(const std::string& url);
    void OnPageLoadFailed(device::WebView& view, int code, const std::string& message);
    void OnViewClosed(device::WebView& view);
    void OnScreenSizeChanged_Handler(engine::Vector2 size);

    engine::Ref<device::WebView> _presenter; ///< Empty while no page is up.
    std::string _url;
    engine::Subscriptions _pageErrors; ///< Of the page that is up.
};

} // namespace sdk
