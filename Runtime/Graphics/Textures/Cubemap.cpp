// Cubemap: face checks, mip rebuild, stored form and edge smoothing. The
// corner and neighbour tables follow the device's cube-face order.
#include "Runtime/Graphics/Textures/Cubemap.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Textures/ImagePixelAccess.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <algorithm>
#include <string>

NUVRA_IMPLEMENT_OBJECT_CLASS(Cubemap)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Cubemap)

namespace
{
// v & (v - 1) clears the lowest set bit: 8 & 7 is 0, 6 & 5 is 4. The first test keeps out zero,
// which would otherwise pass.
bool IsPowerOfTwoFace(int v) { return v > 0 && (v & (v - 1)) == 0; }

// Cube corner of each face's corner texel: (0, 0), (s − 1, 0), (0, s − 1),
// (s − 1, s − 1).
const int kFaceCorners[6][4] = {{7, 6, 5, 4}, {2, 3, 0, 1}, {2, 6, 3, 7}, {1, 5, 0, 4}, {3, 7, 1, 5}, {6, 2, 4, 0}};
// (face, side) across each side: 0 column 0, 1 column s − 1, 2 row 0,
// 3 row s − 1.
const int kNeighbours[6][4][2] = {{{4, 1}, {5, 0}, {2, 1}, {3, 1}}, {{5, 1}, {4, 0}, {2, 0}, {3, 0}},
    {{1, 2}, {0, 2}, {5, 2}, {4, 2}}, {{1, 3}, {0, 3}, {4, 3}, {5, 3}}, {{1, 1}, {0, 0}, {2, 3}, {3, 2}},
    {{0, 1}, {1, 0}, {2, 2}, {3, 3}}};
// Each cube edge once, as (face, side); the face across it comes from kNeighbours. Listing an edge
// from both of its faces would blend it twice.
const int kEdges[12][2] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {4, 2}, {4, 3}, {5, 2},
    {5, 3}};

// Texel index of position k along a side, t texels inward.
int SideTexel(int side, int k, int t, int s)
{
    // With s = 4, side 1, k = 2 and t = 1 give 2 · 4 + (3 - 1) = 10, one column in from the right
    // edge.
    switch (side)
    {
    case 0: return k * s + t;
    case 1: return k * s + (s - 1 - t);
    case 2: return t * s + k;
    default: return (s - 1 - t) * s + k;
    }
}
} // namespace

