// Plays a movie file frame by frame into a texture of the engine's graphics
// device. Decoding runs through a GStreamer pipeline ending in an app sink
// that hands over RGBA frames; playback time comes from a clock the client
// gives (the application's virtual clock in the shell), so frames are taken
// by presentation time rather than by the wall clock. GStreamer is started
// on the first load only: a player that never plays a video costs nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class GfxDeviceBase;
typedef struct _GstElement GstElement;
typedef struct _GstSample GstSample;

class VideoPlayerDelegate
{
public:
    virtual ~VideoPlayerDelegate() = default;
    virtual void onPlayerReady() {}
    virtual void onPlayerDidFinishPlayingVideo() {}
};

// Frame-to-texture state: frames are copied into two device textures that
// alternate, so the first always holds the newest frame.
struct CMVideoSampling
{
    int glTex[2] = {0, 0};
};

void VideoSamplingInit(CMVideoSampling* sampling, GfxDeviceBase& device);
void VideoSamplingRelease(CMVideoSampling* sampling, GfxDeviceBase& device);
// Uploads one RGBA frame of width x height; answers the texture ID holding
// it, 0 when the frame's size does not match its data.
int VideoSamplingSample(CMVideoSampling* sampling, GfxDeviceBase& device, const uint8_t* rgba, size_t size, int width,
    int height);
int VideoSamplingLastTexture(const CMVideoSampling* sampling);

class VideoPlayer
{
public:
    // `clock` answers seconds; the player's time advances with it while playing.
    VideoPlayer(GfxDeviceBase& device, std::function<double()> clock);
    ~VideoPlayer();
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    // True for file URLs ("file://...") and plain paths.
    static bool CanPlayToTexture(const std::string& url);

    // Opens and prerolls the file (bounded wait); on success the player is
    // ready and the delegate hears onPlayerReady. Answers whether loading
    // started; errors are reported on the standard output.
    bool loadVideo(const std::string& url);
    bool playToTexture();
    bool isPlaying() const;
    void pause();
    void resume();
    void rewind() { seekToTimestamp(0.0); }
    // Whole seconds, rounded: 2.7 seeks to 3.
    void seekTo(float seconds);
    void seekToTimestamp(double seconds);
    // Called once per frame: the texture ID of the frame due at the player's
    // time, 0 when nothing plays to a texture.
    int curFrameTexture();
    bool setAudioVolume(float volume);
    bool readyToPlay() const { return m_PlayerReady; }
    int videoWidth() const { return m_VideoWidth; }
    int videoHeight() const { return m_VideoHeight; }
    double durationSeconds() const { return m_Duration > 0 ? m_Duration : 0.0; }
    double currentTime() const;
    void unloadPlayer();
    // An audio-route change: a stopped player is started again at the next poll.
    void audioRouteChanged() { m_AudioRouteChanged = true; }

    VideoPlayerDelegate* delegate() const { return m_Delegate; }
    void setDelegate(VideoPlayerDelegate* delegate) { m_Delegate = delegate; }

    // Frames larger than this on either side are refused before upload.
    static constexpr int kMaxVideoSide = 8192;

private:
    bool CheckBus(const char* category);
    void ReleaseSample();
    void ReleasePending();
    void ReportError(const char* category, const std::string& text, const std::string& reason = std::string());

    GfxDeviceBase& m_Device;
    std::function<double()> m_Clock;
    VideoPlayerDelegate* m_Delegate = nullptr;
    GstElement* m_Pipeline = nullptr;
    GstElement* m_Sink = nullptr;
    GstSample* m_Sample = nullptr;  // the frame shown
    GstSample* m_Pending = nullptr; // the next frame, not yet due
    CMVideoSampling m_Sampling;
    bool m_SamplingLive = false;
    bool m_ToTexture = false;
    bool m_Reading = false;
    bool m_Finished = false;
    std::string m_Url;
    double m_Duration = 0, m_CurTime = -1, m_CurFrameTimestamp = 0, m_LastFrameTimestamp = -1;
    double m_TimeBase = 0, m_ClockAtPlay = 0;
    bool m_Rate = false;
    int m_VideoWidth = 0, m_VideoHeight = 0;
    bool m_PlayerReady = false;
    bool m_AudioRouteChanged = false;
    bool m_Reported = false; // an error of the current load was reported
};
