// GUI texture and the shared screen quad builder (see GUITexture.h).
#include "Runtime/IMGUI/GUITexture.h"

#include "Runtime/Core/Transfer/TransferAll.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Camera/CameraUtil.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/VertexBuffers/DynamicVBO.h"
#include "Runtime/Graphics/Materials/BuiltinShaderTexts.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Prismol/PassState.h"
#include "Runtime/Graphics/Prismol/PropertySheet.h"
#include "Runtime/Graphics/Prismol/RuntimeShader.h"
#include "Runtime/Graphics/Textures/Texture.h"
#include "Runtime/Loading/Resources/BuiltinResourceManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(GUITexture, &GUITexture::InitializeClass, nullptr, &GUITexture::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(GUITexture)

namespace GUITextureDetail
{
// Shared by the GUITexture elements and by DrawGUITexture calls that pass no material. It is null
// until first needed and again after CleanupClass.
Material* g_Material = nullptr;
// The free drawing functions serve GUI.DrawTexture whether or not the GUI
// texture class was ever set up, and the names are forgotten at shutdown, so
// the name is looked up at each use.
int MainTexID()
{
    return FastPropertyName::Intern("_MainTex");
}

// Prefers the built-in shader resource and falls back to the built-in shader text. If neither
// exists the result is null and nothing is remembered, so the next call tries again; callers have
// to handle null.
Material* GetGUITextureMaterial()
{
    if (g_Material != nullptr)
        return g_Material;
    Shader* shader = static_cast<Shader*>(
        GetBuiltinResourceManager().GetResource(ClassID::Shader, "Internal-GUITexture.shader"));
    if (shader != nullptr)
        g_Material = Material::CreateFromShader(shader, 13);
    else if (const char* text = GetBuiltinShaderText("Internal-GUITexture.shader"))
        g_Material = Material::CreateFromShaderText(text, 13);
    return g_Material;
}

float RoundEdge(float v)
{
    // Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2. Callers round each edge
    // rather than the width, so two rectangles that share an edge value meet on the same pixel
    // with no gap or overlap.
    return std::floor(v + 0.5f);
}

bool IsPowerOfTwo(int v)
{
    // Zero counts as a power of two, so a size of 0 takes the whole-texture branch in the callers.
    // The sign test comes first and also keeps v - 1 from overflowing on the smallest int. For 12,
    // 12 & 11 is 8, so it is rejected.
    return v >= 0 && (v & (v - 1)) == 0;
}

// "_MainTex" scale: the data size over the uploaded size for a 2-D texture
// the device keeps at its own size; the texture's UV scale otherwise.
void SetMainTexture(Material& material, Texture& texture)
{
    const int mainTex = MainTexID();
    material.SetTexture(mainTex, &texture);
    const int dw = texture.GetDataWidth(), dh = texture.GetDataHeight();
    const bool twoD = texture.GetDimension() == 2;
    if (!twoD || (IsPowerOfTwo(dw) && IsPowerOfTwo(dh)) || texture.IsNPOTScalingRequired() ||
        texture.GetLightmapFormat() == 6)
    {
        material.SetTextureScale(mainTex, texture.GetUVScaleX(), texture.GetUVScaleY());
        material.SetTextureOffset(mainTex, 0.0f, 0.0f);
        return;
    }
    // Both sizes are shifted down by the mip limit before dividing. With a limit of 1, data width
    // 100 in an uploaded width of 128 gives 50 / 64 = 0.78125. An uploaded size that shifts down
    // to 0 yields 1 instead of a division by zero.
    const int shift = texture.HasMipMap() ? Texture::GetMasterTextureLimit() : 0;
    auto ratio = [shift](int data, int uploaded) {
        const int u = uploaded >> shift;
        return u < 1 ? 1.0f : float(data >> shift) / float(u);
    };
    material.SetTextureScale(mainTex, ratio(dw, texture.GetGLWidth()) * texture.GetUVScaleX(),
        ratio(dh, texture.GetGLHeight()) * texture.GetUVScaleY());
    material.SetTextureOffset(mainTex, 0.0f, 0.0f);
}

// Fills and draws one chunk per pass that applyPass(pass) activates.
template<class ApplyPass>
void DrawChunkPasses(int passes, ApplyPass&& applyPass, const float* positions, const float* uvs, int vertexCount,
    const uint16_t* indices, int indexCount, ColorRGBA32 color)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    DynamicVBO* vbo = device->GetDynamicVBO();
    if (vbo == nullptr)
        return;
    // The vertex layout written below has to match this mask: 12 bytes of position, 4 of colour
    // and 8 of texture coordinate, 24 in all. Adding a channel means changing the offsets and the
    // stride as well.
    const uint32_t mask = (1u << kShaderChannelVertex) | (1u << kShaderChannelColor) | (1u << kShaderChannelTexCoord0);
    for (int pass = 0; pass < passes; ++pass)
    {
        // The pass is activated before any vertices are written, because its channel map is needed
        // for the draw and a null map skips the pass without taking a chunk.
        const VertexChannelMap* channels = applyPass(pass);
        if (channels == nullptr)
            continue;
        void* vertices = nullptr;
        void* outIndices = nullptr;
        // A chunk is requested and filled again for each pass. If one can't be had, the remaining
        // passes are given up too, unlike a null channel map, which drops a single pass.
        if (!vbo->GetChunk(mask, uint32_t(vertexCount), uint32_t(indexCount), kPrimitiveTriangles, &vertices, &outIndices))
            return;
        auto* out = static_cast<uint8_t*>(vertices);
        for (int i = 0; i < vertexCount; ++i)
        {
            const float position[3] = {positions[2 * i], positions[2 * i + 1], 0.0f};
            std::memcpy(out, position, 12);
            std::memcpy(out + 12, &color, 4);
            std::memcpy(out + 16, &uvs[2 * i], 8);
            out += 24;
        }
        std::memcpy(outIndices, indices, size_t(indexCount) * sizeof(uint16_t));
        // The chunk is handed back with the counts actually written before it is drawn; the vertex
        // and index pointers must not be used after this.
        vbo->ReleaseChunk(uint32_t(vertexCount), uint32_t(indexCount));
        vbo->DrawChunk(*channels);
    }
}

