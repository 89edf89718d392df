// The compute shader and compute buffer API as scripts use them, inside the
// real managed runtime, over a device that records what it is handed: kernel
// look-up, parameter writes that must fit, the byte counts a transfer moves,
// the refused sizes, disposal (twice harmless, "GetRef" afterwards), the
// counter copy's type rule, Dispatch without compute support, and buffers the
// collector finalizes being freed on the main thread. The scripts are in
// Rendering/ComputeCalls.cs.
#include "Runtime/Core/Threads/MainThreadReleaseQueue.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Materials/ComputeShader.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Support/PlainGfxDevice.h"
#include "Tests/Runtime/Mono/Bindings/ScriptApiTestSupport.h"
#include "Tests/Runtime/Mono/Support/ScriptFrameTestSetup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace ComputeApiTestsDetail
{
    using namespace ScriptApiTestSupport;

    constexpr const char* kCalls = "ComputeCalls";

    // Wraps the interned id of the text, so names in the hand-built shader and names looked up
    // later meet on the same id.
    StoredPropertyName Named(const char* text)
    {
        StoredPropertyName name;
        name.id = FastPropertyName::Intern(text);
        return name;
    }

    // Keeps only what the tests compare: byte sizes of transfers, ids of destroyed buffers and the
    // arguments of copies and dispatches. The data itself is dropped, so a transfer's content
    // cannot be checked through it.
    class RecordingDevice : public PlainGfxDevice
    {
    public:
        // The id is derived from the code size, so a test can tell which kernel ran: 3 bytes of
        // code give program 503.
        int CreateComputeProgram(const void*, int size) override { return 500 + size; }
        void SetComputeBufferData(int, const void*, int size) override { uploads.push_back(size); }
        void GetComputeBufferData(int, void*, int size) override { downloads.push_back(size); }
        // Each entry is source, destination, offset in that order; the counter copy test reads
        // index 2 as the offset.
        void CopyComputeBufferCount(int source, int destination, int offset) override
        {
            copies.push_back({ source, destination, offset });
        }
        void DispatchComputeProgram(int program, int x, int y, int z) override { dispatched.push_back({ program, x, y, z }); }
        void DestroyComputeBuffer(int id) override { destroyed.push_back(id); }

        std::vector<int> uploads, downloads, destroyed;
        std::vector<std::vector<int>> copies, dispatched;
    };

    // Swaps the global graphics device and the compute capability for the length of one test.
    // Whatever SetUp replaces, TearDown has to put back, since both outlive the fixture.
    class ComputeApiTest : public ScriptApiTest
    {
    protected:
        // Static because its address is passed to PrepareScriptComponentTests; it adds
        // ComputeShader to the base set of engine classes.
        static void RecordClasses()
        {
            RecordManagerTestEngineClasses();
            RecordClassCallbacks_ComputeShader();
        }

        void SetUp() override
        {
            PrepareScriptComponentTests(&RecordClasses);
            // A fatal assertion in the base SetUp only leaves that function, so this wrapper is
            // what stops here, before the device and the capability are touched.
            ASSERT_NO_FATAL_FAILURE(ScriptApiTest::SetUp());
            // Every test starts without compute support, whatever the machine offers; the dispatch
            // test turns it on itself once it has checked the refusal.
            m_Caps = GetGraphicsCaps().supportsComputeShaders;
            GetGraphicsCaps().supportsComputeShaders = false;
            SetGfxDevice(&m_Device);
            // Empties the queue of releases left by earlier tests, so that they do not add to the
            // counts taken in this one.
            ProcessMainThreadReleases();
        }

        void TearDown() override
        {
            // GoogleTest runs TearDown even after a fatal failure in SetUp. If the runtime did not
            // start, nothing below was set up and m_Caps holds no saved value.
            if (MonoTestRuntime::StartFailed())
                return;
            // Queued buffers and the shader are released while the recording device is still
            // installed. The device is a member of the fixture, so the global pointer has to be
            // cleared before the fixture goes away.
            ProcessMainThreadReleases();
            if (m_Shader != nullptr)
                DestroyObjectNow(m_Shader);
            SetGfxDevice(nullptr);
            GetGraphicsCaps().supportsComputeShaders = m_Caps;
            ScriptApiTest::TearDown();
        }

        // One kernel "CSMain" writing "Result", a 16-byte buffer with _Scale
        // at offset 12.
        MonoObject* Shader()
        {
            // Built by hand in the order a load would take: allocate, assign an instance ID, fill
            // the data, then awake. The managed wrapper is made last, over the finished object.
            m_Shader = NUVRA_NEW(ComputeShader, kMemShader)(kMemShader, kCreateObjectDefault);
            Object::AllocateAndAssignInstanceID(m_Shader);
            ComputeShaderKernel kernel;
            kernel.name = Named("CSMain");
            kernel.cbs.push_back(ComputeShaderResource { Named("Globals"), 0 });
            kernel.outBuffers.push_back(ComputeShaderResource { Named("Result"), 1 });
            // The length matters, not the values: the recording device turns 3 bytes into program
            // 503, which the dispatch test expects.
            kernel.code = { 1, 2, 3 };
            m_Shader->kernels = { kernel };
            // _Scale is a single float in bytes 12 to 15, the very end of the 16-byte buffer, so
            // anything longer written there would run past it.
            m_Shader->constantBuffers = { ComputeShaderCB { Named("Globals"), 16,
                { ComputeShaderParam { Named("_Scale"), 0, 12, 1, 1, 1 } } } };
            m_Shader->AwakeFromLoad(kAwakeLoadedFromFile);
            return GetOrCreateManagedObject(m_Shader);
        }

        // Mono takes value-type arguments by address, so the by-value parameters serve as storage
        // for the call. Type 0, the default, is a buffer without a counter.
        MonoObject* Buffer(int count, int stride, int type = 0)
        {
            return Call(kCalls, "Create", { &count, &stride, &type });
        }

        RecordingDevice m_Device;
        ComputeShader* m_Shader = nullptr;
        bool m_Caps = false;
    };

    TEST_F(ComputeApiTest, TransfersMoveWholeElementsWithinTheBuffer)
    {
        // Ten elements of 4 bytes: 40 bytes is the most any transfer below can move.
        MonoObject* buffer = Buffer(10, 4);
        EXPECT_EQ(CallText(kCalls, "Sizes", { buffer }), "10,4");
        int hundred = 100, three = 3, zero = 0, nine = 9, six = 6;
        // Asks for 400 bytes; the write is cut to the 40 the buffer holds instead of being
        // refused.
        Call(kCalls, "SetInts", { buffer, &hundred });
        // Six-byte elements straddle the 4-byte stride: refused, nothing sent.
        EXPECT_EQ(CallText(kCalls, "SetSixes", { buffer, &three }).rfind("ArgumentException", 0), 0u);
        // An empty array reaches the device as no call at all, which is why the uploads checked
        // below have no 0 among them.
        Call(kCalls, "SetInts", { buffer, &zero });
        // Elements are sized as the array holds them: a bool is 1 byte (not
        // its marshalled 4), a char 2 (not 1); the copy never reads past the
        // array. 9 bools are 9 bytes, 8 of them whole strides.
        Call(kCalls, "SetBools", { buffer, &nine });
        Call(kCalls, "SetChars", { buffer, &six });
        // One entry per transfer that went out: 100 ints cut to 40 bytes, 9 bools cut to 8, and 6
        // chars as 12. The refused and the empty write left nothing.
        EXPECT_EQ(m_Device.uploads, (std::vector<int> { 40, 8, 12 }));
        Call(kCalls, "GetInts", { buffer, &three });
        Call(kCalls, "GetBools", { buffer, &six });
        // Reads are sized by the same rule: 3 ints are 12 bytes, and 6 one-byte bools are cut to
        // the single whole stride of 4.
        EXPECT_EQ(m_Device.downloads, (std::vector<int> { 12, 4 }));
    }

    TEST_F(ComputeApiTest, SizesThatAreNotPositiveOrOverflowAreRefused)
    {
        struct Row
        {
            int count, stride;
            const char* outcome;
        };
        const char* kRefused = "ArgumentException: A compute buffer needs a positive count and stride";
        // The row -1 by -4 has a positive product, so each factor must be checked by itself. 65536
        // by 65536 is 2 to the power 32, which would wrap to 0 in 32 bits.
        const Row rows[] = {
            { 0, 4, kRefused }, { 10, -4, kRefused }, { -1, -4, kRefused }, { 65536, 65536, kRefused },
            { 3, 8, "3" },
        };
        const int live = ComputeBuffer::GetLiveCount();
        for (const Row& row : rows)
        {
            int count = row.count, stride = row.stride;
            // Searching backwards from position 0 can only match at the start, so this is a prefix
            // test and the rest of the exception text is free to vary.
            EXPECT_EQ(CallText(kCalls, "CreateOutcome", { &count, &stride }).rfind(row.outcome, 0), 0u)
                << row.count << " x " << row.stride;
        }
        // Only the accepted one was made; the collector frees it later.
        EXPECT_LE(ComputeBuffer::GetLiveCount(), live + 1);
    }

    TEST_F(ComputeApiTest, DisposeReleasesOnceAndLaterUseRaisesGetRef)
    {
        const int live = ComputeBuffer::GetLiveCount();
        MonoObject* buffer = Buffer(10, 4);
        EXPECT_EQ(ComputeBuffer::GetLiveCount(), live + 1);
        EXPECT_EQ(CallText(kCalls, "DisposeTwice", { buffer }),
            "NullReferenceException: GetRef|ok|NullReferenceException: GetRef");
        EXPECT_EQ(ComputeBuffer::GetLiveCount(), live);
        // One destroy call for two disposals: the second finds nothing left to release.
        EXPECT_EQ(m_Device.destroyed.size(), 1u);
        EXPECT_EQ(GetQueuedMainThreadReleaseCount(), 0u) << "Dispose on the main thread releases at once";

        MonoObject* shader = Shader();
        // A disposed buffer and a null one raise the same exception, so a script cannot tell them
        // apart by the message.
        EXPECT_EQ(CallText(kCalls, "SetBuffer", { shader, buffer }), "NullReferenceException: GetRef");
        EXPECT_EQ(CallText(kCalls, "SetBuffer", { shader, nullptr }), "NullReferenceException: GetRef");
    }

    TEST_F(ComputeApiTest, CopyCountNeedsASourceThatKeepsACount)
    {
        MonoObject* plain = Buffer(4, 4, 0);
        MonoObject* append = Buffer(4, 4, 2);
        MonoObject* counter = Buffer(4, 4, 4);
        int offset = 8;
        // A plain buffer keeps no count, so the copy is dropped before it reaches the device.
        Call(kCalls, "CopyCount", { plain, counter, &offset });
        EXPECT_TRUE(m_Device.copies.empty());
        Call(kCalls, "CopyCount", { append, plain, &offset });
        Call(kCalls, "CopyCount", { counter, nullptr, &offset });
        // Only the copy from the append buffer arrived; the one with a null destination was
        // dropped although its source keeps a count.
        ASSERT_EQ(m_Device.copies.size(), 1u);
        EXPECT_EQ(m_Device.copies[0][2], 8);
    }

    TEST_F(ComputeApiTest, KernelsParametersAndDispatch)
    {
        MonoObject* shader = Shader();
        EXPECT_EQ(Unbox<int>(Call(kCalls, "FindKernel", { shader, Managed("CSMain") })), 0);
        EXPECT_EQ(Unbox<int>(Call(kCalls, "FindKernel", { shader, Managed("Missing") })), -1);

        // _Scale at offset 12 of 16 bytes takes a float, not a vector or
        // three floats; an unknown name and an empty array write nothing.
        float value = 2.5f;
        // The number passed to SetValues picks the form of the write: -1 a single float, 0 an
        // empty array, 3 an array of three floats.
        int single = -1, none = 0, threeFloats = 3;
        Call(kCalls, "SetValues", { shader, Managed("_Scale"), &value, &single });
        float stored = 0.0f;
        // The constant data is raw bytes, so the float is copied out instead of being read through
        // a cast pointer.
        std::memcpy(&stored, m_Shader->GetConstantData().data() + 12, 4);
        EXPECT_EQ(stored, 2.5f);
        // Must be a copy, not a reference: the four writes that follow are compared against it,
        // and a reference would always equal itself.
        const std::vector<uint8_t> before = m_Shader->GetConstantData();
        Call(kCalls, "SetVector", { shader, Managed("_Scale"), &value });
        Call(kCalls, "SetValues", { shader, Managed("_Scale"), &value, &threeFloats });
        Call(kCalls, "SetValues", { shader, Managed("_Scale"), &value, &none });
        Call(kCalls, "SetValues", { shader, Managed("_Other"), &value, &single });
        EXPECT_EQ(m_Shader->GetConstantData(), before);

        LogCapture log;
        int kernel = 0;
        Call(kCalls, "Dispatch", { shader, &kernel });
        EXPECT_TRUE(log.Contains("Platform does not support compute shaders")) << log.Text();
        EXPECT_TRUE(m_Device.dispatched.empty());

        GetGraphicsCaps().supportsComputeShaders = true;
        // The shader has one kernel, index 0, so 1 is the first index past the end; it is refused
        // even with compute support on.
        int past = 1;
        Call(kCalls, "Dispatch", { shader, &past });
        EXPECT_TRUE(m_Device.dispatched.empty());
        Call(kCalls, "Dispatch", { shader, &kernel });
        // Program 503 belongs to the 3-byte kernel. The group counts 1, 2, 3 come from the script,
        // and their order shows that x, y and z are not swapped.
        EXPECT_EQ(m_Device.dispatched, (std::vector<std::vector<int>> { { 503, 1, 2, 3 } }));
    }

    // The collector's finalizer thread only queues the release; the main
    // thread frees the buffers and tells the device.
    TEST_F(ComputeApiTest, BuffersTheCollectorFinalizesAreFreedOnTheMainThread)
    {
        const int live = ComputeBuffer::GetLiveCount();
        int count = 64;
        Call(kCalls, "Abandon", { &count });
        // How many of the 64 buffers a collection finalizes is not fixed, so the test needs only
        // one and derives the later figures from this count. With 60 queued, 4 would stay alive
        // and the device would see 60 destroy calls.
        const size_t queued = GetQueuedMainThreadReleaseCount();
        ASSERT_GT(queued, 0u) << "no buffer was finalized";
        // Queued buffers still count as live, and the device has heard nothing: finalizing alone
        // frees no buffer.
        EXPECT_EQ(ComputeBuffer::GetLiveCount(), live + count);
        EXPECT_TRUE(m_Device.destroyed.empty());
        EXPECT_EQ(ProcessMainThreadReleases(), queued);
        EXPECT_EQ(ComputeBuffer::GetLiveCount(), live + count - int(queued));
        EXPECT_EQ(m_Device.destroyed.size(), queued);
    }
}
