// Sprite assets: made from a texture rectangle and pivot as a quad or a
// tight mesh, their bounds, UVs, padding and packing flags, the stored form
// read back (indices padded to 4 bytes, indices outside the vertices dropped)
// and the overflow that makes a sprite take its quad when a tight mesh would
// need more vertices than 16-bit indices reach.
#include "Runtime/Graphics/Sprites/Sprite.h"

#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Sprites/SpriteTestSupport.h"
#include "Tests/Runtime/Core/Transfer/TransferTestSupport.h"

#include <cmath>
#include <vector>

namespace SpriteTestsDetail
{
class SpriteTest : public SpriteTextureTest
{
protected:
    Sprite* Made(Texture2D* texture, const Rectf& rect, const Vector2f& pivot, int meshType, float ppu = 100.0f)
    {
        Sprite* s = MakeSprite();
        s->Initialize(texture, rect, pivot, ppu, 0, meshType, Vector4f(0, 0, 0, 0));
        s->AwakeFromLoad(kAwakeCreatedFromCode);
        return s;
    }
};

bool All(int, int) { return true; }
} // namespace SpriteTestsDetail
using namespace SpriteTestsDetail;

TEST_F(SpriteTest, ANewSpriteHasTheDefaults)
{
    Sprite* s = MakeSprite();
    EXPECT_EQ(s->GetPixelsToUnits(), 100.0f);
    EXPECT_EQ(s->GetExtrude(), 0u);
    EXPECT_TRUE(s->IsUVDirty());
    const Vector4f& t = s->GetRenderData().uvTransform;
    EXPECT_EQ(t.x, 1.0f);
    EXPECT_EQ(t.y, 0.0f);
    EXPECT_EQ(t.z, 1.0f);
    EXPECT_EQ(t.w, 0.0f);
    EXPECT_TRUE(s->GetRenderData().vertices.empty());
}

TEST_F(SpriteTest, UsersHearThatTheGeometryGoesAwayWhenTheSpriteIsDestroyed)
{
    struct User : MeshUser
    {
        int deleted = 0;
        void OnDidModifyMeshDelete() override { ++deleted; }
    };
    User first, second;
    Sprite* s = NUVRA_NEW(Sprite, kMemBaseObject)(kMemBaseObject, kCreateObjectDefault);
    Object::AllocateAndAssignInstanceID(s);
    s->AddUser(first);
    s->AddUser(second);
    {
        ObjectRegistryAutoLock lock;
        Object::DestroySingleObject(s);
    }
    EXPECT_EQ(first.deleted, 1);
    EXPECT_EQ(second.deleted, 1);
    EXPECT_FALSE(first.m_MeshUserNode.IsLinked());
}

TEST_F(SpriteTest, PivotsPlaceTheQuadAndItsTextureCoordinates)
{
    Texture2D* texture = MakeTexture(128, 64, All);
    // Centred: no offset, the quad around the origin.
    Sprite* centred = Made(texture, Rectf{0, 0, 64, 32}, Vector2f(0.5f, 0.5f), kSpriteMeshFullRect);
    EXPECT_EQ(centred->GetOffset().x, 0.0f);
    EXPECT_EQ(centred->GetOffset().y, 0.0f);
    const AABB bounds = centred->GetBounds();
    EXPECT_FLOAT_EQ(bounds.center.x, 0.0f);
    EXPECT_FLOAT_EQ(bounds.extent.x, 0.32f);
    EXPECT_FLOAT_EQ(bounds.extent.y, 0.16f);
    EXPECT_FLOAT_EQ(bounds.extent.z, 0.1f);

    // Bottom left pivot: offset (-w/2, -h/2) and the first vertex at (0, h/p).
    Sprite* corner = Made(texture, Rectf{32, 16, 64, 32}, Vector2f(0.0f, 0.0f), kSpriteMeshFullRect);
    EXPECT_EQ(corner->GetOffset().x, -32.0f);
    EXPECT_EQ(corner->GetOffset().y, -16.0f);
    const SpriteRenderData& rd = corner->GetRenderData();
    ASSERT_EQ(rd.vertices.size(), 4u);
    EXPECT_EQ(rd.indices, (std::vector<uint16_t>{0, 1, 2, 2, 1, 3}));
    EXPECT_FLOAT_EQ(rd.vertices[0].pos.x, 0.0f);
    EXPECT_FLOAT_EQ(rd.vertices[0].pos.y, 0.32f);
    EXPECT_FLOAT_EQ(rd.vertices[3].pos.x, 0.64f);
    EXPECT_FLOAT_EQ(rd.vertices[3].pos.y, 0.0f);
    // The quad's corners sample the rectangle's corners.
    EXPECT_FLOAT_EQ(rd.vertices[0].uv.x, 32.0f / 128.0f);
    EXPECT_FLOAT_EQ(rd.vertices[0].uv.y, 48.0f / 64.0f);
    EXPECT_FLOAT_EQ(rd.vertices[3].uv.x, 96.0f / 128.0f);
    EXPECT_FLOAT_EQ(rd.vertices[3].uv.y, 16.0f / 64.0f);
    EXPECT_FALSE(corner->IsUVDirty());
    EXPECT_EQ(rd.settingsRaw & kSpriteOutlineMesh, 0u);
    EXPECT_NE(rd.settingsRaw & kSpriteGeneratedUVs, 0u);

    const Vector4f outer = corner->GetOuterUVs();
    EXPECT_FLOAT_EQ(outer.x, 0.25f);
    EXPECT_FLOAT_EQ(outer.w, 0.75f);
    const Vector4f padding = corner->GetPadding();
    EXPECT_EQ(padding.x + padding.y + padding.z + padding.w, 0.0f);
}

