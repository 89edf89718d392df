// ProceduralMaterial: stored form, input values, the computation start on
// the worker, image inputs, animation and presets.
#include "Runtime/Graphics/Procedural/ProceduralMaterial.h"

#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Procedural/ProceduralTexture.h"
#include "Runtime/Graphics/Procedural/SubstanceArchive.h"
#include "Runtime/Graphics/Procedural/SubstanceSystem.h"
#include "Runtime/Graphics/Procedural/SubstanceTextureCache.h"
#include "Runtime/Graphics/Textures/Texture2D.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

// Keeps the named inputs of a material whose textures are computed, and turns changes to them into
// work for the kit. The setters check the name and queue a value on the substance system;
// SetInputValue corrects it, stores it and marks the input as changed. RebuildTextures queues the
// material, and StartComputation tries the texture cache before it pushes marked inputs and
// affected outputs to the linked package's handle. ResolveReferences must have run first, since it
// turns stored references into the texture pointers and image records the other steps use. The
// marks in each input's flags connect these stages.
NUVRA_IMPLEMENT_OBJECT_CLASS(ProceduralMaterial)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(ProceduralMaterial)

namespace
{
// Guards g_Live, the set of existing materials that constructors and destructors maintain and
// ReloadAll copies.
Mutex g_LiveLock;
std::set<ProceduralMaterial*> g_Live;

// Types 0 to 3 are one to four floats; 4, 8, 9 and 10 are one to four integers. Everything else,
// including the image type 5, has no numeric components and gives 0, so loops over the components
// do nothing.
int ComponentCount(int internalType)
{
    switch (internalType)
    {
        case 0: case 4: return 1;
        case 1: case 8: return 2;
        case 2: case 9: return 3;
        case 3: case 10: return 4;
        default: return 0;
    }
}

bool IsIntegerType(int t) { return t == 4 || t == 8 || t == 9 || t == 10; }

// Holds the system's input mutex for a scope. Without a substance system it locks nothing. The
// pointer is kept so that the destructor unlocks exactly what the constructor locked.
struct InputLock
{
    Mutex* mutex;
    InputLock() : mutex(GetSubstanceSystem() ? &GetSubstanceSystem()->InputLock() : nullptr)
    {
        if (mutex)
            mutex->Lock();
    }
    ~InputLock()
    {
        if (mutex)
            mutex->Unlock();
    }
};
} // namespace

template<class TransferFunction>
void SubstanceValue::Transfer(TransferFunction& transfer)
{
    // A remap pass is concerned with object references alone, so the plain numbers are skipped and
    // just the texture is visited.
    if constexpr (!TransferFunction::IsRemapPPtrTransfer())
    {
        transfer.Transfer(scalar[0], "scalar[0]");
        transfer.Transfer(scalar[1], "scalar[1]");
        transfer.Transfer(scalar[2], "scalar[2]");
        transfer.Transfer(scalar[3], "scalar[3]");
    }
    transfer.Transfer(texture, "texture");
}

template<class TransferFunction>
void SubstanceInput::Transfer(TransferFunction& transfer)
{
    if constexpr (!TransferFunction::IsRemapPPtrTransfer())
    {
        transfer.Transfer(name, "name");
        transfer.Align();
        transfer.Transfer(label, "label");
        transfer.Align();
        transfer.Transfer(group, "group");
        transfer.Align();
        transfer.Transfer(type, "type");
    }
    transfer.Transfer(value, "value");
    if constexpr (!TransferFunction::IsRemapPPtrTransfer())
    {
        transfer.Transfer(internalType, "internalType");
        transfer.Transfer(internalIndex, "internalIndex");
        transfer.Transfer(internalIdentifier, "internalIdentifier");
        transfer.Transfer(componentLabels, "componentLabels");
        transfer.Transfer(minimum, "minimum");
        transfer.Transfer(maximum, "maximum");
        transfer.Transfer(step, "step");
        transfer.Transfer(flags, "flags");
        transfer.Transfer(alteredTexturesUID, "alteredTexturesUID");
        transfer.Transfer(enumValues, "enumValues");
        if constexpr (TransferFunction::IsReading())
        {
            // std::unique removes only neighbouring duplicates, so the list is sorted first: {7,
            // 3, 7} becomes {3, 7}.
            std::sort(alteredTexturesUID.begin(), alteredTexturesUID.end());
            alteredTexturesUID.erase(std::unique(alteredTexturesUID.begin(), alteredTexturesUID.end()), alteredTexturesUID.end());
        }
    }
}

template<class TransferFunction>
void Hash128::Transfer(TransferFunction& transfer)
{
    // Each byte is a stored field of its own, so these names are part of the stored form.
    static const char* const kNames[16] = {"bytes[0]", "bytes[1]", "bytes[2]", "bytes[3]", "bytes[4]", "bytes[5]",
        "bytes[6]", "bytes[7]", "bytes[8]", "bytes[9]", "bytes[10]", "bytes[11]", "bytes[12]", "bytes[13]", "bytes[14]",
        "bytes[15]"};
    for (int i = 0; i < 16; ++i)
        transfer.Transfer(bytes[i], kNames[i]);
}

ProceduralMaterial::ProceduralMaterial(MemoryLabel label, ObjectCreationMode mode) : Material(label, mode)
{
    if (SubstanceSystem* system = GetSubstanceSystem())
        m_LoadTag = system->GetLoadCounter();
    Mutex::AutoLock lock(g_LiveLock);
    g_Live.insert(this);
}

