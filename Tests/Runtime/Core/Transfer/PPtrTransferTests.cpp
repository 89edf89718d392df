// References through the four transfer kinds: the stored pair with and
// without conversion, owner-link words, and the remap transfer's functor
// calls, stored answers and meta-flag accumulation.
#include <gtest/gtest.h>

#include "Tests/Runtime/Loading/Support/NullLoadingServices.h"
#include "Tests/Runtime/Core/Transfer/TransferTestSupport.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace PPtrTransferTestDetail
{
    using namespace TransferTestSupport;

    // Maps instance id 20 to {file 1, path 7} and back; everything else has no location.
    class FakeLoadingServices : public NullLoadingServices
    {
    public:
        // On failure the outputs stay untouched, so the writer itself has to supply the {0, 0}
        // pair expected for an id without a location.
        bool InstanceIDToLocalIdentifier(int instanceID, int& fileID, int& pathID) override
        {
            if (instanceID != 20)
                return false;
            fileID = 1;
            pathID = 7;
            return true;
        }
        int LocalIdentifierToInstanceID(int fileID, int pathID) override
        {
            // Counted before the pair is examined, so failed look-ups count as well. A test can
            // thus prove that no call was made at all.
            ++lookUps;
            return fileID == 1 && pathID == 7 ? 20 : 0;
        }
        int lookUps = 0;
    };

    // Installs the fake for one scope. The previous services are saved before the switch and put
    // back in the destructor body, which runs before the services member is destroyed, so the
    // global pointer does not outlive the fake it points to.
    class ScopedLoadingServices
    {
    public:
        ScopedLoadingServices() : m_Previous(GetLoadingServices()) { SetLoadingServices(&services); }
        ~ScopedLoadingServices() { SetLoadingServices(m_Previous); }
        FakeLoadingServices services;

    private:
        LoadingServices* m_Previous;
    };

    // The eight stored bytes of a reference: file id then path id when converted, otherwise the
    // instance id followed by 0.
    Bytes Pair(int32_t first, int32_t second)
    {
        Bytes out;
        AppendInt32(out, first);
        AppendInt32(out, second);
        return out;
    }

    // Records every functor call and answers id + 1000.
    class RecordingFunctor : public GenerateIDFunctor
    {
    public:
        int GenerateInstanceID(int instanceID, MetaFlags metaFlags) override
        {
            calls.emplace_back(instanceID, metaFlags);
            // Adding 1000 changes every id, including 0, so a stored answer can be told from an
            // untouched value even for a null reference.
            return instanceID + 1000;
        }
        std::vector<std::pair<int, MetaFlags>> calls;
    };

    // An owner-link word like the core's: 0, a pointer, or (id | 1).
    struct LinkWord
    {
        // The low bit marks an id, which is why the ids these tests put into words are even: 10 is
        // held as 11.
        uintptr_t word = 0;
        int GetInstanceID() const { return ImmediatePtrWordToInstanceID(word); }
        void SetUnresolvedInstanceID(int instanceID) { word = InstanceIDToImmediatePtrWord(instanceID); }
    };

    // Has one field for each way a reference can be held: single, in an array, as a map key and as
    // a link word. The order in Transfer is also the order in which a functor sees the ids.
    struct Holder
    {
        PPtr<Object> m_Single;
        std::vector<PPtr<Object>> m_Collected;
        // The references are the keys here, so remapping cannot simply overwrite them in place
        // without upsetting the map's order.
        std::map<PPtr<Object>, int> m_ByReference;
        LinkWord m_Owner;

        static const char* GetTypeString() { return "Holder"; }
        template<class TransferFunction>
        void Transfer(TransferFunction& transfer)
        {
            transfer.Transfer(m_Single, "m_Single");
            // The only field with a flag of its own, which lets a test tell flags given by a field
            // from those pushed around the whole object.
            transfer.Transfer(m_Collected, "m_Collected", kMetaStrongReference);
            transfer.Transfer(m_ByReference, "m_ByReference");
            TransferImmediatePtr<Object>(transfer, m_Owner, "m_Owner");
        }
    };
}

