// A fixed stack of sixteen matrices that immediate-mode drawing uses to save
// and restore the device's world, view and projection matrices. A pushed
// matrix becomes current again once its matching pop has run. Main thread
// only.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"

class GLMatrixStack
{
public:
    enum { kMaxDepth = 16 };

    GLMatrixStack() { Reset(); }

    // Depth 1 with the identity in slot 0.
    void Reset();
    // Logs "Matrix stack full depth reached" and keeps everything at depth 16.
    void Push(const Matrix4x4f& matrix);
    // Logs "Matrix stack empty" and keeps everything at depth 1.
    void Pop();
    const Matrix4x4f& GetMatrix() const { return m_Matrices[m_Depth - 1]; }
    int GetDepth() const { return m_Depth; }

private:
    Matrix4x4f m_Matrices[kMaxDepth];
    int m_Depth = 1;
};
