// GLSL programs of the GL ES devices: construction, fog variants, uniform
// uploads through the per-location cache.
#include "Runtime/Graphics/Device/GLSL/GlslGpuProgramGLES.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GLSL/GLSLUtilities.h"
#include "Runtime/Graphics/Device/GLSL/ProgramBinaryCache.h"
#include "Runtime/Graphics/Device/GLSLFogPatch.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/ProgramParameterSet.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace GlslGpuProgramDetail
{
// GL reports small dense locations; a cache larger than this would only
// come from a misbehaving driver, so locations past it go uncached.
enum { kMaxCachedLocation = 65535 };

// Reads gathered values in order without ever passing the buffer's end.
class GatheredReader
{
public:
    // Null data counts as size 0, whatever size was passed, so reads of values fail at once.
    GatheredReader(const uint8_t* data, size_t size) : m_Data(data), m_Size(data ? size : 0) {}
    const uint8_t* Take(size_t bytes)
    {
        // m_Offset never exceeds m_Size, so the subtraction cannot wrap. A failed read leaves the
        // offset where it was.
        if (bytes > m_Size - m_Offset)
            return nullptr;
        const uint8_t* at = m_Data + m_Offset;
        m_Offset += bytes;
        return at;
    }
    // A matrix or array value: a count word and that many floats.
    const float* TakeFloats(int& count)
    {
        // A 4x4 matrix takes 68 bytes: the count word 16, then 64 bytes of floats. The result
        // points into the gathered buffer and lives no longer than it.
        const uint8_t* word = Take(4);
        if (!word)
            return nullptr;
        int32_t n;
        std::memcpy(&n, word, 4);
        // A negative count would turn into a huge size in the conversion below.
        if (n < 0)
            return nullptr;
        count = n;
        return reinterpret_cast<const float*>(Take(size_t(n) * 4));
    }

private:
    const uint8_t* m_Data;
    size_t m_Size;
    size_t m_Offset = 0;
};
}

// Sizes the cache by the largest location that can be asked for, four words each: a largest
// location of 5 gives 24 words. With no location at all `largest` stays -1 and the cache is empty.
// Rebuilding also forgets every remembered value.
void UniformCacheGLES::Build(const ProgramParameterSet* params, int fogParamsLocation, int fogColorLocation)
{
    int largest = fogParamsLocation > fogColorLocation ? fogParamsLocation : fogColorLocation;
    if (params)
    {
        if (params->GetMaxLocation() > largest)
            largest = params->GetMaxLocation();
        // Only single-row parameters matter here, because matrices are sent to GL without passing
        // the cache.
        for (const ValueParameter& param : params->GetValueParams())
            if (param.rows == 1 && param.location > largest)
                largest = param.location;
    }
    if (largest > GlslGpuProgramDetail::kMaxCachedLocation)
        largest = GlslGpuProgramDetail::kMaxCachedLocation;
    // All bits set is a NaN pattern that ordinary values do not have, so the first upload to each
    // location goes through.
    m_Slots.assign(size_t(largest + 1) * 4, 0xFFFFFFFFu);
}

// True means the caller must send the value. Locations outside the cache answer true each time,
// which costs repeated uploads but loses none. `bytes` may be at most 16, the size of one slot.
bool UniformCacheGLES::Update(int location, const void* value, size_t bytes)
{
    if (location < 0 || location >= GetSlotCount())
        return true;
    uint32_t* slot = &m_Slots[size_t(location) * 4];
    // Compares bits, not numbers: 0.0 and -0.0 count as different and cause one more upload.
    if (std::memcmp(slot, value, bytes) == 0)
        return false;
    std::memcpy(slot, value, bytes);
    return true;
}

