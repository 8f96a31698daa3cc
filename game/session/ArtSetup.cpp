#include "game/session/ArtSetup.h"

#include <utility>

#include "game/art/BattleBannerArt.h"
#include "game/art/GameArt.h"
#include "game/config/Language.h"
#include "game/config/LayoutData.h"
#include "game/tools/ServiceRegistry.h"

namespace sproutwar {

namespace {

void HandBannerTexts() {
    if (!Language::State().dict) return;  // the English defaults until a language has loaded
    battle_banner_art::BannerTexts texts;
    texts.waveCleared = Language::GetKey("TXT_WAVE_CLEARED", texts.waveCleared);
    texts.defeat = Language::GetKey("TXT_DEFEAT", texts.defeat);
    texts.bossIncoming = Language::GetKey("TXT_BOSS_INCOMING", texts.bossIncoming);
    battle_banner_art::SetTexts(std::move(texts));
}

// The session's one subscription of the banners to changes of language.
struct BannerLanguageLink {
    bool listening = false;
};

}  // namespace

void RegisterGameArt() {
    // Pictures that draw words follow the language like the labels do.
    BannerLanguageLink& link = ServiceRegistry::Current().Owned<BannerLanguageLink>();
    if (!link.listening) {
        Language::AddChangeListener(HandBannerTexts);
        link.listening = true;
    }
    HandBannerTexts();
    art::RegisterRecipes(
        []() -> const std::vector<eng::Vec2>& { return LayoutData::Get().laneWaypoints; });
}

}  // namespace sproutwar
