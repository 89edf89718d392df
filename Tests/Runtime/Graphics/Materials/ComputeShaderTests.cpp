// Compute shader bookkeeping: kernels by name, the constant-buffer block,
// value writes that must fit their buffer, assets too big for the runtime
// records, the stored form, and compute-buffer transfer sizes.
#include "Runtime/Graphics/Materials/ComputeShader.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Tests/Runtime/Loading/Transfer/TransferTestSupport.h"

#include <gtest/gtest.h>

namespace ComputeShaderTestsDetail
{
StoredPropertyName Named(const char* text)
{
    StoredPropertyName name;
    name.id = FastPropertyName::Intern(text);
    return name;
}

class ComputeShaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeObjectRegistry();
        InitializeEventManager();
        RecordClassCallbacks_ComputeShader();
        CallRegisterClassCallbacks();
        m_Shader = NUVRA_NEW(ComputeShader, kMemShader)(kMemShader, kCreateObjectDefault);
        Object::AllocateAndAssignInstanceID(m_Shader);
        ComputeShaderKernel a, b;
        a.name = b.name = Named("CSMain");
        a.cbs.push_back(ComputeShaderResource{Named("Params"), 0});
        a.outBuffers.push_back(ComputeShaderResource{Named("Result"), 1});
        a.code = {1, 2, 3};
        m_Shader->kernels = {a, b};
        ComputeShaderCB small{Named("Globals"), 16, {ComputeShaderParam{Named("_Scale"), 0, 12, 1, 1, 1}}};
        ComputeShaderCB large{Named("Params"), 48, {ComputeShaderParam{Named("_Scale"), 0, 0, 1, 1, 4}}};
        m_Shader->constantBuffers = {small, large};
    }
    void TearDown() override
    {
        DestroyObjectNow(m_Shader);
        CallCleanupClassCallbacks();
        CleanupEventManager();
        CleanupObjectRegistry();
    }
    ComputeShader* m_Shader = nullptr;
};
}
using ComputeShaderTestsDetail::ComputeShaderTest;
using ComputeShaderTestsDetail::Named;

TEST_F(ComputeShaderTest, KernelsByNameAndTheConstantBlock)
{
    m_Shader->AwakeFromLoad(kAwakeLoadedFromFile);
    EXPECT_EQ(m_Shader->FindKernel(Named("CSMain").id), 0);
    EXPECT_EQ(m_Shader->FindKernel(Named("Other").id), -1);
    EXPECT_EQ(m_Shader->GetConstantData(), std::vector<uint8_t>(64, 0));
    EXPECT_EQ(m_Shader->GetConstantBufferOffset(1), 16);

    // _Scale fits the 48-byte buffer but not 16 bytes at offset 12 of the
    // first: the call stops there and writes nothing.
    const float four[4] = {1, 2, 3, 4};
    m_Shader->SetValue(Named("_Scale").id, four, 16);
    EXPECT_EQ(m_Shader->GetDirtyMask(), 0u);
    m_Shader->SetValue(Named("_Scale").id, four, 4);
    EXPECT_EQ(m_Shader->GetDirtyMask(), 3u);
    float written;
    std::memcpy(&written, m_Shader->GetConstantData().data() + 12, 4);
    EXPECT_EQ(written, 1.0f);
    std::memcpy(&written, m_Shader->GetConstantData().data() + 16, 4);
    EXPECT_EQ(written, 1.0f);

    m_Shader->Dispatch(0, 1, 1, 1);
    EXPECT_EQ(m_Shader->GetDirtyMask(), 3u);
}

TEST_F(ComputeShaderTest, AssetsBeyondTheRecordsAreRefused)
{
    // Far-out offsets, more than 16 buffers, or more than 16 resources.
    m_Shader->constantBuffers[1].params[0].offset = 0x7FFFFFF0;
    m_Shader->AwakeFromLoad(kAwakeLoadedFromFile);
    const float value = 1.0f;
    m_Shader->SetValue(Named("_Scale").id, &value, 4);
    EXPECT_EQ(m_Shader->GetDirtyMask(), 1u);

    m_Shader->constantBuffers.resize(17);
    m_Shader->AwakeFromLoad(kAwakeLoadedFromFile);
    EXPECT_EQ(m_Shader->GetKernelCount(), 0);
    m_Shader->SetValue(Named("_Scale").id, &value, 4);
    m_Shader->SetBuffer(0, Named("Result").id, 5);

    m_Shader->constantBuffers.resize(1);
    m_Shader->kernels[0].textures.resize(17);
    m_Shader->AwakeFromLoad(kAwakeLoadedFromFile);
    EXPECT_EQ(m_Shader->GetKernelCount(), 0);
}

TEST_F(ComputeShaderTest, StoredFormRoundTrips)
{
    using namespace TransferTestSupport;
    const Bytes bytes = WriteBytes(kNoTransferFlags, [&](BinaryWriteTransfer& t) { m_Shader->VirtualTransferWrite(t); });
    ComputeShader* read = NUVRA_NEW(ComputeShader, kMemShader)(kMemShader, kCreateObjectDefault);
    Object::AllocateAndAssignInstanceID(read);
    const ReadResult result = ReadBytes(bytes, kNoTransferFlags, [&](BinaryReadTransfer& t) { read->VirtualTransferRead(t); });
    EXPECT_FALSE(result.error);
    EXPECT_EQ(result.consumed, bytes.size());
    ASSERT_EQ(read->kernels.size(), 2u);
    EXPECT_EQ(read->kernels[0].code, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(read->constantBuffers[1].byteSize, 48);
    EXPECT_EQ(read->constantBuffers[0].params[0].offset, 12);
    DestroyObjectNow(read);
}

TEST(ComputeBuffer, TransfersWholeElementsWithinTheBuffer)
{
    ComputeBuffer buffer(4, 4, 1);
    EXPECT_EQ(buffer.TransferSize(10), 8);
    EXPECT_EQ(buffer.TransferSize(100), 16);
    EXPECT_EQ(buffer.TransferSize(0), 0);
    EXPECT_FALSE(buffer.HasCopyableCount());
    ComputeBuffer empty(4, 0, 2);
    EXPECT_EQ(empty.TransferSize(100), 0);
    ComputeBuffer huge(0x7FFFFFFF, 0x7FFFFFFF, 0);
    EXPECT_EQ(huge.TransferSize(0x7FFFFFFF), 0x7FFFFFFF / 0x7FFFFFFF * 0x7FFFFFFF);
}
