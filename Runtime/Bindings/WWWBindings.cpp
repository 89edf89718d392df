// Internal calls of NuvraEngine.WWW: the managed object's first field holds
// one reference of the engine's web request, made by the shell's platform
// request. Every instance call on a disposed object raises
// NullReferenceException "WWW class has already been disposed.".
#include "Runtime/Core/Platform/ShellServices.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/GraphicsBindingHelpers.h"
#include "Runtime/Bindings/WWWBindings.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Loading/WWW/WWW.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Loading/BundleCache/BundleCache.h"
#include "Runtime/Loading/WebStream/WebStreamDownload.h"
#include "Runtime/Misc/AssetBundle.h"
#include "Runtime/Misc/WWWCached.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/object.h>

#include <cstring>
#include <map>
#include <string>

namespace WWWBindingsDetail
{
    // Compared with GetType() wherever a member must treat a cache-backed request differently.
    // Some members then log an error, while the byte counters just answer 0.
    constexpr int kCachedRequest = WWWCached::kType;
    const char* const kCachedDataMessage = "WWWCached data can only be accessed using the assetBundle property!";
    const char* const kPolicyMessage = "No valid crossdomain policy available to allow access";

    // Reads the field and raises nothing, so null simply means that no request is held.
    // WWW_DestroyWWW and GetWWWOfManagedObject depend on this quiet form; the other instance calls
    // go through LiveRequest.
    WWW* RequestOf(MonoObject* self) { return static_cast<WWW*>(ReadNativeStructurePointer(self)); }

    // The request, or null with the disposed exception pending.
    WWW* LiveRequest(MonoObject* self)
    {
        // Raising does not leave this function: control comes back with null. Every caller must
        // therefore test the result and return a neutral value (0, null or nothing) while the
        // exception waits for the managed side.
        WWW* request = RequestOf(self);
        if (request == nullptr)
            RaiseNullException("WWW class has already been disposed.");
        return request;
    }

    // Cache-backed requests hand out their data only as a bundle.
    bool RefusesDataAccess(WWW* request)
    {
        // The request is dereferenced without a test, so callers put the null check of LiveRequest
        // to the left of this call in the same condition. A refusal is logged, not raised: the
        // script sees null and carries on.
        if (request->GetType() != kCachedRequest)
            return false;
        ErrorString(kCachedDataMessage);
        return true;
    }

    // The result carries one reference that the caller must give back. WWW_InitWWW parks it in the
    // managed object until WWW_DestroyWWW, and WWW_GetURL releases it itself. Both callers pass a
    // length of -1 with a null body to say that there is no body at all.
    WWW* CreateRequest(const std::string& url, const void* body, int length,
        const std::map<std::string, std::string>& headers, bool useCache, int version, uint32_t crc)
    {
        ShellServices* shell = GetShellServices();
        WWW* request = shell != nullptr ? shell->CreateWebRequest(url.c_str(), body, length, headers, useCache, version, crc) : nullptr;
        // No shell and a shell that made no request end the same way, with an exception pending
        // and a null result, so callers must not store or use the result untested.
        if (request == nullptr)
            RaiseNuvraException("Web requests are not available in this run");
        return request;
    }

    // A name given twice keeps its later value; an odd last element is ignored.
    std::map<std::string, std::string> HeaderMapOf(MonoArray* headers)
    {
        // The array is flat: name, value, name, value. Names are compared byte for byte, so two
        // spellings that differ only in case stay two separate entries.
        std::map<std::string, std::string> map;
        const size_t count = GetScriptingArrayLength(headers);
        // With five elements the loop takes i = 0 and i = 2, then stops at i = 4 because 5 < 5
        // fails. The bound is written as i + 1 < count since count - 1 would wrap round to a huge
        // value for an empty array.
        for (size_t i = 0; i + 1 < count; i += 2)
            map[ScriptingStringToStdString(GetScriptingArrayStringElement(headers, i))] =
                ScriptingStringToStdString(GetScriptingArrayStringElement(headers, i + 1));
        return map;
    }