// `value` must hold four floats even for a smaller count, as the integer path converts all four.
// The cache must be the one of the current program, because it stands for what that program holds.
void SetUniformN(UniformCacheGLES& cache, int count, bool isInteger, int location, const float value[4])
{
    // Lets callers pass the -1 of a uniform that the linker dropped.
    if (location < 0 || count < 1 || count > 4)
        return;
    if (!cache.Update(location, value, size_t(count) * 4))
        return;
    if (isInteger)
    {
        // The conversion cuts toward zero, so 2.9 is sent as 2. The cache has compared the floats
        // before this step, so 2.9 followed by 2.0 is sent twice.
        const GLint v[4] = {GLint(value[0]), GLint(value[1]), GLint(value[2]), GLint(value[3])};
        switch (count)
        {
        case 1: glUniform1iv(location, 1, v); break;
        case 2: glUniform2iv(location, 1, v); break;
        case 3: glUniform3iv(location, 1, v); break;
        default: glUniform4iv(location, 1, v); break;
        }
        return;
    }
    switch (count)
    {
    case 1: glUniform1fv(location, 1, value); break;
    case 2: glUniform2fv(location, 1, value); break;
    case 3: glUniform3fv(location, 1, value); break;
    default: glUniform4fv(location, 1, value); break;
    }
}

// The first two values scale with the density in every mode; the last two are set for linear fog
// only. With start 10 and end 110 they become -0.01 and 1.1, so z * out[2] + out[3] gives 1 at z =
// 10, 0.5 at 60 and 0 at 110.
void ComputeGLSLFogParams(const GfxFogParams& fog, float out[4])
{
    out[0] = fog.density * 1.2011224f;
    out[1] = fog.density * 1.442695f;
    out[2] = 0.0f;
    out[3] = 0.0f;
    const float range = fog.end - fog.start;
    // A range near zero leaves both linear terms 0 instead of dividing by it.
    if (fog.mode == kFogLinear && std::fabs(range) > 0.0001f)
    {
        out[2] = -1.0f / range;
        out[3] = fog.end / range;
    }
}

// Marks itself unsupported first and clears that only on the last line, so each early return
// leaves an object that is not offered for drawing. GL names made before a failure stay in the
// arrays until the destructor frees them.
GlslGpuProgramGLES::GlslGpuProgramGLES(const std::string& source, GpuProgramCreateResult& result)
    : GpuProgramGL(kGpuProgramGLSL)
{
    result.created = 1;
    // An empty text has nothing to draw with; it creates no GL objects and
    // is never offered as supported.
    m_NotSupported = true;
    if (source.empty())
        return;

    SplitGLSLProgramText(source, m_VertexSource, m_FragmentSource);
    ProgramParameterSet& params = result.GetParams();
    VertexChannelMap& channels = result.GetChannels();
    // A text this device has linked already takes that program: its
    // attribute locations and channels follow from the vertex text alone,
    // its uniforms from the program.
    GfxDeviceGLES20* sharing = GetGfxDeviceGLES20();
    if (sharing)
    {
        auto found = sharing->GetSharedGlslPrograms().find(source);
        // The map's reference does not keep the program alive. If its last user is gone, lock
        // answers null and the text is built anew.
        if (found != sharing->GetSharedGlslPrograms().end())
            m_Shared = found->second.lock();
    }
    if (m_Shared)
    {
        m_Programs[0] = m_Shared->program;
        // The shared program is linked already, so this call matters only for filling this
        // object's channel map.
        BindFixedGLSLAttributes(m_Programs[0], m_VertexSource, channels);
    }
    else
    {
        m_Programs[0] = glCreateProgram();
        if (!CreateGLSLProgram(0, m_VertexSource, m_FragmentSource, channels))
        {
            ConsolePrintf("Warning: Creation of shader '%s' failed.\n", GetCurrentShaderName());
            return;
        }
    }

    // Done for shared programs too, since each object has its own parameters to fill. The sampler
    // units come out the same because the program lists its uniforms in the same order.
    UseGLSLProgram(m_Programs[0]);
    FillParamsFromProgramUniforms(m_Programs[0], params, result.usedNames, true);
    if (GfxDeviceGLES20* device = GetGfxDeviceGLES20())
        for (const ConstantBuffer& buffer : params.GetConstantBuffers())
            device->CreateConstantBuffer(FastPropertyName::GetName(buffer.name), buffer.size);
    if (!m_Shared)
    {
        m_UniformCaches[0].Build(&params, -1, -1);
        if (sharing)
        {
            // The program goes over to a record every object of this text
            // holds; the last one to go deletes it.
            m_Shared = std::make_shared<SharedGlslProgramGLES>();
            m_Shared->program = m_Programs[0];
            m_Shared->vertexShader = m_VertexShaders[0];
            m_Shared->fragmentShader = m_FragmentShaders[0];
            // The cache describes uniform values held by the GL program, so it has to travel with
            // the program. Separate caches in two objects would miss each other's uploads and skip
            // ones that are needed.
            m_Shared->cache = std::move(m_UniformCaches[0]);
            m_UniformCaches[0].Clear();
            // The record owns the shaders from here on. m_Programs[0] keeps a plain copy of the
            // program name for binding.
            m_VertexShaders[0] = m_FragmentShaders[0] = 0;
            // Also replaces an entry whose program has expired.
            sharing->GetSharedGlslPrograms()[source] = m_Shared;
        }
    }
    // Comes after sharing: the program stays available in its record, while this object remains
    // unsupported.
    if (params.GetTextureCount() > GetGraphicsCaps().maxTexUnits)
    {
        ConsolePrintf("Warning: Shader '%s' exceeds the number of texture image units, marking as unsupported.\n", GetCurrentShaderName());
        return;
    }
    m_NotSupported = false;
}