ProceduralMaterial::~ProceduralMaterial()
{
    {
        // The block releases the live lock before the system is called, so the two are not held
        // together. The material leaves the set first, and ReloadAll can then no longer pick it
        // up.
        Mutex::AutoLock lock(g_LiveLock);
        g_Live.erase(this);
    }
    if (SubstanceSystem* system = GetSubstanceSystem())
        system->NotifyMaterialDestroyed(this);
    ReleasePackage();
    FreeImageInputs();
}

template<class TransferFunction>
void ProceduralMaterial::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    if constexpr (!TransferFunction::IsRemapPPtrTransfer())
    {
        transfer.Transfer(m_Width, "m_Width");
        transfer.Transfer(m_Height, "m_Height");
        transfer.Transfer(m_GenerateMipmaps, "m_GenerateMipmaps");
        transfer.Align();
    }
    transfer.Transfer(m_Textures, "m_Textures");
    if constexpr (!TransferFunction::IsRemapPPtrTransfer())
    {
        transfer.Transfer(m_Flags, "m_Flags");
        transfer.Transfer(m_LoadingBehavior, "m_LoadingBehavior");
    }
    transfer.Transfer(m_SubstancePackage, "m_SubstancePackage");
    transfer.Transfer(m_Inputs, "m_Inputs");
    if constexpr (!TransferFunction::IsRemapPPtrTransfer())
    {
        transfer.Transfer(m_PrototypeName, "m_PrototypeName");
        transfer.Align();
        transfer.Transfer(m_AnimationUpdateRate, "m_AnimationUpdateRate");
        transfer.Transfer(m_Hash, "m_Hash");
        // Runs after writing as well as after reading; AfterTransfer tells the two apart by its
        // argument.
        AfterTransfer(TransferFunction::IsReading());
    }
}

void ProceduralMaterial::AfterTransfer(bool reading)
{
    m_Flags &= ~unsigned(kInputChangedWithCache);
    // A material without a prototype name takes its own name as one, so the field is filled from
    // the first transfer on.
    if (m_PrototypeName.empty())
        m_PrototypeName = GetName();
    if (!reading)
        return;
    m_Flags &= ~unsigned(kClearedOnRead);
    // The net effect is that kCached goes off and kPushNext goes on. The kit has seen none of the
    // values just read, so the next computation has to send them all.
    for (SubstanceInput& in : m_Inputs)
        in.flags = (in.flags & ~unsigned(SubstanceInput::kCached | SubstanceInput::kPushNext)) | SubstanceInput::kPushNext;
}

void ProceduralMaterial::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    SubstanceSystem* system = GetSubstanceSystem();
    // When this mode bit is set, the references are not resolved here and nothing is queued; only
    // the animation registration below still happens.
    if ((int(mode) & 2) == 0)
    {
        ResolveReferences(true);
        LinkAlphaSources();
        // Behaviours 0 and 5 do not generate at load. Unbake later sets kGenerateAnyway for these
        // same two.
        if (system && m_LoadingBehavior != 0 && m_LoadingBehavior != 5)
            system->QueueSubstance(this);
    }
    if (system)
        system->RegisterAnimated(this);
}

void ProceduralMaterial::AwakeFromLoadThreaded()
{
    Super::AwakeFromLoadThreaded();
    // Passing false keeps ResolveReferences from calling SetProceduralTexture, which reads texture
    // pixels and belongs on the main thread.
    ResolveReferences(false);
    LinkAlphaSources();
    if (SubstanceSystem* system = GetSubstanceSystem())
        if (m_LoadingBehavior == 1 || m_LoadingBehavior == 4)
            system->QueueLoading(this);
}

// Turns stored instance IDs into pointers. It marks the material broken when there are no
// textures, when the package is missing (unless the behaviour is 3) or when a texture does not
// resolve. It sets kBroken but does not clear it, so callers that supply new references clear the
// flag beforehand.
void ProceduralMaterial::ResolveReferences(bool mainThread)
{
    auto resolve = [mainThread](int id) -> Object* {
        if (id == 0)
            return nullptr;
        return mainThread ? InstanceIDToObjectThreadSafe(id) : InstanceIDToObjectThreadSafe(id);
    };
    if (m_Textures.empty())
    {
        m_Flags |= kBroken;
        return;
    }
    m_Package = dynamic_cast<SubstanceArchive*>(resolve(m_SubstancePackage.GetInstanceID()));
    if (m_Package == nullptr)
        m_SubstancePackage = PPtr<SubstanceArchive>();
    if (m_Package == nullptr && m_LoadingBehavior != 3)
    {
        m_Flags |= kBroken;
        return;
    }
    // Counts image inputs only: the n-th input of internal type 5 owns m_ImageInputs[n]. Records
    // are added as needed and not removed here.
    size_t image = 0;
    for (SubstanceInput& in : m_Inputs)
    {
        if (in.internalType != 5)
            continue;
        if (m_ImageInputs.size() <= image)
            m_ImageInputs.emplace_back();
        Texture2D* texture = dynamic_cast<Texture2D*>(resolve(in.value.texture.GetInstanceID()));
        if (texture == nullptr)
            in.value.texture = PPtr<Texture2D>();
        // Binding copies the pixels, so it is limited to the main thread and to a texture that
        // differs from the recorded one.
        if (mainThread && texture != m_ImageInputs[image].texture)
            SetProceduralTexture(in.name, texture);
        ++image;
    }
    // Every slot starts as null because the loop may stop at the first texture that fails to
    // resolve. Code that can meet a broken material therefore tests the pointers.
    m_TexturePointers.assign(m_Textures.size(), nullptr);
    for (size_t j = 0; j < m_Textures.size(); ++j)
    {
        ProceduralTexture* t = dynamic_cast<ProceduralTexture*>(resolve(m_Textures[j].GetInstanceID()));
        if (t == nullptr)
        {
            m_Flags |= kBroken;
            return;
        }
        m_TexturePointers[j] = t;
        t->SetSubstanceMaterial(this);
    }
}

