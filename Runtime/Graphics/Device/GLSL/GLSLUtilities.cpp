// Compile, attribute binding and uniform reflection for the GLSL programs.
#include "Runtime/Graphics/Device/GLSL/GLSLUtilities.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GLES20/StateCacheGLES20.h"
#include "Runtime/Graphics/Device/GLESCaps.h"
#include "Runtime/Graphics/Device/GLSLFogPatch.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GpuProgram.h"
#include "Runtime/Graphics/Device/ProgramParameterSet.h"

#include <atomic>
#include <cstring>
#include <string>

namespace GLSLUtilitiesDetail
{
// GL ES 3.0 enums and entry types the ES 2.0 header lacks.
enum : GLenum
{
    kGLActiveUniformBlocks = 0x8A36,
    kGLUniformBlockDataSize = 0x8A40,
    kGLUniformBlockIndex = 0x8A3A,
    kGLUniformOffset = 0x8A3B,
    kGLUniformArrayStride = 0x8A3C,
    kGLSampler3D = 0x8B5F,
    kGLSampler2DShadow = 0x8B62,
    kGLSamplerCubeShadow = 0x8DC5,
};
// Signatures for the entry points that FillParamsFromProgramUniforms takes from the extension
// table and casts before calling; they must match the GL ES 3.0 prototypes exactly.
typedef void (*GetActiveUniformBlockivFn)(GLuint, GLuint, GLenum, GLint*);
typedef void (*GetActiveUniformBlockNameFn)(GLuint, GLuint, GLsizei, GLsizei*, GLchar*);
typedef void (*UniformBlockBindingFn)(GLuint, GLuint, GLuint);
typedef void (*GetActiveUniformsivFn)(GLuint, GLsizei, const GLuint*, GLenum, GLint*);

// Raised once per glCompileShader call, failed compiles included. Programs restored from a binary
// leave it unchanged.
inline std::atomic<uint64_t> g_CompileCount{0};

// One row ties a GLSL attribute name to its GL location, its channel-map input and the mesh
// channel that feeds it.
struct FixedAttribute
{
    const char* name;
    // GL attribute index; -1 for the placeholder row that binds nothing.
    int location;
    // The program input recorded in the channel map.
    int input;
    // Null only in the placeholder row, which the location test skips before this is read.
    const char* channel;
};

// Inputs run 1 to 12 without a gap while locations skip the placeholder. Texture coordinates
// therefore sit at location = input - 2 (input 5 is location 3), a relation the tangent search in
// BindFixedGLSLAttributes relies on.
inline constexpr FixedAttribute kFixedAttributes[] = {
    {"_glesVertex", 0, 1, "Vertex"},
    {"_glesColor", 1, 2, "Color"},
    {"_glesNormal", 2, 3, "Normal"},
    {"_gles_unused__", -1, 4, nullptr},
    {"_glesMultiTexCoord0", 3, 5, "TexCoord"},
    {"_glesMultiTexCoord1", 4, 6, "TexCoord1"},
    {"_glesMultiTexCoord2", 5, 7, "TexCoord2"},
    {"_glesMultiTexCoord3", 6, 8, "TexCoord3"},
    {"_glesMultiTexCoord4", 7, 9, "TexCoord4"},
    {"_glesMultiTexCoord5", 8, 10, "TexCoord5"},
    {"_glesMultiTexCoord6", 9, 11, "TexCoord6"},
    {"_glesMultiTexCoord7", 10, 12, "TexCoord7"},
};

struct UniformRename
{
    const char* glName;
    const char* builtinName;
};

// Matched against the complete GL name, index and member included. A hit replaces only the name
// the parameter is registered under; locations are still looked up by the GL name.
inline constexpr UniformRename kUniformRenames[] = {
    {"_glesLightSource[0].diffuse", "nuvra_LightColor0"},
    {"_glesLightSource[1].diffuse", "nuvra_LightColor1"},
    {"_glesLightSource[2].diffuse", "nuvra_LightColor2"},
    {"_glesLightSource[3].diffuse", "nuvra_LightColor3"},
    {"_glesLightSource[0].position", "nuvra_LightPosition0"},
    {"_glesLightSource[1].position", "nuvra_LightPosition1"},
    {"_glesLightSource[2].position", "nuvra_LightPosition2"},
    {"_glesLightSource[3].position", "nuvra_LightPosition3"},
    {"_glesLightSource[0].spotDirection", "nuvra_SpotDirection0"},
    {"_glesLightSource[1].spotDirection", "nuvra_SpotDirection1"},
    {"_glesLightSource[2].spotDirection", "nuvra_SpotDirection2"},
    {"_glesLightSource[3].spotDirection", "nuvra_SpotDirection3"},
    {"_glesLightSource[0].atten", "nuvra_LightAtten0"},
    {"_glesLightSource[1].atten", "nuvra_LightAtten1"},
    {"_glesLightSource[2].atten", "nuvra_LightAtten2"},
    {"_glesLightSource[3].atten", "nuvra_LightAtten3"},
    {"_glesLightModel.ambient", "glstate_lightmodel_ambient"},
};

// Ends a name GL wrote into `buffer` at the length it reported, within the
// buffer whatever the length says.
inline void TerminateName(char* buffer, size_t capacity, GLsizei length)
{
    // A length of 5 ends the name at buffer[5]; a negative length, or one at or past the capacity,
    // puts the terminator in the last byte.
    buffer[length >= 0 && size_t(length) < capacity ? size_t(length) : capacity - 1] = '\0';
}

// Counts matches that do not overlap, as the search resumes behind each hit. `word` must not be
// empty, or the position would never advance.
inline int CountOccurrences(const std::string& text, const char* word)
{
    int count = 0;
    const size_t length = std::strlen(word);
    for (size_t pos = text.find(word); pos != std::string::npos; pos = text.find(word, pos + length))
        ++count;
    return count;
}

inline GfxCapsGLES& GLESCaps()
{
    return GetGraphicsCaps().gles;
}

// Vector component count and kind of a GL uniform type; 0 when it is no
// vector type.
inline int VectorInfo(GLenum type, int& kind)
{
    // `kind` is written only for vector types. For anything else it keeps the caller's value,
    // which is why the caller sets a default first.
    switch (type)
    {
    case GL_FLOAT: kind = kShaderParamFloat; return 1;
    case GL_FLOAT_VEC2: kind = kShaderParamFloat; return 2;
    case GL_FLOAT_VEC3: kind = kShaderParamFloat; return 3;
    case GL_FLOAT_VEC4: kind = kShaderParamFloat; return 4;
    case GL_INT: kind = kShaderParamInt; return 1;
    case GL_INT_VEC2: kind = kShaderParamInt; return 2;
    case GL_INT_VEC3: kind = kShaderParamInt; return 3;
    case GL_INT_VEC4: kind = kShaderParamInt; return 4;
    case GL_BOOL: kind = kShaderParamBool; return 1;
    case GL_BOOL_VEC2: kind = kShaderParamBool; return 2;
    case GL_BOOL_VEC3: kind = kShaderParamBool; return 3;
    case GL_BOOL_VEC4: kind = kShaderParamBool; return 4;
    default: return 0;
    }
}

// Answers 2 for 2D, 3 for 3D and 4 for cube samplers, shadow forms included where listed. 0 means
// the type is not a sampler handled here, and the caller goes on to test for vectors and matrices.
inline int SamplerDimension(GLenum type)
{
    switch (type)
    {
    case GL_SAMPLER_2D:
    case kGLSampler2DShadow: return 2;
    case kGLSampler3D: return 3;
    case GL_SAMPLER_CUBE:
    case kGLSamplerCubeShadow: return 4;
    default: return 0;
    }
}
}