namespace PPtrTransferTestDetail
{

TEST(PPtrTransfer, WriteStoresTheConvertedPairOrTheIdItself)
{
    ScopedLoadingServices loading;
    struct Row
    {
        TransferFlags flags;
        int instanceID;
        Bytes expected;
    };
    // The same id 20 is stored as {1, 7} or {20, 0} depending on the flag alone. Id -12 loses its
    // value only when converted, because the fake has no location for it.
    const Row rows[] = {
        {kReadWriteFromSerializedFile, 20, Pair(1, 7)},
        {kReadWriteFromSerializedFile, 0, Pair(0, 0)},
        {kReadWriteFromSerializedFile, -12, Pair(0, 0)}, // no location
        {kNoTransferFlags, 0, Pair(0, 0)},
        {kNoTransferFlags, 20, Pair(20, 0)},
        {kNoTransferFlags, -12, Pair(-12, 0)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "flags " << row.flags << " id " << row.instanceID);
        PPtr<Object> reference(row.instanceID);
        Bytes bytes = WriteBytes(row.flags, [&](BinaryWriteTransfer& transfer) { transfer.Transfer(reference, "m_Ref"); });
        EXPECT_EQ(bytes, row.expected);
    }
}

TEST(PPtrTransfer, ReadConvertsThePairOrTakesTheFirstIntAsTheId)
{
    ScopedLoadingServices loading;
    struct Row
    {
        TransferFlags flags;
        Bytes stored;
        int expected;
    };
    const Row rows[] = {
        {kReadWriteFromSerializedFile, Pair(1, 7), 20},
        {kReadWriteFromSerializedFile, Pair(3, 7), 0},   // unknown file id
        {kReadWriteFromSerializedFile, Pair(0, 0), 0},
        {kNoTransferFlags, Pair(14, 999), 14},            // the second int is discarded
        {kNoTransferFlags, Pair(-8, 0), -8},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "flags " << row.flags << " expected " << row.expected);
        // 555 is not an expected result in any row, so a read that left the reference alone would
        // fail, including in the rows that expect 0.
        PPtr<Object> reference(555);
        ReadResult result = ReadBytes(row.stored, row.flags, [&](BinaryReadTransfer& transfer) { transfer.Transfer(reference, "m_Ref"); });
        EXPECT_EQ(reference.GetInstanceID(), row.expected);
        // Both ints are consumed even when the second is discarded or the look-up fails; otherwise
        // the next field would start in the wrong place.
        EXPECT_EQ(result.consumed, 8u);
    }
    // The null pair is never handed to the persistent manager.
    loading.services.lookUps = 0;
    PPtr<Object> reference;
    ReadBytes(Pair(0, 0), kReadWriteFromSerializedFile, [&](BinaryReadTransfer& transfer) { transfer.Transfer(reference, "m_Ref"); });
    EXPECT_EQ(loading.services.lookUps, 0);
}

TEST(PPtrTransfer, OwnerLinkIsStoredLikeAReferenceAndReadBackUnresolved)
{
    Holder holder;
    holder.m_Owner.SetUnresolvedInstanceID(-30);
    Bytes bytes = WriteBytes(kNoTransferFlags, [&](BinaryWriteTransfer& transfer) { TransferImmediatePtr<Object>(transfer, holder.m_Owner, "m_Owner"); });
    EXPECT_EQ(bytes, Pair(-30, 0));

    LinkWord read;
    ReadBytes(bytes, kNoTransferFlags, [&](BinaryReadTransfer& transfer) { TransferImmediatePtr<Object>(transfer, read, "m_Owner"); });
    // Going through 32 bits keeps the sign from spreading into a 64-bit word: -30 is 0xFFFFFFE2,
    // and with the mark 0xFFFFFFE3, with the upper half zero.
    EXPECT_EQ(read.word, static_cast<uintptr_t>(static_cast<uint32_t>(-30)) | 1u);

    LinkWord null;
    ReadBytes(Pair(0, 0), kNoTransferFlags, [&](BinaryReadTransfer& transfer) { TransferImmediatePtr<Object>(transfer, null, "m_Owner"); });
    // A null reference must give the plain word 0. Marking it like other ids would give 1, which
    // no longer looks null.
    EXPECT_EQ(null.word, 0u);
}

