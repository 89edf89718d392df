/*
 * Turns audio from a download, a stretch of a resource file, stored bytes or generated samples
 * into one kit sound, then plays, measures and edits the clip through it. LoadSound is the centre:
 * it drops the old sound, takes the first source present in that order, and has ReadFormatBack
 * copy what the kit found into the clip's fields. GetKitMode works out the open flags from those
 * fields at each call, so source, type and load settings must be set before LoadSound runs. MPEG
 * in a resource file, or in a download marked as streamed, is read through file hooks while it
 * plays; other data is handed over whole. While a download's sound cannot be made yet,
 * m_ReadyState stays 3 and IsReadyToPlay tries again.
 */
#include "Runtime/Audio/AudioClip.h"

#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Loading/WWW/WWW.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(AudioClip, &AudioClip::InitializeClass, nullptr, &AudioClip::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(AudioClip)

using namespace plat::audio;

// Expects the extension without its dot and ignores case: "MP3" gives kTypeMpeg, while ".mp3"
// gives kTypeUnknown.
int AudioTypeFromExtension(const std::string& extension)
{
    std::string lower = extension;
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char outside ASCII can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "ogg")
        return kTypeOggVorbis;
    if (lower == "mp2" || lower == "mp3")
        return kTypeMpeg;
    if (lower == "wav")
        return kTypeWav;
    if (lower == "it")
        return kTypeIt;
    if (lower == "xm")
        return kTypeXm;
    if (lower == "s3m")
        return kTypeS3m;
    if (lower == "mod")
        return kTypeMod;
    return kTypeUnknown;
}

// Guesses the full length from the share that has arrived: 1000 bytes at progress 0.25 give 4000.
// The result is at least bytesSoFar, which also covers a progress above 1.
uint64_t EstimateDownloadSize(uint64_t bytesSoFar, float progress)
{
    // Written as a negated comparison so that NaN fails it too; zero and negative progress would
    // give no usable quotient.
    if (!(progress > 0.0f) || !std::isfinite(progress))
        return bytesSoFar;
    const double estimate = static_cast<double>(bytesSoFar) / static_cast<double>(progress);
    // The bound lies just under 2 to the 64th (about 1.845e19), because converting a larger double
    // to uint64_t is undefined.
    if (!std::isfinite(estimate) || estimate >= 1.8e19)
        return bytesSoFar;
    return std::max<uint64_t>(bytesSoFar, static_cast<uint64_t>(estimate));
}

namespace AudioClipDetail
{
    // The kit reads a download that is still arriving through these; the
    // name it is given is the download itself. They run inside the kit's
    // update on the main thread, where the request's bytes grow, and each
    // look at the bytes is bracketed by the request's lock.
    struct DownloadCursor
    {
        // Holds a reference taken in OpenDownload and given back in CloseDownload, so the download
        // outlives the open file even if the clip lets go of it first.
        WWW* download;
        uint64_t position;
        // A guess while the transfer runs; ReadDownload raises it as bytes arrive and sets the
        // true size at the end.
        uint64_t size;
    };

    Result OpenDownload(const char* name, uint64_t* fileSize, void** handle, void** userData)
    {
        // CreateDownloadSound passes the WWW pointer where the kit expects a file name, so this
        // cast undoes that one.
        WWW* download = reinterpret_cast<WWW*>(const_cast<char*>(name));
        if (download == nullptr)
            return kErrInvalidParam;
        download->LockPartialData();
        const uint64_t have = download->GetPartialSize();
        const float progress = download->GetProgress();
        download->UnlockPartialData();
        // With no bytes there is nothing to recognise a format from or to estimate a size with.
        // The open fails before a reference or cursor is taken, so nothing has to be undone.
        if (have == 0)
            return kErrNotReady;
        download->Retain();
        DownloadCursor* cursor = new DownloadCursor{download, 0, EstimateDownloadSize(have, progress)};
        *fileSize = cursor->size;
        *handle = download;
        *userData = cursor;
        return kOk;
    }

    Result CloseDownload(void* handle, void* userData)
    {
        DownloadCursor* cursor = static_cast<DownloadCursor*>(userData);
        if (handle == nullptr || cursor == nullptr)
            return kErrInvalidParam;
        cursor->download->Release();
        delete cursor;
        return kOk;
    }

