#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backends/sdl2/Letterbox.h"
#include "backends/sdl2/SdlCanvas.h"
#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/Renderer.h"

namespace sdlb {

// What happened to the application during one PollEvents. Both `paused` and `resumed` are
// set when it went away and came back within the same poll; handle the pause first.
struct AppEvents {
    bool quit = false;
    bool paused = false;
    bool resumed = false;
};

// The game's desktop window: resizable, HiDPI aware, with vsync, showing the portrait canvas
// letterboxed at any size. Turns mouse and touch input into canvas-pixel pointer events
// and window state changes into the application's pause and resume.
class SdlWindow : public eng::IRenderTarget {
  public:
    static constexpr const char* kTitle = "Sproutwar";

    // nullptr with `error` set when there is no display, renderer or font.
    static std::unique_ptr<SdlWindow> Create(std::string* error);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Drains the event queue; `events` is reset first.
    void PollEvents(eng::PointerInput& input, AppEvents& events);
    void Present(const eng::DrawList& list) override;
    // The last presented frame as the window shows it, bars included, as a PNG.
    bool SaveScreenshot(const std::filesystem::path& path, std::string* error);

  private:
    enum class PointerAction { Down, Move, Up };

    SdlWindow(SDL_Window* window, SDL_Renderer* renderer, std::unique_ptr<SdlCanvas> canvas);
    Letterbox CurrentLetterbox() const;
    void HandleWindowEvent(const SDL_WindowEvent& event, AppEvents& events);
    void HandleMouse(const SDL_Event& event, eng::PointerInput& input);
    void HandleFinger(const SDL_TouchFingerEvent& event, eng::PointerInput& input);
    void SetForeground(bool minimised, bool focused, AppEvents& events);
    // `at` is a share of the window's size, as touch events give it.
    void HandlePointer(eng::Vec2 at, PointerAction action, eng::PointerInput& input);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlCanvas> canvas_;
    eng::DrawList lastFrame_;
    bool minimised_ = false;
    bool focused_ = true;
    bool pressing_ = false;
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
};

}  // namespace sdlb