// Walks the text with a depth counter that starts at 1 for the section's own directive. Example:
// "#ifdef VERTEX\nA\n#endif\nB" answers "\nA\n" and leaves "B" in `text`. The text is written only
// once the matching "#endif" is found, so a failed search changes nothing.
std::string ExtractGLSLSection(std::string& text, const char* section)
{
    const std::string directive = std::string("#ifdef ") + section;
    const size_t start = text.find(directive);
    if (start == std::string::npos)
        return std::string();
    const size_t bodyStart = start + directive.size();
    size_t pos = bodyStart;
    int depth = 1;
    for (;;)
    {
        const size_t endif = text.find("#endif", pos);
        if (endif == std::string::npos)
            return std::string();
        // Searching for "#if" also finds "#ifdef" and "#ifndef", so each of those opens a level.
        // Whichever of the two directives comes first is handled first; otherwise an inner
        // "#endif" would close the section.
        const size_t nestedIf = text.find("#if", pos);
        if (nestedIf != std::string::npos && nestedIf < endif)
        {
            ++depth;
            pos = nestedIf + 1;
            continue;
        }
        --depth;
        pos = endif + 1;
        if (depth == 0)
        {
            std::string body = text.substr(bodyStart, endif - bodyStart);
            // The extra 1 drops the character behind "#endif", normally the line break. The size
            // test below covers a section that ends the text.
            const size_t after = endif + std::strlen("#endif") + 1;
            text = text.substr(0, start) + (after < text.size() ? text.substr(after) : std::string());
            return body;
        }
    }
}

