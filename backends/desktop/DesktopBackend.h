#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Audio.h"
#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/Keys.h"
#include "engine/Math.h"
#include "engine/ui/TextMetrics.h"

// What the desktop back end offers the program, in terms of the engine only. The back end
// lives in a module of its own that the program loads when it first needs it, so a headless
// run never maps the window, sound, font and image libraries it does not use.
namespace desk {

// What happened to the application during one PollEvents. Both `paused` and `resumed` are
// set when it went away and came back within the same poll; handle the pause first.
struct AppEvents {
    bool quit = false;
    bool paused = false;
    bool resumed = false;
};

// The game's window.
class IWindow {
  public:
    virtual ~IWindow() = default;
    // Drains the event queue into the engine's input; `events` is reset first.
    virtual void PollEvents(eng::PointerInput& pointer, eng::KeyInput& keys, AppEvents& events) = 0;
    // Draws `frame` and shows it. The window keeps the frame to compare the next one with:
    // `frame` comes back holding the frame shown before, for the caller to build the next
    // one in, so nothing is copied.
    virtual void Present(eng::DrawList& frame) = 0;
    // The window's icon: the part `canvasArea` (canvas pixels, a square) of `picture`.
    virtual void SetIcon(const eng::DrawList& picture, const eng::Rect& canvasArea) = 0;
};

class IBackend {
  public:
    virtual ~IBackend() = default;
    // nullptr with `error` set when there is no display, renderer or font.
    virtual std::unique_ptr<IWindow> OpenWindow(std::string* error) = 0;
    // A silent device when there is no sound device.
    virtual std::unique_ptr<eng::IAudioDevice> OpenAudio(eng::SoundBank& bank) = 0;
    // Draws the part `canvasArea` (canvas pixels) of `picture` into a PNG of `width` x
    // `height` pixels without a display; uncovered pixels stay transparent.
    virtual bool WriteImage(const eng::DrawList& picture, const eng::Rect& canvasArea, int width,
                            int height, const std::filesystem::path& path, std::string* error) = 0;
    // Tells the player something that stops the game before its window opens, in a desktop
    // message box titled like the window. False when no box could be shown (no display).
    virtual bool ShowErrorMessageBox(const std::string& message) = 0;
};

// The modules' entry points, looked up by these names.
inline constexpr const char* kEntryName = "SproutwarDesktopBackend";
using EntryFunction = IBackend* (*)();
inline constexpr const char* kTextEntryName = "SproutwarTextMetrics";
using TextEntryFunction = eng::TextMetrics* (*)(std::string* error);

// Loads the back end module on first use and keeps it for the rest of the run. Modules are
// looked for beside the program (the build tree), then in the library folder an install
// puts them in. nullptr with `error` set when it cannot be loaded.
IBackend* LoadBackend(std::string* error);

// The exact measure of the fonts texts are drawn with. It comes from a module of its own
// that maps only the font libraries (and SDL, which they need), because a headless run that
// takes a screenshot measures its labels without opening a window. nullptr with `error` set
// when it cannot be loaded.
std::unique_ptr<eng::TextMetrics> LoadTextMetrics(std::string* error);

}  // namespace desk