void DrawChunk(Material& material, const float* positions, const float* uvs, int vertexCount, const uint16_t* indices,
    int indexCount, ColorRGBA32 color)
{
    DrawChunkPasses(material.GetPassCount(), [&](int pass) { return material.SetPass(pass); }, positions, uvs,
        vertexCount, indices, indexCount, color);
}

// The mip limit a texture is drawn at: the master limit when it has mip
// maps, else none.
int EffectiveMipLimit(const Texture& texture)
{
    return texture.HasMipMap() ? Texture::GetMasterTextureLimit() : 0;
}

// Writes two triangles for each of the nine cells of a 4 x 4 vertex grid, 9 * 6 = 54 indices.
// Vertices are numbered row by row, so k + 1 is the next column and k + 4 the next row, which is
// why both loops stop at 3. The first cell gives 0, 4, 1, 1, 4, 5 and the last, with k = 10, ends
// at vertex 15.
void GridIndices(uint16_t indices[54])
{
    int n = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
            const uint16_t k = uint16_t(4 * i + j);
            const uint16_t cell[6] = {k, uint16_t(k + 4), uint16_t(k + 1), uint16_t(k + 1), uint16_t(k + 4),
                uint16_t(k + 5)};
            for (uint16_t index : cell)
                indices[n++] = index;
        }
}
} // namespace GUITextureDetail

using namespace GUITextureDetail;

