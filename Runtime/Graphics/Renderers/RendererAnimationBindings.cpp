// Animation curves on any renderer: which material sits in a slot
// ("m_Materials.Array.data[N]" object curves) and shader properties of its
// materials ("material.Name" floats, "material.Name.c" vector and colour
// components), written into the renderer's own property block only, so other
// renderers sharing the material are untouched.
//
// A property curve's attribute: bits 0-27 the property name, 28-29 the
// component, 30-31 the kind (0 vector, 1 colour, 2 float).
#include "Runtime/Core/Animation/AnimationBinding.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Materials/MaterialPropertyBlock.h"
#include "Runtime/Graphics/Renderers/Renderer.h"
#include "Runtime/Graphics/Textures/Texture.h"

#include <cstdlib>
#include <cstring>

namespace RendererAnimationBindingsDetail
{
constexpr int kMaterialSlotBindingType = 21;
constexpr int kMaterialPropertyBindingType = 22;
constexpr int kBoundTypeMaterialReference = 21;
constexpr int kBoundTypeFloat = 100002;
// Interned name ids are cut to the low 28 bits when a curve is bound and masked the same way when
// it is read, so both sides agree on the key.
constexpr uint32_t kNameMask = 0x0FFFFFFF;
enum Kind : uint32_t
{
    kVector = 0,
    kColor = 1,
    kFloat = 2,
};

// Gives null both for a null object and for one that is not a Renderer, so each caller tests the
// result before using it.
Renderer* RendererOf(Object* object) { return dynamic_cast<Renderer*>(object); }

// Handles material slot curves, which carry object references, so the float accessors are stubs
// and only the PPtr pair does work. The slot number parsed by GenerateBinding travels unchanged
// through GenericBinding::attribute into BoundCurve::boundIndex.
class RendererAnimationBinding : public IAnimationBinding
{
public:
    float GetFloatValue(const BoundCurve&) const override { return 0.0f; }
    void SetFloatValue(const BoundCurve&, float) const override {}
    void SetPPtrValue(const BoundCurve& bound, int instanceID) const override
    {
        Renderer* renderer = RendererOf(bound.targetObject);
        // The slot is checked at every write because the curve was bound without looking at the
        // renderer's material count; with 2 materials, slots 0 and 1 pass and slot 2 is ignored.
        if (renderer != nullptr && bound.boundIndex < uint32_t(renderer->GetMaterialCount()))
            renderer->SetMaterial(PPtr<Material>(instanceID), int(bound.boundIndex));
    }
    int GetPPtrValue(const BoundCurve& bound) const override
    {
        Renderer* renderer = RendererOf(bound.targetObject);
        if (renderer == nullptr || bound.boundIndex >= uint32_t(renderer->GetMaterialCount()))
            return 0;
        return renderer->GetMaterial(int(bound.boundIndex)).GetInstanceID();
    }
    bool GenerateBinding(const std::string& attribute, bool pptrCurve, GenericBinding& out) const override
    {
        static const char kPrefix[] = "m_Materials.Array.data[";
        if (!pptrCurve || attribute.find('[') == std::string::npos || attribute.find(']') == std::string::npos ||
            attribute.compare(0, sizeof(kPrefix) - 1, kPrefix) != 0)
            return false;
        // atol stops at the closing bracket, so "m_Materials.Array.data[3]" gives 3.
        const long slot = std::atol(attribute.c_str() + sizeof(kPrefix) - 1);
        // Negative slots would index before the materials.
        if (slot < 0)
            return false;
        out.attribute = uint32_t(slot);
        return true;
    }
    int BindValue(Object&, const GenericBinding& binding, BoundCurve& out) const override
    {
        out.boundIndex = binding.attribute;
        return kBoundTypeMaterialReference;
    }
};

// Handles shader property curves. Reads look in the renderer's property block first and then in
// its materials, while writes go to the block alone; the packed attribute made by GenerateBinding
// is all that the accessors need to find the value.
class RendererMaterialAnimationBinding : public IAnimationBinding
{
public:
    float GetFloatValue(const BoundCurve& bound) const override
    {
        Renderer* renderer = RendererOf(bound.targetObject);
        if (renderer == nullptr)
            return 0.0f;
        // For example 0x60000012 unpacks to name 0x12, component 2 and kind 1, the third channel
        // of a colour.
        const int name = int(bound.boundIndex & kNameMask);
        const uint32_t component = (bound.boundIndex >> 28) & 3;
        const uint32_t kind = bound.boundIndex >> 30;
        // Used only for colours found in the block: in linear space they are converted back to
        // gamma before being returned, while vectors are returned as stored.
        const bool linear = GetActiveColorSpace() == 1;
        // A value already in the block wins over the materials. A block without this property
        // falls through to the material loop, so a curve that has not written yet still reads a
        // starting value.
        if (const MaterialPropertyBlock* block = renderer->GetCustomProperties())
        {
            if (kind == kFloat)
            {
                if (const float* value = block->GetFloat(name))
                    return *value;
            }
            else if (const float* value = block->GetVector(name))
                return kind == kColor && linear ? LinearToGamma(value[component]) : value[component];
        }
        // The first material that has the property decides; empty slots and materials without it
        // are passed over, and 0 is returned when none has it.
        for (int i = 0; i < renderer->GetMaterialCount(); ++i)
        {
            Material* material = renderer->GetMaterial(i).Dereference();
            if (material == nullptr || !material->HasProperty(name))
                continue;
            if (kind == kFloat)
                return material->GetFloat(name);
            float value[4];
            material->GetColor(name, value);
            return value[component];
        }
        return 0.0f;
    }
    void SetFloatValue(const BoundCurve& bound, float value) const override
    {
        Renderer* renderer = RendererOf(bound.targetObject);
        if (renderer == nullptr)
            return;
        const int name = int(bound.boundIndex & kNameMask);
        const int component = int((bound.boundIndex >> 28) & 3);
        const uint32_t kind = bound.boundIndex >> 30;
        MaterialPropertyBlock& block = renderer->GetOrCreatePropertyBlock();
        if (kind == kFloat)
            block.SetFloat(name, value);
        else if (kind == kColor)
            block.SetColorComponent(name, value, 4, component);
        else
            block.SetComponent(name, value, 4, component);
        // Follows the write because the hash has to describe the block's new contents.
        renderer->UpdateCustomPropertiesHash();
    }
    void SetPPtrValue(const BoundCurve&, int) const override {}
    int GetPPtrValue(const BoundCurve&) const override { return 0; }
    bool GenerateBinding(const std::string& attribute, bool pptrCurve, GenericBinding& out) const override
    {
        static const char kPrefix[] = "material.";
        if (pptrCurve || attribute.compare(0, sizeof(kPrefix) - 1, kPrefix) != 0)
            return false;
        const std::string rest = attribute.substr(sizeof(kPrefix) - 1);
        const size_t dot = rest.find('.');
        if (dot == std::string::npos)
        {
            out.attribute = (uint32_t(kFloat) << 30) | (uint32_t(FastPropertyName::Intern(rest.c_str())) & kNameMask);
            return true;
        }
        // Exactly one character must follow the first dot: "_Color.r" has its dot at 6 and a
        // length of 8, so it passes, while "_Color.rg" is refused.
        if (rest.size() != dot + 2)
            return false;
        uint32_t component = 0, kind = kVector;
        // Colour letters set the kind and then fall into the matching vector letter for the index,
        // so 'g' gives a colour with component 1 and 'y' a vector with component 1.
        switch (rest[dot + 1])
        {
            case 'r': kind = kColor; [[fallthrough]];
            case 'x': component = 0; break;
            case 'g': kind = kColor; [[fallthrough]];
            case 'y': component = 1; break;
            case 'b': kind = kColor; [[fallthrough]];
            case 'z': component = 2; break;
            case 'a': kind = kColor; [[fallthrough]];
            case 'w': component = 3; break;
            default: return false;
        }
        const uint32_t name = uint32_t(FastPropertyName::Intern(rest.substr(0, dot).c_str())) & kNameMask;
        out.attribute = (kind << 30) | (component << 28) | name;
        return true;
    }
    int BindValue(Object&, const GenericBinding& binding, BoundCurve& out) const override
    {
        out.boundIndex = binding.attribute;
        return kBoundTypeFloat;
    }
};

RendererAnimationBinding* g_SlotBinding = nullptr;
RendererMaterialAnimationBinding* g_PropertyBinding = nullptr;
} // namespace RendererAnimationBindingsDetail
using namespace RendererAnimationBindingsDetail;

