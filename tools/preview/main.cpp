// marovane-preview: draws models, templates and effects to one PNG contact sheet, for whoever makes the art.

#include "content/Content.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/canvas/CanvasBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Model.h"
#include "engine/render/Photo.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/window/Window.h"
#include "game/config/HatType.h"
#include "game/creature/view/HatMounter.h"

#include <CLI/CLI.hpp>

namespace {

using engine::Assets;
using engine::Color;
using engine::GameObject;
using engine::Texture;
using engine::Vector3;

/// Each cell is drawn this many times larger and scaled down, for smooth edges.
constexpr int OVERSAMPLING = 3;
constexpr Color BACKGROUND = Color::Hex(0x8FB7DD);

struct Options {
    std::vector<std::string> paths;
    std::string output = "preview.png";
    std::string assets;
    std::string clip;
    std::vector<std::string> materials;
    // The one empty name stands for no hat, so each path is still shot once. With an empty list
    // the loop over hats would take no pictures.
    std::vector<std::string> hats{""};
    std::vector<float> yaws{30};
    // When empty, Shoot chooses the times by the kind of subject.
    std::vector<float> times;
    float pitch = 20;
    float zoom = 1;
    int cell = 300;
    // 0 or less means up to six in a row.
    int columns = 0;
    bool isIcon = false;
};

// Goes by the content, not the folder: an effect is an asset whose JSON has "emitters". The check
// for existence comes first, so template paths without an asset are never read.
bool IsEffect(const std::string& path)
{
    return Assets::Exists(path) && Assets::ReadJson(path).Find("emitters");
}

// Replaces a folder by what is in it, looking first among the assets and then among the templates.
// A path under which nothing is found stays in the list as itself, which is how a single model or
// effect comes through, so each path given yields at least one entry.
std::vector<std::string> ExpandFolders(const std::vector<std::string>& paths)
{
    std::vector<std::string> expanded;
    for (const std::string& path : paths) {
        std::vector<std::string> inside;
        if (!Assets::Exists(path) && !engine::Template::Exists(path))
            inside = Assets::List(path);
        // The added slash keeps "Models/Hat" from taking in "Models/Hats/Crown".
        if (inside.empty())
            std::ranges::copy_if(engine::Template::AllPaths(), std::back_inserter(inside),
                                 [&](const std::string& known) { return known.starts_with(path + '/'); });
        expanded.insert(expanded.end(), inside.begin(), inside.end());
        if (inside.empty())
            expanded.push_back(path);
    }
    return expanded;
}

// Fills `root` with the subject. Where a path names both an asset and a template, the asset wins
// under "Models/" and the template elsewhere. The materials go to the slots of a bare model in the
// order given; effects and templates keep their own. A clip is played on those animators that have
// it, and the others are left as they are.
void Build(const std::string& path, const Options& options, GameObject& root)
{
    if (IsEffect(path)) {
        root.AddComponent<engine::ParticleSystem>(path).Play();
    } else if (Assets::Exists(path) && (path.starts_with("Models/") || !engine::Template::Exists(path))) {
        engine::Renderer& renderer = engine::Model::Build(path, root);
        for (std::size_t slot = 0; slot < options.materials.size(); ++slot)
            renderer.SetMaterial(Assets::Load<engine::Material>(options.materials[slot]), static_cast<int>(slot));
    } else {
        engine::Template::Load(path).Instantiate(&root);
    }
    if (!options.clip.empty())
        for (engine::Animator* animator : root.GetComponentsInChildren<engine::Animator>())
            if (animator->Controller().FindClip(options.clip) >= 0)
                animator->Play(options.clip);
}

// Needs the finished subject, because it looks for the mounters among its children. A subject
// without one stays as it is. The name has to be both a HatType and a template in "Models/Hats/".
void PutOn(const std::string& hat, GameObject& root)
{
    const auto type = engine::Field(engine::Json(hat), "--hat").As<game::HatType>();
    for (game::HatMounter* mounter : root.GetComponentsInChildren<game::HatMounter>())
        mounter->MountHat(engine::Template::Load("Models/Hats/" + hat), type);
}

/// Every vertex that is drawn, in the world; for an effect, the room that one usually takes.
std::vector<Vector3> PointsOf(const GameObject& root)
{
    std::vector<Vector3> points;
    for (const engine::Renderer* renderer : root.GetComponentsInChildren<engine::Renderer>())
        if (renderer->GetMesh() && renderer->IsEnabled())
            for (const Vector3& vertex : renderer->GetMesh()->Data().vertices)
                points.push_back(renderer->Host().TransformPoint(vertex));
    return points.empty() ? std::vector<Vector3>{{-3, -2, -3}, {3, -2, -3}, {-3, 4, 3}, {3, 4, 3}} : points;
}

/// Yaw 0 shows the side that faces +z. The subject turns, not the camera, so that every view is lit as the game's is.
void Frame(GameObject& camera, GameObject& subject, std::vector<Vector3> points, float yaw, const Options& options)
{
    // The points come by value, so each view turns the original ones. They were gathered in world
    // space, so turning them like this counts on the subject having stood unturned at the origin
    // at that time.
    subject.SetEulerAngles({0, 180 - yaw, 0});
    for (Vector3& point : points)
        point = subject.TransformPoint(point);
    const engine::Quaternion rotation = engine::Euler(options.pitch, 0, 0);
    camera.SetRotation(rotation);
    // An icon fills more of its picture: 0.94 in place of 0.8 has the same effect as a zoom of
    // 1.175.
    camera.SetPosition(engine::Photo::EyeFor(points, rotation, (options.isIcon ? 0.94f : 0.8f) * options.zoom));
}

/// Scales a picture down into a cell of the sheet, over the background.
void Paste(const Texture& picture, Texture& sheet, glm::ivec2 corner, Color background)
{
    for (int y = 0; y < picture.Height() / OVERSAMPLING; ++y) {
        for (int x = 0; x < picture.Width() / OVERSAMPLING; ++x) {
            Color sum = Color::Clear;
            for (int i = 0; i < OVERSAMPLING * OVERSAMPLING; ++i) {
                const Color pixel =
                    picture.Pixel(x * OVERSAMPLING + i % OVERSAMPLING, y * OVERSAMPLING + i / OVERSAMPLING);
                // Adds up colours weighted by their alpha, so that transparent samples do not tint
                // the result. The background fills in what the pixel leaves open.
                sum = sum + pixel.WithAlpha(1) * pixel.a + background * (1 - pixel.a);
            }
            // Dividing by the summed alpha undoes the weighting. For an icon with 3 of 9 samples
            // opaque white, the sum is 3 in each channel, which gives pure white at an alpha of
            // 1/3 and no dark rim. The lower bound avoids a division by zero where all samples are
            // clear.
            const float alpha = sum.a / (OVERSAMPLING * OVERSAMPLING);
            sheet.SetPixel(corner.x + x, corner.y + y, (sum * (1 / std::max(sum.a, 1e-6f))).WithAlpha(alpha));
        }
    }
}

// Keeps one offscreen window, camera and caption for all pictures, while each subject lives only
// during its Shoot. It holds the options by reference, so they have to outlive it.
class Studio {
public:
    explicit Studio(const Options& options)
        : _options(options),
          _window({.width = options.cell * OVERSAMPLING, .height = options.cell * OVERSAMPLING, .isOffscreen = true}),
          _camera(GameObject::Create("Camera"))
    {
        // The alpha of the pictures is what lets Paste put them on the sheet's colour or leave an
        // icon's surroundings clear.
        _window.GetGraphics().SetTransparentBackground(true);
        _camera.AddComponent<engine::Camera>(
            {.fieldOfView = engine::Photo::FIELD_OF_VIEW, .nearClip = 0.2f, .farClip = 3000});
        GameObject& canvas = GameObject::Create("Caption");
        engine::MakeScreenCanvas(canvas);
        _caption = engine::AddText(canvas, "Name", engine::Place::Row(0, 90, 140, 0), "",
                                   {.size = 105, .color = Color::Hex(0x1F2352)});
    }

