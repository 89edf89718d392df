// The operations the parser's actions call on the parsed tree.
#include "Runtime/Graphics/Prismol/ParserShader.h"

#include "Runtime/Core/Utility/AsciiCase.h"

#include <algorithm>

namespace Prismol
{
// The names are kept as given, duplicates included, while the set is rebuilt from nothing, so a
// second call replaces the first.
void ParserSubProgram::SetKeywords(const std::vector<std::string>& names)
{
    keywordNames = names;
    keywords.Reset();
    for (const std::string& keyword : names)
        keywords.Enable(GetKeywordIndex(keyword));
}

// Opens a buffer: value and matrix parameters added from here on land in it until the next call.
// Nothing closes it, so the program's own parameters must be added before the first buffer.
void ParserSubProgram::AddConstantBuffer(const std::string& name, int size)
{
    constantBuffers.push_back(ConstantBufferRecord{name, {}, {}, size});
}

// Records a name and index only; it does not change which buffer receives parameters.
void ParserSubProgram::AddConstantBufferBinding(const std::string& name, int index)
{
    constantBufferBindings.push_back(ConstantBufferBinding{name, index});
}

void ParserSubProgram::AddValueParam(int kind, int index, int rowCount, const std::string& name)
{
    // Both choices are lvalues of one type, so the reference binds to the list itself and the push
    // is not lost in a copy.
    std::vector<ValueParam>& list = constantBuffers.empty() ? valueParams : constantBuffers.back().values;
    list.push_back(ValueParam{name, kind, index, rowCount});
}

void ParserSubProgram::AddMatrixParam(int index, const std::string& name, int rowCount)
{
    std::vector<MatrixParam>& list = constantBuffers.empty() ? matrixParams : constantBuffers.back().matrices;
    list.push_back(MatrixParam{name, index, rowCount});
}

void ParserSubProgram::AddTextureParam(int index, const std::string& name, int dimension, int samplerUnit)
{
    // The record holds samplerUnit before dimension, the reverse of the arguments; both are ints,
    // so a swap would compile silently.
    textureParams.push_back(TextureParam{name, index, samplerUnit, dimension});
}

void ParserSubProgram::AddBufferParam(int index, const std::string& name)
{
    bufferParams.push_back(BufferParam{name, index});
}

void ParserGrabPass::SetName(const std::string& text)
{
    name = text;
    // The explicit range keeps the result independent of the locale and leaves digits, underscores
    // and non-ASCII bytes alone.
    for (char& c : name)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
}

// Shared first step of the five typed methods, which then fill in the value. The returned
// reference points into the properties vector, so a later Add may invalidate it. Names are not
// checked for duplicates.
ParserProperty& ParserShader::Add(const std::string& name, const std::string& description,
    const std::vector<std::string>& attributes, int type)
{
    ParserProperty property;
    property.name = name;
    property.description = description;
    property.type = type;
    // The two recognised attributes end up only as flags; the others keep their order and
    // spelling. For "hideininspector" and "Gamma", flags becomes 1 and attributes holds just
    // "Gamma".
    for (const std::string& attribute : attributes)
    {
        if (EqualsIgnoringAsciiCase(attribute, "HideInInspector"))
            property.flags |= kPropertyHideInInspector;
        else if (EqualsIgnoringAsciiCase(attribute, "PerRendererData"))
            property.flags |= kPropertyPerRendererData;
        else
            property.attributes.push_back(attribute);
    }
    properties.push_back(std::move(property));
    return properties.back();
}

ParserProperty& ParserShader::AddFloatProperty(const std::string& name, const std::string& description,
    const std::vector<std::string>& attributes, float value)
{
    ParserProperty& property = Add(name, description, attributes, kPropertyFloat);
    property.value[0] = value;
    return property;
}

ParserProperty& ParserShader::AddVectorProperty(const std::string& name, const std::string& description,
    const std::vector<std::string>& attributes, const float value[4])
{
    ParserProperty& property = Add(name, description, attributes, kPropertyVector);
    // The array parameter is really a pointer, so the caller must supply four readable floats.
    std::copy(value, value + 4, property.value);
    return property;
}

ParserProperty& ParserShader::AddColorProperty(const std::string& name, const std::string& description,
    const std::vector<std::string>& attributes, const float value[4])
{
    ParserProperty& property = Add(name, description, attributes, kPropertyColor);
    std::copy(value, value + 4, property.value);
    return property;
}

// Packs the default and limits into one array: value 0.5 with limits 0 and 1 is stored as 0.5, 0,
// 1, 0. The value is neither clamped nor are the limits ordered.
ParserProperty& ParserShader::AddRangeProperty(const std::string& name, const std::string& description,
    const std::vector<std::string>& attributes, float value, float minimum, float maximum)
{
    ParserProperty& property = Add(name, description, attributes, kPropertyRange);
    property.value[0] = value;
    property.value[1] = minimum;
    property.value[2] = maximum;
    return property;
}

ParserProperty& ParserShader::AddTextureProperty(const std::string& name, const std::string& description,
    const std::vector<std::string>& attributes, const ParserTextureOptions& options)
{
    ParserProperty& property = Add(name, description, attributes, kPropertyTexture);
    // The options are copied, and the numeric value array stays at zero.
    property.texture = options;
    return property;
}
}
