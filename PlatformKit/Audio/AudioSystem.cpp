/*
 * Plays sounds, generated units, group effects and 3D reverbs by building a graph of FAudio voices
 * and steering it from the kit's calls. Each channel is a slot in a fixed array; its source voice
 * feeds a group's submix voice, groups feed their parents up to the master group, and that one
 * feeds the mastering voice. On the mixer thread EngineProcedure starts due slots, mixes a block
 * and advances the clock, while System::update on the caller's side decodes streams, retires
 * finished slots and refreshes the 3D terms. Both sides share one recursive lock. System::init has
 * to succeed before anything plays, and System::update has to be called regularly after it.
 */
#include "PlatformKit/Audio/AudioDecoders.h"
#include "PlatformKit/Audio/AudioKit.h"
#include "PlatformKit/Audio/AudioStream.h"

#include <FAPOBase.h>
#include <FAudio.h>
#include <SDL.h>
#include <kissfft/kiss_fftr.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <list>
#include <thread>

namespace plat::audio
{
namespace
{
constexpr int kMixChannels = 2;
constexpr uint32_t kDefaultRate = 48000;
// A quarter of pi: it turns a pan of -1..1 into an angle of 0..pi/2 through (pan + 1) *
// kPiQuarter.
constexpr float kPiQuarter = 0.785398163f;
// How long a block waits for the kit's lock before it mixes without its
// units and starts: bounded, so a voice call that waits on the device while
// holding the lock cannot deadlock the mixer; two blocks long, so a main
// thread preempted while it holds the lock on a loaded machine does not
// cost a block its filters (3 ms let a filtered tone through unfiltered).
constexpr auto kMixerLockWait = std::chrono::milliseconds(20);

// State of one playing channel. The array is sized in System::init and not resized while the
// engine runs, so a slot's index can be worked out from its address and references to it hold
// across kit calls.
struct ChannelSlot
{
    // Stays within 1..0xFFFF and changes each time the slot is freed, so a handle kept from an
    // earlier sound stops matching once the slot is reused.
    uint32_t generation = 1;
    bool inUse = false;
    FAudioSourceVoice* voice = nullptr;
    // Not owned. The voice reads this sound's samples in place, so Sound::release frees every slot
    // that points here before the sound goes away.
    Sound* sound = nullptr;
    ChannelGroup* group = nullptr;
    float volume = 1, pan = 0, frequency = 0;
    // submitted means buffers have been queued for the current start. A paused slot can be
    // submitted too, and resuming it then needs no new queueing.
    bool paused = true, mute = false, submitted = false;
    uint32_t mode = 0;
    int priority = 128;
    void* userData = nullptr;
    uint32_t position = 0; // PCM frames given before the first start
    // Both are counted on the mixer clock that getDSPClock returns, in output frames, not in
    // frames of the sound.
    uint64_t startClock = 0, endClock = 0;
    bool hasStart = false, hasEnd = false;
    // The handle stops resolving as soon as this is set, but the voice stays until System::update
    // frees the slot.
    bool ended = false;
    Vector position3D, velocity3D;
    float minDistance = 1, maxDistance = 10000, panLevel = 1, spread = 0, doppler = 1;
    // Results of the last Spatialise call, kept so that ApplyVolume and ApplyFrequency can run
    // between updates, for example after a volume change, without working out the geometry again.
    float rolloffGain = 1, pan3D = 0, dopplerRatio = 1;
    int reverbRoom = 0;
    size_t streamNext = 0; // the next piece of a stream to queue
    DSP* playedUnit = nullptr; // the unit whose output this channel plays
    float coneInside = 360, coneOutside = 360, coneOutsideVolume = 1, coneGain = 1;
    Vector coneOrientation;
};

// Length of a group's ring in frames. Recall cannot deliver more than this, so getWaveData and
// getSpectrum cap their requests to it and fill the rest with zeros.
constexpr size_t kHistoryFrames = 8192;
constexpr float kSpeedOfSound = 340.0f;

// One chain effect per group submix voice: runs the group's units in order.
struct ChainEffect
{
    // Has to stay the first member: FAudio hands ChainProcess the effect's base pointer, and
    // ChainProcess casts it straight back to ChainEffect.
    FAPOBase base;
    ChannelGroup* group;
    System::Impl* impl;
    uint32_t rate;
};

// The closing four ones allow exactly one input and one output buffer, so the process functions
// touch just in[0] and out[0]. The default flags permit in-place work, which they rely on: they
// edit the input buffer and never write through the output pointer.
FAPORegistrationProperties g_ChainProperties = {
    {0x6e75, 0x7672, 0x6100, {0x61, 0x75, 0x64, 0x69, 0x6f, 0x63, 0x68, 0x6e}},
    {'c', 'h', 'a', 'i', 'n', 0},
    {0},
    1,
    0,
    FAPOBASE_DEFAULT_FLAG,
    1,
    1,
    1,
    1,
};

// The effect on a channel that plays a unit: the unit writes its block over
// the silence the channel's voice loops.
struct UnitEffect
{
    // First member for the same reason as in ChainEffect: UnitProcess gets this address and casts
    // it back.
    FAPOBase base;
    DSP* unit;
    System::Impl* impl;
    uint32_t rate;
};

FAPORegistrationProperties g_UnitProperties = {
    {0x6e75, 0x7672, 0x6101, {0x61, 0x75, 0x64, 0x69, 0x6f, 0x75, 0x6e, 0x74}},
    {'u', 'n', 'i', 't', 0},
    {0},
    1,
    0,
    FAPOBASE_DEFAULT_FLAG,
    1,
    1,
    1,
    1,
};

// Shared by the whole process rather than held per System. Memory taken through one set of hooks
// has to go back through the same set, so the hooks must stay in place while voices and effects
// made with them live.
MemoryHooks g_Hooks;

// Each of the three wrappers falls back to the C heap by itself. A caller's hook table should
// therefore fill alloc, free and realloc together, or a block from one heap would be handed to the
// other.
void* HookMalloc(size_t size)
{
    return g_Hooks.alloc != nullptr ? g_Hooks.alloc(size, kMemoryNormal) : std::malloc(size);
}
void HookFree(void* p)
{
    if (g_Hooks.free != nullptr)
        g_Hooks.free(p, kMemoryNormal);
    else
        std::free(p);
}
void* HookRealloc(void* p, size_t size)
{
    return g_Hooks.realloc != nullptr ? g_Hooks.realloc(p, size, kMemoryNormal) : std::realloc(p, size);
}
}

// State behind System that the kit's callers and the mixer thread share. While the engine runs,
// the slots and the lists of groups, sounds, units and reverbs change under the lock; the clock
// and the stop flags are atomic because they are used without it.
struct System::Impl
{
    System* self = nullptr;
    FAudio* audio = nullptr;
    FAudioMasteringVoice* master = nullptr;
    bool initialized = false;
    int output = 0;
    int speakerMode = 2;
    uint32_t rate = kDefaultRate;
    unsigned dspLength = 1024;
    int dspCount = 4;
    // Frames in one mixed block. System::init replaces this with the engine's own value and falls
    // back to 480, which is 10 ms at 48000 Hz.
    uint32_t quantum = 480;
    // Held by the mixer for every block and by every kit call: a script unit
    // calling the kit from its own callback re-enters on the same thread.
    // The mixer runs inside the device's callback lock, which FAudio's voice
    // calls from a kit call may wait for; so the mixer waits for this lock a
    // bounded time and otherwise mixes the block without the kit's own steps.
    std::recursive_timed_mutex lock;
    // Whether the block being mixed holds the lock (mixer thread only).
    bool blockLocked = false;
    std::vector<ChannelSlot> slots;
    // The lists hold their objects by pointer, so an address handed to a caller stays the same
    // while other entries come and go.
    std::list<std::unique_ptr<ChannelGroup>> groups;
    std::list<std::unique_ptr<Sound>> sounds;
    std::list<std::unique_ptr<DSP>> dsps;
    ChannelGroup* masterGroup = nullptr;
    // The reverb bus: a group under the master whose chain runs the 3D reverbs.
    ChannelGroup* reverbGroup = nullptr;
    std::list<std::unique_ptr<Reverb3D>> reverbs;
    // Output frames mixed since init. It moves in steps of one quantum, so a reader sees block
    // borders and not positions within a block.
    std::atomic<uint64_t> clock{0};
    std::vector<float> silence;
    RolloffCallback rolloff = nullptr;
    SystemCallback callback = nullptr;
    float dopplerScale = 1, distanceFactor = 1, rolloffScale = 1;
    Vector listenerPosition, listenerVelocity, listenerForward{0, 0, 1}, listenerUp{0, 1, 0};
    std::function<void()> threadStart, threadStop;
    bool threadStarted = false;
    std::thread::id mixerThread;
    // A handshake with System::close: close sets stopRequested, the mixer takes it at its next
    // block, runs the stop hook and then raises stopDone.
    std::atomic<bool> stopRequested{false};
    std::atomic<bool> stopDone{false};
    // The output device count last seen, and when it is looked at next.
    uint32_t deviceCount = 0;
    std::chrono::steady_clock::time_point nextDeviceCheck;

    // Finds the live slot behind a handle, or null for a stale, ended or out-of-range one. The low
    // 16 bits are the index and the high 16 the generation: 0x00030005 is slot 5 in generation 3.
    // The caller must hold the lock for as long as it uses the result.
    ChannelSlot* Slot(uint32_t handle)
    {
        const uint32_t index = handle & 0xFFFF;
        const uint32_t generation = handle >> 16;
        if (index >= slots.size())
            return nullptr;
        ChannelSlot& slot = slots[index];
        if (!slot.inUse || slot.generation != generation || slot.ended)
            return nullptr;
        return &slot;
    }

    // The index has to fit in 16 bits, which the channel limit in System::init guarantees. As the
    // generation is at least 1, the handle of a slot is never 0.
    uint32_t Handle(size_t index) const { return (slots[index].generation << 16) | static_cast<uint32_t>(index); }

    // Ends a channel. The voice is destroyed first because it still reads the sound's samples;
    // after that the fields return to their defaults and the new generation makes old handles
    // stale.
    void FreeSlot(ChannelSlot& slot)
    {
        if (slot.voice != nullptr)
        {
            FAudioSourceVoice_Stop(slot.voice, 0, FAUDIO_COMMIT_NOW);
            FAudioVoice_DestroyVoice(slot.voice);
        }
        // The mask keeps the count within the handle's upper 16 bits. 0xFFFF + 1 wraps to 0 and is
        // replaced by 1.
        const uint32_t generation = (slot.generation + 1) & 0xFFFF;
        slot = ChannelSlot();
        slot.generation = generation == 0 ? 1 : generation;
    }

    // Sends the slot's gain and pan to its voice. It has to run after each change to volume, mute,
    // pan, spread, group or 3D terms, and after ApplySends has connected the outputs, because each
    // matrix is addressed to one connected output.
    void ApplyVolume(ChannelSlot& slot)
    {
        if (slot.voice == nullptr)
            return;
        const bool is3D = (slot.mode & kMode3D) != 0;
        // Mute overrides the gain here and leaves slot.volume alone, so unmuting brings the old
        // volume back.
        const float gain = slot.mute ? 0.0f : slot.volume * (is3D ? slot.rolloffGain * slot.coneGain : 1.0f);
        FAudioVoice_SetVolume(slot.voice, gain, FAUDIO_COMMIT_NOW);
        // Pan: constant power for mono, balance for stereo; the spread draws
        // the direction's pan in towards the middle and past it.
        const float spreadPan = slot.pan3D * std::cos(slot.spread * (kPiQuarter / 90.0f));
        // panLevel blends the plain pan with the listener direction: level 0.5, pan 0 and
        // spreadPan 0.8 give 0.4. In spreadPan a spread of 0 keeps pan3D, 180 degrees gives
        // cos(pi/2) = 0, the middle, and 360 degrees flips the side.
        const float pan = std::clamp(is3D ? (1 - slot.panLevel) * slot.pan + slot.panLevel * spreadPan : slot.pan, -1.0f, 1.0f);
        const int in = slot.sound != nullptr ? slot.sound->channels : 1;
        // Laid out as matrix[in * output + input]. Sixteen floats hold 8 input channels for the 2
        // outputs.
        float matrix[16] = {};
        if (in == 1)
        {
            // A pan of 0 gives pi/4, so both sides get about 0.707 and their squares add up to 1;
            // a pan of -1 gives angle 0, which is left 1 and right 0.
            const float angle = (pan + 1) * kPiQuarter;
            matrix[0] = std::cos(angle);
            matrix[1] = std::sin(angle);
        }
        else
        {
            // The balance lowers just the side it moves away from: a pan of 0.25 gives left 0.75
            // and right 1.
            matrix[0] = pan > 0 ? 1 - pan : 1;
            matrix[1 * in + 1] = pan < 0 ? 1 + pan : 1;
        }
        FAudioVoice_SetOutputMatrix(slot.voice, slot.group != nullptr ? static_cast<FAudioVoice*>(slot.group->voice) : nullptr,
            static_cast<uint32_t>(in), kMixChannels, matrix, FAUDIO_COMMIT_NOW);
        if (SendsToReverb(slot))
        {
            // reverbRoom counts hundredths of a decibel: -2000 gives 10^-1 = 0.1, and values above
            // 0 are capped so the send is no louder than the direct path. The matrix is scaled in
            // place, so the direct output must have been set before this. The voice volume applies
            // to both paths, so mute and rolloff also affect the send.
            const float send = std::pow(10.0f, static_cast<float>(std::min(slot.reverbRoom, 0)) / 2000.0f);
            for (float& m : matrix)
                m *= send;
            FAudioVoice_SetOutputMatrix(slot.voice, static_cast<FAudioVoice*>(reverbGroup->voice),
                static_cast<uint32_t>(in), kMixChannels, matrix, FAUDIO_COMMIT_NOW);
        }
    }

