// GUI text (see GUIText.h).
#include "Runtime/IMGUI/GUIText.h"

#include "Runtime/Core/Transfer/TransferAll.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Camera/CameraUtil.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/IMGUI/Font.h"
#include "Runtime/IMGUI/TextMeshGenerator.h"

#include <cmath>

// Draws a component's text as a screen overlay and reports the rectangle it covers. Drawing
// settles the font and material, gets a text mesh for the current settings, sets the device
// matrices and renders the mesh once per usable material pass. Measuring needs just the font and
// repeats the same placement arithmetic, so a change to one path has to be matched in the other.
// The transform position is a fraction of the screen, and pixel-correct mode chooses between
// whole-pixel placement and scaling by the transform. Both paths share one lazily loaded default
// font.
NUVRA_IMPLEMENT_OBJECT_CLASS(GUIText)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(GUIText)

namespace GUITextDetail
{
// Filled on first need by either GetFontAndMaterial or GetFont; a failed load leaves it null, so
// the next call tries again.
Font* g_DefaultFont = nullptr;

Vector3f WorldPosition(Component& component)
{
    GameObject* go = component.GetGameObjectPtr();
    Transform* transform = go != nullptr ? go->GetTransformComponent() : nullptr;
    return transform != nullptr ? transform->GetPosition() : Vector3f(0.0f, 0.0f, 0.0f);
}

Vector3f WorldScale(Component& component)
{
    GameObject* go = component.GetGameObjectPtr();
    Transform* transform = go != nullptr ? go->GetTransformComponent() : nullptr;
    return transform != nullptr ? transform->GetWorldScaleLossy() : Vector3f(1.0f, 1.0f, 1.0f);
}

// Rounds to the nearest whole number with halves going up: 2.5 gives 3 and -2.5 gives -2.
float Snap(float v)
{
    return std::floor(v + 0.5f);
}
} // namespace GUITextDetail

using namespace GUITextDetail;

void GUIText::Reset()
{
    Super::Reset();
    m_Alignment = 0;
    m_Anchor = 0;
    m_LineSpacing = 1.0f;
    m_TabSize = 4.0f;
    m_PixelCorrect = true;
    m_PixelOffset = Vector2f(0.0f, 0.0f);
}

// Brings out-of-range or non-finite values back to the defaults Reset uses. Line spacing is tested
// for finiteness alone, so zero and negative spacing are kept.
void GUIText::CheckConsistency()
{
    Super::CheckConsistency();
    if (m_Anchor < 0 || m_Anchor > 8)
        m_Anchor = 0;
    if (m_Alignment < 0 || m_Alignment > 2)
        m_Alignment = 0;
    if (!std::isfinite(m_LineSpacing))
        m_LineSpacing = 1.0f;
    if (!std::isfinite(m_TabSize) || m_TabSize < 0.0f || m_TabSize > 1000.0f)
        m_TabSize = 4.0f;
    if (!std::isfinite(m_PixelOffset.x) || !std::isfinite(m_PixelOffset.y))
        m_PixelOffset = Vector2f(0.0f, 0.0f);
}

// The two fall back separately: a font that has no material keeps its glyphs but borrows the
// default font's material. Callers must test both results for null.
void GUIText::GetFontAndMaterial(Font*& font, Material*& material)
{
    font = m_Font;
    material = m_Material;
    if (font != nullptr && material == nullptr)
        material = font->GetMaterial();
    if (font == nullptr || material == nullptr)
    {
        if (g_DefaultFont == nullptr)
        {
            Font* loaded = GetBuiltinFont();
            if (loaded == nullptr)
            {
                LogString("Couldn't load default font!");
                font = nullptr;
                material = nullptr;
                return;
            }
            g_DefaultFont = loaded;
            if (static_cast<Material*>(loaded->GetMaterial()) == nullptr)
            {
                LogString("Couldn't load default font material!");
                font = nullptr;
                material = nullptr;
                return;
            }
        }
        if (font == nullptr)
            font = g_DefaultFont;
        if (material == nullptr)
            material = g_DefaultFont->GetMaterial();
    }
}

// Asks for no material, so text can be measured even when none is available.
Font* GUIText::GetFont()
{
    Font* font = m_Font;
    if (font != nullptr)
        return font;
    if (g_DefaultFont == nullptr)
        g_DefaultFont = GetBuiltinFont();
    return g_DefaultFont;
}

Material* GUIText::GetMaterial()
{
    Font* font = nullptr;
    Material* material = nullptr;
    GetFontAndMaterial(font, material);
    return material;
}

TextMeshGenerator* GUIText::GetGenerator(Font* font)
{
    return GetTextMeshGenerator(TextToUTF16(m_Text), font, m_Anchor, m_Alignment, 0.0f, m_TabSize, m_LineSpacing,
        m_RichText, m_PixelCorrect, m_Color, m_FontSize, m_FontStyle);
}

