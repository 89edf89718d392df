// Compute shader bookkeeping and compute buffers.
#include "Runtime/Graphics/Materials/ComputeShader.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <algorithm>
#include <climits>
#include <cstring>

// Turns a loaded compute shader asset into device programs, constant buffers and per-kernel
// binding tables, and keeps a linked list of live compute buffers. Loading builds the runtime; the
// setters then change only CPU-side records, and Dispatch hands those to the device before it runs
// the kernel. A dirty mask with one bit per constant buffer links SetValue to Dispatch. Kernel
// indices come from FindKernel and count only while the runtime exists.
NUVRA_IMPLEMENT_OBJECT_CLASS(ComputeShader)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(ComputeShader)

namespace
{
// Head of the list threaded through the buffers' own m_Next and m_Prev. Nothing here locks it.
ComputeBuffer* g_FirstComputeBuffer = nullptr;
}

ComputeShader::~ComputeShader()
{
    ReleaseRuntime();
}

// Releasing comes first because CreateRuntime overwrites the program and buffer handles, so a
// reload would otherwise lose the old ones. Values, textures and buffers set before a reload are
// gone afterwards.
void ComputeShader::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    ReleaseRuntime();
    CreateRuntime();
}

// Builds everything from the asset's fields and expects ReleaseRuntime to have run. A refused
// asset therefore keeps an empty m_Runtime and m_ConstantData, which is what makes the setters and
// Dispatch return early.
void ComputeShader::CreateRuntime()
{
    // The runtime records hold 16 of each; a bigger asset is refused whole.
    bool fits = constantBuffers.size() <= kMaxSlots;
    for (const ComputeShaderKernel& kernel : kernels)
        fits = fits && kernel.cbs.size() <= kMaxSlots && kernel.textures.size() <= kMaxSlots &&
            kernel.builtinSamplers.size() <= kMaxSlots && kernel.inBuffers.size() <= kMaxSlots &&
            kernel.outBuffers.size() <= kMaxSlots && kernel.code.size() <= size_t(INT_MAX);
    int64_t total = 0;
    for (const ComputeShaderCB& cb : constantBuffers)
    {
        // The sum is 64-bit so that several large sizes cannot wrap around before the check
        // against INT_MAX. A negative size is refused because it would move later offsets
        // backwards.
        fits = fits && cb.byteSize >= 0;
        total += cb.byteSize;
    }
    fits = fits && total <= INT_MAX;
    if (!fits)
    {
        ErrorStringObject("Compute shader '" + std::string(GetName()) +
                "' has more constant buffers, resources or bytes than are supported",
            GetInstanceID());
        return;
    }
    GfxDeviceBase* device = GetGfxDeviceBase();
    m_Runtime.assign(kernels.size(), KernelRuntime{});
    for (size_t k = 0; k < kernels.size(); ++k)
    {
        const ComputeShaderKernel& kernel = kernels[k];
        KernelRuntime& r = m_Runtime[k];
        r.program = device && !kernel.code.empty() ? device->CreateComputeProgram(kernel.code.data(), int(kernel.code.size())) : 0;
        // -1 marks a constant buffer this kernel does not use, and Dispatch relies on it when
        // clearing dirty bits.
        std::fill(std::begin(r.cbBindPoints), std::end(r.cbBindPoints), -1);
        // The table is indexed by the shader's constant buffer, not by the kernel's own list, so
        // entries are matched by name. With duplicate names the first constant buffer gets the
        // bind point.
        for (const ComputeShaderResource& cb : kernel.cbs)
            for (size_t i = 0; i < constantBuffers.size(); ++i)
                if (constantBuffers[i].name.id == cb.name.id)
                {
                    r.cbBindPoints[i] = cb.bindPoint;
                    break;
                }
        for (size_t i = 0; i < kernel.textures.size(); ++i)
            r.textureBindPoints[i] = kernel.textures[i].bindPoint;
        // Packs two numbers into one: bind point 2 with sampler 3 gives 0x30002.
        for (size_t i = 0; i < kernel.builtinSamplers.size(); ++i)
            r.samplers[i] = kernel.builtinSamplers[i].bindPoint | (kernel.builtinSamplers[i].sampler << 16);
        for (size_t i = 0; i < kernel.inBuffers.size(); ++i)
            r.inputBindPoints[i] = kernel.inBuffers[i].bindPoint;
        for (size_t i = 0; i < kernel.outBuffers.size(); ++i)
            r.outputBindPoints[i] = kernel.outBuffers[i].bindPoint;
    }
    m_DirtyMask = 0;
    // All constant buffers share one block of bytes, end to end. Sizes 16, 32 and 64 give offsets
    // 0, 16 and 48 and a block of 112 zeroed bytes.
    int offset = 0;
    for (size_t i = 0; i < constantBuffers.size(); ++i)
    {
        m_CBOffsets[i] = offset;
        m_CBSizes[i] = constantBuffers[i].byteSize;
        offset += constantBuffers[i].byteSize;
    }
    m_ConstantData.assign(size_t(offset), 0);
    m_CBCount = int(constantBuffers.size());
    if (device)
        device->CreateComputeConstantBuffers(m_CBCount, m_CBSizes, m_CBHandles);
}

