// Description text for Shader and Material objects, so bundles can carry the
// engine's own shaders and materials that use them: a shader's Prismol text
// is escaped into a description string, and a material names its shader by
// path ID with its keywords and saved floats and colours.
#pragma once

#include <map>
#include <string>
#include <vector>

// Text as a description string literal: quotes, backslashes, newlines and
// tabs escaped, other control bytes as \xHH.
std::string QuoteDescriptionString(const std::string& text);

// "object <pathID> Shader" with its name and script.
std::string DescribeShaderObject(int pathID, const std::string& name, const std::string& prismolText);

struct MaterialDescription
{
    std::string name;
    int shaderPathID = 0;
    std::vector<std::string> keywords;
    int customRenderQueue = -1;
    std::map<std::string, float> floats;
    std::map<std::string, std::vector<float>> colors;
};

// "object <pathID> Material" with the fields above.
std::string DescribeMaterialObject(int pathID, const MaterialDescription& material);
