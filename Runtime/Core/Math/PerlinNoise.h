// Two-dimensional gradient noise: improved Perlin noise evaluated on the
// plane z = 0 in single precision. Reads only a constant table, so it is safe
// from any thread.
#pragma once

// Noise at (x, y), mirrored about both axes (n(x, y) = n(|x|, |y|)) and 0 at
// every integer lattice point; roughly within [-0.7, 0.8]. A non-finite
// coordinate gives NaN.
float PerlinNoise2D(float x, float y);

namespace PerlinNoiseDetail
{
    // The 256-entry permutation of the reference implementation of improved
    // noise; exposed so a test can check that it is a permutation.
    extern const unsigned char kPermutation[256];
}
