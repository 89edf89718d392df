// Fixed-function emulation for the GL ES devices: the compact key of the
// device's fixed-function state (lighting, texture units and their
// combiners, coordinate generation, fog, alpha test) and the GLSL vertex and
// fragment text generated for a key. The program cache keys its programs and
// shaders by parts of the key.
#pragma once

#include <cstdint>
#include <string>

class StateCacheGLES20;

struct FixedFunctionKey
{
    enum Flags
    {
        kLighting = 1,
        kSeparateSpecular = 2,
        kAllDirectional = 4,
        kPoints = 8,
        kNoVertexColors = 16,
        kColorMaterialAmbientDiffuse = 32,
        kColorMaterialEmission = 64,
    };
    uint32_t colorCombiners[8];
    uint32_t alphaCombiners[8];
    int32_t texGen[8];
    // Four bits per light: 0 spot, 1 directional, 2 point; 0xF unused.
    uint32_t lightKinds;
    // Per unit: bit 2i needs its texture matrix, bit 2i+1 projected.
    uint32_t matrixBits;
    uint8_t cubeBits;
    uint8_t unitCount;
    uint8_t lightCount;
    uint8_t fogMode;
    // 1 never ... 7 greater-or-equal; 0 no alpha test.
    uint8_t alphaTest;
    uint8_t flags;

    FixedFunctionKey();
    bool NeedsMatrix(int unit) const { return (matrixBits >> (2 * unit)) & 1; }
    bool Projected(int unit) const { return (matrixBits >> (2 * unit + 1)) & 1; }
    bool IsCube(int unit) const { return (cubeBits >> unit) & 1; }
    int LightKind(int light) const { return int((lightKinds >> (4 * light)) & 15); }
};

// Fills `key` from the device's fixed-function state; fogMode -1 counts as
// no fog. `hasAlphaTestQCOM` drops the generated alpha test.
void BuildFixedFunctionKey(const StateCacheGLES20& cache, int fogMode, bool hasAlphaTestQCOM, FixedFunctionKey& key);

// GLSL text for the key; version 200 (ES 2.0 device) or 300 (ES 3.0).
// `uniformBuffers` puts the matrices into the "_ffTransform" and
// "_ffUVTransform" blocks.
std::string GenerateFixedFunctionVertexGLSL(const FixedFunctionKey& key, int version, bool uniformBuffers);
std::string GenerateFixedFunctionFragmentGLSL(const FixedFunctionKey& key, int version);
