// Compute shader bookkeeping: kernels by name, the constant-buffer block,
// value writes that must fit their buffer, assets too big for the runtime
// records, the stored form, dispatches as a device with compute shaders gets
// them, and compute buffers.
#include "Runtime/Graphics/Materials/ComputeShader.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Support/PlainGfxDevice.h"
#include "Tests/Runtime/Core/Transfer/TransferTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ComputeShaderTestsDetail
{
// Interning gives equal text the same id, which is what lets separate calls with "_Scale" or
// "Result" refer to the same property.
StoredPropertyName Named(const char* text)
{
    StoredPropertyName name;
    name.id = FastPropertyName::Intern(text);
    return name;
}

// A device that runs compute work, recording what it is handed.
class ComputeDevice : public PlainGfxDevice
{
public:
    // Each handle is derived from the buffer's size, so a test can tell which buffer it was made
    // for: 16 bytes gives 116 and 48 bytes gives 148.
    void CreateComputeConstantBuffers(int count, const int* sizes, int* handles) override
    {
        for (int i = 0; i < count; ++i)
            handles[i] = 100 + sizes[i];
    }
    void DestroyComputeConstantBuffers(int count, int* handles) override
    {
        destroyedConstantBuffers += count;
        PlainGfxDevice::DestroyComputeConstantBuffers(count, handles);
    }
    // The program number encodes the code size, so three bytes of code give 503.
    int CreateComputeProgram(const void*, int size) override { return 500 + size; }
    // The arrays are copied because the pointers belong to the caller and need not outlive the
    // call.
    void ResolveComputeProgramResources(const ComputeConstantBuffers& b) override
    {
        resolvedDirtyMask = b.dirtyMask;
        resolvedHandles.assign(b.handles, b.handles + b.count);
        resolvedBindPoints.assign(b.bindPoints, b.bindPoints + b.count);
    }
    // Cleared on each call, so outputs describes the latest update, while lists such as dispatched
    // and transfers keep growing.
    void UpdateComputeConstantBuffers(const ComputeResourceBindings& r) override
    {
        outputs.clear();
        for (int i = 0; i < r.outputCount; ++i)
            outputs.push_back({r.outputBindPoints[i], r.outputBuffers[i], r.outputTextures[i]});
    }
    void DispatchComputeProgram(int program, int x, int y, int z) override
    {
        dispatched.push_back({program, x, y, z});
    }
    void CreateComputeBuffer(int id, int count, int stride, int) override { buffers.push_back({id, count, stride}); }
    void DestroyComputeBuffer(int id) override { destroyedBuffers.push_back(id); }
    void SetComputeBufferData(int id, const void*, int size) override { transfers.push_back({id, size}); }
    // Reads share the list with uploads and are told apart by sign: 8 is an upload of 8 bytes, -16
    // a read of 16.
    void GetComputeBufferData(int id, void*, int size) override { transfers.push_back({id, -size}); }
    void CopyComputeBufferCount(int source, int destination, int offset) override
    {
        copies.push_back({source, destination, offset});
    }

    uint32_t resolvedDirtyMask = 0;
    std::vector<int> resolvedHandles, resolvedBindPoints;
    std::vector<std::vector<int>> outputs, dispatched, buffers, transfers, copies;
    std::vector<int> destroyedBuffers;
    int destroyedConstantBuffers = 0;
};

// Installs the device (and the compute capability) for one scope.
class ComputeDeviceScope
{
public:
    // The old capability is saved in the initialiser, before the body overwrites it, so the
    // destructor can put it back for later tests.
    explicit ComputeDeviceScope(bool computeShaders) : m_Saved(GetGraphicsCaps().supportsComputeShaders)
    {
        GetGraphicsCaps().supportsComputeShaders = computeShaders;
        SetGfxDevice(&device);
    }
    ~ComputeDeviceScope()
    {
        // The device is a member and dies after this body, so it has to be uninstalled here or the
        // global would be left pointing at a destroyed object.
        SetGfxDevice(nullptr);
        GetGraphicsCaps().supportsComputeShaders = m_Saved;
    }
    ComputeDevice device;

private:
    bool m_Saved;
};

// Holds a shader with two kernels and two constant buffers, filled in by hand. SetUp does not
// awaken it, so a test can still change the arrays and then call AwakeFromLoad itself.
class ComputeShaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeObjectRegistry();
        InitializeEventManager();
        // The class has to be recorded before CallRegisterClassCallbacks runs, and both must come
        // before the first shader is created.
        RecordClassCallbacks_ComputeShader();
        CallRegisterClassCallbacks();
        m_Shader = NUVRA_NEW(ComputeShader, kMemShader)(kMemShader, kCreateObjectDefault);
        Object::AllocateAndAssignInstanceID(m_Shader);
        ComputeShaderKernel a, b;
        // Both kernels carry the same name on purpose: FindKernel must return the first, index 0.
        // Kernel b has no code and no resources.
        a.name = b.name = Named("CSMain");
        a.cbs.push_back(ComputeShaderResource{Named("Params"), 0});
        a.outBuffers.push_back(ComputeShaderResource{Named("Result"), 1});
        a.code = {1, 2, 3};
        m_Shader->kernels = {a, b};
        // _Scale sits at byte 12 of a 16-byte buffer, which leaves room for one float.
        ComputeShaderCB small{Named("Globals"), 16, {ComputeShaderParam{Named("_Scale"), 0, 12, 1, 1, 1}}};
        // The same name at byte 0 of a second buffer, so one SetValue call reaches both buffers.
        ComputeShaderCB large{Named("Params"), 48, {ComputeShaderParam{Named("_Scale"), 0, 0, 1, 1, 4}}};
        m_Shader->constantBuffers = {small, large};
    }
    void TearDown() override
    {
        // The shader goes before the registries are taken down, which happens in the reverse order
        // of SetUp.
        DestroyObjectNow(m_Shader);
        CallCleanupClassCallbacks();
        CleanupEventManager();
        CleanupObjectRegistry();
    }
    ComputeShader* m_Shader = nullptr;
};
}
using ComputeShaderTestsDetail::ComputeShaderTest;
using ComputeShaderTestsDetail::ComputeDevice;
using ComputeShaderTestsDetail::ComputeDeviceScope;
using ComputeShaderTestsDetail::Named;

