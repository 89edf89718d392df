// PreloadData: the list of assets a level needs before its own objects,
// stored at path ID 1 of the level's shared-assets file. The level load
// reads these first on the preload thread.
#pragma once

#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Core/Transfer/PPtr.h"

#include <vector>

class PreloadData : public NamedObject
{
    NUVRA_OBJECT_CLASS(PreloadData, NamedObject)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    PreloadData(MemoryLabel label, ObjectCreationMode mode) : NamedObject(label, mode) {}

    bool IgnoredByUnusedAssetScan() const override { return true; }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_Assets, "m_Assets");
    }

    std::vector<PPtr<Object>>& GetAssets() { return m_Assets; }
    const std::vector<PPtr<Object>>& GetAssets() const { return m_Assets; }

private:
    std::vector<PPtr<Object>> m_Assets;
};
