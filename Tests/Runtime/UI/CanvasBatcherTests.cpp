// Batching canvas draw items into meshes: runs cut by material, texture and
// placeholders; meshes split before 65536 vertices with the error for a run
// that alone exceeds the limit; the builder's 60-byte vertices coloured in
// gamma and linear space with canvas and group alpha; index patterns; and the
// stencil copies a renderer's material gets.
#include "Runtime/Core/Math/ScalarMath.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/VertexBuffers/VertexData.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Textures/Texture.h"
#include "Runtime/UI/CanvasBatcher.h"
#include "Runtime/UI/CanvasStencilMaterials.h"
#include "Tests/Runtime/UI/Support/CanvasTestSupport.h"

#include <algorithm>
#include <vector>

namespace
{
// Feeds hand-built draw items straight to the batching functions, with no canvas in between, and
// reads the results back from a map of mesh records. Some tests let BatchCanvasDrawItems do the
// whole job; others collect runs, fetch a record, ensure its mesh and build it, in that order, to
// look at one step. The fixture's pool owns the vertices that items only point to, and the map is
// emptied between cases so that one case does not see the meshes of another. The stencil test
// stands apart and works on materials alone.
class CanvasBatcher : public CanvasTest::Fixture
{
protected:
    void TearDown() override
    {
        DestroyBatchMeshes(m_Meshes);
        // The colour space is set through a global function, not a fixture member, so it goes back
        // to 0 (gamma) here for the tests that follow.
        SetActiveColorSpace(0);
        CanvasTest::Fixture::TearDown();
    }

    // An item of `count` vertices taken from the shared pool, at a rect.
    CanvasDrawItem Item(int material, int count, float x, float y = 0.0f, float size = 10.0f)
    {
        // Filling the pool to 70000 vertices on first use keeps the pointers in earlier items
        // valid: a later item of up to 70000 finds the pool big enough and does not refill it. A
        // larger count clears and refills the pool, so such an item must be made before any others
        // that are still in use.
        if (m_Pool.size() < size_t(count))
        {
            m_Pool.clear();
            while (m_Pool.size() < size_t(std::max(count, 70000)))
                CanvasTest::Quad(m_Pool, 0, 0, 1, 1);
        }
        CanvasDrawItem item;
        item.material = material;
        item.matrix.SetIdentity();
        item.vertices = m_Pool.data();
        item.vertexCount = count;
        // The rect is set by hand and does not enclose the vertices, which are unit quads at the
        // origin. Tests place items through the rect alone.
        item.rect.x = x;
        item.rect.y = y;
        item.rect.width = size;
        item.rect.height = size;
        return item;
    }

    CanvasDrawItem Placeholder(float x, float y = 0.0f)
    {
        CanvasDrawItem item;
        // The non-zero nestedCanvas marks the item as a placeholder; its material and vertices
        // keep their defaults.
        item.nestedCanvas = 1;
        item.rect.x = x;
        item.rect.y = y;
        item.rect.width = 10;
        item.rect.height = 10;
        return item;
    }

    // Per mesh index: the vertex count and the sub-mesh count of each mesh.
    std::vector<std::pair<int, int>> Shape()
    {
        std::vector<std::pair<int, int>> shape;
        // Records without a mesh are skipped, so the result counts meshes, not map entries.
        for (const auto& entry : m_Meshes)
            if (entry.second.mesh != nullptr)
                shape.push_back({int(entry.second.mesh->GetVertexCount()), entry.second.mesh->GetSubMeshCount()});
        return shape;
    }

    std::vector<UIVertex> m_Pool;
    CanvasBatchMeshMap m_Meshes;
};

struct SplitCase
{
    const char* name;
    // Each entry becomes one item with a material of its own, and so one run.
    std::vector<int> runVertices;
    std::vector<std::pair<int, int>> shape;
    bool logsError;
};
}

