// Sprite: a named asset that cuts a rectangle out of a Texture2D and carries
// a small triangle mesh for it, either the rectangle's four corners or a
// tight mesh that follows its opaque pixels. Sprites are loaded from asset
// files or made at run time from a texture, a rectangle and a pivot; the
// sprite renderer draws the mesh. A sprite owns its mesh arrays, not its
// texture. Main thread only.
#pragma once

#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Math/Vector4f.h"
#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Core/Math/Intersection.h"
#include "Runtime/Graphics/Scene/StoredTypes.h"
#include "Runtime/Graphics/Sprites/SpriteOutline.h"
#include "Runtime/Core/Transfer/MathTransfer.h"
#include "Runtime/Core/Transfer/PPtr.h"

#include <cstdint>
#include <vector>

class Texture2D;

// The stored vertex: only the position; texture coordinates are computed.
struct StoredSpriteVertex
{
    static const char* GetTypeString() { return "SpriteVertex"; }
    Vector3f pos{0.0f, 0.0f, 0.0f};

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(pos, "pos", 0x200000);
    }
};

enum SpriteSettingsBits : uint32_t
{
    kSpritePacked = 1u << 0,
    kSpritePackingModeRectangle = 1u << 1,
    kSpritePackingRotationShift = 2,
    kSpritePackingRotationMask = 0xFu << 2,
    kSpriteOutlineMesh = 1u << 6,
    kSpriteGeneratedUVs = 1u << 7,
};

enum SpriteMeshType
{
    kSpriteMeshFullRect = 0,
    kSpriteMeshTight = 1,
};

struct SpriteRenderData
{
    PPtr<Texture2D> texture;
    std::vector<SpriteVertex> vertices;
    std::vector<uint16_t> indices;
    Rectf textureRect;
    Vector2f textureRectOffset{0.0f, 0.0f};
    uint32_t settingsRaw = 0;
    Vector4f uvTransform{1.0f, 0.0f, 1.0f, 0.0f};

    static const char* GetTypeString() { return "SpriteRenderData"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);
};

class Sprite : public NamedObject
{
    NUVRA_OBJECT_CLASS(Sprite, NamedObject)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    Sprite(MemoryLabel label, ObjectCreationMode mode) : NamedObject(label, mode) {}
    ~Sprite() override;

    // Recomputes the texture coordinates when they are dirty.
    void AwakeFromLoad(AwakeFromLoadMode mode) override;

    // Fills the sprite from a texture (may be null), a rectangle in texture
    // pixels and a pivot as a fraction of it; a tight mesh follows the
    // opaque pixels when the rectangle is at least 32 by 32 and the texture
    // keeps its pixels, else the sprite is the rectangle's quad.
    void Initialize(Texture2D* texture, const Rectf& rect, const Vector2f& pivot, float pixelsToUnits, unsigned extrude,
        int meshType, const Vector4f& border);
    static void GenerateQuadMesh(SpriteRenderData& data, const Rectf& rect, const Vector2f& offset, float pixelsToUnits);
    void GenerateUVs();

    // Local box of the sprite rectangle around (cx, cy); z spans -0.1..0.1.
    AABB GetBounds(float cx = 0.0f, float cy = 0.0f) const;
    // (min u, min v, max u, max v); (0, 0, 1, 1) without a loaded texture.
    Vector4f GetOuterUVs() const;
    Vector4f GetInnerUVs() const;
    // Transparent margin (left, bottom, right, top) the mesh leaves inside
    // the rectangle.
    Vector4f GetPadding() const;
    Vector2f GetMinSize() const;

    // The outline paths of the sprite's pixels; a negative extrude takes
    // the sprite's own.
    void GenerateOutlinePaths(float detail, uint8_t alphaTolerance, bool holeDetection,
        std::vector<std::vector<Vector2f>>& paths, int extrude) const;

    // Sets the texture coordinates of every live sprite dirty.
    static void MarkAllUVsDirty();

    // Objects that draw or copy the sprite's geometry link themselves here;
    // when the sprite is destroyed each hears that the geometry goes away.
    void AddUser(MeshUser& user) { m_Users.PushBack(user.m_MeshUserNode); }

