// The stack of nested, possibly scrolled clip areas of the immediate-mode GUI
// and the GUI matrix. It converts between the coordinates GUI code uses inside
// the innermost area and screen coordinates, keeps the current event's pointer
// in local coordinates while GUI code runs and, on repaint, points the
// device's projection at the top area.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/Core/Math/Vector2f.h"

#include <vector>

struct InputEvent;

struct GUIClipEntry
{
    // The visible part in screen coordinates, clipped to the parent.
    Rectf physicalRect;
    // As pushed (parent-local, unclipped).
    Rectf rect;
    Vector2f scrollOffset;
    Vector2f globalScrollOffset;
    Vector2f renderOffset;
};

class GUIClipStack
{
public:
    GUIClipStack();

    void BeginOnGUI(InputEvent& event);
    void EndOnGUI(InputEvent& event);
    void Push(InputEvent& event, const Rectf& screenRect, Vector2f scrollOffset, Vector2f renderOffset,
        bool resetOffset);
    void Pop(InputEvent& event);
    void Clear() { m_Entries.clear(); }
    void Reapply(InputEvent& event);
    // False (and nothing changed) for a matrix without an inverse.
    bool SetMatrix(InputEvent* event, const Matrix4x4f& matrix);
    const Matrix4x4f& GetMatrix() const { return m_Matrix; }

    Rectf GetTopRect() const;
    Rectf GetTopmostRect() const;
    const Rectf& GetVisibleRect() const { return m_VisibleRect; }
    bool GetEnabled() const { return m_Enabled; }
    Vector2f GetAbsoluteMousePosition() const { return m_AbsoluteMousePosition; }
    size_t GetDepth() const { return m_Entries.size(); }
    const GUIClipEntry* GetTop() const { return m_Entries.empty() ? nullptr : &m_Entries.back(); }

    Vector2f Unclip(Vector2f point) const;
    Rectf Unclip(const Rectf& rect) const;
    Vector2f Clip(Vector2f point) const;
    Rectf Clip(const Rectf& rect) const;

private:
    void Apply(InputEvent* event, const GUIClipEntry& top);

    std::vector<GUIClipEntry> m_Entries;
    Matrix4x4f m_Matrix;
    Matrix4x4f m_InverseMatrix;
    Vector2f m_AbsoluteMousePosition{0.0f, 0.0f};
    Vector2f m_LastAbsoluteMousePosition{0.0f, 0.0f};
    Rectf m_VisibleRect{-10000.0f, -10000.0f, 40000.0f, 40000.0f};
    bool m_Enabled = false;
};

// A point through the GUI matrix (z taken as 0, divided by w).
Vector2f TransformGUIPoint(const Matrix4x4f& m, Vector2f p);
