// The text mesh (see TextMesh.h).
#include "Runtime/IMGUI/TextMesh.h"

#include "Runtime/Core/Transfer/TransferAll.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Renderers/MeshRenderer.h"
#include "Runtime/IMGUI/Font.h"
#include "Runtime/IMGUI/TextMeshGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Turns a text component's settings into a mesh in the object's local space and assigns it to the
// MeshRenderer beside it. The setters, AwakeFromLoad and RefreshAllTextMeshes lead to
// GenerateMesh, which fetches a laid-out text from the generator cache, places and scales a copy
// of its vertices and finishes with ApplyToMeshRenderer. GetMesh makes the component's mesh on
// first need, and later rebuilds replace its contents rather than the object. The message handler
// registered at class initialisation covers components added afterwards.
NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(TextMesh, &TextMesh::InitializeClass, nullptr, &TextMesh::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(TextMesh)

namespace TextMeshDetail
{
void OnTextMeshAddComponent(void* receiver, int, MessageData&)
{
    // The void pointer is read as an Object* first and then cast down step by step, so the sender
    // must pass an Object*.
    static_cast<TextMesh*>(static_cast<Component*>(static_cast<Object*>(receiver)))->ApplyToMeshRenderer();
}
} // namespace TextMeshDetail

void TextMesh::InitializeClass()
{
    // Which component was added is not looked at: the mesh is simply assigned again, so a
    // MeshRenderer that arrives after the text still gets it.
    GameObject::RegisterMessageHandler(ClassID::TextMesh, kOnDidAddComponent, &TextMeshDetail::OnTextMeshAddComponent,
        kOnDidAddComponent.parameterClassID);
}

TextMesh::~TextMesh()
{
    // The mesh is owned through a raw pointer, so it has to be destroyed here by hand.
    if (m_Mesh != nullptr)
        Object::DestroySingleObject(m_Mesh);
}

void TextMesh::Reset()
{
    // Text, font, font size, style, colour and the rich text switch keep their values; the
    // assignments below cover placement and spacing.
    Super::Reset();
    m_OffsetZ = 0.0f;
    m_Alignment = 0;
    m_Anchor = 0;
    m_CharacterSize = 1.0f;
    m_LineSpacing = 1.0f;
    m_TabSize = 4.0f;
}

void TextMesh::CheckConsistency()
{
    Super::CheckConsistency();
    // An anchor is row * 3 + column, hence 0 to 8; an alignment is 0 to 2.
    if (m_Anchor < 0 || m_Anchor > 8)
        m_Anchor = 0;
    if (m_Alignment < 0 || m_Alignment > 2)
        m_Alignment = 0;
    if (!std::isfinite(m_CharacterSize))
        m_CharacterSize = 1.0f;
    if (!std::isfinite(m_OffsetZ))
        m_OffsetZ = 0.0f;
    if (!std::isfinite(m_LineSpacing))
        m_LineSpacing = 1.0f;
    // NaN compares false against both bounds and so needs the isfinite test. The bounds keep the
    // value fit for the conversion to int in TextMeshGenerator::Build.
    if (!std::isfinite(m_TabSize) || m_TabSize < 0.0f || m_TabSize > 1000.0f)
        m_TabSize = 4.0f;
}

void TextMesh::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    GameObject* go = GetGameObjectPtr();
    if (go != nullptr && go->IsActive())
    {
        // Assigning comes first because GenerateMesh returns before its own assignment when there
        // is no font or no generator; the renderer then still has this component's mesh.
        ApplyToMeshRenderer();
        GenerateMesh();
    }
}

Font* TextMesh::GetFont() const
{
    Font* font = m_Font;
    return font != nullptr ? font : GetBuiltinFont();
}

