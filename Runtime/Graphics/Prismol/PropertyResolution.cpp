// Property lookups through the material sheet, the global sheet, the
// device's built-in values and the defaults; the Prismol globals.
#include "Runtime/Graphics/Prismol/PropertyResolution.h"

#include "Runtime/Graphics/Device/BuiltinShaderParamNames.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Prismol/PropertySheet.h"
#include "Runtime/Graphics/Prismol/ShaderTag.h"
#include "Runtime/Graphics/Prismol/TexEnv.h"

#include <algorithm>
#include <memory>

namespace Prismol
{
namespace
{
// Turns a property ID into a pointer to its value and a code for where it came from. Except for
// buffers, the ID is first classified by its flag bits: a flagged ID within range reads the
// device's tables, a plain one the caller's sheet and then the global sheet. Constants or default
// records answer when those give nothing. The results point into these stores and are not copies,
// so they last only as long as the store keeps the value in place. The process-wide state sits in
// one Globals object, which PrismolInitialize fills on demand and PrismolCleanup empties.
struct Globals
{
    PropertySheet* sheet = nullptr;
    std::unique_ptr<TexEnv> defaults[TexEnv::kTexDimAny + 1];
    int maximumLOD = 0x7FFFFFFF;
};

Globals& GetGlobals()
{
    static Globals globals;
    return globals;
}

// Lookups hand out pointers, so the fallback values need static storage. Four zeros serve both the
// float lookup, which reads the first, and the vector lookup, which reads them all.
const float kZeroVector[4] = {0.0f, 0.0f, 0.0f, 0.0f};
const int kZeroBuffer = 0;
const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

enum BuiltinKind
{
    kNotBuiltin,
    kBuiltinVector,
    kBuiltinMatrix,
    kBuiltinTexture,
    // A flagged ID past the end of its table.
    kBuiltinOutOfRange,
};

// Writes index only for a flagged ID; callers therefore start it at 0 and use it only after a
// built-in kind comes back. Valid indices end one below the table's count, so an index equal to
// kVectorCount is already out of range.
BuiltinKind ClassifyBuiltin(int id, int& index)
{
    if (!FastPropertyName::IsBuiltin(id))
        return kNotBuiltin;
    index = int(unsigned(id) & FastPropertyName::kBuiltinIndexMask);
    switch (unsigned(id) & FastPropertyName::kBuiltinFlagMask)
    {
        case FastPropertyName::kBuiltinVectorFlag:
            return index < BuiltinShaderParam::kVectorCount ? kBuiltinVector : kBuiltinOutOfRange;
        case FastPropertyName::kBuiltinMatrixFlag:
            return index < BuiltinShaderParam::kMatrixCount ? kBuiltinMatrix : kBuiltinOutOfRange;
        // Every flag value other than vector and matrix is taken as a texture.
        default:
            return index < BuiltinShaderParam::kTextureCount ? kBuiltinTexture : kBuiltinOutOfRange;
    }
}

// The device's values, or zeros when no device exists yet.
const BuiltinShaderValues& BuiltinValues()
{
    // Static, because callers keep pointers into the returned object after this function ends.
    static const BuiltinShaderValues kNoDevice;
    const GfxDeviceBase* device = GetGfxDeviceBase();
    return device ? device->GetBuiltinParamValues() : kNoDevice;
}

// A null record fails the test, so the result of FindTexture can be passed in directly. A 2D
// record with a texture passes for kTexDim2D and kTexDimAny, but not for another dimension.
bool Qualifies(const TexEnv* env, int wantedDimension)
{
    return env && env->GetEffectiveTextureID() != 0 &&
        (wantedDimension == TexEnv::kTexDimAny || env->GetDimension() == wantedDimension);
}
}

void PrismolInitialize()
{
    Globals& globals = GetGlobals();
    // The sheet pointer doubles as the "already initialized" mark. The first run also resets the
    // maximum LOD, so a limit set earlier is overwritten; set it after initialization.
    if (globals.sheet)
        return;
    globals.maximumLOD = 0x7FFFFFFF;
    globals.sheet = new PropertySheet();
    for (int d = 0; d <= TexEnv::kTexDimAny; ++d)
        globals.defaults[d] = std::make_unique<TexEnv>(d, 0, std::string(), std::string());
}

void PrismolCleanup()
{
    Globals& globals = GetGlobals();
    if (globals.sheet)
        globals.sheet->Release();
    // Clearing the pointer lets a later PrismolInitialize build everything anew. References
    // obtained from GetGlobalProperties or GetDefaultTexEnv must not be used past this point.
    globals.sheet = nullptr;
    for (std::unique_ptr<TexEnv>& record : globals.defaults)
        record.reset();
    ShaderTag::ClearAll();
}

PropertySheet& GetGlobalProperties()
{
    PrismolInitialize();
    return *GetGlobals().sheet;
}

int GetGlobalMaximumLOD()
{
    return GetGlobals().maximumLOD;
}

void SetGlobalMaximumLOD(int lod)
{
    GetGlobals().maximumLOD = lod;
}

const TexEnv& GetDefaultTexEnv(int dimension)
{
    PrismolInitialize();
    // The clamp keeps the array index valid: -1 and 9 both become kTexDimAny.
    if (dimension < 0 || dimension > TexEnv::kTexDimAny)
        dimension = TexEnv::kTexDimAny;
    return *GetGlobals().defaults[dimension];
}

namespace
{
// Floats and vectors: a built-in vector, else the sheets' values that
// `find` reads, else zeros. A float lookup of a built-in takes its x.
template<class Find>
const float* ResolveFloats(const PropertySheet* sheet, int id, int& source, Find find)
{
    source = kSourceUnnamed;
    // -1 marks an unnamed property. It has every bit set, so it is answered before ClassifyBuiltin
    // looks at flag bits.
    if (id == -1)
        return kZeroVector;
    int index = 0;
    switch (ClassifyBuiltin(id, index))
    {
        case kBuiltinVector:
            source = kSourceBuiltin;
            return &BuiltinValues().GetVector(index).x;
        case kNotBuiltin:
            // Presence decides, not the value: a material entry holding 0 still hides the global
            // one.
            if (const float* value = sheet ? find(*sheet) : nullptr)
            {
                source = kSourceMaterial;
                return value;
            }
            if (const float* value = find(GetGlobalProperties()))
            {
                source = kSourceGlobal;
                return value;
            }
            break;
        // Matrix and texture IDs, and vector IDs out of range, go straight to the zeros without a
        // look at the sheets.
        default:
            break;
    }
    source = kSourceDefault;
    return kZeroVector;
}
}

const float* ResolvePropertyFloat(const PropertySheet* sheet, int id, int& source)
{
    // Reads the float table alone, so a plain ID stored as a vector is not found here and gives 0.
    return ResolveFloats(sheet, id, source, [id](const PropertySheet& s) { return s.GetFloat(id); });
}

const float* ResolvePropertyVector(const PropertySheet* sheet, int id, int& source)
{
    // The return type is spelled out because the lambda must give a float pointer, while the sheet
    // stores Vector4f; the address of x stands for all four components.
    return ResolveFloats(sheet, id, source, [id](const PropertySheet& s) -> const float* {
        const Vector4f* value = s.GetVector(id);
        return value ? &value->x : nullptr;
    });
}

const float* ResolvePropertyMatrix(const PropertySheet* sheet, int id, int wanted, int& count, int& source)
{
    // Built-in matrices and the identity hold 16 floats, so the count reported for them must not
    // exceed that.
    const int capped = std::min(wanted, 16);
    count = capped;
    source = kSourceUnnamed;
    if (id == -1)
        return kIdentity;
    int index = 0;
    switch (ClassifyBuiltin(id, index))
    {
        case kBuiltinMatrix:
            source = kSourceBuiltin;
            return BuiltinValues().GetMatrix(index).m_Data;
        case kNotBuiltin:
        {
            const PropertySheet* sheets[] = {sheet, &GetGlobalProperties()};
            const int sources[] = {kSourceMaterial, kSourceGlobal};
            for (int i = 0; i < 2; ++i)
            {
                int length = 0;
                const float* values = sheets[i] ? sheets[i]->GetArray(id, length) : nullptr;
                // A material array that is too short does not end the search; the global one is
                // tried next. Wanting 16 with a length of 12 is refused, wanting 12 with 16 gives
                // count 12, and wanting 64 with 32 is accepted with count 32.
                if (values && (wanted > 16 || length >= capped))
                {
                    source = sources[i];
                    count = std::min(length, wanted);
                    return values;
                }
            }
            break;
        }
        default:
            break;
    }
    source = kSourceDefault;
    count = capped;
    return kIdentity;
}

const int* ResolvePropertyBuffer(const PropertySheet* sheet, int id, int& source)
{
    source = kSourceUnnamed;
    if (id == -1)
        return &kZeroBuffer;
    // Tests for the key first because GetBuffer answers 0 for a missing ID too. This way a stored
    // 0 is still reported as coming from the material.
    if (sheet && sheet->GetBuffers().count(id))
    {
        source = kSourceMaterial;
        return &sheet->GetBuffer(id);
    }
    if (GetGlobalProperties().GetBuffers().count(id))
    {
        source = kSourceGlobal;
        return &GetGlobalProperties().GetBuffer(id);
    }
    source = kSourceDefault;
    return &kZeroBuffer;
}

// Tries in turn the built-in of this ID, the sheet's entry, that entry's default texture, the
// global entry of this ID and the default record. A candidate that fails Qualifies passes the
// search on, so a built-in ID whose texture has the wrong dimension still reaches the sheets.
const TexEnv* ResolvePropertyTexture(const PropertySheet* sheet, int id, int wantedDimension, int& source)
{
    int index = 0;
    const BuiltinKind kind = ClassifyBuiltin(id, index);
    if (kind == kBuiltinTexture)
    {
        const TexEnv* builtin = &BuiltinValues().GetTexEnv(index);
        if (Qualifies(builtin, wantedDimension))
        {
            source = kSourceBuiltin;
            return builtin;
        }
    }
    if (const TexEnv* own = sheet ? sheet->FindTexture(id) : nullptr)
    {
        if (Qualifies(own, wantedDimension))
        {
            source = kSourceMaterial;
            return own;
        }
        // The entry has no usable texture: try the texture its declaration
        // names as default.
        const int fallback = own->GetDefaultTextureName();
        int fallbackIndex = 0;
        const BuiltinKind fallbackKind = ClassifyBuiltin(fallback, fallbackIndex);
        if (fallbackKind == kNotBuiltin)
        {
            const TexEnv* global = GetGlobalProperties().FindTexture(fallback);
            if (Qualifies(global, wantedDimension))
            {
                source = kSourceGlobal;
                return global;
            }
        }
        else if (fallbackKind == kBuiltinTexture)
        {
            const TexEnv* builtin = &BuiltinValues().GetTexEnv(fallbackIndex);
            if (Qualifies(builtin, wantedDimension))
            {
                source = kSourceBuiltin;
                return builtin;
            }
        }
    }
    const TexEnv* global = GetGlobalProperties().FindTexture(id);
    if (Qualifies(global, wantedDimension))
    {
        source = kSourceGlobal;
        return global;
    }
    source = kSourceDefault;
    // This record is returned without a Qualifies test, so callers must be ready for one that has
    // no texture.
    return &GetDefaultTexEnv(wantedDimension);
}

void ResolvePropertyTextureInfo(const PropertySheet* sheet, int id, int& dimension, int& texGen)
{
    dimension = -1;
    texGen = -1;
    int index = 0;
    const BuiltinKind kind = ClassifyBuiltin(id, index);
    const TexEnv* env = nullptr;
    if (kind == kBuiltinTexture)
        env = &BuiltinValues().GetTexEnv(index);
    else if (kind == kNotBuiltin)
    {
        env = sheet ? sheet->FindTexture(id) : nullptr;
        // The global sheet is asked only when the material has no entry at all. A material entry
        // without a texture still supplies the answer, unlike in ResolvePropertyTexture.
        if (!env)
            env = GetGlobalProperties().FindTexture(id);
    }
    if (env)
    {
        dimension = env->GetDimension();
        texGen = env->GetTexGen();
    }
}
}