// Drops the reference to a shared base program and deletes the fog variants, which are never
// shared. The context must be current.
GlslGpuProgramGLES::~GlslGpuProgramGLES()
{
    for (int variant = 0; variant < kVariantCount; ++variant)
        DestroyVariant(variant);
}

// Runs when the last object using the text lets go. Both shader names are 0 if the program came
// from a stored binary.
SharedGlslProgramGLES::~SharedGlslProgramGLES()
{
    if (vertexShader)
        glDeleteShader(vertexShader);
    if (fragmentShader)
        glDeleteShader(fragmentShader);
    DeleteGLSLProgram(program);
}

void GlslGpuProgramGLES::DestroyVariant(int variant)
{
    // A shared base program is only let go; deleting it here would take it away from other objects
    // with the same text.
    if (variant == 0 && m_Shared)
    {
        m_Shared.reset();
        m_Programs[0] = 0;
        return;
    }
    if (m_VertexShaders[variant])
        glDeleteShader(m_VertexShaders[variant]);
    if (m_FragmentShaders[variant])
        glDeleteShader(m_FragmentShaders[variant]);
    DeleteGLSLProgram(m_Programs[variant]);
    // Zeroed names make a second call harmless, as happens when a failed fog variant is cleaned up
    // and the object is destroyed later.
    m_VertexShaders[variant] = m_FragmentShaders[variant] = m_Programs[variant] = 0;
    m_UniformCaches[variant].Clear();
}

// Tries a stored binary first and compiles only when that gives nothing. m_Programs[variant] must
// already exist. On failure nothing is freed here: the caller or the destructor clears up what was
// created.
bool GlslGpuProgramGLES::CreateGLSLProgram(int variant, const std::string& vertex, const std::string& fragment, VertexChannelMap& channels)
{
    const GfxCapsGLES& gles = GetGraphicsCaps().gles;
    const GLuint program = m_Programs[variant];

    // Attribute locations come first on both roads: the channel map is
    // filled by them, and a binary is only valid with the same locations.
    bool attributesBound = false;
    auto bindAttributes = [&]() {
        attributesBound = true;
        if (variant == 0)
            return BindFixedGLSLAttributes(program, vertex, channels);
        // A variant takes its locations from the linked base program, so one vertex setup and one
        // channel map serve both. `channels` is therefore not touched for variants.
        CopyGLSLAttributeLocations(m_Programs[0], program);
        return true;
    };

    if (gles.hasBinaryShaderCache && bindAttributes() && LoadShaderBinary(program, vertex, fragment))
        return true;

    // A plain text search, made before any shader object is created. It comes after the binary
    // attempt, so a program loaded from the cache does not pass through it.
    if (gles.maxVertexTextures == 0 && (vertex.find("texture2D") != std::string::npos || vertex.find("tex2D") != std::string::npos))
    {
        ErrorString(std::string("GLES20: ") + GetCurrentShaderName() + ":\n");
        ErrorString("GLES20: vprog textures are used, but not supported.\n");
        return false;
    }

    m_VertexShaders[variant] = glCreateShader(GL_VERTEX_SHADER);
    // The binary attempt may have bound them already; a second round would record the channels
    // again.
    if (!attributesBound)
        bindAttributes();
    if (!CompileGLSLShader(m_VertexShaders[variant], kGLSLVertexShader, vertex))
        return false;

    m_FragmentShaders[variant] = glCreateShader(GL_FRAGMENT_SHADER);
    // The precision line goes into the compiled text only. The binary cache gets the fragment text
    // without it, both when loading and when storing.
    if (!CompileGLSLShader(m_FragmentShaders[variant], kGLSLFragmentShader, AddGLSLFragmentPrecision(fragment, gles.useHighpFragmentPrecision)))
        return false;

    glAttachShader(program, m_VertexShaders[variant]);
    glAttachShader(program, m_FragmentShaders[variant]);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE)
    {
        ReportGLSLCompileError(program, kGLSLProgram, nullptr);
        return false;
    }
    if (gles.hasBinaryShaderCache)
        StoreShaderBinary(program, vertex, fragment);
    return true;
}