TEST_F(SpriteTest, TightMeshesFollowTheOpaquePixels)
{
    // An opaque 16 x 16 block inside a 64 x 64 rectangle.
    Texture2D* texture = MakeTexture(64, 64, [](int x, int y) { return x >= 24 && x < 40 && y >= 24 && y < 40; });
    Sprite* tight = Made(texture, Rectf{0, 0, 64, 64}, Vector2f(0.5f, 0.5f), kSpriteMeshTight, 1.0f);
    const SpriteRenderData& rd = tight->GetRenderData();
    EXPECT_NE(rd.settingsRaw & kSpriteOutlineMesh, 0u);
    ASSERT_FALSE(rd.indices.empty());
    for (const SpriteVertex& v : rd.vertices)
    {
        EXPECT_GE(v.pos.x, -10.0f);
        EXPECT_LE(v.pos.x, 10.0f);
        // Vertex positions map back to texture pixels through the UVs.
        EXPECT_NEAR(v.uv.x * 64.0f, v.pos.x + 32.0f, 1e-4f);
    }
    // The covered rectangle is the block grown by the outline's push-out.
    EXPECT_LE(rd.textureRect.width, 20.0f);
    EXPECT_GE(rd.textureRect.width, 16.0f);
    const Vector4f padding = tight->GetPadding();
    EXPECT_GT(padding.x, 20.0f);
    EXPECT_FLOAT_EQ(padding.x + rd.textureRect.width + padding.z, 64.0f);

    // Too narrow for a tight mesh: the quad.
    Sprite* narrow = Made(texture, Rectf{0, 0, 31, 64}, Vector2f(0.5f, 0.5f), kSpriteMeshTight, 1.0f);
    EXPECT_EQ(narrow->GetRenderData().vertices.size(), 4u);
    EXPECT_EQ(narrow->GetRenderData().settingsRaw & kSpriteOutlineMesh, 0u);

    // Nothing opaque: no mesh, the rectangle's whole span covered.
    Texture2D* clear = MakeTexture(64, 64, [](int, int) { return false; });
    Sprite* empty = Made(clear, Rectf{8, 8, 40, 40}, Vector2f(0.5f, 0.5f), kSpriteMeshTight, 1.0f);
    EXPECT_TRUE(empty->GetRenderData().vertices.empty());
    EXPECT_TRUE(empty->GetRenderData().indices.empty());
    const Rectf& r = empty->GetRenderData().textureRect;
    EXPECT_EQ(r.x, 8.0f);
    EXPECT_EQ(r.y, 8.0f);
    EXPECT_EQ(r.width, 40.0f);
    EXPECT_EQ(r.height, 40.0f);
}

TEST_F(SpriteTest, TessellationBeyondSixteenBitIndicesIsReportedAsAnOverflow)
{
    // 100 separate round outlines of 1,100 whole-pixel points (about 800
    // each once points in line are dropped): past what 16-bit indices
    // reach; the sprite then takes its rectangle's quad instead.
    std::vector<OutlinePath> paths;
    for (int i = 0; i < 100; ++i)
    {
        OutlinePath path;
        for (int k = 0; k < 1100; ++k)
        {
            const double a = 2.0 * 3.14159265358979 * k / 1100.0;
            OutlinePoint p;
            p.x = float(i * 7000) + std::round(float(3000.0 * std::cos(a)));
            p.y = std::round(float(3000.0 * std::sin(a)));
            path.points.push_back(p);
        }
        paths.push_back(std::move(path));
    }
    std::vector<Vector2f> vertices;
    std::vector<int> indices;
    bool overflowed = false;
    EXPECT_FALSE(TessellateOutlines(paths, vertices, indices, &overflowed));
    EXPECT_TRUE(overflowed);
    EXPECT_TRUE(vertices.empty());
    paths.resize(2);
    EXPECT_TRUE(TessellateOutlines(paths, vertices, indices, &overflowed));
    EXPECT_FALSE(overflowed);
    EXPECT_GT(vertices.size(), 1000u);
}

