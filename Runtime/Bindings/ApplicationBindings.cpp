// Internal calls of NuvraEngine.Application: quitting, level bookkeeping and
// level-file resolution, platform and version, the application's folders,
// URLs, frame rate, the script log callback, screenshots, the system
// language, reachability and user authorization; and the one internal call
// of NuvraEngine.WeakListenerBindings.
#include "Runtime/Bindings/ApplicationBindings.h"

#include "Runtime/Core/Utility/UserAuthorizationManager.h"

#include "Runtime/Bindings/AsyncOperationBindings.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Services/EngineManagerServices.h"
#include "Runtime/Core/Managers/PlayerFrame.h"
#include "Runtime/Core/Managers/PlayerLevelState.h"
#include "Runtime/Core/Platform/ShellServices.h"
#include "Runtime/Core/Services/PlayerServices.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Utility/UserAuthorizationManager.h"
#include "Runtime/Core/Services/LoadingServices.h"
#include "Runtime/Loading/Persistent/PersistentManager.h"
#include "Runtime/Loading/Preload/PreloadManager.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoExceptionReporting.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoRuntime.h"

#include <mono/metadata/loader.h>
#include <mono/metadata/metadata.h>
#include <mono/metadata/threads.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace ApplicationBindingsDetail
{
    constexpr int kPlatformIPhonePlayer = 8;
    constexpr const char* kEngineVersion = "4.6.1f1";
    // The build settings' version before any settings are loaded.
    constexpr const char* kDefaultContentVersion = "1.6.0";
    // The common-classes slot of Application.CallLogCallback.
    constexpr int kCallLogCallbackSlot = 76;

    uint32_t DigitValue(char c) { return static_cast<uint32_t>(static_cast<unsigned char>(c) - '0'); }

    uint32_t ReleaseKindCode(char c)
    {
        switch (c)
        {
        case 'd': case 'D': return 2;
        case 'a': case 'A': return 4;
        case 'b': case 'B': return 6;
        case 'f': case 'F': case 'r': case 'R': return 8;
        case 'p': case 'P': return 10;
        default: return 0;
        }
    }


    std::string Environment(const char* name)
    {
        const char* value = std::getenv(name);
        return value != nullptr ? value : "";
    }

    std::string ParentFolder(const std::string& path)
    {
        const size_t slash = path.find_last_of('/');
        return slash == std::string::npos || slash == 0 ? std::string("/") : path.substr(0, slash);
    }

    // The home the shell uses when it is not given one.
    std::string DefaultHome()
    {
        const std::string home = Environment("NUVRA_HOME");
        if (!home.empty())
            return home;
        const std::string data = Environment("XDG_DATA_HOME");
        if (!data.empty())
            return data + "/nuvra";
        return Environment("HOME") + "/.local/share/nuvra";
    }

    // mkdir -p; true when the folder exists afterwards.
    bool CreateDirectoryRecursive(const std::string& path)
    {
        if (path.empty())
            return false;
        for (size_t i = 1; i <= path.size(); ++i)
        {
            if (i != path.size() && path[i] != '/')
                continue;
            const std::string prefix = path.substr(0, i);
            if (mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST)
                return false;
        }
        return DirectoryExists(path);
    }

    MonoString* FolderOrEmpty(const std::string& folder)
    {
        return CreateScriptingStringOrEmpty(CreateDirectoryRecursive(folder) ? folder.c_str() : "");
    }

    // The central log's script callback: hands each entry to Application.CallLogCallback.
    void ForwardLogToScripts(const char* message, const char* stack, int logType)
    {
        if (!MonoManagerExists() || GetManagedRootDomain() == nullptr)
            return;
        MonoMethod* method = GetCommonScriptingClasses().GetMethod(kCallLogCallbackSlot);
        if (method == nullptr)
            return;
        // Entries of other threads arrive only for a handler registered as
        // threaded; such a thread joins the runtime for the call and leaves
        // it again, so engine threads do not stay known to the collector.
        MonoThread* attached = nullptr;
        if (!IsCurrentThreadAttachedToScripting())
            attached = mono_thread_attach(GetManagedRootDomain());
        void* arguments[3] = { CreateScriptingStringOrEmpty(message), CreateScriptingStringOrEmpty(stack), &logType };
        MonoObject* exception = nullptr;
        mono_runtime_invoke(method, nullptr, arguments, &exception);
        if (attached != nullptr)
            mono_thread_detach(attached);
        // A handler that throws is not reported: the report would be a log
        // entry made inside the log, which the log drops.
    }
}