// Both sections are cut from one shared copy, so neither shader sees the other's section. The
// common text goes first because the sections may use what it declares.
void SplitGLSLProgramText(const std::string& text, std::string& vertex, std::string& fragment)
{
    std::string common = text;
    const std::string vertexSection = ExtractGLSLSection(common, "VERTEX");
    const std::string fragmentSection = ExtractGLSLSection(common, "FRAGMENT");
    vertex = common + vertexSection;
    fragment = common + fragmentSection;
}

// GLSL ES fragment shaders have no default float precision, so the line must precede the first
// float declaration. It cannot simply open the text, since "#version" and "#extension" lines have
// to stay ahead of ordinary code.
std::string AddGLSLFragmentPrecision(const std::string& fragment, bool highp)
{
    const size_t head = SkipGLSLPreamble(fragment, 0);
    return fragment.substr(0, head) + (highp ? "precision highp float;\n" : "precision mediump float;\n") + fragment.substr(head);
}

bool CompileGLSLShader(GLuint shader, int kind, const std::string& source)
{
    const char* text = source.c_str();
    // The null length array tells GL that the text ends at its zero byte.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    ++GLSLUtilitiesDetail::g_CompileCount;
    GLint status = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (status == GL_TRUE)
        return true;
    ReportGLSLCompileError(shader, kind, text);
    return false;
}

void ReportGLSLCompileError(GLuint object, int kind, const char* source)
{
    char log[4096];
    // Starting with an empty string and a zero length means that a GL call which writes nothing is
    // read as an empty log.
    log[0] = '\0';
    GLsizei length = 0;
    if (kind == kGLSLProgram)
        glGetProgramInfoLog(object, sizeof(log), &length, log);
    else
        glGetShaderInfoLog(object, sizeof(log), &length, log);
    GLSLUtilitiesDetail::TerminateName(log, sizeof(log), length);
    if (log[0] == '\0')
        return;
    // Link failures pass no source, so they print only the log line below.
    if (source)
    {
        ErrorString(std::string("-------- ") + GetCurrentShaderName() + "\n");
        ErrorString(std::string("-------- failed compiling ") + (kind == kGLSLVertexShader ? "vertex program" : "fragment shader") + ":\n");
        ConsolePrintLongText(source, -1);
    }
    ErrorString(std::string("-------- GLSL error: ") + log + "\n\n");
}

// Works from the source text, not from reflection, because locations must be set before the link.
// A name found anywhere in the text counts as used. On an already linked program the bindings wait
// for a next link, so such a call serves only to fill `channels`.
bool BindFixedGLSLAttributes(GLuint program, const std::string& vertexSource, VertexChannelMap& channels)
{
    using namespace GLSLUtilitiesDetail;
    const int maxAttributes = GLESCaps().maxAttributes;
    for (const FixedAttribute& row : kFixedAttributes)
    {
        if (row.location < 0 || vertexSource.find(row.name) == std::string::npos)
            continue;
        // With 8 attributes the usable locations are 0 to 7, so a source naming
        // _glesMultiTexCoord5 (location 8) fails here.
        if (row.location >= maxAttributes)
        {
            ErrorString("Shader uses too many vertex attributes for this platform");
            return false;
        }
        glBindAttribLocation(program, GLuint(row.location), row.name);
        const int channel = VertexChannelMap::GetChannelFromName(row.channel);
        if (channel >= 0)
            channels.Bind(channel, row.input);
    }
    // A single mention, such as a declaration nobody reads, claims no input.
    if (CountOccurrences(vertexSource, "TANGENT") >= 2)
    {
        // Tangents take the first texture-coordinate input the mesh layout
        // leaves free; its attribute location follows the fixed table.
        for (int input = 7; input <= 11; ++input)
        {
            // Runs after the table loop so that texture coordinates already bound count as taken.
            // If the source uses _glesMultiTexCoord2 (input 7), the tangent moves to input 8 and
            // location 6.
            if (channels.GetSourceForTarget(input) >= 0)
                continue;
            const int location = input - 2;
            if (location >= maxAttributes)
                break;
            channels.Bind(kShaderChannelTangent, input);
            glBindAttribLocation(program, GLuint(location), "_glesTANGENT");
            break;
        }
    }
    return true;
}