    // Tells whether the slot needs the second output. The default room of 0 counts as sending, so
    // once the bus exists channels feed it unless their room is set to -10000 or lower.
    bool SendsToReverb(const ChannelSlot& slot) const
    {
        return reverbGroup != nullptr && reverbGroup->voice != nullptr && slot.reverbRoom > -10000;
    }

    // Points the channel at its group and, when it sends to it, the reverb bus.
    void ApplySends(ChannelSlot& slot)
    {
        if (slot.voice == nullptr || slot.group == nullptr || slot.group->voice == nullptr)
            return;
        FAudioSendDescriptor send[2] = {{0, static_cast<FAudioVoice*>(slot.group->voice)}, {0, nullptr}};
        uint32_t count = 1;
        // A channel whose own group is the bus already feeds it and must not list it twice.
        if (SendsToReverb(slot) && slot.group != reverbGroup)
            send[count++].pOutputVoice = static_cast<FAudioVoice*>(reverbGroup->voice);
        FAudioVoiceSends sends{count, send};
        FAudioVoice_SetOutputVoices(slot.voice, &sends);
        // The matrices belong to the outputs that were just replaced, so pan and reverb level have
        // to be set again for the new ones.
        ApplyVolume(slot);
    }

    // Keeps the block in the group's ring of newest frames.
    static void Remember(ChannelGroup& group, const float* buffer, uint32_t frames)
    {
        // An empty ring means that nobody has asked for this group's samples. getWaveData and
        // getSpectrum allocate it on first use, so other groups pay nothing here.
        if (group.history.empty())
            return;
        const size_t size = group.history.size();
        for (uint32_t i = 0; i < frames * kMixChannels; ++i)
        {
            group.history[group.historyCursor] = buffer[i];
            group.historyCursor = (group.historyCursor + 1) % size;
        }
    }

    // The newest count frames of one channel of the group's ring.
    static void Recall(const ChannelGroup& group, float* out, size_t count, int channel)
    {
        // count must not exceed the ring's frames; both callers cap it to kHistoryFrames. Remember
        // writes whole frames, so the cursor halves exactly to a frame index.
        const size_t frames = group.history.size() / kMixChannels;
        const size_t newest = group.historyCursor / kMixChannels;
        for (size_t i = 0; i < count; ++i)
        {
            // Adding the ring size before subtracting keeps the unsigned sum from wrapping below
            // zero. With 8192 frames, newest at 100 and a count of 1024, the first read is frame
            // 7268 and the last is (100 + 8192 - 1024 + 1023) % 8192 = 99.
            const size_t frame = (newest + frames - count + i) % frames;
            out[i] = group.history[frame * kMixChannels + static_cast<size_t>(channel)];
        }
    }

    // The bus's input feeds every audible reverb; their wet outputs add up
    // by weight.
    void RunReverbs(float* buffer, uint32_t frames)
    {
        const size_t samples = static_cast<size_t>(frames) * kMixChannels;
        // The buffer is both the input and the place where the outputs are summed, so the input is
        // copied before it is cleared. With no audible reverb the bus comes out silent.
        std::vector<float> input(buffer, buffer + samples);
        std::fill(buffer, buffer + samples, 0.0f);
        for (auto& reverb : reverbs)
        {
            if (!reverb->m_Active || reverb->m_Weight <= 0)
                continue;
            // The unit processes in place, so every reverb gets its own copy of the input and does
            // not hear the ones before it.
            reverb->m_Scratch.assign(input.begin(), input.end());
            reverb->m_Unit->process(reverb->m_Scratch.data(), frames, kMixChannels, static_cast<int>(rate));
            for (size_t i = 0; i < samples; ++i)
                buffer[i] += reverb->m_Weight * reverb->m_Scratch[i];
        }
    }

    void ApplyFrequency(ChannelSlot& slot)
    {
        if (slot.voice == nullptr || slot.sound == nullptr || slot.sound->frequency <= 0)
            return;
        const float doppler = (slot.mode & kMode3D) != 0 ? slot.dopplerRatio : 1.0f;
        // The ratio is relative to the sound's own rate: a channel frequency of 48000 on a 24000
        // Hz sound plays at 2. The upper limit of 8 equals the maximum ratio the source voices are
        // created with; zero or negative frequencies end at the smallest ratio FAudio accepts.
        const float ratio = std::clamp(slot.frequency / slot.sound->frequency * doppler, FAUDIO_MIN_FREQ_RATIO, 8.0f);
        FAudioSourceVoice_SetFrequencyRatio(slot.voice, ratio, FAUDIO_COMMIT_NOW);
    }

    // Queues the sound's data from the stored position, with leading
    // silence when a start falls inside the block.
    void Submit(ChannelSlot& slot, uint32_t silentFrames)
    {
        Sound& sound = *slot.sound;
        // A stopped voice drops its whole queue here, while a running one keeps the buffer it is
        // playing. The callers therefore stop the voice first or have not started it yet.
        FAudioSourceVoice_FlushSourceBuffers(slot.voice);
        if (silentFrames > 0)
        {
            const size_t need = static_cast<size_t>(silentFrames) * sound.channels;
            if (silence.size() < need)
                silence.assign(need, 0.0f);
            FAudioBuffer pad{};
            pad.AudioBytes = static_cast<uint32_t>(need * sizeof(float));
            pad.pAudioData = reinterpret_cast<const uint8_t*>(silence.data());
            FAudioSourceVoice_SubmitSourceBuffer(slot.voice, &pad, nullptr);
        }
        // A stream has no single buffer to submit. It starts at its first piece, and
        // System::update queues further pieces as they are decoded.
        if (sound.stream != nullptr)
        {
            slot.streamNext = 0;
            QueueStream(slot);
            slot.submitted = true;
            return;
        }
        FAudioBuffer buffer{};
        buffer.Flags = FAUDIO_END_OF_STREAM;
        buffer.AudioBytes = static_cast<uint32_t>(sound.pcm.size() * sizeof(float));
        // FAudio reads the samples where they are and takes no copy, so sound.pcm must not move or
        // be freed while this buffer is queued.
        buffer.pAudioData = reinterpret_cast<const uint8_t*>(sound.pcm.data());
        const uint32_t frames = static_cast<uint32_t>(sound.frames);
        // An empty sound is tested first because frames - 1 would wrap to a huge number; otherwise
        // the start is held to the last frame at most.
        buffer.PlayBegin = frames == 0 ? 0 : std::min(slot.position, frames - 1);
        if ((slot.mode & kModeLoopNormal) != 0 && frames > 0)
        {
            buffer.LoopBegin = 0;
            buffer.LoopLength = frames;
            buffer.LoopCount = FAUDIO_LOOP_INFINITE;
            // A loop region must hold the play start.
            buffer.PlayLength = 0;
        }
        // Nothing is queued for an empty sound, but the slot still counts as submitted.
        // System::update then finds an empty queue and ends the channel.
        if (frames > 0)
            FAudioSourceVoice_SubmitSourceBuffer(slot.voice, &buffer, nullptr);
        slot.submitted = true;
    }

    // Queues the stream's pieces decoded since the last call; a looping
    // stream that has ended starts over once its queue runs low.
    void QueueStream(ChannelSlot& slot)
    {
        Sound::Stream& stream = *slot.sound->stream;
        // The rewind needs a fully decoded stream whose pieces have all been queued. Waiting until
        // fewer than four buffers are left keeps a new pass from being added on every update,
        // while the loop still joins without a gap. The check for empty pieces leaves a stream
        // that decoded nothing alone.
        if (stream.finished && slot.streamNext >= stream.pieces.size() && (slot.mode & kModeLoopNormal) != 0 &&
            !stream.pieces.empty())
        {
            FAudioVoiceState state;
            FAudioSourceVoice_GetState(slot.voice, &state, FAUDIO_VOICE_NOSAMPLESPLAYED);
            if (state.BuffersQueued < 4)
                slot.streamNext = 0;
        }
        for (; slot.streamNext < stream.pieces.size(); ++slot.streamNext)
        {
            // The voice reads the piece in place. Appending to a deque does not move its existing
            // elements, so pieces that are already queued stay valid while new ones are decoded.
            const std::vector<float>& piece = stream.pieces[slot.streamNext];
            FAudioBuffer buffer{};
            buffer.AudioBytes = static_cast<uint32_t>(piece.size() * sizeof(float));
            buffer.pAudioData = reinterpret_cast<const uint8_t*>(piece.data());
            if (FAudioSourceVoice_SubmitSourceBuffer(slot.voice, &buffer, nullptr) != 0)
                break; // the voice's queue is full: the rest goes next update
        }
    }

    // Runs on the mixer thread before the block is mixed, with the lock held. now is the clock of
    // the block's first frame. A slot with no start clock is started by setPaused instead, and
    // here just its end clock matters.
    void StartIfDue(ChannelSlot& slot, uint64_t now, uint32_t block)
    {
        if (slot.paused || slot.voice == nullptr)
            return;
        if (slot.hasStart && !slot.submitted)
        {
            if (slot.startClock >= now + block)
                return;
            // A start inside the block is reached by padding: with now 960, a block of 480 and a
            // start clock of 1300, 340 silent frames come first. A start clock that has already
            // passed gets no padding.
            Submit(slot, static_cast<uint32_t>(slot.startClock > now ? slot.startClock - now : 0));
            FAudioSourceVoice_Start(slot.voice, 0, FAUDIO_COMMIT_NOW);
        }
        // The end takes effect at block borders. With blocks at 960 and 1440, an end clock of 1000
        // stops the voice at 1440.
        if (slot.hasEnd && slot.endClock <= now)
        {
            FAudioSourceVoice_Stop(slot.voice, 0, FAUDIO_COMMIT_NOW);
            slot.ended = true;
        }
    }

    // Stands in for the engine's own mixing step on the mixer thread. proc does the actual mixing
    // and fills output, so it has to run on every call, whether or not the lock was taken.
    static void EngineProcedure(FAudioEngineCallEXT proc, FAudio* audio, float* output, void* user)
    {
        Impl& impl = *static_cast<Impl*>(user);
        // The thread belongs to the audio engine, so its start hook can run no earlier than the
        // first block that arrives here.
        if (!impl.threadStarted)
        {
            impl.threadStarted = true;
            impl.mixerThread = std::this_thread::get_id();
            if (impl.threadStart)
                impl.threadStart();
        }
        // The exchange consumes the request, so one call to close runs the stop hook at most once.
        if (impl.stopRequested.exchange(false))
        {
            if (impl.threadStop)
                impl.threadStop();
            impl.stopDone.store(true);
        }
        // The guard is held until the function returns, so it also covers proc. Units run inside
        // proc on this thread and may call the kit again, which works because the lock is
        // recursive.
        std::unique_lock<std::recursive_timed_mutex> guard(impl.lock, std::defer_lock);
        const bool locked = guard.try_lock_for(kMixerLockWait);
        const uint64_t now = impl.clock.load();
        if (locked)
            for (ChannelSlot& slot : impl.slots)
                if (slot.inUse && !slot.ended)
                    impl.StartIfDue(slot, now, impl.quantum);
        impl.blockLocked = locked;
        proc(audio, output);
        impl.blockLocked = false;
        // The clock advances even for a block mixed without the lock, because its frames were
        // played all the same. Otherwise scheduled starts would drift away from the output.
        impl.clock.store(now + impl.quantum);
    }

