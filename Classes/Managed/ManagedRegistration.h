// What the managed runtime must know before the first managed call: the
// native entry points that scripts reach by P/Invoke into the executable
// itself ("__Internal"), the shell's internal calls, and the process-wide
// switches set before the application starts.
#pragma once

#include <string>
#include <vector>

// Once, from the process entry before the application starts.
void RegisterManagedModules();

// The receiver of the maker's SDK calls that scripts make; null (the default)
// makes every call do nothing.
class SdkBridgeTarget
{
public:
    virtual ~SdkBridgeTarget() = default;
    // method: the SDK method's name ("getServerList", "loginWithServerId:",
    // ...); text, number and flag are its arguments where it has them.
    virtual void Invoke(const char* method, const char* text, int number, int flag) = 0;
    // The application has finished launching: the SDK may start.
    virtual void ApplicationDidFinishLaunching() {}
};
void SetSdkBridgeTarget(SdkBridgeTarget* target);
// Tells the installed SDK that the application has finished launching.
void NotifySdkBridgeLaunched();

struct PInvokeEntryPoint
{
    const char* name;
    const void* function;
};
// The bound entry points in binding order (filled by RegisterManagedModules).
const std::vector<PInvokeEntryPoint>& GetPInvokeEntryPoints();
// The address bound to a name, or null.
const void* FindPInvokeEntryPoint(const std::string& name);

// False after RegisterManagedModules: gyroscope and device-motion updates are
// never started.
bool IsGyroscopeUseAllowed();
