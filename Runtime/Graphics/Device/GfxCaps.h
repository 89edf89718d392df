// The renderer's one capability record. The device fills it once at creation,
// on the main thread, before anything is drawn; everything else reads it
// instead of asking GL again.
#pragma once

#include <cstdint>
#include <string>

// Texture and render-texture format counts of the texture subsystem.
enum
{
    kTexFormatCount = 60,
    kRTFormatCount = 21,
};

// Formats the capability detection refers to by number.
enum
{
    kTexFormatDXT1 = 10,
    kTexFormatDXT3 = 11,
    kTexFormatDXT5 = 12,
    kTexFormatBGRA32 = 14,
    kTexFormatPVRTC_RGB2 = 30,
    kTexFormatETC_RGB4 = 34,
    kTexFormatATC_RGB4 = 35,
    kTexFormatATC_RGBA8 = 36,
    kTexFormatEAC_R = 41,
    kTexFormatETC2_RGBA8 = 47,
    kTexFormatASTC_First = 48,
    kTexFormatASTC_Last = 59,
};

// The OpenGL ES part of the record.
struct GfxCapsGLES
{
    int maxAttributes = 0;
    int maxVaryings = 0;
    int maxSamples = 0;
    int maxVertexTextures = 0;
    unsigned samplesQueryEnum = 0;
    unsigned halfFloatVertexType = 0;

    bool isPowerVR = false;
    bool isMali = false;
    bool isAdreno = false;
    bool isTegra = false;
    bool isIntel = false;

    bool hasBinaryShaderCache = false;
    bool hasUniformBuffers = false;
    bool hasDebugMarker = false;
    bool useHighpFragmentPrecision = false;
    bool hasAlphaTestQCOM = false;
    bool hasDebugKHR = false;
    bool skipTinyAlphaGreaterTest = false;
    bool dynamicGeometryFromClientMemory = false;
    // Read with the above by the vertex-buffer draw code.
    bool dynamicGeometryFromClientMemoryIndices = false;
    bool hasDepth24 = false;
    bool hasMapBuffer = false;
    bool hasMapBufferRange = false;
    bool hasDiscardFramebuffer = false;
    bool hasHalfFloatLinearFilter = false;
    bool hasAppleMultisample = false;
    bool hasMultisampledRenderToTexture = false;
    bool fullColorMaskOnMultisample = false;
    bool finishBeforeTextureUpdate = false;
    bool emulateColorMaskZero = false;
    bool hasNVDepthNonlinear = false;
    bool hasNVDrawBuffers = false;

    int maxUniformBlockSize = 0;
    int maxVertexUniformComponents = 0;

    // ES 3.0 settings read by transform-feedback skinning and the buffers.
    bool useProgramBinaryCache = false;
    bool useVertexArrayObjects = false;
    bool hasTransformFeedbackSkinning = false;
    bool useBufferOrphaning = false;
    bool requireBufferRebindAfterMap = false;
    bool isMaliEmulator = false;
};

struct GfxCaps
{
    std::string rendererString;
    std::string vendorString;
    std::string versionString;
    std::string fullVersionString;
    std::string driverVersionString;
    // Until a device detects its own, the limits of the smallest device the
    // engine runs on.
    int32_t vendorID = 0;
    int32_t rendererID = 0;
    int32_t shaderLevel = 20;
    float videoMemoryMB = 16.0f;
    int32_t maxLights = 8;
    int32_t maxAnisotropy = 1;
    int32_t maxTexUnits = 8;
    int32_t maxTexImageUnits = 1;
    int32_t maxTexCoords = 1;
    int32_t maxTextureSize = 256;
    int32_t maxCubeMapSize = 64;
    int32_t maxRenderTextureSize = 128;
    int32_t maxRenderTargets = 1;

    bool hasAnisotropicFilter = false;
    bool hasMipLodBias = false;
    bool hasMipMaxLevel = false;
    bool hasMultisample = false;
    bool hasMultisampleRenderToTexture = false;
    bool hasBlendMinMax = false;
    // True on the ES 2.0 device only; read by render textures.
    bool needsRenderTextureResolveWorkaround = false;

    bool supportsTextureFormat[kTexFormatCount] = {};
    bool supportsRenderTextureFormat[kRTFormatCount] = {};
    bool supports3DTextures = false;
    int32_t npotSupport = 0;
    // Compressed formats need power-of-two sizes unless npotSupport is 2.
    bool npotRestrictsCompressed = false;
    int32_t npotRenderTextureSupport = 0;
    bool hasSRGB = false;
    bool supportsRenderToCubemap = false;
    bool supportsStencil = false;
    bool hasPackedDepthStencil = false;
    bool hasDepthTexture = false;
    bool hasStencilInDepthTexture = false;
    bool hasShadowSamplers = false;
    // Shadows: collecting a directional light's shadow into a screen-space
    // texture, native shadow maps ruled out for spot lights, soft shadows
    // ruled out, and shadow maps that cannot be filtered.
    bool hasScreenSpaceShadowCollection = false;
    bool noNativeSpotShadowMaps = false;
    bool noSoftShadows = false;
    bool noShadowMapFilter = false;
    bool clearOnFrameStart = false;
    bool hasTwoSidedStencil = false;
    bool hasHalfFloatVertex = false;
    // Render textures: mip chains (not on cube or volume targets where the
    // flags say so), volume targets, sampling the depth buffer of a 2-D
    // target, and filtering of the depth and half-float formats.
    bool hasRenderTextureMips = true;
    bool noCubeRenderTextureMips = false;
    bool noVolumeRenderTextureMips = false;
    bool hasRenderTo3D = false;
    bool disableDepthBufferTexture = false;
    bool canFilterRestrictedRTFormats = false;
    // No GL ES device runs compute programs; compute shaders check it before
    // dispatching.
    bool supportsComputeShaders = false;
    // Nor makes sparse textures: creating one is refused.
    bool hasSparseTextures = false;
    // Nor draws instanced geometry: several instances of a procedural draw
    // are refused.
    bool hasInstancing = false;
    bool supportsSparseTextureFormat[kTexFormatCount] = {};

    GfxCapsGLES gles;
    // Set by PostInit: shader level 30 or more, depth textures, rendering to
    // cube maps, 3D textures and multisampling, and enough memory.
    bool hasFullFeatureSet = false;

    // End of graphics start-up, after detection. `physicalMemoryMB` 0 means
    // unknown; a device with 449 MB or less never gets the full set.
    void PostInit(int physicalMemoryMB);
};

// Whether `name` is a whole word of the space-separated `extensions`; false
// for a null list, a null or empty name and a name with a space.
bool FindGLExtension(const char* extensions, const char* name);
// The start-up check before the first frame: an empty message means the
// device is usable, which every GL ES device is.
std::string CheckGraphicsDeviceSupport();
// The machine's memory in MB from the platform, 0 when unknown.
int GetPhysicalMemoryMB();

// The process's record, filled by the active device's detection.
GfxCaps& GetGraphicsCaps();
// The GL ES part as the GL code reaches it; null before any detection.
GfxCapsGLES* GetGraphicsCapsGLES();
void SetGraphicsCapsGLES(GfxCapsGLES* gles);
