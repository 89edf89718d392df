// The fixed-function program caches of the GL ES devices: whole programs by
// the full key, compiled vertex shaders by the key's vertex part and
// fragment shaders by its fragment part, so a new pairing of known stages
// only links. One set of caches per GLSL version (200 for the ES 2.0 device,
// 300 for ES 3.0), process-wide; main thread only.
#pragma once

#include "Runtime/Graphics/Device/GLSL/FixedFunctionGeneratorGLES.h"

#include <cstddef>

class FixedFunctionProgramGLES;

// The program for `key`, generated, compiled and linked on a miss. Shaders
// that fail to compile and programs that fail to link are cached as well
// (and then not valid), so a broken state costs one attempt only.
FixedFunctionProgramGLES* FindFixedFunctionProgram(const FixedFunctionKey& key, int version);

// Deletes every cached shader and program of both versions (device
// shutdown, with its context current).
void ReleaseFixedFunctionPrograms();
// After a context loss: empties the caches without GL calls (the names went
// with the old context, and deleting them in the new one could hit objects
// made since).
void ForgetFixedFunctionPrograms();

struct FixedFunctionCacheSizes
{
    size_t programs = 0;
    size_t vertexShaders = 0;
    size_t fragmentShaders = 0;
};
FixedFunctionCacheSizes GetFixedFunctionCacheSizes(int version);
// Changes each time the caches are emptied (released or forgotten): a
// program found under an equal number is still alive.
namespace FixedFunctionProgramCacheDetail
{
extern unsigned g_Generation;
}
inline unsigned GetFixedFunctionProgramsGeneration()
{
    return FixedFunctionProgramCacheDetail::g_Generation;
}
