#include "engine/window/Window.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/WarmUp.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Loop.h"
#include "engine/window/Pacer.h"
#include "engine/window/PictureClock.h"

#include <SDL.h>

#include <thread>

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded to the end; once unloaded, all that it still holds would count as leaked.
extern "C" int dlclose(void*)
{
    return 0;
}
#endif

namespace engine {

namespace {

/// Width over height of the widest picture; a wider window gets margins.
constexpr float WIDEST_ASPECT = 3.0f / 4.0f;
constexpr float PORTRAIT_ASPECT = 9.0f / 16.0f;
/// The most of the display's height that a new window takes.
constexpr float DISPLAY_SHARE = 0.92f;
constexpr int PAUSED_WAIT_MS = 100;
/// How much sooner than the deadline to wake when presenting waits for the display. Should it not wait after all, this
/// bounds how much too fast the game runs.
constexpr double DISPLAY_LEAD_SECONDS = 0.002;
/// How long a picture may spend on glyphs that are not shown yet: a page of new letters takes some 10 ms at once.
constexpr double WARM_UP_MILLISECONDS = 3;

double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

[[noreturn]] void Fail(const std::string& problem)
{
    throw std::runtime_error(problem + " (" + SDL_GetError() + ")");
}

Key KeyOf(SDL_Keycode code)
{
    switch (code) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_AC_BACK: return Key::Escape;
    default: return code < 128 ? static_cast<Key>(code) : Key::None;
    }
}

/// SDL's video system, for as long as this lives.
struct Video {
    explicit Video(bool isOffscreen)
    {
        if (isOffscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        // OpenGL ES through EGL, as offscreen and on a phone. Through GLX, the window would first open and close a
        // context of its own only to list the driver's extensions: some 20 to 30 ms of a launch with a software
        // rasteriser.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            Fail("There is no display to open a window on");
        // With no display SDL falls back on drivers that show nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (!isOffscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
            SDL_Quit();
            throw std::runtime_error("There is no display to open a window on");
        }
    }
    Video(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

void SetIcon(SDL_Window* window, const Texture& icon)
{
    // SDL wants the top row first; a texture's rows run from the bottom up.
    const std::span<const std::uint8_t> pixels = icon.Pixels();
    const auto rowBytes = static_cast<std::size_t>(icon.Width()) * 4;
    std::vector<std::uint8_t> rows;
    rows.reserve(pixels.size());
    for (std::size_t row = static_cast<std::size_t>(icon.Height()); row-- > 0;)
        rows.insert(rows.end(), pixels.begin() + static_cast<std::ptrdiff_t>(row * rowBytes),
                    pixels.begin() + static_cast<std::ptrdiff_t>((row + 1) * rowBytes));
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), icon.Width(), icon.Height(), 32, static_cast<int>(rowBytes),
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (surface)
        SDL_SetWindowIcon(window, surface.get());
}

SDL_Window* OpenWindow(const Window::Options& options)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // A window that shows the picture is drawn on with its own depth; offscreen the picture is kept apart.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, options.isOffscreen ? 0 : 24);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    Vector2 size(options.width, options.height);
    if (SDL_Rect display; !options.isOffscreen && SDL_GetDisplayUsableBounds(0, &display) == 0)
        size *= std::min(static_cast<float>(display.h) * DISPLAY_SHARE / size.y, 1.0f);
    const Uint32 flags = options.isOffscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          RoundToInt(size.x), RoundToInt(size.y), SDL_WINDOW_OPENGL | flags);
    if (!window)
        Fail("Cannot open a window with OpenGL ES 3");
    if (options.icon && !options.isOffscreen)
        SetIcon(window, *options.icon);
    return window;
}

SDL_GLContext CreateContext(SDL_Window* window)
{
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context)
        Fail("The graphics driver does not offer OpenGL ES 3");
    return context;
}

} // namespace