// Gives a texture that takes its alpha from another output the package UID of that output, found
// by matching its type; the first match wins. Textures that already have a UID are passed over, so
// a second run leaves existing links alone.
void ProceduralMaterial::LinkAlphaSources()
{
    for (ProceduralTexture* t : m_TexturePointers)
    {
        if (t == nullptr || t->GetAlphaSource() == 0 || t->GetAlphaSourcePackageUID() != 0)
            continue;
        for (ProceduralTexture* source : m_TexturePointers)
            if (source != nullptr && source->GetType() == t->GetAlphaSource())
            {
                t->SetAlphaSourcePackageUID(source->GetSubstancePackageUID());
                break;
            }
    }
}

// Linear search, first match wins, null when absent. It takes no lock, and the pointer refers into
// m_Inputs, so it is good only while that vector is unchanged.
SubstanceInput* ProceduralMaterial::FindInput(const std::string& name)
{
    for (SubstanceInput& in : m_Inputs)
        if (in.name == name)
            return &in;
    return nullptr;
}

const SubstanceInput* ProceduralMaterial::FindInput(const std::string& name) const
{
    for (const SubstanceInput& in : m_Inputs)
        if (in.name == name)
            return &in;
    return nullptr;
}

bool ProceduralMaterial::HasProceduralProperty(const std::string& name) const
{
    InputLock lock;
    return FindInput(name) != nullptr;
}

// Reports the stored value; one queued by a setter appears here only once SetInputValue has stored
// it. For an unknown name `out` is reset to defaults rather than left as it was.
bool ProceduralMaterial::GetInputValue(const std::string& name, SubstanceInputValue& out) const
{
    InputLock lock;
    const SubstanceInput* in = FindInput(name);
    if (in == nullptr)
    {
        out = SubstanceInputValue();
        return false;
    }
    std::memcpy(out.scalar, in->value.scalar, sizeof out.scalar);
    out.texture = in->value.texture.GetInstanceID();
    return true;
}

// Returns a position in the list, not the enum's value: with values 10, 20 and 30 and a stored 20
// the result is 1. An unknown input or a stored value outside the list gives -1.
int ProceduralMaterial::GetProceduralEnum(const std::string& name) const
{
    InputLock lock;
    const SubstanceInput* in = FindInput(name);
    if (in == nullptr)
        return -1;
    const int v = int(in->value.scalar[0]);
    for (size_t i = 0; i < in->enumValues.size(); ++i)
        if (in->enumValues[i].value == v)
            return int(i);
    return -1;
}

void ProceduralMaterial::SetProceduralEnum(const std::string& name, int index)
{
    InputLock lock;
    const SubstanceInput* in = FindInput(name);
    if (in == nullptr || index < 0 || size_t(index) >= in->enumValues.size())
        return;
    SubstanceInputValue value;
    // The inverse of GetProceduralEnum: index 1 of the values 10, 20, 30 queues 20.
    value.scalar[0] = float(in->enumValues[size_t(index)].value);
    if (SubstanceSystem* system = GetSubstanceSystem())
        system->QueueInput(this, name, value);
}

// `v` must hold four floats whatever the input's type, as all four are copied; SetInputValue later
// uses only as many as the type has. If there is no system, the value is stored at once, and the
// lock above is then empty too.
void ProceduralMaterial::SetProceduralVector(const std::string& name, const float v[4])
{
    InputLock lock;
    if (FindInput(name) == nullptr)
        return;
    SubstanceInputValue value;
    std::memcpy(value.scalar, v, sizeof value.scalar);
    if (SubstanceSystem* system = GetSubstanceSystem())
        system->QueueInput(this, name, value);
    else
        SetInputValue(name, value);
}

Texture2D* ProceduralMaterial::GetProceduralTexture(const std::string& name) const
{
    InputLock lock;
    const SubstanceInput* in = FindInput(name);
    if (in == nullptr || in->internalType != 5)
        return nullptr;
    return dynamic_cast<Texture2D*>(InstanceIDToObjectThreadSafe(in->value.texture.GetInstanceID()));
}

// Copies the texture's pixels into the input's image record and then queues the texture's instance
// ID as the new value. An unknown name, an input that is not an image or one without a record is
// ignored.
void ProceduralMaterial::SetProceduralTexture(const std::string& name, Texture2D* texture)
{
    InputLock lock;
    size_t position = 0;
    const SubstanceInput* found = nullptr;
    for (const SubstanceInput& in : m_Inputs)
    {
        if (in.name == name)
        {
            found = &in;
            break;
        }
        // Counts the images ahead of the named input, which gives its record: in the order image,
        // float, image, the third input gets position 1.
        if (in.type == 8)
            ++position;
    }
    if (found == nullptr || found->type != 8 || position >= m_ImageInputs.size())
        return;
    ImageInputRecord& record = m_ImageInputs[position];
    record.texture = texture;
    // The worker never reads the texture: its pixels are copied here, on the
    // main thread, while the texture is known to live.
    record.pixels.clear();
    // With both flags false the record means "no texture". ApplyTextureInput fills that case
    // differently from a failed extraction, so the two must stay distinct.
    record.pixelsValid = false;
    record.extractionFailed = false;
    if (texture != nullptr)
    {
        // The copy is at most kMaxImageInputSide on a side and takes four bytes per pixel. A
        // texture with a zero side skips extraction and counts as failed.
        const int w = std::min(texture->GetDataWidth(), int(ptk::kMaxImageInputSide));
        const int h = std::min(texture->GetDataHeight(), int(ptk::kMaxImageInputSide));
        if (w > 0 && h > 0)
        {
            record.pixels.resize(size_t(w) * size_t(h) * 4);
            ImageReference destination(w, h, w * 4, 4, record.pixels.data());
            record.pixelsValid = texture->ExtractImage(&destination, 0);
            record.pixelsWidth = w;
            record.pixelsHeight = h;
        }
        record.extractionFailed = !record.pixelsValid;
    }
    SubstanceInputValue value;
    value.texture = texture != nullptr ? texture->GetInstanceID() : 0;
    if (SubstanceSystem* system = GetSubstanceSystem())
        system->QueueInput(this, name, value);
}