    // Copies what has arrived and reports a short read by its cause. With 1000 bytes here,
    // position 900 and 400 wanted, it copies 100 and moves to 1000, then returns kErrNotReady
    // while the transfer runs or kErrFileEof once it has ended.
    Result ReadDownload(void* handle, void* buffer, uint32_t size, uint32_t* read, void* userData)
    {
        DownloadCursor* cursor = static_cast<DownloadCursor*>(userData);
        *read = 0;
        if (handle == nullptr || cursor == nullptr)
            return kErrInvalidParam;
        WWW& download = *cursor->download;
        download.LockPartialData();
        const uint64_t have = download.GetPartialSize();
        // Keeps the unsigned subtraction below from wrapping round to a huge count.
        if (cursor->position > have)
        {
            download.UnlockPartialData();
            return kErrNotReady;
        }
        // The size is known once the transfer has ended; until then the
        // guess grows with the bytes.
        const bool ended = download.IsDownloadingDone();
        // The running guess may only grow, since a rise in progress can make a fresh estimate
        // smaller than the last. Once ended, the byte count replaces it even if it is lower.
        cursor->size = ended ? have : std::max(cursor->size, EstimateDownloadSize(have, download.GetProgress()));
        const uint64_t count = std::min<uint64_t>(have - cursor->position, size);
        if (count > 0)
            std::memcpy(buffer, download.GetPartialData() + cursor->position, static_cast<size_t>(count));
        download.UnlockPartialData();
        cursor->position += count;
        *read = static_cast<uint32_t>(count);
        // Short of the end of a transfer still running, the rest is not
        // here yet; only an ended transfer's end is the end of the file.
        if (count < size)
            return ended ? kErrFileEof : kErrNotReady;
        return kOk;
    }

    // Reaches only bytes that have already arrived; a target beyond them fails instead of waiting.
    // Seeking exactly to the last arrived byte's end is allowed.
    Result SeekDownload(void* handle, uint64_t position, void* userData)
    {
        DownloadCursor* cursor = static_cast<DownloadCursor*>(userData);
        if (handle == nullptr || cursor == nullptr)
            return kErrInvalidParam;
        WWW& download = *cursor->download;
        download.LockPartialData();
        const uint64_t have = download.GetPartialSize();
        download.UnlockPartialData();
        if (position > have || position > cursor->size)
            return kErrFileCouldNotSeek;
        cursor->position = position;
        return kOk;
    }

    // Code 0 counts as known: it stands for a type not yet determined, which ReadFormatBack fills
    // in from the kit.
    bool IsKnownCode(int type)
    {
        switch (type)
        {
        case 0:
        case kTypeIt:
        case kTypeMod:
        case kTypeMpeg:
        case kTypeOggVorbis:
        case kTypeRaw:
        case kTypeS3m:
        case kTypeWav:
        case kTypeXm: return true;
        default: return false;
        }
    }
    // Decides how a stored clip with m_Stream 1 or 2 is opened: types listed here become
    // compressed samples, the rest, such as Ogg Vorbis, become streams over memory.
    bool CanStayCompressed(int type)
    {
        return type == 2 || type == kTypeIt || type == kTypeMod || type == kTypeMpeg || type == kTypeS3m ||
            type == kTypeWav || type == kTypeXm || type == 22;
    }
    // Adds kModeAccurateTime in GetKitMode, whatever the clip's source is.
    bool NeedsAccurateTime(int type)
    {
        return type == kTypeIt || type == kTypeMod || type == kTypeMpeg || type == kTypeS3m || type == kTypeXm;
    }
}

using namespace AudioClipDetail;

AudioClip::AudioClip(MemoryLabel label, ObjectCreationMode mode) : NamedObject(label, mode) {}

// The sound goes before the clip's own reference to the download, so a stream is closed while the
// clip still holds its source.
AudioClip::~AudioClip()
{
    ReleaseSounds();
    if (m_Download != nullptr)
        m_Download->Release();
}

void AudioClip::CheckConsistency()
{
    Super::CheckConsistency();
    // Stored codes outside the known tables read as unknown.
    if (!IsKnownCode(m_Type))
        m_Type = 0;
    if (m_Format < 0 || m_Format > kFormatPcmFloat)
        m_Format = 0;
    if (m_Stream < 0 || m_Stream > 2)
        m_Stream = 0;
}

// With bit 2 set in mode, a sound that already exists is kept; in every other case it is built
// again. A failed load is not reported to the caller and leaves m_Sound null.
void AudioClip::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    if ((mode & 2) == 0 || m_Sound == nullptr)
        LoadSound();
}

