#include "backends/sdl2/SdlWindow.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "backends/sdl2/ImageWriter.h"
#include "engine/Log.h"

namespace sdlb {

namespace {
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;
constexpr float kShareOfDisplay = 0.85f;

// The default portrait size, scaled to a comfortable share of the usable display.
SDL_Point InitialSize() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0)
        return {kDefaultWidth, kDefaultHeight};
    float scale = usable.h * kShareOfDisplay / kDefaultHeight;
    scale = std::min(scale, usable.w * kShareOfDisplay / kDefaultWidth);
    return {std::max(1, static_cast<int>(kDefaultWidth * scale)),
            std::max(1, static_cast<int>(kDefaultHeight * scale))};
}

bool HasGpuDevice() {
    std::error_code failed;
    if (std::filesystem::exists("/dev/nvidiactl", failed)) return true;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", failed))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return false;
}

// Without a GPU, OpenGL is a software rasteriser of its own that maps some 60 MB and runs a
// thread per core; SDL's software renderer with the static layer draws the same frames at
// a fraction of that. Its window surface must then be a plain one too, or SDL would back it
// with OpenGL after all. A renderer chosen with SDL_RENDER_DRIVER is left alone.
void PreferSoftwareWithoutGpu() {
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) || HasGpuDevice()) return;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

std::string Failure(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(std::string* error) {
    auto fail = [error](std::string message) {
        if (error) *error = std::move(message);
        return nullptr;
    };
    PreferSoftwareWithoutGpu();
    if (SDL_InitSubSystem(kSubsystems) != 0) return fail(Failure("Cannot start SDL video"));
    SDL_Point size = InitialSize();
    SDL_Window* window =
        SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::string message = Failure("Cannot open the window");
        SDL_QuitSubSystem(kSubsystems);
        return fail(message);
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    // After the renderer: a renderer that needs OpenGL makes the window again, without it.
    SDL_SetWindowMinimumSize(window, kMinimumWidth, kMinimumHeight);
    std::string canvasError;
    std::unique_ptr<SdlCanvas> canvas =
        renderer ? SdlCanvas::Create(renderer, &canvasError) : nullptr;
    if (!canvas) {
        std::string message = renderer ? canvasError : Failure("Cannot create a renderer");
        if (renderer) SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(kSubsystems);
        return fail(message);
    }
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer, std::move(canvas)));
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer, std::unique_ptr<SdlCanvas> canvas)
    : window_(window),
      renderer_(renderer),
      canvas_(std::move(canvas)),
      layer_(std::make_unique<StaticLayer>(*canvas_)) {}

SdlWindow::~SdlWindow() {
    layer_.reset();  // its texture and the canvas's belong to the renderer
    canvas_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
}

Letterbox SdlWindow::CurrentLetterbox() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return Letterbox::Fit(static_cast<float>(width), static_cast<float>(height));
}

void SdlWindow::PollEvents(eng::PointerInput& input, eng::KeyInput& keys, AppEvents& events) {
    events = {};
    FollowTextFocus(keys);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                events.quit = true;
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(event.window, events);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION:
                HandleMouse(event, input);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                HandleFinger(event.tfinger, input);
                break;
            case SDL_KEYDOWN:
                HandleKey(event.key, keys);
                break;
            case SDL_TEXTINPUT:
                keys.PushText(event.text.text);
                break;
            default:
                break;
        }
    }
}

void SdlWindow::HandleWindowEvent(const SDL_WindowEvent& event, AppEvents& events) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            SetForeground(true, focused_, events);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            SetForeground(false, focused_, events);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetForeground(minimised_, false, events);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetForeground(minimised_, true, events);
            break;
        default:
            break;
    }
}

void SdlWindow::SetForeground(bool minimised, bool focused, AppEvents& events) {
    bool wasActive = !minimised_ && focused_;
    minimised_ = minimised;
    focused_ = focused;
    bool active = !minimised_ && focused_;
    if (wasActive && !active) events.paused = true;
    if (!wasActive && active) events.resumed = true;
}