    /// One picture for each time and each view.
    void Shoot(const std::string& path, const std::string& hat, std::vector<Texture>& pictures)
    {
        std::vector<float> times = _options.times;
        if (times.empty())
            times = IsEffect(path) ? std::vector{0.08f, 0.25f, 0.5f} : std::vector{0.0f};
        GameObject& root = GameObject::Create("Subject");
        engine::Guarded([&] { Build(path, _options, root); });
        if (!hat.empty())
            PutOn(hat, root);
        // Taken once, before the first step, so the camera keeps its place from one time to the
        // next and an animation or effect does not seem to shift or change size.
        const std::vector<Vector3> points = PointsOf(root);

        // The clock runs on from subject to subject, so times are measured from here.
        const double start = engine::Time::Now();
        // Each time takes at least one step, even 0. The clock does not go back, so times should
        // ascend: after 0.5, a time of 0.1 would show the subject just one step later. No step is
        // taken between the yaws, so all views show the same moment.
        for (const float time : times) {
            do
                engine::Loop::Step();
            while (engine::Time::Now() - start < time);
            for (const float yaw : _options.yaws) {
                Frame(_camera, root, points, yaw, _options);
                _caption->SetText("");
                // The first drawing has an empty caption, so that the text does not add to the
                // triangles counted. The second one adds the caption with that number, and an icon
                // does without it.
                const int triangles = _window.Draw().triangles;
                if (!_options.isIcon) {
                    _caption->SetText(fmt::format("{} ({})", path.substr(path.rfind('/') + 1), triangles));
                    _window.Draw();
                }
                pictures.push_back(_window.Picture());
            }
        }
        // Gone at once, so that it does not appear in the next subject's pictures.
        root.DestroyImmediate();
    }

private:
    const Options& _options;
    engine::Window _window;
    GameObject& _camera;
    engine::Ref<engine::Text> _caption;
};

void DrawSheet(const Options& options)
{
    // Has to come before anything is registered or loaded, so that all of it is looked up under
    // the chosen root.
    if (!options.assets.empty())
        Assets::SetRoot(options.assets);
    content::RegisterAll();
    Studio studio(options);
    std::vector<Texture> pictures;
    for (const std::string& path : ExpandFolders(options.paths))
        for (const std::string& hat : options.hats)
            studio.Shoot(path, hat, pictures);

    const int count = static_cast<int>(pictures.size());
    // A sheet is no wider than its pictures need, and the rows are rounded up: 8 pictures make 6
    // columns and 2 rows. The divisions rely on there being at least one picture.
    const int columns = std::min(options.columns > 0 ? options.columns : 6, count), rows = (count - 1) / columns + 1;
    Texture sheet(columns * options.cell, rows * options.cell);
    // The row is counted down from the last, so the first pictures get the highest y. Of 8
    // pictures in cells of 300, number 0 goes to (0, 300) and number 7 to (300, 0).
    for (int i = 0; i < count; ++i)
        Paste(pictures[i], sheet, glm::ivec2(i % columns, rows - 1 - i / columns) * options.cell,
              options.isIcon ? Color::Clear : BACKGROUND);
    sheet.SavePng(options.output);
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    CLI::App app("Draws models, templates and effects to one PNG contact sheet, with their triangle counts.");
    // Options copy these defaults when they are added, so this has to come first. The comma lets
    // "--yaw 0,90" give two views.
    app.option_defaults()->delimiter(',')->always_capture_default();
    app.add_option("paths", options.paths, "Resource paths or folders, such as Models/Chest")->required();
    app.add_option("-o,--output", options.output, "The PNG to write");
    app.add_option("--assets", options.assets, "The assets folder");
    // Without allow_extra_args(false), an option that takes a list would also swallow the paths
    // that follow it, as in "--yaw 30 Models/Chest".
    app.add_option("--yaw", options.yaws, "Views in degrees: 0 sees the +z side, 180 is the game's")
        ->allow_extra_args(false);
    app.add_option("--pitch", options.pitch, "Degrees by which the view looks down");
    app.add_option("--zoom", options.zoom, "Above 1 is nearer")->check(CLI::PositiveNumber);
    app.add_option("--clip", options.clip, "The clip to play");
    app.add_option("--time", options.times, "Seconds at which to take pictures")->allow_extra_args(false);
    app.add_option("--material", options.materials, "Materials for a model's slots")->allow_extra_args(false);
    app.add_option("--hat", options.hats, "Hats for a creature to try on, such as Crown")->allow_extra_args(false);
    app.add_option("--cell", options.cell, "The side of one picture, in pixels")->check(CLI::Range(16, 2048));
    app.add_option("--columns", options.columns, "Pictures in a row");
    app.add_flag("--icon", options.isIcon, "Transparent, tightly framed and without a caption");
    CLI11_PARSE(app, argc, argv);

    bool hasFailed = false;
    // The exit code follows from the log: one message of severity Error makes it 1, even if the
    // sheet was written. Subscribing before DrawSheet and reading the flag after Shutdown covers
    // errors from both.
    engine::Log::OnMessage().Subscribe(engine::Owner::Forever(), [&](engine::Severity severity, std::string_view) {
        hasFailed |= severity == engine::Severity::Error;
    });
    engine::Guarded([&] { DrawSheet(options); });
    engine::Loop::Shutdown();
    return hasFailed ? 1 : 0;
}