    // The script receives a copy, so writing to the array does not alter the request's own buffer.
    // A length of 0 gives an empty array, not null.
    MonoArray* NewByteArray(const uint8_t* bytes, size_t length)
    {
        MonoArray* array = CreateScriptingArray(mono_get_byte_class(), length);
        if (array != nullptr && length > 0 && bytes != nullptr)
            std::memcpy(GetScriptingArrayElementPtr(array, 0, 1), bytes, length);
        return array;
    }

    // A missing body and an empty one are kept apart: a null array is passed as length -1, an
    // empty array as length 0, and three bytes as length 3 with a pointer to the first. The
    // pointer is null in the first two cases.
    void WWW_InitWWW(MonoObject* self, MonoString* url, MonoArray* body, MonoArray* headers)
    {
        GuardInternalCall([&] {
            const std::string text = ScriptingStringToStdString(url);
            const std::map<std::string, std::string> map = HeaderMapOf(headers);
            // The bytes are copied by the request before this returns.
            const size_t length = body != nullptr ? GetScriptingArrayLength(body) : 0;
            // The address of element 0 is taken only when there is one. It points straight into
            // the managed array, so it must not be kept beyond this call.
            const void* bytes = length > 0 ? GetScriptingArrayElementPtr(body, 0, 1) : nullptr;
            const int bodyLength = body != nullptr ? static_cast<int>(length) : -1;
            // When creation fails the managed field is left as it was and the exception from
            // CreateRequest is already pending, so nothing more has to be reported here.
            if (WWW* request = CreateRequest(text, bytes, bodyLength, map, false, 0, 0))
                SetNativeStructurePointer(self, request);
        });
    }

    // Builds the cache-backed request directly instead of asking CreateRequest, so a missing shell
    // does not raise at this point. The reference that comes with the new object is the one
    // WWW_DestroyWWW later releases.
    void WWW_ctor(MonoObject* self, MonoString* url, int version, uint32_t crc)
    {
        GuardInternalCall([&] {
            // It looks in the bundle cache first; with caching off it
            // downloads without the cache.
            SetNativeStructurePointer(self, new WWWCached(ScriptingStringToStdString(url), version, crc));
        });
    }

    // The finalizer thread must not touch the transfer, which belongs to the
    // main thread's run loop: its release is handed to that loop.
    void WWW_DestroyWWW(MonoObject* self, MonoBoolean cancel)
    {
        // RequestOf is used here and not LiveRequest, so disposing twice, or finalizing after a
        // dispose, is a silent no-op and does not raise the disposed exception.
        WWW* request = RequestOf(self);
        if (request == nullptr)
            return;
        // The field is cleared before the reference is given up. From here on the managed object
        // counts as disposed, and a later call cannot release the same reference again.
        SetNativeStructurePointer(self, nullptr);
        plat::RunLoop* loop = plat::RunLoop::main();
        // Without a main loop there is nowhere to post to, so the release happens right here on
        // the calling thread. The cancel flag is looked at only on the direct path below; the
        // posted task does nothing but release.
        if (loop != nullptr && !loop->isLoopThread())
        {
            // The pointer is captured by value and the reference travels with the task, so the
            // request stays alive until the loop runs it, even if the managed object has been
            // collected by then.
            loop->postFromAnyThread([request] { request->Release(); });
            return;
        }
        // Cancel has to come before Release, because the release may drop the last reference and
        // destroy the request.
        if (cancel)
            request->Cancel();
        request->Release();
    }

    MonoBoolean WWW_get_isDone(MonoObject* self)
    {
        WWW* request = LiveRequest(self);
        return request != nullptr && request->IsDone() ? 1 : 0;
    }

    float WWW_get_progress(MonoObject* self)
    {
        WWW* request = LiveRequest(self);
        return request != nullptr ? request->GetProgress() : 0.0f;
    }

    float WWW_get_uploadProgress(MonoObject* self)
    {
        WWW* request = LiveRequest(self);
        return request != nullptr ? request->GetUploadProgress() : 0.0f;
    }

    // The count so far, usable while the transfer is still running, unlike WWW_get_size. A
    // cache-backed request quietly answers 0, without the error that RefusesDataAccess would log.
    int WWW_get_bytesDownloaded(MonoObject* self)
    {
        WWW* request = LiveRequest(self);
        if (request == nullptr || request->GetType() == kCachedRequest)
            return 0;
        // The size is read between lock and unlock because the partial data can still be growing.
        // Only the number is carried out of the locked section, no pointer into the data.
        request->LockPartialData();
        const size_t size = request->GetPartialSize();
        request->UnlockPartialData();
        return static_cast<int>(size);
    }