// The order of the tests is the priority of the sources and matches LoadSound. For example, stored
// MPEG with m_Stream 2 gets open-memory, compressed-sample and accurate-time flags, while stored
// Ogg Vorbis gets open-memory and create-stream. GetData, SetData and CreateChannel call this
// again to learn whether the sound is a stream, so a change here changes them too.
uint32_t AudioClip::GetKitMode() const
{
    // A user clip is tested before m_Stream, so it stays a plain sample that GetData and SetData
    // can lock, whatever m_Stream says.
    uint32_t mode = kModeLoopNormal | kModeSoftware | kModeMpegSearch | kMode3DCustomRolloff | (m_3D ? kMode3D : kMode2D);
    if (m_Download != nullptr)
        mode |= IsStreamedFromDownload() && m_Type == kTypeMpeg ? kModeCreateStream : kModeOpenMemory;
    else if (!m_StreamPath.empty())
        mode |= kModeCreateStream;
    else if (m_UserClip)
        mode |= kModeOpenMemory | kModeOpenRaw;
    else if (m_Stream != 1 && m_Stream != 2)
        mode |= kModeOpenMemory;
    else if (CanStayCompressed(m_Type))
        mode |= kModeOpenMemory | kModeCreateCompressedSample;
    else
        mode |= kModeOpenMemory | kModeCreateStream;
    if (NeedsAccurateTime(m_Type))
        mode |= kModeAccurateTime;
    return mode;
}

// Returns true only with a new sound in m_Sound. The old one is released first, so after any
// failure the clip has no sound at all. m_ReadyState becomes 0 on success and is left as it was on
// failure.
bool AudioClip::LoadSound()
{
    ReleaseSounds();
    AudioManager* manager = GetAudioManagerIfExists();
    if (manager == nullptr || manager->GetSystem() == nullptr)
        return false;
    // A null result here can simply mean that the download has not finished, so no error is logged
    // at this level; CreateDownloadSound logs real failures itself.
    if (m_Download != nullptr)
    {
        m_Sound = CreateDownloadSound();
        if (m_Sound == nullptr)
            return false;
        m_ReadyState = 0;
        ReadFormatBack();
        return true;
    }
    if (!m_StreamPath.empty())
    {
        m_Sound = CreateResourceSound();
        if (m_Sound == nullptr)
            return false;
        m_ReadyState = 0;
        ReadFormatBack();
        return true;
    }
    if (m_AudioData.empty())
        return false;
    const uint32_t mode = GetKitMode();
    CreateSoundInfo info;
    info.suggestedSoundType = m_Type;
    // Format, frequency and channel count matter most for user clips: their bytes are opened raw
    // and carry no header to read these from.
    info.format = m_Format;
    // The kit's length field has 32 bits, so the size is clamped rather than left to wrap.
    info.length = static_cast<uint32_t>(std::min<size_t>(m_AudioData.size(), UINT32_MAX));
    info.defaultFrequency = m_Frequency;
    info.numChannels = m_Channels;
    info.userData = this;
    m_Sound = manager->CreateSound(m_AudioData.data(), mode, info);
    if (m_Sound == nullptr)
    {
        ErrorStringObject((std::string("Failed to load the sound of audio clip '") + GetName() + "': " +
                              manager->GetLastError()).c_str(),
            GetInstanceID());
        return false;
    }
    m_ReadyState = 0;
    ReadFormatBack();
    return true;
}

// Needs a non-null m_Sound. Channels, bits, frequency and the 3D flag are overwritten with the
// kit's answer, while type and format are filled in only when still 0, so codes that were stored
// or passed in survive.
void AudioClip::ReadFormatBack()
{
    int type = 0, format = 0, channels = 0, bits = 0;
    m_Sound->getFormat(&type, &format, &channels, &bits);
    m_Channels = channels;
    m_BitsPerSample = bits;
    if (m_Type == 0)
        m_Type = type;
    if (m_Format == 0)
        m_Format = format;
    float frequency = 0;
    m_Sound->getDefaults(&frequency);
    m_Frequency = static_cast<int>(frequency);
    uint32_t soundMode = 0;
    m_Sound->getMode(&soundMode);
    m_3D = (soundMode & kMode3D) != 0;
    m_Sound->setUserData(this);
}

