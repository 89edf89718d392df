// A shader pass's GLSL program on the GL ES devices: the pass's text split
// into a vertex and a fragment shader, compiled with fixed attribute
// locations and linked (or loaded from the program binary cache), its active
// uniforms turned into program parameters, and up to three fog variants made
// on first use by patching fog code into copies of its sources. Uniform
// uploads go through a per-location cache so an unchanged value is not sent
// again.
#pragma once

#include "Runtime/Graphics/Device/GfxFogParams.h"
#include "Runtime/Graphics/Device/GpuProgram.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ProgramParameterSet;

// The last values uploaded per uniform location, 16 bytes a location.
class UniformCacheGLES
{
public:
    // Sized for 1 + the largest of: every one-row vector parameter's
    // location, the list's largest location and the two fog locations;
    // every byte 0xFF so that the first upload of any value happens.
    void Build(const ProgramParameterSet* params, int fogParamsLocation, int fogColorLocation);
    void Clear() { m_Slots.clear(); }
    int GetSlotCount() const { return int(m_Slots.size() / 4); }
    // Stores the first `bytes` bytes (at most 16) of `value` for `location`
    // and answers whether they differed. A location outside the cache is
    // never cached, so it always answers true.
    bool Update(int location, const void* value, size_t bytes);

private:
    std::vector<uint32_t> m_Slots;
};

// Uploads `count` (1-4) components of `value` to `location` unless the cache
// holds them already; integer uniforms get the values truncated.
void SetUniformN(UniformCacheGLES& cache, int count, bool isInteger, int location, const float value[4]);
inline void SetUniform1(UniformCacheGLES& c, bool i, int l, const float v[4]) { SetUniformN(c, 1, i, l, v); }
inline void SetUniform2(UniformCacheGLES& c, bool i, int l, const float v[4]) { SetUniformN(c, 2, i, l, v); }
inline void SetUniform3(UniformCacheGLES& c, bool i, int l, const float v[4]) { SetUniformN(c, 3, i, l, v); }
inline void SetUniform4(UniformCacheGLES& c, bool i, int l, const float v[4]) { SetUniformN(c, 4, i, l, v); }

// The fog uniform values of a fog variant: (density * 1.2011224, density *
// 1.442695, -1 / (end - start), end / (end - start)), the last two 0 unless
// the mode is linear and the distances differ by more than 0.0001.
void ComputeGLSLFogParams(const GfxFogParams& fog, float out[4]);

// A linked program of one text, shared by every program object made from
// that text on one device (several shaders and materials carry the same
// built-in text): one compile and one driver copy, with the one upload cache
// that mirrors the program's uniforms in GL.
struct SharedGlslProgramGLES
{
    GLuint program = 0;
    GLuint vertexShader = 0;
    GLuint fragmentShader = 0;
    UniformCacheGLES cache;
    ~SharedGlslProgramGLES();
};

class GlslGpuProgramGLES : public GpuProgramGL
{
public:
    enum { kVariantCount = kFogModeCount };

    // Builds variant 0 from `source` (the text after its "!!GLES" prefix)
    // and fills the result's parameters and channel map; result.created is
    // set. The program stays not supported when the text is empty, a build
    // step fails, or it samples more textures than the device has units.
    GlslGpuProgramGLES(const std::string& source, GpuProgramCreateResult& result);
    ~GlslGpuProgramGLES() override;

    // The variant to draw with for `fogMode`, made on first request: `params`
    // and `channels` are filled for it (they belong to the caller). 0 for
    // mode 0, for an unsupported program and when the variant cannot be
    // made, which is remembered.
    int GetFogVariant(int fogMode, ProgramParameterSet& params, VertexChannelMap& channels);

    // Makes the variant for `fog` current (0 when that variant was never
    // made), uploads the values of `params` from `buffer` (laid out as the
    // gathered values of the prepared list: value parameters, constant
    // buffers' parameters, then one 80-byte binding per texture), binds the
    // textures through the active device and sets a fog variant's
    // uniforms. Reads at most `bufferSize` bytes. Answers the variant used.
    int ApplyGLSLProgram(ProgramParameterSet& params, const uint8_t* buffer, size_t bufferSize, const GfxFogParams& fog);

    GLuint GetGLProgram(int variant) const { return variant >= 0 && variant < kVariantCount ? m_Programs[variant] : 0; }
    bool IsVariantFailed(int variant) const { return variant >= 0 && variant < kVariantCount && m_VariantFailed[variant]; }
    int GetFogParamsLocation(int variant) const { return m_FogParamsLocation[variant]; }
    int GetFogColorLocation(int variant) const { return m_FogColorLocation[variant]; }
    const UniformCacheGLES& GetUniformCache(int variant) const { return variant == 0 && m_Shared ? m_Shared->cache : m_UniformCaches[variant]; }
    // The upload cache of `variant` (0 to kVariantCount - 1) for a device that
    // sets the variant's uniforms itself, so the cache stays in step with GL.
    UniformCacheGLES& GetUniformCache(int variant) { return variant == 0 && m_Shared ? m_Shared->cache : m_UniformCaches[variant]; }
    // Whether variant 0 is the linked program of another object of the same
    // text, made earlier on this device.
    bool SharesProgram() const { return m_Shared != nullptr && m_Shared.use_count() > 1; }
    const std::string& GetVertexSource() const { return m_VertexSource; }
    const std::string& GetFragmentSource() const { return m_FragmentSource; }

private:
    bool CreateGLSLProgram(int variant, const std::string& vertex, const std::string& fragment, VertexChannelMap& channels);
    void DestroyVariant(int variant);

    // Variant 0's program when it is shared (m_Programs[0] is then its name).
    std::shared_ptr<SharedGlslProgramGLES> m_Shared;
    GLuint m_Programs[kVariantCount] = {};
    UniformCacheGLES m_UniformCaches[kVariantCount];
    std::string m_FragmentSource;
    std::string m_VertexSource;
    GLuint m_VertexShaders[kVariantCount] = {};
    GLuint m_FragmentShaders[kVariantCount] = {};
    int m_FogColorLocation[kVariantCount] = {-1, -1, -1, -1};
    int m_FogParamsLocation[kVariantCount] = {-1, -1, -1, -1};
    bool m_VariantFailed[kVariantCount] = {};
};
