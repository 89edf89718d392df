/*
 * Turns camera, light and quality values into the numbers and global shader keywords that
 * real-time shadows use. A map's side comes from CalculateShadowMapSize, and FitShadowMapToBudget
 * then halves it against a budget such as the one ShadowMemoryBudgetKB gives. The fade values
 * build on the fade sphere, which in turn builds on the field-of-view offset. The arithmetic keeps
 * no state, but the keyword functions change the global keyword set, so a selection lasts until
 * the next one replaces it.
 */
#include "Runtime/Graphics/Camera/Shadows.h"

#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Materials/ShaderKeywords.h"
#include "Runtime/Graphics/Scene/ShadowSupport.h"
#include "Runtime/Graphics/Textures/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
enum
{
    kSpot = 0,
    kDirectional = 1,
    kPoint = 2,
};

int NextPowerOfTwo(int value)
{
    if (value <= 1)
        return 1;
    // Subtracting one first keeps exact powers unchanged: 1024 stays 1024, while 1000 becomes 999,
    // fills to 1023 and ends as 1024.
    unsigned v = unsigned(value) - 1;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return int(v + 1);
}

// Truncation of a float product that stays inside an int.
int TruncToInt(double value)
{
    // Written as a negated test so that NaN also gives 0.
    if (!(value > 0.0))
        return 0;
    return value >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(value);
}

// The order must match the name list in ShadowKeywordIndices, and kShadowsOff must stay first
// because SetNoShadowKeywords loops from the entry after it.
enum ShadowKeyword
{
    kShadowsOff,
    kShadowsDepth,
    kShadowsScreen,
    kShadowsCube,
    kShadowsSoft,
    kShadowsSplitSpheres,
    kShadowsNative,
    kShadowKeywordCount,
};

const int* ShadowKeywordIndices()
{
    // Registered in this order once, before the first receiver picks a variant.
    static const int indices[kShadowKeywordCount] = {GetKeywordIndex("SHADOWS_OFF"), GetKeywordIndex("SHADOWS_DEPTH"),
        GetKeywordIndex("SHADOWS_SCREEN"), GetKeywordIndex("SHADOWS_CUBE"), GetKeywordIndex("SHADOWS_SOFT"),
        GetKeywordIndex("SHADOWS_SPLIT_SPHERES"), GetKeywordIndex("SHADOWS_NATIVE")};
    return indices;
}

void SetKeyword(int keyword, bool on)
{
    const int index = ShadowKeywordIndices()[keyword];
    if (on)
        GetGlobalKeywords().Enable(index);
    else
        GetGlobalKeywords().Disable(index);
}

int CurrentShadowProjection()
{
    QualitySettings* quality = GetQualitySettingsIfExists();
    // Without quality settings the projection counts as 1, the sphere-based one.
    return quality != nullptr ? quality->GetCurrent().shadowProjection : 1;
}
}

float CalculateShadowSphereOffset(float fieldOfView)
{
    // Narrower views push the sphere further ahead: 60 degrees gives 0.4 * 2/3, about 0.27, and
    // 180 degrees gives 0.
    const float t = 1.0f - fieldOfView / 180.0f;
    return 0.4f * std::min(std::max(t, 0.0f), 1.0f);
}

bool CalculateShadowFadeSphere(const ShadowFadeView& view, Vector3f& centre, float& radius)
{
    if (view.shadowProjection == 0)
        return false;
    const float range = std::min(view.shadowDistance, view.farClip);
    const float f = CalculateShadowSphereOffset(view.fieldOfView);
    centre = Vector3f(view.position.x + view.viewDirection.x * f * range, view.position.y + view.viewDirection.y * f * range,
        view.position.z + view.viewDirection.z * f * range);
    // With a unit view direction, offset plus radius equals the range, so the sphere's far side
    // touches the shadow range straight ahead.
    radius = (1.0f - f) * range;
    return true;
}

