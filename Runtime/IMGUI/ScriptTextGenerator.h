// The native half of the scripts' TextGenerator: the layout of one string
// with settings of the script's choosing (best-fit sizing, overflow modes, a
// pivot), kept until the next populate.
#pragma once

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/IMGUI/TextLayout.h"

#include <cstdint>
#include <string>
#include <vector>

class Font;

struct ScriptCharacterInfo
{
    Vector2f cursorPos;
    float charWidth;
};
static_assert(sizeof(ScriptCharacterInfo) == 12);

struct ScriptLineInfo
{
    int32_t startCharIdx;
    int32_t height;
};
static_assert(sizeof(ScriptLineInfo) == 8);

struct ScriptTextGeneratorSettings
{
    ColorRGBA32 color{255, 255, 255, 255};
    int fontSize = 0;
    float lineSpacing = 1.0f;
    int fontStyle = 0;
    bool richText = true;
    bool bestFit = false;
    int minSize = 0;
    int maxSize = 0;
    int verticalOverflow = 0;
    int horizontalOverflow = 0;
    bool updateBounds = false;
    int anchor = 0;
    Vector2f extents{0.0f, 0.0f};
    Vector2f pivot{0.0f, 0.0f};
    bool generateOutOfBounds = false;
};

struct ScriptTextGenerator
{
    std::vector<TextVertex> vertices;
    std::vector<ScriptCharacterInfo> characters;
    std::vector<ScriptLineInfo> lines;
    bool populated = false;
    float extentsWidth = 0.0f;
    float extentsHeight = 0.0f;
    int vertexCount = 0;
    int fontSizeUsedForBestFit = 0;
};

// Lays text out into the generator; false (and nothing laid out) without a
// font.
bool PopulateScriptTextGenerator(ScriptTextGenerator& generator, const std::string& text, Font* font,
    const ScriptTextGeneratorSettings& settings);
