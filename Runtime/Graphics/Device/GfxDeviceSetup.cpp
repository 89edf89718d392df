// Device creation by API level and its installation.
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/GfxDevice.h"

namespace GfxDeviceSetupDetail
{
inline GfxDeviceCreator g_Creators[2] = {nullptr, nullptr};
inline GfxDevice* g_OwnedDevice = nullptr;
inline bool g_BuiltinDevicesRegistered = false;

inline GfxDeviceCreator* CreatorSlot(int apiLevel)
{
    if (apiLevel == 2 || apiLevel == 3)
        return &g_Creators[apiLevel - 2];
    return nullptr;
}
}

void SetGfxDeviceCreator(int apiLevel, GfxDeviceCreator creator)
{
    if (GfxDeviceCreator* slot = GfxDeviceSetupDetail::CreatorSlot(apiLevel))
        *slot = creator;
}

GfxDeviceCreator GetGfxDeviceCreator(int apiLevel)
{
    GfxDeviceCreator* slot = GfxDeviceSetupDetail::CreatorSlot(apiLevel);
    return slot ? *slot : nullptr;
}

bool InitializeGfxDevice(int viewApiLevel)
{
    using namespace GfxDeviceSetupDetail;
    // The devices this engine has register once, into the levels no one set
    // before the first start-up.
    if (!g_BuiltinDevicesRegistered)
    {
        g_BuiltinDevicesRegistered = true;
        RegisterGfxDeviceGLES20();
    }
    CleanupGfxDevice();
    GfxDevice* device = nullptr;
    if (GfxDeviceCreator* slot = CreatorSlot(viewApiLevel))
        if (*slot)
            device = (*slot)();
    if (device == nullptr)
        ErrorString("Failed to create a graphics device for the view's OpenGL ES level");
    g_OwnedDevice = device;
    SetGfxDevice(device);
    return device != nullptr;
}

void CleanupGfxDevice()
{
    using namespace GfxDeviceSetupDetail;
    if (g_OwnedDevice == nullptr)
        return;
    if (GetGfxDevicePtr() == g_OwnedDevice)
        SetGfxDevice(nullptr);
    delete g_OwnedDevice;
    g_OwnedDevice = nullptr;
}
