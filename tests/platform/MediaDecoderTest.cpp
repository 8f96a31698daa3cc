/*
 * Checks the media decoder by encoding small pictures and videos with MediaEncoder and reading
 * them back. Gradient and Tone supply known content, WriteVideo turns them into a file in the
 * test's folder, and the tests then compare size, timing, pixels and sound. The later tests feed
 * in damaged, mislabelled or over-limit files, which must be refused with an error or end early.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/MediaDecoder.h"
#include "platform/MediaEncoder.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

// A picture whose pixels tell where they are, so a decoded copy can be checked exactly.
eng::PixelsPtr Gradient(int width, int height, int shade) {
    // Coordinates times 8 fit a byte up to 31, so the 32-pixel width used here ends at 248 without
    // wrapping. The alpha of 200 reveals a decoder that drops or multiplies in transparency.
    std::vector<uint8_t> rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rgba.insert(rgba.end(), {static_cast<uint8_t>(x * 8), static_cast<uint8_t>(y * 8),
                                     static_cast<uint8_t>(shade), 200});
    return eng::Pixels::Make(width, height, std::move(rgba));
}

// Both channels carry the same sawtooth, rising from -5000 to 4900 in steps of 100 and repeating
// every 100 frames.
eng::PcmClip Tone(double seconds) {
    eng::PcmClip clip;
    clip.channels = 2;
    const size_t frames = static_cast<size_t>(seconds * eng::kAudioSampleRate);
    for (size_t i = 0; i < frames; ++i) {
        const auto value = static_cast<int16_t>((i % 100) * 100 - 5000);
        clip.samples.insert(clip.samples.end(), {value, value});
    }
    return clip;
}

class MediaDecoderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the path, so different tests do not share or delete each
        // other's files.
        folder_ = fs::temp_directory_path() /
                  ("media-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Ten frames a second means that 12 frames last 1.2 seconds. With soundSeconds at 0 the recipe
    // gets no sound at all. A failed write is recorded but does not stop the caller.
    fs::path WriteVideo(const std::string& name, int frames, double soundSeconds) {
        VideoRecipe recipe;
        recipe.width = 32;
        recipe.height = 16;
        recipe.framesPerSecond = 10;
        recipe.frameCount = frames;
        // The shade tells frames apart and reaches 220 for the twelfth, still within a byte.
        recipe.drawFrame = [](int index) { return Gradient(32, 16, index * 20); };
        if (soundSeconds > 0) recipe.sound = Tone(soundSeconds);
        const fs::path file = folder_ / name;
        std::string error;
        EXPECT_TRUE(MediaEncoder::WriteVideo(file, recipe, &error)) << error;
        return file;
    }

    fs::path folder_;
};

TEST_F(MediaDecoderTest, PngDecodesToTheSamePixels) {
    const eng::PixelsPtr original = Gradient(5, 3, 77);
    const fs::path file = folder_ / "icon.png";
    std::string error;
    ASSERT_TRUE(MediaEncoder::WritePng(file, *original, &error)) << error;
    auto decoder = MediaDecoder::Open(file, {}, &error);
    ASSERT_NE(decoder, nullptr) << error;
    EXPECT_EQ(decoder->Width(), 5);
    EXPECT_EQ(decoder->Height(), 3);
    // A still picture has no duration: it gives one frame and then reports the end.
    EXPECT_EQ(decoder->Seconds(), 0.0);
    auto frame = decoder->NextFrame();
    ASSERT_TRUE(frame.has_value());
    // PNG is lossless, so the bytes must match exactly, alpha included.
    EXPECT_EQ(frame->pixels->rgba, original->rgba);
    EXPECT_FALSE(decoder->NextFrame().has_value());
}

TEST_F(MediaDecoderTest, VideoYieldsEveryFrameAtItsTimeAndItsSound) {
    const fs::path file = WriteVideo("clip.mkv", 12, 1.0);
    std::string error;
    auto decoder = MediaDecoder::Open(file, {}, &error);
    ASSERT_NE(decoder, nullptr) << error;
    EXPECT_NEAR(decoder->Seconds(), 1.2, 0.15);
    int count = 0;
    // Starts below zero so that the first frame, at time 0, passes the check for rising times.
    double last = -1.0;
    while (auto frame = decoder->NextFrame()) {
        ASSERT_EQ(frame->pixels->width, 32);
        ASSERT_EQ(frame->pixels->height, 16);
        // The tolerance leaves room for times stored in whole milliseconds.
        EXPECT_NEAR(frame->time, count * 0.1, 1e-3);
        EXPECT_GT(frame->time, last);
        last = frame->time;
        ++count;
    }
    EXPECT_EQ(count, 12);
    const eng::PcmClip sound = MediaDecoder::DecodeSound(file, {});
    EXPECT_EQ(sound.channels, 2);
    EXPECT_NEAR(sound.Seconds(), 1.0, 0.01);
    // A video without sound gives an empty clip.
    EXPECT_EQ(MediaDecoder::DecodeSound(WriteVideo("mute.mkv", 3, 0), {}).samples.size(), 0u);
}

TEST_F(MediaDecoderTest, FilesThatAreNotUsableAreRefused) {
    const fs::path video = WriteVideo("clip.mkv", 12, 0.5);
    std::string bytes;
    {
        std::ifstream in(video, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const auto write = [&](const std::string& name, const std::string& content) {
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the path is returned.
        std::ofstream(folder_ / name, std::ios::binary) << content;
        return folder_ / name;
    };
    MediaLimits small;
    small.maxWidth = 16;
    MediaLimits shortOnly;
    // The clip lasts about 1.2 seconds because of its 12 frames, although its sound is only 0.5
    // seconds long.
    shortOnly.maxSeconds = 0.5;
    struct Case {
        const char* what;
        fs::path file;
        MediaLimits limits;
    };
    // The first three cases carry a media extension but not the content to match, so the name
    // alone must not decide.
    const Case cases[] = {
        {"text named as a picture", write("fake.png", "<html>not a picture</html>"), {}},
        {"empty file", write("empty.mkv", ""), {}},
        {"only the first bytes of a video", write("cut.mkv", bytes.substr(0, 40)), {}},
        {"wider than allowed", video, small},
        {"longer than allowed", video, shortOnly},
        {"missing file", folder_ / "none.png", {}},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(MediaDecoder::Open(c.file, c.limits, &error), nullptr) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST_F(MediaDecoderTest, AVideoCutShortEndsEarlyWithoutFault) {
    const fs::path video = WriteVideo("clip.mkv", 12, 0.5);
    const auto size = fs::file_size(video);
    // Keeps the first two thirds: the start of the file is intact, while the later frames are
    // lost.
    fs::resize_file(video, size * 2 / 3);
    std::string error;
    auto decoder = MediaDecoder::Open(video, {}, &error);
    // Refusing the cut file outright is also acceptable, so only a decoder that did open is tested
    // further.
    if (!decoder) GTEST_SKIP() << "refused at opening: " << error;
    int count = 0;
    while (decoder->NextFrame()) ++count;
    // Reaching this line matters as much as the count: decoding has to stop at the cut instead of
    // failing or looping.
    EXPECT_LT(count, 12);
}

}  // namespace
}  // namespace plat
