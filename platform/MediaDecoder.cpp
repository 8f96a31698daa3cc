/*
 * Decodes pictures and video into RGBA frames, and sound into 16-bit stereo samples, with the
 * FFmpeg libraries. Both paths open the file through OpenBest, then loop: ask the decoder for a
 * frame, and feed it one more packet whenever it wants input. Open checks size and length against
 * the limits before any frame is handed out, and NextFrame then delivers one picture per call
 * until it returns nullopt. DecodeSound is independent of that state: it opens the file anew and
 * returns the whole clip at once. Library objects sit in owning pointers, so early returns release
 * them.
 */
#include "platform/MediaDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <mutex>
#include <vector>

#include "engine/Log.h"

namespace plat {

namespace {

// FFmpeg's free functions take the address of a pointer and null it; here that is the deleter's
// own parameter.
struct FormatCloser {
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
struct CodecFreer {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScaleFreer {
    void operator()(SwsContext* scale) const { sws_freeContext(scale); }
};
struct ResampleFreer {
    void operator()(SwrContext* resample) const { swr_free(&resample); }
};

using Format = std::unique_ptr<AVFormatContext, FormatCloser>;
using Codec = std::unique_ptr<AVCodecContext, CodecFreer>;
using Frame = std::unique_ptr<AVFrame, FrameFreer>;
using Packet = std::unique_ptr<AVPacket, PacketFreer>;

// The libraries' own messages about a broken file would fill the terminal; the decoder
// reports its refusals itself.
void QuietLibraries() {
    // The log level is global to the process, so setting it once is enough, whichever thread comes
    // first.
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_FATAL); });
}

// Returns a null pointer constant, so a function returning a unique_ptr can set the reason and
// refuse in one statement.
std::nullptr_t Refuse(std::string* error, const std::string& reason) {
    if (error) *error = reason;
    return nullptr;
}

// An opened stream of one kind with its decoder.
struct OpenStream {
    Format format;
    Codec codec;
    int index = -1;
};

// On failure the reason goes to `error`, if given, and everything opened so far is released.
std::optional<OpenStream> OpenBest(const std::filesystem::path& file, AVMediaType type,
                                   std::string* error) {
    QuietLibraries();
    AVFormatContext* raw = nullptr;
    // On failure avformat_open_input leaves no context behind, so `raw` gets its owner only after
    // success.
    if (avformat_open_input(&raw, file.string().c_str(), nullptr, nullptr) < 0) {
        if (error) *error = "not a picture or video file";
        return std::nullopt;
    }
    OpenStream open;
    open.format.reset(raw);
    if (avformat_find_stream_info(raw, nullptr) < 0) {
        if (error) *error = "its streams cannot be read";
        return std::nullopt;
    }
    const AVCodec* decoder = nullptr;
    // Picks the stream of the wanted kind and also names its decoder. A negative index means there
    // is no such stream or no decoder for it.
    open.index = av_find_best_stream(raw, type, -1, -1, &decoder, 0);
    if (open.index < 0 || !decoder) {
        if (error)
            *error = type == AVMEDIA_TYPE_VIDEO ? "it holds no picture" : "it holds no sound";
        return std::nullopt;
    }
    open.codec.reset(avcodec_alloc_context3(decoder));
    // The stream's parameters have to be copied into the context before the decoder is opened,
    // because opening relies on them.
    if (!open.codec ||
        avcodec_parameters_to_context(open.codec.get(), raw->streams[open.index]->codecpar) < 0 ||
        avcodec_open2(open.codec.get(), decoder, nullptr) < 0) {
        if (error) *error = "no decoder for it";
        return std::nullopt;
    }
    return open;
}

// Durations count in units of AV_TIME_BASE, a millionth of a second: 2500000 gives 2.5. An unknown
// duration is negative and gives 0.
double FileSeconds(const AVFormatContext& format) {
    return format.duration > 0 ? static_cast<double>(format.duration) / AV_TIME_BASE : 0.0;
}

// FFmpeg reads single images with "image2" or with a reader per format, such as "png_pipe".
bool IsPictureReader(const AVFormatContext& format) {
    const std::string name = format.iformat->name;
    return name == "image2" || name.ends_with("_pipe");
}

// Feeds the decoder the next packet of its stream, or the end of the file once; false when
// there is nothing more to feed.
bool FeedNextPacket(OpenStream& open, AVPacket& packet, bool& sentEnd) {
    if (sentEnd) return false;
    // Packets of other streams, such as the sound beside a video, are read and dropped until one
    // of ours comes up.
    while (av_read_frame(open.format.get(), &packet) >= 0) {
        const bool ours = packet.stream_index == open.index;
        const int sent = ours ? avcodec_send_packet(open.codec.get(), &packet) : 0;
        // Must happen for every packet, ours or not, before the next read reuses the structure;
        // the decoder holds its own reference to what it still needs.
        av_packet_unref(&packet);
        if (ours) return sent >= 0 || sent == AVERROR(EAGAIN);
    }
    // A null packet tells the decoder that the input is over, so it hands out the frames it was
    // still holding back. Returning true lets the caller collect them.
    avcodec_send_packet(open.codec.get(), nullptr);
    sentEnd = true;
    return true;
}

}  // namespace