uint8_t GUIColorToByte(float channel)
{
    // Written as a negated test so that NaN also becomes 0; a plain channel <= 0 would let it
    // through to the rounding.
    if (!(channel > 0.0f))
        return 0;
    // The cap at 1 keeps the result within a byte. A channel of 0.5 gives 127.5, which lround
    // takes up to 128.
    return uint8_t(std::lround(std::min(channel, 1.0f) * 255.0f));
}

GUITexture::GUITexture(MemoryLabel label, ObjectCreationMode mode)
    : GUIElement(label, mode)
    , m_CachedMipLimit(Texture::GetMasterTextureLimit())
{
}

GUITexture::~GUITexture() = default;

void GUITexture::SheetRelease::operator()(Prismol::PropertySheet* sheet) const
{
    sheet->Release();
}

// The class table gives GUI textures a set-up phase; they need nothing in it
// (their material is made on first draw).
void GUITexture::InitializeClass()
{
}

void GUITexture::CleanupClass()
{
    // Only the pointer is dropped here. A later GetGUITextureMaterial call would make a new
    // material.
    g_Material = nullptr;
}

void GUITexture::Reset()
{
    Super::Reset();
    // The texture reference and the property sheet are left as they are. The sheet holds neither
    // borders, colour nor inset, so it needs no rebuild here.
    m_LeftBorder = m_RightBorder = m_TopBorder = m_BottomBorder = 0;
    m_Color = StoredColorRGBAf{};
    m_PixelInset.rect = Rectf();
}

void GUITexture::CheckConsistency()
{
    Super::CheckConsistency();
    // Borders beyond any texture a device holds fold the grid; they are kept
    // within a sane range so the grid maths stays finite.
    for (int* border : {&m_LeftBorder, &m_RightBorder, &m_TopBorder, &m_BottomBorder})
        *border = std::clamp(*border, -65536, 65536);
    Rectf& r = m_PixelInset.rect;
    // One component that is infinite or NaN discards the whole inset, since GetScreenRect would
    // spread it into the vertex positions.
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height))
        r = Rectf();
}

Texture* GUITexture::GetTexture() const
{
    return m_Texture;
}

void GUITexture::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    // On a freshly loaded element the cached size is still 0 x 0, so this sheet samples the whole
    // texture. The first RenderGUIElement then sees the real size differ from the cache and builds
    // the sheet again.
    BuildPropertySheet();
}

void GUITexture::SetTexture(Texture* texture)
{
    // The cached size and mip limit are refreshed before the rebuild because BuildPropertySheet
    // picks its branch from the cached size. With a null texture the rebuild returns early, and
    // RenderGUIElement draws nothing until a texture is set.
    m_Texture = PPtr<Texture>(texture);
    if (texture != nullptr)
    {
        m_CachedWidth = texture->GetDataWidth();
        m_CachedHeight = texture->GetDataHeight();
        m_CachedMipLimit = EffectiveMipLimit(*texture);
    }
    else
        m_CachedMipLimit = Texture::GetMasterTextureLimit();
    BuildPropertySheet();
}

void GUITexture::SetColor(const ColorRGBA& color)
{
    // The channels are stored unclamped; GUIColorToByte limits them when the element is drawn.
    m_Color = StoredColorRGBAf{color.r, color.g, color.b, color.a};
    BuildPropertySheet();
}

