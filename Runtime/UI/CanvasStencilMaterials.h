// The two stencil copies of a canvas renderer's material: a mask draws once
// with the write copy before the elements below it, setting its stencil bit,
// and once with the clear copy after them, clearing the bit without touching
// colour. The copies differ from the source only in stencil properties.
#pragma once

class Material;

struct CanvasStencilCopies
{
    Material* write = nullptr;
    Material* clear = nullptr;
};

// Only for a non-null source. The copies are runtime objects with hide flags 13.
CanvasStencilCopies MakeCanvasStencilCopies(Material& source);

// The bit of stencil level n (1 << n for 0..31, else 0) and the level value
// n | bit(n), n being the source's "_Stencil" truncated toward zero.
int StencilLevelBit(int level);
int StencilLevelValue(int level);
