// The remap transfer's reference visits and the sorted-table remap functor.
#include "Runtime/Core/Transfer/PPtrRemapTransfer.h"

#include "Runtime/Core/Utility/LogAssert.h"

#include <algorithm>

PPtrRemapTransfer::PPtrRemapTransfer(TransferFlags flags, bool readPPtrs)
    : TransferBase(flags)
    , m_GenerateIDFunctor(nullptr)
    , m_CachedMetaMask(kNoMetaFlags)
    , m_ReadPPtrs(readPPtrs)
{
    m_MetaFlags.reserve(4);
    // PopMetaFlag reads the top after popping, so this entry keeps the stack from ever being
    // empty.
    m_MetaFlags.push_back(kNoMetaFlags);
}

void PPtrRemapTransfer::TransferPPtr(int& instanceID, MetaFlags metaFlags)
{
    if (m_GenerateIDFunctor == nullptr)
    {
        ErrorString("PPtrRemapTransfer used without a GenerateIDFunctor");
        return;
    }
    if (metaFlags != 0)
        PushMetaFlag(metaFlags);
    int answer = m_GenerateIDFunctor->GenerateInstanceID(instanceID, m_CachedMetaMask);
    // Without readPPtrs the answer is dropped, so a functor can collect references while the ids
    // stay unchanged.
    if (m_ReadPPtrs)
        instanceID = answer;
    if (metaFlags != 0)
        PopMetaFlag();
}

void PPtrRemapTransfer::TransferImmediatePtr(uintptr_t& word, MetaFlags metaFlags)
{
    int instanceID = ImmediatePtrWordToInstanceID(word);
    TransferPPtr(instanceID, metaFlags);
    // A pointer word becomes an id word here even when the answer equals the old id, so the owner
    // has to resolve the link again.
    if (m_ReadPPtrs)
        word = InstanceIDToImmediatePtrWord(instanceID);
}

int RemapFunctorTempRemapTable::GenerateInstanceID(int instanceID, MetaFlags)
{
    // With the table {10, 100}, {20, 200}, id 20 gives 200; id 15 also lands on the entry for 20,
    // fails the equality test and comes back as 15.
    RemapTable::const_iterator found = std::lower_bound(m_Remap->begin(), m_Remap->end(), instanceID,
        [](const std::pair<int, int>& entry, int id) { return entry.first < id; });
    if (found != m_Remap->end() && found->first == instanceID)
        return found->second;
    return instanceID;
}