void CalculateShadowFadeParams(const ShadowFadeView& view, float strength, Vector4f& shadowData, Vector4f& fadeCentreAndType)
{
    const float d = std::min(view.farClip, view.shadowDistance);
    // These defaults stand when CalculateShadowFadeSphere returns false: the fade is then measured
    // from the eye over the full range.
    Vector3f centre = view.position;
    float radius = d;
    const bool sphere = CalculateShadowFadeSphere(view, centre, radius);
    shadowData.x = 1.0f - strength;
    // The radius is at least 0.6 * d, so a positive radius also means d is not zero in the
    // divisions below.
    if (radius > 0.0f)
    {
        shadowData.y = view.farClip / d;
        // The fade covers the last fifth of the range: distance * z + w is 0 at fadeStart and 1 at
        // the radius. For d = 100 at 60 degrees, the radius is about 73.3, fadeStart 53.3, z 0.05
        // and w -2.67.
        const float fadeStart = radius - 0.2f * d;
        shadowData.z = 1.0f / (radius - fadeStart);
        shadowData.w = -fadeStart * shadowData.z;
    }
    else
    {
        // With no range, z = 0 and w = 1 make the fade term 1 at every distance.
        shadowData.y = std::numeric_limits<float>::infinity();
        shadowData.z = 0.0f;
        shadowData.w = 1.0f;
    }
    fadeCentreAndType = Vector4f(centre.x, centre.y, centre.z, sphere ? 1.0f : 0.0f);
}

void CalculateCascadeSplits(float nearClip, float farClip, int count, float distances[5], float fractions[5])
{
    static const float kTwo[1] = {1.0f / 3.0f};
    // Each cascade is twice as deep as the one before (1, 2, 4 and 8 fifteenths): a range of 0 to
    // 150 splits at 10, 30 and 70.
    static const float kFour[3] = {1.0f / 15.0f, 3.0f / 15.0f, 7.0f / 15.0f};
    // Any other count, 3 included, falls back to a single cascade.
    count = count == 2 || count == 4 ? count : 1;
    distances[0] = nearClip;
    fractions[0] = 0.0f;
    const float* inner = count == 2 ? kTwo : kFour;
    for (int i = 1; i < count; ++i)
    {
        fractions[i] = inner[i - 1];
        distances[i] = nearClip + (farClip - nearClip) * fractions[i];
    }
    distances[count] = farClip;
    fractions[count] = 1.0f;
    // Boundaries past the last stay just beyond it.
    for (int i = count + 1; i < 5; ++i)
    {
        distances[i] = distances[i - 1] * 1.1f;
        fractions[i] = fractions[i - 1] * 1.1f;
    }
}

int CalculateShadowMapSize(const ShadowMapSizeInput& in)
{
    // Level 3 keeps the full size and each level below halves it, down to an eighth at level 0.
    const int shift = 3 - std::min(std::max(in.level, 0), 3);
    const bool large = in.videoMemoryMB >= 480.0f;
    int size;
    int limit;
    int smallest;
    switch (in.lightType)
    {
    case kDirectional:
    {
        const int side = TruncToInt(std::max(in.viewWidth, in.viewHeight));
        // A 1920-wide view gives 7296, rounded up to 8192; level 2 halves that to 4096.
        size = NextPowerOfTwo(TruncToInt(double(side) * 3.8)) >> shift;
        limit = std::min(large ? 4096 : 2048, in.maxTextureSize);
        smallest = 32;
        break;
    }
    case kSpot:
        size = NextPowerOfTwo(TruncToInt(2.0 * std::max(in.viewWidth * in.rectWidth, in.viewHeight * in.rectHeight))) >> shift;
        limit = std::min(large ? 2048 : 1024, in.maxTextureSize);
        smallest = 16;
        break;
    case kPoint:
        size = NextPowerOfTwo(TruncToInt(std::max(in.viewWidth * in.rectWidth, in.viewHeight * in.rectHeight))) >> shift;
        limit = std::min(large ? 1024 : 512, in.maxCubeMapSize);
        smallest = 16;
        break;
    default:
        return 128;
    }
    // The minimum is tested first, so an empty view, whose size shifts down to 1 or 0, still
    // yields the smallest side.
    return size < smallest ? smallest : std::min(size, limit);
}