// Names the shaders lack are harmless to bind, and rows beyond the device's limit are skipped
// without an error. Like any binding, these take effect at the next link.
void BindAllFixedGLSLAttributes(GLuint program)
{
    using namespace GLSLUtilitiesDetail;
    const int maxAttributes = GLESCaps().maxAttributes;
    for (const FixedAttribute& row : kFixedAttributes)
        if (row.location >= 0 && row.location < maxAttributes)
            glBindAttribLocation(program, GLuint(row.location), row.name);
}

// `from` must be linked, since only then does it have active attributes, and `to` must be linked
// afterwards. Fog variants use this to read the same vertex layout as their base program.
void CopyGLSLAttributeLocations(GLuint from, GLuint to)
{
    GLint count = 0;
    glGetProgramiv(from, GL_ACTIVE_ATTRIBUTES, &count);
    for (GLint i = 0; i < count; ++i)
    {
        char name[256];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveAttrib(from, GLuint(i), sizeof(name), &length, &size, &type, name);
        GLSLUtilitiesDetail::TerminateName(name, sizeof(name), length);
        const GLint location = glGetAttribLocation(from, name);
        // Built-in attributes such as gl_VertexID have no location and answer -1.
        if (location >= 0)
            glBindAttribLocation(to, GLuint(location), name);
    }
}

