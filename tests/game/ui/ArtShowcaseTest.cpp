/*
 * Exercises the game's drawn art at two levels. For single recipes, it draws into a bare draw list
 * and compares fingerprints, which shows whether a level, clip, moment or look changes the picture
 * without needing reference images. For whole scenes, it places sprites under a scene root, has
 * the engine turn them into a draw list and writes that as a screenshot, checking only that
 * something was drawn and that the file is not tiny. Both depend on the fixture's constructor,
 * which loads the clip data and registers the art before a test body runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "backends/headless/Screenshot.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "game/config/LayoutData.h"
#include "game/session/ArtSetup.h"
#include "game/session/GameSession.h"
#include "game/tools/GameContext.h"
#include "platform/AtomicFile.h"

using namespace sproutwar;

namespace {

// Recipe names that must exist in the recipe book. Only presence is checked from this list, so a
// new recipe needs an entry here before a missing registration is noticed.
const char* const kContractRecipes[] = {"plant",
                                        "pot",
                                        "golden_clock",
                                        "slot",
                                        "trash",
                                        "zombie",
                                        "zombie_miniboss",
                                        "zombie_boss",
                                        "bullet",
                                        "trail",
                                        "lane",
                                        "tree",
                                        "fx_hit",
                                        "fx_death",
                                        "fx_merge",
                                        "fx_pot_open",
                                        "hp_bar",
                                        "coin",
                                        "gem",
                                        "slot_fx",
                                        "warn_bound",
                                        "stun_marker",
                                        "crit_marker",
                                        "wave_success",
                                        "defeat",
                                        "boss_warning"};

// A fingerprint of everything a picture drew: positions and colours of every vertex and
// every text.
uint64_t Fingerprint(const eng::DrawList& list) {
    // The running hash starts from a fixed seed, and a list without vertices or text returns that
    // seed unchanged. The idle slot check below relies on this to recognise an empty picture.
    uint64_t hash = 1469598103934665603ull;
    // The xor comes before the multiply, so the result depends on the order of the values as well
    // as on the values: the same vertices drawn in another order normally give another
    // fingerprint.
    auto mix = [&hash](uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
    for (const eng::DrawCommand& command : list.Commands()) {
        for (const eng::DrawVertex& vertex : command.vertices) {
            // Coordinates are rounded to a tenth of a unit, so 1.23 becomes 12 and 1.26 becomes
            // 13. Float noise is mostly absorbed, but a very small movement can leave the
            // fingerprint as it was.
            mix(static_cast<uint64_t>(std::lround(vertex.position.x * 10.0f)));
            mix(static_cast<uint64_t>(std::lround(vertex.position.y * 10.0f)));
            // The four channels are packed into one value, red highest and alpha lowest, so {255,
            // 136, 136, 255} is mixed in as 0xFF8888FF and a change of alpha alone still counts.
            mix((uint64_t{vertex.color.r} << 24) | (vertex.color.g << 16) | (vertex.color.b << 8) |
                vertex.color.a);
        }
        for (char c : command.text) mix(static_cast<uint64_t>(c));
    }
    return hash;
}

// Holds a session, an engine and one empty scene for each test. DrawAlone skips the scene
// entirely, while Place, PlaceClip and Render build up a picture in it.
class ArtShowcaseTest : public ::testing::Test {
  protected:
    ArtShowcaseTest() {
        GameContext context;
        context.assetsFolder = SPROUTWAR_ASSETS_DIR;
        // The session is an optional so that it can be built here from a filled-in context and
        // torn down early in the destructor.
        session.emplace(context);
        auto clips =
            plat::ReadFileBytes(std::filesystem::path(SPROUTWAR_ASSETS_DIR) / "animations.json");
        // The test for a missing file comes first, so the bytes are not dereferenced when reading
        // failed. A failure is recorded, but construction carries on and the test body still runs.
        EXPECT_TRUE(clips && engine.Clips().LoadJson(*clips));
        RegisterGameArt();
        // The scene's builder does nothing, so a picture holds only what the test itself places.
        // The name must be registered before it is loaded on the next line.
        engine.Scenes().Register("Showcase", [](eng::Scene&) {});
        scene = engine.Scenes().Load("Showcase");
        // The folder name is fixed and nothing here removes it, so the images remain after the run
        // for viewing.
        folder = std::filesystem::temp_directory_path() / "sproutwar-art-showcase";
        std::filesystem::create_directories(folder);
    }
    // Members are destroyed in reverse order of declaration, which would end the engine before the
    // session. The explicit reset makes the session go first, while the engine still exists.
    ~ArtShowcaseTest() override { session.reset(); }

    // Draws one recipe with an identity transform and a scale of 1, outside the scene. Two calls
    // therefore differ only in the recipe and parameters passed, which is what makes their
    // fingerprints comparable.
    static uint64_t DrawAlone(const std::string& recipe, const eng::SpriteParams& params) {
        eng::DrawList list;
        eng::Painter painter(list, eng::Affine{}, 1.0f);
        eng::RecipeBook::Instance().Draw(recipe, painter, params);
        return Fingerprint(list);
    }

    // Adds a square sprite on its own node directly under the scene root. The returned reference
    // lets callers override parameters in the same statement, for example a non-square params.size
    // for banners and bars.
    eng::Sprite& Place(const std::string& recipe, eng::Vec2 at, float size, int variant = 0) {
        eng::Node* node = scene->Root().CreateChild(recipe);
        node->localPosition = at;
        auto* sprite = node->AddComponent<eng::Sprite>(recipe, eng::Vec2{size, size});
        sprite->params.variant = variant;
        return *sprite;
    }
    // Sets the clip and its progress straight on the sprite instead of playing an animation, so
    // the picture shows a chosen fixed moment: 0.45 is a little before the middle of the clip.
    eng::Sprite& PlaceClip(const std::string& recipe, eng::Vec2 at, float size, int variant,
                           const std::string& clip, float progress) {
        eng::Sprite& sprite = Place(recipe, at, size, variant);
        sprite.params.clip = clip;
        sprite.params.clipProgress = progress;
        return sprite;
    }

    // Turns everything placed so far into one picture, so it has to be the last step of a test.
    void Render(const std::string& file) {
        eng::DrawList list;
        list.clearColor = {46, 64, 52, 255};
        eng::BuildDrawList(engine, list);
        EXPECT_GT(list.Commands().size(), 0u);
        std::string error;
        // A failed assertion leaves only this helper, not the calling test. It also has to precede
        // the size check, because file_size throws when the file does not exist.
        ASSERT_TRUE(headless::WriteScreenshot(list, folder / file, &error)) << error;
        // A coarse guard against a blank or cut-off image; no pixels are compared.
        EXPECT_GT(std::filesystem::file_size(folder / file), 10000u);
    }

    // The game's service registry and device context while the fixture lives.
    std::optional<GameSession> session;
    eng::Engine engine;
    // Set once from the engine's scene loader and not deleted here, so it must not be used after
    // the engine is gone.
    eng::Scene* scene = nullptr;
    std::filesystem::path folder;
};

TEST_F(ArtShowcaseTest, EveryContractRecipeIsRegistered) {
    for (const char* name : kContractRecipes)
        EXPECT_TRUE(eng::RecipeBook::Instance().Has(name)) << name;
}

TEST_F(ArtShowcaseTest, EveryPlantLevelDrawsItsOwnPicture) {
    std::set<uint64_t> pictures;
    // The set drops equal fingerprints, so its size reaches 170 only if no two levels look alike;
    // a single matching pair would leave 169. The clip is the same for all levels, which leaves
    // the variant as the only difference.
    for (int level = 0; level < 170; ++level) {
        eng::SpriteParams params;
        params.size = {1.8f, 1.8f};
        params.variant = level;
        params.clip = "idleL";
        pictures.insert(DrawAlone("plant", params));
    }
    EXPECT_EQ(pictures.size(), 170u);
}

TEST_F(ArtShowcaseTest, ClipsAndLooksChangeThePicture) {
    struct Case {
        const char* recipe;
        const char* clip;
        const char* look;
        int variant;
    };
    const Case cases[] = {
        {"plant", "atkR", "", 12},          {"plant", "appear", "", 3},
        {"plant", "merge", "", 40},         {"pot", "fall", "", 0},
        {"pot", "explode", "", 3},          {"zombie", "walk", "", 5},
        {"zombie", "die", "", 5},           {"zombie_miniboss", "attack", "", 9},
        {"zombie_boss", "hit", "", 19},     {"tree", "die", "", 0},
        {"trash", "open", "", 0},           {"fx_hit", "hit", "", 0},
        {"fx_death", "death", "", 0},       {"fx_merge", "merge", "", 0},
        {"fx_pot_open", "pot_open", "", 0}, {"slot_fx", "buy", "", 0},
        {"slot_fx", "cooldown", "", 0},     {"slot_fx", "done", "", 0},
        {"slot_fx", "open", "", 0},         {"slot_fx", "unlock_now", "", 0},
        {"boss_warning", "start", "", 0},
    };
    // Early and late share size, variant and clip and differ only in progress, 0.1 against 0.6. A
    // recipe that ignored its clip would give the same fingerprint twice and fail.
    for (const Case& c : cases) {
        eng::SpriteParams early, late;
        early.size = late.size = {1.5f, 1.5f};
        early.variant = late.variant = c.variant;
        early.clip = late.clip = c.clip;
        early.clipProgress = 0.1f;
        late.clipProgress = 0.6f;
        EXPECT_NE(DrawAlone(c.recipe, early), DrawAlone(c.recipe, late))
            << c.recipe << " " << c.clip;
    }
    // Effects drawn by a plain sprite, without a clip, still move with time.
    for (const char* effect : {"fx_hit", "fx_death", "fx_merge", "fx_pot_open"}) {
        eng::SpriteParams early, late;
        early.time = 0.05;
        late.time = 0.2;
        EXPECT_NE(DrawAlone(effect, early), DrawAlone(effect, late)) << effect;
    }
    for (const char* sign :
         {"warn_bound", "stun_marker", "crit_marker", "wave_success", "defeat"}) {
        // Clip and progress stay at their defaults here, so any difference must come from the time
        // parameter.
        eng::SpriteParams early, late;
        early.size = late.size = {3.0f, 1.5f};
        early.time = 0.05;
        late.time = 0.4;
        EXPECT_NE(DrawAlone(sign, early), DrawAlone(sign, late)) << sign;
    }
    // A locked slot with no unlock under way shows only its own tile and price.
    eng::SpriteParams idleSlot;
    idleSlot.size = {2.0f, 1.9f};
    // Equality with an empty list's fingerprint means that the overlay added no vertices and no
    // text.
    EXPECT_EQ(DrawAlone("slot_fx", idleSlot), Fingerprint(eng::DrawList{}));
    for (const char* look : {"slow", "freeze", "double"}) {
        eng::SpriteParams plain, marked;
        marked.look = look;
        EXPECT_NE(DrawAlone("zombie", plain), DrawAlone("zombie", marked)) << look;
    }
    eng::SpriteParams calm, angry;
    angry.look = "angry";
    EXPECT_NE(DrawAlone("plant", calm), DrawAlone("plant", angry));
    // Full keeps the default fill amount, so both comparisons below depend on that default looking
    // different from 0.5.
    eng::SpriteParams full, half;
    half.fillAmount = 0.5f;
    EXPECT_NE(DrawAlone("hp_bar", full), DrawAlone("hp_bar", half));
    EXPECT_NE(DrawAlone("golden_clock", full), DrawAlone("golden_clock", half));
}

TEST_F(ArtShowcaseTest, ClipDataCarriesTheEventsAndLoopsTheArtExpects) {
    for (const char* clip : {"attack", "atkL", "atkR", "atkL1", "atkR3"}) {
        const eng::AnimationClip* attack = engine.Clips().Find("plant", clip);
        ASSERT_NE(attack, nullptr) << clip;
        // This stops the test unless there is exactly one event, which makes reading events[0]
        // below valid and also rules out a clip that would signal its attack twice.
        ASSERT_EQ(attack->events.size(), 1u) << clip;
        EXPECT_EQ(attack->events[0].name, "onatk");
        // The event must lie strictly inside the clip, neither at its very start nor at its end.
        EXPECT_GT(attack->events[0].time, 0.0f);
        EXPECT_LT(attack->events[0].time, attack->duration);
    }
    // Walking has to repeat for as long as a zombie moves, while dying must play once and stop.
    // The ASSERT before each lookup guards the dereference that follows it.
    for (const char* owner : {"zombie", "zombie_miniboss", "zombie_boss"}) {
        ASSERT_NE(engine.Clips().Find(owner, "walk"), nullptr) << owner;
        EXPECT_TRUE(engine.Clips().Find(owner, "walk")->loop) << owner;
        ASSERT_NE(engine.Clips().Find(owner, "die"), nullptr) << owner;
        EXPECT_FALSE(engine.Clips().Find(owner, "die")->loop) << owner;
    }
    for (const char* owner : {"pot", "tree", "trash", "fx", "panel", "button"})
        EXPECT_TRUE(engine.Clips().HasOwner(owner)) << owner;
    // The clips the slots, the boss warning and the double-damage mark play.
    const std::pair<const char*, const char*> played[] = {
        {"slot_fx", "buy"},        {"slot_fx", "cooldown"},  {"slot_fx", "open"},
        {"slot_fx", "done"},       {"slot_fx", "done_idle"}, {"slot_fx", "unlock_now"},
        {"boss_warning", "start"}, {"crit_marker", "Crit"}};
    for (const auto& [owner, clip] : played)
        EXPECT_NE(engine.Clips().Find(owner, clip), nullptr) << owner << "/" << clip;
    const eng::AnimationClip* crit = engine.Clips().Find("crit_marker", "Crit");
    ASSERT_NE(crit, nullptr);
    // The clip names its own follow-up, so that name must resolve under the same owner; a renamed
    // follow-up clip would be caught here.
    EXPECT_NE(engine.Clips().Find("crit_marker", crit->next), nullptr);
}

TEST_F(ArtShowcaseTest, RendersThePlantBoard) {
    const int levels[] = {0,  1,  2,  3,  4,  5,  6,   7,   8,   9,   19,  21, 32,
                          43, 49, 65, 76, 87, 99, 118, 133, 149, 154, 160, 169};
    const float columns[] = {-4.2f, -2.1f, 0.0f, 2.1f, 4.2f};
    for (int i = 0; i < 25; ++i) {
        // The remainder picks the column and the quotient the row: i = 7 gives column 2 and row 1,
        // so x = 0.0 and y = 8.4 - 2.1 = 6.3. The last row ends at y = 0.0, and the rows placed
        // below continue in the same steps of 2.1.
        eng::Vec2 at{columns[i % 5], 8.4f - 2.1f * (i / 5)};
        Place("slot", at, 2.0f, 2);
        Place("plant", at, 1.8f, levels[i]).params.clip = i % 2 ? "idleR" : "idleL";
    }
    for (int look = 0; look < 4; ++look) Place("pot", {columns[look], -2.1f}, 1.8f, look);
    Place("golden_clock", {4.2f, -2.1f}, 1.0f).params.fillAmount = 0.65f;
    for (int state = 0; state < 3; ++state) Place("slot", {columns[state], -4.2f}, 2.0f, state);
    Place("slot", {columns[3], -4.2f}, 2.0f, 2).params.look = "glow";
    Place("plant", {columns[3], -4.2f}, 1.8f, 21);
    PlaceClip("trash", {columns[4], -4.2f}, 1.4f, 0, "open", 1.0f);
    PlaceClip("plant", {columns[0], -6.3f}, 1.8f, 30, "atkR", 0.45f);
    PlaceClip("plant", {columns[1], -6.3f}, 1.8f, 64, "appear", 0.55f);
    PlaceClip("plant", {columns[2], -6.3f}, 1.8f, 88, "merge", 0.4f);
    PlaceClip("plant", {columns[3], -6.3f}, 1.8f, 105, "idleL", 0.0f).params.look = "angry";
    PlaceClip("pot", {columns[4], -6.3f}, 1.8f, 1, "explode", 0.55f);
    PlaceClip("fx_merge", {columns[0], -8.4f}, 1.6f, 0, "merge", 0.3f);
    PlaceClip("fx_pot_open", {columns[1], -8.4f}, 1.6f, 0, "pot_open", 0.35f);
    Place("coin", {columns[2] - 0.4f, -8.4f}, 0.7f);
    Place("gem", {columns[2] + 0.4f, -8.4f}, 0.7f);
    eng::Sprite& bar = Place("hp_bar", {columns[3], -8.4f}, 1.0f);
    // Replaces the square size that Place set, since a bar is much wider than it is high.
    bar.params.size = {1.4f, 0.3f};
    bar.params.fillAmount = 0.4f;
    PlaceClip("pot", {columns[4], -8.4f}, 1.8f, 2, "fall", 0.62f);
    Render("art-plants.png");
}

TEST_F(ArtShowcaseTest, RendersTheBattlefield) {
    const LayoutData& layout = LayoutData::Get();
    Place("lane", {0.0f, 4.8f}, 1.0f, 0);
    PlaceClip("tree", layout.treePosition + eng::Vec2{0.0f, 0.3f}, 1.6f, 0, "warning", 0.3f);
    // One zombie on the lane. The waypoint indexes the layout's lane points, and the stage is
    // passed on as the sprite's variant.
    struct Walker {
        const char* recipe;
        int waypoint, stage;
        const char* clip;
        float progress;
        const char* look;
        float size;
    };
    const Walker walkers[] = {
        {"zombie", 2, 0, "walk", 0.1f, "", 1.3f},
        {"zombie", 5, 1, "walk", 0.35f, "slow", 1.3f},
        {"zombie", 7, 2, "walk", 0.6f, "", 1.3f},
        {"zombie", 9, 3, "hit", 0.2f, "", 1.3f},
        {"zombie_miniboss", 11, 12, "walk", 0.5f, "", 1.4f},
        {"zombie", 14, 4, "walk", 0.8f, "freeze", 1.3f},
        {"zombie_boss", 16, 19, "walk", 0.3f, "", 1.8f},
        {"zombie", 18, 5, "walk", 0.2f, "double", 1.3f},
        {"zombie", 20, 6, "attack", 0.55f, "", 1.3f},
        {"zombie", 12, 7, "die", 0.45f, "", 1.3f},
    };
    for (const Walker& walker : walkers) {
        eng::Vec2 feet = layout.laneWaypoints[walker.waypoint];
        // The waypoint marks the feet, so the sprite's position is raised by 0.45 of its size:
        // 0.585 for a size of 1.3.
        eng::Vec2 at = feet + eng::Vec2{0.0f, walker.size * 0.45f};
        eng::Sprite& zombie =
            PlaceClip(walker.recipe, at, walker.size, walker.stage, walker.clip, walker.progress);
        zombie.params.look = walker.look;
        zombie.params.flipX = walker.waypoint >= 13;
        // Converting to std::string compares the characters; comparing the two const char pointers
        // would not. The health bar is a separate node under the root, so this scale does not
        // shrink it.
        if (std::string(walker.recipe) == "zombie") zombie.node()->localScale = {0.75f, 0.75f};
        eng::Sprite& bar = Place("hp_bar", at + eng::Vec2{0.0f, walker.size * 0.55f}, 1.0f);
        bar.params.size = {0.8f, 0.16f};
        bar.params.fillAmount = 0.3f + 0.07f * walker.stage;
    }
    // One level for each of slots 0 to 8. Slot 3 shows a pot instead of a plant, yet its level is
    // still used by the fourth bullet below.
    const int gardenLevels[] = {3, 7, 12, 19, 25, 34, 48, 63, 99};
    for (int slot = 0; slot < 12; ++slot) {
        eng::Vec2 at = layout.slotPositions[slot];
        // Slots 0 to 8 get variant 2, slot 9 variant 1 and slots 10 and 11 variant 0, so the three
        // slot variants appear in one picture. Only slot 1 glows.
        Place("slot", at, 2.0f, slot < 9 ? 2 : (slot == 9 ? 1 : 0)).params.look =
            slot == 1 ? "glow" : "";
        if (slot == 3) {
            Place("pot", at, 1.8f, 3);
            Place("golden_clock", at + eng::Vec2{0.55f, 0.6f}, 0.6f).params.fillAmount = 0.4f;
        } else if (slot < 9) {
            // Slots 0 and 6 are caught attacking and the other plants idle; slot 3 also divides by
            // three but was taken by the pot above.
            PlaceClip("plant", at, 1.8f, gardenLevels[slot], slot % 3 == 0 ? "atkR" : "idleL",
                      0.45f);
        }
    }
    Place("trash", layout.trashPosition, 1.3f);
    for (int shot = 0; shot < 6; ++shot) {
        eng::Vec2 from = layout.slotPositions[shot] + eng::Vec2{0.2f, 0.6f};
        eng::Vec2 to = layout.laneWaypoints[14 + shot];
        // Each shot is further along its path than the one before, from 0.35 of the way for the
        // first to 0.85 for the sixth, so the bullets show different stages of flight.
        eng::Vec2 at = eng::Vec2::Lerp(from, to, 0.35f + 0.1f * shot);
        eng::Vec2 dir = (to - from).Normalized();
        eng::Sprite& bullet = Place("bullet", at, 0.45f, gardenLevels[shot]);
        const eng::Color trails[] = {{255, 136, 136, 255}, {255, 134, 111, 255},
                                     {159, 209, 83, 255},  {120, 190, 255, 255},
                                     {255, 200, 80, 255},  {210, 120, 255, 255}};
        bullet.params.tint = trails[shot];
        // Shots fly nose first along their local -x, their trail behind them.
        bullet.node()->localRotation = std::atan2(dir.y, dir.x) * 180.0f / 3.14159265f - 180.0f;
        // As a child of the bullet, the trail inherits its rotation. The nose points along -x, so
        // the positive x offset puts the trail behind at any flight angle.
        eng::Node* trail = bullet.node()->CreateChild("trail");
        trail->localPosition = {0.45f, 0.0f};
        auto* streak = trail->AddComponent<eng::Sprite>("trail", eng::Vec2{0.9f, 0.3f});
        streak->params.tint = trails[shot];
    }
    PlaceClip("fx_hit", layout.laneWaypoints[17] + eng::Vec2{0.2f, 0.6f}, 0.9f, 0, "hit", 0.3f);
    PlaceClip("fx_death", layout.laneWaypoints[22] + eng::Vec2{0.5f, 0.6f}, 1.3f, 0, "death",
              0.35f);
    Place("coin", layout.laneWaypoints[22] + eng::Vec2{1.2f, 1.0f}, 0.5f);
    Render("art-battlefield.png");
}

TEST_F(ArtShowcaseTest, RendersTheOverlaysAndBanners) {
    const eng::Vec2 slotSize{2.0f, 1.9f};
    const struct {
        const char* clip;
        float progress;
    } unlocks[] = {{"buy", 0.5f},       {"cooldown", 0.3f}, {"done", 0.7f},
                   {"done_idle", 0.0f}, {"open", 1.0f},     {"unlock_now", 0.35f}};
    for (int i = 0; i < 6; ++i) {
        // Three columns and two rows: i = 4 gives column 1 and row 1, so x = 0.0 and y = 7.6 - 2.3
        // = 5.3.
        eng::Vec2 at{-2.7f + 2.7f * (i % 3), 7.6f - 2.3f * (i / 3)};
        // Only the last entry, "unlock_now", lies over slot variant 2; the others lie over variant
        // 1. The slot and its overlay get the same size so that their edges match.
        Place("slot", at, 2.0f, i == 5 ? 2 : 1).params.size = slotSize;
        PlaceClip("slot_fx", at, 2.0f, 0, unlocks[i].clip, unlocks[i].progress).params.size =
            slotSize;
    }
    Place("wave_success", {0.0f, 3.2f}, 1.0f).params.size = {5.0f, 1.6f};
    Place("defeat", {0.0f, 1.2f}, 1.0f).params.size = {5.0f, 1.6f};
    PlaceClip("boss_warning", {0.0f, -1.0f}, 1.0f, 0, "start", 0.5f).params.size = {6.0f, 2.0f};
    // The same banner again at an earlier moment, 0.16 against 0.5, so one image shows two phases
    // of its clip.
    PlaceClip("boss_warning", {0.0f, -3.2f}, 1.0f, 0, "start", 0.16f).params.size = {6.0f, 2.0f};
    for (int i = 0; i < 2; ++i) {
        eng::Vec2 feet{-1.5f + 3.0f * i, -7.2f};
        // Two zombies, variants 3 and 4, stand side by side at x = -1.5 and 1.5. The first carries
        // the stun marker above it, the second the crit marker at its own centre.
        PlaceClip("zombie", feet + eng::Vec2{0.0f, 0.8f}, 1.0f, 3 + i, "walk", 0.3f).params.size = {
            1.4f, 1.6f};
        if (i == 0)
            Place("stun_marker", feet + eng::Vec2{0.0f, 1.6f}, 1.0f).params.size = {0.8f, 0.5f};
        if (i == 1) Place("crit_marker", feet + eng::Vec2{0.0f, 0.8f}, 1.2f);
    }
    eng::Sprite& bound = Place("warn_bound", {0.0f, 0.0f}, 1.0f);
    // A 9:16 portrait rectangle centred on the origin, which surrounds everything placed above it
    // in this test.
    bound.params.size = {10.8f, 19.2f};
    bound.params.tint = eng::Color::White().WithAlpha(0.8f);
    Render("art-overlays.png");
}

}  // namespace
