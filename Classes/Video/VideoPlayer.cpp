// Movie playback into device textures over a GStreamer app sink.
#include "Classes/Video/VideoPlayer.h"

#include "Runtime/Graphics/Device/GfxDeviceBase.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <cmath>
#include <cstdio>

namespace
{
constexpr int kTextureFormatRGBA32 = 4;
// Bounded waits: a file that does not preroll or deliver a frame in this
// time is treated as broken instead of stalling the main thread.
constexpr GstClockTime kPrerollTimeout = 5 * GST_SECOND;
constexpr GstClockTime kFrameTimeout = 2 * GST_SECOND;

// The static runs gst_init_check() once and keeps its answer, so a failed start is not tried
// again.
bool StartGStreamer()
{
    static bool started = gst_init_check(nullptr, nullptr, nullptr);
    return started;
}

std::string PathFromUrl(const std::string& url)
{
    static const std::string scheme = "file://";
    if (url.compare(0, scheme.size(), scheme) == 0)
        return url.substr(scheme.size());
    return url;
}
}

// Makes the two texture IDs between which VideoSamplingSample() alternates. Their contents come
// with the uploads.
void VideoSamplingInit(CMVideoSampling* sampling, GfxDeviceBase& device)
{
    *sampling = CMVideoSampling();
    sampling->glTex[0] = device.CreateTextureID();
    sampling->glTex[1] = device.CreateTextureID();
}

void VideoSamplingRelease(CMVideoSampling* sampling, GfxDeviceBase& device)
{
    // Both IDs are made together, so testing the first is enough. They are zeroed below, which
    // makes a second release do nothing.
    if (sampling->glTex[0] != 0)
    {
        device.DeleteTexture(sampling->glTex[0]);
        device.DeleteTexture(sampling->glTex[1]);
        device.FreeTextureID(sampling->glTex[0]);
        device.FreeTextureID(sampling->glTex[1]);
    }
    sampling->glTex[0] = sampling->glTex[1] = 0;
}

// Uploads into the texture not shown last, then swaps the two. With IDs (7, 8) the frame goes into
// 8 and the pair becomes (8, 7); the next one goes into 7. The texture handed out last is
// therefore not overwritten by the following frame. Answers 0 and leaves the pair alone when the
// input does not fit.
int VideoSamplingSample(CMVideoSampling* sampling, GfxDeviceBase& device, const uint8_t* rgba, size_t size, int width,
    int height)
{
    // Four bytes per pixel: 640 x 480 needs at least 1,228,800 bytes. A shorter buffer would be
    // read past its end by the upload.
    if (rgba == nullptr || width <= 0 || height <= 0 || width > VideoPlayer::kMaxVideoSide ||
        height > VideoPlayer::kMaxVideoSide || size < size_t(width) * size_t(height) * 4)
        return 0;
    int result = sampling->glTex[1];
    device.UploadTexture2D(result, 2, rgba, size_t(width) * height * 4, width, height, kTextureFormatRGBA32, 1, 0, 0, 0);
    device.SetTextureParams(result, 2, 1, 1, 0, false);
    sampling->glTex[1] = sampling->glTex[0];
    sampling->glTex[0] = result;
    return result;
}

int VideoSamplingLastTexture(const CMVideoSampling* sampling)
{
    return sampling->glTex[0];
}

VideoPlayer::VideoPlayer(GfxDeviceBase& device, std::function<double()> clock)
    : m_Device(device), m_Clock(std::move(clock))
{
}

// Deletes textures through the device, so the context must be current.
// MoviePlayerController::Release() sees to that.
VideoPlayer::~VideoPlayer()
{
    unloadPlayer();
}

// A plain path or a file URL passes. Any other text with "://", such as an http URL, does not.
bool VideoPlayer::CanPlayToTexture(const std::string& url)
{
    return url.find("://") == std::string::npos || url.compare(0, 7, "file://") == 0;
}

void VideoPlayer::ReportError(const char* category, const std::string& text, const std::string& reason)
{
    // Lets loadVideo() see whether a cause has already been printed, so it adds its general
    // message only when none was.
    m_Reported = true;
    std::printf("[%s]Error: %s\n", category, text.c_str());
    if (!reason.empty())
        std::printf("%s\n", reason.c_str());
    std::fflush(stdout);
}

// Empties the bus of error messages and answers whether there were any. Only the first is printed,
// as later ones are often consequences of it, but each one popped is owned here and must be freed.
bool VideoPlayer::CheckBus(const char* category)
{
    if (m_Pipeline == nullptr)
        return false;
    GstBus* bus = gst_element_get_bus(m_Pipeline);
    bool failed = false;
    while (GstMessage* message = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR))
    {
        GError* error = nullptr;
        gchar* debug = nullptr;
        gst_message_parse_error(message, &error, &debug);
        if (!failed)
            ReportError(category, error != nullptr ? error->message : "unknown error", debug != nullptr ? debug : "");
        failed = true;
        g_clear_error(&error);
        g_free(debug);
        gst_message_unref(message);
    }
    gst_object_unref(bus);
    return failed;
}