// Registers blocks first, then sorts each active uniform into sampler, vector or matrix. A plain
// uniform is recorded with its GL location, a block member with its byte offset and block index.
// Arrays are spread into one parameter per element. The program has to be current because sampler
// units are set along the way.
void FillParamsFromProgramUniforms(GLuint program, ProgramParameterSet& params, PropertyNamesSet* usedNames, bool registerSamplers)
{
    using namespace GLSLUtilitiesDetail;
    const bool uniformBuffers = GLESCaps().hasUniformBuffers;
    const GLESExtensionEntries* entries = GetCurrentGLESExtensionEntries();
    auto getBlockiv = entries ? reinterpret_cast<GetActiveUniformBlockivFn>(entries->getActiveUniformBlockiv) : nullptr;
    auto getBlockName = entries ? reinterpret_cast<GetActiveUniformBlockNameFn>(entries->getActiveUniformBlockName) : nullptr;
    auto blockBinding = entries ? reinterpret_cast<UniformBlockBindingFn>(entries->uniformBlockBinding) : nullptr;
    auto getUniformsiv = entries ? reinterpret_cast<GetActiveUniformsivFn>(entries->getActiveUniformsiv) : nullptr;
    // All four entry points are needed; if one is absent, blocks are ignored and their members are
    // skipped below.
    const bool blocks = uniformBuffers && getBlockiv && getBlockName && blockBinding && getUniformsiv;

    if (blocks)
    {
        GLint blockCount = 0;
        glGetProgramiv(program, kGLActiveUniformBlocks, &blockCount);
        for (GLint i = 0; i < blockCount; ++i)
        {
            char name[1024];
            GLsizei length = 0;
            getBlockName(program, GLuint(i), sizeof(name), &length, name);
            GLSLUtilitiesDetail::TerminateName(name, sizeof(name), length);
            GLint size = 0;
            getBlockiv(program, GLuint(i), kGLUniformBlockDataSize, &size);
            // Block i goes to binding point i, and the same number is handed to AddConstantBuffer,
            // so block index and binding point stay equal.
            blockBinding(program, GLuint(i), GLuint(i));
            params.AddConstantBuffer(name, size, i);
        }
    }

    GLint uniformCount = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &uniformCount);
    for (GLint i = 0; i < uniformCount; ++i)
    {
        char glName[1024];
        GLsizei length = 0;
        GLint arraySize = 0;
        GLenum type = 0;
        glGetActiveUniform(program, GLuint(i), sizeof(glName), &length, &arraySize, &type, glName);
        // Also keeps the terminator written below inside the array.
        if (length <= 0 || length >= GLsizei(sizeof(glName)))
            continue;
        glName[length] = '\0';
        // Fog uniforms are no material parameters: GetFogVariant looks up their locations itself
        // and ApplyGLSLProgram uploads them.
        if (std::strcmp(glName, "_nuvra_FogParams") == 0 || std::strcmp(glName, "_nuvra_FogColor") == 0)
            continue;
        const char* renamed = nullptr;
        for (const UniformRename& rename : kUniformRenames)
            if (std::strcmp(glName, rename.glName) == 0)
                renamed = rename.builtinName;
        if (std::strncmp(glName, "gl_", 3) == 0)
            continue;

        GLint location = glGetUniformLocation(program, glName);
        int blockIndex = -1;
        int arrayStride = 0;
        // Members of uniform blocks have no location, so -1 leads to asking for their place in a
        // block. A uniform that has neither is dropped.
        if (location == -1)
        {
            if (!blocks)
                continue;
            const GLuint index = GLuint(i);
            GLint offset = -1, block = -1, stride = 0;
            getUniformsiv(program, 1, &index, kGLUniformOffset, &offset);
            getUniformsiv(program, 1, &index, kGLUniformBlockIndex, &block);
            getUniformsiv(program, 1, &index, kGLUniformArrayStride, &stride);
            if (block < 0 || offset < 0)
                continue;
            location = offset;
            blockIndex = block;
            arrayStride = stride;
        }

        std::string name = renamed ? renamed : glName;
        std::string base = name;
        bool endsWithZero = false;
        // A renamed uniform is one member of one light, so the index inside its GL name must not
        // be taken for an array of its own.
        const bool isArray = !renamed && IsGLSLArrayUniform(glName, size_t(length), arraySize, endsWithZero);
        if (isArray)
        {
            if (arraySize > 99)
            {
                ErrorString("GLSL: array sizes larger than 99 not supported");
                arraySize = 99;
            }
            if (endsWithZero)
            {
                // Removes the three characters "[0]": "_Arr[0]" gives the base "_Arr" and the name
                // "_Arr0", the form the element names below follow.
                base = name.substr(0, name.size() - 3);
                name = base + "0";
            }
        }
        const int elements = isArray && arraySize > 1 ? arraySize : 1;

        const int dimension = SamplerDimension(type);
        if (dimension)
        {
            if (registerSamplers && blockIndex < 0)
            {
                // The unit is the number of textures registered so far, so units run from 0 in the
                // order GL lists the samplers.
                const int unit = params.GetTextureCount();
                glUniform1i(location, unit);
                params.AddTextureParam(unit, -1, name.c_str(), dimension, usedNames);
            }
            continue;
        }

        int kind = kShaderParamFloat;
        const int components = VectorInfo(type, kind);
        const int matrixSize = type == GL_FLOAT_MAT3 ? 3 : type == GL_FLOAT_MAT4 ? 4 : 0;
        if (!components && !matrixSize)
            continue;
        for (int k = 0; k < elements; ++k)
        {
            int elementLocation = location;
            std::string elementName = name;
            if (elements > 1)
            {
                elementName = base + std::to_string(k);
                // In a block the elements lie a stride apart: offset 32 with stride 16 puts
                // element 2 at 64. Outside a block each element is looked up by its GL name, as
                // "_Arr[2]", rather than by counting on from the first location.
                if (blockIndex >= 0)
                    elementLocation = location + k * arrayStride;
                else
                    elementLocation = glGetUniformLocation(program, (base + "[" + std::to_string(k) + "]").c_str());
                // The linker may drop elements that are not used; the remaining ones keep their
                // own numbers.
                if (elementLocation < 0)
                    continue;
            }
            if (components)
                params.AddVectorParam(elementLocation, kind, components, elementName.c_str(), blockIndex, usedNames);
            else
                params.AddMatrixParam(elementLocation, elementName.c_str(), matrixSize, matrixSize, blockIndex, usedNames);
        }
    }
}

// Program changes should come through here: a direct glUseProgram would leave the state cache
// believing that another program is current.
void UseGLSLProgram(GLuint program)
{
    if (StateCacheGLES20* cache = GetStateCacheGLES20())
        cache->UseProgram(program);
    else
        glUseProgram(program);
}

void DeleteGLSLProgram(GLuint program)
{
    if (!program)
        return;
    // GL may hand a deleted name out again. If the cache still remembered it, a new program of
    // that name could pass for the current one and never be bound.
    if (StateCacheGLES20* cache = GetStateCacheGLES20())
        cache->ForgetProgram(program);
    glDeleteProgram(program);
}

uint64_t GetGLSLShaderCompileCount()
{
    return GLSLUtilitiesDetail::g_CompileCount.load();
}
