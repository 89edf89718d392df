// The small textures the engine makes in code: the named defaults shader
// properties fall back to ("white", "black", "gray", "bump" ...), a default
// per texture dimension, the light attenuation and falloff lookups, the
// random-rotation texture and the 3-D dither mask. Made once, kept for the
// whole process, and bound to the device's built-in texture records.
#pragma once

#include <cstdint>

class Texture2D;

// Creates every built-in texture at the first call (later calls return at
// once), makes the default 2-D, 3-D and cube textures the fallbacks of
// DefaultTextureIDForDimension (TexEnv.h) and binds the device records.
void CreateBuiltinTextures();
// Binds the textures to the device's built-in records and texel-size
// vectors again (a new device).
void BindBuiltinTextures();

Texture2D* BuiltinWhiteTexture();
Texture2D* BuiltinBlackTexture();
Texture2D* BuiltinAttenuationTexture();
Texture2D* BuiltinFalloffTexture();
int BuiltinBlackTextureID();

// The fill rules, for the tests and for any caller that needs the curves.
// Random-rotation pixels from the fixed generator, in fill order.
void FillRandomRotationPixels(uint8_t* rgba, int count);
uint8_t FalloffValue(int x, int y, int width, int height);
// f(t) of the attenuation curve for pixel x of 1024.
float AttenuationValue(int x);
// Slice `slice` (0-15) of the 4 × 4 dither mask, 16 bytes.
void FillDitherMaskSlice(uint8_t out[16], int slice);
