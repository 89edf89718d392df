// The batch collector on the ES 2.0 device: groups by pass and renderer
// kind, what is drawn at once, and what each flush hands on.
#include "Runtime/Graphics/Device/BatchRenderer.h"

#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Tests/Runtime/Graphics/Device/GLES20/GLES20DeviceTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BatchRendererTestsDetail
{
struct FakeRenderer : BatchableRenderer
{
    FakeRenderer(int kind, std::vector<std::string>& log, std::string name, int mode = 0)
        : m_Kind(kind), m_Mode(mode), m_Log(log), m_Name(std::move(name)) {}
    int GetBatchRendererKind() const override { return m_Kind; }
    int GetParticleRenderMode() const override { return m_Mode; }
    void Render(int subMesh, const void*) override { m_Log.push_back(m_Name + ":" + std::to_string(subMesh)); }

    int m_Kind;
    int m_Mode;
    std::vector<std::string>& m_Log;
    std::string m_Name;
};

class BatchRendererTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Setup.ok());
        m_Identity.SetIdentity();
        BatchRenderer::SetKindBatcher(kBatchRendererMesh, [this](const BatchEntry* entries, size_t count, const void*) {
            std::string group = "batch";
            for (size_t i = 0; i < count; ++i)
                group += " " + static_cast<FakeRenderer*>(entries[i].renderer)->m_Name;
            m_Log.push_back(group);
        });
    }
    void TearDown() override { BatchRenderer::SetKindBatcher(kBatchRendererMesh, nullptr); }

    GLES20DeviceTest::DeviceOnTarget m_Setup{16};
    Matrix4x4f m_Identity;
    std::vector<std::string> m_Log;
    const int m_PassA = 0;
    const int m_PassB = 0;
};

TEST_F(BatchRendererTest, GroupsRunsOfOnePassAndKindAndDrawsTheRestAtOnce)
{
    const unsigned batching = BatchRenderer::kPassAllowsBatching;
    FakeRenderer a(kBatchRendererMesh, m_Log, "a"), b(kBatchRendererMesh, m_Log, "b"), c(kBatchRendererMesh, m_Log, "c");
    FakeRenderer sprite(kBatchRendererSprite, m_Log, "s");
    FakeRenderer meshParticles(kBatchRendererParticleSystem, m_Log, "p", BatchRenderer::kParticleModeMesh);
    {
        BatchRenderer collector(*m_Setup.device());
        collector.Add(a, 0, &m_PassA, batching, m_Identity.GetPtr(), 0);
        collector.Add(b, 1, &m_PassA, batching, m_Identity.GetPtr(), 0);
        EXPECT_TRUE(m_Log.empty());
        EXPECT_EQ(collector.GetPendingCount(), 2u);
        // Another pass flushes the group to the kind's batcher.
        collector.Add(c, 0, &m_PassB, batching, m_Identity.GetPtr(), 0);
        EXPECT_EQ(m_Log, (std::vector<std::string>{"batch a b"}));
        // Another kind flushes a group of one as a plain draw; a kind
        // without a batcher draws its group one by one.
        collector.Add(sprite, 2, &m_PassB, batching, m_Identity.GetPtr(), 0);
        collector.Add(sprite, 3, &m_PassB, batching, m_Identity.GetPtr(), 0);
        collector.Flush();
        EXPECT_EQ(m_Log, (std::vector<std::string>{"batch a b", "c:0", "s:2", "s:3"}));
        m_Log.clear();
        // Particle systems drawing meshes and passes forbidding batching are
        // drawn at once.
        collector.Add(meshParticles, 0, &m_PassA, batching, m_Identity.GetPtr(), 0);
        collector.Add(a, 4, &m_PassB, 0, m_Identity.GetPtr(), 0);
        EXPECT_EQ(m_Log, (std::vector<std::string>{"p:0", "a:4"}));
        EXPECT_EQ(collector.GetPendingCount(), 0u);
        collector.Add(b, 5, &m_PassB, batching, m_Identity.GetPtr(), 0);
    }
    EXPECT_EQ(m_Log.back(), "b:5") << "the collector draws what is pending when it goes";
}
}