TEST_F(CanvasBatcher, RunsArePackedIntoMeshesBelowTheVertexLimit)
{
    // The limit is tested from both sides: 40000 + 25535 = 65535 still shares a mesh as two
    // sub-meshes, while one vertex more opens a second mesh. The run of 70000 fits nowhere, so two
    // meshes without vertices or sub-meshes are expected along with the error.
    const SplitCase cases[] = {
        {"40000 + 30000 split", {40000, 30000}, {{40000, 1}, {30000, 1}}, false},
        {"65535 fits one mesh", {40000, 25535}, {{65535, 2}}, false},
        {"65536 splits", {40000, 25536}, {{40000, 1}, {25536, 1}}, false},
        {"a run of 70000 leaves both meshes empty", {70000}, {{0, 0}, {0, 0}}, true},
    };
    for (const SplitCase& c : cases)
    {
        CanvasTest::Errors().clear();
        std::vector<CanvasDrawItem> items;
        // Materials start at 1 because 0 counts as no material. Different materials keep
        // neighbouring items from merging, and rects 10 wide at steps of 100 do not overlap.
        for (size_t i = 0; i < c.runVertices.size(); ++i)
            items.push_back(Item(int(i) + 1, c.runVertices[i], float(i) * 100.0f));
        BatchCanvasDrawItems(items.data(), int(items.size()), 1.0f, m_Meshes);
        EXPECT_EQ(Shape(), c.shape) << c.name;
        const std::vector<std::string> expected =
            c.logsError ? std::vector<std::string>{"Canvas element contains more than 65535 vertices. This is not supported"}
                        : std::vector<std::string>{};
        EXPECT_EQ(CanvasTest::Errors(), expected) << c.name;
        // A second mesh left over from a split case would show up in the next case's shape.
        DestroyBatchMeshes(m_Meshes);
    }
}

TEST_F(CanvasBatcher, RunsSplitAtPlaceholdersTexturesAndMaterials)
{
    // A, then a nested canvas over it, then an item like A over the nested
    // canvas: three runs, the second item drawn after the nested canvas.
    std::vector<CanvasDrawItem> items = {Item(1, 4, 0), Placeholder(5), Item(1, 4, 10)};
    BatchCanvasDrawItems(items.data(), 3, 1.0f, m_Meshes);
    // Stops the test on a wrong count, as the lines below dereference the mesh of record 0.
    ASSERT_EQ(m_Meshes.size(), 1u);
    const CanvasBatchMesh& record = m_Meshes[0];
    EXPECT_EQ(record.mesh->GetSubMeshCount(), 3);
    // The placeholder keeps a sub-mesh slot of its own, so sub-mesh indices still follow the draw
    // order around the nested canvas. The slot has no property block, no indices and an empty box.
    EXPECT_EQ(std::vector<uint8_t>(record.nestedFlags.begin(), record.nestedFlags.end()), (std::vector<uint8_t>{0, 1, 0}));
    EXPECT_EQ(record.propertyBlocks[1], nullptr);
    EXPECT_EQ(record.mesh->GetSubMesh(1).indexCount, 0u);
    EXPECT_EQ(record.mesh->GetSubMesh(1).localAABB.extent.x, 0.0f);

    // One material, two textures: two runs.
    DestroyBatchMeshes(m_Meshes);
    std::vector<CanvasDrawItem> textured = {Item(1, 4, 0), Item(1, 4, 100)};
    // Material and depth are equal here and the rects are apart, so only the texture can cut the
    // run.
    textured[0].texture = 11;
    textured[1].texture = 12;
    BatchCanvasDrawItems(textured.data(), 2, 1.0f, m_Meshes);
    EXPECT_EQ(m_Meshes[0].mesh->GetSubMeshCount(), 2);

    // Nothing to draw: one empty "BatchedMesh".
    DestroyBatchMeshes(m_Meshes);
    // A null array is valid input when the count is 0, and record 0 still gets a mesh.
    BatchCanvasDrawItems(nullptr, 0, 1.0f, m_Meshes);
    ASSERT_EQ(m_Meshes.size(), 1u);
    EXPECT_STREQ(m_Meshes[0].mesh->GetName(), "BatchedMesh");
    EXPECT_EQ(m_Meshes[0].mesh->GetHideFlags(), 13);
    EXPECT_EQ(m_Meshes[0].mesh->GetSubMeshCount(), 0);
}

TEST_F(CanvasBatcher, TheMeshHoldsSixtyByteVerticesInChannelOrder)
{
    // Other tests read mesh bytes back as UIVertex, so the struct's size must equal the stride.
    // The mask 0x3F has six bits set, one for each channel checked below.
    static_assert(sizeof(UIVertex) == 60);
    EXPECT_EQ(GetDefaultStride(0x3F), 60);
    std::vector<CanvasDrawItem> items = {Item(1, 4, 0)};
    BatchCanvasDrawItems(items.data(), 1, 1.0f, m_Meshes);
    const VertexData& data = m_Meshes[0].mesh->GetVertexData();
    EXPECT_EQ(data.GetStream(0).stride, 60);
    // The offsets mean channel sizes of 12, 12, 4, 8, 8 and 60 - 44 = 16 bytes, with no padding.
    const int offsets[6] = {0, 12, 24, 28, 36, 44};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(data.GetChannel(c).offset, offsets[c]) << c;
}

