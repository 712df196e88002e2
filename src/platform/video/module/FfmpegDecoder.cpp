// The video decoder module: MP4 (any container and codec the installed decoding libraries
// read) to RGBA frames. Built as a shared library of its own and loaded at first use.

#include "platform/video/VideoModuleApi.hpp"

#include <cstdio>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace {

// The state behind the opaque handle of the interface. The pointers start null and are filled step
// by step by openDecoder(), so closeDecoder() can release a half-opened decoder from any of its
// failure exits.
struct Decoder {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;
    double timeBase = 0.0;
    // Set once the end of the file has been signalled to the codec; no more packets are read after
    // that.
    bool drained = false;
    std::int64_t frames = 0;
    double frameRate = 0.0;
};

// A code of 0 means there is no library error to append. snprintf cuts a long message to the
// caller's buffer and still terminates it.
void setError(char* error, int size, const char* what, int code = 0) {
    if (!error || size <= 0) return;
    if (code != 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(code, text, sizeof text);
        std::snprintf(error, static_cast<std::size_t>(size), "%s: %s", what, text);
    } else {
        std::snprintf(error, static_cast<std::size_t>(size), "%s", what);
    }
}

// Each library call here accepts a member that is still null, which the early exits of
// openDecoder() depend on.
void closeDecoder(void* handle) {
    auto* d = static_cast<Decoder*>(handle);
    if (!d) return;
    sws_freeContext(d->scaler);
    av_frame_free(&d->frame);
    av_packet_free(&d->packet);
    avcodec_free_context(&d->codec);
    avformat_close_input(&d->format);
    delete d;
}