// False means that no pipeline could be set up: an empty URL, no GStreamer or a failed parse. A
// file that cannot be played still gives true, with the error printed and the player unloaded, so
// callers must also ask readyToPlay(). Can block for up to kPrerollTimeout.
bool VideoPlayer::loadVideo(const std::string& url)
{
    unloadPlayer();
    m_Reported = false;
    if (url.empty())
        return false;
    if (!StartGStreamer())
    {
        ReportError("prepareAsset", "GStreamer could not be started");
        return false;
    }
    // The file name is set as a property, never parsed as pipeline text.
    GError* error = nullptr;
    // With sync=false the sink hands out frames as soon as they are decoded, and curFrameTexture()
    // does the timing. With two buffers at most and no dropping, the decoder waits when the queue
    // is full, so no frame is lost and memory stays bounded.
    m_Pipeline = gst_parse_launch("filesrc name=src ! decodebin ! videoconvert ! video/x-raw,format=RGBA ! "
                                  "appsink name=sink sync=false max-buffers=2 drop=false",
        &error);
    // gst_parse_launch() can return a pipeline and an error together, so both are checked and both
    // released.
    if (m_Pipeline == nullptr || error != nullptr)
    {
        ReportError("prepareAsset", error != nullptr ? error->message : "no pipeline");
        g_clear_error(&error);
        if (m_Pipeline != nullptr)
            gst_object_unref(m_Pipeline);
        m_Pipeline = nullptr;
        return false;
    }
    m_Url = url;
    GstElement* source = gst_bin_get_by_name(GST_BIN(m_Pipeline), "src");
    g_object_set(source, "location", PathFromUrl(url).c_str(), nullptr);
    gst_object_unref(source);
    // The lookup returns a reference of its own. This one is kept until unloadPlayer(), while the
    // source's was dropped after use.
    m_Sink = gst_bin_get_by_name(GST_BIN(m_Pipeline), "sink");

    // Going to PAUSED makes the pipeline decode up to its first frame, usually in the background.
    // The state query then waits for the result.
    GstStateChangeReturn change = gst_element_set_state(m_Pipeline, GST_STATE_PAUSED);
    if (change != GST_STATE_CHANGE_FAILURE)
        change = gst_element_get_state(m_Pipeline, nullptr, nullptr, kPrerollTimeout);
    if (CheckBus("prepareAsset") || change == GST_STATE_CHANGE_FAILURE)
    {
        // The failure can come back before its message reaches the bus.
        if (change == GST_STATE_CHANGE_FAILURE && !m_Reported)
            ReportError("prepareAsset", "Item cannot be played", "the file could not be opened or decoded");
        unloadPlayer();
        return true;
    }
    // What is left here is a state change still under way when the wait ran out.
    if (change != GST_STATE_CHANGE_SUCCESS && change != GST_STATE_CHANGE_NO_PREROLL)
    {
        ReportError("prepareAsset", "Item cannot be played", "the file did not preroll in time");
        unloadPlayer();
        return true;
    }
    // The wait is 0 because the pipeline has already prerolled. Looking at this frame does not use
    // it up: the sink delivers it again as the first sample.
    GstSample* preroll = gst_app_sink_try_pull_preroll(GST_APP_SINK(m_Sink), 0);
    GstCaps* caps = preroll != nullptr ? gst_sample_get_caps(preroll) : nullptr;
    GstStructure* structure = caps != nullptr ? gst_caps_get_structure(caps, 0) : nullptr;
    int width = 0, height = 0;
    if (structure == nullptr || !gst_structure_get_int(structure, "width", &width) ||
        !gst_structure_get_int(structure, "height", &height) || width <= 0 || height <= 0 || width > kMaxVideoSide ||
        height > kMaxVideoSide)
    {
        if (preroll != nullptr)
            gst_sample_unref(preroll);
        ReportError("prepareAsset", "Item cannot be played", "no video track of a usable size");
        unloadPlayer();
        return true;
    }
    // The caps belong to the sample, so it is released only after width and height have been read.
    gst_sample_unref(preroll);
    m_VideoWidth = width;
    m_VideoHeight = height;
    gint64 duration = 0;
    // If the duration is unknown, m_Duration stays 0 and the movie ends as soon as the stream runs
    // out of frames.
    if (gst_element_query_duration(m_Pipeline, GST_FORMAT_TIME, &duration) && duration > 0)
        m_Duration = double(duration) / GST_SECOND;
    // Set once the size and duration are in place, because the delegate is called straight away
    // and may read them.
    m_PlayerReady = true;
    if (m_Delegate != nullptr)
        m_Delegate->onPlayerReady();
    return true;
}