// The window asks for text (and the input method's help) only while a field has the focus,
// and the game's paste reads the system clipboard.
void SdlWindow::FollowTextFocus(eng::KeyInput& keys) {
    if (!clipboardInstalled_) {
        keys.SetClipboardReader([] {
            char* text = SDL_GetClipboardText();
            std::string copy = text ? text : "";
            SDL_free(text);
            return copy;
        });
        clipboardInstalled_ = true;
    }
    const bool wanted = keys.TextFocus() != nullptr;
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// Keys are read by what they say on the key (the layout's key code), so M is the key marked
// M whatever the keyboard. Only the editing keys repeat while held.
void SdlWindow::HandleKey(const SDL_KeyboardEvent& event, eng::KeyInput& keys) {
    const bool control = (event.keysym.mod & KMOD_CTRL) != 0;
    const bool shift = (event.keysym.mod & KMOD_SHIFT) != 0;
    std::optional<eng::Key> editing;
    switch (event.keysym.sym) {
        case SDLK_BACKSPACE:
            editing = eng::Key::Backspace;
            break;
        case SDLK_DELETE:
            editing = eng::Key::Delete;
            break;
        case SDLK_LEFT:
            editing = eng::Key::Left;
            break;
        case SDLK_RIGHT:
            editing = eng::Key::Right;
            break;
        case SDLK_HOME:
            editing = eng::Key::Home;
            break;
        case SDLK_END:
            editing = eng::Key::End;
            break;
        default:
            break;
    }
    if (editing) return keys.PushDown(*editing);
    if (event.repeat) return;
    if ((control && event.keysym.sym == SDLK_v) || (shift && event.keysym.sym == SDLK_INSERT))
        return keys.PushDown(eng::Key::Paste);
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
            keys.PushDown(eng::Key::Escape);
            break;
        case SDLK_m:
            if (!control) keys.PushDown(eng::Key::M);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            keys.PushDown(eng::Key::Enter);
            break;
        case SDLK_TAB:
            keys.PushDown(eng::Key::Tab);
            break;
        case SDLK_F11:
            ToggleFullscreen();
            break;
        default:
            break;
    }
}

void SdlWindow::ToggleFullscreen() {
    bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        eng::LogWarning(Failure("Cannot switch the full screen"));
}

// Touch input arrives twice, as finger events and as mouse events SDL makes from them; the
// made-up mouse events are dropped.
void SdlWindow::HandleMouse(const SDL_Event& event, eng::PointerInput& input) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (width <= 0 || height <= 0) return;
    auto share = [&](int x, int y) {
        return eng::Vec2{static_cast<float>(x) / static_cast<float>(width),
                         static_cast<float>(y) / static_cast<float>(height)};
    };
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            HandlePointer(share(event.motion.x, event.motion.y), PointerAction::Move, input);
        return;
    }
    if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
    PointerAction action =
        event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up;
    HandlePointer(share(event.button.x, event.button.y), action, input);
}

// The first finger down is the pointer until it lifts; other fingers are ignored.
void SdlWindow::HandleFinger(const SDL_TouchFingerEvent& event, eng::PointerInput& input) {
    eng::Vec2 at{event.x, event.y};
    if (event.type == SDL_FINGERDOWN) {
        if (fingerDown_) return;
        fingerDown_ = true;
        finger_ = event.fingerId;
        HandlePointer(at, PointerAction::Down, input);
        return;
    }
    if (!fingerDown_ || event.fingerId != finger_) return;
    if (event.type == SDL_FINGERUP) fingerDown_ = false;
    HandlePointer(at, event.type == SDL_FINGERUP ? PointerAction::Up : PointerAction::Move, input);
}

// A press in the bars is ignored; once pressed, the pointer is followed into the bars
// (held at the canvas edge) so the release always arrives.
void SdlWindow::HandlePointer(eng::Vec2 at, PointerAction action, eng::PointerInput& input) {
    Letterbox box = CurrentLetterbox();
    eng::Vec2 output{at.x * box.OutputWidth(), at.y * box.OutputHeight()};
    bool inside = box.InCanvas(output);
    eng::Vec2 canvas = Letterbox::ClampToCanvas(box.ToCanvas(output));
    switch (action) {
        case PointerAction::Down:
            if (!inside || pressing_) return;
            pressing_ = true;
            input.PushDown(canvas);
            break;
        case PointerAction::Move:
            if (pressing_ || inside) input.PushMove(canvas);
            break;
        case PointerAction::Up:
            if (!pressing_) return;
            pressing_ = false;
            input.PushUp(canvas);
            break;
    }
}

void SdlWindow::Present(eng::DrawList& frame) {
    Letterbox box = CurrentLetterbox();
    if (box.Scale() > 0.0f) {
        layer_->Draw(frame, previous_, box);
        SDL_RenderPresent(renderer_);
    }
    std::swap(previous_, frame);
}

void SdlWindow::SetIcon(const eng::DrawList& picture, const eng::Rect& canvasArea) {
    std::string error;
    Surface icon = RenderImage(picture, canvasArea, kIconPixels, kIconPixels, &error);
    if (!icon) {
        eng::LogWarning("No window icon: " + error);
        return;
    }
    SDL_SetWindowIcon(window_, icon.get());
}

}  // namespace sdlb