int ShadowMemoryBudgetKB(float videoMemoryMB, long long textureBytesInUse)
{
    const long long total = TruncToInt(double(videoMemoryMB) * 1024.0);
    // Goes negative when textures use more than the total; FitShadowMapToBudget then rejects every
    // size.
    const long long free = total - textureBytesInUse / 1024;
    return int(double(free) * 0.3);
}

bool FitShadowMapToBudget(int& width, int& height, int format, bool cube, int budgetKB)
{
    const auto sizeKB = [&](int w, int h) {
        const long long area = (long long)w * h;
        long long colour = area * GetRTFormatBytesPerPixel(format);
        if (cube)
            colour *= 6;
        // Two bytes per texel are added on top of the colour format, and only once for a cube,
        // whose colour counts six faces.
        return (colour + area * 2) / 1024;
    };
    while (sizeKB(width, height) >= budgetKB)
    {
        // A side below 10 halves to 4 or less, so leaving through this break always ends in false.
        // It also ends the loop when the budget is zero or negative.
        const bool last = width < 10 || height < 10;
        width /= 2;
        height /= 2;
        if (last)
            break;
    }
    return width >= 5 && height >= 5;
}

bool SupportsShadows()
{
    return RendererSupportsShadows();
}

bool AreSoftShadowsEnabled()
{
    if (GetGraphicsCaps().noSoftShadows)
        return false;
    QualitySettings* quality = GetQualitySettingsIfExists();
    return quality != nullptr && quality->GetCurrent().shadows >= 2 && quality->GetCurrent().shadowDistance > 0.0f;
}

void SetNoShadowKeywords()
{
    SetKeyword(kShadowsOff, true);
    for (int k = kShadowsDepth; k < kShadowKeywordCount; ++k)
        SetKeyword(k, false);
}

void SetShadowKeywords(int lightType, int shadowType, bool screenSpace, bool softAllowed)
{
    const GfxCaps& caps = GetGraphicsCaps();
    SetKeyword(kShadowsOff, false);
    // Cleared up front because the point-light branch never sets it.
    SetKeyword(kShadowsNative, false);
    SetKeyword(kShadowsSoft, shadowType == 2 && softAllowed);
    SetKeyword(kShadowsSplitSpheres, shadowType != 0 && lightType == kDirectional && CurrentShadowProjection() == 1);
    // Screen space takes precedence over the light type; each branch switches off the other two
    // map keywords so that just one stays on.
    if (screenSpace)
    {
        SetKeyword(kShadowsScreen, true);
        SetKeyword(kShadowsDepth, false);
        SetKeyword(kShadowsCube, false);
        SetKeyword(kShadowsNative, caps.hasShadowSamplers && !caps.hasScreenSpaceShadowCollection);
    }
    else if (lightType == kPoint)
    {
        SetKeyword(kShadowsCube, true);
        SetKeyword(kShadowsDepth, false);
        SetKeyword(kShadowsScreen, false);
    }
    else
    {
        SetKeyword(kShadowsDepth, true);
        SetKeyword(kShadowsCube, false);
        SetKeyword(kShadowsScreen, false);
        SetKeyword(kShadowsNative, caps.hasShadowSamplers && !(lightType == kSpot && caps.noNativeSpotShadowMaps));
    }
}

float ShadowBlurScreenScale(int width, int height)
{
    // The factors are 1/640 and 1/480: 800 x 600 gives 1.5625, and 1920 x 1080 gives 6.75, capped
    // at 2.
    const float area = (float(width) * 0.0015625f) * float(height) * 0.0020833334f;
    return area < 1.0f ? 1.0f : std::min(area, 2.0f);
}
