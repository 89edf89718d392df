// SubstanceArchive and the linking of procedural materials: packages are
// pushed into the kit's linker, each material's outputs shuffled into their
// channel layout and selected, and the linked data handed to a kit handle
// that the materials of the pass share.
#include "Runtime/Graphics/Procedural/SubstanceArchive.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Procedural/ProceduralMaterial.h"
#include "Runtime/Graphics/Procedural/ProceduralTexture.h"
#include "Runtime/Graphics/Procedural/SubstanceSystem.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{
// The class needs no set-up of its own; the system comes at post-initialise.
void SubstanceArchiveClassInitialize() {}
} // namespace

// Turns the packages of a list of materials into one linked block and opens a kit handle on it.
// PackSubstances drives the work: it resets UIDs, pushes packages, shuffles and selects outputs,
// links, opens the handle and finally matches each material's inputs to the handle by runtime UID.
// The linker reports renamed UIDs through a callback that finds its material in g_LinkingMaterial,
// so that global must be set before a push. A LinkedPackage is counted by the materials that hold
// it, and its bytes are either its own or borrowed from an archive's m_LinkedData. Failures mark
// materials as broken instead of returning an error.
NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(SubstanceArchive, &SubstanceArchiveClassInitialize, &CreateSubstanceSystem,
    &DestroySubstanceSystem)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(SubstanceArchive)

SubstanceArchive::SubstanceArchive(MemoryLabel label, ObjectCreationMode mode) : NamedObject(label, mode) {}

SubstanceArchive::~SubstanceArchive()
{
    // The system may already be gone at shutdown, in which case there is nobody to tell.
    if (SubstanceSystem* system = GetSubstanceSystem())
        system->NotifyPackageDestroyed(this);
}

bool SubstanceArchive::SaveLinkedData(const std::string& prototype, const uint8_t* bytes, size_t size)
{
    // An existing entry is refused, not replaced: a LinkedPackage may be pointing straight into
    // its bytes, and assigning new ones could move them.
    if (HasLinkedData(prototype))
    {
        WarningString("Trying to save linked substance data to a package that already has it");
        return false;
    }
    m_LinkedData[prototype].assign(bytes, bytes + size);
    return true;
}

// Null means nothing was saved under this name. The pointer is into the archive itself, so it must
// not be used after the archive is destroyed.
const std::vector<uint8_t>* SubstanceArchive::GetLinkedData(const std::string& prototype) const
{
    auto it = m_LinkedData.find(prototype);
    return it == m_LinkedData.end() ? nullptr : &it->second;
}

template<class TransferFunction>
void SubstanceArchive::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    if constexpr (!TransferFunction::IsRemapPPtrTransfer())
    {
        // Only the package bytes are transferred; linked data and push marks exist at run time
        // alone.
        transfer.Transfer(m_PackageData, "m_PackageData");
        transfer.Align();
        transfer.Align();
    }
}

std::string SubstanceCacheFolderName(const Hash128& hash)
{
    std::string name;
    // Each byte is written in decimal without padding or separator, so 0, 17, 255 add "017255".
    for (uint8_t b : hash.bytes)
        name += std::to_string(unsigned(b));
    return name;
}

bool IsSubstanceCacheFileValid(uint64_t fileLength, uint32_t storedSize)
{
    // A stored size of 100 needs a file of exactly 116 bytes. Widening before the addition keeps a
    // size near the 32-bit limit from wrapping.
    return fileLength == uint64_t(storedSize) + 16;
}

void ReleaseLinkedPackage(LinkedPackage* linked)
{
    // Each holder calls this once. With three references the first two calls only count down, and
    // the third releases everything.
    if (linked == nullptr || --linked->references > 0)
        return;
    // The handle was opened on these bytes, so it is released before they are freed.
    if (SubstanceSystem* system = GetSubstanceSystem())
        if (linked->handle != nullptr)
            system->Kit().handleRelease(linked->handle);
    // Borrowed bytes belong to an archive's saved data and must not be freed here.
    if (linked->ownsBytes && linked->bytes != nullptr)
        FreeWithLabel(linked->bytes, kMemSubstance);
    delete linked;
}

