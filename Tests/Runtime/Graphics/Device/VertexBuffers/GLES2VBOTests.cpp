// The OpenGL ES 2.0 vertex buffer against a real headless context: where data
// is placed for each capability profile, draws read back as pixels on every
// index path, stream mapping on each mapping path, the dynamic ring, context
// loss, attribute arrays, refused input and the memory tracker.
#include "Runtime/Graphics/Device/VertexBuffers/GLES2VBO.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBODeviceHooks.h"
#include "Runtime/Graphics/Device/VertexBuffers/VertexAttributesGLES20.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"
#include "Runtime/Graphics/Device/GLESCaps.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Tests/Runtime/Graphics/Device/GLES20/GLES20DeviceTestSupport.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Device/VertexBuffers/VertexBufferTestSupport.h"
#include "Tests/Runtime/Graphics/Support/GLCallRecorder.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <functional>

#include <cstring>
#include <memory>

namespace GLES2VBOTestsDetail
{
using namespace VertexBufferTest;

// Pixels and vertex colours are compared as 32-bit values with red in the top byte and alpha in
// the lowest, so 0x0000FFFF is opaque blue. The clear colour is black with full alpha, which
// differs from all three drawing colours; a draw that paints nothing therefore reads back as
// kClear and not as some colour by chance.
const uint32_t kRed = 0xFF0000FF;
const uint32_t kGreen = 0x00FF00FF;
const uint32_t kBlue = 0x0000FFFF;
const uint32_t kClear = 0x000000FF;

// Remembers what the buffers told the device before each draw.
class RecordingHooks : public VBODeviceHooks
{
public:
    // The topology starts at -1, a value Draw refuses, so a draw that skipped the hook cannot pass
    // for one that reported a real topology.
    int lastTopology = -1;
    bool lastHasColor = false;
    int beforeDrawCalls = 0;
    // The buffer calls this with the topology the caller asked for, not the one GL gets: a quad
    // draw reports quads although it is issued as triangles. The flag is about the colour array a
    // draw really feeds, and it turns false when the program reads positions only.
    void BeforeDraw(int topology, bool hasVertexColor) override
    {
        lastTopology = topology;
        lastHasColor = hasVertexColor;
        ++beforeDrawCalls;
    }
};

// The recording hooks are the ones installed while a test runs, so m_Hooks gives both the last
// BeforeDraw arguments and the draw statistics. A test that installs other hooks has to put
// m_Hooks back before it returns.
class GLES2VBOTest : public ContextBufferTest<RecordingHooks>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ContextBufferTest::SetUp());
        if (HasFatalFailure())
            return;
        // Each test starts with vertices and indices going to GL buffers, whatever the context
        // detected. A test that wants client memory has to call Profile itself, before the upload
        // whose placement it checks.
        Profile(false, false);
        Clear();
    }

    // The two placement preferences; mapping as the context offers it.
    static void Profile(bool clientMemory, bool clientIndices)
    {
        // This writes the shared capabilities and not a setting of one buffer, so it affects the
        // uploads and draws that follow. The two flags are separate because custom indices may
        // come from client memory while the vertices sit in a GL buffer.
        GfxCapsGLES& gles = GetGraphicsCaps().gles;
        gles.dynamicGeometryFromClientMemory = clientMemory;
        gles.dynamicGeometryFromClientMemoryIndices = clientIndices;
    }

    // A buffer of the given quads (as triangles) with the stream's mode.
    std::unique_ptr<GLES2VBO> MakeQuads(const std::vector<ColoredVertex>& vertices, int mode, bool dynamicIndices = false)
    {
        // The stream mode and the dynamic flag are set before the uploads because an upload uses
        // them to choose placement, usage and the number of ring buffers. Setting them afterwards
        // would leave the data where the old mode put it until the next upload.
        auto vbo = std::make_unique<GLES2VBO>();
        vbo->SetVertexStreamMode(0, mode);
        vbo->SetIndicesDynamic(dynamicIndices);
        vbo->UpdateVertexData(ColoredLayout(vertices));
        // The division drops an incomplete last quad: 65 vertices give 16 quads and 96 indices,
        // and the 65th vertex is uploaded but not indexed. That lets a test exceed a size limit by
        // a single vertex and still draw.
        const std::vector<uint16_t> indices = QuadTriangleIndices(int(vertices.size() / 4));
        vbo->UpdateIndexData({indices.data(), int(indices.size())});
        return vbo;
    }
};

// Many quads of one colour over the left half, `count` x 4 vertices.
std::vector<ColoredVertex> LeftHalfQuads(int count, uint32_t color)
{
    // The quads all lie on top of each other, so the count changes the size of the data but not
    // the picture. Drawing the first six indices is then enough to check any size: the left half
    // is painted and the right half stays clear.
    std::vector<ColoredVertex> vertices;
    for (int i = 0; i < count; ++i)
    {
        auto q = Quad(-1, -1, 0, 1, color);
        vertices.insert(vertices.end(), q.begin(), q.end());
    }
    return vertices;
}