bool ProceduralMaterial::IsProceduralPropertyCached(const std::string& name) const
{
    const SubstanceInput* in = FindInput(name);
    return in != nullptr && (in->flags & SubstanceInput::kCached) != 0;
}

// A cached input is sent as a hint by the second pass of PushInputs at each computation, even if
// its value did not change, unless kNeverHint is set.
void ProceduralMaterial::CacheProceduralProperty(const std::string& name, bool value)
{
    if (SubstanceInput* in = FindInput(name))
        in->flags = value ? (in->flags | SubstanceInput::kCached) : (in->flags & ~unsigned(SubstanceInput::kCached));
}

void ProceduralMaterial::ClearCache()
{
    for (SubstanceInput& in : m_Inputs)
        in.flags &= ~unsigned(SubstanceInput::kCached);
    if (SubstanceSystem* system = GetSubstanceSystem())
        system->QueueClearCache(this);
}

void ProceduralMaterial::SetCacheSize(int value)
{
    m_CacheSize = value;
    // Translates the setting into a budget level: 0, 1 and 2 become 1, 2 and 3, a setting of 3
    // shares level 3, and any other value falls back to level 0.
    switch (value)
    {
        case 0: m_ActiveBudgetLevel = 1; break;
        case 1: m_ActiveBudgetLevel = 2; break;
        case 2: case 3: m_ActiveBudgetLevel = 3; break;
        default: m_ActiveBudgetLevel = 0; break;
    }
}

// Fits the value to the input's type, stores it, and sets kChanged if it differs. An enum, a
// clamped input and a plain integer are handled by separate branches, so at most one correction
// applies.
void ProceduralMaterial::SetInputValue(const std::string& name, const SubstanceInputValue& given)
{
    InputLock lock;
    SubstanceInput* in = FindInput(name);
    if (in == nullptr)
        return;
    SubstanceInputValue value = given;
    const int count = ComponentCount(in->internalType);
    const bool integer = IsIntegerType(in->internalType);
    if (in->type == 7 && !in->enumValues.empty())
    {
        const int v = int(value.scalar[0]);
        bool known = false;
        for (const SubstanceEnumItem& item : in->enumValues)
            known = known || item.value == v;
        // An unlisted enum value is replaced by the first entry: with 10 and 20 allowed, 15
        // becomes 10.
        if (!known)
            value.scalar[0] = float(in->enumValues.front().value);
    }
    else if ((in->flags & SubstanceInput::kClamp) != 0)
    {
        for (int c = 0; c < count; ++c)
        {
            if (integer)
            {
                // Rounds before clamping and truncates the limits as well, so the result stays a
                // whole number: with a maximum of 7.9, a value of 7.6 rounds to 8 and is then held
                // at 7.
                float v = std::trunc(value.scalar[c] + 0.5f);
                const float lo = std::trunc(in->minimum), hi = std::trunc(in->maximum);
                value.scalar[c] = v < lo ? lo : v > hi ? hi : v;
            }
            else
                value.scalar[c] = value.scalar[c] < in->minimum ? in->minimum
                    : value.scalar[c] > in->maximum ? in->maximum : value.scalar[c];
        }
    }
    else if (integer)
        for (int c = 0; c < count; ++c)
            value.scalar[c] = std::trunc(value.scalar[c] + 0.5f);
    bool changed = false;
    // An image counts as changed even under the same ID, since SetProceduralTexture may have
    // copied new pixels from that texture.
    if (in->type == 8)
    {
        in->value.texture = PPtr<Texture2D>(value.texture);
        changed = true;
    }
    else if (count > 0 && std::memcmp(in->value.scalar, value.scalar, size_t(count) * 4) != 0)
    {
        std::memcpy(in->value.scalar, value.scalar, size_t(count) * 4);
        changed = true;
    }
    if (changed)
    {
        in->flags |= SubstanceInput::kChanged;
        if (m_LoadingBehavior == 4 || m_LoadingBehavior == 5)
            m_Flags |= kInputChangedWithCache;
    }
    // While kFixedOutputSizeAndSeed is set, PushInputs skips these two inputs, so a new value
    // would not reach the kit. The flag is dropped, the current package is let go and the material
    // is packed again by itself. Releasing also marks all inputs for pushing, which the new
    // package needs.
    if ((m_Flags & kFixedOutputSizeAndSeed) != 0 && (name == "$outputsize" || name == "$randomseed"))
    {
        m_Flags &= ~unsigned(kFixedOutputSizeAndSeed);
        ReleasePackage();
        PackSubstances({this});
    }
}

void ProceduralMaterial::RebuildTextures()
{
    // Baked textures need replacement copies before anything is generated; Unbake makes them and
    // queues the material itself.
    if ((m_Flags & kBaked) != 0)
    {
        Unbake();
        return;
    }
    if (kProceduralInPlayer && m_LoadingBehavior == 3)
        return;
    if (SubstanceSystem* system = GetSubstanceSystem())
        system->QueueSubstance(this);
}