// Works in place on six faces of s · s · channels floats. Corners are averaged over three faces
// first, then each edge over two, and the change is faded into a band inside each face. Afterwards
// touching border texels hold equal values, so no seam shows between faces.
void FixupCubemapEdges(float* faces[6], int s, int channels, int regionWidth)
{
    if (regionWidth <= 0 || s <= 0)
        return;
    // A single texel touches every side of its face, so all six are averaged into one value.
    if (s == 1)
    {
        for (int c = 0; c < channels; ++c)
        {
            float sum = 0;
            for (int f = 0; f < 6; ++f)
                sum += faces[f][c];
            for (int f = 0; f < 6; ++f)
                faces[f][c] = sum / 6.0f;
        }
        return;
    }
    const int cornerTexel[4] = {0, s - 1, (s - 1) * s, (s - 1) * s + s - 1};
    for (int corner = 0; corner < 8; ++corner)
    {
        float* texels[3];
        int n = 0;
        for (int f = 0; f < 6; ++f)
            for (int k = 0; k < 4; ++k)
                if (kFaceCorners[f][k] == corner && n < 3)
                    texels[n++] = faces[f] + cornerTexel[k] * channels;
        if (n != 3)
            continue;
        for (int c = 0; c < channels; ++c)
        {
            float average = (texels[0][c] + texels[1][c] + texels[2][c]) * 0.33333334f;
            for (float* t : texels)
                t[c] = average;
        }
    }
    // At most half the face, so bands from opposite sides don't overlap: s = 8 with regionWidth 10
    // gives 4.
    const int band = std::min(s / 2, regionWidth);
    for (const auto& edge : kEdges)
    {
        const int faceA = edge[0], sideA = edge[1];
        const int faceB = kNeighbours[faceA][sideA][0], sideB = kNeighbours[faceA][sideA][1];
        // Whether the two faces count k in opposite directions along their shared edge. Sides 0
        // and 1 run the same way; sides 0 and 3, or a side met by the same side, run opposite.
        // With s = 8, k = 1 then pairs with 6.
        const bool reversed = sideA == sideB || sideA + sideB == 3;
        // Both ends are left out: they are corners, and a two-face average would undo the
        // three-face one above.
        for (int k = 1; k <= s - 2; ++k)
        {
            const int kB = reversed ? s - 1 - k : k;
            for (int c = 0; c < channels; ++c)
            {
                float& a = faces[faceA][SideTexel(sideA, k, 0, s) * channels + c];
                float& b = faces[faceB][SideTexel(sideB, kB, 0, s) * channels + c];
                const float m = (a + b) * 0.5f;
                a = m;
                b = m;
                if (band <= 1)
                    continue;
                // The pull towards the edge value m fades smoothly with depth. For a band of 4 the
                // weights at t = 1, 2 and 3 are 0.84, 0.5 and 0.16. A texel near a corner can lie
                // in two bands and is then moved by both edges in turn.
                for (int t = 1; t < band; ++t)
                {
                    const double x = double(band - t) / double(band);
                    const double w = x * x * (3.0 - 2.0 * x);
                    float& va = faces[faceA][SideTexel(sideA, k, t, s) * channels + c];
                    float& vb = faces[faceB][SideTexel(sideB, kB, t, s) * channels + c];
                    va = float(va - w * (va - m));
                    vb = float(vb - w * (vb - m));
                }
            }
        }
    }
}

Cubemap::Cubemap(MemoryLabel label, ObjectCreationMode mode)
    : Texture2D(label, mode), m_SourceTextures(6)
{
}

// The image count passed in is ignored and six is used. A refused size leaves the texture as it
// was.
bool Cubemap::InitTexture(int width, int height, int format, int flags, int, intptr_t nativeTexture)
{
    if (!IsPowerOfTwoFace(width) || !IsPowerOfTwoFace(height))
    {
        ErrorStringObject("Texture has non-power of two size", GetInstanceID());
        return false;
    }
    if (width != height)
    {
        ErrorStringObject("Cubemap faces must be square", GetInstanceID());
        return false;
    }
    return Texture2D::InitTexture(width, width, format, flags, 6, nativeTexture);
}

void Cubemap::RebuildMipMap()
{
    if (!m_TexData || !m_MipMap)
        return;
    if (IsCompressedTextureFormat(m_TextureFormat))
    {
        ErrorString("Rebuilding mipmaps of compressed textures is not supported");
        return;
    }
    if (m_ImageCount != 6)
    {
        ErrorString("Cubemap must have 6 faces");
        return;
    }
    // Each face has its own mip chain, built from its own base level. The size_t casts keep the
    // offset from overflowing int.
    for (int i = 0; i < 6; ++i)
        BuildMipChain(m_TexData + size_t(i) * size_t(m_CompleteImageSize), m_Width, m_Width, 1, m_TextureFormat);
}

