// Script-side callers of SystemInfo for the native tests; each returns what
// it read as text.
using System;
using NuvraEngine;

namespace NuvraTests
{
    public static class SystemInfoCalls
    {
        public static string Device()
        {
            return SystemInfo.operatingSystem + "|" + SystemInfo.processorType + "|" + SystemInfo.deviceUniqueIdentifier + "|" +
                SystemInfo.deviceName + "|" + SystemInfo.deviceModel + "|" + SystemInfo.supportsVibration + "|" +
                SystemInfo.supportsGyroscope + "|" + SystemInfo.deviceType + "|" + SystemInfo.supportsAccelerometer + "|" +
                SystemInfo.supportsLocationService + "|" + (SystemInfo.processorCount > 0) + "|" + (SystemInfo.systemMemorySize > 0);
        }

        public static string Graphics()
        {
            return SystemInfo.graphicsDeviceName + "|" + SystemInfo.graphicsDeviceVendor + "|" + SystemInfo.graphicsDeviceVersion + "|" +
                SystemInfo.graphicsMemorySize + "|" + SystemInfo.graphicsShaderLevel + "|" + SystemInfo.graphicsPixelFillrate + "|" +
                SystemInfo.supportsVertexPrograms + "|" + SystemInfo.supportsStencil + "|" + SystemInfo.npotSupport + "|" +
                SystemInfo.maxTextureSize + "|" + SystemInfo.supports3DTextures + "|" + SystemInfo.supportsComputeShaders;
        }

        public static string RenderTextures()
        {
            return SystemInfo.supportsRenderTextures + "|" + SystemInfo.supportsRenderToCubemap + "|" + SystemInfo.supportsImageEffects + "|" +
                SystemInfo.supportsShadows + "|" + SystemInfo.supportedRenderTargetCount + "|" +
                SystemInfo.SupportsRenderTextureFormat((RenderTextureFormat)1) + "|" + SystemInfo.SupportsRenderTextureFormat((RenderTextureFormat)20);
        }

        public static string InvalidFormat(int format)
        {
            try
            {
                return SystemInfo.SupportsRenderTextureFormat((RenderTextureFormat)format).ToString();
            }
            catch (ArgumentException e)
            {
                return "ArgumentException:" + e.Message;
            }
        }
    }
}
