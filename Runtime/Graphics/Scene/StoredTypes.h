// Small value types that graphics components store: a float colour
// ("ColorRGBA", the materials' SavedColor), a float rectangle ("Rectf") and a 32-bit layer mask
// ("BitField").
#pragma once

#include "Runtime/Graphics/Materials/SavedMaterialProperties.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"

#include "Runtime/Core/Transfer/PPtr.h"

#include <cstdint>

using StoredColor = SavedColor;

struct StoredRect
{
    static const char* GetTypeString() { return "Rectf"; }
    Rectf rect;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.SetVersion(2);
        transfer.Transfer(rect.x, "x");
        transfer.Transfer(rect.y, "y");
        transfer.Transfer(rect.width, "width");
        transfer.Transfer(rect.height, "height");
    }
};

struct StoredBitField
{
    static const char* GetTypeString() { return "BitField"; }
    uint32_t m_Bits = ~0u;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.SetVersion(2);
        transfer.Transfer(m_Bits, "m_Bits", 0x400001);
    }
};

// sRGB to linear for one channel: x / 12.92 up to 0.04045, then the power
// curve; values of 1 and more take x^2.4.
float GammaToLinearChannel(float x);
// The same only when the project renders in linear space, else x.
float GammaToLinearChannelIfLinear(float x);

// A stored reference to an object of a class this build does not have (a
// render texture, a flare): kept as written, never resolved. Tag names the
// stored type ("PPtr<RenderTexture>").
template<class Tag>
struct UnresolvedReference
{
    int instanceID = 0;
};

template<class Tag>
struct SerializeTraits<UnresolvedReference<Tag>>
{
    static const char* GetTypeString() { return Tag::kTypeString; }
    template<class TransferFunction>
    static void Transfer(UnresolvedReference<Tag>& data, TransferFunction& transfer)
    {
        TransferPPtrOfKind(data.instanceID, transfer);
    }
    static constexpr bool kIsPlainData = false;
    static constexpr size_t kMinimumStreamSize = 8;
};

struct RenderTextureReferenceTag
{
    static constexpr const char* kTypeString = "PPtr<RenderTexture>";
};
struct FlareReferenceTag
{
    static constexpr const char* kTypeString = "PPtr<Flare>";
};