// Has two paths: a streamed sound is created at once over the hooks, any other waits for the whole
// file. LoadSound and CreateChannel check that a manager exists before calling this.
Sound* AudioClip::CreateDownloadSound()
{
    AudioManager* manager = GetAudioManagerIfExists();
    const bool streams = (GetKitMode() & kModeCreateStream) != 0;
    CreateSoundInfo info;
    info.suggestedSoundType = m_Type;
    info.userData = this;
    if (streams)
    {
        info.fileHooks.open = &OpenDownload;
        info.fileHooks.close = &CloseDownload;
        info.fileHooks.read = &ReadDownload;
        info.fileHooks.seek = &SeekDownload;
        // The download itself goes in as the name for OpenDownload. Its lock is not held here,
        // since the hooks take it themselves.
        return manager->CreateSound(m_Download, GetKitMode(), info);
    }
    // Not streamed: the sound is made from the whole file once it is in.
    if (!m_Download->IsDone())
        return nullptr;
    // Held until the sound has been created, because bytes points into the request's own buffer.
    m_Download->LockPartialData();
    const uint8_t* bytes = m_Download->GetPartialData();
    const size_t size = m_Download->GetPartialSize();
    Sound* sound = nullptr;
    if (bytes != nullptr && size > 0 && size <= UINT32_MAX)
    {
        info.length = static_cast<uint32_t>(size);
        sound = manager->CreateSound(bytes, GetKitMode(), info);
    }
    m_Download->UnlockPartialData();
    // For an empty download CreateSound was never called, so the text comes from kErrFileEof and
    // not from the manager's last error, which would belong to some earlier call.
    if (sound == nullptr)
        ErrorStringObject((std::string("Failed to load the sound of audio clip '") + GetName() + "': " +
                              (size == 0 ? ResultText(kErrFileEof) : manager->GetLastError().c_str())).c_str(),
            GetInstanceID());
    return sound;
}

namespace AudioClipDetail
{
    // A stretch of a resource image read as a file of its own; each open
    // opens the file anew and its close closes it.
    struct StretchName
    {
        // Borrowed from the clip's m_StreamPath. OpenStretch uses it for fopen and keeps no
        // pointer to it.
        const char* path;
        uint64_t offset, size;
    };
    struct FileStretch
    {
        std::FILE* file;
        // Position counts from the start of the stretch, not of the file: offset 5000 and position
        // 200 read from byte 5200.
        uint64_t offset, size, position;
    };

    // The size reported to the kit is the stretch's, so the kit sees a file that starts and ends
    // with this clip's data. CreateResourceSound has already checked the stretch against the file
    // on disk.
    Result OpenStretch(const char* name, uint64_t* fileSize, void** handle, void** userData)
    {
        const StretchName* wanted = reinterpret_cast<const StretchName*>(name);
        if (wanted == nullptr || wanted->path == nullptr)
            return kErrInvalidParam;
        std::FILE* file = std::fopen(wanted->path, "rb");
        if (file == nullptr)
            return kErrInvalidParam;
        FileStretch* stretch = new FileStretch{file, wanted->offset, wanted->size, 0};
        *fileSize = stretch->size;
        *handle = stretch;
        *userData = stretch;
        return kOk;
    }

    Result CloseStretch(void*, void* userData)
    {
        FileStretch* stretch = static_cast<FileStretch*>(userData);
        if (stretch == nullptr)
            return kErrInvalidParam;
        std::fclose(stretch->file);
        delete stretch;
        return kOk;
    }

    // Never reads past the stretch into its neighbours: with size 1000, position 900 and 400
    // wanted, it copies 100 bytes and returns kErrFileEof with read set to 100.
    Result ReadStretch(void*, void* buffer, uint32_t size, uint32_t* read, void* userData)
    {
        FileStretch* stretch = static_cast<FileStretch*>(userData);
        *read = 0;
        if (stretch == nullptr)
            return kErrInvalidParam;
        // The inner min keeps the unsigned subtraction from wrapping if position were beyond the
        // size.
        const uint64_t count = std::min<uint64_t>(size, stretch->size - std::min(stretch->position, stretch->size));
        // Seeks before every read, so position alone decides where bytes come from. A failed seek
        // or short fread leaves position unmoved and read at 0.
        if (count > 0 &&
            (fseeko(stretch->file, static_cast<off_t>(stretch->offset + stretch->position), SEEK_SET) != 0 ||
                std::fread(buffer, 1, static_cast<size_t>(count), stretch->file) != count))
            return kErrFileEof;
        stretch->position += count;
        *read = static_cast<uint32_t>(count);
        return count < size ? kErrFileEof : kOk;
    }