void ProceduralMaterial::Unbake()
{
    m_Flags &= ~unsigned(kBaked);
    if (kProceduralInPlayer && m_LoadingBehavior == 3)
        return;
    // The stored textures keep their baked data; generated data goes into
    // runtime copies that take their places once it arrives.
    for (size_t i = 0; i < m_Textures.size() && i < m_TexturePointers.size(); ++i)
        if (m_TexturePointers[i] != nullptr)
            m_Textures[i] = PPtr<ProceduralTexture>(m_TexturePointers[i]->CreateRebuildCopy(this));
    {
        InputLock lock;
        for (SubstanceInput& in : m_Inputs)
            in.flags |= SubstanceInput::kPushNext;
    }
    // Resolving again makes m_TexturePointers refer to the copies just stored in m_Textures, and
    // links those copies to this material.
    ResolveReferences(true);
    // These behaviours do not generate by themselves at load, so an explicit request has to be
    // recorded.
    if (m_LoadingBehavior == 0 || m_LoadingBehavior == 5)
        m_Flags |= kGenerateAnyway;
    if (SubstanceSystem* system = GetSubstanceSystem())
        system->QueueLoading(this);
}

// Works in two passes over the same marks. The value pass sends marked inputs and gathers the UIDs
// of the textures they alter; the hint pass announces changed or cached inputs and clears the
// marks. The value pass must leave the marks in place, because the second pass reads them to
// decide whether anything changed. It needs a linked package and a substance system.
void ProceduralMaterial::PushInputs(bool valuePass, bool& changed, std::set<unsigned>& touched)
{
    SubstanceSystem& system = *GetSubstanceSystem();
    const ptk::ProceduralKitOps& kit = system.Kit();
    ptk::Handle* handle = m_LinkedPackage->handle;
    InputLock lock;
    size_t imageIndex = 0;
    for (SubstanceInput& in : m_Inputs)
    {
        // Taken before any input is skipped, so that the count keeps matching the order of
        // m_ImageInputs.
        const size_t myImage = imageIndex;
        if (in.internalType == 5)
            ++imageIndex;
        if ((m_Flags & kFixedOutputSizeAndSeed) != 0 && (in.name == "$outputsize" || in.name == "$randomseed"))
            continue;
        if (valuePass)
        {
            if ((in.flags & (SubstanceInput::kChanged | SubstanceInput::kPushNext)) == 0)
                continue;
            int status = 0;
            if (in.internalType >= 0 && in.internalType <= 3)
                status = kit.handlePushInput(handle, 0, in.internalIndex, in.internalType, in.value.scalar);
            else if (IsIntegerType(in.internalType))
            {
                // The stored scalars are floats, but the kit takes integer inputs as 32-bit
                // integers. All four are converted, whatever the type's count.
                int32_t v[4];
                for (int c = 0; c < 4; ++c)
                    v[c] = int32_t(in.value.scalar[c]);
                status = kit.handlePushInput(handle, 0, in.internalIndex, in.internalType, v);
            }
            else if (in.internalType == 5)
            {
                if (myImage >= m_ImageInputs.size())
                    ErrorStringObject("failed to apply substance input image", GetInstanceID());
                else
                    status = kit.handlePushInput(handle, 0, in.internalIndex, 5, &m_ImageInputs[myImage].record);
            }
            else
                ErrorStringObject("unsupported substance input type", GetInstanceID());
            if (status != 0)
                ErrorStringObject("Failed to apply substance input", GetInstanceID());
            touched.insert(in.alteredTexturesUID.begin(), in.alteredTexturesUID.end());
        }
        else
        {
            // A cached input sets `changed` even without a new value. An input marked only
            // kPushNext, as after loading, sends no hint but still sets `changed` below.
            if ((in.flags & (SubstanceInput::kChanged | SubstanceInput::kCached)) != 0)
            {
                if ((in.flags & SubstanceInput::kNeverHint) == 0
                    && kit.handlePushInput(handle, ptk::kPushHint, in.internalIndex, in.internalType, nullptr) != 0)
                    ErrorStringObject("Failed to apply substance input as hint", GetInstanceID());
                changed = true;
                in.flags &= ~unsigned(SubstanceInput::kChanged);
            }
            if ((in.flags & SubstanceInput::kPushNext) != 0)
            {
                changed = true;
                in.flags &= ~unsigned(SubstanceInput::kPushNext);
            }
        }
    }
}

// Lists for the kit the outputs that are touched and not already served from the cache. `touched`
// and `cached` hold package UIDs, while the kit and the output table use runtime UIDs. The
// textures are not tested for null, so the material must not be broken.
void ProceduralMaterial::PushOutputs(bool valuePass, bool& changed, std::set<unsigned>& touched, const std::set<unsigned>& cached)
{
    SubstanceSystem& system = *GetSubstanceSystem();
    if (valuePass)
        for (ProceduralTexture* t : m_TexturePointers)
            if (t->GetLastUpload().width == 0)
            {
                touched.insert(t->GetSubstancePackageUID());
                changed = true;
            }
    // Refilled on each pass, so that it maps just the outputs requested by the latest push.
    system.OutputTable().clear();
    std::vector<unsigned> list;
    for (ProceduralTexture* t : m_TexturePointers)
        if (touched.count(t->GetSubstancePackageUID()) && !cached.count(t->GetSubstancePackageUID()))
        {
            system.OutputTable()[t->GetSubstanceRuntimeUID()] = t;
            list.push_back(t->GetSubstanceRuntimeUID());
        }
    if (m_TexturePointers.empty() || list.empty())
    {
        // Emptying `touched` carries over to the hint pass: its list is empty too, and `changed`
        // ends as false even if PushInputs set it again. Inputs that affect only cached textures
        // therefore start no computation.
        touched.clear();
        changed = false;
        return;
    }
    if (system.Kit().handlePushOutputs(m_LinkedPackage->handle, valuePass ? ptk::kOutputsList : ptk::kOutputsHint,
            list.data(), unsigned(list.size())) != 0)
        ErrorStringObject("Failed to apply substance texture outputs", GetInstanceID());
}