struct Window::Surface {
    explicit Surface(const Options& options)
        : isOffscreen(options.isOffscreen), video(isOffscreen), window(OpenWindow(options), SDL_DestroyWindow),
          context(CreateContext(window.get()), SDL_GL_DeleteContext)
    {
        if (isOffscreen) {
            Screen::SetSize(options.width, options.height);
        } else {
            SDL_SetWindowMinimumSize(window.get(), 180, 320);
            waitsForDisplay = SDL_GL_SetSwapInterval(1) == 0;
            int depthBits = 0;
            hasDepth = SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depthBits) == 0 && depthBits >= 16;
            Measure();
        }
        pacer.Restart(Now());
    }

    /// Takes the window's size and its display's rate.
    void Measure()
    {
        SDL_GetWindowSize(window.get(), &points.x, &points.y);
        SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
        const Vector2 size(pixels);
        Screen::SetSize(size.x > size.y * WIDEST_ASPECT ? RoundToInt(size.y * PORTRAIT_ASPECT) : pixels.x, pixels.y);
        // With margins beside it, the picture is drawn apart and copied to the middle.
        graphics.SetDrawingOnSurface(hasDepth && Screen::Width() == pixels.x && Screen::Height() == pixels.y);

        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
        // A display at twice the rate, or more, keeps the same beat.
        const float picturesPerStep = static_cast<float>(mode.refresh_rate) * Time::STEP;
        followsDisplay = waitsForDisplay && picturesPerStep > 0.9f &&
                         std::abs(picturesPerStep / Round(picturesPerStep) - 1) < 0.025f;
    }

    /// From fractions of the window, counted from its top left.
    Vector2 ToScreen(Vector2 fraction) const
    {
        return Vector2(fraction.x, 1 - fraction.y) * Vector2(pixels) - (Vector2(pixels) - Screen::Size()) / 2.0f;
    }

    Vector2 MouseToScreen(int x, int y) const { return ToScreen((Vector2(x, y) + 0.5f) / Vector2(points)); }

    void Handle(const SDL_Event& event)
    {
        switch (event.type) {
        case SDL_QUIT: Application::RequestQuit(); break;
        case SDL_WINDOWEVENT: Handle(event.window); break;
        case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
        case SDL_MOUSEMOTION: Input::Move(MouseToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::Press(MouseToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::Release();
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: Handle(event.tfinger); break;
        case SDL_KEYDOWN:
            if (!event.key.repeat)
                Input::PressKey(KeyOf(event.key.keysym.sym));
            break;
        case SDL_KEYUP: Input::ReleaseKey(KeyOf(event.key.keysym.sym)); break;
        default: break;
        }
    }

    void Handle(const SDL_WindowEvent& event)
    {
        switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MOVED: Measure(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Input::CancelAll();
            Application::SetFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: SetPaused(false); break;
        default: break;
        }
    }

    /// A finger takes the lowest number that is free.
    void Handle(const SDL_TouchFingerEvent& event)
    {
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
            return;
        using Finger = std::optional<SDL_FingerID>;
        const auto finger = std::ranges::find(fingers, event.type == SDL_FINGERDOWN ? Finger() : event.fingerId);
        if (finger == fingers.end())
            return;
        const auto id = static_cast<int>(finger - fingers.begin());
        *finger = event.type == SDL_FINGERUP ? Finger() : event.fingerId;
        if (event.type == SDL_FINGERUP)
            Input::Release(id);
        else
            (event.type == SDL_FINGERDOWN ? Input::Press : Input::Move)(ToScreen({event.x, event.y}), id);
    }

    void SetPaused(bool isPaused)
    {
        if (isPaused && !pausedSince) {
            pausedSince = Now();
            Input::CancelAll();
        } else if (!isPaused && pausedSince) {
            Loop::AddPausedTime(Now() - *std::exchange(pausedSince, std::nullopt));
            pacer.Restart(Now());
        }
        Application::SetPaused(isPaused);
    }

    bool isOffscreen;
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(SDL_GLContext)> context;
    Graphics graphics;
    Pacer pacer;
    glm::ivec2 points{1}, pixels{1};
    bool waitsForDisplay = false;
    bool hasDepth = false;
    bool followsDisplay = false;
    bool hasDrawn = false;
    std::optional<double> pausedSince;
    std::array<std::optional<SDL_FingerID>, 10> fingers;
};

Window::Window(const Options& options) : _surface(std::make_unique<Surface>(options)) {}

Window::~Window() = default;

void Window::PumpEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (!_surface->isOffscreen)
            _surface->Handle(event);
}

int Window::WaitForSteps()
{
    if (Application::IsPaused()) {
        SDL_WaitEventTimeout(nullptr, PAUSED_WAIT_MS);
        return 0;
    }
    const double lead = _surface->followsDisplay ? DISPLAY_LEAD_SECONDS : 0;
    const double deadline = _surface->pacer.Deadline(Application::TargetFrameRate());
    std::this_thread::sleep_for(std::chrono::duration<double>(deadline - lead - Now()));
    // What the player did during the wait belongs to these steps.
    PumpEvents();
    return _surface->pacer.TakeSteps(Now(), _surface->followsDisplay);
}

PictureStats Window::Draw()
{
    if (_surface->pausedSince)
        return {};
    // One asked for in a picture shows from the next. A photo costs about a picture, so it gets the picture's room, and
    // so does the first picture, which draws the glyphs and builds the rasteriser's code of all that it shows.
    const bool isFirst = !std::exchange(_surface->hasDrawn, true);
    if (!Sprite::TakeWaitingPhoto() && !isFirst)
        WarmUp::Run(WARM_UP_MILLISECONDS);
    const PictureStats stats = _surface->graphics.Draw(Screen::Width(), Screen::Height(), Canvas::BuildPicture());
    if (_surface->isOffscreen)
        _surface->graphics.Finish();
    return stats;
}

void Window::Present()
{
    if (_surface->isOffscreen || _surface->pausedSince)
        return;
    _surface->graphics.CopyToSurface(_surface->pixels.x, _surface->pixels.y);
    SDL_GL_SwapWindow(_surface->window.get());
    PictureClock::NotePicture(Now());
}

Texture Window::Picture()
{
    return _surface->graphics.ReadPicture();
}

Graphics& Window::GetGraphics()
{
    return _surface->graphics;
}

} // namespace engine
