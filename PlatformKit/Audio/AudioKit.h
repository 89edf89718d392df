// The audio kit: the system, sounds, channels, channel groups and DSP units
// the engine's audio module plays through. Channels and groups are voices of
// FAudio's graph (source voices into submix voices into the mastering voice on
// SDL's audio device); the DSP units of a group run in one effect of that
// group's submix voice, on the device thread (the kit's mixer thread). Sounds
// are decoded with libsndfile (WAV, Ogg Vorbis, MP3 from memory) or taken as
// raw PCM. No engine dependency.
//
// Results are the kit's integer codes (0 success); ResultText gives their
// texts. Channel handles are a slot plus a generation, so a handle kept past
// its channel's end answers kInvalidHandle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace plat::audio
{
enum Result : int
{
    kOk = 0,
    kErrFileCouldNotSeek = 20,
    kErrFileEof = 22,
    kErrFormat = 25,
    kErrInitialization = 26,
    kErrInitialized = 27,
    kErrInvalidHandle = 36,
    kErrInvalidParam = 37,
    kErrMemory = 43,
    kErrNotReady = 54,
    kErrOutputInit = 60,
    kErrUninitialized = 79,
    kResultCount = 96,
};

// The text of a result code; codes outside the table read "Unknown error.".
const char* ResultText(int code);

// Sound and channel mode bits.
enum Mode : uint32_t
{
    kModeLoopOff = 0x1,
    kModeLoopNormal = 0x2,
    kMode2D = 0x8,
    kMode3D = 0x10,
    kModeSoftware = 0x40,
    kModeCreateStream = 0x80,
    kModeCreateSample = 0x100,
    kModeCreateCompressedSample = 0x200,
    kModeOpenUser = 0x400,
    kModeOpenMemory = 0x800,
    kModeOpenRaw = 0x1000,
    kModeAccurateTime = 0x4000,
    kModeMpegSearch = 0x8000,
    kModeUnicode = 0x1000000,
    kModeIgnoreTags = 0x2000000,
    kMode3DCustomRolloff = 0x4000000,
    kModeOpenMemoryPoint = 0x10000000,
};

// Sound types (the suggested or detected container).
enum SoundType : int
{
    kTypeUnknown = 0,
    kTypeIt = 10,
    kTypeMod = 12,
    kTypeMpeg = 13,
    kTypeOggVorbis = 14,
    kTypeRaw = 16,
    kTypeS3m = 17,
    kTypeWav = 20,
    kTypeXm = 21,
    kTypeAudioQueue = 24,
};

// Sample formats: 1 8-bit, 2 16-bit, 3 24-bit, 4 32-bit PCM, 5 float.
enum SoundFormat : int
{
    kFormatNone = 0,
    kFormatPcm8 = 1,
    kFormatPcm16 = 2,
    kFormatPcm24 = 3,
    kFormatPcm32 = 4,
    kFormatPcmFloat = 5,
};

enum TimeUnit : int
{
    kTimeUnitMs = 1,
    kTimeUnitPcm = 2,
    kTimeUnitPcmBytes = 4,
};

enum DspType : int
{
    kDspUser = 0,
    kDspLowPass = 3,
    kDspHighPass = 5,
    kDspEcho = 6,
    kDspDistortion = 8,
    kDspChorus = 12,
    kDspSfxReverb = 17,
};

// Memory-type bits handed to the hooks with each request.
enum MemoryType : uint32_t
{
    kMemoryNormal = 0,
    kMemoryStreamFile = 1,
    kMemoryStreamDecode = 2,
    kMemorySampleData = 4,
    kMemoryDspBuffer = 8,
};

struct MemoryHooks
{
    void* (*alloc)(size_t size, uint32_t type) = nullptr;
    void* (*realloc)(void* memory, size_t size, uint32_t type) = nullptr;
    void (*free)(void* memory, uint32_t type) = nullptr;
};

class System;
class Sound;
class ChannelGroup;
class DSP;
class Reverb3D;

struct Vector
{
    float x = 0, y = 0, z = 0;
};

// A playing voice; a cheap value that names a slot of its system.
class Channel
{
public:
    Channel() = default;
    Channel(System* system, uint32_t handle) : m_System(system), m_Handle(handle) {}
    explicit operator bool() const { return m_System != nullptr; }
    bool operator==(const Channel& other) const { return m_System == other.m_System && m_Handle == other.m_Handle; }
    uint32_t handle() const { return m_Handle; }

    Result stop();
    Result setPaused(bool paused);
    Result getPaused(bool* paused);
    Result isPlaying(bool* playing);
    Result setVolume(float volume);
    Result getVolume(float* volume);
    Result setPan(float pan);
    Result setFrequency(float frequency);
    Result getFrequency(float* frequency);
    Result setPriority(int priority);
    Result setMute(bool mute);
    Result setMode(uint32_t mode);
    Result getMode(uint32_t* mode);
    Result setChannelGroup(ChannelGroup* group);
    Result getCurrentSound(Sound** sound);
    Result setUserData(void* data);
    Result getUserData(void** data);
    Result setPosition(uint32_t position, int timeUnit);
    Result getPosition(uint32_t* position, int timeUnit);
    // Delay type 1 starts and type 2 ends the channel at a DSP clock.
    Result setDelay(int type, uint64_t clock);
    Result getDelay(int type, uint64_t* clock);
    Result set3DAttributes(const Vector* position, const Vector* velocity);
    Result set3DMinMaxDistance(float minDistance, float maxDistance);
    Result set3DDopplerLevel(float level);
    Result set3DPanLevel(float level);
    // 0 keeps a mono sound's direction, 180 places it in both speakers
    // alike, 360 mirrors it (the direction's pan times cos(spread / 2)).
    Result set3DSpread(float degrees);
    // The cone: full volume within half the inside angle of the orientation,
    // the outside volume beyond half the outside angle, linear between.
    Result set3DConeSettings(float insideAngle, float outsideAngle, float outsideVolume);
    Result set3DConeOrientation(const Vector* orientation);
    // The send to the 3D reverb bus in millibels (0 full, -10000 off).
    Result setReverbRoom(int room);
    // The frequency ratio the Doppler shift gave at the last update (1 for 2D).
    Result getDopplerRatio(float* ratio);
    // The gain the rolloff callback answered at the last update (1 for 2D).
    Result getAudibility(float* gain);
    // The cone's gain at the last update (1 for 2D).
    Result getConeGain(float* gain);

private:
    System* m_System = nullptr;
    uint32_t m_Handle = 0;
};

// The file hooks of a sound whose bytes the caller serves itself (a file
// still arriving). The name given to createSound reaches open unchanged.
// read answers kErrFileEof when it gave fewer bytes than asked because the
// file ends there, and kErrNotReady when the rest has not arrived yet (with
// what it could give).
struct FileHooks
{
    Result (*open)(const char* name, uint64_t* fileSize, void** handle, void** userData) = nullptr;
    Result (*close)(void* handle, void* userData) = nullptr;
    Result (*read)(void* handle, void* buffer, uint32_t size, uint32_t* read, void* userData) = nullptr;
    Result (*seek)(void* handle, uint64_t position, void* userData) = nullptr;
};

// Decoded or raw sample data, or a stream.
struct CreateSoundInfo
{
    int size = sizeof(CreateSoundInfo);
    uint32_t length = 0; // bytes of the memory data, or of a user sound
    uint32_t fileOffset = 0;
    int numChannels = 0;
    int defaultFrequency = 0;
    int format = kFormatNone;
    int suggestedSoundType = kTypeUnknown;
    int decodeBufferSize = 0;
    void* userData = nullptr;
    // User sounds pull their samples through these.
    Result (*pcmReadCallback)(Sound* sound, void* data, unsigned int bytes) = nullptr;
    Result (*pcmSetPosCallback)(Sound* sound, int subsound, unsigned int position, int timeUnit) = nullptr;
    // With kModeCreateStream and an open hook: an MPEG stream read through
    // the hooks as its bytes arrive, decoded in System::update. Creation
    // answers kErrNotReady until the bytes give the stream's format.
    FileHooks fileHooks;
};

class Sound
{
public:
    Result release();
    Result getFormat(int* type, int* format, int* channels, int* bits);
    Result getDefaults(float* frequency);
    Result getLength(uint32_t* length, int timeUnit);
    Result getMode(uint32_t* mode);
    Result setMode(uint32_t mode);
    Result setUserData(void* data);
    Result getUserData(void** data);
    // Two regions when the range runs past the end (the second from 0).
    Result lock(uint32_t offset, uint32_t length, void** ptr1, void** ptr2, uint32_t* len1, uint32_t* len2);
    Result unlock(void* ptr1, void* ptr2, uint32_t len1, uint32_t len2);

    // Kit internals.
    System* system = nullptr;
    uint32_t mode = 0;
    int type = kTypeUnknown;
    int format = kFormatPcmFloat;
    int channels = 0;
    int bits = 32;
    float frequency = 0;
    uint64_t frames = 0;
    std::vector<float> pcm; // interleaved, float
    void* userData = nullptr;
    // A stream read through file hooks: its decoded pieces, never moved
    // while a voice may read them.
    struct Stream;
    std::unique_ptr<Stream> stream;
    ~Sound();
};

class DSP
{
public:
    // A user unit's read callback: in and out hold length frames of channels
    // interleaved floats.
    using ReadCallback = Result (*)(DSP* dsp, float* in, float* out, unsigned int length, int channels);

    Result release();
    Result setBypass(bool bypass);
    Result getBypass(bool* bypass);
    Result setActive(bool active);
    Result getActive(bool* active);
    Result setParameter(int index, float value);
    Result getParameter(int index, float* value);
    Result remove();
    Result setUserData(void* data);
    Result getUserData(void** data);
    int getType() const { return m_Type; }

    // Kit internals.
    DSP(System* system, int type, ReadCallback read);
    ~DSP();
    void process(float* buffer, unsigned int frames, int channels, int rate);
    System* m_System;
    int m_Type;
    ReadCallback m_Read;
    void* m_UserData = nullptr;
    bool m_Bypass = false;
    bool m_Active = true;
    float m_Params[16] = {};
    ChannelGroup* m_Group = nullptr;
    struct State;
    std::unique_ptr<State> m_State;
};

class ChannelGroup
{
public:
    Result release();
    Result addGroup(ChannelGroup* child);
    Result setVolume(float volume);
    Result getVolume(float* volume);
    Result setPaused(bool paused);
    Result setMute(bool mute);
    // Appends the unit to this group's chain (leaving any chain it was in).
    Result addDSP(DSP* dsp);
    Result getName(std::string* name);
    // The newest count samples of one channel of this group's output
    // (master: the final mix), at most 8192. A group other than the master
    // keeps its output from the first such request on.
    Result getWaveData(float* out, int count, int channel);
    // The magnitudes of count bins (a power of two, 64..8192) spread evenly
    // from 0 Hz to half the output rate, over the newest 2 x count samples
    // under the window (0 rectangular, 1 triangle, 2 Hamming, 3 Hann,
    // 4 Blackman, 5 Blackman-Harris); a full-scale sine peaks near 1.
    Result getSpectrum(float* out, int count, int channel, int window);

    // Kit internals.
    System* system = nullptr;
    std::string name;
    ChannelGroup* parent = nullptr;
    std::vector<ChannelGroup*> children;
    std::vector<DSP*> units; // under the system's DSP lock
    float volume = 1;
    bool paused = false;
    bool mute = false;
    void* voice = nullptr; // the submix voice
    void* effect = nullptr; // the chain effect on it
    // The ring of the newest output frames (interleaved), under the lock.
    std::vector<float> history;
    size_t historyCursor = 0;
};

// The reverb environment record: the layout the engine's presets are kept in.
struct ReverbProperties
{
    int instance = 0;
    int environment = -1;
    float environmentDiffusion = 1;
    int room = -10000;
    int roomHF = 0;
    int roomLF = 0;
    float decayTime = 1;
    float decayHFRatio = 0.5f;
    float decayLFRatio = 1;
    int reflections = -10000;
    float reflectionsDelay = 0.02f;
    int reverb = 0;
    float reverbDelay = 0.04f;
    float modulationTime = 0.25f;
    float modulationDepth = 0;
    float hfReference = 5000;
    float lfReference = 250;
    float diffusion = 100;
    float density = 100;
    uint32_t flags = 0;
};
static_assert(sizeof(ReverbProperties) == 80, "the reverb record is 80 bytes");

// A 3D reverb: a spherical environment every channel sending to the reverb
// bus is heard in. Its weight is 1 while the listener is within the minimum
// distance of it and falls linearly to 0 at the maximum distance; the wet
// outputs of overlapping reverbs add up by weight. Room -10000 is silent.
class Reverb3D
{
public:
    Result release();
    Result set3DAttributes(const Vector* position, float minDistance, float maxDistance);
    Result get3DAttributes(Vector* position, float* minDistance, float* maxDistance);
    Result setProperties(const ReverbProperties* properties);
    Result getProperties(ReverbProperties* properties);
    Result setActive(bool active);
    Result getActive(bool* active);
    // The weight the last update gave the listener's position.
    Result getWeight(float* weight);

    // Kit internals.
    explicit Reverb3D(System* system);
    ~Reverb3D();
    System* m_System;
    Vector m_Position;
    float m_MinDistance = 0, m_MaxDistance = 0;
    ReverbProperties m_Properties;
    bool m_Active = true;
    float m_Weight = 0;
    std::unique_ptr<DSP> m_Unit; // the environment, wet only
    std::vector<float> m_Scratch;
};

using RolloffCallback = float (*)(Channel channel, float distance);
// System callback types.
constexpr int kCallbackDeviceListChanged = 0;
using SystemCallback = Result (*)(System* system, int type, void* data1, void* data2);

// Names the SDL audio driver the output opens unless the environment names
// one (SDL_AUDIODRIVER). It is SDL's own setting, so the environment, which
// other threads may be reading, stays as it is.
void SetDefaultOutputDriver(const char* name);

class System
{
public:
    static Result create(System** system, const MemoryHooks* hooks = nullptr);
    Result release();

    Result getNumDrivers(int* count);
    Result getDriver(int* driver);
    Result setDriver(int driver);
    Result getDriverCaps(int driver, uint32_t* caps, int* minFrequency, int* speakerMode);
    Result setOutput(int output);
    Result setSpeakerMode(int mode);
    Result getSpeakerMode(int* mode);
    Result setSoftwareFormat(int rate, int format, int outputChannels, int maxInputChannels, int resampler);
    Result getSoftwareFormat(int* rate, int* format, int* outputChannels, int* maxInputChannels);
    Result setDSPBufferSize(unsigned int length, int count);
    Result getDSPBufferSize(unsigned int* length, int* count);
    Result setStreamBufferSize(unsigned int size, int unit);
    Result setCallback(SystemCallback callback);
    Result set3DRolloffCallback(RolloffCallback callback);
    Result set3DSettings(float dopplerScale, float distanceFactor, float rolloffScale);
    Result set3DListenerAttributes(int listener, const Vector* position, const Vector* velocity, const Vector* forward,
        const Vector* up);
    Result init(int maxChannels, uint32_t flags, void* driverData);
    Result close();
    // Per frame: forgets ended channels, runs the rolloff of 3D channels;
    // once a second looks at the output device list and, when its count
    // changed, calls the system callback with kCallbackDeviceListChanged.
    Result update();
    // What the kit does when the output device list changes: the system
    // callback's answer (0 without a callback). The shell may call it when
    // it hears of a change itself.
    Result deviceListChanged();

    Result createSound(const char* nameOrData, uint32_t mode, CreateSoundInfo* info, Sound** sound);
    Result createChannelGroup(const char* name, ChannelGroup** group);
    Result getMasterChannelGroup(ChannelGroup** group);
    Result createDSPByType(int type, DSP** dsp);
    Result createDSP(DSP::ReadCallback read, void* userData, DSP** dsp);
    // A 3D reverb; the first one opens the reverb bus every channel whose
    // reverb room is above -10000 sends to.
    Result createReverb(Reverb3D** reverb);
    Result playSound(int channelIndex, Sound* sound, bool paused, Channel* channel);
    // A channel whose sound is what the unit writes over silence (stereo, at
    // the output rate), for as long as the channel plays. Releasing the unit
    // ends its channels.
    Result playDSP(int channelIndex, DSP* dsp, bool paused, Channel* channel);
    Result getDSPClock(uint64_t* clock);
    Result getChannelsPlaying(int* count);

    // Start and stop hooks of the mixer thread (run on that thread).
    void setMixerThreadHooks(std::function<void()> onStart, std::function<void()> onStop);

    // Kit internals, shared with the objects above.
    struct Impl;
    Impl* impl() const { return m_Impl.get(); }
    ~System();

private:
    System();
    std::unique_ptr<Impl> m_Impl;
};
}
