// Cubemap: a Texture2D whose data is six square, power-of-two faces of one
// format, and the edge smoothing that blends faces along the cube's edges.
// A cubemap without exactly six square faces is refused when read.
#pragma once

#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Core/Transfer/PPtr.h"

#include <vector>

class Cubemap : public Texture2D
{
    NUVRA_OBJECT_CLASS(Cubemap, Texture2D)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    Cubemap(MemoryLabel label, ObjectCreationMode mode);
    ~Cubemap() override = default;

    int GetDimension() const override { return kTexDimCube; }
    // Square power-of-two sides only; always six faces, whatever imageCount.
    bool InitTexture(int width, int height, int format, int flags = kTextureInitMipMap, int imageCount = 6,
        intptr_t nativeTexture = 0) override;
    void RebuildMipMap() override;
    // Uploads the six faces as one cube texture; a cubemap that is not six
    // square faces is refused with a message (the device would read six).
    void UploadTexture(bool forceCreate) override;
    // Blends the faces over a band of regionWidth texels along every shared
    // edge and averages shared corners, at every level.
    void SmoothEdges(int regionWidth);

    const std::vector<PPtr<Texture2D>>& GetSourceTextures() const { return m_SourceTextures; }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

private:
    std::vector<PPtr<Texture2D>> m_SourceTextures;
};

// The edge fix-up on six face buffers of size × size texels of `channels`
// floats, rows first.
void FixupCubemapEdges(float* faces[6], int size, int channels, int regionWidth);

void RecordClassCallbacks_Cubemap();