    // Edits a group's mix in place, in a fixed order: the reverbs if this is the bus, the group's
    // units in the order they were added, mute, and last the history. getWaveData and getSpectrum
    // therefore see the result after units and mute. A block without the lock passes unchanged and
    // is not remembered.
    static void ChainProcess(void* fapo, uint32_t, const FAPOProcessBufferParameters* in, uint32_t,
        FAPOProcessBufferParameters* out, int32_t enabled)
    {
        ChainEffect& effect = *static_cast<ChainEffect*>(fapo);
        float* buffer = static_cast<float*>(in[0].pBuffer);
        const uint32_t frames = in[0].ValidFrameCount;
        // A buffer flagged silent need not contain zeros, so it is cleared before units or the
        // history read it.
        if (in[0].BufferFlags == FAPO_BUFFER_SILENT)
            std::memset(buffer, 0, sizeof(float) * frames * kMixChannels);
        // Units run only in a block that holds the kit's lock.
        if (enabled && effect.impl->blockLocked)
        {
            if (effect.group == effect.impl->reverbGroup)
                effect.impl->RunReverbs(buffer, frames);
            for (DSP* unit : effect.group->units)
                if (!unit->m_Bypass && unit->m_Active)
                    unit->process(buffer, frames, kMixChannels, static_cast<int>(effect.rate));
            // Muting after the units have run keeps their internal state moving, so an echo
            // carries on from the right place when the group is unmuted.
            if (effect.group->mute)
                std::memset(buffer, 0, sizeof(float) * frames * kMixChannels);
            Remember(*effect.group, buffer, frames);
        }
        // Marked valid even for silent input, because a unit may still produce sound, such as the
        // tail of an echo.
        out[0].BufferFlags = FAPO_BUFFER_VALID;
        out[0].ValidFrameCount = frames;
    }

    // Called when the last reference to an effect goes. Both effect types are a single block from
    // HookMalloc and own nothing else, so freeing that block is enough.
    static void ChainDestroy(void* fapo) { HookFree(fapo); }

    // Turns a DSP unit into a sound source. The voice loops silence merely to keep running, and
    // the unit writes the audible samples over it.
    static void UnitProcess(void* fapo, uint32_t, const FAPOProcessBufferParameters* in, uint32_t,
        FAPOProcessBufferParameters* out, int32_t enabled)
    {
        UnitEffect& effect = *static_cast<UnitEffect*>(fapo);
        float* buffer = static_cast<float*>(in[0].pBuffer);
        const uint32_t frames = in[0].ValidFrameCount;
        std::memset(buffer, 0, sizeof(float) * frames * kMixChannels);
        // Like the group chains, the unit runs only in a block that holds
        // the kit's lock (a block that could not take it stays silent).
        if (enabled && effect.impl->blockLocked && !effect.unit->m_Bypass && effect.unit->m_Active)
            effect.unit->process(buffer, frames, kMixChannels, static_cast<int>(effect.rate));
        out[0].BufferFlags = FAPO_BUFFER_VALID;
        out[0].ValidFrameCount = frames;
    }

    // Picks a free slot, or the one with the highest priority number.
    size_t FreeSlotIndex()
    {
        // Used by playDSP with the lock held. On a tie in priority the lowest index is taken,
        // because the comparison is strict. Freeing the slot changes its generation, so the handle
        // of the channel that lost it stops working.
        for (size_t i = 0; i < slots.size(); ++i)
            if (!slots[i].inUse)
                return i;
        size_t steal = 0;
        for (size_t i = 1; i < slots.size(); ++i)
            if (slots[i].priority > slots[steal].priority)
                steal = i;
        FreeSlot(slots[steal]);
        return steal;
    }

    // Stereo silence at the output rate that a unit's channel loops.
    std::unique_ptr<Sound> unitSilence;

    // The master group and null count as 0, the master's children as 1. BuildVoice derives the
    // processing order from this, and System::close the order of destruction.
    int Depth(const ChannelGroup* group) const
    {
        int depth = 0;
        for (const ChannelGroup* g = group; g != nullptr && g != masterGroup; g = g->parent)
            ++depth;
        return depth;
    }

