// Filling, ordering and looking up a GPU program's parameters.
#include "Runtime/Graphics/Device/ProgramParameterSet.h"

#include "Runtime/Graphics/Device/BuiltinShaderParamNames.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"

#include <algorithm>

// Collects a program's parameters into separate lists for values, constant buffers, textures and
// buffers, adding each one's gathered size to a running total. Instance vectors and matrices known
// as builtins go to fixed slots instead and take no part in the lists or the total. A constant
// buffer has to be added before its members, which name it by the index AddConstantBuffer
// returned. Additions to the lists mark the set as changed, and PrepareIfNeeded then sorts the
// values by name before they are gathered. The lookups scan linearly, so they work before and
// after sorting.
void ProgramParameterSet::AddName(int nameID, int size, PropertyNamesSet* usedNames)
{
    m_ValuesSize += size;
    m_Status = kStatusChanged;
    // The insert succeeds only for a name new to the shared set, so two programs using the same
    // vector add its size there once, while each program's own total still counts it. Builtin
    // names are left out.
    if (usedNames && !FastPropertyName::IsBuiltin(nameID) && usedNames->names.insert(nameID).second)
        usedNames->valueSize += size;
}

void ProgramParameterSet::NoteLocation(int location)
{
    if (location > m_MaxLocation)
        m_MaxLocation = location;
}

void ProgramParameterSet::AppendValue(const ValueParameter& param, int constantBuffer, int size, PropertyNamesSet* usedNames)
{
    if (constantBuffer >= 0)
    {
        // An index past the last constant buffer drops the parameter before AddName, so neither
        // the total nor the used names include it.
        if (constantBuffer >= int(m_ConstantBuffers.size()))
            return;
        m_ConstantBuffers[constantBuffer].params.push_back(param);
    }
    else
    {
        m_ValueParams.push_back(param);
        // Only values outside constant buffers raise the highest location.
        NoteLocation(param.location);
    }
    AddName(param.name, size, usedNames);
}

void ProgramParameterSet::AddVectorParam(int location, int type, int dimension, const char* name, int constantBuffer, PropertyNamesSet* usedNames)
{
    using BuiltinShaderParam::Table;
    // Any match in the table fills the same single slot, so a later instance vector replaces an
    // earlier one. Returning here skips the size, the used names and the changed status.
    if (BuiltinShaderParam::FindBuiltinIndex(Table::InstanceVectors, name) >= 0)
    {
        m_BuiltinSlots.instanceVector.location = location;
        m_BuiltinSlots.instanceVector.dimension = int16_t(dimension);
        m_BuiltinSlots.instanceVector.constantBuffer = constantBuffer < 0 ? -1 : constantBuffer;
        return;
    }
    ValueParameter param;
    param.name = FastPropertyName::Intern(name);
    param.location = location;
    param.type = type;
    param.rows = 1;
    param.cols = uint8_t(dimension);
    AppendValue(param, constantBuffer, kGatheredVectorSize, usedNames);
}

void ProgramParameterSet::AddMatrixParam(int location, const char* name, int rows, int cols, int constantBuffer, PropertyNamesSet* usedNames)
{
    using BuiltinShaderParam::Table;
    const int slot = BuiltinShaderParam::FindBuiltinIndex(Table::InstanceMatrices, name);
    // The table index doubles as the slot number. A builtin whose index lies beyond the slots is
    // kept as an ordinary matrix parameter.
    if (slot >= 0 && slot < BuiltinProgramSlots::kMatrixSlotCount)
    {
        BuiltinProgramSlots::MatrixSlot& s = m_BuiltinSlots.matrices[slot];
        s.location = location;
        s.rows = int16_t(rows);
        s.cols = int16_t(cols);
        s.constantBuffer = constantBuffer < 0 ? -1 : constantBuffer;
        return;
    }
    ValueParameter param;
    param.name = FastPropertyName::Intern(name);
    param.location = location;
    param.type = kShaderParamFloat;
    param.rows = uint8_t(rows);
    param.cols = uint8_t(cols);
    // The same size is charged whatever the rows and columns are.
    AppendValue(param, constantBuffer, kGatheredMatrixSize, usedNames);
}

void ProgramParameterSet::AddTextureParam(int location, int samplerUnit, const char* name, int dimension, PropertyNamesSet* usedNames)
{
    TextureParameter param;
    param.name = FastPropertyName::Intern(name);
    param.location = location;
    param.samplerUnit = samplerUnit;
    param.dimension = dimension;
    m_TextureParams.push_back(param);
    AddName(param.name, kGatheredTextureSize, usedNames);
}

void ProgramParameterSet::AddBufferParam(int location, const char* name, PropertyNamesSet* usedNames)
{
    BufferParameter param;
    param.name = FastPropertyName::Intern(name);
    param.location = location;
    m_BufferParams.push_back(param);
    AddName(param.name, kGatheredBufferSize, usedNames);
}

// The result is the buffer's position in the list, 0 for the first, and is unrelated to bindIndex.
// The buffer's own size is not added to the total; its members add theirs one by one.
int ProgramParameterSet::AddConstantBuffer(const char* name, int size, int bindIndex)
{
    ConstantBuffer buffer;
    buffer.name = FastPropertyName::Intern(name);
    buffer.size = size;
    buffer.bindIndex = bindIndex;
    m_ConstantBuffers.push_back(std::move(buffer));
    m_Status = kStatusChanged;
    return int(m_ConstantBuffers.size()) - 1;
}

void ProgramParameterSet::PrepareIfNeeded()
{
    if (m_Status != kStatusChanged)
        return;
    // The order is by interned name number, not alphabetical. The stable sort keeps parameters
    // that share a name in the order they were added. Textures and buffers are not sorted.
    auto byName = [](const ValueParameter& a, const ValueParameter& b) { return a.name < b.name; };
    std::stable_sort(m_ValueParams.begin(), m_ValueParams.end(), byName);
    for (ConstantBuffer& buffer : m_ConstantBuffers)
        std::stable_sort(buffer.params.begin(), buffer.params.end(), byName);
    m_Status = kStatusPrepared;
}

// Values outside constant buffers win over members with the same name, then the lowest buffer
// index wins. On no match constantBuffer keeps the caller's value. The returned pointer aims into
// a vector, so adding parameters or sorting can invalidate it or leave it on a different
// parameter.
const ValueParameter* ProgramParameterSet::FindValueParam(int name, int& constantBuffer) const
{
    for (const ValueParameter& param : m_ValueParams)
        if (param.name == name)
        {
            constantBuffer = -1;
            return &param;
        }
    for (size_t i = 0; i < m_ConstantBuffers.size(); ++i)
        for (const ValueParameter& param : m_ConstantBuffers[i].params)
            if (param.name == name)
            {
                constantBuffer = int(i);
                return &param;
            }
    return nullptr;
}

const TextureParameter* ProgramParameterSet::FindTextureParam(int name, int dimension) const
{
    // The dimension is part of the key, so one name can be present once per dimension and a lookup
    // with the wrong one gives null.
    for (const TextureParameter& param : m_TextureParams)
        if (param.name == name && param.dimension == dimension)
            return &param;
    return nullptr;
}