Mesh* TextMesh::GetMesh()
{
    if (m_Mesh == nullptr)
    {
        m_Mesh = static_cast<Mesh*>(ProduceObject(ClassID::Mesh, 0, kMemBaseObject, kCreateObjectDefault));
        // Without the graphics classes (a tool or test that loads text meshes
        // without them) there is no mesh to make.
        if (m_Mesh == nullptr)
            return nullptr;
        m_Mesh->Reset();
        m_Mesh->SetHideFlags(13);
        m_Mesh->AwakeFromLoad(kAwakeCreatedFromCode);
    }
    return m_Mesh;
}

void TextMesh::ApplyToMeshRenderer()
{
    GameObject* go = GetGameObjectPtr();
    if (go == nullptr || !go->IsActive())
        return;
    // Asks for the exact class, so a class derived from MeshRenderer is not matched. Without a
    // renderer no mesh is created here.
    if (Component* renderer = go->QueryComponentOfExactClass(ClassID::MeshRenderer))
        if (Mesh* mesh = GetMesh())
            static_cast<MeshRenderer*>(renderer)->SetSharedMesh(PPtr<Mesh>(mesh));
}

void TextMesh::GenerateMesh()
{
    Mesh* mesh = GetMesh();
    if (mesh == nullptr)
        return;
    Font* font = GetFont();
    if (font == nullptr)
    {
        // Without any font the old text is emptied out instead of staying visible.
        mesh->Clear(false);
        return;
    }
    // Character size and z offset are not part of the request, so text meshes that differ just in
    // those share one cached layout. Passing false for pixelCorrect keeps GetTextOffset from
    // rounding.
    TextMeshGenerator* g = GetTextMeshGenerator(TextToUTF16(m_Text), font, m_Anchor, m_Alignment, 0.0f, m_TabSize,
        m_LineSpacing, m_RichText, false, m_Color, m_FontSize, m_FontStyle);
    if (g == nullptr || g->GetMesh() == nullptr)
        return;
    const float w = g->GetRect().width, h = g->GetRect().height;
    // The odd rectangle makes GetTextOffset yield the shift that brings the anchor to the origin:
    // x becomes 0, -w/2 or -w by column, and y becomes 0, h/2 or h by row, since (2h - h) / 2 =
    // h/2 and 2h - h = h.
    Vector2f offset = g->GetTextOffset(Rectf{0.0f, 0.0f, -w, 2.0f * h});
    // Lines are laid out about x 0, so centred text starts at -w/2 and right-aligned text at -w.
    // Adding that back puts the left edge at 0 before the anchor shift. With w = 10, anchor 4 and
    // alignment 1, x is -5 + 5 = 0 and the block spans -5 to 5.
    if (m_Alignment == 1)
        offset.x += w / 2.0f;
    else if (m_Alignment == 2)
        offset.x += w;
    const float k = font->GetPixelScale();
    // Layout y grows downwards and local y upwards, hence the negative y scale. With h = 4, a
    // middle row and a combined scale of 1, the translation is +2 and the text runs from y 2 down
    // to -2.
    const float sx = m_CharacterSize * k, sy = -m_CharacterSize * k, sz = m_CharacterSize * k;
    Matrix4x4f m;
    m.SetTranslate(Vector3f(sx * offset.x, -(sy * offset.y), m_OffsetZ));
    m.Scale(Vector3f(sx, sy, sz));

    // The source mesh belongs to the cache and may serve other text meshes, so its data is copied
    // out and transformed here, never in place.
    Mesh& source = *g->GetMesh();
    const uint32_t count = source.GetVertexCount();
    std::vector<Vector3f> positions(count);
    std::vector<Vector2f> uvs(count);
    std::vector<uint32_t> colors(count);
    source.ExtractVertices(positions.data());
    source.ExtractUV(0, uvs.data());
    source.ExtractColors32(colors.data());
    for (Vector3f& p : positions)
        p = m.MultiplyPoint3(p);
    mesh->Clear(false);
    mesh->SetVertices(positions.data(), count);
    mesh->SetColors32(colors.data(), count);
    mesh->SetUV(0, uvs.data(), count);
    const int subMeshes = source.GetSubMeshCount();
    // At least one submesh is kept, even if the source reports none.
    mesh->SetSubMeshCount(uint32_t(std::max(subMeshes, 1)), false);
    std::vector<int32_t> indices;
    for (int i = 0; i < subMeshes; ++i)
    {
        source.GetIndices(i, indices);
        mesh->SetIndices(indices.data(), uint32_t(indices.size()), i, kPrimitiveTriangles, 0);
    }
    const AABB& b = source.GetLocalAABB();
    // The negative y scale swaps the corners, so lo.y can exceed hi.y; the absolute differences
    // below keep the extents from going negative.
    const Vector3f lo = m.MultiplyPoint3(b.GetMin()), hi = m.MultiplyPoint3(b.GetMax());
    AABB bounds;
    bounds.center = Vector3f((lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, (lo.z + hi.z) * 0.5f);
    bounds.extent = Vector3f(std::fabs(hi.x - lo.x) * 0.5f, std::fabs(hi.y - lo.y) * 0.5f, std::fabs(hi.z - lo.z) * 0.5f);
    mesh->SetBounds(bounds);
    ApplyToMeshRenderer();
}

void TextMesh::SetText(const std::string& text)
{
    if (text == m_Text)
        return;
    m_Text = text;
    GenerateMesh();
}

void TextMesh::SetFont(PPtr<Font> font)
{
    if (font == m_Font)
        return;
    m_Font = font;
    GenerateMesh();
}

// The value is converted to the field's type before the comparison, so the test sees exactly what
// would be stored. For a 16-bit field 65537 becomes 1, and nothing is rebuilt if the field already
// holds 1.
#define NUVRA_TEXT_MESH_SETTER(Name, Type, Field, Stored)                                                           \
    void TextMesh::Set##Name(Type value)                                                                            \
    {                                                                                                               \
        if (Stored(value) == Field)                                                                                 \
            return;                                                                                                 \
        Field = Stored(value);                                                                                      \
        GenerateMesh();                                                                                             \
    }
NUVRA_TEXT_MESH_SETTER(FontSize, int, m_FontSize, int32_t)
NUVRA_TEXT_MESH_SETTER(FontStyle, int, m_FontStyle, int32_t)
NUVRA_TEXT_MESH_SETTER(Alignment, int, m_Alignment, int16_t)
NUVRA_TEXT_MESH_SETTER(Anchor, int, m_Anchor, int16_t)
NUVRA_TEXT_MESH_SETTER(OffsetZ, float, m_OffsetZ, float)
NUVRA_TEXT_MESH_SETTER(CharacterSize, float, m_CharacterSize, float)
NUVRA_TEXT_MESH_SETTER(LineSpacing, float, m_LineSpacing, float)
NUVRA_TEXT_MESH_SETTER(TabSize, float, m_TabSize, float)
NUVRA_TEXT_MESH_SETTER(RichText, bool, m_RichText, bool)
#undef NUVRA_TEXT_MESH_SETTER

void TextMesh::SetColor(ColorRGBA32 color)
{
    // Compares the four colour bytes at once, as the generator cache does for its key.
    if (std::memcmp(&color, &m_Color, 4) == 0)
        return;
    m_Color = color;
    GenerateMesh();
}

void RefreshAllTextMeshes()
{
    // Text meshes hold their own copies of the glyph uvs, so flushing the generators does not
    // update them. After a font texture rebuild the flush must come before this call, or
    // GenerateMesh would find the old layouts again. The pointers are collected first because
    // GenerateMesh may create Mesh objects during the loop.
    std::vector<Object*> meshes;
    Object::FindAllDerivedObjectPointers(ClassID::TextMesh, &meshes, false);
    for (Object* object : meshes)
        static_cast<TextMesh*>(object)->GenerateMesh();
}