TEST(PPtrRemapTransfer, StoresAnswersOnlyWhenReadingPPtrs)
{
    // The holder is rebuilt for each mode, since the pass that stores answers changes its ids.
    for (bool readPPtrs : {false, true})
    {
        SCOPED_TRACE(readPPtrs);
        Holder holder;
        holder.m_Single = PPtr<Object>(2);
        holder.m_Collected = {PPtr<Object>(4), PPtr<Object>(0)};
        holder.m_ByReference = {{PPtr<Object>(8), 1}, {PPtr<Object>(6), 2}};
        holder.m_Owner.SetUnresolvedInstanceID(10);

        RecordingFunctor functor;
        PPtrRemapTransfer transfer(kNoTransferFlags, readPPtrs);
        transfer.SetGenerateIDFunctor(&functor);
        holder.Transfer(transfer);

        // One single, two collected, two keys and one owner make six. The null element is counted,
        // and the number is the same in both modes because the functor is asked even when its
        // answer is dropped.
        EXPECT_EQ(functor.calls.size(), 6u);
        int offset = readPPtrs ? 1000 : 0;
        EXPECT_EQ(holder.m_Single.GetInstanceID(), 2 + offset);
        EXPECT_EQ(holder.m_Collected[0].GetInstanceID(), 4 + offset);
        EXPECT_EQ(holder.m_Collected[1].GetInstanceID(), 0 + offset);
        EXPECT_EQ(holder.m_Owner.GetInstanceID(), 10 + offset);
        // Remapped keys are re-inserted, so the map stays ordered and findable.
        std::map<PPtr<Object>, int> expected = {{PPtr<Object>(8 + offset), 1}, {PPtr<Object>(6 + offset), 2}};
        // With answers stored, the keys become 1008 and 1006 and keep their values 1 and 2. The
        // comparison fails if a value moves to the other key.
        EXPECT_EQ(holder.m_ByReference, expected);
        EXPECT_EQ(transfer.GetMetaFlags(), 0u);
    }
}

TEST(PPtrRemapTransfer, MetaFlagsAccumulateFromOuterFieldsInwards)
{
    Holder holder;
    holder.m_Single = PPtr<Object>(2);
    holder.m_Collected = {PPtr<Object>(4)};
    RecordingFunctor functor;
    PPtrRemapTransfer transfer(kNoTransferFlags, false);
    transfer.SetGenerateIDFunctor(&functor);
    transfer.PushMetaFlag(0x10);
    holder.Transfer(transfer);
    transfer.PopMetaFlag();

    // Only the first two calls matter here. The map is empty and the owner is null, so the test
    // leaves open whether further calls follow.
    ASSERT_GE(functor.calls.size(), 2u);
    EXPECT_EQ(functor.calls[0], std::make_pair(2, MetaFlags(0x10)));
    // The collected element carries the outer 0x10 combined with its field's own flag, while the
    // single reference before it carries 0x10 alone.
    EXPECT_EQ(functor.calls[1], std::make_pair(4, MetaFlags(0x10 | kMetaStrongReference)));
    EXPECT_EQ(transfer.GetMetaFlags(), 0u);

    // A flagged single reference: pushed for its own visit only.
    int id = 6;
    // The outer flag has been popped by now, so the functor must see exactly 0x100, with nothing
    // left from the earlier pass.
    transfer.TransferPPtr(id, 0x100);
    EXPECT_EQ(functor.calls.back(), std::make_pair(6, MetaFlags(0x100)));
    EXPECT_EQ(transfer.GetMetaFlags(), 0u);
}

TEST(PPtrRemapTransfer, ImmediateWordKeepsNullAndTagsTheAnswer)
{
    RecordingFunctor functor;
    PPtrRemapTransfer transfer(kNoTransferFlags, true);
    transfer.SetGenerateIDFunctor(&functor);

    uintptr_t tagged = InstanceIDToImmediatePtrWord(-40);
    transfer.TransferImmediatePtr(tagged, kNoMetaFlags);
    // The word is decoded to -40, the functor answers 960, and the answer is marked again, giving
    // 961 rather than a bare 960 that would read as a pointer.
    EXPECT_EQ(tagged, InstanceIDToImmediatePtrWord(960));

    // A functor answering 0 for a word leaves it null, not "id 0 unresolved".
    RemapFunctorTempRemapTable::RemapTable table = {{-40, 0}};
    RemapFunctorTempRemapTable toNull(table);
    // The same transfer continues with another functor, so the next result depends on the table
    // alone.
    transfer.SetGenerateIDFunctor(&toNull);
    uintptr_t word = InstanceIDToImmediatePtrWord(-40);
    transfer.TransferImmediatePtr(word, kNoMetaFlags);
    EXPECT_EQ(word, 0u);
}

TEST(RemapFunctorTempRemapTable, AnswersTheMappedIdOrTheIdUnchanged)
{
    RemapFunctorTempRemapTable::RemapTable table = {{-20, -120}, {-10, -110}, {4, 104}};
    RemapFunctorTempRemapTable functor(table);
    // The unmapped ids lie below, between and above the keys. A search that settled for the next
    // larger key would turn -30 into -120 and 0 into 104, whereas only an exact match may change
    // an id.
    const std::pair<int, int> rows[] = {{-20, -120}, {-10, -110}, {4, 104}, {-30, -30}, {0, 0}, {5, 5}, {100, 100}};
    for (const auto& row : rows)
        EXPECT_EQ(functor.GenerateInstanceID(row.first, 0), row.second) << row.first;
}
} // namespace PPtrTransferTestDetail