    const SpriteRenderData& GetRenderData() const { return m_RD; }
    SpriteRenderData& GetRenderData() { return m_RD; }
    const Rectf& GetRect() const { return m_Rect; }
    const Vector2f& GetOffset() const { return m_Offset; }
    const Vector4f& GetBorder() const { return m_Border; }
    float GetPixelsToUnits() const { return m_PixelsToUnits; }
    unsigned GetExtrude() const { return m_Extrude; }
    bool IsUVDirty() const { return m_UVDirty; }

    bool IsPacked() const { return (m_RD.settingsRaw & kSpritePacked) != 0; }
    int GetPackingMode() const { return (m_RD.settingsRaw & kSpritePackingModeRectangle) != 0 ? 1 : 0; }
    int GetPackingRotation() const
    {
        return int((m_RD.settingsRaw & kSpritePackingRotationMask) >> kSpritePackingRotationShift);
    }
    // Packed tightly: the texture rectangle and its offset mean nothing.
    bool IsTightlyPacked() const { return (m_RD.settingsRaw & 3u) == 1u; }

    // The batcher's fence: set when a batch reads the geometry, waited for
    // before the geometry is freed.
    void SetFence(unsigned fence)
    {
        m_Fence = fence;
        m_HasFence = true;
    }
    bool HasFence() const { return m_HasFence; }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

private:
    // Stored indices that reach past the vertices are dropped with a message.
    void ValidateLoadedData();

    Rectf m_Rect;
    Vector2f m_Offset{0.0f, 0.0f};
    Vector4f m_Border{0.0f, 0.0f, 0.0f, 0.0f};
    SpriteRenderData m_RD;
    IntrusiveList<MeshUser> m_Users;
    bool m_UVDirty = true;
    float m_PixelsToUnits = 100.0f;
    unsigned m_Extrude = 0;
    unsigned m_Fence = 0;
    bool m_HasFence = false;
};

template<class TransferFunction>
void SpriteRenderData::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(texture, "texture");
    if constexpr (TransferFunction::IsRemapPPtrTransfer())
        return;
    else
    {
        // Vertices store their position only; reading resizes to the
        // stored count with zero texture coordinates.
        std::vector<StoredSpriteVertex> stored;
        if constexpr (!TransferFunction::IsReading())
            for (const SpriteVertex& v : vertices)
                stored.push_back(StoredSpriteVertex{v.pos});
        transfer.Transfer(stored, "vertices");
        if constexpr (TransferFunction::IsReading())
        {
            vertices.assign(stored.size(), SpriteVertex{Vector3f(0.0f, 0.0f, 0.0f), Vector2f(0.0f, 0.0f)});
            for (size_t i = 0; i < stored.size(); ++i)
                vertices[i].pos = stored[i].pos;
        }
        transfer.Transfer(indices, "indices");
        transfer.Align();
        StoredRect rect{textureRect};
        transfer.Transfer(rect, "textureRect");
        textureRect = rect.rect;
        transfer.Transfer(textureRectOffset, "textureRectOffset");
        transfer.Transfer(settingsRaw, "settingsRaw");
        transfer.Transfer(uvTransform, "uvTransform");
        transfer.Align();
    }
}

template<class TransferFunction>
void Sprite::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    if constexpr (TransferFunction::IsRemapPPtrTransfer())
    {
        transfer.Transfer(m_RD, "m_RD");
        return;
    }
    else
    {
        StoredRect rect{m_Rect};
        transfer.Transfer(rect, "m_Rect");
        m_Rect = rect.rect;
        transfer.Transfer(m_Offset, "m_Offset", 0x200000);
        transfer.Transfer(m_Border, "m_Border", 0x200000);
        transfer.Transfer(m_PixelsToUnits, "m_PixelsToUnits");
        transfer.Transfer(m_Extrude, "m_Extrude");
        transfer.Transfer(m_RD, "m_RD");
        if constexpr (TransferFunction::IsReading())
        {
            m_UVDirty = true;
            ValidateLoadedData();
        }
    }
}

void RecordClassCallbacks_Sprite();