void GUITexture::BuildPropertySheet()
{
    Material* material = GetGUITextureMaterial();
    Shader* shader = material != nullptr ? material->GetShaderOrDefault() : nullptr;
    Prismol::RuntimeShader* runtime = shader != nullptr ? shader->GetRuntimeShader() : nullptr;
    Texture* texture = m_Texture;
    // Returning here keeps any earlier sheet. RenderGUIElement checks for a null sheet itself, so
    // a failed first build means the element isn't drawn.
    if (runtime == nullptr || runtime->defaults == nullptr || texture == nullptr)
        return;
    // Starts from a fresh copy of the shader's defaults, so nothing set for an earlier texture
    // carries over.
    m_Sheet.reset(new Prismol::PropertySheet(*runtime->defaults));
    const int mainTex = MainTexID();
    m_Sheet->SetTexture(mainTex, texture);
    // Without a "_MainTex" entry there is nothing to scale, and the sheet stays with the shader's
    // defaults.
    if (m_Sheet->FindTextureEntry(mainTex) == nullptr)
        return;
    // A power-of-two size, or one the device scales to a power of two,
    // samples the whole texture; any other 2-D size is drawn from the
    // unscaled texture, of which it fills data size over uploaded size.
    if (texture->GetDimension() != 2 || (IsPowerOfTwo(m_CachedWidth) && IsPowerOfTwo(m_CachedHeight)) ||
        texture->IsNPOTScalingRequired() || texture->GetLightmapFormat() == 6)
    {
        m_Sheet->SetTextureScale(mainTex, 1.0f, 1.0f);
        m_Sheet->SetTextureOffset(mainTex, 0.0f, 0.0f);
        return;
    }
    const int shift = EffectiveMipLimit(*texture);
    auto ratio = [shift](int data, int uploaded) {
        const int u = uploaded >> shift;
        return u < 1 ? 1.0f : float(data >> shift) / float(u);
    };
    const float scaleX = ratio(texture->GetDataWidth(), texture->GetGLWidth()) * texture->GetUVScaleX();
    const float scaleY = ratio(texture->GetDataHeight(), texture->GetGLHeight()) * texture->GetUVScaleY();
    // Replaces the entry made by SetTexture above with the unscaled texture's ID. The two
    // reciprocals are the size of one texel, 0.01 for a width of 100, with 1 standing in when a
    // size is 0.
    m_Sheet->SetTextureFromID(mainTex, texture->GetUnscaledTextureID(), texture->GetDataWidth(), texture->GetDataHeight(),
        texture->GetDataWidth() > 0 ? 1.0f / float(texture->GetDataWidth()) : 1.0f,
        texture->GetDataHeight() > 0 ? 1.0f / float(texture->GetDataHeight()) : 1.0f, scaleX, scaleY);
    m_Sheet->SetTextureScale(mainTex, scaleX, scaleY);
    m_Sheet->SetTextureOffset(mainTex, 0.0f, 0.0f);
}

// The transform's position is the centre and its scale the size, both as fractions of the camera
// rectangle, and the pixel inset is added on top: x and y shift the rectangle, width and height
// enlarge it. With W = 800, p.x = 0.5, s.x = 0.25, inset x 10 and width 20, left is 310 and right
// is 530. Without a transform the position is 0 and the scale 1.
Rectf GUITexture::GetScreenRect(const Rectf& cameraRect)
{
    GameObject* go = GetGameObjectPtr();
    Transform* transform = go != nullptr ? go->GetTransformComponent() : nullptr;
    const Vector3f p = transform != nullptr ? transform->GetPosition() : Vector3f(0.0f, 0.0f, 0.0f);
    const Vector3f s = transform != nullptr ? transform->GetWorldScaleLossy() : Vector3f(1.0f, 1.0f, 1.0f);
    const float W = cameraRect.width, H = cameraRect.height;
    const Rectf& inset = m_PixelInset.rect;
    const float left = inset.x + W * (p.x - s.x / 2.0f);
    const float right = inset.x + inset.width + W * (p.x + s.x / 2.0f);
    const float bottom = inset.y + H * (p.y - s.y / 2.0f);
    const float top = inset.y + inset.height + H * (p.y + s.y / 2.0f);
    return Rectf{left, bottom, right - left, top - bottom};
}