uint32_t ParseNumericNuvraVersion(const std::string& version)
{
    using namespace ApplicationBindingsDetail;
    if (version.empty())
        return 0;
    const size_t length = version.size();
    size_t pos = 0;
    uint32_t major = DigitValue(version[pos++]);
    if (pos < length && version[pos] >= '0' && version[pos] <= '8')
        major = major * 10 + DigitValue(version[pos++]);
    uint32_t minor = 0;
    uint32_t patch = 0;
    uint32_t kind = 8;
    uint32_t build = 0;
    bool ended = false;
    for (uint32_t* part : { &minor, &patch })
    {
        if (pos < length && version[pos] == '.' && pos + 1 < length)
        {
            *part = DigitValue(version[pos + 1]);
            pos += 2;
        }
    }
    if (pos >= length)
        ended = true;
    if (!ended)
    {
        kind = ReleaseKindCode(version[pos++]);
        for (int i = 0; i < 3 && pos < length; ++i)
            build = build * 10 + DigitValue(version[pos++]);
    }
    return (((major / 10) % 16) << 28) | ((major % 10) << 24) | ((minor % 10) << 20) | ((patch % 10) << 16)
        | (kind << 12) | (((build / 100) % 10) << 8) | (((build / 10) % 10) << 4) | (build % 10);
}