    // The very end is a valid target; a read from there then returns kErrFileEof with no bytes.
    Result SeekStretch(void*, uint64_t position, void* userData)
    {
        FileStretch* stretch = static_cast<FileStretch*>(userData);
        if (stretch == nullptr || position > stretch->size)
            return kErrFileCouldNotSeek;
        stretch->position = position;
        return kOk;
    }
}

// Logs and returns null when the file cannot be opened, the stretch is empty or it runs past the
// end of the file. Each path closes the file opened for the check.
Sound* AudioClip::CreateResourceSound()
{
    AudioManager* manager = GetAudioManagerIfExists();
    // The stretch must lie inside the file as it is on disk.
    std::FILE* file = std::fopen(m_StreamPath.c_str(), "rb");
    uint64_t fileSize = 0;
    if (file != nullptr && fseeko(file, 0, SEEK_END) == 0)
        fileSize = static_cast<uint64_t>(std::max<off_t>(0, ftello(file)));
    // Added in 64 bits, so an offset and size whose sum passes 4 GiB cannot wrap and slip under
    // fileSize.
    const uint64_t end = static_cast<uint64_t>(m_StreamOffset) + m_StreamSize;
    if (file == nullptr || m_StreamSize == 0 || end > fileSize)
    {
        ErrorStringObject((std::string("Failed to load the sound of audio clip '") + GetName() + "': its stream of " +
                              std::to_string(m_StreamSize) + " bytes at " + std::to_string(m_StreamOffset) +
                              " lies outside " + m_StreamPath + " (" + std::to_string(fileSize) + " bytes)").c_str(),
            GetInstanceID());
        if (file != nullptr)
            std::fclose(file);
        return nullptr;
    }
    CreateSoundInfo info;
    info.suggestedSoundType = m_Type;
    info.userData = this;
    Sound* sound = nullptr;
    if (m_Type == kTypeMpeg)
    {
        // Read as it plays, through a file of the kit's sound's own.
        std::fclose(file);
        // Lives on the stack: OpenStretch copies the offset and size and opens its own file, so
        // nothing it stores points back here.
        const StretchName name{m_StreamPath.c_str(), m_StreamOffset, m_StreamSize};
        info.fileHooks.open = &OpenStretch;
        info.fileHooks.close = &CloseStretch;
        info.fileHooks.read = &ReadStretch;
        info.fileHooks.seek = &SeekStretch;
        sound = manager->CreateSound(&name, GetKitMode(), info);
    }
    else
    {
        // Other types are decoded from the stretch read whole.
        std::vector<uint8_t> bytes(m_StreamSize);
        const bool read = fseeko(file, static_cast<off_t>(m_StreamOffset), SEEK_SET) == 0 &&
                          std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
        std::fclose(file);
        // A short read leaves sound null and falls through to the error below, so half-filled
        // bytes never reach the kit.
        if (read)
        {
            info.length = m_StreamSize;
            sound = manager->CreateSound(bytes.data(), GetKitMode() | kModeOpenMemory, info);
        }
    }
    if (sound == nullptr)
        ErrorStringObject((std::string("Failed to load the sound of audio clip '") + GetName() + "': " +
                              manager->GetLastError()).c_str(),
            GetInstanceID());
    return sound;
}

// Binds the clip to a download and tries at once to make the sound. The result of that try is
// ignored, since IsReadyToPlay repeats it until it succeeds.
void AudioClip::InitFromDownload(WWW& download, bool is3D, bool streamed, int audioType)
{
    ReleaseSounds();
    // Retained before the old one is released: if both are the same download, releasing first
    // could drop its last reference.
    download.Retain();
    if (m_Download != nullptr)
        m_Download->Release();
    m_Download = &download;
    m_StreamedFromDownload = streamed;
    m_3D = is3D;
    m_Type = audioType;
    // Cleared so that ReadFormatBack takes the format from the new data and not from the clip's
    // former sound.
    m_Format = 0;
    m_ReadyState = 3;
    LoadSound();
}

