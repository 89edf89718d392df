// ComputeShader: compiled compute kernels with their resource bindings and
// the layout of their constant buffers; scripts set values, textures and
// buffers by name and dispatch kernels. The GL ES devices run no compute
// work, so loading builds the bookkeeping and Dispatch reports that the
// platform cannot. ComputeBuffer: a script-made buffer kernels read and
// write, known to the device by its ID.
#pragma once

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Graphics/Prismol/StoredPropertyName.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"

#include <cstdint>
#include <vector>

struct ComputeShaderResource
{
    static const char* GetTypeString() { return "ComputeShaderResource"; }
    StoredPropertyName name;
    int bindPoint = 0;
    template<class T>
    void Transfer(T& transfer)
    {
        transfer.Transfer(name, "name");
        transfer.Transfer(bindPoint, "bindPoint");
    }
};

struct ComputeShaderBuiltinSampler
{
    static const char* GetTypeString() { return "ComputeShaderBuiltinSampler"; }
    int sampler = 0;
    int bindPoint = 0;
    template<class T>
    void Transfer(T& transfer)
    {
        transfer.Transfer(sampler, "sampler");
        transfer.Transfer(bindPoint, "bindPoint");
    }
};

struct ComputeShaderParam
{
    static const char* GetTypeString() { return "ComputeShaderParam"; }
    StoredPropertyName name;
    int type = 0;
    int offset = 0;
    int arraySize = 0;
    int rowCount = 0;
    int colCount = 0;
    template<class T>
    void Transfer(T& transfer)
    {
        transfer.Transfer(name, "name");
        transfer.Transfer(type, "type");
        transfer.Transfer(offset, "offset");
        transfer.Transfer(arraySize, "arraySize");
        transfer.Transfer(rowCount, "rowCount");
        transfer.Transfer(colCount, "colCount");
    }
};

struct ComputeShaderCB
{
    static const char* GetTypeString() { return "ComputeShaderCB"; }
    StoredPropertyName name;
    int byteSize = 0;
    std::vector<ComputeShaderParam> params;
    template<class T>
    void Transfer(T& transfer)
    {
        transfer.Transfer(name, "name");
        transfer.Transfer(byteSize, "byteSize");
        transfer.Transfer(params, "params");
    }
};

struct ComputeShaderKernel
{
    static const char* GetTypeString() { return "ComputeShaderKernel"; }
    StoredPropertyName name;
    std::vector<ComputeShaderResource> cbs;
    std::vector<ComputeShaderResource> textures;
    std::vector<ComputeShaderBuiltinSampler> builtinSamplers;
    std::vector<ComputeShaderResource> inBuffers;
    std::vector<ComputeShaderResource> outBuffers;
    std::vector<uint8_t> code;
    template<class T>
    void Transfer(T& transfer)
    {
        transfer.Transfer(name, "name");
        transfer.Transfer(cbs, "cbs");
        transfer.Transfer(textures, "textures");
        transfer.Transfer(builtinSamplers, "builtinSamplers");
        transfer.Transfer(inBuffers, "inBuffers");
        transfer.Transfer(outBuffers, "outBuffers");
        transfer.Transfer(code, "code");
        transfer.Align();
    }
};

class ComputeShader : public NamedObject
{
    NUVRA_OBJECT_CLASS(ComputeShader, NamedObject)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    enum
    {
        // Constant buffers per shader, and entries of each resource list
        // per kernel, that the runtime records hold.
        kMaxSlots = 16,
    };
    ComputeShader(MemoryLabel label, ObjectCreationMode mode) : NamedObject(label, mode) {}
    ~ComputeShader() override;

    // Rebuilds the runtime state. An asset with more constant buffers or
    // kernel resources than the records hold, or with constant-buffer sizes
    // that do not add up in range, is refused with an error: it keeps no
    // kernels and every call on it does nothing.
    void AwakeFromLoad(AwakeFromLoadMode mode) override;