TEST_F(ComputeShaderTest, KernelsByNameAndTheConstantBlock)
{
    m_Shader->AwakeFromLoad(kAwakeLoadedFromFile);
    EXPECT_EQ(m_Shader->FindKernel(Named("CSMain").id), 0);
    EXPECT_EQ(m_Shader->FindKernel(Named("Other").id), -1);
    // The buffers lie back to back in one zeroed block: 16 + 48 = 64 bytes, with the second
    // starting where the first ends, at 16.
    EXPECT_EQ(m_Shader->GetConstantData(), std::vector<uint8_t>(64, 0));
    EXPECT_EQ(m_Shader->GetConstantBufferOffset(1), 16);

    // _Scale fits the 48-byte buffer but not 16 bytes at offset 12 of the
    // first: the call stops there and writes nothing.
    const float four[4] = {1, 2, 3, 4};
    m_Shader->SetValue(Named("_Scale").id, four, 16);
    EXPECT_EQ(m_Shader->GetDirtyMask(), 0u);
    // Four bytes at offset 12 end exactly at 16, so the write fits both buffers and sets bits 0
    // and 1, giving a mask of 3.
    m_Shader->SetValue(Named("_Scale").id, four, 4);
    EXPECT_EQ(m_Shader->GetDirtyMask(), 3u);
    float written;
    // Buffer start plus parameter offset: 0 + 12 for the first buffer, and 16 + 0 for the second
    // below.
    std::memcpy(&written, m_Shader->GetConstantData().data() + 12, 4);
    EXPECT_EQ(written, 1.0f);
    std::memcpy(&written, m_Shader->GetConstantData().data() + 16, 4);
    EXPECT_EQ(written, 1.0f);

    // No ComputeDeviceScope is active here, and the dispatch leaves both dirty bits set. When a
    // kernel runs on ComputeDevice, the bit of the buffer it uses is cleared.
    m_Shader->Dispatch(0, 1, 1, 1);
    EXPECT_EQ(m_Shader->GetDirtyMask(), 3u);
}

