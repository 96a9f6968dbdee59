/*
 * Shows pages that ship as assets in a full canvas of their own, laid out as cards under a toolbar
 * with a close button. Load and Show may come in either order: each ends in ShowPage, which draws
 * once the screen exists and the load is done. The nested Screen component keeps a copy of the
 * page and lays it out again when a double tap changes the zoom. Destroying the component takes
 * the canvas with it.
 */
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
constexpr float TOOLBAR_HEIGHT = 150, MARGIN = 44;
constexpr Color INK = Color::Hex(0x2E2560), ACCENT = Color::Hex(0x7443E8);
constexpr Color PAPER = Color::Hex(0x8FD4FF), CARD = Color::Hex(0xFFF6E0);
constexpr engine::TextStyle TITLE_STYLE{
    .size = 104, .outlineColor = INK, .outline = 0.1f, .shadow = 0.06f, .weight = 0.025f};

/// One card of a page.
struct Section {
    std::string icon; ///< A sprite's path.
    std::string heading;
    std::vector<std::string> paragraphs;

    void Read(engine::RecordReader& read)
    {
        read.Required("icon", icon);
        read.Required("heading", heading);
        read.Required("paragraphs", paragraphs);
    }
};

struct Page {
    std::string url;
    std::string title;
    std::vector<Section> sections;

    void Read(engine::RecordReader& read)
    {
        read.Required("url", url);
        read.Required("title", title);
        read.Required("sections", sections);
    }
};

// Goes through the page assets until one has exactly this address, so a differing slash or query
// is a miss. Returns null when none matches.
std::shared_ptr<const Page> FindPage(const std::string& url)
{
    for (const std::string& path : engine::Assets::List("Pages"))
        if (auto page = engine::Assets::Load<Page>(path); page->url == url)
            return page;
    return nullptr;
}

engine::Button& AddDoneButton(GameObject& toolbar, const std::string& text, Color textColor)
{
    // Half the width of 320 plus the margin puts the button's right edge 44 from the toolbar's.
    // Anchoring it to the bottom keeps it clear of the safe inset, which makes the toolbar taller
    // at the top.
    const Place place = Place::At(Anchor::BottomRight, {-MARGIN - 160, TOOLBAR_HEIGHT / 2 + 2}, {320, 116});
    GameObject& face = engine::AddImage(toolbar, "WebViewClose", place, "Sprites/Ui/Tile", PAPER).Host();
    engine::AddImage(face, "Icon", Place::At(Anchor::Left, {66, 6}, {60, 60}), "Sprites/Icons/Close");
    // The icon is 60 wide around 66 and so ends at 96; the label starts at 104.
    engine::AddText(face, "Label", Place::Fill({104, 8, 28, 20}), text,
                    {.size = 50, .color = textColor, .weight = 0.02f});
    return face.AddComponent<engine::Button>();
}

} // namespace

/// The scrolling page, which a double tap enlarges.
class WebView::Screen : public engine::Component, public engine::IPointerClickHandler {
public:
    Screen(engine::RectTransform& frame, bool isZoomEnabled) : frame(frame), _isZoomEnabled(isZoomEnabled) {}

    void Display(Page page)
    {
        // Kept because a zoom typesets the same page again. The zoom itself carries over to the
        // next page.
        _page = std::move(page);
        Typeset();
    }

    engine::Ref<engine::RectTransform> frame;

private:
    void OnPointerClick(const engine::PointerEventData&) override
    {
        constexpr double DOUBLE_TAP_SECONDS = 0.35;
        const double now = engine::Time::UnscaledNow();
        // The exchange stores this tap and yields the one before. Taps at 10.0 and 10.2 are 0.2
        // apart and switch the zoom.
        if (_isZoomEnabled && now - std::exchange(_lastTapTime, now) < DOUBLE_TAP_SECONDS) {
            _zoom = _zoom == 1 ? 1.5f : 1;
            // Forgets the pair, so a quick third tap starts a new one instead of switching back.
            _lastTapTime = -1;
            Typeset();
        }
    }

    void Typeset()
    {
        GameObject& content = Host().RequireComponent<engine::ScrollView>().Content().Host();
        // Children have to go at once: the loop counts on the number falling with each pass, and
        // the new content must not join the old.
        while (content.ChildCount() > 0)
            content.Child(0).DestroyImmediate();

        GameObject& header = engine::AddRect(content, "Header", Place::Row(1, 0, 220)).Host();
        engine::AddText(header, "Title", Place::Fill({.top = 40}), _page.title, TITLE_STYLE);
        for (const Section& section : _page.sections)
            AddSection(content, section);
        engine::AddRect(content, "Footer", Place::Row(1, 0, MARGIN));
    }