// For a download whose sound is not made yet, every call is a fresh LoadSound, so polling this is
// what moves the clip on. Clips without a download always answer true, even when their load failed
// and m_Sound is null.
bool AudioClip::IsReadyToPlay()
{
    if (m_Download == nullptr || m_ReadyState == 0)
        return true;
    if (LoadSound())
        return true;
    m_ReadyState = 3;
    return false;
}

// May be called repeatedly, since the pointer is cleared after the release.
void AudioClip::ReleaseSounds()
{
    if (m_Sound != nullptr)
        m_Sound->release();
    m_Sound = nullptr;
}

void AudioClip::Reload() { LoadSound(); }

// Returns an empty Channel when there is no manager, no sound or playback fails. For a streamed
// download this replaces m_Sound, so a pointer to the former sound must not be kept across the
// call.
Channel AudioClip::CreateChannel(AudioSource*)
{
    AudioManager* manager = GetAudioManagerIfExists();
    if (manager == nullptr || m_Sound == nullptr)
        return Channel();
    // Each playback of a stream from a download reads it from its start.
    if (IsStreamedFromDownload() && (GetKitMode() & kModeCreateStream) != 0)
    {
        // The new sound opens a new cursor at position 0. ReadFormatBack is not run again, which
        // is why the user data is set by hand below.
        ReleaseSounds();
        m_Sound = CreateDownloadSound();
        if (m_Sound == nullptr)
            return Channel();
        m_Sound->setUserData(this);
    }
    Channel channel = manager->PlaySound(m_Sound, true);
    // The clip's current 3D choice is put on the channel as well as on the sound.
    if (channel)
        channel.setMode(m_3D ? kMode3D : kMode2D);
    return channel;
}

// Works without a sound too: GetKitMode then uses the stored flag at the next load.
void AudioClip::Set3D(bool value)
{
    m_3D = value;
    if (m_Sound != nullptr)
        m_Sound->setMode(value ? kMode3D : kMode2D);
}

float AudioClip::GetLengthSeconds() const
{
    uint32_t ms = 0;
    if (m_Sound == nullptr || m_Sound->getLength(&ms, kTimeUnitMs) != kOk)
        return 0;
    return ms / 1000.0f;
}

// Counts frames, not single values: one second of stereo at 44100 Hz gives 44100. GetData and
// SetData multiply by the channel count themselves. Without a sound or on a kit error it is 0.
uint32_t AudioClip::GetSampleCount() const
{
    uint32_t frames = 0;
    if (m_Sound == nullptr || m_Sound->getLength(&frames, kTimeUnitPcm) != kOk)
        return 0;
    return frames;
}

// LoadSound looks for a download and a stream path first, so these bytes are used only when the
// clip has neither. A type or format of 0 is filled in from the kit after loading.
bool AudioClip::InitFromMemory(const uint8_t* bytes, size_t length, bool is3D, int loadType, int audioType, int format)
{
    m_Stream = loadType;
    m_3D = is3D;
    m_Type = audioType;
    m_Format = format;
    m_AudioData.assign(bytes, bytes + length);
    return LoadSound();
}

// Reads as a ring: the offset is taken modulo the length and a read past the end goes on from the
// start. Lengths are in frames, and out must hold frames times channels floats. Byte offsets count
// 4 bytes per sample, the size InitUserClip stores.
bool AudioClip::GetData(float* out, uint64_t frames, uint64_t offsetFrames)
{
    if (m_Sound == nullptr || m_Channels <= 0)
        return false;
    if ((GetKitMode() & kModeCreateStream) != 0)
    {
        ErrorStringObject("Cannot get data from streamed sample", GetInstanceID());
        return false;
    }
    const uint64_t total = GetSampleCount();
    // Guards the modulo below against division by zero.
    if (total == 0)
        return false;
    if (frames > total)
    {
        char message[256];
        std::snprintf(message, sizeof(message), "Data longer than the AudioClip: %s. %i sample(s) copied", GetName(),
            static_cast<int>(total));
        WarningStringObject(message, GetInstanceID());
        frames = total;
    }
    const uint64_t frameBytes = static_cast<uint64_t>(m_Channels) * sizeof(float);
    void *p1 = nullptr, *p2 = nullptr;
    uint32_t l1 = 0, l2 = 0;
    // With 1000 stereo frames, offset 900 and 300 wanted, a frame is 8 bytes, so this locks 2400
    // bytes at 7200: 800 up to the end in p1 and 1600 from the start in p2.
    const int result = m_Sound->lock(static_cast<uint32_t>((offsetFrames % total) * frameBytes),
        static_cast<uint32_t>(frames * frameBytes), &p1, &p2, &l1, &l2);
    if (result != kOk)
    {
        ErrorStringObject(ResultText(result), GetInstanceID());
        return false;
    }
    std::memcpy(out, p1, l1);
    if (p2 != nullptr)
        std::memcpy(reinterpret_cast<uint8_t*>(out) + l1, p2, l2);
    // Must get back the same pointers and lengths that lock returned.
    m_Sound->unlock(p1, p2, l1, l2);
    return true;
}

