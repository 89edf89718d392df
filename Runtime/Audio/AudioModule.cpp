/*
 * Connects the audio code to the rest of the engine through two registrations made by
 * RegisterAudioModule: a callback that records the audio classes, and one AudioModule object
 * installed as the IAudio interface. Calls on that interface go on to the AudioManager when one
 * exists, to the live video textures, or to the script filter functions. The clip factories take a
 * WWW request, make an empty clip with NewClip and then fill it from the request, returning null
 * for the failures they detect. The module object holds no state of its own.
 */
#include "Runtime/Audio/AudioModule.h"

#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioCustomFilter.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/VideoTextureList.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ModuleTable.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Utility/StringUtilities.h"
#include "Runtime/Loading/WWW/WWW.h"

#include <algorithm>
#include <cstdio>
#include <string>

void RecordClassCallbacks_AudioManager();
void RecordClassCallbacks_AudioListener();
void RecordClassCallbacks_AudioSource();
void RecordClassCallbacks_AudioClip();
void RecordClassCallbacks_AudioBehaviour();
void RecordClassCallbacks_AudioHighPassFilter();
void RecordClassCallbacks_AudioChorusFilter();
void RecordClassCallbacks_AudioEchoFilter();
void RecordClassCallbacks_AudioLowPassFilter();
void RecordClassCallbacks_AudioDistortionFilter();
void RecordClassCallbacks_AudioFilter();
void RecordClassCallbacks_AudioReverbFilter();
void RecordClassCallbacks_AudioReverbZone();

namespace AudioModuleDetail
{
    // Set by the first RegisterAudioModule call, which makes later calls return at once.
    bool g_Registered = false;

    void RecordAudioModuleClasses(void*)
    {
        RecordClassCallbacks_AudioManager();
        RecordClassCallbacks_AudioListener();
        RecordClassCallbacks_AudioSource();
        RecordClassCallbacks_AudioClip();
        RecordClassCallbacks_AudioBehaviour();
        RecordClassCallbacks_AudioHighPassFilter();
        RecordClassCallbacks_AudioChorusFilter();
        RecordClassCallbacks_AudioEchoFilter();
        RecordClassCallbacks_AudioLowPassFilter();
        RecordClassCallbacks_AudioDistortionFilter();
        RecordClassCallbacks_AudioFilter();
        RecordClassCallbacks_AudioReverbFilter();
        RecordClassCallbacks_AudioReverbZone();
    }

    // Cuts off the query and fragment before looking for the dot, so "music/theme.OGG?v=1.2" gives
    // "OGG" and not "2". Taking the last path component keeps a dot in a folder name from
    // counting. Without a dot, or with nothing after it, the result is empty. Letter case is kept;
    // CreateAudioClipFromWWW lowers it.
    std::string UrlExtension(const std::string& url)
    {
        std::string path = url.substr(0, url.find_first_of("?#"));
        path = GetLastPathNameComponent(path);
        const size_t dot = path.rfind('.');
        return dot == std::string::npos ? std::string() : path.substr(dot + 1);
    }

    // Both clip factories start here, so a clip has been through Reset before it is named or
    // filled. Null means the object could not be produced, and callers must test for it.
    AudioClip* NewClip()
    {
        AudioClip* clip = static_cast<AudioClip*>(ProduceObject(ClassID::AudioClip, 0, kMemAudio, kCreateObjectDefault));
        if (clip != nullptr)
            clip->Reset();
        return clip;
    }

    class AudioModule : public IAudio
    {
    public:
        void SetPause(bool pause) override
        {
            if (AudioManager* manager = GetAudioManagerIfExists())
                manager->SetPause(pause);
        }
        void FixedUpdate() override
        {
            if (AudioManager* manager = GetAudioManagerIfExists())
                manager->FixedUpdate();
        }
        void Update() override
        {
            if (AudioManager* manager = GetAudioManagerIfExists())
                manager->Update();
        }
        // A texture may leave the list while it is walked (a stop that
        // destroys it); each is looked up again before it is asked.
        template<class Step>
        static void ForEachVideoTexture(Step step)
        {
            // This is a copy on purpose: a step may change the live list, which would invalidate
            // iterators into it. A texture added during the walk is not visited until the next
            // call.
            const std::vector<VideoTextureEntry*> textures = GetLiveVideoTextures();
            for (VideoTextureEntry* texture : textures)
            {
                const std::vector<VideoTextureEntry*>& live = GetLiveVideoTextures();
                // The copied pointer may be stale, so it is only compared here and is dereferenced
                // once it has been found in the live list.
                if (std::find(live.begin(), live.end(), texture) != live.end())
                    step(*texture);
            }
        }
        void StopVideoTextures() override { ForEachVideoTexture([](VideoTextureEntry& t) { t.StopVideoTexture(); }); }
        void UpdateVideoTextures() override { ForEachVideoTexture([](VideoTextureEntry& t) { t.UpdateVideoTexture(); }); }
        void PauseVideoTextures() override { ForEachVideoTexture([](VideoTextureEntry& t) { t.PauseVideoTexture(); }); }

