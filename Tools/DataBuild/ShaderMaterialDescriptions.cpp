// Writing Shader and Material objects as description text.
#include "Tools/DataBuild/ShaderMaterialDescriptions.h"

#include <cstdio>

std::string QuoteDescriptionString(const std::string& text)
{
    std::string out = "\"";
    // The byte is read as unsigned so that UTF-8 bytes from 0x80 up are not negative: they miss
    // the control test below and pass through unchanged.
    for (unsigned char c : text)
    {
        switch (c)
        {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 32 || c == 127)
                {
                    char hex[8];
                    // A control byte becomes four characters, so 0x1F is written as \x1F and fits
                    // the buffer with its terminator.
                    std::snprintf(hex, sizeof(hex), "\\x%02X", unsigned(c));
                    out += hex;
                }
                else
                    out += char(c);
        }
    }
    return out + "\"";
}

std::string DescribeShaderObject(int pathID, const std::string& name, const std::string& prismolText)
{
    // Both texts go through QuoteDescriptionString, which turns the line breaks of a script into
    // \n and so keeps each field on one line.
    return "object " + std::to_string(pathID) + " Shader\n  m_Name = " + QuoteDescriptionString(name) +
        "\n  m_Script = " + QuoteDescriptionString(prismolText) + "\n  m_ShaderIsBaked = true\n";
}

namespace
{
std::string Number(float value)
{
    char text[32];
    // Nine significant digits are enough for any finite float to read back as the same value; 0.1f
    // is written as 0.100000001.
    std::snprintf(text, sizeof(text), "%.9g", double(value));
    return text;
}
}

std::string DescribeMaterialObject(int pathID, const MaterialDescription& material)
{
    // A shader path ID of 7 is written as &7; zero or a negative ID gives null, a material without
    // a shader.
    std::string out = "object " + std::to_string(pathID) + " Material\n  m_Name = " +
        QuoteDescriptionString(material.name) + "\n  m_Shader = " +
        (material.shaderPathID > 0 ? "&" + std::to_string(material.shaderPathID) : std::string("null")) + "\n";
    out += "  m_ShaderKeywords = [";
    for (size_t i = 0; i < material.keywords.size(); ++i)
        out += (i ? ", " : "") + QuoteDescriptionString(material.keywords[i]);
    out += "]\n  m_CustomRenderQueue = " + std::to_string(material.customRenderQueue) + "\n";
    out += "  m_SavedProperties.m_Floats = [";
    bool first = true;
    // The map iterates in name order, so equal materials give identical text.
    for (const auto& [name, value] : material.floats)
    {
        out += std::string(first ? "" : ", ") + "{first = {name = " + QuoteDescriptionString(name) +
            "}, second = " + Number(value) + "}";
        first = false;
    }
    out += "]\n  m_SavedProperties.m_Colors = [";
    first = true;
    for (const auto& [name, rgba] : material.colors)
    {
        out += std::string(first ? "" : ", ") + "{first = {name = " + QuoteDescriptionString(name) + "}, second = {";
        const char* channels[4] = {"r", "g", "b", "a"};
        // Missing channels become 0, alpha included, and values past the fourth are ignored: {1,
        // 0.5} gives r = 1, g = 0.5, b = 0, a = 0.
        for (size_t i = 0; i < 4; ++i)
            out += std::string(i ? ", " : "") + channels[i] + " = " + Number(i < rgba.size() ? rgba[i] : 0.0f);
        out += "}}";
        first = false;
    }
    return out + "]\n";
}
