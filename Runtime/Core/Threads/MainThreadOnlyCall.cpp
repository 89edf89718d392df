// The thread rule of the internal calls (see MainThreadOnlyCall.h).
#include "Runtime/Core/Threads/MainThreadOnlyCall.h"

#include "Runtime/Core/Services/ScriptingServices.h"

#include <cstring>
#include <iterator>
#include <mutex>
#include <string>
#include <unordered_map>

namespace MainThreadOnlyCallDetail
{
    const char kNamespace[] = "NuvraEngine.";

    // Classes whose every member is pure computation on its arguments.
    const char* const kAnyThreadClasses[] = {
        "NuvraEngine.Mathf",
        "NuvraEngine.Vector3",
        "NuvraEngine.Quaternion",
        "NuvraEngine.Matrix4x4",
        "NuvraEngine.Bounds",
        "NuvraEngine.GeometryUtility",
    };

    // Single members that run on any thread: the log (its sinks lock), the
    // frame clock's readings (plain values the main thread writes once a
    // frame), the unhandled-exception hook (it tells the threads apart
    // itself) and what the runtime's finalizer thread calls when it collects
    // a managed wrapper of a native record (each of these frees its record
    // or hands it to the main thread's release queue).
    const char* const kAnyThreadMembers[] = {
        "NuvraEngine.Debug::Internal_Log",
        "NuvraEngine.Debug::Internal_LogException",
        "NuvraEngine.Debug::get_isDebugBuild",
        "NuvraEngine.NuvraLogWriter::WriteStringToNuvraLog",
        "NuvraEngine.UnhandledExceptionHandler::NativeUnhandledExceptionHandler",
        "NuvraEngine.Time::get_time",
        "NuvraEngine.Time::get_timeSinceLevelLoad",
        "NuvraEngine.Time::get_deltaTime",
        "NuvraEngine.Time::get_fixedTime",
        "NuvraEngine.Time::get_unscaledTime",
        "NuvraEngine.Time::get_unscaledDeltaTime",
        "NuvraEngine.Time::get_fixedDeltaTime",
        "NuvraEngine.Time::get_maximumDeltaTime",
        "NuvraEngine.Time::get_smoothDeltaTime",
        "NuvraEngine.Time::get_timeScale",
        "NuvraEngine.Time::get_frameCount",
        "NuvraEngine.Time::get_renderedFrameCount",
        "NuvraEngine.Time::get_realtimeSinceStartup",
        "NuvraEngine.Time::get_captureFramerate",
        // Finalizers.
        "NuvraEngine.AnimationCurve::Cleanup",
        "NuvraEngine.AnimationEvent::Destroy",
        "NuvraEngine.AsyncOperation::InternalDestroy",
        "NuvraEngine.ComputeBuffer::DestroyBuffer",
        "NuvraEngine.Event::Cleanup",
        "NuvraEngine.GUIStyle::Cleanup",
        "NuvraEngine.GUIStyleState::Cleanup",
        "NuvraEngine.Gradient::Cleanup",
        "NuvraEngine.LocalNotification::Destroy",
        "NuvraEngine.MaterialPropertyBlock::DestroyBlock",
        "NuvraEngine.NavMeshPath::DestroyNavMeshPath",
        "NuvraEngine.Ping::DestroyPing",
        "NuvraEngine.RectOffset::Cleanup",
        "NuvraEngine.RemoteNotification::Destroy",
        "NuvraEngine.TextGenerator::Dispose_cpp",
        "NuvraEngine.TouchScreenKeyboard::Destroy",
        "NuvraEngine.iPhoneKeyboard::Destroy",
        "NuvraEngine.WWW::DestroyWWW",
        "NuvraEngine.ADBannerView::Native_DestroyBanner",
        "NuvraEngine.ADInterstitialAd::Native_DestroyInterstitial",
        "NuvraEngine.SocialPlatforms.GameCenter.GcLeaderboard::Dispose",
    };

    // Checked entry -> the first name it was registered under.
    struct EntryNames
    {
        std::mutex mutex;
        std::unordered_map<const void*, const char*> names;
    };
    EntryNames& GetEntryNames()
    {
        static EntryNames names;
        return names;
    }
}

bool InternalCallRunsOnAnyThread(const char* name)
{
    using namespace MainThreadOnlyCallDetail;
    if (name == nullptr)
        return false;
    const char* separator = std::strstr(name, "::");
    if (separator == nullptr)
        return false;
    const size_t classLength = static_cast<size_t>(separator - name);
    for (const char* klass : kAnyThreadClasses)
        if (std::strlen(klass) == classLength && std::strncmp(klass, name, classLength) == 0)
            return true;
    for (const char* member : kAnyThreadMembers)
        if (std::strcmp(member, name) == 0)
            return true;
    return false;
}

std::vector<const char*> GetAnyThreadInternalCallMembers()
{
    using namespace MainThreadOnlyCallDetail;
    return std::vector<const char*>(std::begin(kAnyThreadMembers), std::end(kAnyThreadMembers));
}

const void* SelectInternalCallBody(const char* name, const void* body, const void* checkedEntry)
{
    using namespace MainThreadOnlyCallDetail;
    if (checkedEntry == nullptr || InternalCallRunsOnAnyThread(name))
        return body;
    EntryNames& names = GetEntryNames();
    std::lock_guard<std::mutex> lock(names.mutex);
    names.names.try_emplace(checkedEntry, name);
    return checkedEntry;
}

void RefuseInternalCallOffMainThread(const void* entry)
{
    using namespace MainThreadOnlyCallDetail;
    const char* name = nullptr;
    {
        EntryNames& names = GetEntryNames();
        std::lock_guard<std::mutex> lock(names.mutex);
        const auto found = names.names.find(entry);
        if (found != names.names.end())
            name = found->second;
    }
    std::string member = name != nullptr ? name : "This engine member";
    if (member.compare(0, sizeof(kNamespace) - 1, kNamespace) == 0)
        member.erase(0, sizeof(kNamespace) - 1);
    if (ScriptingServices* scripting = GetScriptingServices())
        scripting->RaiseMainThreadOnly(member.c_str());
}