TEST_F(ComputeShaderTest, AssetsBeyondTheRecordsAreRefused)
{
    // Far-out offsets, more than 16 buffers, or more than 16 resources.
    m_Shader->constantBuffers[1].params[0].offset = 0x7FFFFFF0;
    // The offset is near the top of int: adding the buffer's start of 16 to 0x7FFFFFF0 gives
    // 0x80000000, which no longer fits. The write must therefore be turned down without relying on
    // a wrapped sum, and only buffer 0 becomes dirty.
    m_Shader->AwakeFromLoad(kAwakeLoadedFromFile);
    const float value = 1.0f;
    m_Shader->SetValue(Named("_Scale").id, &value, 4);
    EXPECT_EQ(m_Shader->GetDirtyMask(), 1u);

    // Seventeen is one past the limit. The refusal shows as a kernel count of 0, although the
    // asset's own kernels array still has two entries.
    m_Shader->constantBuffers.resize(17);
    m_Shader->AwakeFromLoad(kAwakeLoadedFromFile);
    EXPECT_EQ(m_Shader->GetKernelCount(), 0);
    // These two calls have no expectation after them; they exercise a refused shader, which must
    // take them without crashing.
    m_Shader->SetValue(Named("_Scale").id, &value, 4);
    m_Shader->SetBuffer(0, Named("Result").id, 5);

    // Back to an allowed number of buffers, so that the 17 textures are the sole reason for this
    // refusal.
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
    // Reading must end exactly where writing did. A field missing on one side would show up as a
    // difference here.
    EXPECT_EQ(result.consumed, bytes.size());
    // Fatal on mismatch, because the next lines index into the arrays.
    ASSERT_EQ(read->kernels.size(), 2u);
    EXPECT_EQ(read->kernels[0].code, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(read->constantBuffers[1].byteSize, 48);
    EXPECT_EQ(read->constantBuffers[0].params[0].offset, 12);
    DestroyObjectNow(read);
}

TEST(ComputeBuffer, TransfersWholeElementsWithinTheBuffer)
{
    ComputeBuffer buffer(4, 4, 1);
    // Ten bytes hold two whole 4-byte elements, so 8 are moved; a request for 100 is cut to the
    // buffer's 4 * 4 = 16.
    EXPECT_EQ(buffer.TransferSize(10), 8);
    EXPECT_EQ(buffer.TransferSize(100), 16);
    EXPECT_EQ(buffer.TransferSize(0), 0);
    EXPECT_FALSE(buffer.HasCopyableCount());
    // With one of the two dimensions zero the buffer holds no bytes, and the size must come out as
    // 0 instead of dividing by zero.
    ComputeBuffer empty(4, 0, 2);
    EXPECT_EQ(empty.TransferSize(100), 0);
    // Count times stride is about 2^62 here, far beyond a 32-bit int. The request holds exactly
    // one element, so the full 0x7FFFFFFF bytes are expected.
    ComputeBuffer huge(0x7FFFFFFF, 0x7FFFFFFF, 0);
    EXPECT_EQ(huge.TransferSize(0x7FFFFFFF), 0x7FFFFFFF / 0x7FFFFFFF * 0x7FFFFFFF);
}

TEST_F(ComputeShaderTest, DispatchHandsTheKernelsBuffersAndResourcesToTheDevice)
{
    // Installed before the shader awakes, so the buffers and program it gets are this device's and
    // carry the recognisable numbers.
    ComputeDeviceScope scope(true);
    ComputeDevice& device = scope.device;
    m_Shader->AwakeFromLoad(kAwakeLoadedFromFile);
    const float one = 1.0f;
    m_Shader->SetValue(Named("_Scale").id, &one, 4);
    ASSERT_EQ(m_Shader->GetDirtyMask(), 3u);
    m_Shader->SetTexture(0, Named("Result").id, 42);

    // There are two kernels, so index 2 is the first one out of range.
    m_Shader->Dispatch(2, 1, 1, 1);
    EXPECT_TRUE(device.dispatched.empty()) << "a kernel out of range does nothing";

    m_Shader->Dispatch(0, 8, 4, 1);
    ASSERT_EQ(device.dispatched.size(), 1u);
    EXPECT_EQ(device.dispatched[0], (std::vector<int>{503, 8, 4, 1}));
    EXPECT_EQ(device.resolvedDirtyMask, 3u);
    // Both buffers are handed over, used or not, as 100 + 16 and 100 + 48. The bind points run
    // parallel to them, with -1 for the one this kernel does not list.
    EXPECT_EQ(device.resolvedHandles, (std::vector<int>{116, 148}));
    EXPECT_EQ(device.resolvedBindPoints, (std::vector<int>{-1, 0})) << "only Params is the kernel's";
    ASSERT_EQ(device.outputs.size(), 1u);
    // The top bit marks a texture and the low bits hold the bind point, so Result at bind point 1
    // becomes 0x80000001.
    EXPECT_EQ(device.outputs[0], (std::vector<int>{int(0x80000001u), 0, 42})) << "a texture output";
    EXPECT_EQ(m_Shader->GetDirtyMask(), 1u) << "the buffer the kernel uses is clean, the other stays dirty";

    // Setting a buffer under the same name takes the mark off the bind point. The texture 42 is
    // still in the record, but the plain 1 says that the buffer is meant.
    m_Shader->SetBuffer(0, Named("Result").id, 7);
    m_Shader->Dispatch(0, 1, 1, 1);
    EXPECT_EQ(device.outputs[0], (std::vector<int>{1, 7, 42})) << "a buffer output";

    // Destroyed by hand while the recording device is still installed, since TearDown runs after
    // the scope has ended. The pointer is cleared so that TearDown does not destroy the same
    // object twice.
    DestroyObjectNow(m_Shader);
    m_Shader = nullptr;
    EXPECT_EQ(device.destroyedConstantBuffers, 2);
}

TEST_F(ComputeShaderTest, WithoutComputeShadersDispatchOnlyReports)
{
    // The device is installed and could record a dispatch; what is switched off is the capability
    // flag.
    ComputeDeviceScope scope(false);
    m_Shader->AwakeFromLoad(kAwakeLoadedFromFile);
    const float one = 1.0f;
    m_Shader->SetValue(Named("_Scale").id, &one, 4);
    LogCapture log;
    m_Shader->Dispatch(0, 1, 1, 1);
    EXPECT_TRUE(log.Contains("Platform does not support compute shaders"));
    EXPECT_TRUE(scope.device.dispatched.empty());
    // Nothing was handed over, so both buffers still count as changed.
    EXPECT_EQ(m_Shader->GetDirtyMask(), 3u);
}

TEST(ComputeBuffer, DeviceBuffersTransfersCountsAndTheLiveList)
{
    // Compute buffers reach the device even with the compute shader capability off. The scope is
    // declared first and so ends last, after plain has been destroyed.
    ComputeDeviceScope scope(false);
    ComputeDevice& device = scope.device;
    // The live list is shared by the whole process, so the counts are compared with this starting
    // value and not with fixed numbers.
    const int before = ComputeBuffer::GetLiveCount();
    auto counted = std::make_unique<ComputeBuffer>(4, 4, 2);
    ComputeBuffer plain(4, 4, 1);
    EXPECT_EQ(ComputeBuffer::GetLiveCount(), before + 2);
    // New buffers go to the head of the list, so the one made last is first.
    EXPECT_EQ(ComputeBuffer::GetFirst(), &plain);
    ASSERT_EQ(device.buffers.size(), 2u);
    EXPECT_EQ(device.buffers[0], (std::vector<int>{counted->GetID(), 4, 4}));
    EXPECT_NE(counted->GetID(), plain.GetID());

    char bytes[100] = {};
    plain.SetData(bytes, 10);
    plain.GetData(bytes, 100);
    plain.SetData(nullptr, 10);
    plain.SetData(bytes, 0);
    // Two records for four calls: 10 is rounded down to 8, 100 is cut to 16, and the null and
    // zero-size calls never reach the device.
    EXPECT_EQ(device.transfers, (std::vector<std::vector<int>>{{plain.GetID(), 8}, {plain.GetID(), -16}}));

    ComputeBuffer::CopyCount(plain, *counted, 4);
    EXPECT_TRUE(device.copies.empty()) << "type 1 keeps no count";
    ComputeBuffer::CopyCount(*counted, plain, 4);
    EXPECT_EQ(device.copies, (std::vector<std::vector<int>>{{counted->GetID(), plain.GetID(), 4}}));

    // The id is read first because the object is gone after the reset.
    const int id = counted->GetID();
    counted.reset();
    EXPECT_EQ(device.destroyedBuffers, std::vector<int>{id});
    EXPECT_EQ(ComputeBuffer::GetLiveCount(), before + 1);
    EXPECT_EQ(ComputeBuffer::GetFirst(), &plain);
}