// Returns false only when the inputs and outputs were examined and no computation was needed. A
// broken or unlinked material, a full cache hit and a started computation all return true.
bool ProceduralMaterial::StartComputation(std::map<ProceduralTexture*, ptk::TextureRecord>& outputs)
{
    if (IsBroken() || m_LinkedPackage == nullptr)
        return true;
    SubstanceSystem& system = *GetSubstanceSystem();
    std::set<unsigned> cached;
    if (ReadCachedTextures(*this, outputs, cached))
    {
        InputLock lock;
        // The cache supplied the textures, so the forced push is dropped. kChanged stays set, and
        // those values still go to the kit at the next real computation.
        for (SubstanceInput& in : m_Inputs)
            in.flags &= ~unsigned(SubstanceInput::kPushNext);
        return true;
    }
    system.SwitchBudgetOwner(this);
    bool changed = false;
    std::set<unsigned> touched;
    // The order matters: the value pass finds which textures are touched, the first output pass
    // adds those without an upload and lists them, and the hint pass then clears the marks and
    // settles `changed`.
    PushInputs(true, changed, touched);
    // A readable material requests all its outputs, and below it starts a computation even when
    // nothing changed.
    if (IsReadable())
        for (ProceduralTexture* t : m_TexturePointers)
            touched.insert(t->GetSubstancePackageUID());
    PushOutputs(true, changed, touched, cached);
    PushInputs(false, changed, touched);
    PushOutputs(false, changed, touched, cached);
    const ptk::ProceduralKitOps& kit = system.Kit();
    if (IsReadable() || changed)
    {
        if (kit.handleStart(m_LinkedPackage->handle, 0) != 0)
            ErrorStringObject("Failed to start substance computation", GetInstanceID());
        kit.handleFlush(m_LinkedPackage->handle);
        WriteCachedTextures(*this, outputs, cached);
        return true;
    }
    // Values may have been pushed although nothing is started, so the handle is flushed on this
    // path as well.
    kit.handleFlush(m_LinkedPackage->handle);
    return false;
}

// Prepares the pixels of one image input in the size the kit describes and points the input's
// record at them. The input is found by its internal index, and the images passed on the way give
// the position of its record.
void ProceduralMaterial::ApplyTextureInput(unsigned inputIndex, const uint8_t* description, ptk::TextureRecord* value)
{
    size_t image = 0;
    const SubstanceInput* found = nullptr;
    for (const SubstanceInput& in : m_Inputs)
    {
        if (in.internalIndex == inputIndex)
        {
            found = &in;
            break;
        }
        if (in.internalType == 5)
            ++image;
    }
    if (found == nullptr || image >= m_ImageInputs.size())
    {
        ErrorStringObject("Failed to push Substance texture input", GetInstanceID());
        return;
    }
    // Assembles a little-endian 32-bit number byte by byte, so `description` needs no alignment:
    // the bytes 0, 1, 0, 0 give 256.
    auto word = [description](int at) {
        return uint32_t(description[at]) | uint32_t(description[at + 1]) << 8 | uint32_t(description[at + 2]) << 16
            | uint32_t(description[at + 3]) << 24;
    };
    const uint32_t width = word(12), height = word(16), code = description[20];
    if (code != ptk::kFormatRGBA8)
    {
        ErrorStringObject("Failed to push Substance texture input : unsupported format", GetInstanceID());
        return;
    }
    // Checked before the numbers size a buffer of width * height * 4 bytes.
    if (width == 0 || height == 0 || width > ptk::kMaxImageInputSide || height > ptk::kMaxImageInputSide)
    {
        ErrorStringObject("Failed to push Substance texture input", GetInstanceID());
        return;
    }
    ImageInputRecord& r = m_ImageInputs[image];
    // The buffer is kept while size and format repeat; either branch below overwrites every pixel,
    // so old content does not show through.
    if (!(r.lastWidth == width && r.lastHeight == height && r.lastFormat == code && !r.image.empty()))
    {
        r.lastWidth = width, r.lastHeight = height, r.lastFormat = code;
        r.image.assign(size_t(width) * height * 4, 0);
    }
    if (!r.pixelsValid)
    {
        // No texture: transparent black; a texture whose pixels could not be
        // taken: opaque red.
        for (size_t i = 0; i < r.image.size(); i += 4)
        {
            const bool red = r.extractionFailed;
            r.image[i] = red ? 255 : 0;
            r.image[i + 1] = 0;
            r.image[i + 2] = 0;
            r.image[i + 3] = red ? 255 : 0;
        }
        if (r.extractionFailed)
            ErrorStringObject("Incorrect ProceduralMaterial input", GetInstanceID());
    }
    else
    {
        // Scaled to the requested size and flipped: the kit's rows run top first.
        for (uint32_t y = 0; y < height; ++y)
            for (uint32_t x = 0; x < width; ++x)
            {
                // Picks one source pixel by integer scaling, rounded down, so the index stays
                // below the source size. From 8 rows to 4, target row 0 reads source row (4 - 1 -
                // 0) * 8 / 4 = 6.
                const uint32_t sx = x * uint32_t(r.pixelsWidth) / width;
                const uint32_t sy = (height - 1 - y) * uint32_t(r.pixelsHeight) / height;
                std::memcpy(&r.image[(size_t(y) * width + x) * 4], &r.pixels[(size_t(sy) * size_t(r.pixelsWidth) + sx) * 4], 4);
            }
    }
    // The record borrows the buffer of r.image, and a copy handed out through `value` shares it,
    // so the pixels last only until that buffer is resized or freed.
    r.record.pixels = r.image.data();
    r.record.width = uint16_t(width);
    r.record.height = uint16_t(height);
    r.record.format = uint8_t(code);
    r.record.mipmapCount = description[21];
    if (value != nullptr && value != &r.record)
        *value = r.record;
}