// Creates the textures and starts the player's time at 0. Needs a successful loadVideo() and a
// current context.
bool VideoPlayer::playToTexture()
{
    if (!m_PlayerReady)
        return false;
    if (!CanPlayToTexture(m_Url))
    {
        ReportError("prepareReader", "non-file url. no video to texture.");
        return false;
    }
    if (m_SamplingLive)
        VideoSamplingRelease(&m_Sampling, m_Device);
    VideoSamplingInit(&m_Sampling, m_Device);
    m_SamplingLive = true;
    m_ToTexture = true;
    m_Reading = true;
    m_Finished = false;
    m_CurFrameTimestamp = 0;
    // Below the first frame's stamp of 0, so that frame counts as new in curFrameTexture().
    m_LastFrameTimestamp = -1;
    m_CurTime = -1;
    m_TimeBase = 0;
    m_ClockAtPlay = m_Clock();
    m_Rate = true;
    if (gst_element_set_state(m_Pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
    {
        CheckBus("prepareReader");
        m_Reading = false;
        return false;
    }
    return true;
}

// Time runs on the clock passed in, not on the pipeline's. Started at clock 100 and paused at 107,
// the base is 7; resumed at 120, the time at 123 is 7 + 3 = 10.
double VideoPlayer::currentTime() const
{
    return m_Rate ? m_TimeBase + (m_Clock() - m_ClockAtPlay) : m_TimeBase;
}

// Stays true after the last frame, since the end of the movie does not clear m_Rate.
bool VideoPlayer::isPlaying() const
{
    return m_PlayerReady && m_Rate;
}

void VideoPlayer::pause()
{
    if (!isPlaying())
        return;
    // The time has to be taken while m_Rate is still set; afterwards currentTime() would answer
    // the old base. The pipeline itself is not paused: it stalls once the sink's queue is full.
    m_TimeBase = currentTime();
    m_Rate = false;
}

void VideoPlayer::resume()
{
    // Restarting the clock of a running player would throw away the time elapsed since the last
    // start.
    if (!m_PlayerReady || m_Rate)
        return;
    m_ClockAtPlay = m_Clock();
    m_Rate = true;
}

// Goes to whole seconds: 2.4 becomes 2 and 2.5 becomes 3.
void VideoPlayer::seekTo(float seconds)
{
    seekToTimestamp(std::round(double(seconds)));
}

// Also works after the movie has ended, when the textures are gone: they are made again and
// reading restarts. m_Rate is untouched, so a paused player stays paused at the new time.
void VideoPlayer::seekToTimestamp(double seconds)
{
    if (m_Pipeline == nullptr)
        return;
    if (seconds < 0)
        seconds = 0;
    // Both held frames come from before the seek. A kept m_Pending with a later stamp would block
    // the reading loop.
    ReleaseSample();
    ReleasePending();
    if (m_ToTexture && !m_SamplingLive)
    {
        VideoSamplingInit(&m_Sampling, m_Device);
        m_SamplingLive = true;
    }
    // The flush discards frames already queued in the pipeline. The accurate flag asks for the
    // exact position instead of a nearby key frame.
    gst_element_seek_simple(m_Pipeline, GST_FORMAT_TIME, GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
        gint64(seconds * GST_SECOND));
    m_TimeBase = seconds;
    m_ClockAtPlay = m_Clock();
    m_CurFrameTimestamp = seconds;
    m_LastFrameTimestamp = -1;
    // Makes the next curFrameTexture() read again even if the time equals the one it saw last.
    m_CurTime = -1;
    m_Finished = false;
    m_Reading = m_SamplingLive;
}

void VideoPlayer::ReleaseSample()
{
    if (m_Sample != nullptr)
        gst_sample_unref(m_Sample);
    m_Sample = nullptr;
}

void VideoPlayer::ReleasePending()
{
    if (m_Pending != nullptr)
        gst_sample_unref(m_Pending);
    m_Pending = nullptr;
}

namespace
{
// In seconds. A buffer without a valid time stamp gets the fallback, which is the stamp of the
// frame before it.
double Timestamp(GstSample* sample, double fallback)
{
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    return buffer != nullptr && GST_BUFFER_PTS_IS_VALID(buffer) ? double(GST_BUFFER_PTS(buffer)) / GST_SECOND : fallback;
}
}

// The frame shown is the newest one whose time stamp is not later than the
// player's time; the frame after it waits in m_Pending. The last frame stays
// until the clip's duration has passed, then the end is told once.
int VideoPlayer::curFrameTexture()
{
    if (!m_SamplingLive)
        return 0;
    int answer = VideoSamplingLastTexture(&m_Sampling);
    if (m_AudioRouteChanged && !m_Rate)
    {
        resume();
        m_AudioRouteChanged = false;
    }
    const double now = currentTime();
    // A second call at the same time reads nothing and answers the same texture.
    if (now != m_CurTime)
    {
        m_CurTime = now;
        bool failed = false;
        // Frames that are already overdue are passed over without an upload. With stamps 0, 0.04,
        // 0.08 and 0.12 and a time of 0.1, the first three are taken, 0.08 is shown and 0.12
        // waits.
        while (m_Reading)
        {
            if (m_Pending == nullptr)
            {
                m_Pending = gst_app_sink_try_pull_sample(GST_APP_SINK(m_Sink), kFrameTimeout);
                if (m_Pending == nullptr)
                {
                    // No sample can mean an error, the end of the stream or a timeout. Only the
                    // end of the stream is not a failure; reading stops in all three cases.
                    failed = CheckBus("prepareReader");
                    if (!failed && !gst_app_sink_is_eos(GST_APP_SINK(m_Sink)))
                    {
                        ReportError("prepareReader", "no frame in time");
                        failed = true;
                    }
                    m_Reading = false;
                    break;
                }
            }
            const double stamp = Timestamp(m_Pending, m_CurFrameTimestamp);
            if (stamp > now)
                break;
            ReleaseSample();
            // The reference moves from m_Pending to m_Sample, so the pending pointer is cleared
            // without an unref.
            m_Sample = m_Pending;
            m_Pending = nullptr;
            m_CurFrameTimestamp = stamp;
        }
        // A failure ends the movie at once, without waiting for the duration. The delegate gets
        // the same call as for a normal end.
        if (!m_Reading && (failed || now >= m_Duration))
        {
            ReleaseSample();
            VideoSamplingRelease(&m_Sampling, m_Device);
            m_SamplingLive = false;
            if (!m_Finished)
            {
                m_Finished = true;
                if (m_Delegate != nullptr)
                    m_Delegate->onPlayerDidFinishPlayingVideo();
            }
            return 0;
        }
    }
    // Uploads a frame once: after this the two stamps are equal until a later frame is taken.
    if (m_Sample != nullptr && m_LastFrameTimestamp < m_CurFrameTimestamp)
    {
        m_LastFrameTimestamp = m_CurFrameTimestamp;
        GstBuffer* buffer = gst_sample_get_buffer(m_Sample);
        GstMapInfo map;
        if (buffer != nullptr && gst_buffer_map(buffer, &map, GST_MAP_READ))
        {
            const int uploaded =
                VideoSamplingSample(&m_Sampling, m_Device, map.data, map.size, m_VideoWidth, m_VideoHeight);
            // map.data is valid only up to here, so the upload has to come first. If it is
            // refused, the previous texture remains the answer.
            gst_buffer_unmap(buffer, &map);
            if (uploaded == 0)
                ReportError("prepareReader", "frame size does not match the video size");
            else
                answer = uploaded;
        }
    }
    return answer;
}

bool VideoPlayer::setAudioVolume(float /*volume*/)
{
    // Only the video stream is decoded: the mix has no audio inputs to set.
    return m_PlayerReady;
}

// Brings the player back to its unloaded state, also from a load that failed halfway, and does no
// harm on an empty one. The delegate is kept, so loadVideo() can use the player again. Live
// textures need their context current.
void VideoPlayer::unloadPlayer()
{
    ReleaseSample();
    ReleasePending();
    m_ToTexture = false;
    if (m_SamplingLive)
        VideoSamplingRelease(&m_Sampling, m_Device);
    m_SamplingLive = false;
    if (m_Sink != nullptr)
        gst_object_unref(m_Sink);
    m_Sink = nullptr;
    if (m_Pipeline != nullptr)
    {
        // GStreamer requires an element to be in the NULL state before its last reference is
        // dropped. This also stops the streaming threads.
        gst_element_set_state(m_Pipeline, GST_STATE_NULL);
        gst_object_unref(m_Pipeline);
    }
    m_Pipeline = nullptr;
    m_VideoWidth = m_VideoHeight = 0;
    m_Duration = 0;
    m_CurTime = -1;
    m_CurFrameTimestamp = 0;
    m_LastFrameTimestamp = -1;
    m_TimeBase = 0;
    m_Rate = false;
    m_Reading = false;
    m_Finished = false;
    m_PlayerReady = false;
}
