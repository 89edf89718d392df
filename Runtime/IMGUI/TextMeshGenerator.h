// The cache of laid-out texts every engine text renderer draws from: one
// generator per (text, settings) pair with a ready mesh, the text rectangle
// and the cursor positions. Renderers ask for a generator every time they draw
// or measure; generators unused for more than 5 frames are dropped once per
// frame, and all of them when a font texture is rebuilt.
#pragma once

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/IMGUI/TextLayout.h"

#include <string>
#include <vector>

class Font;
class Mesh;
struct VertexChannelMap;

class TextMeshGenerator
{
public:
    TextMeshGenerator() = default;
    ~TextMeshGenerator();
    TextMeshGenerator(const TextMeshGenerator&) = delete;
    TextMeshGenerator& operator=(const TextMeshGenerator&) = delete;

    void Build();

    // Where the text's origin goes in the rectangle.
    Vector2f GetTextOffset(const Rectf& rect) const;
    Vector2f GetCursorPosition(const Rectf& rect, int index) const;
    int GetCursorIndexAtPosition(const Rectf& rect, const Vector2f& point) const;
    Font* GetFont() const;
    // Draws through the device's dynamic buffer with the current pass.
    void Render(const VertexChannelMap& channels);

    Mesh* GetMesh() const { return m_Mesh; }
    const Rectf& GetRect() const { return m_Rect; }
    const std::u16string& GetText() const { return m_Text; }
    const std::vector<Vector2f>& GetCursors() const { return m_Cursors; }
    int GetSubMeshCount() const { return m_SubMeshCount; }

    float wrapWidth = 0.0f;
    int anchor = 0;
    int alignment = 0;
    float lineSpacing = 1.0f;
    float tabSize = 4.0f;
    bool richText = true;
    PPtr<Font> font;
    int size = 0;
    int style = 0;
    ColorRGBA32 color{255, 255, 255, 255};
    bool pixelCorrect = false;
    int lastUsedFrame = 0;

private:
    friend TextMeshGenerator* GetTextMeshGenerator(const std::u16string&, Font*, int, int, float, float, float, bool,
        bool, ColorRGBA32, int, int);
    std::u16string m_Text;
    Mesh* m_Mesh = nullptr;
    Rectf m_Rect;
    std::vector<Vector2f> m_Cursors;
    // The mesh's data, kept for drawing through the dynamic buffer.
    std::vector<TextVertex> m_Vertices;
    std::vector<uint16_t> m_Indices;
    int m_SubMeshCount = 1;
};

TextMeshGenerator* GetTextMeshGenerator(const std::u16string& text, Font* font, int anchor, int alignment,
    float wrapWidth, float tabSize, float lineSpacing, bool richText, bool pixelCorrect, ColorRGBA32 color, int size,
    int style);
void GarbageCollectTextMeshGenerators();
void FlushTextMeshGenerators();
size_t GetTextMeshGeneratorCount();

// The built-in "Arial.ttf", loaded on first need (null when missing).
Font* GetBuiltinFont();

// The text of a string of UTF-8 bytes as 16-bit units.
std::u16string TextToUTF16(const std::string& text);