TEST_F(GLES2VBOTest, VerticesArePlacedByModeSizeAndClientMemoryPreference)
{
    // Client memory takes three things at once: the preference, the dynamic mode and at most 1024
    // bytes. Each later row takes away one of them. The rows also tie the mode to the rest:
    // dynamic data in GL gets three buffers and stream usage, the other modes one buffer and
    // static usage, and only the no-access mode keeps no CPU copy.
    const struct
    {
        const char* name;
        bool clientMemory;
        int mode;
        int quads;
        bool inBuffer;
        int ringNames;
        unsigned usage;
        bool keepsCopy;
    } cases[] = {
        // 16 quads of 16-byte vertices are exactly 1024 bytes.
        {"small dynamic, client memory", true, kStreamModeDynamic, 16, false, 0, GL_STREAM_DRAW, true},
        {"one vertex more", true, kStreamModeDynamic, 17, true, 3, GL_STREAM_DRAW, true},
        {"small static", true, kStreamModeNoAccess, 16, true, 1, GL_STATIC_DRAW, false},
        {"small persistent", true, kStreamModeWritePersist, 16, true, 1, GL_STATIC_DRAW, true},
        {"small dynamic, GL buffers", false, kStreamModeDynamic, 16, true, 3, GL_STREAM_DRAW, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Profile(c.clientMemory, c.clientMemory);
        std::vector<ColoredVertex> vertices = LeftHalfQuads(c.quads, kRed);
        // Three of the 68 vertices are dropped to leave 65, or 1040 bytes, which is the smallest
        // size past the limit with 16-byte vertices.
        if (c.quads == 17)
            vertices.pop_back(), vertices.pop_back(), vertices.pop_back();
        auto vbo = MakeQuads(vertices, c.mode);
        EXPECT_EQ(vbo->AreVerticesInBuffer(), c.inBuffer);
        EXPECT_EQ(vbo->IsUsingSourceVertices(), !c.inBuffer);
        int names = 0;
        // Unused ring slots hold name 0, so counting the others tells a full ring from a single
        // buffer and from vertices that have no GL buffer at all.
        for (int i = 0; i < GLES2VBO::kDynamicRingSize; ++i)
            names += vbo->GetVertexBufferName(i) != 0;
        EXPECT_EQ(names, c.ringNames);
        EXPECT_EQ(vbo->GetVertexUsage(), c.usage);
        EXPECT_EQ(vbo->GetCpuCopy() != nullptr, c.keepsCopy);

        Clear();
        // The second argument is an offset in bytes into the 16-bit indices and the third a number
        // of indices. Here that is the first quad, whatever the row's size, so the same two pixels
        // answer for every placement.
        vbo->Draw(m_Program->Channels(), 0, 6, kPrimitiveTriangles, 0, 4);
        EXPECT_EQ(Pixel(16, 32), kRed);
        EXPECT_EQ(Pixel(48, 32), kClear);
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GLES2VBOTest, IndicesStayInClientMemoryOnlyWhenDynamicAndSmall)
{
    // The limit is in bytes here too: 512 indices of two bytes are 1024 and stay in client memory,
    // 513 are 1026 and go to a GL buffer. The usage follows the dynamic flag alone, so it is
    // stream usage in the client memory row as well.
    const struct { bool clientMemory; bool dynamic; int count; bool inBuffer; unsigned usage; } cases[] = {
        {true, true, 512, false, GL_STREAM_DRAW},
        {true, true, 513, true, GL_STREAM_DRAW},
        {true, false, 512, true, GL_STATIC_DRAW},
        {false, true, 512, true, GL_STREAM_DRAW},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.count);
        Profile(c.clientMemory, c.clientMemory);
        GLES2VBO vbo;
        vbo.SetIndicesDynamic(c.dynamic);
        // Zeros will do as indices, since nothing is drawn and the placement depends only on the
        // count, the dynamic flag and the preference.
        std::vector<uint16_t> indices(size_t(c.count), 0);
        vbo.UpdateIndexData({indices.data(), c.count});
        EXPECT_EQ(vbo.AreIndicesInBuffer(), c.inBuffer);
        EXPECT_EQ(vbo.IsUsingSourceIndices(), !c.inBuffer);
        EXPECT_EQ(vbo.GetIndexUsage(), c.usage);
    }
}

TEST_F(GLES2VBOTest, EveryIndexPathDrawsTheSamePixelsAndStatistics)
{
    // Each row leads to a different source for the indices GL reads: the buffer's own GL buffer,
    // its CPU copy, the caller's array, or a list expanded from quads. The checks after the draw
    // are the same for all rows, so the paths cannot drift apart in offsets, counts or hook calls.
    const struct
    {
        const char* name;
        bool clientMemory;
        bool clientIndices;
        int mode;
        bool dynamicIndices;
        int topology;
        bool custom;
    } cases[] = {
        {"GL buffers", false, false, kStreamModeNoAccess, false, kPrimitiveTriangles, false},
        {"client vertices and indices", true, true, kStreamModeDynamic, true, kPrimitiveTriangles, false},
        {"quads expanded in client memory", true, true, kStreamModeDynamic, false, kPrimitiveQuads, false},
        {"quads expanded into the device's buffer", false, false, kStreamModeNoAccess, false, kPrimitiveQuads, false},
        {"custom indices from client memory", false, true, kStreamModeNoAccess, false, kPrimitiveTriangles, true},
        {"custom indices through the device's buffer", false, false, kStreamModeNoAccess, false, kPrimitiveTriangles, true},
        {"custom quads", false, false, kStreamModeNoAccess, false, kPrimitiveQuads, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Profile(c.clientMemory, c.clientIndices);
        // The left quad is there to catch a lost start offset. The draw covers only the right one,
        // so a path that began at index 0 would paint the left half green and leave the right half
        // clear.
        std::vector<ColoredVertex> vertices = Quad(-1, -1, 0, 1, kGreen);
        auto right = Quad(0, -1, 1, 1, kBlue);
        vertices.insert(vertices.end(), right.begin(), right.end());

        auto vbo = std::make_unique<GLES2VBO>();
        vbo->SetVertexStreamMode(0, c.mode);
        vbo->SetIndicesDynamic(c.dynamicIndices);
        vbo->UpdateVertexData(ColoredLayout(vertices));
        const std::vector<uint16_t> triangles = QuadTriangleIndices(2);
        const std::vector<uint16_t> quads = {0, 1, 2, 3, 4, 5, 6, 7};
        const std::vector<uint16_t>& indices = c.topology == kPrimitiveQuads ? quads : triangles;
        vbo->UpdateIndexData({indices.data(), int(indices.size())});

        Clear();
        // The counters are cleared after the uploads and the recorder starts just before the draw,
        // so the numbers below belong to this one draw.
        m_Hooks.ResetStats();
        GLTest::GLCallRecorder recorder;
        // Only the second quad: the draw starts one quad into the indices.
        const uint32_t perQuad = c.topology == kPrimitiveQuads ? 4 : 6;
        // The two calls name the same quad differently. DrawCustomIndexed gets a pointer already
        // moved on by perQuad elements, while Draw gets a byte offset: 12 for six triangle
        // indices, 8 for four quad indices.
        if (c.custom)
            vbo->DrawCustomIndexed(m_Program->Channels(), indices.data() + perQuad, perQuad, c.topology, 4, 8, 4);
        else
            vbo->Draw(m_Program->Channels(), perQuad * 2, perQuad, c.topology, 0, 4);
        EXPECT_EQ(recorder.Count("glDrawElements"), 1u);
        EXPECT_EQ(Pixel(16, 32), kClear);
        EXPECT_EQ(Pixel(48, 32), kBlue);
        EXPECT_EQ(m_Hooks.GetStats().drawCalls, 1u);
        // Two primitives are expected for quads as well, because the statistics count the
        // triangles sent to GL: four quad indices become six triangle indices. The vertex count
        // stays at the four the caller passed.
        EXPECT_EQ(m_Hooks.GetStats().primitives, 2u);
        EXPECT_EQ(m_Hooks.GetStats().vertices, 4u);
        EXPECT_EQ(m_Hooks.lastTopology, c.topology);
        EXPECT_TRUE(m_Hooks.lastHasColor);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
}

TEST_F(GLES2VBOTest, QuadIndexCountIsRoundedDownToWholeQuads)
{
    std::vector<ColoredVertex> vertices = Quad(-1, -1, 0, 1, kGreen);
    auto right = Quad(0, -1, 1, 1, kBlue);
    vertices.insert(vertices.end(), right.begin(), right.end());
    for (bool clientMemory : {true, false})
    {
        SCOPED_TRACE(clientMemory);
        Profile(clientMemory, clientMemory);
        GLES2VBO vbo;
        vbo.UpdateVertexData(ColoredLayout(vertices));
        // Both quads are indexed so that the rounding shows in the picture. Seven indices hold one
        // whole quad and three spare ones; rounding up would also paint the right half blue.
        const uint16_t quads[] = {0, 1, 2, 3, 4, 5, 6, 7};
        vbo.UpdateIndexData({quads, 8});
        Clear();
        m_Hooks.ResetStats();
        GLTest::GLCallRecorder recorder;
        vbo.Draw(m_Program->Channels(), 0, 7, kPrimitiveQuads, 0, 8);
        // This has to be fatal, as the lines below read the last recorded call, which would not
        // exist if nothing had been drawn. They also rely on the draw being the last GL call that
        // Draw makes.
        ASSERT_EQ(recorder.Count("glDrawElements"), 1u);
        // Six indices as triangles.
        EXPECT_EQ(recorder.Calls().back().args[0], double(GL_TRIANGLES));
        EXPECT_EQ(recorder.Calls().back().args[1], 6.0);
        EXPECT_EQ(m_Hooks.GetStats().primitives, 2u);
        EXPECT_EQ(Pixel(16, 32), kGreen);
        EXPECT_EQ(Pixel(48, 32), kClear);
    }
}

TEST_F(GLES2VBOTest, RefusesDrawsBeyondItsIndicesAndUnknownTopologies)
{
    auto vbo = MakeQuads(Quad(-1, -1, 1, 1, kRed), kStreamModeNoAccess);
    // The buffer holds six indices, 12 bytes. Start 14 lies past them; start 1 with two indices
    // would end at byte 5 and fit, so it is refused for its alignment alone. The huge count
    // doubled is 0x100000000, which wraps to 0 in 32 bits, so a size check done in that width
    // would let it through.
    const struct { const char* name; uint32_t firstByte; uint32_t count; int topology; } cases[] = {
        {"count past the end", 0, 7, kPrimitiveTriangles},
        {"start past the end", 14, 1, kPrimitiveTriangles},
        {"odd start", 1, 2, kPrimitiveTriangles},
        {"huge count", 0, 0x80000000u, kPrimitiveTriangles},
        {"unknown topology", 0, 6, 6},
        {"negative topology", 0, 6, -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The log and the recorder are new for each case, so a message from one refusal cannot
        // satisfy the check of the next.
        LogCapture log;
        GLTest::GLCallRecorder recorder;
        vbo->Draw(m_Program->Channels(), c.firstByte, c.count, c.topology, 0, 4);
        EXPECT_EQ(recorder.Count("glDrawElements"), 0u);
        EXPECT_NE(log.Text().find("Vertex buffer draw"), std::string::npos) << log.Text();
    }
    LogCapture log;
    // A null index list must end without a GL error. The message looked for below belongs to the
    // second call, whose topology 9 is not a known one.
    vbo->DrawCustomIndexed(m_Program->Channels(), nullptr, 6, kPrimitiveTriangles, 0, 4, 4);
    // The temporary vector lives until the end of the full expression, so its data pointer stays
    // valid for the whole call but must not be kept after it.
    vbo->DrawCustomIndexed(m_Program->Channels(), QuadTriangleIndices(1).data(), 6, 9, 0, 4, 4);
    EXPECT_NE(log.Text().find("unknown primitive topology"), std::string::npos);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GLES2VBOTest, ClientMemoryDrawsRefuseIndicesBeyondTheVertices)
{
    // Four vertices; index 4 would make GL read past the CPU copy.
    const uint16_t bad[] = {0, 1, 4, 0, 2, 3};
    // The refusal depends on where the vertices are, not on where the indices come from: own and
    // custom indices are both checked against the four vertices in client memory. With vertices in
    // a GL buffer the same list goes on to GL, so the last row expects one draw and no message.
    const struct { const char* name; bool clientMemory; int mode; bool custom; bool refused; } cases[] = {
        {"client vertices, own indices", true, kStreamModeDynamic, false, true},
        {"client vertices, custom indices", true, kStreamModeDynamic, true, true},
        {"vertices in a GL buffer", false, kStreamModeNoAccess, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Profile(c.clientMemory, c.clientMemory);
        auto vbo = std::make_unique<GLES2VBO>();
        vbo->SetVertexStreamMode(0, c.mode);
        // With this flag the 12 bytes of indices stay in client memory too wherever the row
        // prefers it, so those rows run without any GL buffer.
        vbo->SetIndicesDynamic(true);
        vbo->UpdateVertexData(ColoredLayout(Quad(-1, -1, 1, 1, kRed)));
        vbo->UpdateIndexData({bad, 6});
        LogCapture log;
        GLTest::GLCallRecorder recorder;
        if (c.custom)
            vbo->DrawCustomIndexed(m_Program->Channels(), bad, 6, kPrimitiveTriangles, 0, 4, 4);
        else
            vbo->Draw(m_Program->Channels(), 0, 6, kPrimitiveTriangles, 0, 4);
        EXPECT_EQ(recorder.Count("glDrawElements"), c.refused ? 0u : 1u);
        EXPECT_EQ(log.Text().find("index beyond its vertices") != std::string::npos, c.refused) << log.Text();
        // The in-range draw of the same buffer still goes through.
        const uint16_t good[] = {0, 1, 2, 0, 2, 3};
        // A refusal must not leave the buffer unusable. The good list goes up to index 3, the last
        // of the four vertices, so this also shows that the bound itself is still accepted.
        GLTest::GLCallRecorder after;
        vbo->DrawCustomIndexed(m_Program->Channels(), good, 6, kPrimitiveTriangles, 0, 4, 4);
        EXPECT_EQ(after.Count("glDrawElements"), 1u);
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// A draw whose indices were found within the vertices is not checked again
// while nothing changed, but new indices or fewer vertices are.
TEST_F(GLES2VBOTest, ClientMemoryBoundsAreCheckedAgainAfterNewIndicesOrVertices)
{
    Profile(true, true);
    auto vbo = std::make_unique<GLES2VBO>();
    vbo->SetVertexStreamMode(0, kStreamModeDynamic);
    vbo->SetIndicesDynamic(true);
    vbo->UpdateVertexData(ColoredLayout(Quad(-1, -1, 1, 1, kRed)));
    const uint16_t good[] = {0, 1, 2, 0, 2, 3};
    const uint16_t bad[] = {0, 1, 4, 0, 2, 3};
    // With three vertices the highest valid index is 2. The good list ends in 3, so the same
    // indices that drew before must now be refused although only the vertices changed.
    std::vector<ColoredVertex> three = Quad(-1, -1, 1, 1, kRed);
    three.pop_back();
    // The steps run in order on one buffer, and each starts from what the last one left. The empty
    // second step gives a remembered check the chance to be used; the later ones show that a new
    // upload of either kind makes it void, and that a refusal is not remembered once good indices
    // arrive.
    const struct
    {
        const char* what;
        std::function<void(GLES2VBO&)> change;
        bool drawn;
    } steps[] = {
        {"in range", [&](GLES2VBO& v) { v.UpdateIndexData({good, 6}); }, true},
        {"the same again", [](GLES2VBO&) {}, true},
        {"an index past the vertices", [&](GLES2VBO& v) { v.UpdateIndexData({bad, 6}); }, false},
        {"in range again", [&](GLES2VBO& v) { v.UpdateIndexData({good, 6}); }, true},
        {"three vertices left", [&](GLES2VBO& v) { v.UpdateVertexData(ColoredLayout(three)); }, false},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.what);
        // The change comes before the log capture and the recorder, so only what the draw itself
        // reports and issues is counted.
        step.change(*vbo);
        LogCapture log;
        GLTest::GLCallRecorder recorder;
        vbo->Draw(m_Program->Channels(), 0, 6, kPrimitiveTriangles, 0, 4);
        EXPECT_EQ(recorder.Count("glDrawElements"), step.drawn ? 1u : 0u);
        EXPECT_EQ(log.Text().find("index beyond its vertices") == std::string::npos, step.drawn) << log.Text();
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Draws after the first set the same arrays again without working them out
// anew, until the channel map, the layout or the placement changes: each
// coloured draw below is read back, and every draw enables just the arrays
// its program reads.
TEST_F(GLES2VBOTest, AttributeArraysFollowTheChannelMapAndTheLayoutFromDrawToDraw)
{
    // The same quads with the colour first and the position after it.
    struct ColourFirst
    {
        // The size stays at 16 bytes, the same as ColoredVertex, with the position at offset 4.
        // Since the stride does not change, only the channel offsets tell the two layouts apart;
        // arrays kept from the old layout would read colour bytes as coordinates.
        uint8_t r, g, b, a;
        float x, y, z;
    };
    // The returned description only points into `out`, so that vector belongs to the caller and
    // must stay unchanged until the upload has read it. Each call clears and refills it.
    auto colourFirst = [](const std::vector<ColoredVertex>& quad, std::vector<ColourFirst>& out) {
        out.clear();
        for (const ColoredVertex& v : quad)
            out.push_back({v.r, v.g, v.b, v.a, v.x, v.y, v.z});
        VertexBufferData data;
        // The channel fields are the stream, the byte offset within a vertex, the format and the
        // dimension. A packed colour has dimension 1 although it carries four bytes.
        data.channels[kShaderChannelVertex] = {0, 4, kChannelFormatFloat, 3};
        data.channels[kShaderChannelColor] = {0, 0, kChannelFormatColor, 1};
        data.streams[0].channelMask = (1u << kShaderChannelVertex) | (1u << kShaderChannelColor);
        data.streams[0].stride = sizeof(ColourFirst);
        data.buffer = reinterpret_cast<const uint8_t*>(out.data());
        data.bufferSize = out.size() * sizeof(ColourFirst);
        data.vertexCount = int(out.size());
        return data;
    };
    ColorProgram positionsOnly(false);
    ASSERT_TRUE(positionsOnly.ok());
    std::vector<ColourFirst> swapped;
    const std::vector<uint16_t> indices = QuadTriangleIndices(1);
    for (bool clientMemory : {true, false})
    {
        SCOPED_TRACE(clientMemory ? "client memory" : "GL buffer");
        Profile(clientMemory, clientMemory);
        auto vbo = std::make_unique<GLES2VBO>();
        vbo->SetVertexStreamMode(0, kStreamModeDynamic);
        vbo->SetIndicesDynamic(true);
        // The indices are uploaded once, before any vertices exist, and serve all the steps;
        // replacing the vertices must not disturb them.
        vbo->UpdateIndexData({indices.data(), int(indices.size())});
        // The last two steps upload nothing and change only the program. The colour array has to
        // go off for the program that reads positions alone and come back with the offset of the
        // colour-first layout, which the blue left half proves. The pixel values of the
        // positions-only row are placeholders and are not compared.
        const struct
        {
            const char* what;
            std::function<void()> change;
            bool colour;
            uint32_t left, right;
        } steps[] = {
            {"first draw", [&] { vbo->UpdateVertexData(ColoredLayout(Quad(-1, -1, 0, 1, kGreen))); }, true, kGreen, kClear},
            {"again", [] {}, true, kGreen, kClear},
            {"new vertices, same layout", [&] { vbo->UpdateVertexData(ColoredLayout(Quad(0, -1, 1, 1, kBlue))); }, true,
                kClear, kBlue},
            {"colour first", [&] { vbo->UpdateVertexData(colourFirst(Quad(-1, -1, 0, 1, kBlue), swapped)); }, true, kBlue,
                kClear},
            {"positions only", [] {}, false, 0, 0},
            {"colour again", [] {}, true, kBlue, kClear},
        };
        for (const auto& step : steps)
        {
            SCOPED_TRACE(step.what);
            step.change();
            const ColorProgram& program = step.colour ? *m_Program : positionsOnly;
            program.Use();
            Clear();
            vbo->Draw(program.Channels(), 0, 6, kPrimitiveTriangles, 0, 4);
            if (step.colour)
            {
                EXPECT_EQ(Pixel(16, 32), step.left);
                EXPECT_EQ(Pixel(48, 32), step.right);
            }
            // Bit 0 is the position's location and bit 1 the colour's, so 3 means both arrays are
            // on and 1 the position alone. An array left on for an input the program does not read
            // would show here even when the pixels are right.
            EXPECT_EQ(GetEnabledVertexAttributesGLES20(), step.colour ? 3u : 1u);
        }
    }
    m_Program->Use();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GLES2VBOTest, VertexDataThatDoesNotFitIsRefusedAndTheOldDataKept)
{
    auto vertices = Quad(-1, -1, 0, 1, kRed);
    auto vbo = MakeQuads(vertices, kStreamModeDynamic);
    VertexBufferData bad = ColoredLayout(vertices);
    // Five vertices of 16 bytes need 80 bytes and the quad supplies 64. The upload must fail as a
    // whole, since the draw further down still expects the first four vertices.
    bad.vertexCount = 5;
    LogCapture log;
    vbo->UpdateVertexData(bad);
    EXPECT_NE(log.Text().find("Vertex stream extends beyond the vertex data"), std::string::npos) << log.Text();
    LogCapture negative;
    vbo->UpdateIndexData({nullptr, -3});
    EXPECT_NE(negative.Text().find("Index count of a vertex buffer is negative"), std::string::npos);
    // The refused negative count leaves the six earlier indices in place, and the draw below
    // proves that they are still the old ones.
    EXPECT_EQ(vbo->GetIndexCount(), 6);
    Clear();
    vbo->Draw(m_Program->Channels(), 0, 6, kPrimitiveTriangles, 0, 4);
    EXPECT_EQ(Pixel(16, 32), kRed);

    // Indices given as storage only hold nothing to draw.
    vbo->UpdateIndexData({nullptr, 6});
    // The count of six was accepted with a null pointer, so the buffer knows its size but has no
    // contents. The draw is within that size and must be refused all the same, because there are
    // no indices to read.
    LogCapture storage;
    vbo->Draw(m_Program->Channels(), 0, 6, kPrimitiveTriangles, 0, 4);
    EXPECT_NE(storage.Text().find("beyond its index data"), std::string::npos);
}

// Positions in stream 0, colours in stream 1 (mode dynamic).
struct TwoStreamQuad
{
    // The description points into this vector, so the object must outlive each use of `data`. A
    // copy of the object would still describe the bytes of the one it was copied from; the test
    // therefore builds it in place.
    std::vector<uint8_t> bytes;
    VertexBufferData data;
    TwoStreamQuad()
    {
        const float positions[] = {-1, -1, 0, 1, -1, 0, 1, 1, 0, -1, 1, 0};
        // Twelve floats take 48 bytes and four packed colours 16, so the second stream starts at
        // byte 48 of a 64-byte block.
        bytes.resize(sizeof(positions) + 16);
        std::memcpy(bytes.data(), positions, sizeof(positions));
        // Every colour byte is 0x80, which is neither the clear colour nor the blue written
        // through the map, so a map that never reached GL cannot pass the pixel check.
        std::memset(bytes.data() + sizeof(positions), 0x80, 16);
        data.channels[kShaderChannelVertex] = {0, 0, kChannelFormatFloat, 3};
        data.channels[kShaderChannelColor] = {1, 0, kChannelFormatColor, 1};
        // The stream fields are the channel mask, the offset of its first vertex in the block and
        // the stride.
        data.streams[0] = {1u << kShaderChannelVertex, 0, 12};
        data.streams[1] = {1u << kShaderChannelColor, uint32_t(sizeof(positions)), 4};
        data.buffer = bytes.data();
        data.bufferSize = bytes.size();
        data.vertexCount = 4;
    }
};

TEST_F(GLES2VBOTest, MappingTheSecondStreamHandsOutItsFirstVertexOnEveryPath)
{
    // The colours are only bytes 48 to 63 of the block, so a direct map needs range mapping. The
    // last three rows fall back to writing the CPU copy, the last one because there is no GL
    // buffer to map, even though both kinds of mapping are allowed.
    const struct { const char* name; bool clientMemory; bool range; bool whole; bool viaCopy; } cases[] = {
        {"mapped range", false, true, false, false},
        {"whole-buffer map cannot take a part: CPU copy", false, false, true, true},
        {"no mapping: CPU copy", false, false, false, true},
        {"client memory: CPU copy", true, true, true, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.range && !m_Detected.hasMapBufferRange)
            GTEST_SKIP() << "context has no buffer range mapping";
        Profile(c.clientMemory, c.clientMemory);
        GfxCapsGLES& gles = GetGraphicsCaps().gles;
        gles.hasMapBufferRange = c.range;
        // A row may only take away what the context offers. Claiming whole-buffer mapping on a
        // context without it would send the buffer to a function that is not there.
        gles.hasMapBuffer = c.whole && m_Detected.hasMapBuffer;

        TwoStreamQuad source;
        GLES2VBO vbo;
        vbo.SetVertexStreamMode(1, kStreamModeDynamic);
        vbo.UpdateVertexData(source.data);
        const std::vector<uint16_t> indices = QuadTriangleIndices(1);
        vbo.UpdateIndexData({indices.data(), 6});

        VertexStreamData out;
        ASSERT_TRUE(vbo.MapVertexStream(out, 1));
        EXPECT_TRUE(vbo.IsVertexStreamMapped(1));
        EXPECT_EQ(out.channelMask, 1u << kShaderChannelColor);
        EXPECT_EQ(out.stride, 4);
        EXPECT_EQ(out.vertexCount, 4);
        if (c.viaCopy)
        {
            // On the copy path the pointer lies inside the buffer's own CPU copy, moved on by the
            // stream's offset. Handing out the start of the copy would let the caller overwrite
            // the positions.
            EXPECT_EQ(out.buffer, vbo.GetCpuCopy() + vbo.GetStream(1).offset);
        }
        for (int v = 0; v < 4; ++v)
        {
            const uint8_t blue[4] = {0, 0, 255, 255};
            std::memcpy(out.buffer + v * out.stride, blue, 4);
        }
        // On the copy path the new colours reach a GL buffer only through the unmap, so it has to
        // come before the draw. The centre pixel then turns blue only if the colours arrived and
        // the positions of stream 0 are still intact.
        vbo.UnmapVertexStream(1);
        EXPECT_FALSE(vbo.IsVertexStreamMapped(1));

        Clear();
        vbo.Draw(m_Program->Channels(), 0, 6, kPrimitiveTriangles, 0, 4);
        EXPECT_EQ(Pixel(32, 32), kBlue);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
}

TEST_F(GLES2VBOTest, WholeStreamMapsTheWholeBuffer)
{
    if (!m_Detected.hasMapBuffer)
        GTEST_SKIP() << "context has no whole-buffer mapping";
    GfxCapsGLES& gles = GetGraphicsCaps().gles;
    // Range mapping is turned off so that the buffer has to use the whole-buffer map, which it can
    // do only when the stream fills the block.
    gles.hasMapBufferRange = false;
    // Four 16-byte vertices fill the block exactly, so the stream is whole.
    auto vbo = MakeQuads(Quad(-1, -1, 1, 1, kRed), kStreamModeDynamic);
    VertexStreamData out;
    ASSERT_TRUE(vbo->MapVertexStream(out, 0));
    // No CPU copy is held while GL's own memory is handed out, since what the caller writes there
    // would not reach a copy and would leave it out of date.
    EXPECT_EQ(vbo->GetCpuCopy(), nullptr);
    auto green = Quad(-1, -1, 1, 1, kGreen);
    // The 64 bytes cover the four vertices completely, so nothing of the red quad is needed from
    // before the map.
    std::memcpy(out.buffer, green.data(), 64);
    vbo->UnmapVertexStream(0);
    Clear();
    vbo->Draw(m_Program->Channels(), 0, 6, kPrimitiveTriangles, 0, 4);
    EXPECT_EQ(Pixel(32, 32), kGreen);
    EXPECT_FALSE(vbo->IsUsingSourceVertices());
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GLES2VBOTest, DynamicMapsRotateThroughThreeBuffersAndStaticOnesDoNot)
{
    GetGraphicsCaps().gles.hasMapBufferRange = m_Detected.hasMapBufferRange;
    auto vbo = MakeQuads(Quad(-1, -1, 1, 1, kRed), kStreamModeDynamic);
    const uint32_t colors[] = {kGreen, kBlue, kRed, kGreen};
    // The upload leaves the ring at slot 0 and each map moves on by one, modulo three: 1, 2, 0 and
    // then 1 again. Four frames are needed to see the wrap and the reuse of a slot that has been
    // written before.
    const int expectedRing[] = {1, 2, 0, 1};
    for (int frame = 0; frame < 4; ++frame)
    {
        VertexStreamData out;
        ASSERT_TRUE(vbo->MapVertexStream(out, 0));
        EXPECT_EQ(vbo->GetCurrentRingIndex(), expectedRing[frame]);
        auto q = Quad(-1, -1, 1, 1, colors[frame]);
        // The map is refilled completely each frame because the slot it lands on holds an older
        // frame or the first upload. The pixel check then shows that the draw reads the slot just
        // written and not the previous one.
        std::memcpy(out.buffer, q.data(), 64);
        vbo->UnmapVertexStream(0);
        Clear();
        vbo->Draw(m_Program->Channels(), 0, 6, kPrimitiveTriangles, 0, 4);
        EXPECT_EQ(Pixel(32, 32), colors[frame]) << frame;
    }
    EXPECT_NE(vbo->GetVertexBufferName(0), vbo->GetVertexBufferName(1));
    EXPECT_NE(vbo->GetVertexBufferName(1), vbo->GetVertexBufferName(2));

    // Persistent writing is mappable as well but has a single buffer, so the index has to stay at
    // 0.
    auto persistent = MakeQuads(Quad(-1, -1, 1, 1, kRed), kStreamModeWritePersist);
    VertexStreamData out;
    ASSERT_TRUE(persistent->MapVertexStream(out, 0));
    EXPECT_EQ(persistent->GetCurrentRingIndex(), 0);
    persistent->UnmapVertexStream(0);

    // Back to static: the ring shrinks to one buffer.
    vbo->SetVertexStreamMode(0, kStreamModeNoAccess);
    vbo->UpdateVertexData(ColoredLayout(Quad(-1, -1, 1, 1, kRed)));
    EXPECT_NE(vbo->GetVertexBufferName(0), 0u);
    EXPECT_EQ(vbo->GetVertexBufferName(1), 0u);
    EXPECT_EQ(vbo->GetVertexBufferName(2), 0u);
}

TEST_F(GLES2VBOTest, LostBuffersAreNotDrawnUntilUploadedAgain)
{
    for (bool clientMemory : {false, true})
    {
        SCOPED_TRACE(clientMemory);
        Profile(clientMemory, clientMemory);
        auto vertices = Quad(-1, -1, 1, 1, kRed);
        auto vbo = MakeQuads(vertices, kStreamModeDynamic, true);
        EXPECT_FALSE(vbo->IsVertexBufferLost());
        // Being lost applies to data in client memory too: both flags are raised and draws stop
        // although no GL buffer was involved. The caller sees one rule for every placement, which
        // is to upload both kinds of data again.
        vbo->MarkBuffersLost();
        EXPECT_TRUE(vbo->IsVertexBufferLost());
        EXPECT_TRUE(vbo->IsIndexBufferLost());
        {
            // The recorder lives only in this block, so it sees the refused draw and none of the
            // later uploads.
            GLTest::GLCallRecorder recorder;
            vbo->Draw(m_Program->Channels(), 0, 6, kPrimitiveTriangles, 0, 4);
            EXPECT_EQ(recorder.Count("glDrawElements"), 0u);
        }
        // Vertices and indices recover separately; each upload clears only its own flag, and the
        // draw needs both.
        vbo->UpdateVertexData(ColoredLayout(vertices));
        EXPECT_FALSE(vbo->IsVertexBufferLost());
        const std::vector<uint16_t> indices = QuadTriangleIndices(1);
        vbo->UpdateIndexData({indices.data(), 6});
        EXPECT_FALSE(vbo->IsIndexBufferLost());
        Clear();
        vbo->Draw(m_Program->Channels(), 0, 6, kPrimitiveTriangles, 0, 4);
        EXPECT_EQ(Pixel(32, 32), kRed);
    }
}

TEST_F(GLES2VBOTest, RecreateRebuildsFromTheCopyAndLeavesCopylessBuffersLost)
{
    auto dynamic = MakeQuads(Quad(-1, -1, 1, 1, kBlue), kStreamModeDynamic);
    auto fixed = MakeQuads(Quad(-1, -1, 1, 1, kRed), kStreamModeNoAccess);
    // Recreate can restore only what has a CPU copy. The dynamic buffer kept its vertices, the
    // no-access one did not and stays lost until its owner uploads them again. Its indices do come
    // back, so a static buffer still keeps a copy of those.
    dynamic->Recreate();
    fixed->Recreate();
    EXPECT_FALSE(dynamic->IsVertexBufferLost());
    EXPECT_FALSE(dynamic->IsIndexBufferLost());
    EXPECT_TRUE(fixed->IsVertexBufferLost());
    EXPECT_FALSE(fixed->IsIndexBufferLost());
    Clear();
    // The lost buffer is drawn first, onto a cleared target, so its missing draw shows as kClear.
    // In the other order the blue quad would hide whether it painted anything.
    fixed->Draw(m_Program->Channels(), 0, 6, kPrimitiveTriangles, 0, 4);
    EXPECT_EQ(Pixel(32, 32), kClear);
    dynamic->Draw(m_Program->Channels(), 0, 6, kPrimitiveTriangles, 0, 4);
    EXPECT_EQ(Pixel(32, 32), kBlue);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GLES2VBOTest, AttributeArraysChangeOnlyWhenTheirStateChanges)
{
    // The first block counts on no arrays being enabled yet, which is why it expects exactly two
    // enable calls, for position and colour. The blocks after it depend on the state the one
    // before left, so their order matters.
    auto vbo = MakeQuads(Quad(-1, -1, 1, 1, kRed), kStreamModeNoAccess);
    {
        GLTest::GLCallRecorder recorder;
        vbo->Draw(m_Program->Channels(), 0, 6, kPrimitiveTriangles, 0, 4);
        EXPECT_EQ(recorder.Count("glEnableVertexAttribArray"), 2u);
        EXPECT_EQ(GetEnabledVertexAttributesGLES20(), 0x3u);
    }
    {
        GLTest::GLCallRecorder recorder;
        vbo->Draw(m_Program->Channels(), 0, 6, kPrimitiveTriangles, 0, 4);
        EXPECT_EQ(recorder.Count("glEnableVertexAttribArray"), 0u);
        EXPECT_EQ(recorder.Count("glDisableVertexAttribArray"), 0u);
    }
    ColorProgram white(false);
    ASSERT_TRUE(white.ok());
    white.Use();
    {
        GLTest::GLCallRecorder recorder;
        vbo->Draw(white.Channels(), 0, 6, kPrimitiveTriangles, 0, 4);
        EXPECT_EQ(recorder.Count("glEnableVertexAttribArray"), 0u);
        // The extra argument narrows the count to calls whose first argument is location 1, the
        // colour. Together with the total below it proves that the colour array was turned off and
        // no other was touched.
        EXPECT_EQ(recorder.Count("glDisableVertexAttribArray", 1), 1u);
        EXPECT_EQ(recorder.Count("glDisableVertexAttribArray"), 1u);
        EXPECT_EQ(GetEnabledVertexAttributesGLES20(), 0x1u);
        EXPECT_FALSE(m_Hooks.lastHasColor);
    }
    {
        GLTest::GLCallRecorder recorder;
        ResetVertexAttributesGLES20();
        // The reset does not trust the remembered mask: it disables each location up to the
        // context's limit, although only location 0 was on at this point. The mask is zero
        // afterwards.
        EXPECT_EQ(recorder.Count("glDisableVertexAttribArray"), size_t(GetGraphicsCaps().gles.maxAttributes));
        EXPECT_EQ(GetEnabledVertexAttributesGLES20(), 0u);
    }
}

TEST_F(GLES2VBOTest, MissingAndUndrawableChannelsAreNotBound)
{
    // Positions only, while the program also reads colour.
    std::vector<float> positions = {-1, -1, 0, 1, -1, 0, 1, 1, 0, -1, 1, 0};
    VertexBufferData data;
    data.channels[kShaderChannelVertex] = {0, 0, kChannelFormatFloat, 3};
    data.streams[0] = {1u << kShaderChannelVertex, 0, 12};
    data.buffer = reinterpret_cast<const uint8_t*>(positions.data());
    data.bufferSize = positions.size() * 4;
    data.vertexCount = 4;
    GLES2VBO vbo;
    // The layout has no colour channel at all, so the program's colour input finds nothing to
    // read. Only the position's array may be on; enabling the colour without a source would make
    // GL read through a stale pointer.
    vbo.UpdateVertexData(data);
    const std::vector<uint16_t> indices = QuadTriangleIndices(1);
    vbo.UpdateIndexData({indices.data(), 6});
    vbo.Draw(m_Program->Channels(), 0, 6, kPrimitiveTriangles, 0, 4);
    EXPECT_EQ(GetEnabledVertexAttributesGLES20(), 0x1u);

    // A colour channel of an unknown format is reported and left unbound.
    auto vertices = Quad(-1, -1, 1, 1, kRed);
    VertexBufferData odd = ColoredLayout(vertices);
    odd.channels[kShaderChannelColor].format = 7;
    GLES2VBO oddVbo;
    oddVbo.UpdateVertexData(odd);
    oddVbo.UpdateIndexData({indices.data(), 6});
    LogCapture log;
    oddVbo.Draw(m_Program->Channels(), 0, 6, kPrimitiveTriangles, 0, 4);
    EXPECT_NE(log.Text().find("Vertex channel has invalid type for GLES"), std::string::npos);
    // A bad format costs only its own channel: the position is still bound, and no GL error comes
    // of it.
    EXPECT_EQ(GetEnabledVertexAttributesGLES20(), 0x1u);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GLES2VBOTest, GLBuffersAreTrackedAsGpuMemoryUntilDeleted)
{
    // Other allocations may be alive at this point, so the checks use the difference from this
    // baseline and not absolute totals.
    const size_t before = GetExternalAllocationTotal();
    {
        auto vbo = MakeQuads(LeftHalfQuads(4, kRed), kStreamModeDynamic);
        // Three ring buffers of 256 bytes and 48 bytes of indices.
        EXPECT_EQ(GetExternalAllocationTotal() - before, 3 * 256u + 48u);
        vbo->UpdateVertexData(ColoredLayout(LeftHalfQuads(8, kRed)));
        // Eight quads are 32 vertices of 16 bytes, 512 bytes for each of the three buffers. The
        // old 256-byte sizes must be gone from the total, while the 48 bytes of indices stay as
        // they were.
        EXPECT_EQ(GetExternalAllocationTotal() - before, 3 * 512u + 48u);
        GLTest::GLCallRecorder recorder;
        vbo->UpdateVertexData(ColoredLayout(LeftHalfQuads(8, kGreen)));
        // Same size: refilled in place.
        EXPECT_EQ(recorder.Count("glBufferSubData"), 3u);
        EXPECT_EQ(recorder.Count("glBufferData"), 0u);
        vbo->MarkBuffersLost();
        // Marking the buffers lost takes their memory out of the tracker at once, indices
        // included. That is why the next upload brings back only the vertex part, without the 48
        // bytes.
        EXPECT_EQ(GetExternalAllocationTotal(), before);
        vbo->UpdateVertexData(ColoredLayout(LeftHalfQuads(8, kGreen)));
        EXPECT_EQ(GetExternalAllocationTotal() - before, 3 * 512u);
    }
    EXPECT_EQ(GetExternalAllocationTotal(), before);
}

// One vertex channel of each format, fed to every attribute location kind:
// the GL type, component count and normalisation glVertexAttribPointer gets.
TEST_F(GLES2VBOTest, ChannelFormatsReachGLWithTheirTypeComponentsAndNormalisation)
{
    // The channel is the mesh's side and the input the program's side of the binding. Whether
    // values are normalised follows the input as well as the format: bytes are left as they are
    // for a position but normalised for a normal or a texture coordinate. A packed colour of
    // dimension 1 reaches GL as four components.
    const struct
    {
        int channel;
        int input;
        int format;
        int dimension;
        unsigned type;
        int components;
        bool normalized;
    } cases[] = {
        {kShaderChannelVertex, kVertexCompVertex, kChannelFormatFloat, 3, GL_FLOAT, 3, false},
        {kShaderChannelVertex, kVertexCompVertex, kChannelFormatByte, 4, GL_BYTE, 4, false},
        {kShaderChannelColor, kVertexCompColor, kChannelFormatColor, 1, GL_UNSIGNED_BYTE, 4, true},
        {kShaderChannelColor, kVertexCompColor, kChannelFormatFloat, 4, GL_FLOAT, 4, true},
        {kShaderChannelNormal, kVertexCompNormal, kChannelFormatByte, 3, GL_BYTE, 3, true},
        {kShaderChannelNormal, kVertexCompNormal, kChannelFormatFloat16, 3, 0x8D61, 3, false},
        {kShaderChannelTexCoord0, kVertexCompTexCoord0, kChannelFormatByte, 2, GL_BYTE, 2, true},
        {kShaderChannelTexCoord1, kVertexCompTexCoord0 + 1, kChannelFormatFloat, 2, GL_FLOAT, 2, false},
        {kShaderChannelTangent, kVertexCompTexCoord0 + 2, kChannelFormatFloat16, 4, 0x8D61, 4, false},
    };
    const int kLocations[] = {0, 1, 2};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.channel * 10 + c.format);
        // Sixteen bytes for each vertex are enough for the widest row, four floats, so one block
        // and one stride serve all the formats. The contents may be zero because only the
        // arguments of the GL call are compared.
        std::vector<uint8_t> bytes(4 * 16, 0);
        VertexBufferData data;
        data.channels[c.channel] = {0, 0, uint8_t(c.format), uint8_t(c.dimension)};
        data.streams[0] = {1u << c.channel, 0, 16};
        data.buffer = bytes.data();
        data.bufferSize = bytes.size();
        data.vertexCount = 4;
        GLES2VBO vbo;
        vbo.UpdateVertexData(data);
        const std::vector<uint16_t> indices = QuadTriangleIndices(1);
        vbo.UpdateIndexData({indices.data(), 6});
        VertexChannelMap channels;
        channels.Bind(c.channel, c.input);
        GLTest::GLCallRecorder recorder;
        vbo.Draw(channels, 0, 6, kPrimitiveTriangles, 0, 4);
        // Position, colour and normal have inputs 1 to 3 and take locations 0 to 2; texture
        // coordinates follow from location 3. The tangent row binds to kVertexCompTexCoord0 + 2
        // and so must arrive at location 5.
        const int location = c.input >= kVertexCompTexCoord0 ? 3 + c.input - kVertexCompTexCoord0 : kLocations[c.input - 1];
        ASSERT_EQ(recorder.Count("glVertexAttribPointer"), 1u) << recorder.Dump();
        // The recorder also holds the buffer binding, enabling and draw calls, so the one pointer
        // call has to be picked out by name. Arguments are recorded as doubles, hence the casts.
        for (const GLTest::GLCall& call : recorder.Calls())
        {
            if (std::strcmp(call.function, "glVertexAttribPointer") != 0)
                continue;
            EXPECT_EQ(call.args[0], double(location));
            EXPECT_EQ(call.args[1], double(c.components));
            EXPECT_EQ(call.args[2], double(c.type));
            EXPECT_EQ(call.args[3], c.normalized ? 1.0 : 0.0);
            EXPECT_EQ(call.args[4], 16.0);
        }
        EXPECT_EQ(GetEnabledVertexAttributesGLES20(), 1u << location);
    }
}

// Texture units that generate coordinates from positions or normals get
// their attribute location fed from channel 0 or 1.
class TexGenHooks : public VBODeviceHooks
{
public:
    // Bit n of each mask stands for texture unit n, whose coordinates go to attribute location 3 +
    // n. The two "any" questions are answered from the same masks, so they cannot disagree with
    // the answers for single units.
    uint32_t positionUnits = 0;
    uint32_t normalUnits = 0;
    bool AnyTexUnitNeedsPosition() const override { return positionUnits != 0; }
    bool TexUnitNeedsPosition(int unit) const override { return (positionUnits >> unit) & 1; }
    bool AnyTexUnitNeedsNormal() const override { return normalUnits != 0; }
    bool TexUnitNeedsNormal(int unit) const override { return (normalUnits >> unit) & 1; }
};

TEST_F(GLES2VBOTest, GeneratedTextureCoordinatesAreFedFromPositionsAndNormals)
{
    TexGenHooks hooks;
    hooks.positionUnits = (1u << 0) | (1u << 2);
    hooks.normalUnits = 1u << 1;
    SetVBODeviceHooks(&hooks);
    // The masks below are compared exactly, so the arrays are reset through the new hooks before
    // their first draw.
    hooks.ResetVertexAttributes(16);
    std::vector<float> vertices(4 * 6, 0.0f);
    VertexBufferData data;
    data.channels[kShaderChannelVertex] = {0, 0, kChannelFormatFloat, 3};
    data.channels[kShaderChannelNormal] = {0, 12, kChannelFormatFloat, 3};
    // Each vertex is six floats: the position at byte 0, the normal at byte 12, a stride of 24.
    data.streams[0] = {(1u << kShaderChannelVertex) | (1u << kShaderChannelNormal), 0, 24};
    data.buffer = reinterpret_cast<const uint8_t*>(vertices.data());
    data.bufferSize = vertices.size() * 4;
    data.vertexCount = 4;
    GLES2VBO vbo;
    vbo.UpdateVertexData(data);
    const std::vector<uint16_t> indices = QuadTriangleIndices(1);
    vbo.UpdateIndexData({indices.data(), 6});

    VertexChannelMap channels;
    channels.Bind(kShaderChannelVertex, kVertexCompVertex);
    channels.Bind(kShaderChannelNormal, kVertexCompNormal);
    vbo.Draw(channels, 0, 6, kPrimitiveTriangles, 0, 4);
    // Position 0, normal 2, units 0 and 2 from positions (3, 5), unit 1 from
    // normals (4).
    EXPECT_EQ(hooks.GetEnabledVertexAttributes(), (1u << 0) | (1u << 2) | (1u << 3) | (1u << 4) | (1u << 5));

    // Without the normal channel among the program's needs, no unit is fed
    // from normals.
    VertexChannelMap positionsOnly;
    positionsOnly.Bind(kShaderChannelVertex, kVertexCompVertex);
    vbo.Draw(positionsOnly, 0, 6, kPrimitiveTriangles, 0, 4);
    // Unit 1 still asks for normals here, but the channel map no longer offers them, so locations
    // 2 and 4 both go off. Units 0 and 2 keep their feed from the positions.
    EXPECT_EQ(hooks.GetEnabledVertexAttributes(), (1u << 0) | (1u << 3) | (1u << 5));
    hooks.ResetVertexAttributes(16);
    // The hooks object lives on this function's stack, so the fixture's hooks have to be installed
    // again before it goes out of scope. The reset comes first, while the hooks that turned the
    // arrays on are still the current ones.
    SetVBODeviceHooks(&m_Hooks);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
} // namespace GLES2VBOTestsDetail

namespace GLES2VBODeviceTestsDetail
{
using namespace VertexBufferTest;

// With the ES 2.0 device installed the buffers go through its state cache,
// its pending render target and its frame statistics.
class GLES2VBOOnDeviceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Kept first, so TearDown restores it even when set-up stops early.
        m_DetectedClientMemory = GetGraphicsCaps().gles.dynamicGeometryFromClientMemory;
        // The device is fetched only after the set-up has succeeded, and the program needs a
        // working context to be built in, so the order of these checks matters.
        ASSERT_TRUE(m_Setup.ok());
        m_Device = m_Setup.device();
        m_Program = std::make_unique<ColorProgram>();
        ASSERT_TRUE(m_Program->ok());
        // The vertices are forced into GL buffers so that the cache's bound buffer names can be
        // compared; client memory is switched on only by the test that wants it.
        GetGraphicsCaps().gles.dynamicGeometryFromClientMemory = false;
    }

    // The capabilities outlive the fixture: later tests in this process must
    // see the placement the context detected, not this fixture's choice.
    void TearDown() override { GetGraphicsCaps().gles.dynamicGeometryFromClientMemory = m_DetectedClientMemory; }

    // This is declared before the program so that it is destroyed after it: members go in reverse
    // order, and the program needs the device's context to still be there when it is deleted.
    GLES20DeviceTest::DeviceOnTarget m_Setup{64};
    std::unique_ptr<ColorProgram> m_Program;
    GfxDeviceGLES20* m_Device = nullptr;
    bool m_DetectedClientMemory = false;
};

TEST_F(GLES2VBOOnDeviceTest, DrawsThroughTheDeviceCacheAndAfterItsInvalidation)
{
    StateCacheGLES20& cache = m_Device->GetStateCache();
    m_Device->GetFrameStats().ResetCounters();
    auto vbo = std::make_unique<GLES2VBO>();
    vbo->SetVertexStreamMode(0, kStreamModeDynamic);
    vbo->UpdateVertexData(ColoredLayout(Quad(-1, -1, 1, 1, 0xFF0000FF)));
    const std::vector<uint16_t> indices = QuadTriangleIndices(1);
    vbo->UpdateIndexData({indices.data(), 6});
    // One upload is counted for each of the three ring buffers. The index figure is in bytes: six
    // indices of two bytes each.
    EXPECT_EQ(m_Device->GetFrameStats().vertexUploads, 3);
    EXPECT_EQ(m_Device->GetFrameStats().indexUploadBytes, 12);

    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        m_Device->BeginFrame();
        m_Device->SetViewport(0, 0, 64, 64);
        const float black[4] = {0, 0, 0, 1};
        m_Device->Clear(kGfxClearColor, black, 1.0f, 0);
        m_Program->Use();
        vbo->Draw(m_Program->Channels(), 0, 6, kPrimitiveTriangles, 0, 4);
        EXPECT_EQ(cache.GetEnabledVertexAttribs(), 0x3u);
        // Nothing is mapped in this test, so the ring stays at slot 0 and that name must be the
        // bound one. The comparison would catch a buffer bound by a direct GL call that bypassed
        // the cache.
        EXPECT_EQ(cache.GetBoundArrayBuffer(), int(vbo->GetVertexBufferName(0)));
        EXPECT_EQ(cache.GetBoundElementBuffer(), int(vbo->GetIndexBufferName()));
        EXPECT_EQ(GLTest::PixelAt(m_Setup.target().Read(), 32, 32), 0xFF0000FFu);
        m_Device->EndFrame();
        // Invalidation disables every array behind the buffers' back; the
        // next draw must enable them again.
        m_Device->InvalidateState();
    }
    // The counters run on across both frames: two draws of four vertices each.
    EXPECT_EQ(m_Device->GetFrameStats().drawCalls, 2);
    EXPECT_EQ(m_Device->GetFrameStats().vertices, 8);

    // This draw binds both buffers again after the last invalidation, so the destructor has
    // something to clear. GL unbinds a deleted buffer and may hand out its name again; a cache
    // that still held the old name would then skip a bind that is needed.
    vbo->Draw(m_Program->Channels(), 0, 6, kPrimitiveTriangles, 0, 4);
    vbo.reset();
    EXPECT_EQ(cache.GetBoundArrayBuffer(), 0);
    EXPECT_EQ(cache.GetBoundElementBuffer(), 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
// The device's own hooks answer for the texture units at every draw: arrays
// remembered from a draw without generated coordinates are not reused once a
// unit generates them from positions, nor kept after it stops.
TEST_F(GLES2VBOOnDeviceTest, TextureUnitsThatStartOrStopGeneratingCoordinatesChangeTheNextDrawsArrays)
{
    StateCacheGLES20& cache = m_Device->GetStateCache();
    auto vbo = std::make_unique<GLES2VBO>();
    vbo->UpdateVertexData(ColoredLayout(Quad(-1, -1, 1, 1, 0xFF0000FF)));
    const std::vector<uint16_t> indices = QuadTriangleIndices(1);
    vbo->UpdateIndexData({indices.data(), 6});
    m_Program->Use();
    // Each mask has one bit for a texture unit. Unit 0 adds location 3 and unit 2 location 5 to
    // the position and colour arrays, so the expected masks are 0x3, 0xB, 0x23 and 0x3 again.
    // Going from unit 0 to unit 2 also checks that the earlier extra array is turned off.
    const uint32_t needs[] = {0u, 1u << 0, 1u << 2, 0u};
    const uint32_t expected[] = {0x3u, 0x3u | (1u << 3), 0x3u | (1u << 5), 0x3u};
    for (int step = 0; step < 4; ++step)
    {
        SCOPED_TRACE(step);
        // The mask changes with no upload and no new program, so the buffer can learn of it only
        // by asking the hooks at the draw.
        cache.texGenNeedsPositions = needs[step];
        // Twice: the second draw is the one that may reuse remembered arrays.
        for (int draw = 0; draw < 2; ++draw)
        {
            vbo->Draw(m_Program->Channels(), 0, 6, kPrimitiveTriangles, 0, 4);
            EXPECT_EQ(cache.GetEnabledVertexAttribs(), expected[step]) << "draw " << draw;
        }
    }
    cache.texGenNeedsPositions = 0;
    m_Device->InvalidateState();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Meshes drawn from client memory through the device's own hooks, each
// rewritten through its map every frame: two of one layout drawn back to back
// reuse one set of arrays, yet each draw must read its own vertices, and each
// counts in both sets of statistics.
TEST_F(GLES2VBOOnDeviceTest, ClientMemoryMeshesRewrittenEachFrameDrawTheirOwnVertices)
{
    GfxCapsGLES& gles = GetGraphicsCaps().gles;
    // The fixture restores the vertex placement; the index one is kept here.
    struct RestoreIndexPlacement
    {
        GfxCapsGLES& gles;
        bool detected;
        // Restoring in a destructor covers the fatal checks below too, since a failed ASSERT
        // returns from the test early.
        ~RestoreIndexPlacement() { gles.dynamicGeometryFromClientMemoryIndices = detected; }
    } restore{gles, gles.dynamicGeometryFromClientMemoryIndices};
    gles.dynamicGeometryFromClientMemory = true;
    gles.dynamicGeometryFromClientMemoryIndices = true;
    const std::vector<uint16_t> indices = QuadTriangleIndices(1);
    std::unique_ptr<GLES2VBO> meshes[2];
    for (std::unique_ptr<GLES2VBO>& mesh : meshes)
    {
        mesh = std::make_unique<GLES2VBO>();
        mesh->SetVertexStreamMode(0, kStreamModeDynamic);
        mesh->SetIndicesDynamic(true);
        mesh->UpdateVertexData(ColoredLayout(Quad(-1, -1, 1, 1, 0xFFFFFFFF)));
        mesh->UpdateIndexData({indices.data(), 6});
        // If a mesh landed in a GL buffer the pixels could still be right, but the test would no
        // longer cover client memory, so it stops here.
        ASSERT_FALSE(mesh->AreVerticesInBuffer());
        ASSERT_FALSE(mesh->AreIndicesInBuffer());
    }
    const uint32_t kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kBlue = 0x0000FFFF;
    // Per frame: the first mesh's half and colour, then the second's.
    const struct { bool firstLeft; uint32_t first; uint32_t second; } frames[] = {
        {true, kRed, kGreen},
        {false, kBlue, kRed},
        {true, kGreen, kBlue},
    };
    VBODrawStats& hookStats = GetVBODeviceHooks().GetStats();
    // The hooks' own counter is not reset here, so its value is kept and the difference is checked
    // at the end. The device's frame statistics are cleared instead.
    const uint64_t hookDrawsBefore = hookStats.drawCalls;
    m_Device->GetFrameStats().ResetCounters();
    for (const auto& frame : frames)
    {
        SCOPED_TRACE(frame.first);
        m_Device->BeginFrame();
        m_Device->SetViewport(0, 0, 64, 64);
        const float black[4] = {0, 0, 0, 1};
        m_Device->Clear(kGfxClearColor, black, 1.0f, 0);
        m_Program->Use();
        for (int m = 0; m < 2; ++m)
        {
            // The first mesh follows the flag and the second takes the other half. In the second
            // frame firstLeft is false, so mesh 0 gives true == false and goes right, while mesh 1
            // gives false == false and goes left.
            const bool left = (m == 0) == frame.firstLeft;
            const std::vector<ColoredVertex> quad = Quad(left ? -1.0f : 0.0f, -1, left ? 0.0f : 1.0f, 1, m == 0 ? frame.first : frame.second);
            VertexStreamData out;
            ASSERT_TRUE(meshes[m]->MapVertexStream(out, 0));
            std::memcpy(out.buffer, quad.data(), quad.size() * sizeof(ColoredVertex));
            meshes[m]->UnmapVertexStream(0);
            meshes[m]->Draw(m_Program->Channels(), 0, 6, kPrimitiveTriangles, 0, 4);
        }
        // The target is read after both draws, so the second mesh must not have disturbed what the
        // first one painted.
        const auto pixels = m_Setup.target().Read();
        EXPECT_EQ(GLTest::PixelAt(pixels, 16, 32), frame.firstLeft ? frame.first : frame.second);
        EXPECT_EQ(GLTest::PixelAt(pixels, 48, 32), frame.firstLeft ? frame.second : frame.first);
        m_Device->EndFrame();
    }
    // Three frames of two meshes make six draws, each of two triangles and four vertices.
    EXPECT_EQ(m_Device->GetFrameStats().drawCalls, 6);
    EXPECT_EQ(m_Device->GetFrameStats().triangles, 12);
    EXPECT_EQ(m_Device->GetFrameStats().vertices, 24);
    EXPECT_EQ(hookStats.drawCalls - hookDrawsBefore, 6u);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// A draw whose state is unchanged skips the program binding's work, so every
// change a draw reads must reach the next one: the constant colour and the
// world matrix set between two otherwise equal fixed-function draws.
TEST_F(GLES2VBOOnDeviceTest, StateSetBetweenTwoEqualDrawsReachesTheSecond)
{
    auto vbo = std::make_unique<GLES2VBO>();
    vbo->UpdateVertexData(ColoredLayout(Quad(-1, -1, 0, 1, 0xFFFFFFFF)));
    const std::vector<uint16_t> indices = QuadTriangleIndices(1);
    vbo->UpdateIndexData({indices.data(), 6});
    // Positions only: the fixed-function program draws the constant colour.
    VertexChannelMap positions;
    // The white colours are in the buffer but not in this map, so they stay unread and the quad
    // takes the device's constant colour.
    positions.Bind(kShaderChannelVertex, kVertexCompVertex);
    Matrix4x4f identity;
    identity.SetIdentity();
    const float red[4] = {1, 0, 0, 1}, green[4] = {0, 1, 0, 1};
    const uint32_t kRed = 0xFF0000FF, kGreen = 0x00FF00FF;
    // The quad covers the left half. The colour case looks at the same spot again, while the
    // matrix case moves the quad one unit right, from -1..0 to 0..1, and looks at x = 48, where
    // nothing had been painted before.
    const struct
    {
        const char* name;
        bool colour;
        bool move;
        int x;
        uint32_t expected;
    } cases[] = {
        {"constant colour", true, false, 16, kGreen},
        {"world matrix", false, true, 48, kRed},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Device->BeginFrame();
        m_Device->SetViewport(0, 0, 64, 64);
        // All the matrices are set back to identity in each case, so positions are clip
        // coordinates and the last case's changes do not carry over.
        m_Device->SetProjectionMatrix(identity);
        m_Device->SetViewMatrix(identity.GetPtr());
        m_Device->SetWorldMatrix(identity.GetPtr());
        m_Device->SetColor(red);
        const float black[4] = {0, 0, 0, 1};
        m_Device->Clear(kGfxClearColor, black, 1.0f, 0);
        // Twice unchanged, so the second finds nothing to do.
        for (int draw = 0; draw < 2; ++draw)
            vbo->Draw(positions, 0, 6, kPrimitiveTriangles, 0, 4);
        // This must hold before the change means anything: it proves that the first two draws
        // painted the left half in the old colour and at the old place.
        ASSERT_EQ(GLTest::PixelAt(m_Setup.target().Read(), 16, 32), kRed);
        if (c.colour)
            m_Device->SetColor(green);
        if (c.move)
        {
            Matrix4x4f right;
            right.SetIdentity();
            // Element 12 is the x translation of a column-major matrix.
            right[12] = 1.0f;
            m_Device->SetWorldMatrix(right.GetPtr());
        }
        vbo->Draw(positions, 0, 6, kPrimitiveTriangles, 0, 4);
        EXPECT_EQ(GLTest::PixelAt(m_Setup.target().Read(), c.x, 32), c.expected);
        m_Device->EndFrame();
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GLES2VBOOnDeviceTest, RegisteredBuffersAreMarkedLostByTheDevice)
{
    // Counts are compared with this baseline because the device may already have buffers
    // registered.
    const int before = m_Device->GetRegisteredVBOCount();
    // The buffer comes back as a plain pointer that the test owns. Registration lets the device
    // reach it but does not make the device its owner, so it is deleted by hand below.
    GLES2VBO* vbo = CreateGLES2VBO(*m_Device);
    EXPECT_EQ(vbo->GetRegisteredDevice(), m_Device);
    EXPECT_EQ(m_Device->GetRegisteredVBOCount(), before + 1);
    vbo->UpdateVertexData(ColoredLayout(Quad(-1, -1, 1, 1, 0xFF0000FF)));
    const std::vector<uint16_t> indices = QuadTriangleIndices(1);
    vbo->UpdateIndexData({indices.data(), 6});
    m_Device->MarkAllVBOsLost();
    EXPECT_TRUE(vbo->IsVertexBufferLost());
    EXPECT_TRUE(vbo->IsIndexBufferLost());
    // The destructor has to take the buffer off the device's list even when it has been marked
    // lost; otherwise the device would later walk over a dangling pointer.
    delete vbo;
    EXPECT_EQ(m_Device->GetRegisteredVBOCount(), before);
}
} // namespace GLES2VBODeviceTestsDetail