// The device calls must precede the resets, since they need the program handles and m_CBCount.
// Without a device only the CPU-side state is cleared. A second call finds no programs and a count
// of zero.
void ComputeShader::ReleaseRuntime()
{
    if (GfxDeviceBase* device = GetGfxDeviceBase())
    {
        for (KernelRuntime& r : m_Runtime)
            device->DestroyComputeProgram(r.program);
        device->DestroyComputeConstantBuffers(m_CBCount, m_CBHandles);
    }
    m_CBCount = 0;
    m_Runtime.clear();
    m_ConstantData.clear();
    m_DirtyMask = 0;
}

// Searches the asset's kernels, so it can find an index even when the runtime was refused. The -1
// for an unknown name is turned away by the range checks of the setters and Dispatch.
int ComputeShader::FindKernel(int nameID) const
{
    for (size_t i = 0; i < kernels.size(); ++i)
        if (kernels[i].name.id == nameID)
            return int(i);
    return -1;
}

// Writes to the CPU copy only; the device sees the value at a later Dispatch. The search goes on
// after a match, so a name present in several constant buffers is written in each, until one
// occurrence does not fit.
void ComputeShader::SetValue(int nameID, const void* data, int bytes)
{
    if (m_ConstantData.empty() || bytes < 0)
        return;
    for (size_t i = 0; i < constantBuffers.size() && i < kMaxSlots; ++i)
        for (const ComputeShaderParam& param : constantBuffers[i].params)
        {
            if (param.name.id != nameID)
                continue;
            // 64-bit sums: stored offsets and sizes may be anything.
            if (param.offset < 0 || param.offset >= m_CBSizes[i] ||
                int64_t(param.offset) + int64_t(bytes) > int64_t(m_CBSizes[i]))
                return;
            std::memcpy(m_ConstantData.data() + m_CBOffsets[i] + param.offset, data, size_t(bytes));
            m_DirtyMask |= 1u << i;
        }
}

// A name can match an input texture, an output or both, so both lists are searched.
void ComputeShader::SetTexture(int kernel, int nameID, int textureID)
{
    if (kernel < 0 || kernel >= int(m_Runtime.size()))
        return;
    const ComputeShaderKernel& k = kernels[size_t(kernel)];
    KernelRuntime& r = m_Runtime[size_t(kernel)];
    for (size_t i = 0; i < k.textures.size(); ++i)
        if (k.textures[i].name.id == nameID)
        {
            r.textureIDs[i] = textureID;
            break;
        }
    for (size_t i = 0; i < k.outBuffers.size(); ++i)
        if (k.outBuffers[i].name.id == nameID)
        {
            r.outputTextures[i] = textureID;
            // The top bit of an output's bind point says that its texture, not its buffer, is in
            // use: bind point 1 becomes 0x80000001. SetBuffer clears the bit, so the last setter
            // called wins.
            r.outputBindPoints[i] = int(uint32_t(r.outputBindPoints[i]) | 0x80000000u);
            break;
        }
}

void ComputeShader::SetBuffer(int kernel, int nameID, int bufferHandle)
{
    if (kernel < 0 || kernel >= int(m_Runtime.size()))
        return;
    const ComputeShaderKernel& k = kernels[size_t(kernel)];
    KernelRuntime& r = m_Runtime[size_t(kernel)];
    for (size_t i = 0; i < k.inBuffers.size(); ++i)
        if (k.inBuffers[i].name.id == nameID)
        {
            // Inputs have a separate array for buffers, so no flag is needed here, unlike the
            // outputs below.
            r.inputHandles[i] = bufferHandle;
            break;
        }
    for (size_t i = 0; i < k.outBuffers.size(); ++i)
        if (k.outBuffers[i].name.id == nameID)
        {
            r.outputBuffers[i] = bufferHandle;
            r.outputBindPoints[i] = int(uint32_t(r.outputBindPoints[i]) & 0x7FFFFFFFu);
            break;
        }
}