// Everything one open video needs between calls to NextFrame; the frame and packet are reused for
// each picture.
struct MediaDecoder::State {
    OpenStream video;
    Frame frame{av_frame_alloc()};
    Packet packet{av_packet_alloc()};
    std::unique_ptr<SwsContext, ScaleFreer> scale;
    MediaLimits limits;
    double seconds = 0.0;
    // Seconds per timestamp tick, as set by the stream.
    double timeBase = 0.0;
    bool sentEnd = false;
    int framesOut = 0;
};

MediaDecoder::MediaDecoder(std::unique_ptr<State> state) : state_(std::move(state)) {}
// Defined here, where State is complete, because destroying the owning pointer needs the full
// type.
MediaDecoder::~MediaDecoder() = default;

std::unique_ptr<MediaDecoder> MediaDecoder::Open(const std::filesystem::path& file,
                                                 const MediaLimits& limits, std::string* error) {
    std::optional<OpenStream> video = OpenBest(file, AVMEDIA_TYPE_VIDEO, error);
    if (!video) return nullptr;
    const AVCodecParameters& parameters = *video->format->streams[video->index]->codecpar;
    // These sizes come from the stream's parameters, so an oversized file is refused before
    // NextFrame allocates any pixels. A size equal to the limit passes.
    if (parameters.width <= 0 || parameters.height <= 0 || parameters.width > limits.maxWidth ||
        parameters.height > limits.maxHeight)
        return Refuse(error, "its pictures are " + std::to_string(parameters.width) + " x " +
                                 std::to_string(parameters.height) + " pixels");
    const double seconds = FileSeconds(*video->format);
    if (seconds > limits.maxSeconds)
        return Refuse(error, "it lasts " + std::to_string(seconds) + " s");
    auto state = std::make_unique<State>();
    // State's initializers allocate both, and either may be null when memory runs out.
    if (!state->frame || !state->packet) return Refuse(error, "out of memory");
    // Read before the next line, which moves the format out of `video` and leaves it null.
    state->timeBase = av_q2d(video->format->streams[video->index]->time_base);
    state->video = std::move(*video);
    state->limits = limits;
    // A single picture reports the length of one frame; it has no time to play. Picture
    // files are read by FFmpeg's image readers, while a video's container (Matroska, for one)
    // often does not tell its frame count.
    state->seconds = IsPictureReader(*state->video.format) ? 0.0 : seconds;
    return std::unique_ptr<MediaDecoder>(new MediaDecoder(std::move(state)));
}

int MediaDecoder::Width() const {
    return state_->video.codec->width;
}

int MediaDecoder::Height() const {
    return state_->video.codec->height;
}

double MediaDecoder::Seconds() const {
    return state_->seconds;
}

