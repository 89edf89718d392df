// The bit packing of compressed meshes: items of a fixed bit count packed
// without gaps, least significant bit first; floats as codes between a start
// and a range, integers as themselves.
#pragma once

#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Graphics/Mesh/PackedBitVector.h"

#include <cstdint>

namespace MeshCompression
{
// Packs chunkCount x itemsPerChunk floats read from chunks `stride` bytes
// apart; with widenByRange the bit count grows by ceil(log2(range)).
void EncodeFloats(PackedBitVector& out, const void* source, int itemsPerChunk, int stride, int chunkCount, int bits,
    bool widenByRange);
// Writes the floats back into the strided layout from item `firstItem`;
// chunkCount -1 is numItems / itemsPerChunk.
void DecodeFloats(const PackedBitVector& in, void* target, int itemsPerChunk, int stride, int firstItem, int chunkCount);
void EncodeIntegers(PackedBitVector& out, const uint32_t* values, uint32_t count);
void DecodeIntegers(const PackedBitVector& in, uint32_t* target);

// Whether the vector's bytes hold its items and its bit count is at most
// maxBits: what a decoder must know before it reads a stored vector.
bool IsWellFormed(const PackedBitVector& vector, int maxBits);

// Unit rotations in 32 bits each: a 3-bit header (index of the largest
// component, x first and ties kept, and its sign), then the other three in
// x, y, z, w order, the one after the largest in 9 bits and the others in
// 10. The largest is rebuilt from the unit length.
void EncodeRotations(PackedBitVector& out, const Quaternionf* values, uint32_t count);
// numItems rotations into target; false (nothing written) when the data is
// shorter than the items.
bool DecodeRotations(const PackedBitVector& in, Quaternionf* target);
}
