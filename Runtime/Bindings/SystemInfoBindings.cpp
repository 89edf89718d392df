// Internal calls of NuvraEngine.SystemInfo: the device as the shell's
// services describe it, the graphics capabilities the device detected at
// start-up and the render-texture switch.
#include "Runtime/Core/Platform/ShellServices.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Camera/Shadows.h"
#include "Runtime/Graphics/Textures/RenderTexture.h"

#include <string>

namespace SystemInfoBindingsDetail
{
    // The single device type that get_deviceType reports, whatever the shell or the graphics caps
    // say. It reaches scripts as a plain int, so the number has to agree with the value the script
    // side gives to this kind of device.
    constexpr int kPortableDevice = 1;

    // Returns a reference, so the caps structure is not copied and a getter sees the values as
    // they stand when a script asks. Nothing is cached here.
    const GfxCaps& Caps() { return GetGraphicsCaps(); }
    // Can be null, so each getter tests it before calling through it and has its own fallback
    // value for that case.
    ShellServices* Shell() { return GetShellServices(); }

    // Without a shell the model is an empty std::string, which get_deviceModel then passes on to
    // scripts like any other text.
    std::string DeviceModel() { return Shell() != nullptr ? Shell()->GetDeviceModel() : std::string(); }


    // Like the other entry points here, the body runs as a lambda inside GuardInternalCall, and
    // native text is turned into a managed string as the last step. Without a shell the text is
    // empty.
    MonoString* SystemInfo_get_operatingSystem() { return GuardInternalCall([&]() -> MonoString* { return StdStringToScriptingString(Shell() != nullptr ? Shell()->GetOperatingSystem() : std::string()); }); }
    // Here the fallback is the word UNKNOWN, not the empty string that the other shell texts use,
    // so a script that tests for a missing processor name has to compare with that word.
    MonoString* SystemInfo_get_processorType() { return GuardInternalCall([&]() -> MonoString* { return StdStringToScriptingString(Shell() != nullptr ? Shell()->GetProcessorType() : std::string("UNKNOWN")); }); }
    // Falls back to 1 and not to 0, so a script that divides work by the processor count still has
    // a usable divisor when there is no shell.
    int SystemInfo_get_processorCount() { return GuardInternalCall([&]() -> int { return Shell() != nullptr ? Shell()->GetProcessorCount() : 1; }); }
    // Zero means that no shell was there to ask, since the fallback is not an error and raises
    // nothing.
    int SystemInfo_get_systemMemorySize() { return GuardInternalCall([&]() -> int { return Shell() != nullptr ? Shell()->GetSystemMemorySize() : 0; }); }
    // The caps value is converted to int because that is the return type the binding declares. It
    // is passed on in the unit the caps hold, with no scaling.
    int SystemInfo_get_graphicsMemorySize() { return GuardInternalCall([&]() -> int { return static_cast<int>(Caps().videoMemoryMB); }); }
    MonoString* SystemInfo_get_graphicsDeviceName() { return GuardInternalCall([&]() -> MonoString* { return StdStringToScriptingString(Caps().rendererString); }); }
    MonoString* SystemInfo_get_graphicsDeviceVendor() { return GuardInternalCall([&]() -> MonoString* { return StdStringToScriptingString(Caps().vendorString); }); }
    int SystemInfo_get_graphicsDeviceID() { return GuardInternalCall([&]() -> int { return Caps().rendererID; }); }
    int SystemInfo_get_graphicsDeviceVendorID() { return GuardInternalCall([&]() -> int { return Caps().vendorID; }); }
    MonoString* SystemInfo_get_graphicsDeviceVersion() { return GuardInternalCall([&]() -> MonoString* { return StdStringToScriptingString(Caps().fullVersionString); }); }
    int SystemInfo_get_graphicsShaderLevel() { return GuardInternalCall([&]() -> int { return Caps().shaderLevel; }); }
    // A constant: no fill rate is measured or looked up, and scripts get -1 on every device.
    int SystemInfo_get_graphicsPixelFillrate() { return GuardInternalCall([&]() -> int { return -1; }); }
    // The answer comes from the shadow code's own function and not from a caps field, so a change
    // to the shadow rules belongs there.
    MonoBoolean SystemInfo_get_supportsShadows() { return GuardInternalCall([&]() -> MonoBoolean { return SupportsShadows(); }); }
    // This switch also gates cubemap rendering, image effects, the render target count and the
    // format query below. Turning it off makes all of them report no support, whatever the device
    // can do.
    MonoBoolean SystemInfo_get_supportsRenderTextures() { return GuardInternalCall([&]() -> MonoBoolean { return RenderTexture::IsEnabled(); }); }
    // Needs both the switch and the device capability. With the switch off the answer is false
    // even on a device whose caps allow it.
    MonoBoolean SystemInfo_get_supportsRenderToCubemap() { return GuardInternalCall([&]() -> MonoBoolean { return RenderTexture::IsEnabled() && Caps().supportsRenderToCubemap; }); }
    // npotRenderTextureSupport is compared as a level, not read as a flag: 0 gives false, while 1
    // or more gives true as long as render textures are enabled.
    MonoBoolean SystemInfo_get_supportsImageEffects() { return GuardInternalCall([&]() -> MonoBoolean { return RenderTexture::IsEnabled() && Caps().npotRenderTextureSupport > 0; }); }
    MonoBoolean SystemInfo_get_supports3DTextures() { return GuardInternalCall([&]() -> MonoBoolean { return Caps().supports3DTextures; }); }
    MonoBoolean SystemInfo_get_supportsComputeShaders() { return GuardInternalCall([&]() -> MonoBoolean { return Caps().supportsComputeShaders; }); }
    MonoBoolean SystemInfo_get_supportsInstancing()
    {
        return GuardInternalCall([&]() -> MonoBoolean { return GetGraphicsCaps().hasInstancing; });
    }
    MonoBoolean SystemInfo_get_supportsSparseTextures()
    {
        return GuardInternalCall([&]() -> MonoBoolean { return GetGraphicsCaps().hasSparseTextures; });
    }
    // Reports 0 with render textures off, so a device with maxRenderTargets of 4 gives 4 or 0
    // depending on the switch.
    int SystemInfo_get_supportedRenderTargetCount() { return GuardInternalCall([&]() -> int { return RenderTexture::IsEnabled() ? Caps().maxRenderTargets : 0; }); }
    // Declared as int, not MonoBoolean like most of the supports getters, so the flag is spelled
    // out as 1 or 0. The answer stands for a packed depth-stencil format.
    int SystemInfo_get_supportsStencil() { return GuardInternalCall([&]() -> int { return Caps().hasPackedDepthStencil ? 1 : 0; }); }
    // Constant true, with no caps lookup.
    MonoBoolean SystemInfo_get_supportsVertexPrograms() { return GuardInternalCall([&]() -> MonoBoolean { return true; }); }
    // Passed on as the number the caps hold and not reduced to yes or no, so scripts can tell the
    // levels apart.
    int SystemInfo_get_npotSupport() { return GuardInternalCall([&]() -> int { return Caps().npotSupport; }); }
    // Without a shell the identifier is empty, so a script that uses it as a key should expect
    // that value.
    MonoString* SystemInfo_get_deviceUniqueIdentifier() { return GuardInternalCall([&]() -> MonoString* { return StdStringToScriptingString(Shell() != nullptr ? Shell()->GetDeviceUniqueIdentifier() : std::string()); }); }
    MonoString* SystemInfo_get_deviceName() { return GuardInternalCall([&]() -> MonoString* { return StdStringToScriptingString(Shell() != nullptr ? Shell()->GetDeviceName() : std::string()); }); }
    MonoString* SystemInfo_get_deviceModel() { return GuardInternalCall([&]() -> MonoString* { return StdStringToScriptingString(DeviceModel()); }); }
    // Constant true, as for the location service. The gyroscope and vibration getters, in
    // contrast, ask the shell.
    MonoBoolean SystemInfo_get_supportsAccelerometer() { return GuardInternalCall([&]() -> MonoBoolean { return true; }); }
    // The null test comes first and && stops there, so a missing shell reads as no gyroscope
    // instead of a call through null.
    MonoBoolean SystemInfo_get_supportsGyroscope() { return GuardInternalCall([&]() -> MonoBoolean { return Shell() != nullptr && Shell()->IsGyroscopeAvailable(); }); }
    MonoBoolean SystemInfo_get_supportsLocationService() { return GuardInternalCall([&]() -> MonoBoolean { return true; }); }
    MonoBoolean SystemInfo_get_supportsVibration() { return GuardInternalCall([&]() -> MonoBoolean { return Shell() != nullptr && Shell()->SupportsVibration(); }); }
    int SystemInfo_get_deviceType() { return GuardInternalCall([&]() -> int { return kPortableDevice; }); }
    int SystemInfo_get_maxTextureSize() { return GuardInternalCall([&]() -> int { return Caps().maxTextureSize; }); }