void RegisterRendererAnimationBindings()
{
    // g_SlotBinding stands for both objects, which are made and deleted together, so a second
    // registration does nothing.
    if (g_SlotBinding != nullptr)
        return;
    g_SlotBinding = NUVRA_NEW(RendererAnimationBinding, kMemRenderer)();
    g_PropertyBinding = NUVRA_NEW(RendererMaterialAnimationBinding, kMemRenderer)();
    RegisterIAnimationBinding(ClassID::Renderer, kMaterialSlotBindingType, g_SlotBinding);
    RegisterIAnimationBinding(ClassID::Renderer, kMaterialPropertyBindingType, g_PropertyBinding);
}

void UnregisterRendererAnimationBindings()
{
    if (g_SlotBinding == nullptr)
        return;
    // The registry entries are cleared before the objects are deleted, so the registry is not left
    // with pointers to freed memory.
    RegisterIAnimationBinding(ClassID::Renderer, kMaterialSlotBindingType, nullptr);
    RegisterIAnimationBinding(ClassID::Renderer, kMaterialPropertyBindingType, nullptr);
    NUVRA_DELETE(g_SlotBinding, kMemRenderer);
    NUVRA_DELETE(g_PropertyBinding, kMemRenderer);
    g_SlotBinding = nullptr;
    g_PropertyBinding = nullptr;
}