    int FindKernel(int nameID) const;
    // Copies `bytes` into every constant-buffer parameter named `nameID`;
    // stops at the first that would not fit its buffer.
    void SetValue(int nameID, const void* data, int bytes);
    void SetTexture(int kernel, int nameID, int textureID);
    void SetBuffer(int kernel, int nameID, int bufferHandle);
    // Hands the kernel's constant buffers and resources to the device and
    // dispatches it; the buffers it uses are clean afterwards. Where the
    // device has no compute shaders (every GL ES device) it only reports
    // "Platform does not support compute shaders". A kernel index out of
    // range does nothing.
    void Dispatch(int kernel, int x, int y, int z);

    int GetKernelCount() const { return int(m_Runtime.size()); }
    const std::vector<uint8_t>& GetConstantData() const { return m_ConstantData; }
    int GetConstantBufferOffset(int index) const { return m_CBOffsets[index]; }
    uint32_t GetDirtyMask() const { return m_DirtyMask; }

    std::vector<ComputeShaderKernel> kernels;
    std::vector<ComputeShaderCB> constantBuffers;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        if constexpr (!TransferFunction::IsRemapPPtrTransfer())
        {
            transfer.Transfer(kernels, "kernels");
            transfer.Transfer(constantBuffers, "constantBuffers");
        }
    }

private:
    struct KernelRuntime
    {
        int program = 0;
        int cbBindPoints[kMaxSlots];
        int textureBindPoints[kMaxSlots];
        int textureIDs[kMaxSlots];
        int samplers[kMaxSlots];
        int inputBindPoints[kMaxSlots];
        int inputHandles[kMaxSlots];
        int outputBindPoints[kMaxSlots];
        int outputBuffers[kMaxSlots];
        int outputTextures[kMaxSlots];
    };
    void CreateRuntime();
    void ReleaseRuntime();

    std::vector<KernelRuntime> m_Runtime;
    std::vector<uint8_t> m_ConstantData;
    uint32_t m_DirtyMask = 0;
    int m_CBOffsets[kMaxSlots] = {};
    int m_CBSizes[kMaxSlots] = {};
    int m_CBHandles[kMaxSlots] = {};
    int m_CBCount = 0;
};

// Every live compute buffer is in one process-wide list.
class ComputeBuffer
{
public:
    // Takes an ID from the device (none without a device) and has the
    // device make the buffer; type bits 2 and 4 mark the kinds whose element
    // count CopyCount can copy.
    ComputeBuffer(int count, int stride, int type);
    ~ComputeBuffer();
    ComputeBuffer(const ComputeBuffer&) = delete;
    ComputeBuffer& operator=(const ComputeBuffer&) = delete;

    // The bytes a SetData or GetData of `bytes` moves: at most count x
    // stride, whole elements only.
    int TransferSize(int bytes) const;
    // Move TransferSize(bytes) bytes to or from the device's buffer; nothing
    // for null data, no bytes or a buffer without an ID.
    void SetData(const void* data, int bytes);
    void GetData(void* dest, int bytes) const;
    // Copies the element count of `source` into `destination` at a byte
    // offset, when both have IDs and the source's kind keeps a count.
    static void CopyCount(const ComputeBuffer& source, const ComputeBuffer& destination, int destinationOffset);

    int GetID() const { return m_ID; }
    int GetCount() const { return m_Count; }
    int GetStride() const { return m_Stride; }
    // Whether CopyCount may copy this buffer's element count.
    bool HasCopyableCount() const { return m_ID != 0 && (m_Type & 6) != 0; }
    static int GetLiveCount();
    // The live buffers, newest first; the list is empty at start-up.
    static ComputeBuffer* GetFirst();
    ComputeBuffer* GetNext() const { return m_Next; }

private:
    int m_Count;
    int m_Stride;
    int m_Type;
    int m_ID = 0;
    ComputeBuffer* m_Prev = nullptr;
    ComputeBuffer* m_Next = nullptr;
};

void RecordClassCallbacks_ComputeShader();