// Variants are built on first use and numbered by fog mode, with 0 as the base program. 0 is also
// the answer whenever no fog program can be had, so drawing goes on without fog. `params` is
// filled only in the call that builds the variant; later calls return early and leave it alone.
int GlslGpuProgramGLES::GetFogVariant(int fogMode, ProgramParameterSet& params, VertexChannelMap& channels)
{
    if (fogMode <= kFogDisabled || fogMode >= kVariantCount || m_NotSupported)
        return 0;
    // A failed mode is remembered, so patching and compiling are not tried again on every draw.
    if (m_VariantFailed[fogMode] || m_FragmentSource.empty())
        return 0;
    if (m_Programs[fogMode])
        return fogMode;

    std::string vertex = m_VertexSource;
    std::string fragment = m_FragmentSource;
    const bool vec4Form = GLSLFogHasVaryingRoom(vertex, GetGraphicsCaps().gles.maxVaryings);
    if (!PatchFogIntoGLSLText(vertex, fragment, fogMode, vec4Form))
    {
        ConsolePrintf("%s\n", "failed to patch fog code into shader");
        m_VariantFailed[fogMode] = true;
        return 0;
    }
    m_Programs[fogMode] = glCreateProgram();
    if (!CreateGLSLProgram(fogMode, vertex, fragment, channels))
    {
        DestroyVariant(fogMode);
        m_VariantFailed[fogMode] = true;
        return 0;
    }
    const GLuint program = m_Programs[fogMode];
    UseGLSLProgram(program);
    // Sampler uniforms belong to each program, so the variant needs its units set even though the
    // base program has them.
    FillParamsFromProgramUniforms(program, params, nullptr, true);
    // Reflection leaves these two names out, so they are looked up here. Either may be -1, which
    // both Build and SetUniformN accept.
    m_FogParamsLocation[fogMode] = glGetUniformLocation(program, "_nuvra_FogParams");
    m_FogColorLocation[fogMode] = glGetUniformLocation(program, "_nuvra_FogColor");
    m_UniformCaches[fogMode].Build(&params, m_FogParamsLocation[fogMode], m_FogColorLocation[fogMode]);
    return fogMode;
}

