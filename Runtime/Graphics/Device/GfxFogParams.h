// The fog the device draws with: the mode picks the GLSL program variant and
// the colour and distances feed its fog uniforms.
#pragma once

enum FogMode
{
    kFogUnknown = -1,
    kFogDisabled = 0,
    kFogLinear = 1,
    kFogExp = 2,
    kFogExp2 = 3,
    kFogModeCount = 4,
};

struct GfxFogParams
{
    // kFogUnknown after the device's state was invalidated.
    int mode = kFogDisabled;
    float color[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float start = 0.0f;
    float end = 0.0f;
    float density = 0.0f;
};