void ProceduralMaterial::ReleasePackage()
{
    if (m_LinkedPackage != nullptr)
    {
        LinkedPackage* linked = m_LinkedPackage;
        // Cleared before the release call, so the material no longer refers to the package while
        // it is being released.
        m_LinkedPackage = nullptr;
        ReleaseLinkedPackage(linked);
    }
    // Whatever package is linked next has none of these values, so all inputs must be sent again.
    // This happens even when no package was linked.
    for (SubstanceInput& in : m_Inputs)
        in.flags |= SubstanceInput::kPushNext;
}

void ProceduralMaterial::FreeImageInputs()
{
    for (ImageInputRecord& r : m_ImageInputs)
    {
        r.image.clear();
        // clear alone keeps the capacity, so the memory is given back explicitly. The zeroed size
        // makes ApplyTextureInput allocate anew; the source copy in `pixels` stays available for
        // it.
        r.image.shrink_to_fit();
        r.lastWidth = r.lastHeight = r.lastFormat = 0;
    }
}

void ProceduralMaterial::UpdateAnimation(float t)
{
    if (m_AnimationUpdateRate <= 0)
        return;
    // The rate is in milliseconds: with 40, nothing happens until more than 0.04 seconds have
    // passed. A time earlier than the last one falls outside the range too, so the animation goes
    // on after the clock is set back.
    if (m_LastTime <= t && t <= m_LastTime + float(m_AnimationUpdateRate) / 1000.0f)
        return;
    m_LastTime = t;
    const float v[4] = {t, 0, 0, 0};
    SetProceduralVector("$time", v);
    RebuildTextures();
}

void ProceduralMaterial::ReplaceTextureInProperties(int oldID, Texture* texture)
{
    // The matching IDs are gathered first, so that SetTexture cannot alter the map while it is
    // being walked.
    std::vector<int> ids;
    for (const auto& entry : GetSavedProperties().m_TexEnvs)
    {
        Texture* current = entry.second.m_Texture.Dereference();
        if (current != nullptr && current->GetTextureID() == oldID)
            ids.push_back(entry.first.id);
    }
    for (int id : ids)
        SetTexture(id, texture);
}

void ProceduralMaterial::SetSubstancePackage(SubstanceArchive* package)
{
    m_SubstancePackage = PPtr<SubstanceArchive>(package);
    // ResolveReferences only ever sets this flag, so without clearing it a valid new package would
    // leave the material broken.
    m_Flags &= ~unsigned(kBroken);
    ResolveReferences(true);
}

void ProceduralMaterial::SetTextureReferences(const std::vector<PPtr<ProceduralTexture>>& textures)
{
    m_Textures = textures;
    m_Flags &= ~unsigned(kBroken);
    ResolveReferences(true);
}

ProceduralMaterial* ProceduralMaterial::Clone() const
{
    ProceduralMaterial* copy = NUVRA_NEW(ProceduralMaterial, kMemBaseObject)(kMemBaseObject, kCreateObjectDefault);
    Object::AllocateAndAssignInstanceID(copy);
    copy->Reset();
    copy->m_SubstancePackage = m_SubstancePackage;
    copy->m_PrototypeName = m_PrototypeName;
    copy->m_Width = m_Width;
    copy->m_Height = m_Height;
    copy->m_Textures = m_Textures;
    copy->m_AnimationUpdateRate = m_AnimationUpdateRate;
    {
        InputLock lock;
        copy->m_Inputs = m_Inputs;
    }
    copy->m_LoadingBehavior = m_LoadingBehavior;
    // The copy refers to the same textures as the original. Marking it as baked sends its first
    // RebuildTextures through Unbake, which gives it textures of its own before anything is
    // generated.
    copy->m_Flags = (m_Flags | kBaked | kKeepLinkedData) & ~unsigned(kFixedOutputSizeAndSeed | kBroken | kRemovedFromSystem);
    copy->ResolveReferences(true);
    return copy;
}

ProceduralTexture* ProceduralMaterial::GetGeneratedTexture(const std::string& name) const
{
    for (ProceduralTexture* t : m_TexturePointers)
        if (t != nullptr && t->GetName() == name)
            return t;
    return nullptr;
}

void ProceduralMaterial::ReloadAll(bool unload, bool upload)
{
    SubstanceSystem* system = GetSubstanceSystem();
    if (system == nullptr)
        return;
    system->WaitForLoad(nullptr);
    // Works on a copied list so that the live lock is not held during the uploads and rebuilds
    // below.
    std::vector<ProceduralMaterial*> live;
    {
        Mutex::AutoLock lock(g_LiveLock);
        live.assign(g_Live.begin(), g_Live.end());
    }
    for (ProceduralMaterial* m : live)
    {
        bool regenerate = false;
        for (ProceduralTexture* t : m->m_TexturePointers)
            if (t != nullptr && (t->GetState() == ProceduralTexture::kStateBaked || t->GetState() == ProceduralTexture::kStateGenerated))
            {
                t->ResetUploadParameters();
                regenerate = upload;
            }
        // Moves existing data to or from the device directly, for behaviour 3 or for a pure
        // unload. Otherwise an upload is met by regenerating the textures.
        if (m->m_LoadingBehavior == 3 || (unload && !upload))
            for (ProceduralTexture* t : m->m_TexturePointers)
                if (t != nullptr)
                {
                    if (unload)
                        t->UnloadFromGfxDevice(false);
                    if (upload)
                        t->UploadToGfxDevice();
                }
        if (regenerate)
            m->RebuildTextures();
    }
    system->WaitForLoad(nullptr);
}