// Unlike GetData this does not wrap: what passes the end is dropped with a warning, and an offset
// at or past the end returns false without a message.
bool AudioClip::SetData(const float* in, uint64_t frames, uint64_t offsetFrames)
{
    if (m_Sound == nullptr || m_Channels <= 0)
        return false;
    if ((GetKitMode() & kModeCreateStream) != 0)
    {
        ErrorStringObject("Cannot set data on streamed sample", GetInstanceID());
        return false;
    }
    const uint64_t total = GetSampleCount();
    if (offsetFrames >= total)
        return false;
    // With 1000 frames, offset 900 and 300 given, 200 are reported as discarded and 100 are
    // written.
    if (offsetFrames + frames > total)
    {
        char message[256];
        std::snprintf(message, sizeof(message), "Data too long to fit the audioclip: %s. %i sample(s) discarded",
            GetName(), static_cast<int>(offsetFrames + frames - total));
        WarningStringObject(message, GetInstanceID());
        frames = total - offsetFrames;
    }
    const uint64_t frameBytes = static_cast<uint64_t>(m_Channels) * sizeof(float);
    void *p1 = nullptr, *p2 = nullptr;
    uint32_t l1 = 0, l2 = 0;
    const int result = m_Sound->lock(static_cast<uint32_t>(offsetFrames * frameBytes),
        static_cast<uint32_t>(frames * frameBytes), &p1, &p2, &l1, &l2);
    if (result != kOk)
    {
        ErrorStringObject(ResultText(result), GetInstanceID());
        return false;
    }
    // After the trimming above the range ends inside the sound, so the lock does not wrap and the
    // first part holds all of it.
    std::memcpy(p1, in, l1);
    m_Sound->unlock(p1, p2, l1, l2);
    return true;
}

// Fills a buffer of interleaved floats, stores it as the clip's bytes and loads it as raw PCM.
// Reset comes first, so a call refused for its sizes still leaves the clip reset and renamed.
bool AudioClip::InitUserClip(const std::string& name, int lengthSamples, int channels, int frequency, bool is3D,
    bool stream, const SampleReader& reader)
{
    Reset();
    SetName(name.c_str());
    constexpr uint64_t kMaxBytes = 512ull * 1024 * 1024;
    // Negative counts become 0 and are refused below. In 64 bits even two maximal ints times 4
    // bytes still fit, so the test against kMaxBytes cannot be fooled by wrapping. That limit
    // allows 134217728 floats, or 67108864 stereo frames.
    const uint64_t floats = static_cast<uint64_t>(lengthSamples > 0 ? lengthSamples : 0) *
                            static_cast<uint64_t>(channels > 0 ? channels : 0);
    if (floats == 0 || floats * sizeof(float) > kMaxBytes || frequency <= 0)
    {
        ErrorStringObject("Failed to create the sound of a script clip", GetInstanceID());
        return false;
    }
    std::vector<float> samples(static_cast<size_t>(floats), 0.0f);
    // The reader gets at most 4096 floats at a time, counted over all channels: 10000 floats
    // arrive as 4096, 4096 and 1808. A piece can end inside a frame when the channel count does
    // not divide 4096. Without a reader the samples stay silent.
    for (size_t done = 0; reader && done < samples.size();)
    {
        const size_t piece = std::min<size_t>(4096, samples.size() - done);
        reader(samples.data() + done, piece);
        done += piece;
    }
    // These fields must be in place before LoadSound: the raw bytes have no header, so format,
    // channels and frequency are all the kit has to interpret them.
    m_UserClip = true;
    m_3D = is3D;
    m_Stream = stream ? 2 : 0;
    m_Type = 0;
    m_Format = kFormatPcmFloat;
    m_Channels = channels;
    m_Frequency = frequency;
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(samples.data());
    m_AudioData.assign(bytes, bytes + samples.size() * sizeof(float));
    return LoadSound();
}
