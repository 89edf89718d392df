/*
 * Saves matrices in fixed slots: a push stores into the top slot and then moves up, so the
 * matching pop uncovers that matrix again.
 */
#include "Runtime/Graphics/Camera/GLMatrixStack.h"

#include "Runtime/Core/Utility/LogAssert.h"

void GLMatrixStack::Reset()
{
    m_Depth = 1;
    m_Matrices[0].SetIdentity();
}

void GLMatrixStack::Push(const Matrix4x4f& matrix)
{
    if (m_Depth >= kMaxDepth)
    {
        ErrorString("Matrix stack full depth reached");
        return;
    }
    m_Matrices[m_Depth - 1] = matrix;
    ++m_Depth;
}

void GLMatrixStack::Pop()
{
    if (m_Depth <= 1)
    {
        ErrorString("Matrix stack empty");
        return;
    }
    --m_Depth;
}