// --- Presets ---

namespace
{
std::string FormatFloat(float v)
{
    // Large enough for any finite float: the largest has 39 digits before the point, which with a
    // sign, the point and six decimals makes 47 characters.
    char buffer[64];
    // Six decimals, as "%f" writes them, independent of the locale.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, double(v), std::chars_format::fixed, 6);
    return std::string(buffer, result.ptr);
}

// Splits at commas and drops one empty piece at the end, so "1,2," gives two pieces and an empty
// text none. Empty pieces in the middle are kept.
std::vector<std::string> SplitValue(const std::string& text)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;)
    {
        size_t comma = text.find(',', start);
        pieces.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (!pieces.empty() && pieces.back().empty())
        pieces.pop_back();
    return pieces;
}

// Looks at the first occurrence of the attribute name, which must be followed directly by =" and a
// closing quote later on. For value="1,2" the result is the two pieces 1 and 2.
bool ReadAttribute(const std::string& line, const std::string& attribute, std::vector<std::string>& out)
{
    size_t at = line.find(attribute);
    if (at == std::string::npos)
        return false;
    at += attribute.size();
    if (line.compare(at, 2, "=\"") != 0)
        return false;
    size_t end = line.find('"', at + 2);
    if (end == std::string::npos)
        return false;
    out = SplitValue(line.substr(at + 2, end - at - 2));
    return true;
}
} // namespace

std::vector<std::string> SplitSubstancePresetValue(const std::string& text) { return SplitValue(text); }

// Writes one input per line, which SetPreset relies on when it reads the text back. Floats appear
// as 0.500000, integers as 3, and an image input gets an empty value because it has no components.
std::string ProceduralMaterial::GetPreset() const
{
    std::string text = "<sbspresets formatversion=\"1.0\" count=\"1\">\n <sbspreset pkgurl=\"\" description=\"\" label=\"\">\n";
    InputLock lock;
    for (const SubstanceInput& in : m_Inputs)
    {
        std::string value;
        const int count = ComponentCount(in.internalType);
        for (int c = 0; c < count; ++c)
        {
            if (c)
                value += ",";
            value += IsIntegerType(in.internalType) ? std::to_string(int(in.value.scalar[c])) : FormatFloat(in.value.scalar[c]);
        }
        text += " <presetinput identifier=\"" + in.name + "\" uid=\"" + std::to_string(int(in.internalIdentifier))
            + "\" type=\"" + std::to_string(in.internalType) + "\" value=\"" + value + "\"/>\n";
    }
    text += " </sbspreset>\n</sbspresets>\n";
    return text;
}

// Reads the text line by line and returns false only if the first line lacks the expected version.
// A line that does not fit an input of this material is skipped, and the rest still applies.
bool ProceduralMaterial::SetPreset(const std::string& text)
{
    size_t end = text.find('\n');
    const std::string header = text.substr(0, end);
    if (header.find("formatversion=\"1.0\"") == std::string::npos)
        return false;
    size_t at = end == std::string::npos ? text.size() : end + 1;
    while (at < text.size())
    {
        size_t next = text.find('\n', at);
        const std::string line = text.substr(at, next == std::string::npos ? std::string::npos : next - at);
        at = next == std::string::npos ? text.size() : next + 1;
        if (line.find("presetinput") != std::string::npos)
        {
            std::vector<std::string> identifier, type, value;
            if (!ReadAttribute(line, "identifier", identifier) || identifier.size() != 1)
                continue;
            const SubstanceInput* in = FindInput(identifier[0]);
            // These two keep the material's current setting, whatever the preset says.
            if (in == nullptr || identifier[0] == "$normalformat" || identifier[0] == "$outputsize")
                continue;
            int typeValue = 0;
            if (!ReadAttribute(line, "type", type) || type.size() != 1)
                continue;
            auto parsed = std::from_chars(type[0].data(), type[0].data() + type[0].size(), typeValue);
            // The type must equal the input's own, since it decides how many numbers follow.
            // Images (5) have no value in text form.
            if (parsed.ec != std::errc() || typeValue != in->internalType || typeValue == 5)
                continue;
            const int count = ComponentCount(typeValue);
            if (!ReadAttribute(line, "value", value) || int(value.size()) != count)
                continue;
            float v[4] = {0, 0, 0, 0};
            bool ok = true;
            for (int c = 0; c < count; ++c)
            {
                const std::string& piece = value[size_t(c)];
                auto r = std::from_chars(piece.data(), piece.data() + piece.size(), v[c]);
                // The whole piece must be a number: "1.5x" or " 1" fails, and one bad component
                // drops the input rather than applying part of it.
                ok = ok && r.ec == std::errc() && r.ptr == piece.data() + piece.size();
            }
            if (ok)
                SetProceduralVector(identifier[0], v);
        }
        // Stops at the end of the first preset; later ones in the same text are not read.
        if (line.find("/sbspreset") != std::string::npos)
            break;
    }
    // One rebuild after all the lines, not one per input; it is requested even when no line was
    // applied.
    RebuildTextures();
    return true;
}
