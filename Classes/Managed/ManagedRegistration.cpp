// P/Invoke entry points, the shell's internal calls and the start switches:
// see ManagedRegistration.h. The entry points are exported from the
// executable, where the runtime looks "__Internal" names up first.
#include "Classes/Managed/ManagedRegistration.h"

#include "Classes/Managed/PlatformObjectHandles.h"
#include "Classes/NuvraAppController.h"
#include "PlatformKit/App/Application.h"
#include "Runtime/Core/Threads/MainThreadOnlyCall.h"
#include "Runtime/Mono/MonoRuntime.h"

namespace ManagedRegistrationDetail
{
// Connects scripts to native code: exported C functions turn P/Invoke calls into named requests,
// and Call passes these to the one installed SDK target. RegisterManagedModules fills the table
// that FindPInvokeEntryPoint searches and registers the two activity indicator calls with the
// runtime. The target, the table and the gyroscope switch are plain globals without a lock, so set
// them up before scripts can call in.
SdkBridgeTarget* g_Sdk = nullptr;
bool g_GyroscopeAllowed = true;
std::vector<PInvokeEntryPoint> g_EntryPoints;

// The single way from the entry points to the target. Arguments that an entry point does not have
// arrive as an empty text or 0, so the target cannot tell a missing number from a passed 0.
void Call(const char* method, const char* text = nullptr, int number = 0, int flag = 0)
{
    // Without a target the request is dropped, not queued. A null text becomes an empty one, so
    // Invoke gets a valid string from here even when a script passes null.
    if (g_Sdk)
        g_Sdk->Invoke(method, text ? text : "", number, flag);
}

// Gives the internal call a function of its own whose address can be registered, both directly and
// through NUVRA_MAIN_THREAD_ONLY.
void Handheld_StartActivityIndicator() { StartActivityIndicator(); }
void Handheld_StopActivityIndicator() { StopActivityIndicator(); }
} // namespace ManagedRegistrationDetail

// extern "C" keeps the symbol name unmangled, so it equals the name that a script imports. Default
// visibility keeps the symbol exported in a build that hides symbols, and used makes the compiler
// emit it even if it sees no caller.
#define NUVRA_EXPORT extern "C" __attribute__((visibility("default"), used))

// The string reaches Invoke exactly as written here, so its spelling must agree with what the
// target compares against.
NUVRA_EXPORT void _cleanAllNotifi() { ManagedRegistrationDetail::Call("cancelnotyfiction"); }
NUVRA_EXPORT void _getServerList() { ManagedRegistrationDetail::Call("getServerList"); }
NUVRA_EXPORT void _enterSocial() { ManagedRegistrationDetail::Call("enterPlatform"); }
NUVRA_EXPORT void _login(const char* serverId) { ManagedRegistrationDetail::Call("loginWithServerId:", serverId); }
NUVRA_EXPORT void _loginEx() {}
NUVRA_EXPORT void _loginout() { ManagedRegistrationDetail::Call("logout"); }
NUVRA_EXPORT void _getPlatformUserId() { ManagedRegistrationDetail::Call("getPlatformUserId"); }
NUVRA_EXPORT void _getPlatform() { ManagedRegistrationDetail::Call("getPlatform"); }
// seconds travels as the number and repeat as the flag; _pushNotification("x", 60, 1) becomes
// Invoke("notyfiction:after:repeat:", "x", 60, 1).
NUVRA_EXPORT void _pushNotification(const char* text, int seconds, int repeat)
{
    ManagedRegistrationDetail::Call("notyfiction:after:repeat:", text, seconds, repeat);
}
NUVRA_EXPORT void _rateGame() {}
NUVRA_EXPORT void _getAppVersion() {}
NUVRA_EXPORT void _getAppInfo() { ManagedRegistrationDetail::Call("getAppInfo"); }
NUVRA_EXPORT void _showWebPage(const char* url) { ManagedRegistrationDetail::Call("showWebPage:", url); }
NUVRA_EXPORT void _extends() {}
// Despite its name, flags goes into the number argument of Invoke; the flag argument stays 0.
NUVRA_EXPORT void _share(const char* text, int flags) { ManagedRegistrationDetail::Call("share:flags:", text, flags); }
NUVRA_EXPORT void _enterGame() {}
NUVRA_EXPORT void _createRole() {}
NUVRA_EXPORT void _loginServer(const char* text) { ManagedRegistrationDetail::Call("loginServer:", text); }
NUVRA_EXPORT void _gameStepInfo(const char* text) { ManagedRegistrationDetail::Call("gameStepInfo:", text); }
NUVRA_EXPORT void _updateInfo() { ManagedRegistrationDetail::Call("updateinfo"); }

// Only the pointer is kept and nothing here deletes it. The owner must keep the target alive while
// it is installed, and pass null before destroying it.
void SetSdkBridgeTarget(SdkBridgeTarget* target) { ManagedRegistrationDetail::g_Sdk = target; }