    int WWW_get_size(MonoObject* self)
    {
        WWW* request = LiveRequest(self);
        // The size is final only when the request is done, so an unfinished request answers 0 and
        // not a partial count.
        if (request == nullptr || request->GetType() == kCachedRequest || !request->IsDone())
            return 0;
        return static_cast<int>(request->GetSize());
    }

    // A null string means that there is no error, so scripts can test for null. On a disposed
    // object the result is null as well, but with the exception pending.
    MonoString* WWW_get_error(MonoObject* self)
    {
        WWW* request = LiveRequest(self);
        const char* error = request != nullptr ? request->GetError() : nullptr;
        return error != nullptr ? CreateScriptingStringOrEmpty(error) : nullptr;
    }

    MonoString* WWW_get_url(MonoObject* self)
    {
        WWW* request = LiveRequest(self);
        return request != nullptr ? CreateScriptingStringOrEmpty(request->GetUrl()) : nullptr;
    }

    MonoArray* WWW_get_bytes(MonoObject* self)
    {
        WWW* request = LiveRequest(self);
        if (request == nullptr || RefusesDataAccess(request))
            return nullptr;
        // The policy is tested before completion, so a request without access raises even while it
        // is still running. A permitted but unfinished request gives an empty array, and only a
        // finished one gives its body.
        if (!request->HasAccessPolicy())
        {
            RaiseSecurityException("%s", kPolicyMessage);
            return nullptr;
        }
        if (!request->IsDone())
            return NewByteArray(nullptr, 0);
        // The length is forced to 0 when there is no data. Otherwise NewByteArray would allocate
        // GetSize() elements and leave them unfilled, which a script could take for a real body.
        return NewByteArray(request->GetData(), request->GetData() != nullptr ? request->GetSize() : 0);
    }

    // Neither completion, policy nor the cached type is checked here: whatever headers the request
    // holds at the moment are returned.
    MonoString* WWW_get_responseHeadersString(MonoObject* self)
    {
        WWW* request = LiveRequest(self);
        return request != nullptr ? StdStringToScriptingString(request->GetResponseHeaders()) : nullptr;
    }

    // The bundle of a finished request, read from its downloaded container;
    // the same bundle on every call.
    MonoObject* WWW_get_assetBundle(MonoObject* self)
    {
        // RefusesDataAccess is deliberately absent: the bundle is the one form in which a
        // cache-backed request gives out its data. An unfinished request gives null with no error
        // logged.
        return GuardInternalCall([&]() -> MonoObject* {
            WWW* request = LiveRequest(self);
            if (request == nullptr || !request->IsDone())
                return nullptr;
            AssetBundle* bundle = GetAssetBundleFromWWW(*request);
            return bundle != nullptr ? GetOrCreateManagedObject(bundle) : nullptr;
        });
    }

    // Nothing is loaded. After the policy check the call only writes an ordinary log entry with
    // the address, and an unfinished request does not even do that.
    void WWW_LoadNuvraWeb(MonoObject* self)
    {
        WWW* request = LiveRequest(self);
        if (request == nullptr || !request->IsDone())
            return;
        if (!request->HasAccessPolicy())
        {
            RaiseSecurityException("%s", kPolicyMessage);
            return;
        }
        const std::string message =
            std::string("Requested loading nuvra web file ") + request->GetUrl() + ". This will only be loaded in the web player.";
        ReportBindingMessage(message.c_str(), kLogModeLog, 0);
    }

