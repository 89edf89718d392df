// TextAsset, Gradient and RuntimeUndo as scripts use them: text up to the
// first zero byte and every byte, gradients quantised, sorted and repaired as
// the native gradient keeps them, refused key arrays logged with the keys
// left alone, a freed gradient that raises instead of being freed twice, and
// undo calls that change nothing.
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectCreation.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/TextAsset.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

#include <string>

namespace GradientTestsDetail
{
    using namespace BindingTestSupport;

    constexpr const char* kCalls = "GradientCalls";
}

using BindingTestSupport::BindingTest;

TEST_F(BindingTest, TextAssetTextStopsAtTheFirstZeroByteAndBytesKeepAll)
{
    using namespace GradientTestsDetail;
    TextAsset* asset = static_cast<TextAsset*>(ProduceObject(ClassID::TextAsset, 0, kMemBaseObject, kCreateObjectDefault));
    asset->Reset();
    asset->SetScriptRaw(std::string("ab\0cd", 5));
    MonoObject* wrapper = GetOrCreateManagedObject(asset);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(CallText(kCalls, "TextOf", { wrapper }), "ab|ab");
    MonoArray* bytes = reinterpret_cast<MonoArray*>(Call(kCalls, "BytesOf", { wrapper }));
    ASSERT_NE(bytes, nullptr);
    ASSERT_EQ(mono_array_length(bytes), 5u);
    EXPECT_EQ(std::string(mono_array_addr(bytes, char, 0), 5), std::string("ab\0cd", 5));

    asset->SetScriptRaw(std::string("\xff\xfe", 2));
    EXPECT_EQ(CallText(kCalls, "TextOf", { wrapper }), "|");
    asset->SetScriptRaw(std::string());
    bytes = reinterpret_cast<MonoArray*>(Call(kCalls, "BytesOf", { wrapper }));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(mono_array_length(bytes), 0u);
    DestroyObjectChecked(asset);
}

TEST_F(BindingTest, GradientKeysAreQuantisedSortedAndRepaired)
{
    using namespace GradientTestsDetail;
    EXPECT_EQ(CallText(kCalls, "NewGradient"), "255,255,255,255|255,255,255,255@0;255,255,255,255@65535;/255@0;255@65535;");
    // Red at every time; a single key becomes two of its value at 0 and 1.
    EXPECT_EQ(CallText(kCalls, "OneColourKey"),
        "255,0,0,255|255,0,0,255|255,0,0,255|255,0,0,255|255,0,0,255@0;255,0,0,255@65535;/255@0;255@65535;");
    // Sorted by time, the two keys at 0.5 in their given order; 0.5 is kept
    // as the byte 128 and the time 32768.
    EXPECT_EQ(CallText(kCalls, "SortedKeys"),
        "255,255,255,255@0;0,255,0,255@32768;0,0,255,255@32768;128,0,0,255@65535;/0@0;128@65535;|128,0,0,128");
}

TEST_F(BindingTest, RefusedGradientKeyArraysAreLoggedAndChangeNothing)
{
    using namespace GradientTestsDetail;
    LogCapture log;
    EXPECT_EQ(CallText(kCalls, "RefusedKeys"), "same");
    EXPECT_TRUE(log.Contains("Max number of color keys is 8 (given 9)")) << log.Text();
    EXPECT_TRUE(log.Contains("Max number of alpha keys is 8 (given 9)")) << log.Text();
    EXPECT_TRUE(log.Contains("SetKeys: Invalid input ColorKey array")) << log.Text();
    EXPECT_TRUE(log.Contains("SetKeys: Invalid input AlphaKey array")) << log.Text();
}

TEST_F(BindingTest, AFreedGradientRaisesAndIsFreedOnce)
{
    using namespace GradientTestsDetail;
    LogCapture log;
    // Key arrays are checked first, so the oversized one is logged, then the call raises.
    EXPECT_EQ(CallText(kCalls, "AfterCleanup"), "NullReferenceException:GetRef|raised");
    EXPECT_TRUE(log.Contains("Max number of color keys is 8 (given 10)")) << log.Text();
}

TEST_F(BindingTest, RuntimeUndoCallsChangeNothing)
{
    using namespace GradientTestsDetail;
    GameObject& child = CreateGameObject("Child", "Transform", nullptr);
    GameObject& parent = CreateGameObject("Parent", "Transform", nullptr);
    MonoObject* childTransform = GetOrCreateManagedObject(child.GetTransformComponent());
    MonoObject* parentTransform = GetOrCreateManagedObject(parent.GetTransformComponent());
    EXPECT_EQ(CallText(kCalls, "UndoLeavesParent", { childTransform, parentTransform }), "no parent");
    DestroyObjectChecked(&child);
    DestroyObjectChecked(&parent);
}

// Gizmos draw nothing in this player: every call runs, the colour a script
// set reads back opaque white and the matrix identity.
TEST_F(BindingTest, GizmosDrawNothingAndReadWhiteAndIdentity)
{
    EXPECT_EQ(BindingTestSupport::CallText("GizmosCalls", "DrawEverything"), "RGBA(1.000, 1.000, 1.000, 1.000)|True");
}
