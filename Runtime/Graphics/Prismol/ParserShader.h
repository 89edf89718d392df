// The parsed form of one shader text: plain records that mirror the text
// (properties, subshaders, passes, texture stages, programs), built by the
// parser's actions and turned into a runtime shader by the shader builder,
// which then destroys the tree. Everything is owned by its parent. Property
// names are interned as property IDs and tags as ShaderTag IDs while parsing.
#pragma once

#include "Runtime/Graphics/Materials/ShaderKeywords.h"
#include "Runtime/Graphics/Prismol/PassChannels.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Prismol
{
// A state value: a literal, or (property not -1) a property whose value is
// read from the material when the pass is applied; value is then 0.
struct FloatRef
{
    float value = 0.0f;
    int property = -1;

    static FloatRef Literal(float v) { return FloatRef{v, -1}; }
};

// A colour: four literals, or a property naming the whole colour.
struct ColorRef
{
    FloatRef r, g, b, a;
    int property = -1;

    static ColorRef Literal(float r, float g, float b, float a)
    {
        ColorRef color;
        color.r = FloatRef::Literal(r);
        color.g = FloatRef::Literal(g);
        color.b = FloatRef::Literal(b);
        color.a = FloatRef::Literal(a);
        return color;
    }
};

// The options block after a texture property's default.
struct ParserTextureOptions
{
    std::string defaultTexture;
    std::string matrixName;
    // 5: any.
    int dimension = 5;
    int texGenMode = 0;
};

enum ParserPropertyType
{
    kPropertyColor = 0,
    kPropertyVector = 1,
    kPropertyFloat = 2,
    kPropertyRange = 3,
    kPropertyTexture = 4,
};

enum ParserPropertyFlags
{
    kPropertyHideInInspector = 1,
    kPropertyPerRendererData = 2,
};

struct ParserProperty
{
    std::string name;
    std::string description;
    // Bracketed attributes in text order, without the two that became flags.
    std::vector<std::string> attributes;
    int type = kPropertyFloat;
    int flags = 0;
    // Colour and vector: the components; float: the first; range: value,
    // minimum, maximum.
    float value[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    ParserTextureOptions texture;
};

// Packed texture-combiner codes: bits 24-31 scale (1, 2, 4), 16-23 first
// source, 8-15 operation, 0-7 second source (or the third operand of the
// three-operand forms, whose operation byte holds the form in its high
// nibble and the second source in its low one). A source byte is the source
// (0 previous, 1 texture, 2 constant, 3 primary), bit 2 its alpha, bit 3
// "One -" it.
namespace CombinerPacking
{
enum Operation
{
    kReplace = 0,
    kMultiply = 1,
    kAdd = 2,
    kAddSigned = 3,
    kSubtract = 4,
    kDot3 = 6,
    kDot3RGBA = 7,
    // Plus the lerp source.
    kLerp = 0x80,
    // Plus the second source; with the third operand in bits 0-7.
    kMultiplyAdd = 0xA0,
    kMultiplyAddSigned = 0xC0,
    kMultiplySubtract = 0xE0,
};
enum
{
    kSourceAlphaBit = 4,
    kSourceOneMinusBit = 8,
    kDefaultColorCombiner = 0x01010000,
    kDefaultAlphaCombiner = 0x01050004,
    // Forces the alpha form of both sources of an alpha combiner.
    kAlphaCombinerBits = 0x40004,
};

inline uint32_t Pack(int scale, int first, int operation, int second)
{
    return (uint32_t(scale & 0xFF) << 24) | (uint32_t(first & 0xFF) << 16) | (uint32_t(operation & 0xFF) << 8) |
        uint32_t(second & 0xFF);
}
// `Combine x, y`: the alpha combiner is y with its sources in alpha form.
inline uint32_t AsAlphaCombiner(uint32_t code)
{
    return code | kAlphaCombinerBits;
}
}

struct ParserTextureStage
{
    int texture = -1;
    int matrix = -1;
    uint32_t colorCombiner = CombinerPacking::kDefaultColorCombiner;
    uint32_t alphaCombiner = CombinerPacking::kDefaultAlphaCombiner;
    ColorRef constantColor = DefaultConstantColor();
    bool hasConstantColor = false;

    static ColorRef DefaultConstantColor()
    {
        ColorRef color;
        color.r = color.g = color.b = color.a = FloatRef{0.0f, -1};
        return color;
    }
};

enum ParserValueKind
{
    kValueFloat = 0,
    kValueInt = 1,
    kValueBool = 2,
};

// One SubProgram block that was kept.
class ParserSubProgram
{
public:
    struct ValueParam
    {
        std::string name;
        int kind;
        int index;
        int rowCount;
    };
    struct MatrixParam
    {
        std::string name;
        int index;
        int rowCount;
    };
    struct ConstantBufferRecord
    {
        std::string name;
        std::vector<ValueParam> values;
        std::vector<MatrixParam> matrices;
        int size;
    };
    struct ConstantBufferBinding
    {
        std::string name;
        int index;
    };
    struct TextureParam
    {
        std::string name;
        int index;
        int samplerUnit;
        int dimension;
    };
    struct BufferParam
    {
        std::string name;
        int index;
    };

    // The set of the keywords' indices (names past the registry's limit set
    // nothing).
    void SetKeywords(const std::vector<std::string>& keywords);
    void AddConstantBuffer(const std::string& name, int size);
    void AddConstantBufferBinding(const std::string& name, int index);
    // Value and matrix parameters go into the last constant buffer added,
    // if any, else into the program's own lists.
    void AddValueParam(int kind, int index, int rowCount, const std::string& name);
    void AddMatrixParam(int index, const std::string& name, int rowCount);
    void AddTextureParam(int index, const std::string& name, int dimension, int samplerUnit);
    void AddBufferParam(int index, const std::string& name);

    // The last bare string of the block: the program's source or binary text.
    std::string programText;
    std::vector<std::string> keywordNames;
    ShaderKeywordSet keywords;
    PassChannels channels;
    std::vector<ValueParam> valueParams;
    std::vector<MatrixParam> matrixParams;
    std::vector<TextureParam> textureParams;
    std::vector<ConstantBufferRecord> constantBuffers;
    std::vector<ConstantBufferBinding> constantBufferBindings;
    std::vector<BufferParam> bufferParams;
};

using ParserProgramList = std::vector<ParserSubProgram>;

enum ParserPassKind
{
    kParserPassNormal = 0,
    kParserPassUse = 1,
    kParserPassGrab = 2,
};

class ParserBasePass
{
public:
    explicit ParserBasePass(int kind) : m_Kind(kind) {}
    virtual ~ParserBasePass() = default;
    ParserBasePass(const ParserBasePass&) = delete;
    ParserBasePass& operator=(const ParserBasePass&) = delete;
    int GetKind() const { return m_Kind; }

private:
    int m_Kind;
};

using ParserTags = std::map<int, int>;

// The state in force at a point of the text, inherited by nested blocks.
struct ParserState
{
    // Upper-cased.
    std::string name;
    FloatRef zTest;
    FloatRef zWrite;
    FloatRef alphaTestFunction;
    FloatRef alphaTestReference;
    FloatRef shininess;
    FloatRef cull;
    FloatRef offsetFactor;
    FloatRef offsetUnits;
    bool lighting = false;
    FloatRef alphaToMask;
    FloatRef blendSourceColor;
    FloatRef blendDestinationColor;
    FloatRef blendSourceAlpha;
    FloatRef blendDestinationAlpha;
    FloatRef blendOpColor;
    FloatRef blendOpAlpha;
    FloatRef colorMask;
    ColorRef color;
    ColorRef diffuse;
    ColorRef ambient;
    ColorRef specular;
    ColorRef emission;
    bool separateSpecular = false;
    // Pass, fail, depth-fail and compare for both faces, front and back.
    FloatRef stencil[4];
    FloatRef stencilFront[4];
    FloatRef stencilBack[4];
    FloatRef stencilReadMask;
    FloatRef stencilWriteMask;
    FloatRef stencilRef;
    FloatRef fogStart;
    FloatRef fogEnd;
    FloatRef fogDensity;
    ColorRef fogColor;
    // -1 global.
    int fogMode = -1;
    int gpuProgramID = 0;
    int colorMaterialMode = 0;
    PassChannels channels;
    ParserTags tags;
    int lod = 0;
};

// `UsePass "Shader/PASS"`, kept as written.
class ParserUsePass : public ParserBasePass
{
public:
    explicit ParserUsePass(std::string reference) : ParserBasePass(kParserPassUse), reference(std::move(reference)) {}
    std::string reference;
};

class ParserGrabPass : public ParserBasePass
{
public:
    ParserGrabPass() : ParserBasePass(kParserPassGrab) {}
    // Stores the name upper-cased (ASCII letters only).
    void SetName(const std::string& text);
    std::string name;
    // Empty: the shared grab texture.
    std::string textureName;
    ParserTags tags;
};

class ParserPass : public ParserBasePass
{
public:
    enum
    {
        kProgramSlotCount = 6,
    };
    // A deep copy of the state at the pass's end, no stages, no programs.
    explicit ParserPass(const ParserState& endState) : ParserBasePass(kParserPassNormal), state(endState) {}

    ParserState state;
    std::vector<ParserTextureStage> stages;
    // Indexed by program type: 1 vertex, 2 fragment, 3 geometry, 4 hull,
    // 5 domain; slot 0 stays empty. Null where no program was given.
    std::unique_ptr<ParserProgramList> programs[kProgramSlotCount];
};

struct ParserSubShader
{
    std::vector<std::unique_ptr<ParserBasePass>> passes;
    ParserTags tags;
    int lod = 0;
};

class ParserShader
{
public:
    // The five declaration forms; each turns the "HideInInspector" and
    // "PerRendererData" attributes (any ASCII case) into flags and appends.
    ParserProperty& AddFloatProperty(const std::string& name, const std::string& description,
        const std::vector<std::string>& attributes, float value);
    ParserProperty& AddVectorProperty(const std::string& name, const std::string& description,
        const std::vector<std::string>& attributes, const float value[4]);
    ParserProperty& AddColorProperty(const std::string& name, const std::string& description,
        const std::vector<std::string>& attributes, const float value[4]);
    ParserProperty& AddRangeProperty(const std::string& name, const std::string& description,
        const std::vector<std::string>& attributes, float value, float minimum, float maximum);
    ParserProperty& AddTextureProperty(const std::string& name, const std::string& description,
        const std::vector<std::string>& attributes, const ParserTextureOptions& options);

    std::vector<ParserProperty> properties;
    std::vector<std::unique_ptr<ParserSubShader>> subShaders;
    std::string name;
    std::string customEditor;
    std::string fallback;
    // (key, shader name) of `Dependency "key" = "name"`.
    std::vector<std::pair<std::string, std::string>> dependencies;
    bool fallbackOff = false;

private:
    ParserProperty& Add(const std::string& name, const std::string& description,
        const std::vector<std::string>& attributes, int type);
};
}
