// FFmpeg's container, codec, utility and picture-scaling libraries, opened on first use: most runs never
// look at a movie, and loading the libraries with the program (with the hundred codec libraries they bring)
// held 17 MB of memory from start-up. The files that read or write movies call FFmpeg through FFmpeg().
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

// The calls the program makes, each looked up by its name in the opened libraries.
#define ORVALIS_FFMPEG_CALLS(CALL)                                                                           \
    CALL(av_buffer_create)                                                                                   \
    CALL(av_dict_free)                                                                                       \
    CALL(av_dict_set)                                                                                        \
    CALL(av_dict_set_int)                                                                                    \
    CALL(av_frame_alloc)                                                                                     \
    CALL(av_frame_free)                                                                                      \
    CALL(av_frame_get_buffer)                                                                                \
    CALL(av_frame_make_writable)                                                                             \
    CALL(av_frame_unref)                                                                                     \
    CALL(av_free)                                                                                            \
    CALL(av_freep)                                                                                           \
    CALL(av_interleaved_write_frame)                                                                         \
    CALL(av_log_set_level)                                                                                   \
    CALL(av_malloc)                                                                                          \
    CALL(av_opt_set)                                                                                         \
    CALL(av_opt_set_int)                                                                                     \
    CALL(av_packet_alloc)                                                                                    \
    CALL(av_packet_free)                                                                                     \
    CALL(av_packet_rescale_ts)                                                                               \
    CALL(av_packet_unref)                                                                                    \
    CALL(av_read_frame)                                                                                      \
    CALL(av_reduce)                                                                                          \
    CALL(av_write_trailer)                                                                                   \
    CALL(avcodec_alloc_context3)                                                                             \
    CALL(avcodec_find_decoder)                                                                               \
    CALL(avcodec_find_encoder)                                                                               \
    CALL(avcodec_find_encoder_by_name)                                                                       \
    CALL(avcodec_free_context)                                                                               \
    CALL(avcodec_open2)                                                                                      \
    CALL(avcodec_parameters_from_context)                                                                    \
    CALL(avcodec_parameters_to_context)                                                                      \
    CALL(avcodec_receive_frame)                                                                              \
    CALL(avcodec_receive_packet)                                                                             \
    CALL(avcodec_send_frame)                                                                                 \
    CALL(avcodec_send_packet)                                                                                \
    CALL(avformat_alloc_context)                                                                             \
    CALL(avformat_alloc_output_context2)                                                                     \
    CALL(avformat_close_input)                                                                               \
    CALL(avformat_find_stream_info)                                                                          \
    CALL(avformat_free_context)                                                                              \
    CALL(avformat_new_stream)                                                                                \
    CALL(avformat_open_input)                                                                                \
    CALL(avformat_write_header)                                                                              \
    CALL(avio_alloc_context)                                                                                 \
    CALL(avio_closep)                                                                                        \
    CALL(avio_context_free)                                                                                  \
    CALL(avio_open)                                                                                          \
    CALL(sws_alloc_context)                                                                                  \
    CALL(sws_freeContext)                                                                                    \
    CALL(sws_getContext)                                                                                     \
    CALL(sws_init_context)                                                                                   \
    CALL(sws_scale)                                                                                          \
    CALL(sws_scale_frame)

// Holds one typed function pointer per row of the list above, each under the function's own name,
// so a call through the table reads like the plain FFmpeg call with FFmpeg() in front:
// FFmpeg().av_frame_alloc() instead of av_frame_alloc(). A pointer is null until it has been
// filled, and calling a null one is undefined behaviour, which is why readiness has to be asked
// first. Constants, enums and struct layouts still come straight from the included headers at
// compile time, so the libraries opened at run time must be of the same major versions as those
// headers; finding a name does not prove that its structs match.
struct FFmpegCalls {
// Turns one row into one member: CALL(av_malloc) becomes decltype(&::av_malloc) av_malloc =
// nullptr. The type is taken from the FFmpeg header, so arguments and results are checked as for a
// direct call, and a misspelt row, or one the headers do not declare, fails to compile. Because
// decltype never evaluates its operand, naming the function here makes no link-time reference to
// the library. The leading :: is needed since the member has the function's own name: it makes the
// lookup go to the global function and not to the member being declared.
#define ORVALIS_FFMPEG_POINTER(name) decltype(&::name) name = nullptr;
    // Expands the whole list into members, in the order of its rows. The list is the one place to
    // add a call: a new row gives the member here, and any other code that expands the same list
    // picks it up too. Code that calls an FFmpeg function by its plain name bypasses the table and
    // makes the program need that library when it is linked. The same goes for inline helpers in
    // the headers that call library functions themselves, such as av_err2str, which uses
    // av_strerror, a function with no row here. The helper macro is dropped right after, so that
    // it does not leak into files that include this header.
    ORVALIS_FFMPEG_CALLS(ORVALIS_FFMPEG_POINTER)
#undef ORVALIS_FFMPEG_POINTER
};

// Opens the libraries the first time it is asked (from any thread) and answers whether every call was
// found; after false the movie features report that they cannot read or write movies.
bool FFmpegReady();
// The calls; only after FFmpegReady() answered true.
const FFmpegCalls& FFmpeg();