namespace
{
struct ColourCase
{
    const char* name;
    int colorSpace;
    ColorRGBA itemColor;
    float canvasAlpha;
    float groupAlpha;
    ColorRGBA32 vertex;
    uint8_t expected[4];
};
}

TEST_F(CanvasBatcher, VerticesAreColouredOnTheCpu)
{
    // Alpha is scaled by 255 and rounded: 0.5 gives 127.5 and so 128, and 0.5 * 0.5 gives 63.75
    // and so 64. A tint of 2 turns 200 into 400, which clamps to 255. In linear space, green 128
    // is about 0.216 after the sRGB curve, and 0.216 * 255 rounds to 55.
    const ColourCase cases[] = {
        {"gamma keeps the bytes", 0, {1, 1, 1, 1}, 1.0f, 1.0f, {255, 128, 0, 255}, {255, 128, 0, 255}},
        {"linear green 128 becomes 55", 1, {1, 1, 1, 1}, 1.0f, 1.0f, {255, 128, 0, 255}, {255, 55, 0, 255}},
        {"canvas alpha 0.5 quantises to 128", 0, {1, 1, 1, 1}, 0.5f, 1.0f, {255, 255, 255, 255}, {255, 255, 255, 128}},
        {"group and item alpha multiply", 0, {1, 1, 1, 0.5f}, 1.0f, 0.5f, {255, 255, 255, 255}, {255, 255, 255, 64}},
        {"item colour above 1 clamps", 0, {2, 2, 2, 1}, 1.0f, 1.0f, {200, 200, 200, 255}, {255, 255, 255, 255}},
        {"canvas alpha above 1 clamps", 0, {1, 1, 1, 1}, 1.2f, 1.0f, {255, 255, 255, 255}, {255, 255, 255, 255}},
        {"canvas alpha not a number draws clear", 0, {1, 1, 1, 1}, std::nanf(""), 1.0f, {255, 255, 255, 255}, {255, 255, 255, 0}},
    };
    for (const ColourCase& c : cases)
    {
        // Must be set before the build, since that is when the vertex bytes are converted.
        SetActiveColorSpace(c.colorSpace);
        std::vector<UIVertex> quad;
        CanvasTest::Quad(quad, 0, 0, 1, 1, c.vertex);
        CanvasDrawItem item = Item(1, 4, 0);
        // Swaps the pool's vertices for a quad in the case's colour; the count of 4 stays right.
        item.vertices = quad.data();
        item.color = c.itemColor;
        item.groupAlpha = c.groupAlpha;
        CanvasBatchRun run;
        CollectBatchRun(&item, &item + 1, run);
        CanvasBatchMesh& record = GetOrCreateBatchMesh(m_Meshes, 0);
        EnsureBatchedMesh(record);
        BuildBatchedMesh(&run, 1, record, c.canvasAlpha);
        // The first vertex is enough, because all four corners share one colour.
        const UIVertex* out = reinterpret_cast<const UIVertex*>(record.mesh->GetVertexData().GetDataPtr());
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(int(out[0].color[k]), int(c.expected[k])) << c.name << " channel " << k;
        DestroyBatchMeshes(m_Meshes);
    }
}

TEST_F(CanvasBatcher, PositionsFollowTheItemMatrixWhileNormalsAndTangentsKeepTheirLength)
{
    std::vector<UIVertex> quad;
    CanvasTest::Quad(quad, 1, 2, 3, 4);
    CanvasDrawItem item = Item(1, 4, 0);
    item.vertices = quad.data();
    // The scale of 2 takes the corner (3, 4) to (6, 8), while the normal's z stays -1 instead of
    // becoming -2. The tangent's fourth component is not a direction and passes through as it is.
    // The box runs from 2 to 6 in x and from 4 to 8 in y, hence centre 4 and half-height 2.
    item.matrix.SetScale(Vector3f(2, 2, 2));
    CanvasBatchRun run;
    CollectBatchRun(&item, &item + 1, run);
    CanvasBatchMesh& record = GetOrCreateBatchMesh(m_Meshes, 0);
    EnsureBatchedMesh(record);
    BuildBatchedMesh(&run, 1, record, 1.0f);
    const UIVertex* out = reinterpret_cast<const UIVertex*>(record.mesh->GetVertexData().GetDataPtr());
    EXPECT_EQ(out[2].position.x, 6.0f);
    EXPECT_EQ(out[2].position.y, 8.0f);
    EXPECT_FLOAT_EQ(out[0].normal.z, -1.0f);
    EXPECT_FLOAT_EQ(out[0].tangent[0], 1.0f);
    EXPECT_EQ(out[0].tangent[3], -1.0f);
    EXPECT_EQ(record.mesh->GetLocalAABB().center.x, 4.0f);
    EXPECT_EQ(record.mesh->GetLocalAABB().extent.y, 2.0f);
}