void ComputeShader::Dispatch(int kernel, int x, int y, int z)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr || !GetGraphicsCaps().supportsComputeShaders)
    {
        ErrorString("Platform does not support compute shaders");
        return;
    }
    if (kernel < 0 || kernel >= int(m_Runtime.size()))
        return;
    const ComputeShaderKernel& k = kernels[size_t(kernel)];
    KernelRuntime& r = m_Runtime[size_t(kernel)];

    // These structures point into this object's arrays rather than copying them.
    ComputeConstantBuffers buffers;
    buffers.count = m_CBCount;
    buffers.handles = m_CBHandles;
    buffers.dirtyMask = m_DirtyMask;
    buffers.dataSize = int(m_ConstantData.size());
    buffers.data = m_ConstantData.data();
    buffers.sizes = m_CBSizes;
    buffers.offsets = m_CBOffsets;
    buffers.bindPoints = r.cbBindPoints;
    device->ResolveComputeProgramResources(buffers);

    ComputeResourceBindings resources;
    resources.textureCount = int(k.textures.size());
    resources.textureIDs = r.textureIDs;
    resources.textureBindPoints = r.textureBindPoints;
    resources.samplerCount = int(k.builtinSamplers.size());
    resources.samplers = r.samplers;
    resources.inputCount = int(k.inBuffers.size());
    resources.inputBuffers = r.inputHandles;
    resources.inputBindPoints = r.inputBindPoints;
    resources.outputCount = int(k.outBuffers.size());
    resources.outputBuffers = r.outputBuffers;
    resources.outputTextures = r.outputTextures;
    resources.outputBindPoints = r.outputBindPoints;
    device->UpdateComputeConstantBuffers(resources);

    device->DispatchComputeProgram(r.program, x, y, z);
    // Only buffers this kernel binds become clean. If buffers 0 and 1 are dirty and the kernel
    // binds just 0, the mask goes from 3 to 2, and buffer 1 stays marked for a later kernel that
    // uses it.
    for (int i = 0; i < m_CBCount; ++i)
        if (r.cbBindPoints[i] >= 0)
            m_DirtyMask &= ~(1u << i);
}

// Links itself in at the head, even without a device, so such a buffer is still counted.
ComputeBuffer::ComputeBuffer(int count, int stride, int type) : m_Count(count), m_Stride(stride), m_Type(type)
{
    m_Next = g_FirstComputeBuffer;
    if (m_Next)
        m_Next->m_Prev = this;
    g_FirstComputeBuffer = this;
    if (GfxDeviceBase* device = GetGfxDeviceBase())
    {
        m_ID = device->CreateComputeBufferID();
        device->CreateComputeBuffer(m_ID, count, stride, type);
    }
}

ComputeBuffer::~ComputeBuffer()
{
    if (GfxDeviceBase* device = GetGfxDeviceBase(); device && m_ID != 0)
    {
        device->DestroyComputeBuffer(m_ID);
        device->FreeComputeBufferID(m_ID);
    }
    m_ID = 0;
    // A null m_Prev means this buffer is the head, so the head pointer moves on instead of a
    // neighbour's link.
    if (m_Prev)
        m_Prev->m_Next = m_Next;
    else
        g_FirstComputeBuffer = m_Next;
    if (m_Next)
        m_Next->m_Prev = m_Prev;
}

// Limits a request to the buffer's size and then to whole elements. With 10 elements of 12 bytes,
// 50 bytes become 48 and 500 become 120; fewer than 12 give 0. The product is 64-bit so that count
// times stride cannot overflow.
int ComputeBuffer::TransferSize(int bytes) const
{
    if (bytes <= 0 || m_Stride <= 0 || m_Count <= 0)
        return 0;
    const int64_t limit = std::min<int64_t>(int64_t(m_Count) * m_Stride, bytes);
    return int(limit / m_Stride * m_Stride);
}

void ComputeBuffer::SetData(const void* data, int bytes)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (data == nullptr || bytes <= 0 || m_ID == 0 || device == nullptr)
        return;
    device->SetComputeBufferData(m_ID, data, TransferSize(bytes));
}

// May fill less than the caller asked for, as TransferSize trims the request; the rest of dest is
// not part of the transfer.
void ComputeBuffer::GetData(void* dest, int bytes) const
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (dest == nullptr || bytes <= 0 || m_ID == 0 || device == nullptr)
        return;
    device->GetComputeBufferData(m_ID, dest, TransferSize(bytes));
}

// The count stays on the device side: it goes from one buffer to the other by ID, without passing
// through the caller.
void ComputeBuffer::CopyCount(const ComputeBuffer& source, const ComputeBuffer& destination, int destinationOffset)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr || !source.HasCopyableCount() || destination.m_ID == 0)
        return;
    device->CopyComputeBufferCount(source.m_ID, destination.m_ID, destinationOffset);
}

// Walks the whole list, so the cost grows with the number of buffers.
int ComputeBuffer::GetLiveCount()
{
    int count = 0;
    for (const ComputeBuffer* b = g_FirstComputeBuffer; b; b = b->m_Next)
        ++count;
    return count;
}

// Gives the most recently created buffer still alive, or null when there is none.
ComputeBuffer* ComputeBuffer::GetFirst()
{
    return g_FirstComputeBuffer;
}