void* openDecoder(const char* path, char* error, int errorSize) {
    auto* d = new Decoder;
    int rc = avformat_open_input(&d->format, path, nullptr, nullptr);
    if (rc < 0) {
        setError(error, errorSize, "cannot open", rc);
        closeDecoder(d);
        return nullptr;
    }
    if ((rc = avformat_find_stream_info(d->format, nullptr)) < 0) {
        setError(error, errorSize, "cannot read the streams", rc);
        closeDecoder(d);
        return nullptr;
    }
    const AVCodec* codec = nullptr;
    // Picks the video stream and its codec in one call; a stream without an installed decoder is
    // refused as well.
    d->stream = av_find_best_stream(d->format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (d->stream < 0 || !codec) {
        setError(error, errorSize, "no video stream");
        closeDecoder(d);
        return nullptr;
    }
    AVStream* stream = d->format->streams[d->stream];
    d->codec = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(d->codec, stream->codecpar);
    if ((rc = avcodec_open2(d->codec, codec, nullptr)) < 0) {
        setError(error, errorSize, "cannot open the decoder", rc);
        closeDecoder(d);
        return nullptr;
    }
    // At the upper limit one RGBA frame takes 8192 * 8192 * 4 = 268,435,456 bytes, which still
    // fits an int.
    if (d->codec->width <= 0 || d->codec->height <= 0 || d->codec->width > 8192 || d->codec->height > 8192) {
        setError(error, errorSize, "unusable frame size");
        closeDecoder(d);
        return nullptr;
    }
    d->timeBase = av_q2d(stream->time_base);
    AVRational rate = av_guess_frame_rate(d->format, stream, nullptr);
    // The rate only serves frames without a timestamp, and 30 keeps the division in nextFrame()
    // away from zero.
    d->frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 30.0;
    d->packet = av_packet_alloc();
    d->frame = av_frame_alloc();
    return d;
}

int width(void* handle) { return static_cast<Decoder*>(handle)->codec->width; }
int height(void* handle) { return static_cast<Decoder*>(handle)->codec->height; }

double duration(void* handle) {
    auto* d = static_cast<Decoder*>(handle);
    AVStream* stream = d->format->streams[d->stream];
    // The stream counts in its own time base, the container in units of AV_TIME_BASE, a millionth
    // of a second. An unset duration is negative in the library, so the tests for more than 0 pass
    // over it.
    if (stream->duration > 0) return static_cast<double>(stream->duration) * d->timeBase;
    if (d->format->duration > 0) return static_cast<double>(d->format->duration) / AV_TIME_BASE;
    return 0.0;
}

// Asks the codec for a finished frame first and feeds it one more packet only when it wants input.
// One packet need not yield one frame, so the loop goes on until a frame, the end or an error
// comes out.
int nextFrame(void* handle, std::uint8_t* rgba, double* seconds, char* error, int errorSize) {
    auto* d = static_cast<Decoder*>(handle);
    for (;;) {
        int rc = avcodec_receive_frame(d->codec, d->frame);
        if (rc == 0) {
            std::int64_t pts = d->frame->best_effort_timestamp;
            // A timestamp of 512 in a time base of 1/12800 gives 0.04 s. Without one the count
            // decides: at 25 frames a second the third frame, with frames at 2, lands at 0.08 s.
            double at = pts != AV_NOPTS_VALUE ? static_cast<double>(pts) * d->timeBase
                                              : static_cast<double>(d->frames) / d->frameRate;
            // Dropped frames count too, or the times derived from the count would fall behind.
            ++d->frames;
            if (seconds) *seconds = at;
            if (rgba) {
                int w = d->codec->width, h = d->codec->height;
                // Reuses the scaler while sizes and pixel format stay the same, and replaces it
                // when they change.
                d->scaler = sws_getCachedContext(d->scaler, d->frame->width, d->frame->height,
                                                 static_cast<AVPixelFormat>(d->frame->format), w, h, AV_PIX_FMT_RGBA,
                                                 SWS_BILINEAR, nullptr, nullptr, nullptr);
                if (!d->scaler) {
                    setError(error, errorSize, "cannot convert the frame");
                    av_frame_unref(d->frame);
                    return -1;
                }
                // RGBA is packed, so one plane is enough, and rows follow each other without
                // padding.
                std::uint8_t* planes[4] = {rgba, nullptr, nullptr, nullptr};
                int strides[4] = {w * 4, 0, 0, 0};
                sws_scale(d->scaler, d->frame->data, d->frame->linesize, 0, d->frame->height, planes, strides);
            }
            av_frame_unref(d->frame);
            return 1;
        }
        if (rc == AVERROR_EOF) return 0;
        if (rc != AVERROR(EAGAIN)) {
            setError(error, errorSize, "cannot decode", rc);
            return -1;
        }
        if (d->drained) return 0;
        rc = av_read_frame(d->format, d->packet);
        if (rc == AVERROR_EOF) {
            // The null packet makes the codec give out the frames it still holds back for
            // reordering. Without it the last frames of the file would be lost.
            d->drained = true;
            avcodec_send_packet(d->codec, nullptr);
            continue;
        }
        if (rc < 0) {
            setError(error, errorSize, "cannot read", rc);
            return -1;
        }
        if (d->packet->stream_index == d->stream) rc = avcodec_send_packet(d->codec, d->packet);
        // Released before the result is checked, so the error exit below leaves no packet data
        // behind. Packets of other streams, such as sound, are dropped here as well.
        av_packet_unref(d->packet);
        if (rc < 0 && rc != AVERROR(EAGAIN)) {
            setError(error, errorSize, "bad packet", rc);
            return -1;
        }
    }
}

// The initializers are positional and must keep the member order of VideoModuleApi.
const mrv::VideoModuleApi kApi = {
    mrv::kVideoModuleApiVersion, openDecoder, closeDecoder, width, height, duration, nextFrame};

} // namespace

// C linkage keeps the symbol name equal to kVideoModuleEntry, which the player looks up with
// dlsym().
extern "C" __attribute__((visibility("default"))) const mrv::VideoModuleApi* mrv_video_module_api() { return &kApi; }
