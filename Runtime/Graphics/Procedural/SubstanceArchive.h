// SubstanceArchive: a procedural package as imported, pushed into the kit's
// linker when its materials are linked (PackSubstances, on the procedural
// worker). Materials linked together share one LinkedPackage.
#pragma once

#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"
#include "PlatformKit/ProceduralTextures/ProceduralKit.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class ProceduralMaterial;
struct Hash128;

// Linked data with its kit handle, shared by the materials of one linking
// pass; each holds one reference.
struct LinkedPackage
{
    uint8_t* bytes = nullptr;
    size_t size = 0;
    bool ownsBytes = true;
    ptk::Handle* handle = nullptr;
    int references = 0;
};

class SubstanceArchive : public NamedObject
{
    NUVRA_OBJECT_CLASS(SubstanceArchive, NamedObject)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    SubstanceArchive(MemoryLabel label, ObjectCreationMode mode);
    ~SubstanceArchive() override;

    const std::vector<uint8_t>& GetPackageData() const { return m_PackageData; }
    void SetPackageData(std::vector<uint8_t> data) { m_PackageData = std::move(data); }

    bool SaveLinkedData(const std::string& prototype, const uint8_t* bytes, size_t size);
    bool HasLinkedData(const std::string& prototype) const { return m_LinkedData.count(prototype) != 0; }
    const std::vector<uint8_t>* GetLinkedData(const std::string& prototype) const;

    // Linking pass state.
    bool m_Pushed = false;
    std::set<std::string> m_PushedPrototypes;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

private:
    std::vector<uint8_t> m_PackageData;
    std::map<std::string, std::vector<uint8_t>> m_LinkedData;
};

// Links the listed materials into one block of linked data (worker).
void PackSubstances(const std::vector<ProceduralMaterial*>& materials);
// Drops one reference; the last releases the kit handle and the bytes.
void ReleaseLinkedPackage(LinkedPackage* linked);

// The texture-cache folder name of a material hash: each byte in decimal,
// no separator.
std::string SubstanceCacheFolderName(const Hash128& hash);
// Whether a "%u.cache" file of `fileLength` bytes whose stored size word is
// `storedSize` can be read (length = size + 16).
bool IsSubstanceCacheFileValid(uint64_t fileLength, uint32_t storedSize);

void RecordClassCallbacks_SubstanceArchive();