    // Decodes the finished body (PNG or JPEG) into the texture and puts it on
    // the device; a body that is neither, or no body, leaves the loader's
    // placeholder image. Images always load uncompressed here: the devices
    // offer no run-time compression.
    void LoadBodyIntoTexture(WWW* request, Texture2D& texture, bool nonReadable)
    {
        // A texture from a download its host did not authorise may show on
        // the screen: from now on scripts may not read the screen back.
        if (request != nullptr && !request->HasAccessPolicy())
            SetScreenReadAllowed(false);
        const uint8_t* body = request != nullptr ? request->GetData() : nullptr;
        // The size is asked for only when there is a body, so a null request, an unfinished one
        // passed as null, and an empty result all reach LoadImage as null with size 0.
        const size_t size = body != nullptr ? request->GetSize() : 0;
        texture.LoadImage(body, size, nonReadable);
        // The upload needs the pixels on the CPU side, so it is skipped when the texture holds no
        // raw image.
        if (texture.GetRawImageData() != nullptr)
            texture.UploadTexture(false);
    }

    MonoObject* WWW_GetTexture(MonoObject* self, MonoBoolean nonReadable)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            WWW* request = LiveRequest(self);
            if (request == nullptr || RefusesDataAccess(request))
                return nullptr;
            // The texture is made only after both refusals, so a refused call leaves no native
            // texture behind. Each successful call makes a new one.
            Texture2D* texture = CreateTexture2DFromCode(kAwakeCreatedFromCode, kMemBaseObject);
            // An unfinished request is passed on as null and gives the placeholder image. This
            // also skips the policy check in LoadBodyIntoTexture, since no downloaded pixels reach
            // the texture.
            LoadBodyIntoTexture(request->IsDone() ? request : nullptr, *texture, nonReadable != 0);
            return GetOrCreateManagedObject(texture);
        });
    }

    // Fills a texture the script already owns. In contrast to WWW_GetTexture, an unfinished
    // request leaves that texture untouched, and the image is never made non-readable.
    void WWW_LoadImageIntoTexture(MonoObject* self, MonoObject* texture)
    {
        GuardInternalCall([&] {
            WWW* request = LiveRequest(self);
            if (request == nullptr || RefusesDataAccess(request) || !request->IsDone())
                return;
            // The target is resolved last, so a missing texture is noticed only once the request
            // is done and its data may be used.
            if (Texture2D* target = ResolveNativeObjectOrThrow<Texture2D>(texture))
                LoadBodyIntoTexture(request, *target, false);
        });
    }

    // Without an audio module the audio members answer null before they look
    // at the request at all.
    MonoObject* WWW_GetAudioClip(MonoObject* self, MonoBoolean threeD, MonoBoolean stream, int audioType)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            IAudio* audio = GetIAudio();
            if (audio == nullptr)
                return nullptr;
            WWW* request = LiveRequest(self);
            if (request == nullptr || RefusesDataAccess(request))
                return nullptr;
            // Completion is not required here, so the audio module may be handed a request that is
            // still downloading. WWW_get_oggVorbis insists on a finished one.
            Object* clip = audio->CreateAudioClipFromWWW(*request, threeD != 0, stream != 0, audioType);
            return clip != nullptr ? GetOrCreateManagedObject(clip) : nullptr;
        });
    }

    MonoObject* WWW_get_oggVorbis(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            IAudio* audio = GetIAudio();
            if (audio == nullptr)
                return nullptr;
            // This test comes before the request is looked at, so where it holds, even a disposed
            // object gets the logged message and null instead of the disposed exception.
            if (audio->IsKnownNonOggExtension("ogg"))
            {
                ErrorString("Streaming of 'ogg' on this platform is not supported");
                return nullptr;
            }
            WWW* request = LiveRequest(self);
            if (request == nullptr || RefusesDataAccess(request) || !request->IsDone())
                return nullptr;
            Object* clip = audio->CreateAudioClipOGGFromWWW(*request);
            return clip != nullptr ? GetOrCreateManagedObject(clip) : nullptr;
        });
    }

    int WWW_get_threadPriority(MonoObject* self)
    {
        WWW* request = LiveRequest(self);
        return request != nullptr ? request->GetThreadPriority() : 0;
    }

    void WWW_set_threadPriority(MonoObject* self, int priority)
    {
        if (WWW* request = LiveRequest(self))
            request->SetThreadPriority(priority);
    }

    MonoString* WWW_GetURL(MonoString* url)
    {
        return GuardInternalCall([&]() -> MonoString* {
            WWW* request = CreateRequest(ScriptingStringToStdString(url), nullptr, -1, {}, false, 0, 0);
            if (request == nullptr)
                return nullptr;
            // The empty string is the answer whenever there is no body to convert. It is also
            // returned on a policy failure, where the pending exception takes precedence in the
            // script.
            MonoString* result = CreateScriptingStringOrEmpty("");
            if (!request->HasAccessPolicy())
                RaiseSecurityException("%s", kPolicyMessage);
            else if (request->IsDone() && request->GetData() != nullptr)
                result = CreateScriptingStringFromBytes(reinterpret_cast<const char*>(request->GetData()), request->GetSize());
            // No managed object takes over this request, so its reference must be given back here
            // on both the policy and the normal path, and only after the text has been built from
            // its bytes.
            request->Release();
            return result;
        });
    }

    // Always reports no restrictions. The HasAccessPolicy checks in the members above do not
    // consult this value and apply regardless.
    MonoBoolean WWW_enforceWebSecurityRestrictions() { return 0; }

    // Internal calls get their arguments without marshalling, so each body must match its managed
    // declaration in parameter order and width; that is why booleans are MonoBoolean and not bool.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.WWW::InitWWW", WWW_InitWWW),
        NUVRA_BINDING("NuvraEngine.WWW::.ctor", WWW_ctor),
        NUVRA_BINDING("NuvraEngine.WWW::DestroyWWW", WWW_DestroyWWW),
        NUVRA_BINDING("NuvraEngine.WWW::get_isDone", WWW_get_isDone),
        NUVRA_BINDING("NuvraEngine.WWW::get_progress", WWW_get_progress),
        NUVRA_BINDING("NuvraEngine.WWW::get_uploadProgress", WWW_get_uploadProgress),
        NUVRA_BINDING("NuvraEngine.WWW::get_bytesDownloaded", WWW_get_bytesDownloaded),
        NUVRA_BINDING("NuvraEngine.WWW::get_size", WWW_get_size),
        NUVRA_BINDING("NuvraEngine.WWW::get_error", WWW_get_error),
        NUVRA_BINDING("NuvraEngine.WWW::get_url", WWW_get_url),
        NUVRA_BINDING("NuvraEngine.WWW::get_bytes", WWW_get_bytes),
        NUVRA_BINDING("NuvraEngine.WWW::get_responseHeadersString", WWW_get_responseHeadersString),
        NUVRA_BINDING("NuvraEngine.WWW::get_assetBundle", WWW_get_assetBundle),
        NUVRA_BINDING("NuvraEngine.WWW::GetTexture", WWW_GetTexture),
        NUVRA_BINDING("NuvraEngine.WWW::LoadImageIntoTexture", WWW_LoadImageIntoTexture),
        NUVRA_BINDING("NuvraEngine.WWW::GetAudioClip", WWW_GetAudioClip),
        NUVRA_BINDING("NuvraEngine.WWW::get_oggVorbis", WWW_get_oggVorbis),
        NUVRA_BINDING("NuvraEngine.WWW::LoadNuvraWeb", WWW_LoadNuvraWeb),
        NUVRA_BINDING("NuvraEngine.WWW::get_threadPriority", WWW_get_threadPriority),
        NUVRA_BINDING("NuvraEngine.WWW::set_threadPriority", WWW_set_threadPriority),
        NUVRA_BINDING("NuvraEngine.WWW::GetURL", WWW_GetURL),
        NUVRA_BINDING("NuvraEngine.WWW::enforceWebSecurityRestrictions", WWW_enforceWebSecurityRestrictions),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}

// No reference is added, so the pointer is borrowed: it is good only while the managed object
// still holds its request.
WWW* GetWWWOfManagedObject(MonoObject* managed) { return WWWBindingsDetail::RequestOf(managed); }

// The order matters: the instance ID makes the texture known, Reset gives it default settings, and
// AwakeFromLoad then starts from those settings. The wrapper is left to the caller, as
// WWW_GetTexture does with GetOrCreateManagedObject.
Texture2D* CreateTexture2DFromCode(AwakeFromLoadMode mode, MemoryLabel label)
{
    Texture2D* texture = NUVRA_NEW_ALIGNED(Texture2D, label, 16)(label, kCreateObjectDefault);
    Object::AllocateAndAssignInstanceID(texture);
    texture->Reset();
    texture->AwakeFromLoad(mode);
    return texture;
}