    // (Re)creates a group's submix voice under its parent's, deeper groups
    // processing first, and moves its inputs over; the subtree follows.
    void BuildVoice(ChannelGroup& group)
    {
        // The old voice has to live until the end of this function. Child groups and channels
        // still send to it, and FAudio does not destroy a voice that others send to.
        FAudioVoice* old = static_cast<FAudioVoice*>(group.voice);
        // The master group feeds the mastering voice, so that voice must exist before the master
        // group is built.
        FAudioVoice* parentVoice = group.parent != nullptr ? static_cast<FAudioVoice*>(group.parent->voice)
                                                           : (&group == masterGroup ? master : nullptr);
        ChainEffect* effect = static_cast<ChainEffect*>(HookMalloc(sizeof(ChainEffect)));
        std::memset(effect, 0, sizeof(ChainEffect));
        CreateFAPOBaseWithCustomAllocatorEXT(&effect->base, &g_ChainProperties, nullptr, 0, 0, &HookMalloc, &HookFree,
            &HookRealloc);
        // These two pointers go in after the base has been created, because creating it fills the
        // same fields with defaults.
        effect->base.base.Process = &ChainProcess;
        effect->base.Destructor = &ChainDestroy;
        effect->group = &group;
        effect->impl = this;
        effect->rate = rate;
        FAudioEffectDescriptor descriptor{reinterpret_cast<FAPO*>(effect), 1, kMixChannels};
        FAudioEffectChain chain{1, &descriptor};
        FAudioSendDescriptor send{0, parentVoice};
        FAudioVoiceSends sends{parentVoice != nullptr ? 1u : 0u, &send};
        // FAudio runs submix voices with lower stages first, so a group has to be numbered below
        // its parent: the master gets 64, its children 63, their children 62.
        FAudioSubmixVoice* voice = nullptr;
        // A group without a parent sends nowhere until it is linked.
        const uint32_t result = FAudio_CreateSubmixVoice(audio, &voice, kMixChannels, rate, 0,
            static_cast<uint32_t>(std::max(0, 64 - Depth(&group))), parentVoice != nullptr ? &sends : &sends, &chain);
        // Gives up the reference from creation. A voice that took the effect holds its own, so the
        // effect lives as long as that voice.
        effect->base.base.Release(effect);
        // On failure group.voice is left as it was. For a new group that is null, which
        // createChannelGroup and createReverb test for.
        if (result != 0)
            return;
        group.voice = voice;
        FAudioVoice_SetVolume(voice, group.volume, FAUDIO_COMMIT_NOW);
        // Children are rebuilt rather than just redirected, since their processing stage depends
        // on the new depth as well as on the new parent voice.
        for (ChannelGroup* child : group.children)
            BuildVoice(*child);
        // A channel can send to the reverb bus whatever its group is, so building the bus
        // reconnects every playing channel.
        for (ChannelSlot& slot : slots)
            if (slot.inUse && slot.voice != nullptr && (slot.group == &group || &group == reverbGroup))
                ApplySends(slot);
        if (old != nullptr)
            FAudioVoice_DestroyVoice(old);
    }
};

namespace
{
System::Impl* ImplOf(System* system) { return system != nullptr ? system->impl() : nullptr; }
}

// ---------------------------------------------------------------------------
// System

System::System() : m_Impl(std::make_unique<Impl>()) { m_Impl->self = this; }
System::~System() = default;

Result System::create(System** system, const MemoryHooks* hooks)
{
    if (system == nullptr)
        return kErrInvalidParam;
    // Installed before anything opens an engine, so the allocations made later by init already go
    // through them. A null argument keeps the hooks of an earlier call.
    if (hooks != nullptr)
        g_Hooks = *hooks;
    *system = new System();
    return kOk;
}

// Deletes the object itself, so neither the pointer nor any channel, sound or group made from it
// may be used afterwards.
Result System::release()
{
    close();
    delete this;
    return kOk;
}

Result System::getNumDrivers(int* count)
{
    if (count == nullptr)
        return kErrInvalidParam;
    *count = 0;
    // The count can be asked for before init. A temporary engine is then opened and released
    // again, and if it cannot be opened the answer is zero devices with kOk rather than an error.
    FAudio* probe = m_Impl->audio;
    if (probe == nullptr && FAudioCreateWithCustomAllocatorEXT(&probe, 0, FAUDIO_DEFAULT_PROCESSOR, &HookMalloc,
                                &HookFree, &HookRealloc) != 0)
        return kOk;
    uint32_t devices = 0;
    FAudio_GetDeviceCount(probe, &devices);
    *count = static_cast<int>(devices);
    if (probe != m_Impl->audio)
        FAudio_Release(probe);
    return kOk;
}

Result System::getDriver(int* driver)
{
    if (driver != nullptr)
        *driver = 0;
    return kOk;
}

// Device 0 is the system's default output, which the open device follows
// (the sound server moves the stream when the default changes).
Result System::setDriver(int driver) { return driver == 0 ? kOk : kErrInvalidParam; }

Result System::getDriverCaps(int, uint32_t* caps, int* minFrequency, int* speakerMode)
{
    if (caps != nullptr)
        *caps = 0x10 | 0x80;
    if (minFrequency != nullptr)
        *minFrequency = 8000;
    if (speakerMode != nullptr)
        *speakerMode = 2;
    return kOk;
}

Result System::setOutput(int output)
{
    // init reads the output type once, when it opens the device, so a later change is refused.
    if (m_Impl->initialized)
        return kErrInitialized;
    m_Impl->output = output;
    return kOk;
}

Result System::setSpeakerMode(int mode)
{
    if (m_Impl->initialized)
        return kErrInitialized;
    if (mode < 0 || mode > 8)
        return kErrInvalidParam;
    m_Impl->speakerMode = mode;
    return kOk;
}

Result System::getSpeakerMode(int* mode)
{
    if (mode != nullptr)
        *mode = m_Impl->speakerMode;
    return kOk;
}

Result System::setSoftwareFormat(int rate, int, int, int, int)
{
    if (m_Impl->initialized)
        return kErrInitialized;
    if (rate < 8000 || rate > 192000)
        return kErrInvalidParam;
    m_Impl->rate = static_cast<uint32_t>(rate);
    return kOk;
}

Result System::getSoftwareFormat(int* rate, int* format, int* outputChannels, int* maxInputChannels)
{
    if (rate != nullptr)
        *rate = static_cast<int>(m_Impl->rate);
    if (format != nullptr)
        *format = kFormatPcm16;
    if (outputChannels != nullptr)
        *outputChannels = kMixChannels;
    if (maxInputChannels != nullptr)
        *maxInputChannels = 8;
    return kOk;
}

Result System::setDSPBufferSize(unsigned int length, int count)
{
    if (m_Impl->initialized)
        return kErrInitialized;
    if (count < 2 || count > 16)
        return kErrInvalidParam;
    m_Impl->dspLength = std::clamp(length, 64u, 4096u);
    m_Impl->dspCount = count;
    return kOk;
}

Result System::getDSPBufferSize(unsigned int* length, int* count)
{
    if (length != nullptr)
        *length = m_Impl->dspLength;
    if (count != nullptr)
        *count = m_Impl->dspCount;
    return kOk;
}

Result System::setStreamBufferSize(unsigned int, int) { return kOk; }
Result System::deviceListChanged()
{
    SystemCallback callback = m_Impl->callback;
    return callback != nullptr ? callback(this, kCallbackDeviceListChanged, nullptr, nullptr) : kOk;
}

Result System::setCallback(SystemCallback callback)
{
    m_Impl->callback = callback;
    return kOk;
}
Result System::set3DRolloffCallback(RolloffCallback callback)
{
    m_Impl->rolloff = callback;
    return kOk;
}
// The settings reach a channel the next time it is spatialised. distanceFactor is the number of
// world units in a metre, as it multiplies the speed of sound; a dopplerScale of 0 turns the
// Doppler effect off.
Result System::set3DSettings(float dopplerScale, float distanceFactor, float rolloffScale)
{
    m_Impl->dopplerScale = dopplerScale;
    m_Impl->distanceFactor = distanceFactor;
    m_Impl->rolloffScale = rolloffScale;
    return kOk;
}

Result System::set3DListenerAttributes(int listener, const Vector* position, const Vector* velocity,
    const Vector* forward, const Vector* up)
{
    // There is a single listener, number 0. A null vector keeps its previous value, so callers can
    // move the listener without restating its orientation.
    if (listener != 0)
        return kErrInvalidParam;
    std::lock_guard<std::recursive_timed_mutex> guard(m_Impl->lock);
    if (position != nullptr)
        m_Impl->listenerPosition = *position;
    if (velocity != nullptr)
        m_Impl->listenerVelocity = *velocity;
    if (forward != nullptr)
        m_Impl->listenerForward = *forward;
    if (up != nullptr)
        m_Impl->listenerUp = *up;
    return kOk;
}

// Must be called before init: the start hook runs on the first mixed block, and the mixer reads
// both functions without taking the lock.
void System::setMixerThreadHooks(std::function<void()> onStart, std::function<void()> onStop)
{
    m_Impl->threadStart = std::move(onStart);
    m_Impl->threadStop = std::move(onStop);
}

// SDL reads the hint when its audio driver is opened, so the call counts only if it comes before
// that.
void SetDefaultOutputDriver(const char* name)
{
    SDL_SetHint(SDL_HINT_AUDIODRIVER, name);
}

Result System::init(int maxChannels, uint32_t, void*)
{
    Impl& impl = *m_Impl;
    if (impl.initialized)
        return kErrInitialized;
    // The upper limit also keeps slot indices well inside the 16 bits that a handle has for them.
    if (maxChannels <= 0 || maxChannels > 4093)
        return kErrInvalidParam;
    // The no-sound output still mixes, into SDL's silent device.
    if (impl.output == 2)
        SetDefaultOutputDriver("dummy");
    if (FAudioCreateWithCustomAllocatorEXT(&impl.audio, 0, FAUDIO_DEFAULT_PROCESSOR, &HookMalloc, &HookFree,
            &HookRealloc) != 0)
        return kErrOutputInit;
    // A failure here puts the pointers back to null and leaves initialized false, so init can be
    // tried again.
    if (FAudio_CreateMasteringVoice(impl.audio, &impl.master, kMixChannels, impl.rate, 0, 0, nullptr) != 0)
    {
        FAudio_Release(impl.audio);
        impl.audio = nullptr;
        impl.master = nullptr;
        return kErrOutputInit;
    }
    uint32_t num = 0, den = 1;
    FAudio_GetProcessingQuantum(impl.audio, &num, &den);
    // The quantum is a fraction of a second: 48000 * 1 / 100 gives 480 frames. The product is
    // formed in 64 bits so that it cannot overflow.
    impl.quantum = den != 0 ? static_cast<uint32_t>(static_cast<uint64_t>(impl.rate) * num / den) : 480;
    if (impl.quantum == 0)
        impl.quantum = 480;
    impl.slots.assign(static_cast<size_t>(maxChannels), ChannelSlot());
    impl.clock.store(0);
    auto master = std::make_unique<ChannelGroup>();
    master->system = this;
    master->name = "ChannelGroup";
    impl.masterGroup = master.get();
    impl.groups.push_back(std::move(master));
    // The master keeps its history from the start, so the first request for wave data or a
    // spectrum finds real samples. Other groups begin recording when they are first asked.
    impl.masterGroup->history.assign(kHistoryFrames * kMixChannels, 0.0f);
    impl.BuildVoice(*impl.masterGroup);
    impl.threadStarted = false;
    // The slots, the clock and the master group have to be complete by now, because the mixer
    // thread may call EngineProcedure as soon as it is installed.
    FAudio_SetEngineProcedureEXT(impl.audio, &Impl::EngineProcedure, &impl);
    FAudio_StartEngine(impl.audio);
    impl.initialized = true;
    FAudio_GetDeviceCount(impl.audio, &impl.deviceCount);
    impl.nextDeviceCheck = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    return kOk;
}

Result System::close()
{
    Impl& impl = *m_Impl;
    if (!impl.initialized)
        return kOk;
    // The mixer thread's stop hook runs on that thread before it goes.
    if (impl.threadStarted && impl.threadStop)
    {
        // Cleared before the request is raised, or the answer to an earlier close would be taken
        // for this one.
        impl.stopDone.store(false);
        impl.stopRequested.store(true);
        // The wait ends after half a second, so a device that delivers no blocks cannot hang
        // close.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        while (!impl.stopDone.load() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Withdraws a request the mixer did not take in time, so it is not answered at the first
        // block after a later init.
        impl.stopRequested.store(false);
    }
    FAudio_StopEngine(impl.audio);
    {
        std::lock_guard<std::recursive_timed_mutex> guard(impl.lock);
        // Source voices go first, because they send to the group voices destroyed below.
        for (ChannelSlot& slot : impl.slots)
            if (slot.inUse)
                impl.FreeSlot(slot);
        // Children before parents.
        std::vector<ChannelGroup*> order;
        for (auto& group : impl.groups)
            order.push_back(group.get());
        // The deepest groups come first, since each sends to its parent's voice and a voice can be
        // destroyed only when nothing sends to it.
        std::sort(order.begin(), order.end(),
            [&](ChannelGroup* a, ChannelGroup* b) { return impl.Depth(a) > impl.Depth(b); });
        for (ChannelGroup* group : order)
            if (group != impl.masterGroup && group->voice != nullptr)
            {
                FAudioVoice_DestroyVoice(static_cast<FAudioVoice*>(group->voice));
                group->voice = nullptr;
            }
        if (impl.masterGroup != nullptr && impl.masterGroup->voice != nullptr)
            FAudioVoice_DestroyVoice(static_cast<FAudioVoice*>(impl.masterGroup->voice));
        impl.groups.clear();
        impl.masterGroup = nullptr;
        impl.reverbGroup = nullptr;
        impl.reverbs.clear();
        // The units outlive the groups for a few lines, so their pointers back to a group are
        // cleared before those would dangle.
        for (auto& dsp : impl.dsps)
            dsp->m_Group = nullptr;
    }
    FAudioVoice_DestroyVoice(impl.master);
    impl.master = nullptr;
    // The device thread has ended once the engine is released.
    FAudio_Release(impl.audio);
    impl.audio = nullptr;
    impl.threadStarted = false;
    // Samples and units are freed only after the engine is gone, as the mixer could have read them
    // until then. Sound and DSP pointers held by the caller are invalid from here on.
    impl.sounds.clear();
    impl.unitSilence.reset();
    impl.dsps.clear();
    impl.initialized = false;
    return kOk;
}

namespace
{
float ConeGain(const ChannelSlot& slot, float dx, float dy, float dz, float distance);

// The slot's 3D terms against the listener: rolloff, cone, pan and Doppler,
// applied to its voice. Run every update and once more as a 3D slot starts,
// so its first mixed block is already placed.
void Spatialise(System& system, ChannelSlot& slot)
{
    System::Impl& impl = *ImplOf(&system);
    const Vector& l = impl.listenerPosition;
    const float dx = slot.position3D.x - l.x, dy = slot.position3D.y - l.y, dz = slot.position3D.z - l.z;
    const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    // The callback receives a Channel made from the slot's position in the array. It may call the
    // kit through it, since the lock held here is recursive.
    if ((slot.mode & kMode3DCustomRolloff) != 0 && impl.rolloff != nullptr)
        slot.rolloffGain = impl.rolloff(Channel(&system, impl.Handle(static_cast<size_t>(&slot - impl.slots.data()))), distance);
    else
    {
        // Within minDistance the gain stays 1; beyond it falls with distance. With minDistance 1,
        // a rolloffScale of 1 and a distance of 4 it is 1 / (1 + 3) = 0.25.
        const float scaled = std::max(distance, slot.minDistance);
        slot.rolloffGain = slot.minDistance / (slot.minDistance + impl.rolloffScale * (scaled - slot.minDistance));
    }
    // A minDistance of 0 with the source on the listener gives 0 / 0. Such a result, or a
    // non-finite one from the callback, becomes silence instead of reaching the mix.
    if (!std::isfinite(slot.rolloffGain))
        slot.rolloffGain = 0;
    slot.coneGain = ConeGain(slot, dx, dy, dz, distance);
    // The listener's right is up x forward.
    const Vector& f = impl.listenerForward;
    const Vector& u = impl.listenerUp;
    // With the default up (0, 1, 0) and forward (0, 0, 1) this gives (1, 0, 0), so positive x lies
    // to the right.
    const float rx = u.y * f.z - u.z * f.y, ry = u.z * f.x - u.x * f.z, rz = u.x * f.y - u.y * f.x;
    // The projection onto the right axis: 0 straight ahead or behind, 1 fully right. It expects
    // forward and up to be perpendicular unit vectors; the clamp catches small excess. A source at
    // the listener's own position has no direction and is centred.
    slot.pan3D = distance > 1e-6f ? std::clamp((dx * rx + dy * ry + dz * rz) / distance, -1.0f, 1.0f) : 0.0f;
    // Doppler: the velocities along the line from the source to the
    // listener, scaled, against the speed of sound in the world's units.
    slot.dopplerRatio = 1;
    const float scale = impl.dopplerScale * slot.doppler;
    if (distance > 1e-6f && scale > 0 && std::isfinite(scale))
    {
        const float ux = -dx / distance, uy = -dy / distance, uz = -dz / distance;
        const Vector& sv = slot.velocity3D;
        const Vector& lv = impl.listenerVelocity;
        const float c = kSpeedOfSound * std::max(impl.distanceFactor, 1e-6f);
        // Positive when the source moves towards the listener. Holding both speeds within 0.9 of c
        // keeps the divisor below at 0.1 c or more. With c = 340, a source approaching at 34 and a
        // still listener, the ratio is 340 / 306, about 1.11.
        const float vs = std::clamp((sv.x * ux + sv.y * uy + sv.z * uz) * scale, -0.9f * c, 0.9f * c);
        const float vl = std::clamp((lv.x * ux + lv.y * uy + lv.z * uz) * scale, -0.9f * c, 0.9f * c);
        const float ratio = (c - vl) / (c - vs);
        slot.dopplerRatio = std::isfinite(ratio) ? ratio : 1.0f;
    }
    impl.ApplyVolume(slot);
    impl.ApplyFrequency(slot);
}
}

Result System::update()
{
    // Stream decoding, the end of finished channels and moving 3D channels all progress here, so
    // without regular calls streams run dry and finished channels keep their slots.
    Impl& impl = *m_Impl;
    if (!impl.initialized)
        return kErrUninitialized;
    std::lock_guard<std::recursive_timed_mutex> guard(impl.lock);
    const auto now = std::chrono::steady_clock::now();
    if (now >= impl.nextDeviceCheck)
    {
        impl.nextDeviceCheck = now + std::chrono::seconds(1);
        uint32_t devices = 0;
        FAudio_GetDeviceCount(impl.audio, &devices);
        if (devices != impl.deviceCount)
        {
            impl.deviceCount = devices;
            // The callback runs with the lock held. It may call the kit from this thread, but a
            // long callback costs the mixer its units and starts.
            deviceListChanged();
        }
    }
    // A stream decodes a little each frame (32 KB is about two seconds of
    // common MPEG): the mixer waits only briefly for the lock held here.
    for (auto& sound : impl.sounds)
        if (sound->stream != nullptr)
        {
            sound->stream->pump(32 * 1024);
            // The length of a stream grows with decoding, so getLength and the range check in
            // setPosition see just what has been decoded so far.
            sound->frames = sound->stream->frames;
        }
    for (ChannelSlot& slot : impl.slots)
    {
        if (!slot.inUse)
            continue;
        const bool streaming = slot.sound != nullptr && slot.sound->stream != nullptr;
        // New pieces are queued before the queue is examined, so that a stream which has just
        // received data is not judged by its empty queue.
        if (!slot.ended && slot.submitted && slot.voice != nullptr && streaming)
            impl.QueueStream(slot);
        if (!slot.ended && slot.submitted && slot.voice != nullptr)
        {
            FAudioVoiceState state;
            FAudioSourceVoice_GetState(slot.voice, &state, FAUDIO_VOICE_NOSAMPLESPLAYED);
            // A stream waiting for its bytes is starved, not ended.
            if (state.BuffersQueued == 0 && (!streaming || (slot.sound->stream->finished &&
                                                              slot.streamNext >= slot.sound->stream->pieces.size())))
                slot.ended = true;
        }
        if (slot.ended)
        {
            // Slots stopped at their end clock and slots that ran out of data are both freed here,
            // on the calling thread, not in the mixer.
            impl.FreeSlot(slot);
            continue;
        }
        if ((slot.mode & kMode3D) != 0)
            Spatialise(*this, slot);
    }
    const Vector& l = impl.listenerPosition;
    for (auto& reverb : impl.reverbs)
    {
        const float dx = reverb->m_Position.x - l.x, dy = reverb->m_Position.y - l.y, dz = reverb->m_Position.z - l.z;
        const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
        const float span = reverb->m_MaxDistance - reverb->m_MinDistance;
        float weight = 0;
        // Full weight up to m_MinDistance, then a straight fade to 0 at m_MaxDistance: with 10 and
        // 30, a listener at 15 gets 1 - 5 / 20 = 0.75. When both distances are equal, the span
        // test avoids a division by zero and the weight switches from 1 to 0.
        if (distance <= reverb->m_MinDistance)
            weight = 1;
        else if (distance < reverb->m_MaxDistance && span > 0)
            weight = 1 - (distance - reverb->m_MinDistance) / span;
        reverb->m_Weight = std::isfinite(weight) ? std::clamp(weight, 0.0f, 1.0f) : 0.0f;
    }
    return kOk;
}

namespace
{
// The cone's gain for a listener at (-dx, -dy, -dz) from the source.
float ConeGain(const ChannelSlot& slot, float dx, float dy, float dz, float distance)
{
    const Vector& o = slot.coneOrientation;
    const float length = std::sqrt(o.x * o.x + o.y * o.y + o.z * o.z);
    // Two full circles mean the source has no cone, whatever its orientation.
    if (slot.coneInside >= 360 && slot.coneOutside >= 360)
        return 1;
    // The default orientation is a zero vector, and a listener on the source has no direction
    // either; both count as standing inside the cone.
    if (length <= 1e-6f || distance <= 1e-6f || !std::isfinite(length))
        return 1;
    // dx, dy and dz point from the listener to the source, hence the minus sign. The clamp keeps a
    // rounding error just past 1 from making acos return NaN.
    const float cosine = std::clamp(-(dx * o.x + dy * o.y + dz * o.z) / (length * distance), -1.0f, 1.0f);
    const float angle = std::acos(cosine) * (180.0f / 3.14159265f); // from the orientation, 0..180
    // The settings are full opening angles while the measured angle runs from the axis, so both
    // are halved. An outer cone narrower than the inner one is widened to match it.
    const float inside = slot.coneInside / 2, outside = std::max(slot.coneOutside / 2, inside);
    if (angle <= inside)
        return 1;
    if (angle >= outside)
        return slot.coneOutsideVolume;
    // The angle lies strictly between the two here, so the divisor is above zero. With cones of 60
    // and 120 degrees, an outside volume of 0.2 and an angle of 45, t is 15 / 30 = 0.5 and the
    // gain 1 + 0.5 * -0.8 = 0.6.
    const float t = (angle - inside) / (outside - inside);
    return 1 + t * (slot.coneOutsideVolume - 1);
}
}

// Makes a sound by one of three routes, tested in this order: samples written by a user callback,
// a stream read through file hooks, or data in memory decoded at once. Each route does its slow
// work first and takes the lock just to add the finished sound to the list, so creating a sound
// does not hold up the mixer.
Result System::createSound(const char* nameOrData, uint32_t mode, CreateSoundInfo* info, Sound** sound)
{
    if (sound == nullptr)
        return kErrInvalidParam;
    *sound = nullptr;
    DecodedSound decoded;
    Result result = kOk;
    if ((mode & kModeOpenUser) != 0)
    {
        if (info == nullptr || info->numChannels <= 0 || info->numChannels > 8 || info->defaultFrequency <= 0)
            return kErrInvalidParam;
        // length is in bytes, and a partial float at the end is dropped: 10 bytes make 2 floats.
        const uint64_t floats = info->length / sizeof(float);
        if (floats * sizeof(float) > kMaxDecodedBytes)
            return kErrMemory;
        decoded.channels = info->numChannels;
        decoded.frequency = info->defaultFrequency;
        decoded.type = kTypeRaw;
        decoded.format = kFormatPcmFloat;
        decoded.pcm.assign(static_cast<size_t>(floats), 0.0f);
        auto made = std::make_unique<Sound>();
        // Set before the reader runs, so that the callback can find its own data through the
        // sound. The other fields are filled in after it has finished.
        made->userData = info->userData;
        // The reader fills the sound in pieces of at most 4096 floats.
        for (size_t done = 0; info->pcmReadCallback != nullptr && done < decoded.pcm.size();)
        {
            // 10000 floats arrive in three calls of 4096, 4096 and 1808. The callback is told the
            // size in bytes, so the last call says 7232.
            const size_t piece = std::min<size_t>(4096, decoded.pcm.size() - done);
            info->pcmReadCallback(made.get(), decoded.pcm.data() + done, static_cast<unsigned>(piece * sizeof(float)));
            done += piece;
        }
        made->system = this;
        made->mode = mode;
        made->type = decoded.type;
        made->format = decoded.format;
        made->channels = decoded.channels;
        made->frequency = static_cast<float>(decoded.frequency);
        made->frames = decoded.pcm.size() / static_cast<size_t>(decoded.channels);
        made->pcm = std::move(decoded.pcm);
        std::lock_guard<std::recursive_timed_mutex> guard(m_Impl->lock);
        *sound = made.get();
        m_Impl->sounds.push_back(std::move(made));
        return kOk;
    }
    if ((mode & kModeCreateStream) != 0 && info != nullptr && info->fileHooks.open != nullptr)
    {
        if (!m_Impl->initialized)
            return kErrUninitialized;
        auto stream = std::make_unique<Sound::Stream>();
        result = stream->open(nameOrData, info->fileHooks);
        if (result != kOk)
            return result;
        // The first bytes are decoded at once, because the voice needs the channel count and rate
        // before anything can be played.
        result = stream->pump(64 * 1024);
        if (result != kOk)
            return result;
        // If the input is over and no format was found, the data is not a usable stream. Otherwise
        // too few bytes have arrived; the stream is dropped here, and the caller has to call
        // createSound again to retry.
        if (!stream->formatKnown())
            return stream->finished || stream->inputEnded ? kErrFormat : kErrNotReady;
        auto made = std::make_unique<Sound>();
        made->system = this;
        made->mode = mode;
        made->type = kTypeMpeg;
        made->format = kFormatPcm16;
        made->channels = stream->channels;
        made->bits = 16;
        made->frequency = static_cast<float>(stream->frequency);
        made->frames = stream->frames;
        made->userData = info->userData;
        made->stream = std::move(stream);
        std::lock_guard<std::recursive_timed_mutex> guard(m_Impl->lock);
        *sound = made.get();
        m_Impl->sounds.push_back(std::move(made));
        return kOk;
    }
    if ((mode & (kModeOpenMemory | kModeOpenMemoryPoint)) == 0)
        return kErrFormat; // only memory data, file-hook streams and user sounds reach this kit
    if (nameOrData == nullptr || info == nullptr || info->length == 0)
        return kErrInvalidParam;
    const uint8_t* data = reinterpret_cast<const uint8_t*>(nameOrData);
    if ((mode & kModeOpenRaw) != 0)
        result = DecodeRaw(data, info->length, info->format, info->numChannels, info->defaultFrequency, decoded);
    else
    {
        if (info->suggestedSoundType == kTypeAudioQueue)
            return kErrFormat; // no hardware decoder here
        result = DecodeSound(data, info->length, info->suggestedSoundType, decoded);
    }
    if (result != kOk)
        return result;
    if (decoded.channels <= 0)
        return kErrFormat;
    auto made = std::make_unique<Sound>();
    made->system = this;
    made->mode = mode;
    made->type = decoded.type;
    made->format = decoded.format;
    made->channels = decoded.channels;
    // Describes the source data. The samples kept in pcm are floats whatever this says.
    made->bits = BytesPerSample(decoded.format) * 8;
    made->frequency = static_cast<float>(decoded.frequency);
    made->frames = decoded.pcm.size() / static_cast<size_t>(decoded.channels);
    made->pcm = std::move(decoded.pcm);
    made->userData = info->userData;
    std::lock_guard<std::recursive_timed_mutex> guard(m_Impl->lock);
    *sound = made.get();
    m_Impl->sounds.push_back(std::move(made));
    return kOk;
}

Result System::createChannelGroup(const char* name, ChannelGroup** group)
{
    Impl& impl = *m_Impl;
    if (group == nullptr)
        return kErrInvalidParam;
    if (!impl.initialized)
        return kErrUninitialized;
    std::lock_guard<std::recursive_timed_mutex> guard(impl.lock);
    auto made = std::make_unique<ChannelGroup>();
    made->system = this;
    made->name = name != nullptr ? name : "";
    // New groups play into the master until linked elsewhere.
    made->parent = impl.masterGroup;
    impl.masterGroup->children.push_back(made.get());
    impl.BuildVoice(*made);
    if (made->voice == nullptr)
    {
        // Undoes the link made above. The lock has been held since then, so the new group is still
        // the last child.
        impl.masterGroup->children.pop_back();
        return kErrMemory;
    }
    *group = made.get();
    impl.groups.push_back(std::move(made));
    return kOk;
}

Result System::getMasterChannelGroup(ChannelGroup** group)
{
    if (group == nullptr)
        return kErrInvalidParam;
    if (!m_Impl->initialized)
        return kErrUninitialized;
    *group = m_Impl->masterGroup;
    return kOk;
}

Result System::createDSPByType(int type, DSP** dsp)
{
    if (dsp == nullptr)
        return kErrInvalidParam;
    // Types outside this list are refused before anything is allocated. A new unit makes no sound
    // until addDSP puts it into a group or playDSP gives it a channel.
    switch (type)
    {
    case kDspLowPass:
    case kDspHighPass:
    case kDspEcho:
    case kDspDistortion:
    case kDspChorus:
    case kDspSfxReverb: break;
    default: return kErrInvalidParam;
    }
    std::lock_guard<std::recursive_timed_mutex> guard(m_Impl->lock);
    m_Impl->dsps.push_back(std::make_unique<DSP>(this, type, nullptr));
    *dsp = m_Impl->dsps.back().get();
    return kOk;
}

Result System::createDSP(DSP::ReadCallback read, void* userData, DSP** dsp)
{
    if (dsp == nullptr || read == nullptr)
        return kErrInvalidParam;
    std::lock_guard<std::recursive_timed_mutex> guard(m_Impl->lock);
    m_Impl->dsps.push_back(std::make_unique<DSP>(this, kDspUser, read));
    m_Impl->dsps.back()->m_UserData = userData;
    *dsp = m_Impl->dsps.back().get();
    return kOk;
}

Result System::playSound(int channelIndex, Sound* sound, bool paused, Channel* channel)
{
    Impl& impl = *m_Impl;
    // Cleared before any check, so after a failure the caller does not still hold the handle of an
    // earlier sound.
    if (channel != nullptr)
        *channel = Channel();
    if (sound == nullptr || channel == nullptr || channelIndex != -1)
        return kErrInvalidParam;
    if (!impl.initialized)
        return kErrUninitialized;
    std::lock_guard<std::recursive_timed_mutex> guard(impl.lock);
    size_t index = impl.slots.size();
    for (size_t i = 0; i < impl.slots.size(); ++i)
        if (!impl.slots[i].inUse)
        {
            index = i;
            break;
        }
    if (index == impl.slots.size())
    {
        // Full: the channel with the highest priority number gives way.
        size_t steal = 0;
        for (size_t i = 1; i < impl.slots.size(); ++i)
            if (impl.slots[i].priority > impl.slots[steal].priority)
                steal = i;
        impl.FreeSlot(impl.slots[steal]);
        index = steal;
    }
    ChannelSlot& slot = impl.slots[index];
    FAudioWaveFormatEx format{};
    format.wFormatTag = FAUDIO_FORMAT_IEEE_FLOAT;
    format.nChannels = static_cast<uint16_t>(sound->channels);
    format.nSamplesPerSec = static_cast<uint32_t>(sound->frequency);
    format.wBitsPerSample = 32;
    format.nBlockAlign = static_cast<uint16_t>(4 * sound->channels);
    format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
    FAudioSendDescriptor send{0, static_cast<FAudioVoice*>(impl.masterGroup->voice)};
    FAudioVoiceSends sends{1, &send};
    FAudioSourceVoice* voice = nullptr;
    // The voice runs at the sound's own rate and FAudio converts it to the mix rate. The 8.0 is
    // the highest frequency ratio the voice can take and has to match the limit in ApplyFrequency.
    if (FAudio_CreateSourceVoice(impl.audio, &voice, &format, 0, 8.0f, nullptr, &sends, nullptr) != 0)
        return kErrMemory;
    // The slot is claimed only once its voice exists, so a failed creation leaves it free.
    slot.inUse = true;
    slot.voice = voice;
    slot.sound = sound;
    slot.group = impl.masterGroup;
    // A copy: later calls to Sound::setMode affect new channels and leave this one as it is.
    slot.mode = sound->mode;
    slot.frequency = sound->frequency;
    // Stored as paused even when the caller wants sound at once. setPaused(false) acts on a change
    // alone, and it is what places a 3D channel, queues the data and starts the voice.
    slot.paused = true;
    impl.ApplySends(slot);
    *channel = Channel(this, impl.Handle(index));
    if (!paused)
        channel->setPaused(false);
    return kOk;
}

Result System::playDSP(int channelIndex, DSP* dsp, bool paused, Channel* channel)
{
    Impl& impl = *m_Impl;
    if (channel != nullptr)
        *channel = Channel();
    if (dsp == nullptr || channel == nullptr || channelIndex != -1)
        return kErrInvalidParam;
    if (!impl.initialized)
        return kErrUninitialized;
    std::lock_guard<std::recursive_timed_mutex> guard(impl.lock);
    // One block of silence serves all unit channels. It is looped, so its voice never runs out of
    // data and update does not end the channel by itself.
    if (impl.unitSilence == nullptr)
    {
        impl.unitSilence = std::make_unique<Sound>();
        impl.unitSilence->system = this;
        impl.unitSilence->mode = kModeLoopNormal | kMode2D;
        impl.unitSilence->type = kTypeRaw;
        impl.unitSilence->channels = kMixChannels;
        impl.unitSilence->frequency = static_cast<float>(impl.rate);
        impl.unitSilence->frames = 1024;
        impl.unitSilence->pcm.assign(1024 * kMixChannels, 0.0f);
    }
    Sound& silence = *impl.unitSilence;
    const size_t index = impl.FreeSlotIndex();
    ChannelSlot& slot = impl.slots[index];
    UnitEffect* effect = static_cast<UnitEffect*>(HookMalloc(sizeof(UnitEffect)));
    std::memset(effect, 0, sizeof(UnitEffect));
    CreateFAPOBaseWithCustomAllocatorEXT(&effect->base, &g_UnitProperties, nullptr, 0, 0, &HookMalloc, &HookFree,
        &HookRealloc);
    effect->base.base.Process = &Impl::UnitProcess;
    effect->base.Destructor = &Impl::ChainDestroy;
    effect->unit = dsp;
    effect->impl = &impl;
    effect->rate = impl.rate;
    FAudioEffectDescriptor descriptor{reinterpret_cast<FAPO*>(effect), 1, kMixChannels};
    FAudioEffectChain chain{1, &descriptor};
    FAudioWaveFormatEx format{};
    format.wFormatTag = FAUDIO_FORMAT_IEEE_FLOAT;
    format.nChannels = kMixChannels;
    format.nSamplesPerSec = impl.rate;
    format.wBitsPerSample = 32;
    format.nBlockAlign = 4 * kMixChannels;
    format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
    FAudioSendDescriptor send{0, static_cast<FAudioVoice*>(impl.masterGroup->voice)};
    FAudioVoiceSends sends{1, &send};
    FAudioSourceVoice* voice = nullptr;
    const uint32_t made = FAudio_CreateSourceVoice(impl.audio, &voice, &format, 0, 8.0f, nullptr, &sends, &chain);
    // As in BuildVoice, the voice holds its own reference to the effect, so this one is given up
    // whether or not creation succeeded.
    effect->base.base.Release(effect);
    if (made != 0)
        return kErrMemory;
    // A unit in a group would otherwise run twice per block, once in the chain and once here. It
    // is detached only after the voice exists, so a failure leaves it in its group.
    dsp->remove();
    slot.inUse = true;
    slot.voice = voice;
    slot.sound = &silence;
    slot.playedUnit = dsp;
    slot.group = impl.masterGroup;
    slot.mode = silence.mode;
    slot.frequency = silence.frequency;
    slot.paused = true;
    impl.ApplySends(slot);
    *channel = Channel(this, impl.Handle(index));
    if (!paused)
        channel->setPaused(false);
    return kOk;
}

Result System::getDSPClock(uint64_t* clock)
{
    if (clock == nullptr)
        return kErrInvalidParam;
    *clock = m_Impl->clock.load();
    return kOk;
}

Result System::getChannelsPlaying(int* count)
{
    std::lock_guard<std::recursive_timed_mutex> guard(m_Impl->lock);
    int n = 0;
    // Paused channels and those waiting for a start clock count as well; ended ones that update
    // has not freed yet do not.
    for (const ChannelSlot& slot : m_Impl->slots)
        n += slot.inUse && !slot.ended ? 1 : 0;
    if (count != nullptr)
        *count = n;
    return kOk;
}

// ---------------------------------------------------------------------------
// Channel

#define NUVRA_CHANNEL_SLOT()                                                 \
    System::Impl* impl = ImplOf(m_System);                                    \
    if (impl == nullptr)                                                      \
        return kErrInvalidHandle;                                             \
    std::lock_guard<std::recursive_timed_mutex> guard(impl->lock);                  \
    ChannelSlot* slot = impl->Slot(m_Handle);                                 \
    if (slot == nullptr)                                                      \
        return kErrInvalidHandle;

// The macro holds the lock until the method returns and gives kErrInvalidHandle for a stale
// handle. Freeing the slot makes this handle stale too, so a second stop reports that error.
Result Channel::stop()
{
    NUVRA_CHANNEL_SLOT()
    impl->FreeSlot(*slot);
    return kOk;
}

// Pausing stops the voice but keeps its queue, so resuming goes on from the same place. A slot
// with a start clock and nothing queued is not started here: clearing the paused flag is enough
// for the mixer's StartIfDue to do it on time.
Result Channel::setPaused(bool paused)
{
    NUVRA_CHANNEL_SLOT()
    if (slot->paused == paused)
        return kOk;
    slot->paused = paused;
    // A 3D slot is placed before it sounds: its rolloff, pan and Doppler
    // would otherwise wait for the next update, and the blocks mixed until
    // then would play at full gain from the middle.
    if (!paused && (slot->mode & kMode3D) != 0)
        Spatialise(*m_System, *slot);
    if (paused)
        FAudioSourceVoice_Stop(slot->voice, 0, FAUDIO_COMMIT_NOW);
    else if (!slot->hasStart || slot->submitted)
    {
        if (!slot->submitted)
            impl->Submit(*slot, 0);
        FAudioSourceVoice_Start(slot->voice, 0, FAUDIO_COMMIT_NOW);
    }
    return kOk;
}

Result Channel::getPaused(bool* paused)
{
    NUVRA_CHANNEL_SLOT()
    if (paused != nullptr)
        *paused = slot->paused;
    return kOk;
}

// A channel that has queued nothing yet, such as one created paused, counts as playing. After that
// the answer depends on whether its voice still holds a buffer, and a paused channel with data
// left therefore also reports true.
Result Channel::isPlaying(bool* playing)
{
    if (playing != nullptr)
        *playing = false;
    NUVRA_CHANNEL_SLOT()
    bool active = true;
    if (slot->submitted)
    {
        FAudioVoiceState state;
        FAudioSourceVoice_GetState(slot->voice, &state, FAUDIO_VOICE_NOSAMPLESPLAYED);
        active = state.BuffersQueued > 0;
    }
    if (playing != nullptr)
        *playing = active;
    return kOk;
}

// Negative and non-finite values become silence. There is no upper limit, so values above 1
// amplify.
Result Channel::setVolume(float volume)
{
    NUVRA_CHANNEL_SLOT()
    slot->volume = std::isfinite(volume) ? std::max(volume, 0.0f) : 0.0f;
    impl->ApplyVolume(*slot);
    return kOk;
}

Result Channel::getVolume(float* volume)
{
    NUVRA_CHANNEL_SLOT()
    if (volume != nullptr)
        *volume = slot->volume;
    return kOk;
}

Result Channel::setPan(float pan)
{
    NUVRA_CHANNEL_SLOT()
    slot->pan = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    impl->ApplyVolume(*slot);
    return kOk;
}

// The value is stored as given and only the ratio sent to the voice is limited, so getFrequency
// returns what was set even when the voice cannot play that fast.
Result Channel::setFrequency(float frequency)
{
    NUVRA_CHANNEL_SLOT()
    if (!std::isfinite(frequency))
        return kErrInvalidParam;
    slot->frequency = frequency;
    impl->ApplyFrequency(*slot);
    return kOk;
}

Result Channel::getFrequency(float* frequency)
{
    NUVRA_CHANNEL_SLOT()
    if (frequency != nullptr)
        *frequency = slot->frequency;
    return kOk;
}

// Higher numbers give up their slot first when all channels are in use; the default is 128.
Result Channel::setPriority(int priority)
{
    NUVRA_CHANNEL_SLOT()
    if (priority < 0 || priority > 256)
        return kErrInvalidParam;
    slot->priority = priority;
    return kOk;
}

Result Channel::setMute(bool mute)
{
    NUVRA_CHANNEL_SLOT()
    slot->mute = mute;
    impl->ApplyVolume(*slot);
    return kOk;
}

Result Channel::setMode(uint32_t mode)
{
    NUVRA_CHANNEL_SLOT()
    const bool was3D = (slot->mode & kMode3D) != 0;
    // The 2D/3D bits and the loop bits are handled as separate pairs. A mode with neither bit of a
    // pair leaves that pair as it was.
    if ((mode & (kMode2D | kMode3D)) != 0)
        slot->mode = (slot->mode & ~(kMode2D | kMode3D)) | (mode & (kMode2D | kMode3D));
    if (!was3D && (slot->mode & kMode3D) != 0 && !slot->paused)
        Spatialise(*m_System, *slot);
    if ((mode & (kModeLoopOff | kModeLoopNormal)) != 0)
    {
        const bool wasLooping = (slot->mode & kModeLoopNormal) != 0;
        slot->mode = (slot->mode & ~(kModeLoopOff | kModeLoopNormal)) | (mode & (kModeLoopOff | kModeLoopNormal));
        // The voice leaves its loop region at the end of the current pass, so the sound plays to
        // its end instead of being cut.
        if (wasLooping && (mode & kModeLoopOff) != 0 && slot->submitted)
            FAudioSourceVoice_ExitLoop(slot->voice, FAUDIO_COMMIT_NOW);
    }
    impl->ApplyVolume(*slot);
    return kOk;
}

Result Channel::getMode(uint32_t* mode)
{
    NUVRA_CHANNEL_SLOT()
    if (mode != nullptr)
        *mode = slot->mode;
    return kOk;
}

// The group needs a voice to send to. The reverb send is set up again along with the group, so
// moving a channel does not lose it.
Result Channel::setChannelGroup(ChannelGroup* group)
{
    NUVRA_CHANNEL_SLOT()
    if (group == nullptr || group->voice == nullptr)
        return kErrInvalidParam;
    slot->group = group;
    impl->ApplySends(*slot);
    return kOk;
}

Result Channel::getCurrentSound(Sound** sound)
{
    NUVRA_CHANNEL_SLOT()
    if (sound != nullptr)
        *sound = slot->sound;
    return kOk;
}

Result Channel::setUserData(void* data)
{
    NUVRA_CHANNEL_SLOT()
    slot->userData = data;
    return kOk;
}

Result Channel::getUserData(void** data)
{
    if (data != nullptr)
        *data = nullptr;
    NUVRA_CHANNEL_SLOT()
    if (data != nullptr)
        *data = slot->userData;
    return kOk;
}

Result Channel::setPosition(uint32_t position, int timeUnit)
{
    NUVRA_CHANNEL_SLOT()
    const float rate = slot->sound != nullptr ? slot->sound->frequency : 0;
    uint64_t frames = position;
    // The product is formed in 64 bits: 1500 ms at 44100 Hz is 1500 * 44100 / 1000 = 66150 frames.
    if (timeUnit == kTimeUnitMs)
        frames = static_cast<uint64_t>(position) * static_cast<uint64_t>(rate) / 1000;
    else if (timeUnit != kTimeUnitPcm)
        return kErrInvalidParam;
    // Positions at or past the end are refused. Position 0 is accepted even for a sound with no
    // frames, so a rewind does not fail on it.
    if (slot->sound == nullptr || frames >= slot->sound->frames)
        return slot->sound != nullptr && frames == 0 ? kOk : kErrInvalidParam;
    slot->position = static_cast<uint32_t>(frames);
    // Queued data has a fixed start, so it must be dropped and queued again. A slot with nothing
    // queued just keeps the position until its first Submit.
    if (slot->submitted)
    {
        FAudioSourceVoice_Stop(slot->voice, 0, FAUDIO_COMMIT_NOW);
        impl->Submit(*slot, 0);
        if (!slot->paused)
            FAudioSourceVoice_Start(slot->voice, 0, FAUDIO_COMMIT_NOW);
    }
    return kOk;
}

Result Channel::getPosition(uint32_t* position, int timeUnit)
{
    NUVRA_CHANNEL_SLOT()
    uint64_t frames = slot->position;
    if (slot->submitted && slot->sound != nullptr && slot->sound->frames > 0)
    {
        FAudioVoiceState state;
        FAudioSourceVoice_GetState(slot->voice, &state, 0);
        // The remainder keeps a looping sound within its length: a start at 900 with 250 frames
        // played in a sound of 1000 frames gives 150.
        frames = (slot->position + state.SamplesPlayed) % slot->sound->frames;
    }
    if (position != nullptr)
        *position = timeUnit == kTimeUnitMs && slot->sound != nullptr && slot->sound->frequency > 0
            ? static_cast<uint32_t>(frames * 1000 / static_cast<uint64_t>(slot->sound->frequency))
            : static_cast<uint32_t>(frames);
    return kOk;
}

// Type 1 sets the start clock and type 2 the end clock, both on the scale of getDSPClock; a clock
// of 0 removes the limit.
Result Channel::setDelay(int type, uint64_t clock)
{
    NUVRA_CHANNEL_SLOT()
    if (type == 1)
    {
        slot->hasStart = clock != 0;
        slot->startClock = clock;
        // A channel already sounding waits for a start that lies ahead: it
        // goes back to its start position and sounds from that clock on.
        if (slot->hasStart && slot->submitted && clock > impl->clock.load())
        {
            FAudioSourceVoice_Stop(slot->voice, 0, FAUDIO_COMMIT_NOW);
            FAudioSourceVoice_FlushSourceBuffers(slot->voice);
            // With this flag cleared, StartIfDue queues the data again when the start clock comes
            // due.
            slot->submitted = false;
        }
    }
    else if (type == 2)
    {
        slot->hasEnd = clock != 0;
        slot->endClock = clock;
    }
    else
        return kErrInvalidParam;
    return kOk;
}

Result Channel::getDelay(int type, uint64_t* clock)
{
    NUVRA_CHANNEL_SLOT()
    if (clock == nullptr || (type != 1 && type != 2))
        return kErrInvalidParam;
    *clock = type == 1 ? slot->startClock : slot->endClock;
    return kOk;
}

// Only stores the values. The voice follows at the next System::update, or when the channel is
// unpaused, so several changes in one frame cost a single calculation.
Result Channel::set3DAttributes(const Vector* position, const Vector* velocity)
{
    NUVRA_CHANNEL_SLOT()
    if (position != nullptr)
        slot->position3D = *position;
    if (velocity != nullptr)
        slot->velocity3D = *velocity;
    return kOk;
}

Result Channel::set3DMinMaxDistance(float minDistance, float maxDistance)
{
    NUVRA_CHANNEL_SLOT()
    slot->minDistance = minDistance;
    slot->maxDistance = maxDistance;
    return kOk;
}

Result Channel::set3DDopplerLevel(float level)
{
    NUVRA_CHANNEL_SLOT()
    slot->doppler = level;
    return kOk;
}

Result Channel::set3DPanLevel(float level)
{
    NUVRA_CHANNEL_SLOT()
    slot->panLevel = std::clamp(level, 0.0f, 1.0f);
    impl->ApplyVolume(*slot);
    return kOk;
}

Result Channel::set3DSpread(float degrees)
{
    NUVRA_CHANNEL_SLOT()
    slot->spread = std::isfinite(degrees) ? std::clamp(degrees, 0.0f, 360.0f) : 0.0f;
    impl->ApplyVolume(*slot);
    return kOk;
}

// A non-finite angle becomes 360, which means no cone, and a non-finite outside volume becomes 1.
// The new gain is worked out at the next update.
Result Channel::set3DConeSettings(float insideAngle, float outsideAngle, float outsideVolume)
{
    NUVRA_CHANNEL_SLOT()
    auto angle = [](float a) { return std::isfinite(a) ? std::clamp(a, 0.0f, 360.0f) : 360.0f; };
    slot->coneInside = angle(insideAngle);
    slot->coneOutside = angle(outsideAngle);
    slot->coneOutsideVolume = std::isfinite(outsideVolume) ? std::clamp(outsideVolume, 0.0f, 1.0f) : 1.0f;
    return kOk;
}

// The vector need not have length 1, because ConeGain divides by its length. A zero vector
// switches the cone off.
Result Channel::set3DConeOrientation(const Vector* orientation)
{
    NUVRA_CHANNEL_SLOT()
    if (orientation == nullptr)
        return kErrInvalidParam;
    slot->coneOrientation = *orientation;
    return kOk;
}

Result Channel::getConeGain(float* gain)
{
    NUVRA_CHANNEL_SLOT()
    if (gain == nullptr)
        return kErrInvalidParam;
    *gain = (slot->mode & kMode3D) != 0 ? slot->coneGain : 1.0f;
    return kOk;
}

// Crossing the -10000 limit adds or removes the output to the bus, so the sends must be rebuilt.
// Any other change alters just the level, which the matrix covers.
Result Channel::setReverbRoom(int room)
{
    NUVRA_CHANNEL_SLOT()
    const bool sent = impl->SendsToReverb(*slot);
    slot->reverbRoom = room;
    if (sent != impl->SendsToReverb(*slot))
        impl->ApplySends(*slot);
    else
        impl->ApplyVolume(*slot);
    return kOk;
}

Result Channel::getDopplerRatio(float* ratio)
{
    NUVRA_CHANNEL_SLOT()
    if (ratio != nullptr)
        *ratio = (slot->mode & kMode3D) != 0 ? slot->dopplerRatio : 1.0f;
    return kOk;
}

// Reports the distance rolloff alone, without the channel's volume, mute or cone.
Result Channel::getAudibility(float* gain)
{
    NUVRA_CHANNEL_SLOT()
    if (gain != nullptr)
        *gain = (slot->mode & kMode3D) != 0 ? slot->rolloffGain : 1.0f;
    return kOk;
}

#undef NUVRA_CHANNEL_SLOT

// ---------------------------------------------------------------------------
// Sound

Sound::~Sound() = default;

// Frees the channels that play this sound first, because their voices read its samples in place.
Result Sound::release()
{
    System::Impl* impl = ImplOf(system);
    if (impl == nullptr)
        return kErrInvalidHandle;
    std::lock_guard<std::recursive_timed_mutex> guard(impl->lock);
    for (ChannelSlot& slot : impl->slots)
        if (slot.inUse && slot.sound == this)
            impl->FreeSlot(slot);
    // Removing the owning pointer destroys this object, so no member may be used after this line.
    // The guard is unaffected, as the lock belongs to the system.
    impl->sounds.remove_if([this](const std::unique_ptr<Sound>& s) { return s.get() == this; });
    return kOk;
}

// Format and bits describe the float samples that lock gives access to, while the type still names
// the source.
Result Sound::getFormat(int* typeOut, int* formatOut, int* channelsOut, int* bitsOut)
{
    if (typeOut != nullptr)
        *typeOut = type;
    if (formatOut != nullptr)
        *formatOut = kFormatPcmFloat;
    if (channelsOut != nullptr)
        *channelsOut = channels;
    if (bitsOut != nullptr)
        *bitsOut = 32;
    return kOk;
}

Result Sound::getDefaults(float* frequencyOut)
{
    if (frequencyOut != nullptr)
        *frequencyOut = frequency;
    return kOk;
}

// The frame count is multiplied in 64 bits before it is narrowed: 66150 frames at 44100 Hz give
// 1500 ms, and 1000 stereo frames give 8000 bytes. A sound without a rate reports 0 ms.
Result Sound::getLength(uint32_t* length, int timeUnit)
{
    if (length == nullptr)
        return kErrInvalidParam;
    if (timeUnit == kTimeUnitMs)
        *length = frequency > 0 ? static_cast<uint32_t>(frames * 1000 / static_cast<uint64_t>(frequency)) : 0;
    else if (timeUnit == kTimeUnitPcm)
        *length = static_cast<uint32_t>(frames);
    else if (timeUnit == kTimeUnitPcmBytes)
        *length = static_cast<uint32_t>(frames * static_cast<uint64_t>(channels) * sizeof(float));
    else
        return kErrInvalidParam;
    return kOk;
}

Result Sound::getMode(uint32_t* modeOut)
{
    if (modeOut != nullptr)
        *modeOut = mode;
    return kOk;
}

// Reaches channels started after this call; those already playing keep the mode they copied.
Result Sound::setMode(uint32_t value)
{
    if ((value & (kModeLoopOff | kModeLoopNormal)) != 0)
        mode = (mode & ~(kModeLoopOff | kModeLoopNormal)) | (value & (kModeLoopOff | kModeLoopNormal));
    if ((value & (kMode2D | kMode3D)) != 0)
        mode = (mode & ~(kMode2D | kMode3D)) | (value & (kMode2D | kMode3D));
    return kOk;
}

Result Sound::setUserData(void* data)
{
    userData = data;
    return kOk;
}

Result Sound::getUserData(void** data)
{
    if (data != nullptr)
        *data = userData;
    return kOk;
}

// Gives direct access to the stored samples as a ring, so a range that runs past the end comes
// back in two parts. Streams are refused because they keep decoded pieces instead of one buffer.
Result Sound::lock(uint32_t offset, uint32_t length, void** ptr1, void** ptr2, uint32_t* len1, uint32_t* len2)
{
    if (ptr1 == nullptr || ptr2 == nullptr || len1 == nullptr || len2 == nullptr)
        return kErrInvalidParam;
    if ((mode & kModeCreateStream) != 0)
        return kErrInvalidParam;
    const uint64_t total = pcm.size() * sizeof(float);
    if (offset >= total || length == 0)
        return kErrInvalidParam;
    uint8_t* base = reinterpret_cast<uint8_t*>(pcm.data());
    // With 1000 bytes in total, an offset of 800 and a length of 500, the first part holds 200
    // bytes at the offset and the second 300 bytes at the start.
    const uint64_t first = std::min<uint64_t>(length, total - offset);
    *ptr1 = base + offset;
    *len1 = static_cast<uint32_t>(first);
    const uint64_t rest = std::min<uint64_t>(length - first, total);
    *ptr2 = rest > 0 ? base : nullptr;
    *len2 = static_cast<uint32_t>(rest);
    return kOk;
}

// The caller wrote straight into the samples, so there is nothing to copy back.
Result Sound::unlock(void*, void*, uint32_t, uint32_t) { return kOk; }

// ---------------------------------------------------------------------------
// DSP units and groups

Result DSP::release()
{
    System::Impl* impl = ImplOf(m_System);
    if (impl == nullptr)
        return kErrInvalidHandle;
    // Taking the lock waits for the block in flight.
    std::lock_guard<std::recursive_timed_mutex> guard(impl->lock);
    remove();
    // A channel that plays this unit keeps a pointer to it in its effect, so that voice has to go
    // before the unit is destroyed.
    for (ChannelSlot& slot : impl->slots)
        if (slot.inUse && slot.playedUnit == this)
            impl->FreeSlot(slot);
    impl->dsps.remove_if([this](const std::unique_ptr<DSP>& d) { return d.get() == this; });
    return kOk;
}

Result DSP::setBypass(bool bypass)
{
    m_Bypass = bypass;
    return kOk;
}
Result DSP::getBypass(bool* bypass)
{
    if (bypass != nullptr)
        *bypass = m_Bypass;
    return kOk;
}
Result DSP::setActive(bool active)
{
    m_Active = active;
    return kOk;
}
Result DSP::getActive(bool* active)
{
    if (active != nullptr)
        *active = m_Active;
    return kOk;
}
// Taking the lock keeps a value from changing halfway through a block. Non-finite values are
// refused before they can reach the unit's arithmetic.
Result DSP::setParameter(int index, float value)
{
    if (index < 0 || index >= 16 || !std::isfinite(value))
        return kErrInvalidParam;
    System::Impl* impl = ImplOf(m_System);
    std::lock_guard<std::recursive_timed_mutex> guard(impl->lock);
    m_Params[index] = value;
    return kOk;
}
Result DSP::getParameter(int index, float* value)
{
    if (index < 0 || index >= 16 || value == nullptr)
        return kErrInvalidParam;
    *value = m_Params[index];
    return kOk;
}
// Does nothing for a unit that is in no group, so addDSP, playDSP and release can call it without
// checking. The unit itself stays alive.
Result DSP::remove()
{
    System::Impl* impl = ImplOf(m_System);
    if (impl == nullptr)
        return kErrInvalidHandle;
    std::lock_guard<std::recursive_timed_mutex> guard(impl->lock);
    if (m_Group != nullptr)
    {
        auto& units = m_Group->units;
        // Erasing in this way keeps the other units in order, which matters because they process
        // one after the other.
        units.erase(std::remove(units.begin(), units.end(), this), units.end());
        m_Group = nullptr;
    }
    return kOk;
}
Result DSP::setUserData(void* data)
{
    m_UserData = data;
    return kOk;
}
Result DSP::getUserData(void** data)
{
    if (data != nullptr)
        *data = m_UserData;
    return kOk;
}

Result ChannelGroup::release()
{
    System::Impl* impl = ImplOf(system);
    if (impl == nullptr || this == impl->masterGroup)
        return kErrInvalidParam;
    std::lock_guard<std::recursive_timed_mutex> guard(impl->lock);
    // Children and channels go to the master.
    ChannelGroup* master = impl->masterGroup;
    // Loops over a copy, because addGroup takes each child out of this group's children while the
    // loop runs.
    for (ChannelGroup* child : std::vector<ChannelGroup*>(children))
        master->addGroup(child);
    for (ChannelSlot& slot : impl->slots)
        if (slot.inUse && slot.group == this)
            Channel(system, impl->Handle(static_cast<size_t>(&slot - impl->slots.data()))).setChannelGroup(master);
    // The units are not owned by the group. They are detached and stay usable until they are
    // released.
    for (DSP* unit : units)
        unit->m_Group = nullptr;
    units.clear();
    if (parent != nullptr)
        parent->children.erase(std::remove(parent->children.begin(), parent->children.end(), this), parent->children.end());
    // By this point the children and channels have been moved to the master, as the voice cannot
    // be destroyed while they still send to it.
    if (voice != nullptr)
        FAudioVoice_DestroyVoice(static_cast<FAudioVoice*>(voice));
    voice = nullptr;
    impl->groups.remove_if([this](const std::unique_ptr<ChannelGroup>& g) { return g.get() == this; });
    return kOk;
}

Result ChannelGroup::addGroup(ChannelGroup* child)
{
    System::Impl* impl = ImplOf(system);
    if (impl == nullptr || child == nullptr || child == this || child == impl->masterGroup)
        return kErrInvalidParam;
    for (ChannelGroup* g = this; g != nullptr; g = g->parent)
        if (g == child)
            return kErrInvalidParam; // would make a loop
    std::lock_guard<std::recursive_timed_mutex> guard(impl->lock);
    if (child->parent != nullptr)
    {
        auto& siblings = child->parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), child), siblings.end());
    }
    // Set before BuildVoice, which takes both the output voice and the processing stage from the
    // parent.
    child->parent = this;
    children.push_back(child);
    impl->BuildVoice(*child);
    return kOk;
}