void GUIText::RenderGUIElement(const Rectf& cameraRect)
{
    if (m_Text.empty())
        return;
    Font* font = nullptr;
    Material* material = nullptr;
    GetFontAndMaterial(font, material);
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (font == nullptr || material == nullptr || device == nullptr)
        return;
    TextMeshGenerator* g = GetGenerator(font);
    if (g == nullptr || g->GetMesh() == nullptr || g->GetMesh()->GetIndexCount() == 0)
        return;
    // Constructed before the projection, view and world matrices are replaced, and kept in scope
    // until the last pass is drawn.
    DeviceMVPMatricesState saved(*device);
    const float w = g->GetRect().width, h = g->GetRect().height;
    // GetScreenRect passes this same rectangle; the two must stay equal for the drawn and reported
    // positions to agree.
    Vector2f offset = g->GetTextOffset(Rectf{0.0f, 0.0f, -w, 2.0f * h});
    // Centred text moves by half its width, snapped in pixel-correct mode so glyphs stay on whole
    // pixels: a width of 101 gives 51, not 50.5.
    if (m_Alignment == 1)
        offset.x += m_PixelCorrect ? Snap(w / 2.0f) : w / 2.0f;
    else if (m_Alignment == 2)
        offset.x += w;
    Matrix4x4f view;
    const Vector3f p = WorldPosition(*this);
    if (m_PixelCorrect)
    {
        LoadPixelMatrix(Rectf{0.0f, 0.0f, cameraRect.width, cameraRect.height}, *device, true, false);
        // With a camera 800 wide, a position of 0.5 and a pixel offset of 10.3, 410.3 snaps to
        // 410.
        const float x = Snap(m_PixelOffset.x + cameraRect.width * p.x);
        const float y = Snap(m_PixelOffset.y + cameraRect.height * p.y);
        view.SetTranslate(Vector3f(x, y, 0.0f));
        // Mirrors y, which is why the offset below is negated: the two signs cancel and a positive
        // offset.y moves the text up.
        view.Scale(Vector3f(1.0f, -1.0f, 1.0f));
        view.Translate(Vector3f(offset.x, -offset.y, 0.0f));
    }
    else
    {
        Matrix4x4f projection;
        // Maps 0 to 1 across the view, so the transform position is used as a fraction without
        // multiplying by the camera size.
        projection.SetOrtho(0.0f, 1.0f, 0.0f, 1.0f, -1.0f, 100.0f);
        device->SetProjectionMatrix(projection);
        const Vector3f s = WorldScale(*this);
        const float sx = s.x * font->GetPixelScale() * 0.05f, sy = s.y * font->GetPixelScale() * -0.05f;
        // sy is negative for a positive scale, so subtracting sy * offset.y also moves the text
        // up, as in the pixel branch.
        view.SetTranslate(Vector3f(p.x + sx * offset.x, p.y - sy * offset.y, 0.0f));
        view.Scale(Vector3f(sx, sy, 1.0f));
    }
    device->SetViewMatrix(view.GetPtr());
    Matrix4x4f identity;
    identity.SetIdentity();
    device->SetWorldMatrix(identity.GetPtr());
    const int passes = material->GetPassCount();
    // A pass that yields no channel map is skipped and the remaining ones still draw.
    for (int pass = 0; pass < passes; ++pass)
        if (const VertexChannelMap* channels = material->SetPass(pass))
            g->Render(*channels);
}

// Measures against the window rectangle, not the argument. The result has y growing upwards, with
// its y at the lower edge.
Rectf GUIText::GetScreenRect(const Rectf& /*cameraRect*/)
{
    Font* font = GetFont();
    if (m_Text.empty() || font == nullptr)
        return Rectf();
    Rectf window{0.0f, 0.0f, 0.0f, 0.0f};
    // Without a manager the window stays zero-sized, and the position fraction then contributes
    // nothing.
    if (SceneRenderManager* manager = GetSceneRenderManagerPtr())
        window = manager->GetWindowRect();
    const float W = window.width, H = window.height;
    TextMeshGenerator* g = GetGenerator(font);
    if (g == nullptr)
        return Rectf();
    const float w = g->GetRect().width, h = g->GetRect().height;
    const Vector2f offset = g->GetTextOffset(Rectf{0.0f, 0.0f, -w, 2.0f * h});
    const Vector3f p = WorldPosition(*this);
    if (m_PixelCorrect)
    {
        const float x = Snap(W * p.x + m_PixelOffset.x), y = Snap(H * p.y + m_PixelOffset.y);
        // Text hangs below its placement point, so h is subtracted to reach the lower edge: y 300,
        // no offset and height 20 give 280.
        return Rectf{x + offset.x, y + offset.y - h, w, h};
    }
    const Vector3f s = WorldScale(*this);
    const float sx = s.x * font->GetPixelScale() * 0.05f, sy = s.y * font->GetPixelScale() * -0.05f;
    const float left = W * (p.x + sx * offset.x);
    float bottom = H * (p.y - sy * offset.y);
    float height = H * h * sy;
    // A positive y scale makes sy, and so the height, negative. With H 600, h 4 and sy -0.05 the
    // height is -120; a bottom of 300 becomes 180 and the height 120.
    if (height < 0.0f)
    {
        bottom += height;
        height = -height;
    }
    return Rectf{left, bottom, W * w * sx, height};
}