    void AddSection(GameObject& content, const Section& section) const
    {
        constexpr float ICON_SIZE = 88;
        // The row starts with no height; the column layout fits the card to its content.
        GameObject& card = engine::AddImage(content, "Section", Place::Row(1, 0, 0), "Sprites/Ui/Tile", CARD).Host();
        card.AddComponent<engine::ColumnLayout>(
            {.spacing = 16, .padding = {48, 36, 48, 60}, .stretchesChildren = true, .fitsContent = true});

        GameObject& heading = engine::AddRect(card, "Heading", Place::Row(1, 0, ICON_SIZE)).Host();
        engine::AddImage(heading, "Icon", Place::At(Anchor::Left, {ICON_SIZE / 2, 0}, engine::Vector2(ICON_SIZE)),
                         section.icon)
            .SetPreserveAspect(true);
        // Zoomed text is 54 * 1.5 = 81 high, which still fits the heading's fixed row of 88. The
        // page title keeps its size.
        engine::AddText(heading, "Text", Place::Fill({.left = ICON_SIZE + 24}), section.heading,
                        {.size = 54 * _zoom, .color = ACCENT, .weight = 0.028f, .alignment = Anchor::Left});
        // Paragraphs wrap and may not shrink, so zooming from 42 to 63 makes the card longer
        // instead of squeezing the text.
        for (const std::string& paragraph : section.paragraphs)
            engine::AddText(card, "Paragraph", Place::Row(1, 0, 0), paragraph,
                            {.size = 42 * _zoom,
                             .color = INK,
                             .alignment = Anchor::TopLeft,
                             .wraps = true,
                             .shrinksToFit = false,
                             .lineSpacing = 1.3f});
    }

    Page _page;
    bool _isZoomEnabled;
    float _zoom = 1;
    double _lastTapTime = -1;
};

// Only stores the look, which Show reads when it builds the toolbar; a later call does not alter a
// toolbar already on screen.
void WebView::ShowToolbar(Color background, Color buttonText, std::string doneText)
{
    _toolbarColor = background;
    _buttonTextColor = buttonText;
    _doneText = std::move(doneText);
}

void WebView::SetFrame(engine::Rect frame)
{
    _frame = frame;
    // Anchors are fractions of the screen: on one 1000 pixels wide, a frame from 100 to 600 gets
    // 0.1 and 0.6. Before Show the frame is just remembered.
    if (_screen)
        _screen->frame->SetAnchors(frame.Min() / engine::Screen::Size(), frame.Max() / engine::Screen::Size());
}

void WebView::Load(std::string url)
{
    _url = std::move(url);
    _isLoaded = false;
    // The task reads the address when it runs, so after two quick calls both tasks show the second
    // page.
    engine::MainThread::Post(this, [this] {
        _isLoaded = true;
        // Drawn before the error is raised, so a handler finds the apology already up and may
        // close the view.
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

    // Insets are in pixels and the layout in canvas units: 120 pixels at a scale of 2 add 60, for
    // a toolbar of 210.
    const float top = TOOLBAR_HEIGHT + engine::Screen::SafeInsets().top / canvas.ScaleFactor();
    GameObject& page = engine::AddScrollView(frame, "Page", Place::Fill({MARGIN, top, MARGIN, 0}), 28).Host();
    GameObject& toolbar = engine::AddImage(frame, "Toolbar", Place::Row(1, -top / 2, top), "", _toolbarColor).Host();
    engine::AddImage(toolbar, "Rule", Place::Row(0, 0, 8), "", INK);
    AddDoneButton(toolbar, _doneText, _buttonTextColor).OnClick.Subscribe(this, &WebView::RequestClose);

    // Has to precede the next two calls, which do nothing to the display without a screen.
    _screen = page.AddComponent<Screen>(engine::RectTransform::Of(frame), _isZoomEnabled);
    // A frame without a width falls back to the whole canvas.
    SetFrame(_frame.width > 0 ? _frame : canvas.PixelRect());
    ShowPage();
}

void WebView::ShowPage()
{
    // Until the load is done an opened view shows its toolbar over an empty page.
    if (!_screen || !_isLoaded)
        return;
    const std::shared_ptr<const Page> page = FindPage(_url);
    const Section apology{"Sprites/Icons/Alert", "Sorry", {"This page could not be loaded."}};
    _screen->Display(page ? *page : Page{_url, "Page not available", {apology}});
}

// Without a handler the view closes; a handler that returns false keeps it open.
void WebView::RequestClose()
{
    // A copy, since the handler may unset itself.
    if (const auto shouldClose = OnShouldClose; !shouldClose || shouldClose(*this))
        DestroyComponent();
}

void WebView::OnDestroy()
{
    // The frame's parent is the root that Show created under the host. Removing this component
    // alone would leave that canvas on screen, while the host itself stays.
    if (_screen)
        _screen->frame->Host().Parent()->Destroy();
}

} // namespace device
