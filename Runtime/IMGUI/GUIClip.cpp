#include "Runtime/IMGUI/GUIClip.h"

#include "Runtime/Core/Input/InputEvent.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Services/RenderingServices.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Textures/RenderTexture.h"
#include "Runtime/IMGUI/GUIMaterials.h"

#include <algorithm>
#include <cmath>

Vector2f TransformGUIPoint(const Matrix4x4f& m, Vector2f p)
{
    const float x = m.Get(0, 0) * p.x + m.Get(0, 1) * p.y + m.Get(0, 3);
    const float y = m.Get(1, 0) * p.x + m.Get(1, 1) * p.y + m.Get(1, 3);
    const float w = m.Get(3, 0) * p.x + m.Get(3, 1) * p.y + m.Get(3, 3);
    if (std::fabs(w) > 1e-7f)
        return Vector2f(x / w, y / w);
    return Vector2f(0.0f, 0.0f);
}

GUIClipStack::GUIClipStack()
{
    m_Matrix.SetIdentity();
    m_InverseMatrix.SetIdentity();
}

void GUIClipStack::BeginOnGUI(InputEvent& event)
{
    m_AbsoluteMousePosition = event.mousePosition;
    m_LastAbsoluteMousePosition =
        Vector2f(event.mousePosition.x - event.delta.x, event.mousePosition.y - event.delta.y);
    m_Matrix.SetIdentity();
    m_InverseMatrix.SetIdentity();
    m_Entries.clear();
    GUIClipEntry root;
    root.physicalRect = Rectf(-10000.0f, -10000.0f, 40000.0f, 40000.0f);
    root.rect = root.physicalRect;
    root.scrollOffset = Vector2f(10000.0f, 10000.0f);
    root.globalScrollOffset = Vector2f(0.0f, 0.0f);
    root.renderOffset = Vector2f(0.0f, 0.0f);
    m_Entries.push_back(root);
    Apply(&event, m_Entries.back());
}

void GUIClipStack::EndOnGUI(InputEvent& event)
{
    if (m_Entries.size() != 1 && event.type != InputEvent::kIgnore && event.type != InputEvent::kUsed)
    {
        if (m_Entries.empty())
        {
            LogString("GUI Error: You are popping more GUIClips than you are pushing. Make sure they are balanced)");
            return;
        }
        LogString("GUI Error: You are pushing more GUIClips than you are popping. Make sure they are balanced)");
    }
    if (!m_Entries.empty())
        m_Entries.pop_back();
    event.mousePosition = m_AbsoluteMousePosition;
    event.delta = Vector2f(m_AbsoluteMousePosition.x - m_LastAbsoluteMousePosition.x,
        m_AbsoluteMousePosition.y - m_LastAbsoluteMousePosition.y);
}

void GUIClipStack::Push(InputEvent& event, const Rectf& s, Vector2f scroll, Vector2f render, bool resetOffset)
{
    if (m_Entries.empty())
    {
        LogString("GUIClip pushing empty stack not allowed.");
        return;
    }
    const GUIClipEntry parent = m_Entries.back();
    const Rectf& pr = parent.physicalRect;
    float x = parent.scrollOffset.x + s.x + pr.x;
    if (x < pr.x)
    {
        scroll.x += x - pr.x;
        x = pr.x;
    }
    float y = parent.scrollOffset.y + s.y + pr.y;
    if (y < pr.y)
    {
        scroll.y += y - pr.y;
        y = pr.y;
    }
    const float right = std::min(parent.scrollOffset.x + pr.x + s.x + s.width, pr.x + pr.width);
    const float bottom = std::min(parent.scrollOffset.y + pr.y + s.y + s.height, pr.y + pr.height);
    GUIClipEntry entry;
    entry.physicalRect = Rectf(x, y, std::max(x, right) - x, std::max(y, bottom) - y);
    entry.rect = s;
    entry.scrollOffset = scroll;
    entry.globalScrollOffset =
        Vector2f(scroll.x + parent.globalScrollOffset.x, scroll.y + parent.globalScrollOffset.y);
    entry.renderOffset = resetOffset ? Vector2f(render.x + scroll.x + x, render.y + scroll.y + y)
                                     : Vector2f(parent.renderOffset.x + render.x, parent.renderOffset.y + render.y);
    m_Entries.push_back(entry);
    Apply(&event, m_Entries.back());
}

void GUIClipStack::Pop(InputEvent& event)
{
    if (m_Entries.size() < 2)
    {
        LogString("Invalid GUIClip stack popping");
        return;
    }
    m_Entries.pop_back();
    Apply(&event, m_Entries.back());
}

void GUIClipStack::Reapply(InputEvent& event)
{
    if (!m_Entries.empty())
        Apply(&event, m_Entries.back());
}

bool GUIClipStack::SetMatrix(InputEvent* event, const Matrix4x4f& matrix)
{
    Matrix4x4f inverse;
    if (!InvertMatrix4x4Full(matrix, inverse))
    {
        LogString("Ignoring invalid matrix assinged to GUI.matrix - the matrix needs to be invertible. Did you scale "
                  "by 0 on Z-axis?");
        return false;
    }
    m_Matrix = matrix;
    m_InverseMatrix = inverse;
    if (!m_Entries.empty())
        Apply(event, m_Entries.back());
    return true;
}

