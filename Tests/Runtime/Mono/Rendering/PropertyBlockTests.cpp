// MaterialPropertyBlock as scripts use it: appended entries read first to
// last with the absent defaults, colours linearised in linear colour space,
// textures by id, and the block's release: a block the collector finalizes
// is only queued on the finalizer thread and freed by the main thread, and a
// destroyed block's pointer is gone from the managed object. The scripts are
// in Rendering/PropertyBlockCalls.cs.
#include "Runtime/Core/Threads/MainThreadReleaseQueue.h"
#include "Runtime/Graphics/Materials/SharedMaterialPropertyBlock.h"
#include "Runtime/Graphics/Textures/Texture.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Bindings/ScriptApiTestSupport.h"

#include <gtest/gtest.h>

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

namespace PropertyBlockTestsDetail
{
    using namespace ScriptApiTestSupport;

    constexpr const char* kCalls = "PropertyBlockCalls";

    class PropertyBlockTest : public ScriptApiTest
    {
    protected:
        void TearDown() override
        {
            if (MonoTestRuntime::StartFailed())
                return;
            SetActiveColorSpace(0);
            ScriptApiTest::TearDown();
        }

        // The finalizer's own call, made directly.
        void DestroyBlock(MonoObject* block)
        {
            MonoClass* klass = mono_object_get_class(block);
            MonoMethod* method = mono_class_get_method_from_name(klass, "DestroyBlock", 0);
            ASSERT_NE(method, nullptr);
            MonoObject* exception = nullptr;
            mono_runtime_invoke(method, block, nullptr, &exception);
            ASSERT_EQ(exception, nullptr);
        }
    };

    TEST_F(PropertyBlockTest, TheFirstEntryOfANameWinsAndAbsentNamesReadTheirDefaults)
    {
        EXPECT_EQ(CallText(kCalls, "Reads"), "0.25|0.7|0|0,0,0,0|True|True|5");
        // Without a graphics device textures have no device id to find
        // them by; the rendering tests read one back with a device.
        EXPECT_EQ(CallText(kCalls, "TextureAndClear"), "False|True");
    }

    TEST_F(PropertyBlockTest, ColoursAreStoredLinearInALinearProject)
    {
        MonoObject* block = Call(kCalls, "Create");
        float half = 0.5f;
        EXPECT_FLOAT_EQ(Unbox<float>(Call(kCalls, "StoredRed", { block, &half })), 0.5f);
        SetActiveColorSpace(1);
        EXPECT_NEAR(Unbox<float>(Call(kCalls, "StoredRed", { block, &half })), 0.214f, 0.001f);
        float dark = 0.04f;
        EXPECT_NEAR(Unbox<float>(Call(kCalls, "StoredRed", { block, &dark })), 0.04f / 12.92f, 1e-6f);
    }

    TEST_F(PropertyBlockTest, ADestroyedBlockIsGoneFromItsObjectAndReleasedOnce)
    {
        ProcessMainThreadReleases();
        const int live = SharedMaterialPropertyBlock::GetLiveCount();
        MonoObject* block = Call(kCalls, "Create");
        EXPECT_EQ(SharedMaterialPropertyBlock::GetLiveCount(), live + 1);
        DestroyBlock(block);
        DestroyBlock(block);
        EXPECT_EQ(ReadNativeStructurePointer(block), nullptr);
        EXPECT_EQ(GetQueuedMainThreadReleaseCount(), 1u);
        EXPECT_EQ(SharedMaterialPropertyBlock::GetLiveCount(), live + 1);
        EXPECT_EQ(ProcessMainThreadReleases(), 1u);
        EXPECT_EQ(SharedMaterialPropertyBlock::GetLiveCount(), live);

        LogCapture log;
        EXPECT_EQ(CallText(kCalls, "WithoutNativeBlock", { block }), "ok|NullReferenceException: GetRef");
        EXPECT_TRUE(log.Contains("Invalid argument for AddTexture()")) << log.Text();
    }

    TEST_F(PropertyBlockTest, BlocksTheCollectorFinalizesAreFreedOnTheMainThread)
    {
        ProcessMainThreadReleases();
        const int live = SharedMaterialPropertyBlock::GetLiveCount();
        int count = 64;
        Call(kCalls, "Abandon", { &count });
        // The finalizer thread only queued them.
        const size_t queued = GetQueuedMainThreadReleaseCount();
        ASSERT_GT(queued, 0u) << "no block was finalized";
        EXPECT_EQ(SharedMaterialPropertyBlock::GetLiveCount(), live + count);
        EXPECT_EQ(ProcessMainThreadReleases(), queued);
        EXPECT_EQ(SharedMaterialPropertyBlock::GetLiveCount(), live + count - int(queued));
    }
}