void BuildGUITextureGrid(const Rectf& r, int tw, int th, int L, int R, int T, int B, float positions[32], float uvs[32],
    uint16_t indices[54])
{
    const float xMin = RoundEdge(r.x), xMax = RoundEdge(r.x + r.width);
    const float yMin = RoundEdge(r.y), yMax = RoundEdge(r.y + r.height);
    // A texture that reports no size is treated as one texel wide or high, which keeps the border
    // fractions below from dividing by zero.
    const float fw = tw > 0 ? float(tw) : 1.0f, fh = th > 0 ? float(th) : 1.0f;
    // Borders keep their pixel size on screen while the same number of texels is taken from the
    // texture, so corners are not stretched and only the middle column and row absorb the rest.
    // With L = 16 and tw = 64, the second column lies 16 pixels from xMin at u = 0.25.
    const float xs[4] = {xMin, xMin + float(L), xMax - float(R), xMax};
    const float us[4] = {0.0f, float(L) / fw, 1.0f - float(R) / fw, 1.0f};
    const float ys[4] = {yMin, yMin + float(B), yMax - float(T), yMax};
    const float vs[4] = {0.0f, float(B) / fh, 1.0f - float(T) / fh, 1.0f};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
        {
            const int k = 4 * i + j;
            positions[2 * k] = xs[j];
            positions[2 * k + 1] = ys[i];
            uvs[2 * k] = us[j];
            uvs[2 * k + 1] = vs[i];
        }
    GridIndices(indices);
}

void GUITexture::RenderGUIElement(const Rectf& cameraRect)
{
    Texture* texture = m_Texture;
    Material* material = GetGUITextureMaterial();
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (texture == nullptr || material == nullptr || device == nullptr)
        return;
    // A new size or mip limit (a reloaded texture, a changed quality level)
    // rebuilds the sheet.
    if (m_Sheet == nullptr || texture->GetDataWidth() != m_CachedWidth || texture->GetDataHeight() != m_CachedHeight ||
        EffectiveMipLimit(*texture) != m_CachedMipLimit)
    {
        // The cache has to be updated before the rebuild, which reads it, and it also stops the
        // next frame from rebuilding the sheet again.
        m_CachedWidth = texture->GetDataWidth();
        m_CachedHeight = texture->GetDataHeight();
        m_CachedMipLimit = EffectiveMipLimit(*texture);
        BuildPropertySheet();
    }
    Shader* shader = material->GetShaderOrDefault();
    Prismol::RuntimeShader* runtime = shader != nullptr ? shader->GetRuntimeShader() : nullptr;
    if (runtime == nullptr || m_Sheet == nullptr || runtime->subShaders.empty())
        return;
    DeviceMVPMatricesState saved(*device);
    // The pixel space starts at 0, 0 whatever the camera rectangle's own x and y are, matching
    // GetScreenRect, which uses only the width and height.
    LoadPixelMatrix(Rectf{0.0f, 0.0f, cameraRect.width, cameraRect.height}, *device, true, false);
    Matrix4x4f identity;
    identity.SetIdentity();
    device->SetWorldMatrix(identity.GetPtr());
    float positions[32], uvs[32];
    uint16_t indices[54];
    BuildGUITextureGrid(GetScreenRect(cameraRect), texture->GetDataWidth(), texture->GetDataHeight(), m_LeftBorder,
        m_RightBorder, m_TopBorder, m_BottomBorder, positions, uvs, indices);
    const ColorRGBA32 color(GUIColorToByte(m_Color.r), GUIColorToByte(m_Color.g), GUIColorToByte(m_Color.b),
        GUIColorToByte(m_Color.a));
    // Every pass of the shared shader, with the element's own sheet.
    Prismol::SubShader& subShader = runtime->GetActiveSubShader();
    const Prismol::PropertySheet* sheet = m_Sheet.get();
    // Computed once, since the sheet doesn't change between passes; each pass gets the same key
    // and sheet in both of its calls below.
    const int key = Prismol::ComputePropertyValuesHash(runtime->stateProperties, sheet);
    DrawChunkPasses(int(subShader.passes.size()),
        [&](int pass) -> const VertexChannelMap* {
            Prismol::Pass& each = *subShader.passes[size_t(pass)];
            each.state.GetRenderStates(key, sheet);
            bool usedFallback = false;
            return each.Apply(*device, key, sheet, nullptr, usedFallback);
        },
        positions, uvs, 16, indices, 54, color);
}