bool IsSafeScreenshotName(const std::string& name)
{
    if (name.empty() || name[0] == '/')
        return false;
    size_t start = 0;
    while (start <= name.size())
    {
        const size_t end = std::min(name.find('/', start), name.size());
        if (name.compare(start, end - start, "..") == 0 && end - start == 2)
            return false;
        start = end + 1;
    }
    for (char c : name)
    {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

std::string GetApplicationDocumentsFolder()
{
    if (ShellServices* shell = GetShellServices(); shell != nullptr && !shell->GetDocumentsFolder().empty())
        return shell->GetDocumentsFolder();
    // The shell points XDG_CONFIG_HOME at its Documents folder before the engine starts.
    const std::string documents = ApplicationBindingsDetail::Environment("XDG_CONFIG_HOME");
    if (!documents.empty())
        return documents;
    return ApplicationBindingsDetail::DefaultHome() + "/Documents";
}

std::string GetApplicationCachesFolder()
{
    if (ShellServices* shell = GetShellServices(); shell != nullptr && !shell->GetCachesFolder().empty())
        return shell->GetCachesFolder();
    return ApplicationBindingsDetail::ParentFolder(GetApplicationDocumentsFolder()) + "/Library/Caches";
}

namespace ApplicationBindingsDetail
{
    void Application_Quit()
    {
        if (EngineManagerServices* managers = GetEngineManagerServices())
            managers->SetShouldQuit(true);
    }

    void Application_CancelQuit()
    {
        if (EngineManagerServices* managers = GetEngineManagerServices())
            managers->SetShouldQuit(false);
    }

    int Application_get_loadedLevel() { return GetLoadedLevelIndex(); }

    MonoString* Application_get_loadedLevelName() { return StdStringToScriptingString(GetLoadedLevelName()); }

    MonoObject* Application_LoadLevelAsync(MonoString* monoLevelName, int index, MonoBoolean additive,
        MonoBoolean mustCompleteNextFrame)
    {
        // Every load is an operation of the preload manager: one that must
        // complete next frame is completed by that frame's preload step, the
        // others read their files on the preload thread and activate once
        // their operation allows it.
        const std::string name = ScriptingStringToStdString(monoLevelName);
        PlayerServices* player = GetPlayerServices();
        if (player == nullptr)
            return nullptr;
        return CreateManagedAsyncOperation(player->RequestLevelLoad(name, index, additive != 0, mustCompleteNextFrame != 0));
    }

    MonoBoolean Application_get_isLoadingLevel()
    {
        LoadingServices* loading = GetLoadingServices();
        return loading != nullptr && loading->IsPreloading() ? 1 : 0;
    }

    int Application_get_levelCount()
    {
        PlayerServices* player = GetPlayerServices();
        return player != nullptr ? player->GetLevelCount() : 0;
    }

    float Application_GetStreamProgressForLevelByName(MonoString*) { return 1.0f; }

    float Application_GetStreamProgressForLevel(int level)
    {
        return level >= 0 && level < Application_get_levelCount() ? 1.0f : 0.0f;
    }

    int Application_get_streamedBytes() { return 0; }

    MonoBoolean Application_CanStreamedLevelBeLoadedByName(MonoString* levelName)
    {
        const std::string name = ScriptingStringToStdString(levelName);
        if (GetBuildLevelIndexByName(name) != -1)
            return 1;
        PersistentManager* manager = GetPersistentManagerPtr();
        return manager != nullptr && manager->IsStreamLoaded("BuildPlayer-" + name) ? 1 : 0;
    }

    MonoBoolean Application_CanStreamedLevelBeLoaded(int level)
    {
        return level >= 0 && level < Application_get_levelCount() ? 1 : 0;
    }

    void Application_DontDestroyOnLoad(MonoObject* target)
    {
        if (Object* object = ResolveNativeObject<Object>(target))
            DontDestroyOnLoad(object);
    }

    MonoBoolean Application_get_isPlaying() { return IsInPlayMode() ? 1 : 0; }
    MonoBoolean Application_get_isEditor() { return 0; }
    int Application_get_platform() { return kPlatformIPhonePlayer; }
    MonoString* Application_get_nuvraVersion() { return CreateScriptingStringOrEmpty(kEngineVersion); }

    int Application_GetBuildNuvraVersion()
    {
        EngineManagerServices* managers = GetEngineManagerServices();
        if (managers != nullptr && managers->IsBuildSettingsLoaded())
            return static_cast<int>(managers->GetBuildSettingsNumericVersion());
        return static_cast<int>(ParseNumericNuvraVersion(kDefaultContentVersion));
    }

    int Application_GetNumericNuvraVersion(MonoString* version)
    {
        return static_cast<int>(ParseNumericNuvraVersion(ScriptingStringToStdString(version)));
    }

    // The player runs with its bundle's Data folder as the current folder.
    MonoString* Application_get_dataPath() { return StdStringToScriptingString(GetCurrentDirectoryPath()); }

    MonoString* Application_get_streamingAssetsPath()
    {
        return StdStringToScriptingString(GetCurrentDirectoryPath() + "/Raw");
    }

    MonoString* Application_get_persistentDataPath() { return FolderOrEmpty(GetApplicationDocumentsFolder()); }
    MonoString* Application_get_temporaryCachePath() { return FolderOrEmpty(GetApplicationCachesFolder()); }

    // Texts of the player settings that nothing sets on this platform.
    MonoString* Application_get_srcValue() { return CreateScriptingStringOrEmpty(""); }
    MonoString* Application_get_absoluteURL() { return CreateScriptingStringOrEmpty(""); }
    MonoBoolean Application_get_webSecurityEnabled() { return 0; }
    MonoString* Application_get_webSecurityHostUrl() { return CreateScriptingStringOrEmpty(""); }

    // The device's answers come from the shell; a core without one knows no
    // language and no network.
    int Application_get_systemLanguage()
    {
        ShellServices* shell = GetShellServices();
        return shell != nullptr ? shell->GetSystemLanguage() : 40;
    }

    int Application_get_internetReachability()
    {
        ShellServices* shell = GetShellServices();
        return shell != nullptr ? shell->GetInternetReachability() : 0;
    }

    MonoBoolean Application_get_runInBackground()
    {
        PlayerServices* player = GetPlayerServices();
        return player != nullptr && player->GetRunInBackground() ? 1 : 0;
    }
    void Application_set_runInBackground(MonoBoolean run)
    {
        if (PlayerServices* player = GetPlayerServices())
            player->SetRunInBackground(run != 0);
    }
    int Application_get_targetFrameRate()
    {
        PlayerServices* player = GetPlayerServices();
        return player != nullptr ? player->GetTargetFrameRate() : -1;
    }
    void Application_set_targetFrameRate(int rate)
    {
        if (PlayerServices* player = GetPlayerServices())
            player->SetTargetFrameRate(rate);
    }
    // The preload thread's own priority; it changes only while the thread runs.
    int Application_get_backgroundLoadingPriority() { return GetPreloadManager().GetLoadingPriority(); }
    void Application_set_backgroundLoadingPriority(int priority) { GetPreloadManager().SetLoadingPriority(priority); }

    void Application_CaptureScreenshot(MonoString* filename, int superSize)
    {
        const std::string name = ScriptingStringToStdString(filename);
        if (!IsSafeScreenshotName(name))
        {
            ErrorString("CaptureScreenshot refused the file name '" + name +
                "': it must be a relative name inside the documents folder");
            return;
        }
        PendingScreenshot& screenshot = GetPendingScreenshot();
        screenshot.pending = true;
        screenshot.path = GetApplicationDocumentsFolder() + "/" + name;
        screenshot.superSize = superSize < 0 ? 0 : (superSize > 16 ? 16 : superSize);
    }

    void Application_OpenURL(MonoString* url)
    {
        // The shell's opener checks the address and logs a refusal.
        const std::string text = ScriptingStringToStdString(url);
        if (ShellServices* shell = GetShellServices())
            shell->OpenURL(text);
        else
            ErrorString("OpenURL has no shell to open '" + text + "' with");
    }

    void Application_Internal_ExternalCall(MonoString* script)
    {
        const std::string text = "External Call: " + ScriptingStringToStdString(script);
        ReportBindingMessage(text.c_str(), kLogModeLog, 334);
    }

    void Application_CommitSuicide(int mode)
    {
        switch (mode)
        {
        case 0:
            ConsolePrintf("Committing suicide -- Intentionally Dereferencing NULL pointer\n");
            std::abort();
        case 1:
            ReportBindingMessage("Intentionally caused fatal error", 0x8011, 429);
            break;
        case 2:
            std::abort();
        default:
            break;
        }
    }

    void Application_SetLogCallbackDefined(MonoBoolean defined, MonoBoolean threaded)
    {
        SetLogCallback(defined != 0 ? &ForwardLogToScripts : nullptr, threaded != 0);
    }

    MonoObject* Application_RequestUserAuthorization(int mode)
    {
        return CreateManagedAsyncOperation(GetUserAuthorizationManager().RequestUserAuthorization(mode));
    }

    MonoBoolean Application_HasUserAuthorization(int mode)
    {
        return GetUserAuthorizationManager().HasUserAuthorization(mode) ? 1 : 0;
    }

    void Application_ReplyToUserAuthorizationRequest(MonoBoolean reply, MonoBoolean remember)
    {
        GetUserAuthorizationManager().ReplyToUserAuthorizationRequest(reply != 0, remember != 0);
    }

    int Application_GetUserAuthorizationRequestMode_Internal() { return GetUserAuthorizationManager().GetRequestedMode(); }

    // Whether value can be passed for a parameter of that type: a reference
    // of the parameter's class (or null) for a reference type, a boxed value
    // of exactly the parameter's class for a value type. By-reference
    // parameters are never served.
    bool ArgumentFits(MonoType* type, MonoObject* value)
    {
        if (type == nullptr || mono_type_is_byref(type))
            return false;
        MonoClass* parameterClass = mono_class_from_mono_type(type);
        if (parameterClass == nullptr)
            return false;
        if (mono_type_is_reference(type))
            return value == nullptr || mono_object_isinst(value, parameterClass) != nullptr;
        return value != nullptr && mono_object_get_class(value) == parameterClass;
    }

    // A listener can be called on inst with the parameters: an instance
    // method of inst's class or one of its bases whose parameters each fit.
    bool ListenerFits(MonoMethod* method, MonoObject* inst, MonoArray* parameters, size_t parameterCount)
    {
        MonoMethodSignature* signature = mono_method_signature(method);
        if (signature == nullptr || !mono_signature_is_instance(signature) ||
            mono_signature_get_param_count(signature) != parameterCount)
            return false;
        MonoClass* owner = mono_method_get_class(method);
        MonoClass* instClass = mono_object_get_class(inst);
        if (owner == nullptr || (instClass != owner && !mono_class_is_subclass_of(instClass, owner, 1)))
            return false;
        void* iterator = nullptr;
        for (size_t p = 0; p < parameterCount; ++p)
        {
            if (!ArgumentFits(mono_signature_get_params(signature, &iterator), GetScriptingArrayObjectElement(parameters, p)))
                return false;
        }
        return true;
    }

    // Invokes each method of the handle's array of method handles (IntPtr[])
    // on inst; a method that throws is logged and the next one still runs. A
    // handle whose target is not such an array invokes nothing, and a method
    // that cannot take inst and the arguments (another class's, a parameter
    // count or type that differs) is skipped with an error rather than called
    // with arguments it would misread.
    void WeakListenerBindings_InvokeCallbacks(MonoObject* inst, intptr_t gcHandle, MonoArray* parameters)
    {
        if (inst == nullptr)
            return;
        MonoObject* target = gcHandle != 0 ? mono_gchandle_get_target(static_cast<uint32_t>(gcHandle)) : nullptr;
        MonoClass* handleArrayClass = mono_array_class_get(mono_get_intptr_class(), 1);
        if (target == nullptr || mono_object_get_class(target) != handleArrayClass)
        {
            ErrorString("Error Invoking NuvraEvent: the listener handle does not hold an array of method handles");
            return;
        }
        MonoArray* methods = reinterpret_cast<MonoArray*>(target);
        const size_t count = GetScriptingArrayLength(methods);
        const size_t parameterCount = GetScriptingArrayLength(parameters);
        std::vector<void*> arguments(parameterCount);
        for (size_t i = 0; i < count; ++i)
        {
            MonoMethod* method = *GetScriptingArrayElementPtr<MonoMethod*>(methods, i);
            if (method == nullptr)
                continue;
            if (!ListenerFits(method, inst, parameters, parameterCount))
            {
                ErrorString(std::string("Error Invoking NuvraEvent: ") + mono_method_get_name(method) +
                    " does not take the event's arguments");
                continue;
            }
            // Value-type parameters take the boxed value's contents,
            // reference parameters the reference itself.
            void* iterator = nullptr;
            for (size_t p = 0; p < parameterCount; ++p)
            {
                MonoType* type = mono_signature_get_params(mono_method_signature(method), &iterator);
                MonoObject* value = GetScriptingArrayObjectElement(parameters, p);
                arguments[p] = mono_type_is_reference(type) ? static_cast<void*>(value) : mono_object_unbox(value);
            }
            MonoObject* exception = nullptr;
            mono_runtime_invoke(method, inst, arguments.data(), &exception);
            if (exception != nullptr)
                LogManagedException(exception, 0, "Error Invoking NuvraEvent");
        }
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Application::Quit", Application_Quit),
        NUVRA_BINDING("NuvraEngine.Application::CancelQuit", Application_CancelQuit),
        NUVRA_BINDING("NuvraEngine.Application::get_loadedLevel", Application_get_loadedLevel),
        NUVRA_BINDING("NuvraEngine.Application::get_loadedLevelName", Application_get_loadedLevelName),
        NUVRA_BINDING("NuvraEngine.Application::LoadLevelAsync", Application_LoadLevelAsync),
        NUVRA_BINDING("NuvraEngine.Application::get_isLoadingLevel", Application_get_isLoadingLevel),
        NUVRA_BINDING("NuvraEngine.Application::get_levelCount", Application_get_levelCount),
        NUVRA_BINDING("NuvraEngine.Application::GetStreamProgressForLevelByName", Application_GetStreamProgressForLevelByName),
        NUVRA_BINDING("NuvraEngine.Application::GetStreamProgressForLevel", Application_GetStreamProgressForLevel),
        NUVRA_BINDING("NuvraEngine.Application::get_streamedBytes", Application_get_streamedBytes),
        NUVRA_BINDING("NuvraEngine.Application::CanStreamedLevelBeLoadedByName", Application_CanStreamedLevelBeLoadedByName),
        NUVRA_BINDING("NuvraEngine.Application::CanStreamedLevelBeLoaded", Application_CanStreamedLevelBeLoaded),
        NUVRA_BINDING("NuvraEngine.Application::DontDestroyOnLoad", Application_DontDestroyOnLoad),
        NUVRA_BINDING("NuvraEngine.Application::get_isPlaying", Application_get_isPlaying),
        NUVRA_BINDING("NuvraEngine.Application::get_isEditor", Application_get_isEditor),
        NUVRA_BINDING("NuvraEngine.Application::get_platform", Application_get_platform),
        NUVRA_BINDING("NuvraEngine.Application::get_nuvraVersion", Application_get_nuvraVersion),
        NUVRA_BINDING("NuvraEngine.Application::GetBuildNuvraVersion", Application_GetBuildNuvraVersion),
        NUVRA_BINDING("NuvraEngine.Application::GetNumericNuvraVersion", Application_GetNumericNuvraVersion),
        NUVRA_BINDING("NuvraEngine.Application::get_dataPath", Application_get_dataPath),
        NUVRA_BINDING("NuvraEngine.Application::get_streamingAssetsPath", Application_get_streamingAssetsPath),
        NUVRA_BINDING("NuvraEngine.Application::get_persistentDataPath", Application_get_persistentDataPath),
        NUVRA_BINDING("NuvraEngine.Application::get_temporaryCachePath", Application_get_temporaryCachePath),
        NUVRA_BINDING("NuvraEngine.Application::get_srcValue", Application_get_srcValue),
        NUVRA_BINDING("NuvraEngine.Application::get_absoluteURL", Application_get_absoluteURL),
        NUVRA_BINDING("NuvraEngine.Application::get_webSecurityEnabled", Application_get_webSecurityEnabled),
        NUVRA_BINDING("NuvraEngine.Application::get_webSecurityHostUrl", Application_get_webSecurityHostUrl),
        NUVRA_BINDING("NuvraEngine.Application::get_systemLanguage", Application_get_systemLanguage),
        NUVRA_BINDING("NuvraEngine.Application::get_internetReachability", Application_get_internetReachability),
        NUVRA_BINDING("NuvraEngine.Application::get_runInBackground", Application_get_runInBackground),
        NUVRA_BINDING("NuvraEngine.Application::set_runInBackground", Application_set_runInBackground),
        NUVRA_BINDING("NuvraEngine.Application::get_targetFrameRate", Application_get_targetFrameRate),
        NUVRA_BINDING("NuvraEngine.Application::set_targetFrameRate", Application_set_targetFrameRate),
        NUVRA_BINDING("NuvraEngine.Application::get_backgroundLoadingPriority", Application_get_backgroundLoadingPriority),
        NUVRA_BINDING("NuvraEngine.Application::set_backgroundLoadingPriority", Application_set_backgroundLoadingPriority),
        NUVRA_BINDING("NuvraEngine.Application::CaptureScreenshot", Application_CaptureScreenshot),
        NUVRA_BINDING("NuvraEngine.Application::OpenURL", Application_OpenURL),
        NUVRA_BINDING("NuvraEngine.Application::Internal_ExternalCall", Application_Internal_ExternalCall),
        NUVRA_BINDING("NuvraEngine.Application::CommitSuicide", Application_CommitSuicide),
        NUVRA_BINDING("NuvraEngine.Application::SetLogCallbackDefined", Application_SetLogCallbackDefined),
        NUVRA_BINDING("NuvraEngine.Application::RequestUserAuthorization", Application_RequestUserAuthorization),
        NUVRA_BINDING("NuvraEngine.Application::HasUserAuthorization", Application_HasUserAuthorization),
        NUVRA_BINDING("NuvraEngine.Application::ReplyToUserAuthorizationRequest", Application_ReplyToUserAuthorizationRequest),
        NUVRA_BINDING("NuvraEngine.Application::GetUserAuthorizationRequestMode_Internal",
            Application_GetUserAuthorizationRequestMode_Internal),
        NUVRA_BINDING("NuvraEngine.WeakListenerBindings::InvokeCallbacks", WeakListenerBindings_InvokeCallbacks),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);

    // The older name of the same question.
    const BindingEntry kiPhoneSettingsBindings[] = {
        NUVRA_BINDING("NuvraEngine.iPhoneSettings::get_internetReachability", Application_get_internetReachability),
    };
    inline const BindingTableRegistrar g_iPhoneSettingsRegistrar(kiPhoneSettingsBindings);
}