// Needs mipmaps and uncompressed access to six faces. regionWidth is in texels and the same for
// each level, so the blended band covers a larger share of the smaller ones. Only the pixels in
// memory change; an UploadTexture call carries them to the device.
void Cubemap::SmoothEdges(int regionWidth)
{
    if (!m_TexData || !m_MipMap || m_ImageCount != 6)
        return;
    const size_t texels = size_t(m_Width) * size_t(m_Width);
    // Sized for the largest level and reused for the smaller ones, which fill only the front part.
    std::vector<std::vector<float>> buffers(6, std::vector<float>(texels * 4));
    float* faces[6];
    for (int i = 0; i < 6; ++i)
        faces[i] = buffers[size_t(i)].data();
    int s = m_Width;
    for (int level = 0; level < CountDataMipmaps(); ++level, s = std::max(s / 2, 1))
    {
        ImageReference views[6];
        for (int i = 0; i < 6; ++i)
        {
            if (!GetImageReference(&views[i], i, level))
            {
                // Nothing of this level has been written yet, but larger levels already done keep
                // their smoothed edges.
                ErrorStringObject("Can't draw into cubemap", GetInstanceID());
                return;
            }
            for (int y = 0; y < s; ++y)
                for (int x = 0; x < s; ++x)
                {
                    ColorRGBA32 c;
                    GetImagePixel32(c, views[i].GetImageData(), s, s, m_TextureFormat, 1, x, y);
                    float* out = faces[i] + (size_t(y) * size_t(s) + size_t(x)) * 4;
                    out[0] = float(c.r) / 255.0f;
                    out[1] = float(c.g) / 255.0f;
                    out[2] = float(c.b) / 255.0f;
                    out[3] = float(c.a) / 255.0f;
                }
        }
        // Runs only once all six faces are loaded, since each edge reads and writes two of them.
        FixupCubemapEdges(faces, s, 4, regionWidth);
        for (int i = 0; i < 6; ++i)
            for (int y = 0; y < s; ++y)
                for (int x = 0; x < s; ++x)
                {
                    const float* p = faces[i] + (size_t(y) * size_t(s) + size_t(x)) * 4;
                    SetImagePixel(views[i], x, y, 1, ColorRGBA(p[0], p[1], p[2], p[3]));
                }
    }
}

template<class TransferFunction>
void Cubemap::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_SourceTextures, "m_SourceTextures");
    if constexpr (TransferFunction::IsReading())
    {
        // Six square faces or nothing: an upload reads six faces.
        if (m_TexData && (m_ImageCount != 6 || m_Width != m_Height))
        {
            ErrorStringObject(std::string("Cubemap must have 6 square faces (reading Cubemap '") + GetName() + "')",
                GetInstanceID());
            // The sizes are zeroed along with the data so that no field describes pixels that are
            // gone. UploadTexture then stops at its first check.
            FreeData();
            m_Width = m_Height = 0;
            m_CompleteImageSize = 0;
            m_ImageCount = 0;
            m_GLWidth = m_GLHeight = 0;
        }
    }
}

// Needs the pixels in memory. The checks come before the device is touched, and a missing device
// ends the call without an error.
void Cubemap::UploadTexture(bool forceCreate)
{
    if (m_TexData == nullptr)
    {
        ErrorStringObject("No Texture memory available to upload", GetInstanceID());
        return;
    }
    if (GetGLWidth() != GetGLHeight() || m_ImageCount != 6)
    {
        ErrorStringObject("GetGLWidth() != GetGLHeight() || m_ImageCount != 6", GetInstanceID());
        return;
    }
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    // The texture's own colour space counts only while the linear one is active; otherwise 0 is
    // passed.
    const int colorSpace = GetActiveColorSpace() == 1 ? m_ColorSpace : 0;
    // The flag is 1 on the first upload or when forced, and 0 when an existing device texture is
    // refreshed.
    device->UploadTextureCube(m_TexID, m_TexData, size_t(m_CompleteImageSize), m_GLWidth, m_TextureFormat,
        CountMipmaps(), (forceCreate || !m_TextureUploaded) ? 1u : 0u, colorSpace);
    RegisterTextureID(m_TexID, this);
    // Set before ApplySettings so that this wrap mode is the one applied, whatever was chosen
    // earlier.
    m_TextureSettings.m_WrapMode = 1;
    ApplySettings();
    m_TextureUploaded = true;
    // A texture not marked readable gives up its pixels once uploaded. A later upload ends in the
    // error at the top unless new data has been supplied.
    if (!m_IsReadable)
    {
        FreeData();
        m_CompleteImageSize = 0;
    }
}
