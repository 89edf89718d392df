/*
 * Runs the text layout over a script's string and moves the result into the script's space as
 * vertices, caret positions and line records. With best fit on, the text is laid out again for
 * each size tried, and just the layout of the final size is copied out. The layout counts y
 * downwards from the top of the text while the output counts it upwards from the pivot, so each
 * position is offset first and then has its y negated.
 */
#include "Runtime/IMGUI/ScriptTextGenerator.h"

#include "Runtime/IMGUI/Font.h"
#include "Runtime/IMGUI/TextMeshGenerator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace
{
constexpr float kUnlimited = std::numeric_limits<float>::max();

// Anchors run row by row with three columns to a row: 5 gives column 2 (right) and row 1 (middle).
// The second modulo keeps negative anchors in range, -1 giving 2.
int AnchorColumn(int anchor) { return ((anchor % 3) + 3) % 3; }
int AnchorRow(int anchor) { return std::clamp(anchor / 3, 0, 2); }
}

bool PopulateScriptTextGenerator(ScriptTextGenerator& generator, const std::string& text, Font* font,
    const ScriptTextGeneratorSettings& settings)
{
    generator.populated = false;
    if (font == nullptr)
        return false;
    int anchor = settings.anchor;
    const int column = AnchorColumn(anchor);
    const int alignment = column;
    const float width = settings.horizontalOverflow == 1 ? kUnlimited : settings.extents.x;
    const float height = settings.verticalOverflow == 1 ? kUnlimited : settings.extents.y;
    const int requested = settings.fontSize != 0 ? settings.fontSize : font->GetFontSize();
    const std::u16string utf16 = TextToUTF16(text);

    // std::clamp needs a low bound no greater than the high one, so a maximum below the minimum is
    // raised to it.
    const int high = std::max(settings.minSize, settings.maxSize);
    const int start = settings.bestFit ? std::clamp(requested, settings.minSize, high) : requested;
    // The base size stays at the start size and only the scale varies, so size tags shrink with
    // the text: start 40 and size 20 give a scale of 0.5.
    auto layOut = [&](int size) {
        TextLayoutSettings s;
        s.text = utf16;
        s.font = font;
        s.color = settings.color;
        s.size = start;
        s.scale = start != 0 ? float(size) / float(start) : 1.0f;
        s.wrapWidth = width;
        s.maxHeight = height;
        s.richText = settings.richText;
        s.style = settings.fontStyle;
        s.lineSpacing = settings.lineSpacing;
        s.alignment = alignment;
        s.tabSize = 4;
        s.pixelCorrect = true;
        s.continueAfterOverflow = settings.generateOutOfBounds;
        auto layout = std::make_unique<TextLayout>(s);
        const bool fits = layout->Prepare() && layout->Run();
        return std::make_pair(std::move(layout), fits);
    };

    // Best fit: a binary search for the largest fitting size; the minimum is
    // never tried, and the start size stays when nothing fits.
    int size = start;
    auto [layout, fits] = layOut(size);
    if (settings.bestFit)
    {
        int low = settings.minSize;
        int top = high;
        int best = start;
        for (int trials = 0; trials < 64; ++trials)
        {
            if (fits)
            {
                best = size;
                low = size;
            }
            else
                top = size - 1;
            if (top < low)
                low = top = settings.minSize;
            if (top == low)
            {
                size = best;
                std::tie(layout, fits) = layOut(size);
                break;
            }
            // Rounding up makes the range shrink at each step: with low 27 and top 28 it tries 28,
            // and either result closes the range. Rounding down would try 27 forever.
            size = low + int(std::ceil((top - low) / 2.0f));
            std::tie(layout, fits) = layOut(size);
        }
    }
    generator.fontSizeUsedForBestFit = size;

    // A box lower than one line anchors to the top row and keeps its column: 7 becomes 1.
    if (height < layout->currentLineHeight && AnchorRow(anchor) > 0)
        anchor = column;
    const Rectf rect = layout->GetTextRect();
    generator.extentsWidth = settings.extents.x;
    generator.extentsHeight = settings.extents.y;
    if (settings.updateBounds)
    {
        if (settings.horizontalOverflow == 1)
            generator.extentsWidth = rect.width;
        if (settings.verticalOverflow == 1)
            generator.extentsHeight = rect.height;
    }
    const float extentsW = settings.extents.x;
    const float extentsH = settings.extents.y;
    float offsetX = column == 1 ? extentsW / 2.0f : column == 2 ? std::round(extentsW) : 0.0f;
    offsetX -= extentsW * settings.pivot.x;
    const float freeHeight = extentsH - rect.height;
    const int row = AnchorRow(anchor);
    float offsetY = row == 1 ? freeHeight / 2.0f : row == 2 ? std::round(freeHeight) : 0.0f;
    // The pivot's y counts from the bottom, hence the 1 minus. Text 20 high in the middle row of a
    // 100 high box with pivot 0.5 gets 40 - 50 = -10, so it spans 10 to -10 once negated.
    offsetY -= extentsH * (1.0f - settings.pivot.y);

    const size_t written = std::min(layout->vertices.size(), size_t(layout->laidOut) * 4 + 4);
    // Sized for the whole string plus an end quad; characters the layout did not reach keep
    // default vertices.
    generator.vertices.assign(utf16.size() * 4 + 4, TextVertex{});
    for (size_t i = 0; i < written && i < generator.vertices.size(); ++i)
    {
        TextVertex v = layout->vertices[i];
        v.position.x += offsetX;
        v.position.y = -(offsetY + v.position.y);
        generator.vertices[i] = v;
    }
    generator.vertexCount = int(std::min(written, generator.vertices.size()));
    generator.characters.clear();
    for (size_t i = 0; i < layout->cursors.size(); ++i)
    {
        const float advance = i < layout->advances.size() ? layout->advances[i] : 0.0f;
        generator.characters.push_back(ScriptCharacterInfo{
            Vector2f(layout->cursors[i].x + offsetX, -(offsetY + layout->cursors[i].y)), advance});
    }
    generator.lines.clear();
    for (size_t i = 0; i < layout->lineStarts.size(); ++i)
        generator.lines.push_back(ScriptLineInfo{layout->lineStarts[i],
            int32_t(i < layout->lineHeights.size() ? layout->lineHeights[i] : 0.0f)});
    generator.populated = true;
    return true;
}
