/*
 * Plays effects and music through SDL_mixer by wrapping PCM in an in-memory WAV and letting the
 * mixer load it. Bank clips are converted at first use and kept by name, while a handed-over
 * stream lives in a single slot that the next music or a stop releases. Mute flags and effect
 * volumes are remembered here and passed to the mixer when a sound starts or a flag changes.
 * Without an open device the mixer is left alone.
 */
#include "backends/sdl2/SdlAudio.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Log.h"

namespace sdlb {

namespace {
constexpr int kChunkFrames = 1024;

// Lowest byte first, whatever the machine's own order: 0x1234 in two bytes becomes 34 12.
void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A RIFF/WAVE image of the clip: the mixer's loaders then convert it to whatever format
// the device opened with.
std::vector<uint8_t> WavBytes(const eng::PcmClip& pcm) {
    const auto dataBytes = static_cast<uint32_t>(pcm.samples.size() * sizeof(int16_t));
    const auto channels = static_cast<uint32_t>(pcm.channels);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    auto tag = [&out](const char* text) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(text[i]));
    };
    tag("RIFF");
    // The RIFF size leaves out the first 8 bytes of the 44-byte header: 1000 samples make 2000
    // data bytes and a size of 2036.
    PutLittleEndian(out, 36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);  // integer PCM
    PutLittleEndian(out, channels, 2);
    PutLittleEndian(out, eng::kAudioSampleRate, 4);
    PutLittleEndian(out, eng::kAudioSampleRate * channels * 2, 4);
    PutLittleEndian(out, channels * 2, 2);
    PutLittleEndian(out, 16, 2);
    tag("data");
    PutLittleEndian(out, dataBytes, 4);
    for (int16_t sample : pcm.samples) PutLittleEndian(out, static_cast<uint16_t>(sample), 2);
    return out;
}

// Clamps, then rounds to the mixer's 0..128 scale: 0.7 gives 89.6 + 0.5, cut to 90.
int MixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

SdlAudio::SdlAudio(eng::SoundBank& bank) : bank_(bank) {
    volumes_.fill(1.0f);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        eng::Log(std::string("No audio device (") + SDL_GetError() + "); sound stays silent");
        return;
    }
    if (Mix_OpenAudio(eng::kAudioSampleRate, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
        eng::Log(std::string("No audio device (") + Mix_GetError() + "); sound stays silent");
        // Balances the successful init above, because the destructor does nothing for a device
        // that never opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kEffectChannels);
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Playback stops first, since the mixer reads the chunks and music bytes while they play; the
    // frees come before the mixer closes.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    ReleaseStream();
    for (auto& [name, stream] : music_) Mix_FreeMusic(stream.music);
    for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::PlayEffect(int channel, const std::string& clip, float volume) {
    if (channel < 0 || channel >= kEffectChannels) {
        eng::LogWarning("No effect channel " + std::to_string(channel) + " for sound \"" + clip +
                        "\"");
        return;
    }
    volumes_[channel] = volume;
    if (!open_) return;
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return;
    ApplyEffectVolume(channel);
    Mix_PlayChannel(channel, chunk, 0);
}

void SdlAudio::StopEffects() {
    if (open_) Mix_HaltChannel(-1);
}

void SdlAudio::PlayMusic(const std::string& clip, bool loop) {
    if (!open_) return;
    Mix_Music* music = Music(clip);
    if (!music) return;
    Mix_VolumeMusic(musicMuted_ ? 0 : MIX_MAX_VOLUME);
    Mix_PlayMusic(music, loop ? -1 : 1);
    // Released only now, when starting the new music has made the mixer let go of the stream. If
    // the clip was not found, the early return leaves the current music playing.
    ReleaseStream();
}

void SdlAudio::PlayMusicStream(const std::string& name, eng::PcmClip clip) {
    if (!open_) return;
    // The old stream must stop before its bytes are replaced below.
    Mix_HaltMusic();
    ReleaseStream();
    stream_.wav = WavBytes(clip);
    stream_.music = Mix_LoadMUS_RW(
        SDL_RWFromConstMem(stream_.wav.data(), static_cast<int>(stream_.wav.size())), 1);
    if (!stream_.music) {
        eng::LogWarning("Cannot play the sound \"" + name + "\": " + Mix_GetError());
        return;
    }
    Mix_VolumeMusic(musicMuted_ ? 0 : MIX_MAX_VOLUME);
    Mix_PlayMusic(stream_.music, 1);
}

void SdlAudio::StopMusic() {
    if (!open_) return;
    Mix_HaltMusic();
    ReleaseStream();
}

// Only once the mixer has let go of the stream: it reads the bytes while it plays.
void SdlAudio::ReleaseStream() {
    if (stream_.music) Mix_FreeMusic(stream_.music);
    stream_ = {};
}

void SdlAudio::SetEffectsMuted(bool muted) {
    effectsMuted_ = muted;
    if (!open_) return;
    for (int channel = 0; channel < kEffectChannels; ++channel) ApplyEffectVolume(channel);
}

void SdlAudio::SetMusicMuted(bool muted) {
    musicMuted_ = muted;
    if (open_) Mix_VolumeMusic(muted ? 0 : MIX_MAX_VOLUME);
}

// volumes_ keeps the asked volume during a mute, so unmuting brings it back.
void SdlAudio::ApplyEffectVolume(int channel) {
    Mix_Volume(channel, effectsMuted_ ? 0 : MixerVolume(volumes_[channel]));
}

const eng::PcmClip* SdlAudio::FindPcm(const std::string& clip) {
    const eng::PcmClip* pcm = bank_.Pcm(clip);
    // insert reports true only for a new name, so a missing clip is logged once and not on every
    // play.
    if (!pcm && reportedMissing_.insert(clip).second)
        eng::LogWarning("No sound named \"" + clip + "\"");
    return pcm;
}

Mix_Chunk* SdlAudio::Chunk(const std::string& clip) {
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
    const eng::PcmClip* pcm = FindPcm(clip);
    if (!pcm) return nullptr;
    // A local buffer is enough: the mixer decodes a chunk into memory of its own while loading.
    std::vector<uint8_t> wav = WavBytes(*pcm);
    Mix_Chunk* chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) eng::LogWarning("Cannot load sound \"" + clip + "\": " + Mix_GetError());
    // A failed load is stored as null too, so it isn't tried or logged again.
    chunks_.emplace(clip, chunk);
    return chunk;
}

Mix_Music* SdlAudio::Music(const std::string& clip) {
    if (auto it = music_.find(clip); it != music_.end()) return it->second.music;
    const eng::PcmClip* pcm = FindPcm(clip);
    if (!pcm) return nullptr;
    // Filled in place, because the music keeps reading wav; a map never moves its elements, so the
    // bytes stay put as more clips are added.
    MusicStream& stream = music_[clip];
    stream.wav = WavBytes(*pcm);
    stream.music = Mix_LoadMUS_RW(
        SDL_RWFromConstMem(stream.wav.data(), static_cast<int>(stream.wav.size())), 1);
    if (!stream.music) eng::LogWarning("Cannot load music \"" + clip + "\": " + Mix_GetError());
    return stream.music;
}

}  // namespace sdlb