        Object* CreateAudioClipFromWWW(WWW& request, bool threeD, bool stream, int audioType) override
        {
            const std::string url = request.GetUrl() != nullptr ? request.GetUrl() : "";
            std::string extension = UrlExtension(url);
            for (char& c : extension)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // A type given by the caller wins over the extension; 0 means not given, and is also
            // the lookup's answer for an unknown extension.
            const int type = audioType != 0 ? audioType : AudioTypeFromExtension(extension);
            char message[512];
            if (type == 0)
            {
                // snprintf bounds the text to the 512-byte buffer, so a very long URL is cut short
                // rather than overrunning it.
                std::snprintf(message, sizeof(message),
                    "Unable to determine the audio type from the URL (%s) . Please specify the type.", url.c_str());
                ErrorString(message);
                return nullptr;
            }
            const bool tracker = type == 10 || type == 12 || type == 17 || type == 21;
            if (stream && tracker)
            {
                ErrorString("Tracker files (XM/IT/MOD/S3M) cannot be streamed in realtime but must be fully downloaded before they can play.");
                return nullptr;
            }
            if (type == 14)
            {
                std::snprintf(message, sizeof(message), "Streaming of '%s' on this platform is not supported", extension.c_str());
                ErrorString(message);
                return nullptr;
            }
            // The clip is made after the type checks, so the early returns above have nothing to
            // destroy.
            AudioClip* clip = NewClip();
            if (clip == nullptr)
                return nullptr;
            clip->SetName(GetLastPathNameComponent(url).c_str());
            clip->InitFromDownload(request, threeD, stream, type);
            return clip;
        }

        Object* CreateAudioClipOGGFromWWW(WWW& request) override
        {
            AudioClip* clip = NewClip();
            if (clip == nullptr)
                return nullptr;
            clip->SetName(GetLastPathNameComponent(request.GetUrl() != nullptr ? request.GetUrl() : "").c_str());
            if (!clip->InitFromMemory(request.GetData(), request.GetSize(), false, 1, 14, 2))
            {
                // The clip already exists when its data is refused, so it is destroyed here; the
                // caller gets either a filled clip or null.
                DestroyObjectNow(clip);
                return nullptr;
            }
            return clip;
        }

        // Answers true only for an extension that is recognised and is not type 14. An unknown,
        // empty or null extension gives false, so false does not mean that the data is Ogg.
        bool IsKnownNonOggExtension(const char* extension) override
        {
            const int type = AudioTypeFromExtension(extension != nullptr ? extension : "");
            return type != 0 && type != 14;
        }

        void* GetOrCreateCustomFilterDSP(AudioCustomFilter* filter) override { return GetScriptFilterUnit(filter); }
        AudioCustomFilter* CreateAudioCustomFilter(MonoBehaviour* behaviour) override
        {
            return behaviour != nullptr ? CreateScriptFilter(*behaviour) : nullptr;
        }
        void* GetCustomFilterDSP(AudioCustomFilter* filter) override { return GetScriptFilterUnit(filter); }
        // The unit crosses the interface as void*, and the cast is unchecked: the pointer must be
        // a plat::audio::DSP, such as the custom filter calls of this interface hand out.
        void SetDSPBypass(void* dsp, bool bypass) override
        {
            if (dsp != nullptr)
                static_cast<plat::audio::DSP*>(dsp)->setBypass(bypass);
        }
        void ApplyAudioManagerSettings(int awakeMode) override
        {
            if (AudioManager* manager = GetAudioManagerIfExists())
                manager->AwakeFromLoad(static_cast<AwakeFromLoadMode>(awakeMode));
        }
    };
}

using namespace AudioModuleDetail;

void RegisterAudioModule()
{
    if (g_Registered)
        return;
    g_Registered = true;
    RegisterModuleCallbacks(ModuleEntry{&RecordAudioModuleClasses, nullptr});
    // A function-local static lives until the program exits, so the pointer given to SetIAudio
    // stays valid after this function returns.
    static AudioModule module;
    SetIAudio(&module);
}
