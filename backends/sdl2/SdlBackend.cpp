/*
 * Puts the SDL window, sound, image and message box code behind the backend interface and exports
 * a function that hands it out. The class itself only forwards.
 */
#include "backends/desktop/DesktopBackend.h"
#include "backends/sdl2/ImageWriter.h"
#include "backends/sdl2/SdlAudio.h"
#include "backends/sdl2/SdlMessageBox.h"
#include "backends/sdl2/SdlWindow.h"

namespace sdlb {

namespace {

// The desktop back end over SDL2: what the module hands the program.
class SdlBackend : public desk::IBackend {
  public:
    std::unique_ptr<desk::IWindow> OpenWindow(std::string* error) override {
        return SdlWindow::Create(error);
    }
    // The device keeps a reference to bank, so bank must outlive it.
    std::unique_ptr<eng::IAudioDevice> OpenAudio(eng::SoundBank& bank) override {
        return std::make_unique<SdlAudio>(bank);
    }
    bool WriteImage(const eng::DrawList& picture, const eng::Rect& canvasArea, int width,
                    int height, const std::filesystem::path& path, std::string* error) override {
        // Qualified, because the plain name would find this method and recurse.
        return sdlb::WriteImage(picture, canvasArea, width, height, path, error);
    }
    bool ShowErrorMessageBox(const std::string& message) override {
        return sdlb::ShowErrorMessageBox(SdlWindow::kTitle, message);
    }
};

}  // namespace

}  // namespace sdlb

// C linkage keeps the symbol equal to kEntryName. The backend is a static made on the first call,
// so the caller must not delete it.
extern "C" __attribute__((visibility("default"))) desk::IBackend* SproutwarDesktopBackend() {
    static sdlb::SdlBackend backend;
    return &backend;
}
