#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "backends/headless/Screenshot.h"
#include "backends/sdl2/TtfTextMetrics.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "engine/ui/TextMetrics.h"
#include "game/config/Language.h"
#include "tests/game/ui/HudFixture.h"

namespace screenshot_test {

// A game fixture `Base` whose screens are drawn headless, with texts measured by the fonts
// that draw them, and written to a folder of the temp folder for a person to look at
// (docs/screenshots keeps copies). `Base` is a HUD test (its engine is `engine_`) or a store
// test (its engine is `Run().Engine()`).
template <typename Base>
class ScreenshotTest : public Base {
  protected:
    explicit ScreenshotTest(const std::string& folderName)
        : folder_(std::filesystem::temp_directory_path() / folderName),
          metrics_(sdlb::TtfTextMetrics::Create(nullptr)) {
        eng::TextMetrics::Install(metrics_.get());
    }
    ~ScreenshotTest() override { eng::TextMetrics::Install(nullptr); }

    // The frame as the engine would draw it now, written as `file`.
    void Render(const std::string& file) {
        std::filesystem::create_directories(folder_);
        eng::DrawList list;
        eng::BuildDrawList(DrawnEngine(), list);
        std::string error;
        EXPECT_TRUE(headless::WriteScreenshot(list, folder_ / file, &error)) << error;
    }
    // Opens a screen with `show` in English, then again in Vietnamese (its texts are made as
    // it opens), rendering each as NAME-en.png and NAME-vn.png; `hide`, when given, takes it
    // away after each.
    void BothLanguages(const std::string& name, const std::function<void()>& show,
                       const std::function<void()>& hide = nullptr) {
        for (sproutwar::Languages language : {sproutwar::Languages::en, sproutwar::Languages::vn}) {
            sproutwar::Language::ChangeLanguage(language);
            show();
            Render(name + (language == sproutwar::Languages::en ? "-en.png" : "-vn.png"));
            if (hide) hide();
        }
        sproutwar::Language::ChangeLanguage(sproutwar::Languages::en);
    }

  private:
    eng::Engine& DrawnEngine() {
        if constexpr (std::is_base_of_v<hud_test::HudTest, Base>)
            return *this->engine_;
        else
            return this->Run().Engine();
    }

    std::filesystem::path folder_;
    std::unique_ptr<sdlb::TtfTextMetrics> metrics_;
};

}  // namespace screenshot_test
