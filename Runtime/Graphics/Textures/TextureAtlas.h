// Packing several textures into one atlas texture: a space-partition tree
// grown (and the sources shrunk when it must) until everything fits, DXT
// blocks copied as they are when every source allows it, else an ARGB32
// atlas blitted level by level. Main thread.
#pragma once

#include "Runtime/Core/Math/Rectf.h"

class Texture2D;

// Fills `atlas` from `count` sources (entries may be null or repeat) and
// writes each entry's normalised rectangle. The atlas edge is at most the
// smaller of `maximumSize` and the device's texture limit (at least 8).
// With `upload` the atlas gets its mips rebuilt and is uploaded, and
// `makeNoLongerReadable` drops its CPU copy. False when nothing fits.
bool PackTextureAtlas(Texture2D* atlas, int maximumSize, int count, Texture2D* const* sources, Rectf* rects,
    int padding, bool upload, bool makeNoLongerReadable);