// The value is kept in the group as well as sent to the voice, because BuildVoice applies it again
// whenever the voice is recreated.
Result ChannelGroup::setVolume(float value)
{
    volume = std::isfinite(value) ? std::max(value, 0.0f) : 0.0f;
    if (voice != nullptr)
        FAudioVoice_SetVolume(static_cast<FAudioVoice*>(voice), volume, FAUDIO_COMMIT_NOW);
    return kOk;
}

Result ChannelGroup::getVolume(float* value)
{
    if (value != nullptr)
        *value = volume;
    return kOk;
}

Result ChannelGroup::setPaused(bool value)
{
    paused = value;
    return kOk;
}

Result ChannelGroup::setMute(bool value)
{
    mute = value;
    return kOk;
}

// A unit belongs to one group at a time, so it leaves its old one first. Adding it again to the
// same group moves it to the end of the chain.
Result ChannelGroup::addDSP(DSP* dsp)
{
    System::Impl* impl = ImplOf(system);
    if (impl == nullptr || dsp == nullptr)
        return kErrInvalidParam;
    std::lock_guard<std::recursive_timed_mutex> guard(impl->lock);
    dsp->remove();
    dsp->m_Group = this;
    units.push_back(dsp);
    return kOk;
}

Result ChannelGroup::getName(std::string* out)
{
    if (out != nullptr)
        *out = name;
    return kOk;
}