Rectf GUIClipStack::GetTopRect() const
{
    return m_Entries.empty() ? Rectf(0.0f, 0.0f, 0.0f, 0.0f) : m_Entries.back().rect;
}

Rectf GUIClipStack::GetTopmostRect() const
{
    return m_Entries.empty() ? Rectf(0.0f, 0.0f, 0.0f, 0.0f) : m_Entries.back().physicalRect;
}

Vector2f GUIClipStack::Unclip(Vector2f p) const
{
    if (m_Entries.empty())
        return Vector2f(0.0f, 0.0f);
    const GUIClipEntry& t = m_Entries.back();
    const Vector2f q = TransformGUIPoint(m_Matrix, p);
    return Vector2f(q.x + t.scrollOffset.x + t.physicalRect.x, q.y + t.scrollOffset.y + t.physicalRect.y);
}

Rectf GUIClipStack::Unclip(const Rectf& r) const
{
    if (m_Entries.empty())
        return Rectf(0.0f, 0.0f, 0.0f, 0.0f);
    const GUIClipEntry& t = m_Entries.back();
    return Rectf(r.x + t.scrollOffset.x + t.physicalRect.x, r.y + t.scrollOffset.y + t.physicalRect.y, r.width,
        r.height);
}

Vector2f GUIClipStack::Clip(Vector2f p) const
{
    if (m_Entries.empty())
        return Vector2f(0.0f, 0.0f);
    const GUIClipEntry& t = m_Entries.back();
    const Vector2f q = TransformGUIPoint(m_InverseMatrix, p);
    return Vector2f(q.x - t.scrollOffset.x - t.physicalRect.x, q.y - t.scrollOffset.y - t.physicalRect.y);
}

Rectf GUIClipStack::Clip(const Rectf& r) const
{
    if (m_Entries.empty())
        return Rectf(0.0f, 0.0f, 0.0f, 0.0f);
    const GUIClipEntry& t = m_Entries.back();
    return Rectf(r.x - t.globalScrollOffset.x - t.physicalRect.x, r.y - t.globalScrollOffset.y - t.physicalRect.y,
        r.width, r.height);
}

namespace GUIClipDetail
{
    float RoundHalfUp(float v) { return std::floor(v + 0.5f); }
}

void GUIClipStack::Apply(InputEvent* event, const GUIClipEntry& t)
{
    if (event != nullptr)
    {
        event->mousePosition = Clip(m_AbsoluteMousePosition);
        if (event->type != 6)
        {
            const Vector2f last = Clip(m_LastAbsoluteMousePosition);
            event->delta = Vector2f(event->mousePosition.x - last.x, event->mousePosition.y - last.y);
        }
    }
    const Vector2f inside = TransformGUIPoint(m_InverseMatrix, m_AbsoluteMousePosition);
    const Rectf& pr = t.physicalRect;
    m_Enabled = inside.x >= pr.x && inside.x < pr.x + pr.width && inside.y >= pr.y && inside.y < pr.y + pr.height;
    m_VisibleRect = Rectf(-t.scrollOffset.x, -t.scrollOffset.y, pr.width, pr.height);

    GfxDeviceBase* device = GetGfxDeviceBase();
    if (event == nullptr || event->type != InputEvent::kRepaint || device == nullptr)
        return;
    float tw = 0.0f, th = 0.0f;
    if (RenderTexture* target = device->GetActiveRenderTexture())
    {
        tw = static_cast<float>(target->GetDataWidth());
        th = static_cast<float>(target->GetDataHeight());
    }
    else if (RenderingServices* rendering = GetRenderingServices())
    {
        tw = static_cast<float>(rendering->GetScreenWidth());
        th = static_cast<float>(rendering->GetScreenHeight());
    }
    if (tw <= 0.0f || th <= 0.0f)
        return;
    // Local coordinates of the top area reach the screen as Unclip gives
    // them: through the GUI matrix, then moved by the area's origin and scroll.
    using GUIClipDetail::RoundHalfUp;
    const float ox = RoundHalfUp(pr.x + t.scrollOffset.x), oy = RoundHalfUp(pr.y + t.scrollOffset.y);
    Matrix4x4f origin;
    origin.SetTRS(Vector3f(ox, oy, 0.0f), Quaternionf::identity(), Vector3f(1.0f, 1.0f, 1.0f));
    origin *= m_Matrix;
    device->SetViewport(0, 0, static_cast<int>(tw + 0.5f), static_cast<int>(th + 0.5f));
    Matrix4x4f projection;
    projection.SetOrtho(0.0f, tw, th, 0.0f, -1.0f, 100.0f);
    projection *= origin;
    device->SetProjectionMatrix(projection);
    Matrix4x4f identity;
    identity.SetIdentity();
    device->SetViewMatrix(identity.GetPtr());
    // Drawing is cut off at the visible part of the top area.
    SetGUIClipTextureMatrix(m_VisibleRect);
}
