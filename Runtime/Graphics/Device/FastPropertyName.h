// Shader property names as small integers. Material properties, uniforms and
// textures are looked up by ID at draw time; the engine's own per-frame values
// (built-in vectors, matrices, textures) get IDs with flag bits in the top two
// bits that index the device's built-in value tables directly.
#pragma once

namespace FastPropertyName
{
enum : unsigned
{
    kBuiltinVectorFlag = 0x40000000u,
    kBuiltinMatrixFlag = 0x80000000u,
    kBuiltinTextureFlag = 0xC0000000u,
    kBuiltinFlagMask = 0xC0000000u,
    kBuiltinIndexMask = 0x3FFFFFFFu,
};

// The ID of `name`: the same name always gives the same ID for the life of
// the process. Names of the built-in vector, matrix and texture tables
// (aliases included) give their flagged index; any other name the next
// ordinary ID from 0 up. A null name gives -1. Any thread: one lock keeps
// every name's ID its own.
int Intern(const char* name);

// The name of `id`: "<noninit>" for -1 or an ID never handed out; a built-in
// ID gives its table's name (never an alias).
const char* GetName(int id);

// True for an ID with a built-in flag (not -1).
inline bool IsBuiltin(int id)
{
    return id != -1 && unsigned(id) > kBuiltinIndexMask;
}

// The low 28 bits of the CRC-32 (zlib's) of the name's bytes.
unsigned PropertyNameHash(const char* name);

// The ID of the name that sorts last byte-wise among those whose
// PropertyNameHash is `hash` (a look-up, not a walk);
// -1 when none matches or nothing was interned yet. Animation bindings of
// material properties store only the hash.
int FindPropertyIDByHash(unsigned hash);

// Forgets every ordinary name; the counter is kept so IDs handed out before
// are never reused. Runs at shutdown.
void ClearAll();
}
