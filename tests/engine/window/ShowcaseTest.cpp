/*
 * Builds one scene with models, particles and a canvas, draws it to an offscreen window and judges
 * the pictures by how many pixels change. The fixture's members create the window, camera and main
 * objects, then the constructor fills them in and runs two steps. The test takes a picture,
 * touches the controls, lets half a second pass and compares a second picture with the first, area
 * by area. Finally it hides widgets one at a time to prove that they were visible at all.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/camera/Camera.h"
#include "engine/canvas/CanvasBuilder.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Model.h"
#include "engine/render/PreviewStage.h"
#include "engine/window/Window.h"
#include "support/EngineTest.h"
#include "support/ReadJson.h"

namespace engine {
namespace {

using test::ReadJson;

constexpr Color GREEN = Color::Hex(0x3CC85A), BLUE = Color::Hex(0x3C8CFF), INK = Color::Hex(0x2E2560);
constexpr char COIN[] = "Sprites/Icons/Coin";

constexpr char GROUND[] = R"({"parts": [{"shape": "box", "size": [9, 1, 7], "round": 0.3, "at": [0, -0.5, 0],
                                         "color": "#FFE0A0"}]})";
// The ball has its centre at 0.8 and the clip lifts it by 2, so it ends at a height of 2.8, where
// the test looks for it. The clip starts on the trigger, runs 0.3 seconds and does not loop.
constexpr char TOY[] = R"({
  "parts": [{"name": "Body", "shape": "sphere", "size": 1.6, "at": [0, 0.8, 0], "color": "#FF5A78", "parts": [
    {"shape": "cone", "at": [0, 1.1, 0], "color": "#7A50F0"}]}],
  "clips": {"Rest": {}, "Rise": {"length": 0.3, "loop": false, "tracks": {"Body": {"move": [[0, 0, 0], [0, 2, 0]]}}}},
  "animator": [{"transitions": [{"from": "Rest", "to": "Rise", "trigger": "Rise"}]}]})";
constexpr char FOUNTAIN[] = R"({"emitters": [
  {"sprite": "Ball", "burst": 40, "shape": "Hemisphere", "speed": [1, 2], "size": 0.4, "colors": ["#30D0FF"]}]})";

/// Lit models, a clip and particles behind a canvas with every widget. Its picture is left in Showcase.png.
class ShowcaseTest : public test::EngineTest {
protected:
    ShowcaseTest()
    {
        // The members declared at the end of the class are already initialised here, so the
        // builders can use the camera, toy, fountain and screen.
        BuildWorld();
        MakeScreenCanvas(screen);
        GameObject& card = AddRoundedBox(screen, "Card", Place::Centered({1000, 900}, {0, -470}), INK, 48).Host();
        BuildControls(card);
        BuildImages(card);
        BuildList(card);
        Step(2);
    }

    void BuildWorld()
    {
        camera.Host().SetPosition({0, 7, -13});
        camera.Host().SetEulerAngles({38, 0, 0});
        GameObject& ground = GameObject::Create("Ground");
        ReadJson<Model>(GROUND)->BuildInto(ground);
        AddWorldText(ground, "Sign", {-2.5f, 1, 0}, {2.5f, 1.2f}, "×2 ÷3", {.outline = 0.1f});
        ReadJson<Model>(TOY)->BuildInto(toy);
        fountain.Host().SetPosition({2.5f, 0.5f, 0});
    }

    void BuildControls(GameObject& card)
    {
        // One tap starts both the clip and the particles; the test finds each by its own area of
        // the picture.
        AddButton(card, "Go", Place::Centered({300, 120}, {-310, 350}), "Go", GREEN).OnClick.Subscribe(this, [this] {
            toy.RequireComponent<Animator>().SetTrigger("Rise");
            fountain.Play();
        });
        GameObject& box = AddRoundedBox(card, "Switch", Place::Centered({120, 120}, {-60, 350}), BLUE, 24).Host();
        Image& check = AddImage(box, "Check", Place::Centered({90, 90}), "Sprites/Icons/Check");
        box.AddComponent<Toggle>({.checkmark = check.Host()});
        AddSlider(card, "Amount", Place::Centered({380, 80}, {260, 350}), 0, 1, GREEN)
            .OnValueChanged.Subscribe(this, [this](float value) {
                // The row is built after this slider, so it is looked up when the value changes
                // and not while subscribing.
                for (Image* image : screen.Require("Row").GetComponentsInChildren<Image>())
                    image->SetFillAmount(value);
            });
    }

    static void BuildImages(GameObject& card)
    {
        const Place icon = Place::Centered({140, 140});
        GameObject& row = AddRect(card, "Row", Place::Centered({480, 150}, {-230, 180})).Host();
        row.AddComponent<RowLayout>({.spacing = 20});
        for (const FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial})
            AddImage(row, "Filled", icon, COIN).SetFillMethod(method);

        GameObject& grid = AddRect(card, "Grid", Place::Centered({420, 420}, {-230, -170})).Host();
        grid.AddComponent<GridLayout>({.cellSize = {200, 200}, .spacing = {20, 20}});
        AddRect(grid, "Raw").Host().AddComponent<RawImage>(Assets::Load<Texture>("Sprites/Icons/Gem"));
        // The card's images share their sprite, so what differs here is the way they are drawn:
        // through a group at reduced alpha, and below through a nested canvas with its own order.
        AddImage(grid, "Faded", icon, COIN).Host().AddComponent<CanvasGroup>().SetAlpha(0.4f);
        AddImage(grid, "Lifted", icon, COIN).Host().AddComponent<Canvas>().SetSortingOrder(1);
        auto& stage = GameObject::Create("Stage").AddComponent<PreviewStage>();
        GameObject& exhibit = stage.Host().CreateChild("Exhibit", {0, -0.8f, 0});
        exhibit.SetLocalScale(Vector3(1.1f));
        // This second toy has its own animator, which nobody triggers. It must stay still, because
        // the grid that shows it is expected not to change at all.
        ReadJson<Model>(TOY)->BuildInto(exhibit);
        AddRect(grid, "Preview").Host().AddComponent<PreviewImage>(stage);
    }

    static void BuildList(GameObject& card)
    {
        ScrollView& list = AddScrollView(card, "List", Place::Centered({400, 640}, {260, -70}), 20);
        // Eight lines of 100 come to at least 800, more than the view's 640, so there is something
        // to scroll.
        for (int i = 1; i <= 8; ++i)
            AddText(list.Content().Host(), "Line", Place::Centered({400, 100}),
                    fmt::format("Line <color=#FFD040>“{}”</color> is long enough to wrap", i),
                    {.size = 50, .wraps = true});
    }

    Texture Look()
    {
        // Drawing anew makes changes visible that were made since the last step, which the hiding
        // loop of the test relies on.
        window.Draw();
        return window.Picture();
    }

    Rect AreaOf(std::string_view name) const
    {
        // The result serves both as touch positions and as pixel coordinates in the picture.
        return screen.Require(name).RequireComponent<RectTransform>().WorldRect();
    }

    Rect AreaAround(Vector3 world) const
    {
        const Vector2 center(camera.WorldToScreenPoint(world));
        // A square of 60 by 60 pixels around the projected point.
        return Rect::FromMinMax(center - 30.0f, center + 30.0f);
    }

    /// Drags between two points, given as fractions of `area`.
    static void Drag(Rect area, Vector2 from, Vector2 to)
    {
        // All three events come without a step in between, so the widgets must take in a whole
        // drag at once.
        Input::Press(area.Min() + area.Size() * from);
        Input::Move(area.Min() + area.Size() * to);
        Input::Release();
    }

    static float ChangedShare(const Texture& before, const Texture& after, Rect area)
    {
        // Both pictures are read at the same coordinates, so they must have the same size and
        // contain the area. The area must not be empty, as the count is divided by it. A pixel
        // counts in full however slightly it differs.
        float changed = 0;
        for (int y = ToInt(area.y); y < ToInt(area.Max().y); ++y)
            for (int x = ToInt(area.x); x < ToInt(area.Max().x); ++x)
                changed += before.Pixel(x, y) != after.Pixel(x, y) ? 1 : 0;
        return changed / (area.width * area.height);
    }

    // Declared first, the window is created before the objects below and destroyed after the other
    // members.
    Window window{{.isOffscreen = true}};
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    GameObject& toy = GameObject::Create("Toy");
    ParticleSystem& fountain =
        GameObject::Create("Fountain").AddComponent<ParticleSystem>(ReadJson<ParticleEffect>(FOUNTAIN));
    GameObject& screen = GameObject::Create("Screen");
};

TEST_F(ShowcaseTest, EveryWidgetIsDrawnAndEachTouchChangesItsPartOfThePicture)
{
    const Texture before = Look();
    ASSERT_TRUE(CanvasProbe::Tap("Go"));
    ASSERT_TRUE(CanvasProbe::Tap("Switch"));
    Drag(AreaOf("Amount"), {0.1f, 0.5f}, {0.65f, 0.5f});
    // The finger moves by 0.12 of the list's height, about 77 of its 640 units.
    Drag(AreaOf("List"), {0.5f, 0.3f}, {0.5f, 0.42f});
    // Thirty steps are half a second, enough for the clip of 0.3 seconds to reach its end.
    Step(30);
    const Texture after = Look();
    after.SavePng("Showcase.png");

    EXPECT_GT(ChangedShare(before, after, AreaAround({0, 2.8f, 0})), 0.5f) << "the clip";
    EXPECT_GT(ChangedShare(before, after, AreaAround({2.5f, 0.8f, 0})), 0.1f) << "the particles";
    for (const char* name : {"Switch", "Amount", "Row", "List"})
        EXPECT_GT(ChangedShare(before, after, AreaOf(name)), 0.1f) << name;
    // Exactly zero: the touches must not disturb widgets they were not meant for.
    EXPECT_EQ(ChangedShare(before, after, AreaOf("Grid")), 0);

    for (const char* name : {"Raw", "Faded", "Lifted", "Preview", "List"}) {
        // The picture is taken again in each pass, because the widgets hidden before stay hidden
        // and would otherwise count as changes.
        const Texture shown = Look();
        // The area is read before the scale is set to zero, which would shrink it to nothing.
        const Rect area = AreaOf(name);
        screen.Require(name).SetLocalScale(Vec::Zero);
        EXPECT_GT(ChangedShare(shown, Look(), area), 0.1f) << name;
    }
}

} // namespace
} // namespace engine