namespace
{
// The material whose package the linker is pushing, for UID renames.
ProceduralMaterial* g_LinkingMaterial = nullptr;

void OnLinkerUIDChanged(ptk::LinkerHandle*, unsigned kind, unsigned oldUID, unsigned newUID)
{
    // The callback receives no material, so it relies on the one PackSubstances is working on;
    // outside that loop the pointer is null and a rename is ignored.
    ProceduralMaterial* m = g_LinkingMaterial;
    if (m == nullptr)
        return;
    if (kind == 0)
    {
        for (ProceduralTexture* t : m->GetTextures())
        {
            if (t == nullptr)
                continue;
            // The package half stays fixed and is what oldUID is compared with; only the runtime
            // half takes the new value. The alpha source is tested separately because the renamed
            // output may also feed another texture's alpha.
            if (t->GetSubstancePackageUID() == oldUID)
                t->SetSubstanceRuntimeUID(newUID);
            if (t->GetAlphaSourcePackageUID() == oldUID)
                t->SetAlphaSourceRuntimeUID(newUID);
        }
    }
    else if (kind == 1)
    {
        for (SubstanceInput& in : m->GetInputs())
            if (in.internalIdentifier == oldUID)
                in.runtimeIdentifier = newUID;
    }
}

void Put32(uint8_t* p, uint32_t v)
{
    // Writes the lowest byte first on any host: 0x01020304 becomes 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

void PutEntry(uint8_t* map, int slot, uint32_t uid, uint32_t channel, float a, float b)
{
    // Four entries of 16 bytes fill bytes 0 to 63 of the map, leaving the word at 64 to the
    // caller. Slot 2 starts at byte 32.
    uint8_t* e = map + 16 * slot;
    Put32(e, uid);
    Put32(e + 4, channel);
    std::memcpy(e + 8, &a, 4);
    std::memcpy(e + 12, &b, 4);
}

int OutputFormatCode(int textureFormat)
{
    // Covers more formats than the compression choices produce: choices 0 and 2 (33 and 32) give
    // 7, while 1 and 3 (both 4) give 0.
    switch (textureFormat)
    {
        case 10: return 1;
        case 12: return 17;
        case 32: case 33: return 7;
        case 34: return 11;
        default: return 0;
    }
}

// Replaces each texture's output by a shuffled one and stores the new runtime UID. Returns the
// kit's first non-zero status at once, leaving earlier textures already changed, so the caller
// must give up the whole material.
int ShuffleOutputs(const ptk::ProceduralKitOps& kit, ptk::LinkerHandle* linker, ProceduralMaterial& m)
{
    for (ProceduralTexture* t : m.GetTextures())
    {
        const uint32_t u = t->GetSubstanceRuntimeUID();
        // The UID is about to be overwritten, and PackSubstances still needs the old one when it
        // selects outputs.
        t->SetPreShuffleUID(u);
        uint8_t map[68] = {};
        // Channel slots in the byte order of the texture format: ARGB for 5.
        const bool argb = t->GetTextureFormat() == 5;
        // For format 5 red goes to slot 1 and alpha to slot 0; for other formats the slots are
        // simply 0 to 3.
        const int r = argb ? 1 : 0, g = argb ? 2 : 1, b = argb ? 3 : 2, a = argb ? 0 : 3;
        const int usage = t->GetLightmapFormat();
        if (usage == 3)
        {
            // Red, green and blue all read channel 1 here, and alpha reads channel 0.
            PutEntry(map, r, u, 1, 1, 0);
            PutEntry(map, g, u, 1, 1, 0);
            PutEntry(map, b, u, 1, 1, 0);
            PutEntry(map, a, u, 0, 0, 1);
            Put32(map + 64, 1);
        }
        else if (usage == 4)
        {
            // Every slot keeps its own channel in this layout; only green carries the pair 1, 0.
            PutEntry(map, r, u, 0, 0, 1);
            PutEntry(map, g, u, 1, 1, 0);
            PutEntry(map, b, u, 2, 0, 1);
            PutEntry(map, a, u, 3, 0, 1);
            Put32(map + 64, 1);
        }
        else
        {
            PutEntry(map, r, u, 0, 0, 0);
            PutEntry(map, g, u, 1, 0, 0);
            PutEntry(map, b, u, 2, 0, 0);
            // Alpha comes from another output only when a source is chosen and its runtime UID is
            // known, otherwise from this output. That UID is not updated when the source texture
            // is itself shuffled here, so it still names the source's output from before the
            // shuffle.
            const uint32_t alphaUID = t->GetAlphaSource() != 0 && t->GetAlphaSourceRuntimeUID() != 0 ? t->GetAlphaSourceRuntimeUID() : u;
            PutEntry(map, a, alphaUID, t->GetAlphaSourceIsGrayscale() ? 0 : 3, 0, 0);
        }
        unsigned newUID = 0;
        const int status = kit.linkerHandleShuffleOutput(linker, &newUID, unsigned(OutputFormatCode(t->GetTextureFormat())),
            unsigned(std::max(0, t->GetMipmaps())), 2, map);
        if (status != 0)
            return status;
        t->SetSubstanceRuntimeUID(newUID);
        // An input that alters the alpha source now alters this texture too. The list must stay
        // sorted for the binary searches, hence the insertion at upper_bound, and the second
        // search keeps out duplicates. Package UIDs are used because runtime ones change with each
        // pass.
        if (t->GetAlphaSource() != 0)
            for (SubstanceInput& in : m.GetInputs())
                if (std::binary_search(in.alteredTexturesUID.begin(), in.alteredTexturesUID.end(), t->GetAlphaSourcePackageUID())
                    && !std::binary_search(in.alteredTexturesUID.begin(), in.alteredTexturesUID.end(), t->GetSubstancePackageUID()))
                {
                    in.alteredTexturesUID.insert(std::upper_bound(in.alteredTexturesUID.begin(), in.alteredTexturesUID.end(),
                                                     t->GetSubstancePackageUID()),
                        t->GetSubstancePackageUID());
                }
    }
    return 0;
}

// These two inputs may be turned into constants by the linker, after which the linked data need
// not list them.
bool IsFixable(const SubstanceInput& in) { return in.name == "$outputsize" || in.name == "$randomseed"; }

// PackSubstances skips a material carrying this flag.
void Break(ProceduralMaterial* m) { m->AddFlags(ProceduralMaterial::kBroken); }

void BreakAll(const std::vector<ProceduralMaterial*>& list)
{
    for (ProceduralMaterial* m : list)
        Break(m);
}

// Learns the input identifiers of a material stored without them, from a
// link of its package alone.
bool LearnIdentifiers(const ptk::ProceduralKitOps& kit, SubstanceSystem& system, ProceduralMaterial& m)
{
    ptk::LinkerContext* context = nullptr;
    ptk::LinkerHandle* linker = nullptr;
    const uint8_t* bytes = nullptr;
    size_t size = 0;
    const std::vector<uint8_t>& package = m.GetSubstancePackage()->GetPackageData();
    // Each call needs the one before it, so the chain stops at the first failure. No rename
    // callback is set on this context, so the material's runtime UIDs are not touched.
    bool ok = kit.linkerContextInit(&context, ptk::kLinkerVersion, 19) == 0 && kit.linkerHandleInit(&linker, context) == 0
        && kit.linkerHandlePushAssemblyMemory(linker, package.data(), package.size()) == 0;
    // Every graph output is shuffled as it is so that the link has outputs.
    ok = ok && kit.linkerHandleLink(linker, &bytes, &size) == 0;
    if (ok)
    {
        // Rounds up to whole 32-bit words, so 10 bytes take three, which gives the handle aligned
        // memory. The vector must outlive the handle, which is released inside this block.
        std::vector<uint32_t> aligned((size + 3) / 4);
        std::memcpy(aligned.data(), bytes, size);
        ptk::Handle* handle = nullptr;
        if (kit.handleInit(&handle, system.KitContext(), aligned.data(), size) == 0)
        {
            for (SubstanceInput& in : m.GetInputs())
            {
                ptk::InputDesc desc;
                // Looks inputs up by their stored index; one without a description keeps its
                // identifier.
                if (kit.handleGetInputDesc(handle, in.internalIndex, &desc) == 0)
                    in.internalIdentifier = desc.uid;
            }
            kit.handleRelease(handle);
        }
    }
    if (linker)
        kit.linkerHandleRelease(linker);
    if (context)
        kit.linkerContextRelease(context);
    return ok;
}
} // namespace

// Works on the whole list with one linker. Trouble with a single material breaks that one and the
// rest go on, while a failure of the common link, allocation or handle breaks all those still
// selected. Callers learn the outcome from the materials' flags and linked packages.
void PackSubstances(const std::vector<ProceduralMaterial*>& materials)
{
    SubstanceSystem* system = GetSubstanceSystem();
    if (materials.empty() || system == nullptr)
        return;
    const ptk::ProceduralKitOps& kit = system->Kit();
    ptk::LinkerContext* context = nullptr;
    ptk::LinkerHandle* linker = nullptr;
    // The linker handle is created last, so on failure only the context may need releasing.
    if (kit.linkerContextInit(&context, ptk::kLinkerVersion, 19) != 0
        || kit.linkerContextSetCallback(context, ptk::kCallbackUIDChanged, reinterpret_cast<void*>(&OnLinkerUIDChanged)) != 0
        || kit.linkerHandleInit(&linker, context) != 0)
    {
        ErrorString("Failed to initialize substance linker");
        BreakAll(materials);
        if (context)
            kit.linkerContextRelease(context);
        return;
    }
    auto releaseLinker = [&] {
        kit.linkerHandleRelease(linker);
        kit.linkerContextRelease(context);
    };
    std::vector<ProceduralMaterial*> selected;
    for (ProceduralMaterial* m : materials)
    {
        if (m->IsBroken() || m->GetSubstancePackage() == nullptr)
            continue;
        SubstanceArchive* package = m->GetSubstancePackage();
        g_LinkingMaterial = m;
        // An earlier pass left shuffled UIDs in the runtime half, so each pass starts again from
        // the package's own.
        for (ProceduralTexture* t : m->GetTextures())
            t->SetSubstanceRuntimeUID(t->GetSubstancePackageUID());
        // The first input stands for all: a zero identifier there means the material was stored
        // without them.
        if (!m->GetInputs().empty() && m->GetInputs().front().internalIdentifier == 0
            && !LearnIdentifiers(kit, *system, *m))
        {
            ErrorStringObject("Failed to initialize substance linker", m->GetInstanceID());
            Break(m);
            continue;
        }
        // Must happen before the push, because the callback during the push overwrites just the
        // identifiers the linker renamed; resetting later would lose those names.
        for (SubstanceInput& in : m->GetInputs())
            in.runtimeIdentifier = in.internalIdentifier;
        for (ProceduralTexture* t : m->GetTextures())
            t->SetAlphaSourceRuntimeUID(t->GetAlphaSourcePackageUID());
        // One push serves different prototypes of the same package, but a second material of the
        // same prototype needs its own copy of the graph. With materials A, B, A from one archive,
        // the first and third push and the second does not.
        if (!package->m_Pushed || package->m_PushedPrototypes.count(m->GetPrototypeName()) != 0)
        {
            const std::vector<uint8_t>& bytes = package->GetPackageData();
            if (kit.linkerHandlePushAssemblyMemory(linker, bytes.data(), bytes.size()) != 0)
            {
                ErrorStringObject("Failed to pack substance (substanceLinkerHandlePushAssemblyMemory)", m->GetInstanceID());
                Break(m);
                continue;
            }
            package->m_Pushed = true;
        }
        package->m_PushedPrototypes.insert(m->GetPrototypeName());
        if (int e = ShuffleOutputs(kit, linker, *m); e != 0)
        {
            char message[96];
            std::snprintf(message, sizeof message, "Failed to pack substance (ShuffleOutputs, %d)", e);
            ErrorString(message);
            Break(m);
            continue;
        }
        if ((m->GetFlags() & ProceduralMaterial::kFixedOutputSizeAndSeed) != 0)
            for (const SubstanceInput& in : m->GetInputs())
                if (IsFixable(in))
                {
                    // The linker takes whole numbers, so 9.0 is passed as 9. It is addressed by
                    // the runtime identifier, as the push may have renamed the input.
                    const int32_t v[4] = {int32_t(in.value.scalar[0]), int32_t(in.value.scalar[1]),
                        int32_t(in.value.scalar[2]), int32_t(in.value.scalar[3])};
                    if (kit.linkerHandleFixInput(linker, in.runtimeIdentifier, v) != 0)
                        break;
                }
        selected.push_back(m);
    }
    g_LinkingMaterial = nullptr;
    // The marks describe this linker only. Every exit after the loop must clear them, or the next
    // pass would believe its new linker already holds the package.
    auto clearPushed = [&] {
        for (ProceduralMaterial* m : materials)
            if (SubstanceArchive* p = m->GetSubstancePackage())
            {
                p->m_Pushed = false;
                p->m_PushedPrototypes.clear();
            }
    };
    if (!selected.empty())
    {
        if (kit.linkerHandleSelectOutputs(linker, 2, 0) != 0)
        {
            ErrorString("Failed to pack substances (substanceLinkerHandleSelectOutputs)");
            BreakAll(selected);
            clearPushed();
            releaseLinker();
            return;
        }
        // Runs backwards so that an erase does not shift entries still to be visited: removing
        // index 1 of three moves only the one already done.
        for (size_t i = selected.size(); i-- > 0;)
        {
            ProceduralMaterial* m = selected[i];
            for (ProceduralTexture* t : m->GetTextures())
                if (int a = kit.linkerHandleSelectOutputs(linker, 1, t->GetPreShuffleUID()); a != 0)
                {
                    char message[96];
                    std::snprintf(message, sizeof message, "Failed to pack substance (Substance_Linker_Select_Select, %d)", a);
                    ErrorStringObject(message, m->GetInstanceID());
                    Break(m);
                    selected.erase(selected.begin() + std::ptrdiff_t(i));
                    // The material has left the list, so its remaining textures must not be
                    // selected.
                    break;
                }
        }
    }
    // Reached both when no material could be prepared and when every selection failed.
    if (selected.empty())
    {
        clearPushed();
        releaseLinker();
        return;
    }
    LinkedPackage* linked = new LinkedPackage();
    ProceduralMaterial* first = selected.front();
    // Saved data is filed under one prototype name, so only a link holding a single material can
    // be stored or reused.
    const bool single = selected.size() == 1 && (first->GetFlags() & ProceduralMaterial::kKeepLinkedData) != 0;
    const std::vector<uint8_t>* stored = single ? first->GetSubstancePackage()->GetLinkedData(first->GetPrototypeName()) : nullptr;
    const uint8_t* bytes = nullptr;
    size_t size = 0;
    if (stored != nullptr)
    {
        // The cast only fits the field's type; ownsBytes false keeps ReleaseLinkedPackage from
        // freeing the archive's memory.
        linked->bytes = const_cast<uint8_t*>(stored->data());
        linked->size = stored->size();
        linked->ownsBytes = false;
    }
    else
    {
        if (kit.linkerHandleLink(linker, &bytes, &size) != 0)
        {
            ErrorStringObject("Failed to pack substances (substanceLinkerHandleLink)", first->GetInstanceID());
            BreakAll(selected);
            delete linked;
            clearPushed();
            releaseLinker();
            return;
        }
        if (single && first->GetSubstancePackage()->SaveLinkedData(first->GetPrototypeName(), bytes, size))
        {
            // Points at the archive's copy, not at the linker's result, because the linker is
            // released before the handle is opened.
            const std::vector<uint8_t>* saved = first->GetSubstancePackage()->GetLinkedData(first->GetPrototypeName());
            linked->bytes = const_cast<uint8_t*>(saved->data());
            linked->size = saved->size();
            linked->ownsBytes = false;
        }
        else
        {
            if (single)
                WarningString(std::string("Failed to save SBSBIN data for material ") + first->GetName());
            // Asks for at least 4 bytes so that an empty result is not a zero-sized request; the
            // true size is still what gets recorded.
            linked->bytes = static_cast<uint8_t*>(AllocateWithLabel(std::max<size_t>(size, 4), 32, kMemSubstance, 0, __FILE__, __LINE__));
            if (linked->bytes == nullptr)
            {
                ErrorString("Could not allocate memory for Substance linked data");
                BreakAll(selected);
                delete linked;
                clearPushed();
                releaseLinker();
                return;
            }
            std::memcpy(linked->bytes, bytes, size);
            linked->size = size;
        }
    }
    clearPushed();
    releaseLinker();
    // Either way the bytes no longer depend on the linker by now.
    if (kit.handleInit(&linked->handle, system->KitContext(), linked->bytes, linked->size) != 0)
    {
        ErrorStringObject("Failed to pack substances (substanceHandleInit)", first->GetInstanceID());
        BreakAll(selected);
        linked->handle = nullptr;
        // Nobody holds the package yet. One artificial reference lets ReleaseLinkedPackage count
        // down to zero and free it, and the null handle makes it skip the kit.
        linked->references = 1;
        ReleaseLinkedPackage(linked);
        return;
    }
    for (ProceduralMaterial* e : selected)
    {
        bool error = false;
        for (SubstanceInput& in : e->GetInputs())
        {
            in.internalIndex = unsigned(-1);
            // Kit indices are tried from 0 until the kit reports no further input. With linked
            // UIDs 50 and 70, an input whose runtime identifier is 70 gets index 1.
            for (unsigned k = 0;; ++k)
            {
                ptk::InputDesc desc;
                if (kit.handleGetInputDesc(linked->handle, k, &desc) != 0)
                    break;
                if (desc.uid == in.runtimeIdentifier)
                {
                    in.internalIndex = k;
                    break;
                }
            }
            // A missing input is an error unless it was one of the two fixed above, which may
            // rightly be absent; such an input keeps the index -1.
            if (in.internalIndex == unsigned(-1)
                && !((e->GetFlags() & ProceduralMaterial::kFixedOutputSizeAndSeed) != 0 && IsFixable(in)))
                error = true;
        }
        if (error)
        {
            ErrorStringObject("Failed to pack substances (SubstanceInputDesc)", e->GetInstanceID());
            Break(e);
            continue;
        }
        // One reference for each material that passed: three selected with one failing leaves two.
        ++linked->references;
        e->SetLinkedPackage(linked);
    }
    // Every material failed its input match, so the package is released here with the same single
    // reference as above.
    if (linked->references == 0)
    {
        linked->references = 1;
        ReleaseLinkedPackage(linked);
    }
}