std::optional<MediaFrame> MediaDecoder::NextFrame() {
    State& s = *state_;
    while (true) {
        // Frames are collected before more input is fed, because one packet may yield no frame yet
        // or several.
        const int received = avcodec_receive_frame(s.video.codec.get(), s.frame.get());
        if (received == 0) break;
        // AVERROR(EAGAIN) means the decoder wants input. The normal end of the stream returns
        // quietly; any other error also ends the call, with a log line.
        if (received != AVERROR(EAGAIN)) {
            if (received != AVERROR_EOF) eng::LogWarning("Media: a frame failed to decode");
            return std::nullopt;
        }
        if (!FeedNextPacket(s.video, *s.packet, s.sentEnd)) return std::nullopt;
    }
    const AVFrame& frame = *s.frame;
    // Checked again for each frame, since a stream can change its picture size midway and the
    // buffer below is sized from the frame.
    if (frame.width <= 0 || frame.height <= 0 || frame.width > s.limits.maxWidth ||
        frame.height > s.limits.maxHeight) {
        eng::LogWarning("Media: a frame is larger than its file said");
        return std::nullopt;
    }
    // sws_getCachedContext reuses the old converter if the size and format still match, or else
    // frees it and makes a new one. It therefore takes over the released pointer, and reset stores
    // whichever comes back. Source and target sizes are equal, so just the pixel format changes.
    s.scale.reset(sws_getCachedContext(
        s.scale.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
        frame.width, frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!s.scale) {
        eng::LogWarning("Media: the frame's pixel format cannot be converted");
        return std::nullopt;
    }
    // The first factor is widened so the product is computed in size_t: 1920 x 1080 needs 8294400
    // bytes.
    std::vector<uint8_t> rgba(static_cast<size_t>(frame.width) * frame.height * 4);
    // RGBA is packed into a single plane, so the other three stay null. Rows follow each other
    // without padding: 7680 bytes each at a width of 1920.
    uint8_t* planes[4] = {rgba.data(), nullptr, nullptr, nullptr};
    int strides[4] = {frame.width * 4, 0, 0, 0};
    sws_scale(s.scale.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
    MediaFrame out;
    out.pixels = eng::Pixels::Make(frame.width, frame.height, std::move(rgba));
    const int64_t stamp = frame.best_effort_timestamp;
    // Ticks times the time base: stamp 180000 at 1/90000 s per tick is 2.0 s. A frame without a
    // timestamp gets 0.
    out.time = stamp == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(stamp) * s.timeBase;
    ++s.framesOut;
    // Gives the picture's buffers back; the pixels in `out` are a separate copy.
    av_frame_unref(s.frame.get());
    return out;
}

// Every failure before the loop returns an empty clip, which is also what a file without sound
// gives. A decoding error later on keeps the samples collected so far.
eng::PcmClip MediaDecoder::DecodeSound(const std::filesystem::path& file,
                                       const MediaLimits& limits) {
    eng::PcmClip clip;
    clip.channels = 2;
    std::string error;
    std::optional<OpenStream> audio = OpenBest(file, AVMEDIA_TYPE_AUDIO, &error);
    if (!audio) return clip;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext* raw = nullptr;
    // Output settings come first, then those of the input: whatever the file holds becomes
    // interleaved 16-bit stereo at the engine's rate.
    if (swr_alloc_set_opts2(&raw, &stereo, AV_SAMPLE_FMT_S16, eng::kAudioSampleRate,
                            &audio->codec->ch_layout, audio->codec->sample_fmt,
                            audio->codec->sample_rate, 0, nullptr) < 0 ||
        swr_init(raw) < 0) {
        // The resampler has no owner yet at this point, so it is freed by hand; swr_free accepts
        // null if the allocation itself failed.
        swr_free(&raw);
        eng::LogWarning("Media: the sound cannot be resampled");
        return clip;
    }
    std::unique_ptr<SwrContext, ResampleFreer> resample(raw);
    Frame frame(av_frame_alloc());
    Packet packet(av_packet_alloc());
    if (!frame || !packet) return clip;
    // Counts single values, two per moment of stereo sound: 10 s at a rate of 44100 would be
    // 882000.
    const size_t mostSamples = static_cast<size_t>(limits.maxSeconds * eng::kAudioSampleRate) * 2;
    bool sentEnd = false;
    auto append = [&](const uint8_t** input, int inputSamples) {
        // An upper bound per channel that includes samples the resampler still holds from earlier
        // calls, so the buffer is large enough for the conversion.
        const int room = swr_get_out_samples(resample.get(), inputSamples);
        if (room <= 0) return;
        std::vector<int16_t> out(static_cast<size_t>(room) * 2);
        uint8_t* planes[1] = {reinterpret_cast<uint8_t*>(out.data())};
        const int got = swr_convert(resample.get(), planes, room, input, inputSamples);
        // `got` is per channel and usually below `room`; only the part actually written is
        // appended, twice `got` values.
        if (got > 0) clip.samples.insert(clip.samples.end(), out.begin(), out.begin() + got * 2);
    };
    while (clip.samples.size() < mostSamples) {
        const int received = avcodec_receive_frame(audio->codec.get(), frame.get());
        if (received == 0) {
            // extended_data points to all channel planes, including those beyond the eight that
            // `data` has room for.
            append(const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
            av_frame_unref(frame.get());
            continue;
        }
        // Leaves the loop at the end of the stream, on a decoding error, or when nothing more can
        // be fed.
        if (received != AVERROR(EAGAIN) || !FeedNextPacket(*audio, *packet, sentEnd)) break;
    }
    // A null input drains the tail that the resampler keeps back for its filter; without it the
    // last moments of sound would be missing.
    append(nullptr, 0);
    // Samples are appended a whole frame at a time, so the last one or the drained tail can
    // overshoot the limit.
    if (clip.samples.size() > mostSamples) clip.samples.resize(mostSamples);
    return clip;
}

}  // namespace plat
