// The parameters a GPU program reads: uniform values, textures and constant
// buffers, filled once when the program is created and used at draw time to
// lay the values out in one flat buffer that the program then uploads.
// Per-draw built-in matrices and the instance vector are not listed: their
// locations are kept in BuiltinProgramSlots.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

class TexEnv;

namespace Prismol
{
class PropertySheet;
}

// Names of the non-built-in values a shader reads, with the byte size their
// values take in a gathered buffer.
struct PropertyNamesSet
{
    std::set<int> names;
    int valueSize = 0;
};

enum ShaderParamType
{
    kShaderParamFloat = 0,
    kShaderParamInt = 1,
    kShaderParamBool = 2,
};

enum
{
    // Bytes one gathered value takes: a vector, a matrix or array (count word
    // plus 16 floats), a texture binding record, a buffer.
    kGatheredVectorSize = 16,
    kGatheredMatrixSize = 4 + 64,
    kGatheredTextureSize = 80,
    kGatheredBufferSize = 4,
};

struct ValueParameter
{
    int name = -1;
    int location = -1;
    int arraySize = 1;
    int type = kShaderParamFloat;
    uint8_t rows = 1;
    uint8_t cols = 1;
};

struct TextureParameter
{
    int name = -1;
    // The texture unit the program's sampler reads.
    int location = -1;
    int samplerUnit = -1;
    // 2 2D, 3 3D, 4 cube.
    int dimension = 2;
};

struct BufferParameter
{
    int name = -1;
    int location = -1;
};

struct ConstantBuffer
{
    int name = -1;
    std::vector<ValueParameter> params;
    int size = 0;
    int bindIndex = -1;
};

struct BuiltinProgramSlots
{
    struct MatrixSlot
    {
        int location = -1;
        int16_t rows = 0;
        int16_t cols = 0;
        int constantBuffer = -1;
    };
    struct VectorSlot
    {
        int location = -1;
        int16_t dimension = 0;
        int constantBuffer = -1;
    };
    enum { kMatrixSlotCount = 15 };
    MatrixSlot matrices[kMatrixSlotCount];
    VectorSlot instanceVector;
};

// The values a gathered buffer took from the global sheet or the built-in
// values (or, with a null value, from the defaults): what a draw must watch
// to know whether a cached buffer is still current.
struct GatheredDependencies
{
    struct Value
    {
        int name;
        const void* value;
        int offset;
    };
    struct TextureValue
    {
        int name;
        const TexEnv* binding;
        int dimension;
        int offset;
        // 1: the binding came from the global sheet or the built-ins; 2: the
        // matrix it names did.
        int flags;
    };
    std::vector<Value> vectors;
    std::vector<Value> matrices;
    std::vector<Value> buffers;
    std::vector<TextureValue> textures;
};

class ProgramParameterSet
{
public:
    enum Status
    {
        kStatusEmpty = 0,
        kStatusChanged = 1,
        kStatusPrepared = 2,
    };

    // A vector of `dimension` components (1-4) of `type`. A name of the
    // instance-vector table only fills its slot. Otherwise the name is
    // interned and the parameter appended to the global list, or to constant
    // buffer `constantBuffer` when that is 0 or more (an index of
    // AddConstantBuffer; an unknown index is ignored). `usedNames` (may be
    // null) collects the non-built-in name with its byte size.
    void AddVectorParam(int location, int type, int dimension, const char* name, int constantBuffer, PropertyNamesSet* usedNames);
    // A matrix of rows x columns; instance-matrix names only fill their slot.
    void AddMatrixParam(int location, const char* name, int rows, int cols, int constantBuffer, PropertyNamesSet* usedNames);
    // A texture read through unit `location`.
    void AddTextureParam(int location, int samplerUnit, const char* name, int dimension, PropertyNamesSet* usedNames);
    void AddBufferParam(int location, const char* name, PropertyNamesSet* usedNames);
    // A uniform block; answers its index for the Add* calls.
    int AddConstantBuffer(const char* name, int size, int bindIndex);

    // Sorts the global list and every constant buffer's list by name ID so
    // that lookups and the gathered layout are in a fixed order. Runs when
    // parameters were added since the last preparation.
    void PrepareIfNeeded();

    // The parameter named `name` and its constant buffer (-1 for the global
    // list); null when absent.
    const ValueParameter* FindValueParam(int name, int& constantBuffer) const;

    // Appends the values to `buffer`, one after the other without padding:
    // the global value parameters, each constant buffer's, the textures and
    // the buffers. A scalar or vector takes 16 bytes; a matrix or array a
    // count word and that many floats; a texture an 80-byte binding record;
    // a buffer its 4-byte handle. Values resolve through `sheet` (may be
    // null), the global sheet, the built-ins and the defaults (Prismol
    // property resolution). With `dependencies`, a texture that resolves to
    // the default sets missingTexture.
    void GatherValues(const Prismol::PropertySheet* sheet, std::vector<uint8_t>& buffer,
        GatheredDependencies* dependencies, bool& missingTexture);
    const TextureParameter* FindTextureParam(int name, int dimension) const;

    const std::vector<ValueParameter>& GetValueParams() const { return m_ValueParams; }
    const std::vector<TextureParameter>& GetTextureParams() const { return m_TextureParams; }
    const std::vector<BufferParameter>& GetBufferParams() const { return m_BufferParams; }
    const std::vector<ConstantBuffer>& GetConstantBuffers() const { return m_ConstantBuffers; }
    const BuiltinProgramSlots& GetBuiltinSlots() const { return m_BuiltinSlots; }
    int GetTextureCount() const { return int(m_TextureParams.size()); }
    // Bytes a gathered buffer of these parameters takes.
    int GetValuesSize() const { return m_ValuesSize; }
    // The largest location of any value parameter added, -1 when none.
    int GetMaxLocation() const { return m_MaxLocation; }
    Status GetStatus() const { return m_Status; }

private:
    void AddName(int nameID, int size, PropertyNamesSet* usedNames);
    void AppendValue(const ValueParameter& param, int constantBuffer, int size, PropertyNamesSet* usedNames);
    void NoteLocation(int location);

    std::vector<ValueParameter> m_ValueParams;
    std::vector<TextureParameter> m_TextureParams;
    std::vector<BufferParameter> m_BufferParams;
    std::vector<ConstantBuffer> m_ConstantBuffers;
    BuiltinProgramSlots m_BuiltinSlots;
    int m_ValuesSize = 0;
    int m_MaxLocation = -1;
    Status m_Status = kStatusEmpty;
};
