// sproutwar-adkit: makes the companion server's sample house-ad campaigns, one campaign of
// each element type, with their pictures and videos drawn and encoded by our own code.
//
//   sproutwar-adkit --out DIR --base-url URL
//
// writes DIR/files/… (served by `sproutwar-server serve --files DIR/files`) and one
// DIR/campaign-*.json per campaign for `sproutwar-server add-campaign`, whose element
// addresses are URL/files/….
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "apps/sproutwar-adkit/SampleArt.h"
#include "platform/MediaEncoder.h"

namespace {

namespace fs = std::filesystem;

// One row describes one campaign and its media. The file name is used twice, as the name under
// files/ and as the end of the element's address, and the sizes are in pixels.
struct SampleCampaign {
    const char* id;
    const char* type;
    const char* file;
    int width;
    int height;
    bool video;
};

// A new row is all it takes to get another picture or video with its campaign. Ids and file names
// must each be distinct, because outputs are named after them and a repeat would overwrite the
// earlier one.
constexpr SampleCampaign kCampaigns[] = {
    {"sample-icon", "1", "garden-icon.png", 96, 96, false},
    {"sample-vertical-picture", "4", "garden-vertical.png", 270, 480, false},
    {"sample-landscape-picture", "5", "garden-landscape.png", 480, 270, false},
    {"sample-vertical-video", "6", "garden-vertical.mkv", 180, 320, true},
    {"sample-landscape-video", "7", "garden-landscape.mkv", 320, 180, true},
};
constexpr int kVideoFramesPerSecond = 12;
constexpr double kVideoSeconds = 3.0;

bool WriteMedia(const SampleCampaign& sample, const fs::path& file, std::string& error) {
    // A still is drawn at phase 0.3, which puts the sun at x 0.36, left of the sprout.
    if (!sample.video)
        return plat::MediaEncoder::WritePng(
            file, *adkit::DrawGarden(sample.width, sample.height, 0.3), &error);
    plat::VideoRecipe recipe;
    recipe.width = sample.width;
    recipe.height = sample.height;
    recipe.framesPerSecond = kVideoFramesPerSecond;
    // 3.0 seconds at 12 frames a second make 36 frames.
    recipe.frameCount = static_cast<int>(kVideoSeconds * kVideoFramesPerSecond);
    // The lambda holds references to the recipe and the sample, so it may be called only while
    // both are alive, as they are during WriteVideo below.
    recipe.drawFrame = [&](int index) {
        // Dividing by the frame count less one makes the last frame, 35 of 0 to 35, land exactly
        // on phase 1. It needs a video of at least two frames.
        return adkit::DrawGarden(sample.width, sample.height,
                                 static_cast<double>(index) / (recipe.frameCount - 1));
    };
    recipe.sound = adkit::MakeTune(kVideoSeconds);
    return plat::MediaEncoder::WriteVideo(file, recipe, &error);
}

nlohmann::json CampaignDocument(const SampleCampaign& sample, const std::string& baseUrl) {
    // The joining slash is added here, so the base address is expected without one at its end. The
    // explicit array keeps "arrImages" a list although it holds a single element.
    return {{"id", sample.id},
            {"pknId", std::string("org.example.") + sample.id},
            {"targetUrl", std::string("https://example.org/") + sample.id},
            {"time", 1},
            {"arrImages", nlohmann::json::array({{{"type", sample.type},
                                                  {"url", baseUrl + "/files/" + sample.file},
                                                  {"name", sample.file}}})}};
}

int Usage() {
    std::cerr << "usage: sproutwar-adkit --out DIR --base-url URL\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Exactly these four words are accepted, in this order.
    if (args.size() != 4 || args[0] != "--out" || args[2] != "--base-url") return Usage();
    const fs::path out = args[1];
    const std::string baseUrl = args[3];
    // This makes the output folder as well as files/ inside it, and accepts folders that already
    // exist. Both must be there before the writes below.
    fs::create_directories(out / "files");
    for (const SampleCampaign& sample : kCampaigns) {
        std::string error;
        // The media is written before its campaign document, so a failed encoding leaves no new
        // document pointing at it. The first failure ends the run, and the campaigns made before
        // it stay on disk.
        if (!WriteMedia(sample, out / "files" / sample.file, error)) {
            std::cerr << "sproutwar-adkit: " << sample.file << ": " << error << "\n";
            return 1;
        }
        std::ofstream(out / (std::string("campaign-") + sample.id + ".json"))
            << CampaignDocument(sample, baseUrl).dump(2) << "\n";
        std::cout << "made " << sample.id << " (" << sample.file << ")\n";
    }
    return 0;
}
