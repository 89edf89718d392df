// Where a pass finds the value of a property it names: the material's sheet,
// then the global sheet, then the device's built-in per-frame values for
// built-in IDs, and finally a default. Every lookup reports where the value
// came from so callers can decide what to cache. Also the process-wide
// globals these lookups rely on (global sheet, default texture records,
// global maximum LOD), made by PrismolInitialize.
#pragma once

class TexEnv;

namespace Prismol
{
class PropertySheet;

enum PropertySource
{
    kSourceMaterial = 0,
    kSourceGlobal = 1,
    kSourceBuiltin = 2,
    kSourceUnnamed = 3,
    kSourceDefault = 4,
};

// Idempotent: the global sheet, the six default texture records (dimension
// d for record d, no texture) and a global maximum LOD of 2147483647.
void PrismolInitialize();
// Releases the global sheet and the default records and runs the shader
// system's name clean-up (ShaderTag::ClearAll).
void PrismolCleanup();

// The global sheet; PrismolInitialize runs first when needed.
PropertySheet& GetGlobalProperties();
int GetGlobalMaximumLOD();
void SetGlobalMaximumLOD(int lod);
// The default record of dimension 0-5 (others give the "any" record).
const TexEnv& GetDefaultTexEnv(int dimension);

// `sheet` may be null (no material). Built-in IDs whose index lies outside
// the device's tables resolve to the default. Without a device, built-in
// values read as zero.
const float* ResolvePropertyFloat(const PropertySheet* sheet, int id, int& source);
const float* ResolvePropertyVector(const PropertySheet* sheet, int id, int& source);
// Wants `wanted` floats: an array must hold at least min(wanted, 16) of
// them (any array when wanted exceeds 16); count receives min(array length,
// wanted), or min(wanted, 16) for the identity and built-in matrices.
const float* ResolvePropertyMatrix(const PropertySheet* sheet, int id, int wanted, int& count, int& source);
const int* ResolvePropertyBuffer(const PropertySheet* sheet, int id, int& source);
// A record qualifies when it has a texture of the wanted dimension (any, 5,
// takes every dimension). An entry of the sheet that does not qualify tries
// its default texture in the global sheet or the built-ins.
const TexEnv* ResolvePropertyTexture(const PropertySheet* sheet, int id, int wantedDimension, int& source);
// The record's dimension and TexGen mode without a qualification check;
// both -1 when there is no record.
void ResolvePropertyTextureInfo(const PropertySheet* sheet, int id, int& dimension, int& texGen);
}