void DrawGUITexture(const Rectf& screenRect, Texture* texture, const Rectf& sourceRect, int L, int R, int T, int B,
    ColorRGBA32 color, Material* material)
{
    // A null texture is reported as a caller's mistake, while a missing shared material further
    // down just draws nothing.
    if (texture == nullptr)
    {
        ErrorString("DrawGUITexture: texture is null");
        return;
    }
    if (material == nullptr)
        material = GetGUITextureMaterial();
    if (material == nullptr)
        return;
    const float xMin = RoundEdge(screenRect.x), xMax = RoundEdge(screenRect.x + screenRect.width);
    const float yMin = RoundEdge(screenRect.y), yMax = RoundEdge(screenRect.y + screenRect.height);
    const float uMin = sourceRect.x, uMax = sourceRect.x + sourceRect.width;
    const float vMin = sourceRect.y, vMax = sourceRect.y + sourceRect.height;
    const float tw = texture->GetDataWidth() > 0 ? float(texture->GetDataWidth()) : 1.0f;
    const float th = texture->GetDataHeight() > 0 ? float(texture->GetDataHeight()) : 1.0f;
    // This writes to the material itself, whether shared or passed in by the caller, so the
    // texture and scale stay on it after the draw.
    SetMainTexture(*material, *texture);
    // Without borders the nine cells would reduce to one, so a plain quad of 4 vertices is drawn
    // instead of 16.
    if (L == 0 && R == 0 && T == 0 && B == 0)
    {
        // Screen y runs downward here, so yMax is the bottom edge and is paired with vMin. The
        // indices wind the same way as those of GridIndices.
        const float positions[8] = {xMin, yMax, xMax, yMax, xMin, yMin, xMax, yMin};
        const float uvs[8] = {uMin, vMin, uMax, vMin, uMin, vMax, uMax, vMax};
        const uint16_t indices[6] = {0, 2, 1, 1, 2, 3};
        DrawChunk(*material, positions, uvs, 4, indices, 6, color);
        return;
    }
    // Rows run from yMax to yMin, so row 0 is the bottom of the screen just as in
    // BuildGUITextureGrid, where y runs up. That lets both share GridIndices with the same
    // winding.
    const float ys[4] = {yMax, yMax - float(B), yMin + float(T), yMin};
    const float vs[4] = {vMin, vMin + float(B) / th, vMax - float(T) / th, vMax};
    const float xs[4] = {xMin, xMin + float(L), xMax - float(R), xMax};
    // Border fractions are measured against the whole texture, not the source rectangle: with uMin
    // = 0.5, L = 8 and tw = 64 the second column is at 0.5 + 0.125 = 0.625.
    const float us[4] = {uMin, uMin + float(L) / tw, uMax - float(R) / tw, uMax};
    float positions[32], uvs[32];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
        {
            const int k = 4 * i + j;
            positions[2 * k] = xs[j];
            positions[2 * k + 1] = ys[i];
            uvs[2 * k] = us[j];
            uvs[2 * k + 1] = vs[i];
        }
    uint16_t indices[54];
    GridIndices(indices);
    DrawChunk(*material, positions, uvs, 16, indices, 54, color);
}

void DrawGUITexture(const Rectf& screenRect, Texture* texture, ColorRGBA32 color, Material* material)
{
    // The full source rectangle and zero borders lead to the single-quad path.
    DrawGUITexture(screenRect, texture, Rectf{0.0f, 0.0f, 1.0f, 1.0f}, 0, 0, 0, 0, color, material);
}