// Reaches only the target installed at this moment. One that is set later is not told afterwards,
// so SetSdkBridgeTarget has to come first.
void NotifySdkBridgeLaunched()
{
    if (ManagedRegistrationDetail::g_Sdk)
        ManagedRegistrationDetail::g_Sdk->ApplicationDidFinishLaunching();
}

// Refers to the live table, which is empty until RegisterManagedModules has run. A further run of
// that function assigns the table anew and invalidates iterators and element references.
const std::vector<PInvokeEntryPoint>& GetPInvokeEntryPoints() { return ManagedRegistrationDetail::g_EntryPoints; }

// Compares the text, not the pointer, and is case-sensitive: "_login" does not match "_loginEx". A
// linear search is enough for a table of this size.
const void* FindPInvokeEntryPoint(const std::string& name)
{
    for (const PInvokeEntryPoint& entry : ManagedRegistrationDetail::g_EntryPoints)
    {
        if (name == entry.name)
            return entry.function;
    }
    return nullptr;
}

bool IsGyroscopeUseAllowed() { return ManagedRegistrationDetail::g_GyroscopeAllowed; }

// Assigns the entry point table as a whole, so running it again does not double the entries. A new
// exported function needs its own row there, or FindPInvokeEntryPoint answers null for it.
void RegisterManagedModules()
{
    using namespace ManagedRegistrationDetail;
    g_GyroscopeAllowed = false;
    // The runtime here compiles managed code as it runs, so there are no
    // ahead-of-time modules to register and no ahead-of-time-only switch.
    g_EntryPoints = {
        {"_cleanAllNotifi", reinterpret_cast<const void*>(&_cleanAllNotifi)},
        {"_getServerList", reinterpret_cast<const void*>(&_getServerList)},
        {"_enterSocial", reinterpret_cast<const void*>(&_enterSocial)},
        {"_login", reinterpret_cast<const void*>(&_login)},
        {"_loginEx", reinterpret_cast<const void*>(&_loginEx)},
        {"_loginout", reinterpret_cast<const void*>(&_loginout)},
        {"_getPlatformUserId", reinterpret_cast<const void*>(&_getPlatformUserId)},
        {"_getPlatform", reinterpret_cast<const void*>(&_getPlatform)},
        {"_pushNotification", reinterpret_cast<const void*>(&_pushNotification)},
        {"_rateGame", reinterpret_cast<const void*>(&_rateGame)},
        {"_getAppVersion", reinterpret_cast<const void*>(&_getAppVersion)},
        {"_getAppInfo", reinterpret_cast<const void*>(&_getAppInfo)},
        {"_showWebPage", reinterpret_cast<const void*>(&_showWebPage)},
        {"_extends", reinterpret_cast<const void*>(&_extends)},
        {"_share", reinterpret_cast<const void*>(&_share)},
        {"_enterGame", reinterpret_cast<const void*>(&_enterGame)},
        {"_createRole", reinterpret_cast<const void*>(&_createRole)},
        {"_loginServer", reinterpret_cast<const void*>(&_loginServer)},
        {"_gameStepInfo", reinterpret_cast<const void*>(&_gameStepInfo)},
        {"_updateInfo", reinterpret_cast<const void*>(&_updateInfo)},
        {"NuvraNSObject_RetainObject", reinterpret_cast<const void*>(&NuvraNSObject_RetainObject)},
        {"NuvraNSObject_ReleaseObject", reinterpret_cast<const void*>(&NuvraNSObject_ReleaseObject)},
        {"NuvraNSError_Code", reinterpret_cast<const void*>(&NuvraNSError_Code)},
        {"NuvraNSError_Description", reinterpret_cast<const void*>(&NuvraNSError_Description)},
        {"NuvraNSError_Reason", reinterpret_cast<const void*>(&NuvraNSError_Reason)},
        {"NuvraNSNotification_Name", reinterpret_cast<const void*>(&NuvraNSNotification_Name)},
    };
    // The shell's own internal calls; the engine's bindings register theirs.
    RegisterInternalCall("NuvraEngine.Handheld::StartActivityIndicator",
                         SelectInternalCallBody("NuvraEngine.Handheld::StartActivityIndicator",
                             reinterpret_cast<const void*>(&Handheld_StartActivityIndicator),
                             NUVRA_MAIN_THREAD_ONLY(Handheld_StartActivityIndicator)));
    // The full name is given twice, to the selection and to the registration, and both must stay
    // equal. Internal calls are kept apart from g_EntryPoints, so FindPInvokeEntryPoint does not
    // know them.
    RegisterInternalCall("NuvraEngine.Handheld::StopActivityIndicator",
                         SelectInternalCallBody("NuvraEngine.Handheld::StopActivityIndicator",
                             reinterpret_cast<const void*>(&Handheld_StopActivityIndicator),
                             NUVRA_MAIN_THREAD_ONLY(Handheld_StopActivityIndicator)));
}

#undef NUVRA_EXPORT