Result ChannelGroup::getWaveData(float* out, int count, int channel)
{
    System::Impl* impl = ImplOf(system);
    if (impl == nullptr || out == nullptr || count <= 0 || channel < 0 || channel >= kMixChannels)
        return kErrInvalidParam;
    std::lock_guard<std::recursive_timed_mutex> guard(impl->lock);
    // Recording starts with this first request, so a group other than the master returns silence
    // now and real samples later.
    if (history.empty())
        history.assign(kHistoryFrames * kMixChannels, 0.0f);
    // A request for 10000 frames gets 1808 zeros followed by the newest 8192 frames.
    const size_t kept = std::min<size_t>(static_cast<size_t>(count), kHistoryFrames);
    // Beyond what is kept the array starts with silence.
    std::fill(out, out + (static_cast<size_t>(count) - kept), 0.0f);
    System::Impl::Recall(*this, out + (static_cast<size_t>(count) - kept), kept, channel);
    return kOk;
}

Result ChannelGroup::getSpectrum(float* out, int count, int channel, int window)
{
    System::Impl* impl = ImplOf(system);
    if (impl == nullptr || out == nullptr || channel < 0 || channel >= kMixChannels || window < 0 || window > 5)
        return kErrInvalidParam;
    // The bit test lets only powers of two through, because a power of two shares no bit with the
    // number one below it.
    if (count < 64 || count > 8192 || (count & (count - 1)) != 0)
        return kErrInvalidParam;
    // A real transform yields half as many useful bins as it has samples, so count bins need twice
    // as many samples. For a count of 8192 that is 16384, more than the ring keeps, and the first
    // half stays zero.
    const size_t size = static_cast<size_t>(count) * 2;
    std::vector<float> samples(size);
    {
        // The samples are copied under the lock, and the windowing and transform run after it is
        // released, so the mixer is not held up by them.
        std::lock_guard<std::recursive_timed_mutex> guard(impl->lock);
        if (history.empty())
            history.assign(kHistoryFrames * kMixChannels, 0.0f);
        const size_t kept = std::min(size, kHistoryFrames);
        System::Impl::Recall(*this, samples.data() + (size - kept), kept, channel);
    }
    constexpr double kTwoPi = 6.283185307179586;
    double sum = 0;
    for (size_t i = 0; i < size; ++i)
    {
        const double x = static_cast<double>(i) / static_cast<double>(size - 1);
        double w = 1;
        // By their coefficients, 1 to 5 are the triangle, Hamming, Hann, Blackman and
        // Blackman-Harris windows; 0 leaves the samples unweighted.
        switch (window)
        {
        case 1: w = 1 - std::fabs(2 * x - 1); break;
        case 2: w = 0.54 - 0.46 * std::cos(kTwoPi * x); break;
        case 3: w = 0.5 - 0.5 * std::cos(kTwoPi * x); break;
        case 4: w = 0.42 - 0.5 * std::cos(kTwoPi * x) + 0.08 * std::cos(2 * kTwoPi * x); break;
        case 5:
            w = 0.35875 - 0.48829 * std::cos(kTwoPi * x) + 0.14128 * std::cos(2 * kTwoPi * x)
                - 0.01168 * std::cos(3 * kTwoPi * x);
            break;
        default: break;
        }
        samples[i] = static_cast<float>(samples[i] * w);
        sum += w;
    }
    kiss_fftr_cfg fft = kiss_fftr_alloc(static_cast<int>(size), 0, nullptr, nullptr);
    if (fft == nullptr)
        return kErrMemory;
    // kiss_fftr writes size / 2 + 1 bins, one more than the caller gets; the last one, at half the
    // sample rate, is left out.
    std::vector<kiss_fft_cpx> bins(size / 2 + 1);
    kiss_fftr(fft, samples.data(), bins.data());
    kiss_fftr_free(fft);
    // Dividing by the window's sum cancels the level it takes away. A sine of amplitude 1 centred
    // on a bin has a magnitude of sum / 2, so the factor of 2 brings it to 1 under each window.
    const double norm = sum > 0 ? 2 / sum : 0;
    for (int i = 0; i < count; ++i)
        out[i] = static_cast<float>(std::hypot(bins[static_cast<size_t>(i)].r, bins[static_cast<size_t>(i)].i) * norm);
    return kOk;
}