TEST_F(SpriteTest, UVsWithoutTheGeneratedFlagKeepTheirStoredValues)
{
    Sprite* s = MakeSprite();
    s->GetRenderData().vertices.assign(3, SpriteVertex{Vector3f(1, 2, 0), Vector2f(0, 0)});
    s->GenerateUVs();
    EXPECT_FALSE(s->IsUVDirty());
    EXPECT_EQ(s->GetRenderData().vertices[1].uv.x, 0.0f);
    // Dirty again with the flag but no texture: they wait for one.
    s->GetRenderData().settingsRaw = kSpriteGeneratedUVs;
    Sprite::MarkAllUVsDirty();
    s->GenerateUVs();
    EXPECT_TRUE(s->IsUVDirty());
}

TEST_F(SpriteTest, PackingFlagsAndMinimumSize)
{
    Sprite* s = MakeSprite();
    s->Initialize(nullptr, Rectf{0, 0, 10, 10}, Vector2f(0.5f, 0.5f), 100.0f, 0, kSpriteMeshFullRect,
        Vector4f(1, 2, 3, 4));
    EXPECT_EQ(s->GetMinSize().x, 4.0f);
    EXPECT_EQ(s->GetMinSize().y, 6.0f);
    EXPECT_FALSE(s->IsPacked());
    // Without a texture the UVs are the whole range.
    EXPECT_EQ(s->GetOuterUVs().z, 1.0f);
    EXPECT_EQ(s->GetInnerUVs().w, 1.0f);
    SpriteRenderData& rd = s->GetRenderData();
    rd.settingsRaw = kSpritePacked | (5u << kSpritePackingRotationShift);
    EXPECT_TRUE(s->IsTightlyPacked());
    EXPECT_EQ(s->GetPackingMode(), 0);
    EXPECT_EQ(s->GetPackingRotation(), 5);
    rd.settingsRaw |= kSpritePackingModeRectangle;
    EXPECT_FALSE(s->IsTightlyPacked());
    EXPECT_EQ(s->GetPackingMode(), 1);
}

TEST_F(SpriteTest, TheStoredFormReadsBackAndPadsItsIndices)
{
    Texture2D* texture = MakeTexture(64, 64, All);
    Sprite* source = Made(texture, Rectf{0, 0, 64, 64}, Vector2f(0.25f, 0.5f), kSpriteMeshFullRect);
    source->SetName("hero");
    // Three indices: two bytes of padding follow them.
    source->GetRenderData().indices = {0, 1, 2};
    const TransferTestSupport::Bytes bytes =
        TransferTestSupport::WriteBytes(TransferFlags(0), [&](BinaryWriteTransfer& t) { source->VirtualTransferWrite(t); });
    // name (4 + 4) rect 16, offset 8, border 16, ppu 4, extrude 4, texture 8,
    // vertices 4 + 48, indices 4 + 6 + 2, rect 16, offset 8, flags 4, uv 16.
    EXPECT_EQ(bytes.size(), 8u + 16 + 8 + 16 + 4 + 4 + 8 + 52 + 12 + 16 + 8 + 4 + 16);

    Sprite* copy = MakeSprite();
    TransferTestSupport::ReadBytes(bytes, TransferFlags(0), [&](BinaryReadTransfer& t) { copy->VirtualTransferRead(t); });
    EXPECT_STREQ(copy->GetName(), "hero");
    EXPECT_EQ(copy->GetOffset().x, source->GetOffset().x);
    ASSERT_EQ(copy->GetRenderData().vertices.size(), 4u);
    EXPECT_EQ(copy->GetRenderData().vertices[2].pos.x, source->GetRenderData().vertices[2].pos.x);
    EXPECT_EQ(copy->GetRenderData().vertices[2].uv.x, 0.0f);
    EXPECT_EQ(copy->GetRenderData().indices, (std::vector<uint16_t>{0, 1, 2}));
    EXPECT_EQ(copy->GetRenderData().texture, source->GetRenderData().texture);
    copy->AwakeFromLoad(kAwakeLoadedFromFile);
    EXPECT_EQ(copy->GetRenderData().vertices[2].uv.x, source->GetRenderData().vertices[2].uv.x);

    // An index past the vertices, from a damaged file: the mesh is dropped.
    source->GetRenderData().indices = {0, 1, 7};
    const TransferTestSupport::Bytes bad =
        TransferTestSupport::WriteBytes(TransferFlags(0), [&](BinaryWriteTransfer& t) { source->VirtualTransferWrite(t); });
    LogCapture log;
    TransferTestSupport::ReadBytes(bad, TransferFlags(0), [&](BinaryReadTransfer& t) { copy->VirtualTransferRead(t); });
    EXPECT_TRUE(copy->GetRenderData().indices.empty());
    EXPECT_TRUE(log.Contains("indices outside its vertices")) << log.Text();
}
