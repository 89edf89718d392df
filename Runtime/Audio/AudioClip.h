// The audio asset: the encoded or raw sound bytes with their format, the kit
// sound made from them, and the channels handed to audio sources.
#pragma once

#include "PlatformKit/Audio/AudioKit.h"
#include "Runtime/Core/Cache/ResourceImage.h"
#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Core/Transfer/BinaryReadTransfer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

class AudioSource;
class WWW;

// The sound type of a file extension (lower-cased; 0 when unknown).
int AudioTypeFromExtension(const std::string& extension);

// The whole size of a download guessed from the bytes so far and its
// progress (0..1): the bytes so far while the progress says nothing (0,
// negative or not finite), never less than the bytes so far.
uint64_t EstimateDownloadSize(uint64_t bytesSoFar, float progress);

class AudioClip : public NamedObject
{
    NUVRA_OBJECT_CLASS(AudioClip, NamedObject)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    AudioClip(MemoryLabel label, ObjectCreationMode mode);
    ~AudioClip() override;

    static void InitializeClass() {}
    static void CleanupClass() {}

    void AwakeFromLoad(AwakeFromLoadMode mode) override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_Format, "m_Format", 0x10);
        transfer.Transfer(m_Type, "m_Type", 0x10);
        transfer.Transfer(m_3D, "m_3D", 0x10);
        transfer.Transfer(m_UseHardware, "m_UseHardware", 0x10);
        transfer.Align();
        transfer.Transfer(m_Stream, "m_Stream", 0x10);
        // A streamed clip read from a file that has a streamed resource
        // image stores the size and offset of its stretch of that image in
        // place of the bytes.
        if constexpr (std::is_same_v<TransferFunction, BinaryReadTransfer>)
        {
            const ResourceImage* image = transfer.GetCursor().GetResourceImage(2);
            if (m_Stream == 2 && image != nullptr)
            {
                uint32_t size = 0, offset = 0;
                transfer.Transfer(size, "size");
                transfer.Transfer(offset, "offset");
                m_StreamPath = image->GetPath();
                m_StreamOffset = offset;
                m_StreamSize = size;
                m_AudioData.clear();
                return;
            }
        }
        transfer.Transfer(m_AudioData, "m_AudioData", 0x10);
        transfer.Align();
    }
    void CheckConsistency() override;

    bool LoadSound();
    void ReleaseSounds();
    void Reload();
    // A paused channel for one playback, or null.
    plat::audio::Channel CreateChannel(AudioSource* source);
    // A download-fed clip tries to make its sound again on every ask.
    bool IsReadyToPlay();
    void Set3D(bool value);
    bool Is3D() const { return m_3D; }
    float GetLengthSeconds() const;
    uint32_t GetSampleCount() const;
    int GetChannelCount() const { return m_Channels; }
    int GetFrequency() const { return m_Frequency; }
    plat::audio::Sound* GetSound() const { return m_Sound; }
    uint32_t GetKitMode() const;

    bool InitFromMemory(const uint8_t* bytes, size_t length, bool is3D, int loadType, int audioType, int format);
    // A clip fed by a download: streamed, an MPEG download plays while its
    // bytes arrive; otherwise (and for other types) it gets its sound once
    // the download is done. Holds a reference to the download.
    void InitFromDownload(WWW& download, bool is3D, bool streamed, int audioType);
    bool IsStreamedFromDownload() const { return m_Download != nullptr && m_StreamedFromDownload; }
    const std::string& GetStreamResourcePath() const { return m_StreamPath; }
    // A clip made by a script: the reader fills its interleaved float samples
    // (at most 4096 floats a call) before the sound is made; without a reader
    // the clip is silent. False when the size cannot be held or the kit
    // refuses the sound.
    using SampleReader = std::function<void(float* samples, size_t count)>;
    bool InitUserClip(const std::string& name, int lengthSamples, int channels, int frequency, bool is3D, bool stream,
        const SampleReader& reader);

    // Sample conversion for scripts: frames counted per channel; GetData
    // wraps past the end, SetData cuts at it.
    bool GetData(float* out, uint64_t frames, uint64_t offsetFrames);
    bool SetData(const float* in, uint64_t frames, uint64_t offsetFrames);

private:
    int m_Frequency = 0;
    int m_Type = 0;
    int m_Format = 0;
    int m_Channels = 0;
    bool m_3D = true;
    bool m_UseHardware = false;
    int m_BitsPerSample = 0;
    std::vector<uint8_t> m_AudioData;
    int m_Stream = 0;
    plat::audio::Sound* m_Sound = nullptr;
    int m_ReadyState = 3;
    bool m_UserClip = false;
    WWW* m_Download = nullptr;
    bool m_StreamedFromDownload = false;
    // The stretch of a streamed resource image the clip plays from.
    std::string m_StreamPath;
    uint32_t m_StreamOffset = 0, m_StreamSize = 0;

    plat::audio::Sound* CreateResourceSound();
    plat::audio::Sound* CreateDownloadSound();
    void ReadFormatBack();
};
