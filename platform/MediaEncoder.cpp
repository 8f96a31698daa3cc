/*
 * Turns RGBA pictures into PNG files, and drawn frames with optional sound into video files,
 * through FFmpeg's send-and-receive encoders. A video goes through fixed stages: encoders and
 * streams are set up, the file is opened, the header is written, the pictures and then the sound
 * are encoded, and the trailer ends the file. Both tracks share one packet and one routine that
 * drains an encoder and hands its packets to the container. The FFmpeg objects sit in owning
 * pointers, so a return at a failed step frees what was made so far.
 */
#include "platform/MediaEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswscale/swscale.h>
}

#include <cstring>
#include <memory>

namespace plat {

namespace {

// Freeing the format context does not close the file behind `pb`, so that is closed first. `pb` is
// still null when a video fails before its file is opened.
struct OutputCloser {
    void operator()(AVFormatContext* format) const {
        if (format->pb) avio_closep(&format->pb);
        avformat_free_context(format);
    }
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

using Output = std::unique_ptr<AVFormatContext, OutputCloser>;
using Codec = std::unique_ptr<AVCodecContext, CodecFreer>;
using Frame = std::unique_ptr<AVFrame, FrameFreer>;
using Packet = std::unique_ptr<AVPacket, PacketFreer>;

// Returns false so that a caller can set the reason and leave in one statement; `error` may be
// null.
bool Fail(std::string* error, const std::string& reason) {
    if (error) *error = reason;
    return false;
}

// One encoder writing into one stream of the output file.
struct OutStream {
    Codec codec;
    // Owned by the output's format context, not by this struct.
    AVStream* stream = nullptr;
};

// Adds an encoder and its stream to the output, which has to happen before the container's header
// is written. `configure` runs before the encoder is opened, because size, format and time base
// are fixed from then on.
bool AddStream(AVFormatContext& output, AVCodecID id,
               const std::function<void(AVCodecContext&)>& configure, OutStream& out) {
    const AVCodec* encoder = avcodec_find_encoder(id);
    if (!encoder) return false;
    out.codec.reset(avcodec_alloc_context3(encoder));
    out.stream = avformat_new_stream(&output, nullptr);
    if (!out.codec || !out.stream) return false;
    configure(*out.codec);
    // Some containers keep the codec's setup data in their own header instead of in the packets;
    // the encoder must know this before it is opened.
    if (output.oformat->flags & AVFMT_GLOBALHEADER) out.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(out.codec.get(), encoder, nullptr) < 0) return false;
    out.stream->time_base = out.codec->time_base;
    // Copied only after opening, when the encoder has filled in its setup data.
    return avcodec_parameters_from_context(out.stream->codecpar, out.codec.get()) >= 0;
}

// Sends one frame (or the end, for nullptr) and writes every packet the encoder gives back.
bool Encode(AVFormatContext& output, OutStream& out, const AVFrame* frame, AVPacket& packet) {
    if (avcodec_send_frame(out.codec.get(), frame) < 0) return false;
    while (true) {
        const int received = avcodec_receive_packet(out.codec.get(), &packet);
        // EAGAIN means the encoder wants another frame before it gives more, and EOF that it is
        // fully drained after the nullptr frame; both are normal ends of this loop.
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return true;
        if (received < 0) return false;
        // The encoder counts in its own time base, but writing the header may have changed the
        // stream's. With Matroska's milliseconds, picture 3 at 10 frames per second goes from 3 to
        // 300.
        av_packet_rescale_ts(&packet, out.codec->time_base, out.stream->time_base);
        packet.stream_index = out.stream->index;
        // The writer takes over the packet's data and leaves the packet blank, so the same one can
        // receive again.
        if (av_interleaved_write_frame(&output, &packet) < 0) return false;
    }
}

// Draws, converts and encodes the pictures one at a time, so only the current drawing is held
// here. A missing picture or one of another size ends the video as failed, since the scaler reads
// exactly the recipe's width and height.
bool WriteVideoFrames(AVFormatContext& output, OutStream& video, const VideoRecipe& recipe,
                      AVPacket& packet) {
    Frame frame(av_frame_alloc());
    if (!frame) return false;
    frame->format = video.codec->pix_fmt;
    frame->width = recipe.width;
    frame->height = recipe.height;
    if (av_frame_get_buffer(frame.get(), 0) < 0) return false;
    std::unique_ptr<SwsContext, ScaleFreer> scale(
        sws_getContext(recipe.width, recipe.height, AV_PIX_FMT_RGBA, recipe.width, recipe.height,
                       video.codec->pix_fmt, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scale) return false;
    for (int index = 0; index < recipe.frameCount; ++index) {
        eng::PixelsPtr picture = recipe.drawFrame(index);
        if (!picture || picture->width != recipe.width || picture->height != recipe.height)
            return false;
        // The encoder may still hold a reference to the previous picture's buffer; this gives the
        // frame a buffer of its own in that case, so the conversion does not overwrite it.
        if (av_frame_make_writable(frame.get()) < 0) return false;
        const uint8_t* planes[1] = {picture->rgba.data()};
        const int strides[1] = {recipe.width * 4};
        sws_scale(scale.get(), planes, strides, 0, recipe.height, frame->data, frame->linesize);
        // Counted in the encoder's time base of one frame: index 15 at 10 frames per second is due
        // at 1.5 seconds.
        frame->pts = index;
        if (!Encode(output, video, frame.get(), packet)) return false;
    }
    // Encoders can hold packets back; without this flush the last pictures could be lost.
    return Encode(output, video, nullptr, packet);
}

// Cuts the clip into blocks of up to 1024 stereo frames: 2500 frames become 1024, 1024 and 452.
bool WriteSound(AVFormatContext& output, OutStream& audio, const eng::PcmClip& sound,
                AVPacket& packet) {
    constexpr int kChunk = 1024;
    Frame frame(av_frame_alloc());
    if (!frame) return false;
    const size_t frames = sound.Frames();
    for (size_t start = 0; start < frames; start += kChunk) {
        const int count = static_cast<int>(std::min<size_t>(kChunk, frames - start));
        // Drops the last block's buffer and resets the frame's fields, which is why they are all
        // set again for each block.
        av_frame_unref(frame.get());
        frame->format = AV_SAMPLE_FMT_S16;
        frame->nb_samples = count;
        frame->sample_rate = eng::kAudioSampleRate;
        frame->ch_layout = AV_CHANNEL_LAYOUT_STEREO;
        if (av_frame_get_buffer(frame.get(), 0) < 0) return false;
        // Samples are interleaved left and right, so frame 1024 begins at sample 2048, and a full
        // block is 1024 × 2 × 2 = 4096 bytes.
        std::memcpy(frame->data[0], sound.samples.data() + start * 2,
                    static_cast<size_t>(count) * 2 * sizeof(int16_t));
        // The sound's time base is one sample period, so the position in the clip is already the
        // timestamp.
        frame->pts = static_cast<int64_t>(start);
        if (!Encode(output, audio, frame.get(), packet)) return false;
    }
    return Encode(output, audio, nullptr, packet);
}

}  // namespace

bool MediaEncoder::WritePng(const std::filesystem::path& file, const eng::Pixels& pixels,
                            std::string* error) {
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_PNG);
    if (!encoder) return Fail(error, "no PNG encoder");
    Codec codec(avcodec_alloc_context3(encoder));
    Frame frame(av_frame_alloc());
    Packet packet(av_packet_alloc());
    if (!codec || !frame || !packet) return Fail(error, "out of memory");
    codec->width = pixels.width;
    codec->height = pixels.height;
    codec->pix_fmt = AV_PIX_FMT_RGBA;
    // A still picture has no timing, but FFmpeg does not open a video encoder without a time base.
    codec->time_base = AVRational{1, 1};
    if (avcodec_open2(codec.get(), encoder, nullptr) < 0) return Fail(error, "PNG refused");
    frame->format = AV_PIX_FMT_RGBA;
    frame->width = pixels.width;
    frame->height = pixels.height;
    if (av_frame_get_buffer(frame.get(), 0) < 0) return Fail(error, "out of memory");
    // Copied row by row because FFmpeg may pad its rows: `linesize` can be larger than width × 4,
    // while the source rows are tightly packed.
    for (int row = 0; row < pixels.height; ++row)
        std::memcpy(frame->data[0] + static_cast<ptrdiff_t>(row) * frame->linesize[0],
                    pixels.rgba.data() + static_cast<size_t>(row) * pixels.width * 4,
                    static_cast<size_t>(pixels.width) * 4);
    if (avcodec_send_frame(codec.get(), frame.get()) < 0 ||
        avcodec_receive_packet(codec.get(), packet.get()) < 0)
        return Fail(error, "the picture did not encode");
    FILE* out = std::fopen(file.string().c_str(), "wb");
    if (!out) return Fail(error, "cannot create " + file.string());
    const bool written = std::fwrite(packet->data, 1, static_cast<size_t>(packet->size), out) ==
                         static_cast<size_t>(packet->size);
    // Closing comes first so that the file is closed even after a short write; its result counts
    // because buffered bytes may only reach the disk then.
    return (std::fclose(out) == 0 && written) || Fail(error, "cannot write " + file.string());
}

bool MediaEncoder::WriteVideo(const std::filesystem::path& file, const VideoRecipe& recipe,
                              std::string* error) {
    // Even sizes are needed because YUV 4:2:0 keeps one colour sample for each 2 × 2 block of
    // pixels.
    if (recipe.width <= 0 || recipe.height <= 0 || recipe.width % 2 || recipe.height % 2 ||
        recipe.framesPerSecond <= 0 || recipe.frameCount <= 0 || !recipe.drawFrame)
        return Fail(error, "the video's sizes must be even and its frames given");
    AVFormatContext* raw = nullptr;
    // The container is named outright, so the file's extension does not choose it.
    if (avformat_alloc_output_context2(&raw, nullptr, "matroska", file.string().c_str()) < 0)
        return Fail(error, "no Matroska writer");
    Output output(raw);
    Packet packet(av_packet_alloc());
    if (!packet) return Fail(error, "out of memory");
    OutStream video;
    if (!AddStream(
            *output, AV_CODEC_ID_MPEG4,
            [&](AVCodecContext& codec) {
                codec.width = recipe.width;
                codec.height = recipe.height;
                codec.pix_fmt = AV_PIX_FMT_YUV420P;
                codec.time_base = AVRational{1, recipe.framesPerSecond};
                codec.framerate = AVRational{recipe.framesPerSecond, 1};
                // Allows at most one second between key frames, which keeps seeking quick.
                codec.gop_size = recipe.framesPerSecond;
            },
            video))
        return Fail(error, "no MPEG-4 encoder");
    OutStream audio;
    // A clip that is empty or not stereo gives a video without a sound stream.
    const bool withSound = recipe.sound.channels == 2 && !recipe.sound.samples.empty();
    if (withSound && !AddStream(
                         *output, AV_CODEC_ID_PCM_S16LE,
                         [](AVCodecContext& codec) {
                             codec.sample_fmt = AV_SAMPLE_FMT_S16;
                             codec.sample_rate = eng::kAudioSampleRate;
                             codec.ch_layout = AV_CHANNEL_LAYOUT_STEREO;
                             codec.time_base = AVRational{1, eng::kAudioSampleRate};
                         },
                         audio))
        return Fail(error, "no PCM encoder");
    // Opened only once the encoders are accepted, so a refused recipe leaves an existing file of
    // that name untouched.
    if (avio_open(&output->pb, file.string().c_str(), AVIO_FLAG_WRITE) < 0)
        return Fail(error, "cannot create " + file.string());
    if (avformat_write_header(output.get(), nullptr) < 0)
        return Fail(error, "the file's header did not write");
    if (!WriteVideoFrames(*output, video, recipe, *packet))
        return Fail(error, "a frame did not encode");
    if (withSound && !WriteSound(*output, audio, recipe.sound, *packet))
        return Fail(error, "the sound did not encode");
    // Also writes out the packets still queued for interleaving, so it must follow the last
    // encoded block.
    return av_write_trailer(output.get()) >= 0 || Fail(error, "the file did not finish");
}

}  // namespace plat
