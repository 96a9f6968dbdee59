#include "device/WebView.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/CanvasBuilder.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"

namespace device {

using engine::Anchor;
using engine::Color;
using engine::GameObject;
using engine::Place;

namespace {

constexpr int SORTING_ORDER = 900;
constexpr int PAGE_NOT_FOUND = 404;
constexpr float TOOLBAR_HEIGHT = 150, MARGIN = 64;
constexpr Color INK = Color::Hex(0x2B3A67), ACCENT = Color::Hex(0x2F8FE8), PAPER = Color::Hex(0xF2F9FF);

struct Page {
    std::string url;
    std::string title;
    std::vector<std::string> paragraphs;

    void Read(engine::RecordReader& read)
    {
        read.Required("url", url);
        read.Required("title", title);
        read.Required("paragraphs", paragraphs);
    }
};

std::shared_ptr<const Page> FindPage(const std::string& url)
{
    for (const std::string& path : engine::Assets::List("Pages"))
        if (auto page = engine::Assets::Load<Page>(path); page->url == url)
            return page;
    return nullptr;
}

} // namespace

/// The scrolling page, which a double tap enlarges.
class WebView::Screen : public engine::Component, public engine::IPointerClickHandler {
public:
    Screen(engine::RectTransform& frame, bool isZoomEnabled) : frame(frame), _isZoomEnabled(isZoomEnabled) {}

    void Display(Page page)
    {
        _page = std::move(page);
        Typeset();
    }

    engine::Ref<engine::RectTransform> frame;

private:
    void OnPointerClick(const engine::PointerEventData&) override
    {
        constexpr double DOUBLE_TAP_SECONDS = 0.35;
        const double now = engine::Time::UnscaledNow();
        if (_isZoomEnabled && now - std::exchange(_lastTapTime, now) < DOUBLE_TAP_SECONDS) {
            _zoom = _zoom == 1 ? 1.5f : 1;
            _lastTapTime = -1;
            Typeset();
        }
    }

    void Typeset()
    {
        GameObject& content = Host().RequireComponent<engine::ScrollView>().Content().Host();
        while (content.ChildCount() > 0)
            content.Child(0).DestroyImmediate();

        const float width = GetComponent<engine::RectTransform>()->Size().x;
        const auto add = [&](const std::string& text, float size, Color color, float spaceAbove) {
            const engine::TextStyle style{.size = size * _zoom,
                                          .color = color,
                                          .alignment = Anchor::BottomLeft,
                                          .wraps = true,
                                          .shrinksToFit = false,
                                          .lineSpacing = 1.35f};
            engine::Text& label = engine::AddText(content, "Paragraph", Place::Centered({width, 0}), text, style);
            engine::RectTransform::Of(label.Host()).SetSize({width, label.PreferredSize().y + spaceAbove});
        };
        add(_page.title, 76, INK, 56);
        for (const std::string& paragraph : _page.paragraphs) {
            if (paragraph.starts_with("# "))
                add(paragraph.substr(2), 52, ACCENT, 56);
            else
                add(paragraph, 42, INK, 24);
        }
        add("", 42, INK, MARGIN);
    }

    Page _page;
    bool _isZoomEnabled;
    float _zoom = 1;
    double _lastTapTime = -1;
};

void WebView::ShowToolbar(Color background, Color buttonText, std::string doneText)
{
    _toolbarColor = background;
    _buttonTextColor = buttonText;
    _doneText = std::move(doneText);
}

void WebView::SetFrame(engine::Rect frame)
{
    _frame = frame;
    if (_screen)
        _screen->frame->SetAnchors(frame.Min() / engine::Screen::Size(), frame.Max() / engine::Screen::Size());
}

void WebView::Load(std::string url)
{
    _url = std::move(url);
    _isLoaded = false;
    engine::MainThread::Post(this, [this] {
        _isLoaded = true;
        ShowPage();
        if (!FindPage(_url))
            OnPageErrorReceived.Raise(*this, PAGE_NOT_FOUND, "The page does not ship with the game");
    });
}

void WebView::Show()
{
    if (_screen)
        return;
    GameObject& root = Host().CreateChild("WebView");
    const engine::Canvas& canvas = engine::MakeScreenCanvas(root, SORTING_ORDER);
    GameObject& frame = engine::AddBlocker(root, "Frame", PAPER).Host();

    const float top = TOOLBAR_HEIGHT + engine::Screen::SafeInsets().top / canvas.ScaleFactor();
    GameObject& page = engine::AddScrollView(frame, "Page", Place::Fill({MARGIN, top, MARGIN, 0})).Host();
    GameObject& toolbar = engine::AddImage(frame, "Toolbar", Place::Row(1, -top / 2, top), "", _toolbarColor).Host();
    engine::AddImage(toolbar, "Rule", Place::Row(0, 0, 4), "", ACCENT.WithAlpha(0.35f));
    engine::AddButton(toolbar, "WebViewClose", Place::At(Anchor::BottomRight, {-170, TOOLBAR_HEIGHT / 2}, {280, 104}),
                      _doneText, ACCENT.WithAlpha(0.15f), {.size = 48, .color = _buttonTextColor})
        .OnClick.Subscribe(this, &WebView::RequestClose);

    _screen = page.AddComponent<Screen>(engine::RectTransform::Of(frame), _isZoomEnabled);
    SetFrame(_frame.width > 0 ? _frame : canvas.PixelRect());
    ShowPage();
}

void WebView::ShowPage()
{
    if (!_screen || !_isLoaded)
        return;
    const std::shared_ptr<const Page> page = FindPage(_url);
    _screen->Display(page ? *page : Page{_url, "Page not available", {"This page could not be loaded."}});
}

void WebView::RequestClose()
{
    // A copy, since the handler may unset itself.
    if (const auto shouldClose = OnShouldClose; !shouldClose || shouldClose(*this))
        DestroyComponent();
}

void WebView::OnDestroy()
{
    if (_screen)
        _screen->frame->Host().Parent()->Destroy();
}

} // namespace device
