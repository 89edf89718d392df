// Real-time shadow arithmetic shared by the render loops: the shadow-fade
// sphere and values, cascade splits, shadow-map sizes within the video-memory
// budget, the receiver keyword selection and the screen-shadow blur scale.
#pragma once

#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Math/Vector4f.h"

// The camera values the fade sphere reads.
struct ShadowFadeView
{
    Vector3f position{0.0f, 0.0f, 0.0f};
    Vector3f viewDirection{0.0f, 0.0f, 1.0f};
    float fieldOfView = 60.0f;
    float farClip = 1000.0f;
    float shadowDistance = 0.0f;
    int shadowProjection = 1;
};

// How far the fade sphere moves ahead of the eye, as a fraction of the range.
float CalculateShadowSphereOffset(float fieldOfView);
// False (outputs untouched) when shadows fit the view frustum.
bool CalculateShadowFadeSphere(const ShadowFadeView& view, Vector3f& centre, float& radius);
// "_LightShadowData" and the fade centre with its type (1 sphere, 0 plane).
void CalculateShadowFadeParams(const ShadowFadeView& view, float strength, Vector4f& shadowData, Vector4f& fadeCentreAndType);

// Cascade boundaries of [nearClip, farClip] for 1, 2 or 4 cascades.
void CalculateCascadeSplits(float nearClip, float farClip, int count, float distances[5], float fractions[5]);

// Map side for a light before the memory budget. `rect*` is the light's
// screen rectangle as fractions of the viewport; `level` is 0..3.
struct ShadowMapSizeInput
{
    int lightType = 1;
    float viewWidth = 0.0f;
    float viewHeight = 0.0f;
    float rectWidth = 1.0f;
    float rectHeight = 1.0f;
    int level = 2;
    float videoMemoryMB = 16.0f;
    int maxTextureSize = 256;
    int maxCubeMapSize = 64;
};
int CalculateShadowMapSize(const ShadowMapSizeInput& input);

// Kilobytes a shadow map may take: 30 % of the video memory left free.
int ShadowMemoryBudgetKB(float videoMemoryMB, long long textureBytesInUse);
// Halves width and height until the map fits the budget; false when a side
// ends below 5 texels (the light then draws unshadowed).
bool FitShadowMapToBudget(int& width, int& height, int format, bool cube, int budgetKB);

// Whether the device can draw real-time shadows.
bool SupportsShadows();
// Whether soft shadows are drawn on this device and quality level.
bool AreSoftShadowsEnabled();

// Receiver variants: every shadow keyword off but "SHADOWS_OFF".
void SetNoShadowKeywords();
// Light type 0 spot, 1 directional, 2 point; shadow type 0..2.
void SetShadowKeywords(int lightType, int shadowType, bool screenSpace, bool softAllowed);

// Screen-size factor of the shadow blur offsets: the window area relative to
// 640 x 480, from 1 up to 2.
float ShadowBlurScreenScale(int width, int height);