    // Unlike the getters, this call takes a number from the script and uses it as an array index,
    // so the range check has to come before the lookup.
    MonoBoolean SystemInfo_SupportsRenderTextureFormat(int format)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            // One unsigned comparison covers both ends of the range. A format of -1 converts to
            // 4294967295 and is refused along with kRTFormatCount itself, so valid values run from
            // 0 to kRTFormatCount - 1.
            if (static_cast<unsigned>(format) >= static_cast<unsigned>(kRTFormatCount))
            {
                // The return after the raise is needed: it keeps an invalid format from reaching
                // the table lookup below.
                RaiseArgumentException("Failed SupportsRenderTextureFormat; format is not a valid RenderTextureFormat");
                return false;
            }
            // format is within the table here. With the switch off the table is not read and the
            // answer is false for each format.
            return RenderTexture::IsEnabled() && Caps().supportsRenderTextureFormat[format];
        });
    }

    // Pairs the full managed method name with the function that serves it. A new function needs
    // its own entry here, and the text must match the script declaration exactly, since the link
    // is made by name.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_operatingSystem", SystemInfo_get_operatingSystem),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_processorType", SystemInfo_get_processorType),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_processorCount", SystemInfo_get_processorCount),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_systemMemorySize", SystemInfo_get_systemMemorySize),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_graphicsMemorySize", SystemInfo_get_graphicsMemorySize),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_graphicsDeviceName", SystemInfo_get_graphicsDeviceName),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_graphicsDeviceVendor", SystemInfo_get_graphicsDeviceVendor),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_graphicsDeviceID", SystemInfo_get_graphicsDeviceID),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_graphicsDeviceVendorID", SystemInfo_get_graphicsDeviceVendorID),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_graphicsDeviceVersion", SystemInfo_get_graphicsDeviceVersion),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_graphicsShaderLevel", SystemInfo_get_graphicsShaderLevel),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_graphicsPixelFillrate", SystemInfo_get_graphicsPixelFillrate),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_supportsShadows", SystemInfo_get_supportsShadows),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_supportsRenderTextures", SystemInfo_get_supportsRenderTextures),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_supportsRenderToCubemap", SystemInfo_get_supportsRenderToCubemap),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_supportsImageEffects", SystemInfo_get_supportsImageEffects),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_supports3DTextures", SystemInfo_get_supports3DTextures),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_supportsComputeShaders", SystemInfo_get_supportsComputeShaders),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_supportsInstancing", SystemInfo_get_supportsInstancing),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_supportsSparseTextures", SystemInfo_get_supportsSparseTextures),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_supportedRenderTargetCount", SystemInfo_get_supportedRenderTargetCount),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_supportsStencil", SystemInfo_get_supportsStencil),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_supportsVertexPrograms", SystemInfo_get_supportsVertexPrograms),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_npotSupport", SystemInfo_get_npotSupport),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_deviceUniqueIdentifier", SystemInfo_get_deviceUniqueIdentifier),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_deviceName", SystemInfo_get_deviceName),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_deviceModel", SystemInfo_get_deviceModel),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_supportsAccelerometer", SystemInfo_get_supportsAccelerometer),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_supportsGyroscope", SystemInfo_get_supportsGyroscope),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_supportsLocationService", SystemInfo_get_supportsLocationService),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_supportsVibration", SystemInfo_get_supportsVibration),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_deviceType", SystemInfo_get_deviceType),
        NUVRA_BINDING("NuvraEngine.SystemInfo::get_maxTextureSize", SystemInfo_get_maxTextureSize),
        NUVRA_BINDING("NuvraEngine.SystemInfo::SupportsRenderTextureFormat", SystemInfo_SupportsRenderTextureFormat),
    };
    // Constructing this object during static initialisation hands over the table, so no start-up
    // call appears in this file. An inline variable has external linkage, so the namespace named
    // after this file is what keeps it apart from the g_Registrar of the other binding files.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
