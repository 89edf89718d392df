// Gathering a program's parameter values from property sheets into the flat
// buffer its apply step reads.
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/ProgramParameterSet.h"
#include "Runtime/Graphics/Prismol/PropertyResolution.h"
#include "Runtime/Graphics/Prismol/TexEnv.h"

#include <algorithm>
#include <cstring>

namespace ProgramParameterGatherDetail
{
// Growing the vector can move its storage, which is why dependencies record byte offsets into the
// buffer and not addresses.
void Append(std::vector<uint8_t>& buffer, const void* data, size_t bytes)
{
    const uint8_t* begin = static_cast<const uint8_t*>(data);
    buffer.insert(buffer.end(), begin, begin + bytes);
}

// Records what may change without the sheet changing. A global or builtin value is listed with its
// address and a default with null, while a value from any other source adds no entry.
void Note(std::vector<GatheredDependencies::Value>* list, int name, const void* value, int source, int offset)
{
    if (!list)
        return;
    if (source == Prismol::kSourceGlobal || source == Prismol::kSourceBuiltin)
        list->push_back({name, value, offset});
    else if (source == Prismol::kSourceDefault)
        list->push_back({name, nullptr, offset});
}

// Writes one of two record shapes: a fixed 16 bytes for a single scalar or vector, or a 4-byte
// count followed by that many floats for matrices and arrays.
void GatherValue(const ValueParameter& param, const Prismol::PropertySheet* sheet, std::vector<uint8_t>& buffer,
    GatheredDependencies* dependencies)
{
    const int offset = int(buffer.size());
    int source = 0;
    if (param.rows == 1 && param.arraySize <= 1)
    {
        float value[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        const float* found = param.cols == 1 ? Prismol::ResolvePropertyFloat(sheet, param.name, source)
                                             : Prismol::ResolvePropertyVector(sheet, param.name, source);
        // A scalar lookup is read for one float only, and the other three stay zero: 0.5 is stored
        // as 0.5, 0, 0, 0. Any wider vector copies all four floats, even when cols is 2 or 3.
        std::memcpy(value, found, sizeof(float) * (param.cols == 1 ? 1 : 4));
        Append(buffer, value, sizeof(value));
        Note(dependencies ? &dependencies->vectors : nullptr, param.name, found, source, offset);
        return;
    }
    // The count written is what the sheet holds, so the buffer takes exactly
    // what is written, however large the declared array.
    const long long declared = (long long)param.rows * (long long)param.cols * (long long)std::max(param.arraySize, 1);
    // The product is formed in 64 bits so that a large array size cannot overflow before the
    // clamp. A 3x3 matrix declares 9 floats and asks for 16; a 4x4 array of 10 asks for 160.
    const int wanted = int(std::clamp<long long>(declared, 16, 1 << 20));
    int count = 0;
    const float* values = Prismol::ResolvePropertyMatrix(sheet, param.name, wanted, count, source);
    const int32_t word = count;
    // The count goes in front of the values because a reader could not otherwise tell where this
    // record ends. The noted offset points at the count, not at the first float.
    Append(buffer, &word, sizeof(word));
    Append(buffer, values, sizeof(float) * size_t(count));
    Note(dependencies ? &dependencies->matrices : nullptr, param.name, values, source, offset);
}
}

void ProgramParameterSet::GatherValues(const Prismol::PropertySheet* sheet, std::vector<uint8_t>& buffer,
    GatheredDependencies* dependencies, bool& missingTexture)
{
    using namespace ProgramParameterGatherDetail;
    // Sorting has to happen before the first value is written, since the records follow the order
    // of the parameter lists and carry no names. Records are appended after whatever the buffer
    // already holds, and the offsets count from the buffer's start.
    PrepareIfNeeded();
    for (const ValueParameter& param : m_ValueParams)
        GatherValue(param, sheet, buffer, dependencies);
    for (const ConstantBuffer& constantBuffer : m_ConstantBuffers)
        for (const ValueParameter& param : constantBuffer.params)
            GatherValue(param, sheet, buffer, dependencies);

    for (const TextureParameter& texture : m_TextureParams)
    {
        const int offset = int(buffer.size());
        int source = 0;
        const TexEnv* env = Prismol::ResolvePropertyTexture(sheet, texture.name, texture.dimension, source);
        // Zero filling gives the bytes past the end of the binding a defined value.
        uint8_t record[kGatheredTextureSize] = {};
        TexEnvBinding binding;
        env->MakeBinding(texture.samplerUnit, -1, sheet, binding);
        static_assert(sizeof(TexEnvBinding) <= kGatheredTextureSize, "a texture binding fits its gathered record");
        std::memcpy(record, static_cast<const void*>(&binding), sizeof(binding));
        Append(buffer, record, sizeof(record));
        // Without dependencies the texture record is still written, but missingTexture is left
        // untouched.
        if (!dependencies)
            continue;
        // A default texture sets the flag in place of a dependency entry. The flag is never
        // cleared here, so one missing texture is enough to leave it true.
        if (source == Prismol::kSourceDefault)
        {
            missingTexture = true;
            continue;
        }
        // Bit 1 says the texture itself came from outside the sheet, bit 2 that its matrix did. A
        // sheet texture with a global matrix gives 2, both global give 3, and 0 adds no entry.
        int flags = source == Prismol::kSourceGlobal || source == Prismol::kSourceBuiltin ? 1 : 0;
        if (env->GetMatrixProperty() != -1)
        {
            int count = 0, matrixSource = 0;
            // Only the source matters here; the returned matrix and its count are dropped. Unlike
            // the texture, a matrix that fell back to its default counts as a dependency.
            Prismol::ResolvePropertyMatrix(sheet, env->GetMatrixProperty(), 16, count, matrixSource);
            if (matrixSource == Prismol::kSourceGlobal || matrixSource == Prismol::kSourceBuiltin ||
                matrixSource == Prismol::kSourceDefault)
                flags |= 2;
        }
        if (flags)
            dependencies->textures.push_back({texture.name, env, texture.dimension, offset, flags});
    }

    for (const BufferParameter& bufferParam : m_BufferParams)
    {
        const int offset = int(buffer.size());
        int source = 0;
        const int* handle = Prismol::ResolvePropertyBuffer(sheet, bufferParam.name, source);
        // The handle's current value is copied into the buffer, while the dependency entry keeps
        // the address it was read from.
        const int32_t value = *handle;
        Append(buffer, &value, sizeof(value));
        Note(dependencies ? &dependencies->buffers : nullptr, bufferParam.name, handle, source, offset);
    }
}