// Reads the gathered buffer strictly in order: plain values, then the values of each constant
// buffer, then textures. The code that gathers must write in the same order, since records carry
// no names. A short buffer clears `complete` and ends all further reading, because the position of
// later records is then unknown.
int GlslGpuProgramGLES::ApplyGLSLProgram(ProgramParameterSet& params, const uint8_t* buffer, size_t bufferSize, const GfxFogParams& fog)
{
    using GlslGpuProgramDetail::GatheredReader;
    // Falls back to the base program when the variant for this mode has not been built, so
    // GetFogVariant has to run first for fog to show.
    const int variant = fog.mode > kFogDisabled && fog.mode < kVariantCount && m_Programs[fog.mode] ? fog.mode : 0;
    UseGLSLProgram(m_Programs[variant]);
    UniformCacheGLES& cache = GetUniformCache(variant);
    params.PrepareIfNeeded();

    GatheredReader reader(buffer, bufferSize);
    bool complete = true;
    for (const ValueParameter& param : params.GetValueParams())
    {
        if (param.rows == 1 && param.arraySize <= 1)
        {
            const uint8_t* bytes = reader.Take(kGatheredVectorSize);
            if (!bytes)
            {
                complete = false;
                break;
            }
            float value[4];
            std::memcpy(value, bytes, sizeof(value));
            // Bool parameters take the float path, which GL allows for bool uniforms.
            SetUniformN(cache, param.cols, param.type == kShaderParamInt, param.location, value);
            continue;
        }
        int count = 0;
        const float* values = reader.TakeFloats(count);
        if (!values)
        {
            complete = false;
            break;
        }
        // Matrices arrive as full 4x4 values, column by column.
        if (count < 16)
            continue;
        float matrix[16];
        std::memcpy(matrix, values, sizeof(matrix));
        if (param.rows == 3 && param.cols == 3)
        {
            // Takes the first three entries of each of the first three columns, as mat3 uniforms
            // hold 9 floats and the gathered value 16.
            const float m3[9] = {matrix[0], matrix[1], matrix[2], matrix[4], matrix[5], matrix[6], matrix[8], matrix[9], matrix[10]};
            glUniformMatrix3fv(param.location, 1, GL_FALSE, m3);
        }
        else
            glUniformMatrix4fv(param.location, 1, GL_FALSE, matrix);
    }
    // Constant-buffer values go to the device, which uploads the blocks
    // once the draw's values are all in.
    GfxDeviceGLES20* device = GetGfxDeviceGLES20();
    const std::vector<ConstantBuffer>& constantBuffers = params.GetConstantBuffers();
    for (size_t index = 0; index < constantBuffers.size() && complete; ++index)
    {
        for (const ValueParameter& param : constantBuffers[index].params)
        {
            if (param.rows == 1 && param.arraySize <= 1)
            {
                const uint8_t* bytes = reader.Take(kGatheredVectorSize);
                if (!(complete = bytes != nullptr))
                    break;
                // param.location is a byte offset inside the block here. Only the used components
                // are written: a vec3 sends 12 bytes, leaving alone the next 4, where the block
                // layout may place another member.
                if (device)
                    device->WriteConstantBufferValue(params, int(index), param.location, bytes,
                        sizeof(float) * std::min<size_t>(param.cols, 4));
                continue;
            }
            int count = 0;
            const float* values = reader.TakeFloats(count);
            // Assigning `complete` inside the test ends this loop by the break and the outer one
            // by its condition.
            if (!(complete = values != nullptr))
                break;
            if (device && param.rows == 4 && param.cols == 4 && count >= 16)
                device->WriteConstantBufferValue(params, int(index), param.location, values, sizeof(float) * 16);
        }
    }
    for (const TextureParameter& texture : params.GetTextureParams())
    {
        // After a short read no texture is applied, as the reader no longer stands at a texture
        // record.
        const uint8_t* bytes = complete ? reader.Take(kGatheredTextureSize) : nullptr;
        if (!bytes)
            break;
        static_assert(sizeof(TexEnvBinding) <= kGatheredTextureSize, "a texture binding fits its gathered record");
        TexEnvBinding binding;
        // Copied out because a record in the byte buffer need not be aligned for the struct.
        std::memcpy(static_cast<void*>(&binding), bytes, sizeof(TexEnvBinding));
        if (device)
            device->ApplyCombinerTexture(texture.location, texture.samplerUnit, binding);
    }

    if (variant > 0)
    {
        // Fog values come from the argument, not from the gathered buffer. They pass the same
        // cache, so unchanged fog costs a comparison and no GL call.
        SetUniformN(cache, 4, false, m_FogColorLocation[variant], fog.color);
        float fogParams[4];
        ComputeGLSLFogParams(fog, fogParams);
        SetUniformN(cache, 4, false, m_FogParamsLocation[variant], fogParams);
    }
    return variant;
}
