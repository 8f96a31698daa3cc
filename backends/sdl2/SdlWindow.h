#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backends/desktop/DesktopBackend.h"
#include "backends/sdl2/Letterbox.h"
#include "backends/sdl2/SdlCanvas.h"
#include "backends/sdl2/StaticLayer.h"
#include "engine/DrawList.h"
#include "engine/Input.h"

namespace sdlb {

using desk::AppEvents;

// The game's desktop window: resizable down to a size where the canvas stays readable, HiDPI
// aware, with vsync, showing the portrait canvas letterboxed at any size. Turns mouse and
// touch input into canvas-pixel pointer events, the game's keys into key presses, typed text
// into text input (while a field has the focus), and window
// state changes into the application's pause and resume. F11 switches it between a window
// and the full screen.
class SdlWindow : public desk::IWindow {
  public:
    static constexpr const char* kTitle = "Sproutwar";
    // A third of the canvas: its smallest texts are still legible.
    static constexpr int kMinimumWidth = 360;
    static constexpr int kMinimumHeight = 640;
    static constexpr int kIconPixels = 64;

    // nullptr with `error` set when there is no display, renderer or font.
    static std::unique_ptr<SdlWindow> Create(std::string* error);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void PollEvents(eng::PointerInput& pointer, eng::KeyInput& keys, AppEvents& events) override;
    void Present(eng::DrawList& frame) override;
    void SetIcon(const eng::DrawList& picture, const eng::Rect& canvasArea) override;

  private:
    enum class PointerAction { Down, Move, Up };

    SdlWindow(SDL_Window* window, SDL_Renderer* renderer, std::unique_ptr<SdlCanvas> canvas);
    Letterbox CurrentLetterbox() const;
    void HandleWindowEvent(const SDL_WindowEvent& event, AppEvents& events);
    void HandleMouse(const SDL_Event& event, eng::PointerInput& input);
    void HandleFinger(const SDL_TouchFingerEvent& event, eng::PointerInput& input);
    void HandleKey(const SDL_KeyboardEvent& event, eng::KeyInput& keys);
    void FollowTextFocus(eng::KeyInput& keys);
    void ToggleFullscreen();
    void SetForeground(bool minimised, bool focused, AppEvents& events);
    // `at` is a share of the window's size, as touch events give it.
    void HandlePointer(eng::Vec2 at, PointerAction action, eng::PointerInput& input);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlCanvas> canvas_;
    std::unique_ptr<StaticLayer> layer_;
    eng::DrawList previous_;
    bool minimised_ = false;
    bool focused_ = true;
    bool pressing_ = false;
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
    bool clipboardInstalled_ = false;
};

}  // namespace sdlb