// ---------------------------------------------------------------------------
// Reverb3D

Reverb3D::Reverb3D(System* system) : m_System(system), m_Unit(std::make_unique<DSP>(system, kDspSfxReverb, nullptr))
{
    // Sends the default properties to the unit, so a new reverb is fully set up before the caller
    // changes anything.
    setProperties(&m_Properties);
}

Reverb3D::~Reverb3D() = default;

Result System::createReverb(Reverb3D** reverb)
{
    Impl& impl = *m_Impl;
    if (reverb == nullptr)
        return kErrInvalidParam;
    *reverb = nullptr;
    if (!impl.initialized)
        return kErrUninitialized;
    std::lock_guard<std::recursive_timed_mutex> guard(impl.lock);
    // The bus is made with the first reverb and shared by later ones. Until then channels have no
    // reverb send to pay for.
    if (impl.reverbGroup == nullptr)
    {
        auto bus = std::make_unique<ChannelGroup>();
        bus->system = this;
        bus->name = "Reverb";
        bus->parent = impl.masterGroup;
        impl.masterGroup->children.push_back(bus.get());
        // Set before BuildVoice, which recognises the bus by this pointer and then connects the
        // channels that are already playing.
        impl.reverbGroup = bus.get();
        impl.groups.push_back(std::move(bus));
        impl.BuildVoice(*impl.reverbGroup);
        if (impl.reverbGroup->voice == nullptr)
        {
            // Takes back the steps above. Both entries are still the last in their lists because
            // the lock has been held throughout.
            impl.masterGroup->children.pop_back();
            impl.groups.pop_back();
            impl.reverbGroup = nullptr;
            return kErrMemory;
        }
    }
    impl.reverbs.push_back(std::make_unique<Reverb3D>(this));
    *reverb = impl.reverbs.back().get();
    return kOk;
}

