// Device creation by API level, the program binary cache's set-up for a new
// GL ES device, and the device's installation.
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GLES30/GfxDeviceGLES30.h"
#include "Runtime/Graphics/Device/GLESCaps.h"
#include "Runtime/Graphics/Device/GLSL/ProgramBinaryCache.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Core/Services/GfxDevice.h"

namespace GfxDeviceSetupDetail
{
inline GfxDeviceCreator g_Creators[2] = {nullptr, nullptr};
inline GfxDevice* g_OwnedDevice = nullptr;
inline bool g_BuiltinDevicesRegistered = false;

inline std::string& CachesFolderSlot()
{
    static std::string folder;
    return folder;
}

// True for the devices that detected GL ES capabilities on creation; other
// devices (test doubles, the null device) leave the capability record alone.
inline bool IsGLESDevice(GfxDevice* device)
{
    const GfxDeviceBase* base = dynamic_cast<const GfxDeviceBase*>(device);
    if (base == nullptr)
        return false;
    const GfxDeviceRenderer renderer = base->GetRenderer();
    return renderer == kGfxRendererOpenGLES20 || renderer == kGfxRendererOpenGLES || renderer == kGfxRendererOpenGLES30;
}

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

void SetGfxDeviceCachesFolder(const std::string& folder)
{
    GfxDeviceSetupDetail::CachesFolderSlot() = folder;
}

const std::string& GetGfxDeviceCachesFolder()
{
    return GfxDeviceSetupDetail::CachesFolderSlot();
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
        RegisterGfxDeviceGLES30();
        RegisterGfxDeviceGLES20();
    }
    CleanupGfxDevice();
    GfxDevice* device = nullptr;
    if (GfxDeviceCreator* slot = CreatorSlot(viewApiLevel))
        if (*slot)
            device = (*slot)();
    if (device == nullptr)
        ErrorString("Failed to create a graphics device for the view's OpenGL ES level");
    else if (IsGLESDevice(device))
    {
        // The creator detected the capabilities with the device's context
        // current; the cache's verdict needs both, and the programs the
        // device builds from now on read it.
        GfxCaps& caps = GetGraphicsCaps();
        SetupShaderBinaryCache(caps, CachesFolderSlot());
        UpdateGLESCapsForBinaryCache(caps);
    }
    g_OwnedDevice = device;
    SetGfxDevice(device);
    if (device != nullptr)
        GetGraphicsCaps().PostInit(GetPhysicalMemoryMB());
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
