#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/ui/ScrollList.h"
#include "game/core/DataManager.h"
#include "game/session/GameSession.h"
#include "game/tools/GameContext.h"
#include "game/ui/UIController.h"
#include "game/ui/shop/ShopPlantItem.h"
#include "game/ui/shop/ShopUIController.h"
#include "tests/support/HudScene.h"

using namespace sproutwar;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kHighest = 60;
constexpr float kScrollPerFrame = 0.25f;  // a brisk fling: about 15 world units a second

// The main screen with the plant shop open near a veteran's record level (or closed, for the
// frame without it), every frame drawn as the window would draw it.
class OpenShop {
  public:
    explicit OpenShop(bool open) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sproutwar-bench-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        eng::SetLogSink([](eng::LogLevel, std::string_view) {});
        GameContext context;
        context.dataFolder = folder_;
        session_.emplace(context);
        test_support::RegisterHudScene(engine_);
        test_support::LoadHudScene(engine_, [this] { engine_.Step(kFrame); });
        DataManager& data = *DataManager::Instance();
        data.GD.DoneHardTut = true;
        data.GD.HighestPlantLevel = kHighest;
        data.SetGold(1e12);
        shop_ = UIController::Instance()->ShopUIController;
        if (open) shop_->OnOpen();
        for (int i = 0; i < 60; ++i) Frame();
    }
    ~OpenShop() {
        engine_.Scenes().Clear();
        session_.reset();
        test_support::ForgetLanguageTexts();
        eng::SetLogSink(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // One frame of the list moving on, back and forth between its ends.
    void ScrollFrame() {
        if (shop_->IsOpen) {
            eng::Node& content = *shop_->Content;
            const float before = content.localPosition.y;
            content.localPosition.y += direction_ * kScrollPerFrame;
            shop_->Scroll->Update();  // keeps it within its ends
            if (content.localPosition.y == before) direction_ = -direction_;
        }
        Frame();
    }
    int RowsDrawn() const {
        int drawn = 0;
        for (const ShopPlantItem* item : shop_->Items) drawn += item->goGraphic->ActiveSelf();
        return drawn;
    }

  private:
    void Frame() {
        engine_.Step(kFrame);
        eng::BuildDrawList(engine_, list_);
    }

    std::filesystem::path folder_;
    std::optional<GameSession> session_;
    eng::Engine engine_;
    eng::DrawList list_;
    ShopUIController* shop_ = nullptr;
    float direction_ = 1.0f;
};

// One frame (update and drawing list) of the main screen with the 170-row shop list scrolling
// over it, and of the main screen alone: the difference is what the list costs.
void BM_ShopListScrollingFrame(benchmark::State& state, bool open) {
    OpenShop shop(open);
    int drawn = 0;
    for (auto _ : state) {
        shop.ScrollFrame();
        drawn = std::max(drawn, shop.RowsDrawn());
    }
    state.counters["rows_drawn_at_most"] = drawn;
}
BENCHMARK_CAPTURE(BM_ShopListScrollingFrame, shop_open, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShopListScrollingFrame, shop_closed, false)->Unit(benchmark::kMicrosecond);

}  // namespace
