#pragma once

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace device {

/// An in-app browser with a toolbar and a close button ("WebViewClose"), drawn over the game. It shows only the pages
/// that ship with it: a link's page is the record under assets/Pages whose "url" it is, with a "title" and
/// "paragraphs" (texts; one that begins with "# " is a heading). Any other link is a load error, in a later step.
class WebView : public engine::Component {
public:
    /// Asked when the close button is tapped. Unless it answers false, the view closes and this component is destroyed.
    std::function<bool(WebView&)> OnShouldClose;
    /// The view, an error code and a message.
    engine::Event<WebView&, int, const std::string&> OnPageErrorReceived;

    void ShowToolbar(engine::Color background, engine::Color buttonText, std::string doneText);
    /// Lets a double tap enlarge the text.
    void SetZoomEnabled(bool isEnabled) { _isZoomEnabled = isEnabled; }
    /// In screen pixels.
    void SetFrame(engine::Rect frame);
    engine::Rect Frame() const { return _frame; }
    void Load(std::string url);
    void Show();

private:
    class Screen;

    void OnDestroy() override;
    void RequestClose();
    void ShowPage();

    engine::Ref<Screen> _screen;
    engine::Rect _frame;
    engine::Color _toolbarColor;
    engine::Color _buttonTextColor = engine::Color::Black;
    std::string _doneText;
    std::string _url;
    bool _isLoaded = false;
    bool _isZoomEnabled = false;
};

} // namespace device
