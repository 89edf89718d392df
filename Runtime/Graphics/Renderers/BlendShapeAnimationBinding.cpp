// Animation curves on the blend-shape weights of a skinned renderer: the
// attribute "blendShape." + channel name is bound by the CRC-32 of the name,
// and the bound word is the channel index of the renderer's mesh.
#include "Runtime/Core/Animation/AnimationBinding.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Graphics/Renderers/SkinnedMeshRenderer.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>

namespace BlendShapeAnimationBindingDetail
{
constexpr int kBlendShapeBindingType = 20;
constexpr int kBoundTypeFloat = 100002;
const char kPrefix[] = "blendShape.";
const char kPathPrefix[] = "m_BlendShapeWeights.Array.data[";

// Takes a length so that the part of an attribute after its prefix can be hashed without a copy.
// The result has to match the hashes that the mesh looks its channels up by.
uint32_t NameHash(const char* text, size_t length)
{
    return uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(text), uInt(length)));
}

class BlendshapePropertyBinding : public IAnimationBinding
{
public:
    float GetFloatValue(const BoundCurve& bound) const override
    {
        // A target of another type gives a null cast: reading then returns 0 and writing does
        // nothing.
        const SkinnedMeshRenderer* renderer = dynamic_cast<const SkinnedMeshRenderer*>(bound.targetObject);
        return renderer != nullptr ? renderer->GetBlendShapeWeight(int(bound.boundIndex)) : 0.0f;
    }
    void SetFloatValue(const BoundCurve& bound, float value) const override
    {
        if (SkinnedMeshRenderer* renderer = dynamic_cast<SkinnedMeshRenderer*>(bound.targetObject))
            renderer->SetBlendShapeWeight(int(bound.boundIndex), value);
    }
    // Weights are plain floats, so object reference curves have no effect here; GenerateBinding
    // refuses them as well.
    void SetPPtrValue(const BoundCurve&, int) const override {}
    int GetPPtrValue(const BoundCurve&) const override { return 0; }
    bool GenerateBinding(const std::string& attribute, bool pptrCurve, GenericBinding& out) const override
    {
        // sizeof counts the terminator, so 12 - 1 gives the 11 characters of the prefix.
        // "blendShape.Smile" is bound by the hash of "Smile", and an attribute shorter than the
        // prefix is refused.
        const size_t prefix = sizeof(kPrefix) - 1;
        if (pptrCurve || attribute.compare(0, prefix, kPrefix) != 0)
            return false;
        out.attribute = NameHash(attribute.data() + prefix, attribute.size() - prefix);
        return true;
    }
    int BindValue(Object& target, const GenericBinding& binding, BoundCurve& out) const override
    {
        SkinnedMeshRenderer* renderer = dynamic_cast<SkinnedMeshRenderer*>(&target);
        Mesh* mesh = renderer != nullptr ? renderer->GetMesh() : nullptr;
        if (mesh == nullptr)
            return -1;
        // The hash is resolved to an index once, at bind time. Reading and writing use that index
        // without another lookup, so it stays tied to the mesh the renderer has now.
        const int channel = mesh->GetBlendShapeData().GetChannelIndexFromHash(binding.attribute);
        if (channel < 0)
            return -1;
        out.boundIndex = uint32_t(channel);
        return kBoundTypeFloat;
    }
    std::string SerializedPropertyPathToCurveAttribute(Object& target, const char* path) const override
    {
        const size_t prefix = sizeof(kPathPrefix) - 1;
        if (path == nullptr || std::strncmp(path, kPathPrefix, prefix) != 0)
            return {};
        // atol stops at the closing bracket, so "m_BlendShapeWeights.Array.data[3]" gives 3.
        const long index = std::atol(path + prefix);
        SkinnedMeshRenderer* renderer = dynamic_cast<SkinnedMeshRenderer*>(&target);
        Mesh* mesh = renderer != nullptr ? renderer->GetMesh() : nullptr;
        if (mesh == nullptr || index >= long(mesh->GetBlendShapeData().channels.size()))
            return {};
        return std::string(kPrefix) + mesh->GetBlendShapeData().GetChannelName(int(index));
    }
    std::string CurveAttributeToSerializedPath(const BoundCurve& bound) const override
    {
        // Works from the bound index alone, without the mesh: index 3 gives
        // "m_BlendShapeWeights.Array.data[3]".
        return std::string(kPathPrefix) + std::to_string(bound.boundIndex) + "]";
    }
};

BlendshapePropertyBinding* g_Binding = nullptr;
} // namespace BlendShapeAnimationBindingDetail
using namespace BlendShapeAnimationBindingDetail;

void RegisterBlendShapeAnimationBinding()
{
    // A second call would otherwise replace the registered binding and leak the first.
    if (g_Binding != nullptr)
        return;
    g_Binding = NUVRA_NEW(BlendshapePropertyBinding, kMemRenderer)();
    RegisterIAnimationBinding(ClassID::SkinnedMeshRenderer, kBlendShapeBindingType, g_Binding);
}

void UnregisterBlendShapeAnimationBinding()
{
    if (g_Binding == nullptr)
        return;
    // The registration is cleared before the delete, so the registry is not left with a pointer to
    // freed memory. Resetting g_Binding afterwards lets the binding be registered again.
    RegisterIAnimationBinding(ClassID::SkinnedMeshRenderer, kBlendShapeBindingType, nullptr);
    NUVRA_DELETE(g_Binding, kMemRenderer);
    g_Binding = nullptr;
}