TEST_F(CanvasBatcher, IndicesNumberQuadsAcrossTheMesh)
{
    struct IndexCase
    {
        std::vector<int> runs;
        std::vector<std::vector<int>> indices;
    };
    // Indices count from the start of the mesh, so the second run of four begins at 4. Only whole
    // quads are indexed: 6 vertices give one quad and leave two unused, and 3 vertices give a
    // sub-mesh without indices.
    const IndexCase cases[] = {
        {{4, 4}, {{0, 1, 2, 2, 3, 0}, {4, 5, 6, 6, 7, 4}}},
        {{6}, {{0, 1, 2, 2, 3, 0}}},
        {{3}, {{}}},
    };
    for (const IndexCase& c : cases)
    {
        std::vector<CanvasDrawItem> items;
        for (size_t i = 0; i < c.runs.size(); ++i)
            items.push_back(Item(int(i) + 1, c.runs[i], float(i) * 100.0f));
        std::vector<CanvasBatchRun> runs;
        CollectBatchRuns(items.data(), items.data() + items.size(), runs);
        CanvasBatchMesh& record = GetOrCreateBatchMesh(m_Meshes, 0);
        EnsureBatchedMesh(record);
        BuildBatchedMesh(runs.data(), int(runs.size()), record, 1.0f);
        for (size_t s = 0; s < c.indices.size(); ++s)
        {
            std::vector<int32_t> got;
            record.mesh->GetIndices(int(s), got);
            EXPECT_EQ(std::vector<int>(got.begin(), got.end()), c.indices[s]) << s;
        }
        DestroyBatchMeshes(m_Meshes);
    }
}

TEST_F(CanvasBatcher, StencilCopiesWriteAndClearTheMaskLevel)
{
    struct StencilCase
    {
        float stencil;
        float writeRead, writeMask, writeStencil, clearRead, clearStencil;
    };
    // The write mask is 1 shifted by the whole part of the stencil value, and the stencil written
    // is that whole part combined with the mask: 3 gives 8 and 3 | 8 = 11; 2.7 gives 4 and 2 | 4 =
    // 6. For 32 and -1 the mask is 0 and the value stays as it was. The write copy's read mask
    // keeps the source value with its fraction, as in 2.7.
    const StencilCase cases[] = {
        {3.0f, 3, 8, 11, 11, 11},
        {0.0f, 0, 1, 1, 1, 1},
        {2.7f, 2.7f, 4, 6, 6, 6},
        {32.0f, 32, 0, 32, 32, 32},
        {-1.0f, -1, 0, -1, -1, -1},
    };
    const int stencil = FastPropertyName::Intern("_Stencil");
    const int op = FastPropertyName::Intern("_StencilOp");
    const int read = FastPropertyName::Intern("_StencilReadMask");
    const int write = FastPropertyName::Intern("_StencilWriteMask");
    const int colorMask = FastPropertyName::Intern("_ColorMask");
    for (const StencilCase& c : cases)
    {
        Material* source = NewUIMaterial();
        ASSERT_TRUE(source->HasProperty(stencil));
        source->SetFloat(stencil, c.stencil);
        const CanvasStencilCopies copies = MakeCanvasStencilCopies(*source);
        EXPECT_EQ(copies.write->GetFloat(op), 2.0f) << c.stencil;
        EXPECT_EQ(copies.write->GetFloat(read), c.writeRead) << c.stencil;
        EXPECT_EQ(copies.write->GetFloat(write), c.writeMask) << c.stencil;
        EXPECT_EQ(copies.write->GetFloat(stencil), c.writeStencil) << c.stencil;
        EXPECT_EQ(copies.write->GetFloat(colorMask), 15.0f) << c.stencil;
        EXPECT_EQ(copies.clear->GetFloat(op), 1.0f) << c.stencil;
        // The clear copy writes no colour, and it shares the write copy's write mask, so it
        // touches only the bits that copy set.
        EXPECT_EQ(copies.clear->GetFloat(colorMask), 0.0f) << c.stencil;
        EXPECT_EQ(copies.clear->GetFloat(read), c.clearRead) << c.stencil;
        EXPECT_EQ(copies.clear->GetFloat(write), c.writeMask) << c.stencil;
        EXPECT_EQ(copies.clear->GetFloat(stencil), c.clearStencil) << c.stencil;
        EXPECT_EQ(copies.write->GetHideFlags(), 13);
        // Negative ids belong to objects made at run time rather than loaded ones.
        EXPECT_LT(copies.write->GetInstanceID(), 0);
    }
}
