// The immediate-mode matrix stack: a popped push is current again, and both
// ends of its depth are refused with their messages.
#include "Runtime/Graphics/Camera/GLMatrixStack.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The log callback is a lambda without captures, so what it records has to live at file scope.
std::vector<std::string> g_Errors;

Matrix4x4f Translation(float x)
{
    Matrix4x4f m;
    m.SetTranslate(Vector3f(x, 0, 0));
    return m;
}
}

TEST(GLMatrixStack, PushPopAndBothLimits)
{
    SetLogCallback([](const char* message, const char*, int) { g_Errors.push_back(message); }, true);
    GLMatrixStack stack;
    EXPECT_TRUE(stack.GetMatrix().IsIdentity());

    stack.Push(Translation(1));
    stack.Push(Translation(2));
    stack.Pop();
    // Pop makes the matrix pushed last current, not the one beneath it: after pushes of 1 and 2,
    // the first Pop gives 2 and the second gives 1.
    EXPECT_FLOAT_EQ(stack.GetMatrix().GetPosition().x, 2.0f);
    stack.Pop();
    EXPECT_FLOAT_EQ(stack.GetMatrix().GetPosition().x, 1.0f);
    // Two pushes allow two pops; this third one is refused and leaves matrix 1 current.
    stack.Pop();
    EXPECT_EQ(g_Errors, std::vector<std::string>{"Matrix stack empty"});
    EXPECT_FLOAT_EQ(stack.GetMatrix().GetPosition().x, 1.0f);

    g_Errors.clear();
    stack.Reset();
    // The reset stack already counts one entry, so 15 pushes reach depth 16.
    for (int i = 1; i <= 15; ++i)
        stack.Push(Translation(float(i)));
    EXPECT_TRUE(g_Errors.empty());
    stack.Push(Translation(16));
    EXPECT_EQ(g_Errors, std::vector<std::string>{"Matrix stack full depth reached"});
    EXPECT_EQ(stack.GetDepth(), 16);
    stack.Pop();
    EXPECT_FLOAT_EQ(stack.GetMatrix().GetPosition().x, 15.0f);
    SetLogCallback(nullptr, false);
}
