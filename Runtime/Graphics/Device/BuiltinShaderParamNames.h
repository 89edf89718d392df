// The fixed names of the shader parameters the engine feeds itself: per-draw
// matrices and vectors bound by location, and the device's built-in vectors,
// matrices and textures. Property-name interning flags names from the vector,
// matrix and texture tables as built-in; GPU program parameter sets recognise
// the per-draw names through the two instance tables.
#pragma once

namespace BuiltinShaderParam
{
enum class Table
{
    InstanceMatrices,
    InstanceVectors,
    Matrices,
    Vectors,
    Textures,
};

// Number of distinct indices in each table (aliases add names, not indices).
enum
{
    kInstanceMatrixCount = 15,
    kInstanceVectorCount = 1,
    kMatrixCount = 15,
    kVectorCount = 118,
    kTextureCount = 14,
};

// Names of the entries by index, for the device's built-in value arrays.
enum MatrixIndex
{
    kMatrixView = 0,
    kMatrixProjection = 1,
    kMatrixViewProjection = 2,
    kMatrixWorldToCamera = 3,
    kMatrixCameraToWorld = 4,
    kMatrixWorldToShadow = 5,
    kMatrixLightmap = 9,
    kMatrixProjector = 10,
    kMatrixProjectorDistance = 11,
    kMatrixProjectorClip = 12,
    kMatrixGUIClip = 13,
    kMatrixLight0 = 14,
};

enum VectorIndex
{
    kVectorLightColor0 = 0,
    kVectorLightPosition0 = 8,
    kVectorSpotDirection0 = 16,
    kVectorLightAtten0 = 24,
    kVectorLightModelAmbient = 32,
    kVectorWorldSpaceLightPos0 = 33,
    kVectorLightColor0Forward = 34,
    kVectorWorldSpaceCameraPos = 35,
    kVectorProjectionParams = 36,
    kVectorScreenParams = 37,
    kVectorZBufferParams = 38,
    kVectorTime = 63,
    kVectorSinTime = 64,
    kVectorCosTime = 65,
    kVectorPiTime = 66,
    kVectorDeltaTime = 67,
    kVectorFogStart = 73,
    kVectorFogEnd = 74,
    kVectorFogDensity = 75,
    kVectorFogColor = 76,
    kVectorFFColor = 101,
    kVectorAlphaTestReference = 115,
    kVectorFogColorGLES = 116,
    kVectorFogParams = 117,
};

// Builds the tables if they are not built yet. Called by the first
// property-name interning; the lookups below build on demand too, so calling
// it is an optimisation of when the work happens, not a precondition.
void InitializeBuiltinNameTables();
// Frees the tables at shutdown; a later lookup builds them again.
void CleanupBuiltinNameTables();

// The index stored with `name` in `table` (an alias gives the index of the
// entry it stands for), or -1 when the table has no such name. `name` may be
// null, which is never found.
int FindBuiltinIndex(Table table, const char* name);

// The name of the entry with `index` in the instance-matrix, matrix, vector
// or texture table (never an alias), or null when the index is out of range
// or the table is the instance-vector table.
const char* GetBuiltinName(Table table, int index);
}