// Removes just this reverb. The bus stays in place for the others and for any made later, and
// gives silence when none are left.
Result Reverb3D::release()
{
    System::Impl* impl = ImplOf(m_System);
    if (impl == nullptr)
        return kErrInvalidHandle;
    // Taking the lock waits for the block in flight.
    std::lock_guard<std::recursive_timed_mutex> guard(impl->lock);
    impl->reverbs.remove_if([this](const std::unique_ptr<Reverb3D>& r) { return r.get() == this; });
    return kOk;
}

// Needs 0 <= minDistance <= maxDistance, on which the fade in System::update depends. A null
// position keeps the old one, and the weight follows at the next update.
Result Reverb3D::set3DAttributes(const Vector* position, float minDistance, float maxDistance)
{
    System::Impl* impl = ImplOf(m_System);
    if (impl == nullptr)
        return kErrInvalidHandle;
    if (!std::isfinite(minDistance) || !std::isfinite(maxDistance) || minDistance < 0 || maxDistance < minDistance)
        return kErrInvalidParam;
    std::lock_guard<std::recursive_timed_mutex> guard(impl->lock);
    if (position != nullptr)
        m_Position = *position;
    m_MinDistance = minDistance;
    m_MaxDistance = maxDistance;
    return kOk;
}

Result Reverb3D::get3DAttributes(Vector* position, float* minDistance, float* maxDistance)
{
    if (position != nullptr)
        *position = m_Position;
    if (minDistance != nullptr)
        *minDistance = m_MinDistance;
    if (maxDistance != nullptr)
        *maxDistance = m_MaxDistance;
    return kOk;
}

Result Reverb3D::setProperties(const ReverbProperties* properties)
{
    System::Impl* impl = ImplOf(m_System);
    if (impl == nullptr || properties == nullptr)
        return kErrInvalidParam;
    std::lock_guard<std::recursive_timed_mutex> guard(impl->lock);
    m_Properties = *properties;
    // The environment unit gives the wet signal only.
    const ReverbProperties& p = m_Properties;
    // The order of the array is the unit's parameter numbering, so an entry may not be moved
    // without changing the unit as well. The lock held here covers the whole loop, so the mixer
    // does not run the reverb with a mix of old and new settings.
    const float parameters[14] = {-10000, static_cast<float>(p.room), static_cast<float>(p.roomHF), p.decayTime,
        p.decayHFRatio, static_cast<float>(p.reflections), p.reflectionsDelay, static_cast<float>(p.reverb),
        p.reverbDelay, p.diffusion, p.density, p.hfReference, static_cast<float>(p.roomLF), p.lfReference};
    for (int i = 0; i < 14; ++i)
        m_Unit->setParameter(i, parameters[i]);
    return kOk;
}

Result Reverb3D::getProperties(ReverbProperties* properties)
{
    if (properties == nullptr)
        return kErrInvalidParam;
    *properties = m_Properties;
    return kOk;
}

Result Reverb3D::setActive(bool active)
{
    m_Active = active;
    return kOk;
}

Result Reverb3D::getActive(bool* active)
{
    if (active != nullptr)
        *active = m_Active;
    return kOk;
}

// An inactive reverb reports 0, though its weight goes on being updated and applies at once when
// it is switched back on.
Result Reverb3D::getWeight(float* weight)
{
    if (weight != nullptr)
        *weight = m_Active ? m_Weight : 0.0f;
    return kOk;
}
}
