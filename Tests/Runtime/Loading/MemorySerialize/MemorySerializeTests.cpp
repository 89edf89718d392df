// Serializing objects through memory: buffers, copies between objects, the
// clone step and the strong-reference collector, over two small asset classes
// with plain fields, a list and references.
#include <gtest/gtest.h>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Services/LoadingServices.h"
#include "Runtime/Loading/MemorySerialize/ByteBuffer.h"
#include "Runtime/Loading/MemorySerialize/MemorySerialize.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Loading/Support/NullLoadingServices.h"

#include <algorithm>
#include <set>
#include <vector>

namespace MemorySerializeTests
{
// Plain fields, a list, a strong reference, a weak one and a strong list.
class Mesh : public NamedObject
{
    NUVRA_OBJECT_CLASS(Mesh, NamedObject)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    Mesh(MemoryLabel label, ObjectCreationMode mode) : NamedObject(label, mode) {}

    // The same routine writes, reads and, for the collector, reports references. The order of the
    // calls is the stored layout, which the tests below spell out byte by byte: a field added,
    // removed or moved here changes their offsets and the figure of 40 bytes.
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_Value, "m_Value");
        transfer.Transfer(m_Scale, "m_Scale");
        transfer.Transfer(m_Indices, "m_Indices");
        // The flag decides whether the collector follows the reference. It doesn't change the
        // stored form: m_Strong and m_Weak each take 8 bytes.
        transfer.Transfer(m_Strong, "m_Strong", kMetaStrongReference);
        transfer.Transfer(m_Weak, "m_Weak");
        transfer.Transfer(m_StrongList, "m_StrongList", kMetaStrongReference);
    }

    // Only records the call, so a test can tell whether an object was awakened, how often and in
    // which mode.
    void AwakeFromLoad(AwakeFromLoadMode mode) override { m_AwakeModes.push_back(mode); }

    int m_Value = 0;
    float m_Scale = 0.0f;
    std::vector<int> m_Indices;
    PPtr<Object> m_Strong;
    PPtr<Object> m_Weak;
    std::vector<PPtr<Object>> m_StrongList;
    // Left out of Transfer, so a copy doesn't inherit the source's record and shows only its own
    // awakenings.
    std::vector<int> m_AwakeModes;
};

// A class whose stored layout is chosen per instance (as script components'
// is): with m_HasExtra an extra field follows.
class Material : public NamedObject
{
    NUVRA_OBJECT_CLASS(Material, NamedObject)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    Material(MemoryLabel label, ObjectCreationMode mode) : NamedObject(label, mode) {}

    // Two objects of this class may differ in layout, so an equal class ID isn't enough for a copy
    // between them. CopyRefusesOtherClassesAndOtherLayouts depends on this.
    bool HasPerInstanceTypeTree() const override { return true; }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_Value, "m_Value");
        // The flag itself isn't stored. The reading object must already have the writer's setting,
        // or the two sides disagree by the 4 bytes of m_Extra.
        if (m_HasExtra)
            transfer.Transfer(m_Extra, "m_Extra");
    }

    void AwakeFromLoad(AwakeFromLoadMode mode) override { m_AwakeModes.push_back(mode); }

    bool m_HasExtra = false;
    int m_Value = 0;
    int m_Extra = 0;
    std::vector<int> m_AwakeModes;
};

NUVRA_IMPLEMENT_OBJECT_CLASS(Mesh)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Mesh)
NUVRA_IMPLEMENT_OBJECT_CLASS(Material)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Material)

// Serves LoadObject for ids marked as stored, producing a Mesh under the id.
class StoredMeshes : public NullLoadingServices
{
public:
    Object* LoadObject(int instanceID) override
    {
        // Unmarked ids return before the call is recorded, so loads lists only the ids that were
        // served.
        if (stored.count(instanceID) == 0)
            return nullptr;
        loads.push_back(instanceID);
        // The mesh is produced under the requested id but with default fields, so it adds no
        // strong references of its own to a walk.
        return ProduceObject(ClassID::Mesh, instanceID, kMemBaseObject, kCreateObjectDefault);
    }

    std::set<int> stored;
    // Kept in call order with repeats, so an object loaded twice would show up twice.
    std::vector<int> loads;
};

class MemorySerializeTest : public ::testing::Test
{
protected:
    // The registry and event manager come first, then both classes are recorded, and only then
    // does CallRegisterClassCallbacks act on what was recorded. A class added to these tests needs
    // its own Record call before that line.
    void SetUp() override
    {
        InitializeObjectRegistry();
        InitializeEventManager();
        RecordClassCallbacks_Mesh();
        RecordClassCallbacks_Material();
        CallRegisterClassCallbacks();
    }
    void TearDown() override
    {
        // A test may have installed a local object as the services. It is gone by the time this
        // runs, so the pointer is cleared before any cleanup could use it. The rest undoes SetUp
        // in reverse.
        SetLoadingServices(nullptr);
        CallCleanupClassCallbacks();
        CleanupEventManager();
        CleanupObjectRegistry();
    }

    template<class T>
    static T* Make()
    {
        // The cast holds because the class ID comes from T itself. Passing 0 as the id gives each
        // object a distinct one, which the collector tests count on.
        return static_cast<T*>(ProduceObject(T::kClassID, 0, kMemBaseObject, kCreateObjectDefault));
    }

    // Sets everything but m_StrongList, which stays empty. The strong reference points at the mesh
    // itself, so no second object is needed, and the weak one gets its id as a plain number.
    static Mesh* MakeFilledMesh()
    {
        Mesh* mesh = Make<Mesh>();
        // Four different bytes make the byte order visible: stored low byte first they are 04 03
        // 02 01.
        mesh->m_Value = 0x01020304;
        mesh->m_Scale = 2.0f;
        mesh->m_Indices = { 7, 8 };
        mesh->m_Strong = PPtr<Object>(mesh);
        mesh->m_Weak.SetInstanceID(-4000);
        return mesh;
    }
};

std::vector<std::uint8_t> Bytes(const ByteBuffer& buffer)
{
    return std::vector<std::uint8_t>(buffer.Data(), buffer.Data() + buffer.Size());
}

void AppendInt(std::vector<std::uint8_t>& out, std::int32_t value)
{
    // Low byte first. The value goes through an unsigned type so that shifting a negative number
    // is well defined: -4000 is 0xfffff060 and gives 60 f0 ff ff.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
}

TEST_F(MemorySerializeTest, BufferHoldsTheFieldsWithReferencesAsInstanceIDs)
{
    Mesh* mesh = MakeFilledMesh();
    ByteBuffer buffer;
    // Whatever the buffer held before is replaced.
    buffer.Resize(1000);
    LogCapture log;
    ASSERT_TRUE(SerializeObjectToBuffer(*mesh, buffer, kObjectLocalCopy));

    std::vector<std::uint8_t> bytes;
    // The fields of a filled mesh take 40 bytes: value 4, scale 4, list count 4 and two ints 8,
    // two references of 8 each, and 4 for the count of the empty strong list. What remains belongs
    // to the base class.
    size_t nameBytes = buffer.Size() - 40;
    ASSERT_TRUE(nameBytes == 0 || nameBytes == 4) << "the base class writes nothing or an empty name";
    // The base class bytes are taken from the result itself, so the comparison below tests only
    // the fields of Mesh.
    bytes.assign(buffer.Data(), buffer.Data() + nameBytes);
    AppendInt(bytes, 0x01020304);
    // 2.0f is 0x40000000 as a 32-bit float, written low byte first.
    bytes.insert(bytes.end(), { 0x00, 0x00, 0x00, 0x40 });
    // A list is its element count followed by the elements.
    AppendInt(bytes, 2);
    AppendInt(bytes, 7);
    AppendInt(bytes, 8);
    AppendInt(bytes, mesh->GetInstanceID());
    // Each reference is followed by a second word, which is 0 for references written as instance
    // IDs.
    AppendInt(bytes, 0);
    AppendInt(bytes, -4000);
    AppendInt(bytes, 0);
    // Count of the empty strong list, with no elements after it.
    AppendInt(bytes, 0);
    EXPECT_EQ(Bytes(buffer), bytes);
    EXPECT_EQ(buffer.Capacity(), static_cast<std::ptrdiff_t>(buffer.Size()));
    EXPECT_EQ(log.Text(), "");
}

TEST_F(MemorySerializeTest, ObjectWithoutStoredFieldsLeavesAnEmptyBuffer)
{
    // The plain Object routine writes nothing at all.
    class Bare : public Object
    {
    public:
        Bare() : Object(kMemBaseObject, kCreateObjectDefault) {}
    } bare;
    ByteBuffer buffer;
    // Starting with 12 bytes shows that an object which writes nothing still clears the buffer,
    // storage included.
    buffer.Resize(12);
    LogCapture log;
    ASSERT_TRUE(SerializeObjectToBuffer(bare, buffer, kObjectLocalCopy));
    EXPECT_EQ(buffer.Size(), 0u);
    EXPECT_EQ(buffer.Capacity(), 0);
    EXPECT_EQ(log.Text(), "");
}

TEST_F(MemorySerializeTest, DeserializeReadsBackAndStopsAtTheBufferEnd)
{
    Mesh* source = MakeFilledMesh();
    ByteBuffer buffer;
    ASSERT_TRUE(SerializeObjectToBuffer(*source, buffer, kObjectLocalCopy));

    Mesh* copy = Make<Mesh>();
    ASSERT_TRUE(DeserializeObjectFromBuffer(*copy, buffer, kObjectLocalCopy));
    EXPECT_EQ(copy->m_Value, source->m_Value);
    EXPECT_EQ(copy->m_Scale, 2.0f);
    EXPECT_EQ(copy->m_Indices, source->m_Indices);
    EXPECT_EQ(copy->m_Strong.GetInstanceID(), source->GetInstanceID());
    EXPECT_EQ(copy->m_Weak.GetInstanceID(), -4000);

    // Extra bytes after the object are not an error.
    ByteBuffer longer;
    // Reading ends when Transfer has gone through its fields, and the length left over isn't
    // compared with anything.
    longer.Resize(buffer.Size() + 16);
    std::copy(buffer.Data(), buffer.Data() + buffer.Size(), longer.Data());
    LogCapture log;
    EXPECT_TRUE(DeserializeObjectFromBuffer(*copy, longer, kObjectLocalCopy));
    EXPECT_EQ(log.Text(), "");

    // A buffer cut short is.
    ByteBuffer shorter;
    // Six bytes fewer remove the 4-byte count of the strong list and half of the second word of
    // m_Weak.
    shorter.Resize(buffer.Size() - 6);
    std::copy(buffer.Data(), buffer.Data() + shorter.Size(), shorter.Data());
    EXPECT_FALSE(DeserializeObjectFromBuffer(*copy, shorter, kObjectLocalCopy));
    EXPECT_TRUE(log.Contains("Error while reading serialized data."));
}

TEST_F(MemorySerializeTest, EveryTruncatedBufferIsRefused)
{
    Mesh* source = MakeFilledMesh();
    // One entry makes the record 8 bytes longer, so some of the cuts below fall inside a list
    // element and not only between plain fields.
    source->m_StrongList = { PPtr<Object>(source) };
    ByteBuffer full;
    ASSERT_TRUE(SerializeObjectToBuffer(*source, full, kObjectLocalCopy));
    // Starts at 0, the empty buffer, and stops before the full size, which would be read
    // successfully.
    for (size_t length = 0; length < full.Size(); ++length)
    {
        // Exactly length bytes of storage, so a read past them would leave it.
        ByteBuffer cut;
        cut.Resize(length);
        cut.ShrinkToFit();
        std::copy(full.Data(), full.Data() + length, cut.Data());
        // A new target each time keeps values from a longer or shorter attempt out of this one.
        Mesh* copy = Make<Mesh>();
        LogCapture log;
        EXPECT_FALSE(DeserializeObjectFromBuffer(*copy, cut, kObjectLocalCopy)) << length;
        EXPECT_TRUE(log.Contains("Error while reading serialized data.")) << length;
    }
}

TEST_F(MemorySerializeTest, CorruptListCountIsAReadError)
{
    Mesh* source = MakeFilledMesh();
    ByteBuffer buffer;
    ASSERT_TRUE(SerializeObjectToBuffer(*source, buffer, kObjectLocalCopy));
    // The list count sits after the name and the two plain fields.
    size_t countAt = buffer.Size() - 40 + 8;
    // As a count of 4-byte ints this would need about 8 GB. The count has to be refused against
    // the bytes that are left, with the list still empty, before anything is allocated for it.
    std::int32_t huge = 0x7fffffff;
    std::copy(reinterpret_cast<std::uint8_t*>(&huge), reinterpret_cast<std::uint8_t*>(&huge) + 4, buffer.Data() + countAt);

    Mesh* copy = Make<Mesh>();
    LogCapture log;
    EXPECT_FALSE(DeserializeObjectFromBuffer(*copy, buffer, kObjectLocalCopy));
    EXPECT_TRUE(log.Contains("Error while reading serialized data."));
    EXPECT_TRUE(copy->m_Indices.empty());
}

TEST_F(MemorySerializeTest, CopyTakesTheSourceStateAndAwakesTheDestination)
{
    Mesh* source = MakeFilledMesh();
    source->m_StrongList = { PPtr<Object>(source) };
    Mesh* destination = Make<Mesh>();
    LogCapture log;
    ASSERT_TRUE(CopyObjectBySerialization(*source, *destination));
    EXPECT_EQ(destination->m_Value, source->m_Value);
    EXPECT_EQ(destination->m_Indices, source->m_Indices);
    // References are copied as they are, not redirected to the copy.
    EXPECT_EQ(destination->m_Strong.GetInstanceID(), source->GetInstanceID());
    ASSERT_EQ(destination->m_StrongList.size(), 1u);
    EXPECT_EQ(destination->m_StrongList[0].GetInstanceID(), source->GetInstanceID());
    // Exactly one awakening, and in the mode for objects created from code. The source is only
    // read and gets none.
    EXPECT_EQ(destination->m_AwakeModes, std::vector<int> { kAwakeCreatedFromCode });
    EXPECT_TRUE(source->m_AwakeModes.empty());
    EXPECT_EQ(log.Text(), "");
}

TEST_F(MemorySerializeTest, CopyRefusesOtherClassesAndOtherLayouts)
{
    // The copied column is the expected result, and its opposite tells whether the mismatch
    // message must be logged.
    struct Case
    {
        const char* name;
        bool differentClass;
        bool sourceExtra;
        bool destinationExtra;
        bool copied;
    };
    const Case cases[] = {
        { "different classes", true, false, false, false },
        { "per-instance layouts differ", false, true, false, false },
        { "per-instance layouts differ the other way", false, false, true, false },
        { "per-instance layouts equal", false, true, true, true },
    };
    for (const Case& c : cases)
    {
        Material* source = Make<Material>();
        source->m_HasExtra = c.sourceExtra;
        source->m_Value = 11;
        source->m_Extra = 12;
        Object* destination = nullptr;
        Material* destinationMaterial = nullptr;
        Mesh* destinationMesh = nullptr;
        // The object is kept under both its base and its own type. The typed pointer of the other
        // class stays null, which selects the checks at the end of the loop.
        if (c.differentClass)
            destination = destinationMesh = Make<Mesh>();
        else
        {
            destination = destinationMaterial = Make<Material>();
            destinationMaterial->m_HasExtra = c.destinationExtra;
        }

        LogCapture log;
        EXPECT_EQ(CopyObjectBySerialization(*source, *destination), c.copied) << c.name;
        EXPECT_EQ(log.Contains("Source and Destination Types do not match"), !c.copied) << c.name;
        if (destinationMaterial != nullptr)
        {
            // A refused copy must leave the destination as it was made: value 0 and not awakened.
            // The class and layout checks therefore have to come before any field is written.
            EXPECT_EQ(destinationMaterial->m_Value, c.copied ? 11 : 0) << c.name;
            EXPECT_EQ(destinationMaterial->m_AwakeModes.empty(), !c.copied) << c.name;
        }
        if (destinationMesh != nullptr)
        {
            EXPECT_EQ(destinationMesh->m_Value, 0) << c.name;
            EXPECT_TRUE(destinationMesh->m_AwakeModes.empty()) << c.name;
        }
    }
}

TEST_F(MemorySerializeTest, CloneStepCopiesStateAndRedirectsReferencesIntoTheCopies)
{
    Mesh* first = MakeFilledMesh();
    Mesh* second = MakeFilledMesh();
    Mesh* outside = Make<Mesh>();
    // The two sources refer to each other, while the weak reference goes to a mesh that isn't
    // cloned.
    first->m_Strong = PPtr<Object>(second);
    first->m_Weak = PPtr<Object>(outside);
    // 200 ints are 800 bytes, and with the other fields the record reaches into a fourth block.
    // The second object then fits in the first.
    first->m_Indices.assign(200, 3); // more than one 256-byte block
    second->m_Strong = PPtr<Object>(first);
    second->m_Indices = { 1 };

    Mesh* firstCopy = Make<Mesh>();
    Mesh* secondCopy = Make<Mesh>();
    // Each pair maps a source id to the id of its copy. Both pairs must be present before the
    // first CopyState, because first refers to second, whose copy hasn't been filled yet.
    RemapFunctorTempRemapTable::RemapTable table = { { first->GetInstanceID(), firstCopy->GetInstanceID() },
        { second->GetInstanceID(), secondCopy->GetInstanceID() } };
    // Pairs sort by source id, and the test doesn't assume that ids rise in the order of creation.
    std::sort(table.begin(), table.end());

    CloneSerializer serializer(table);
    LogCapture log;
    ASSERT_TRUE(serializer.CopyState(*first, *firstCopy));
    // The second object is shorter: reusing the blocks must not leak the
    // first object's bytes into it.
    ASSERT_TRUE(serializer.CopyState(*second, *secondCopy));
    EXPECT_EQ(log.Text(), "");

    EXPECT_EQ(firstCopy->m_Indices, first->m_Indices);
    EXPECT_EQ(firstCopy->m_Strong.GetInstanceID(), secondCopy->GetInstanceID());
    // An id without an entry in the table passes through unchanged, so the copy shares the outside
    // mesh with its source.
    EXPECT_EQ(firstCopy->m_Weak.GetInstanceID(), outside->GetInstanceID());
    EXPECT_EQ(secondCopy->m_Indices, std::vector<int> { 1 });
    EXPECT_EQ(secondCopy->m_Strong.GetInstanceID(), firstCopy->GetInstanceID());
    // Sources keep their own references.
    EXPECT_EQ(first->m_Strong.GetInstanceID(), second->GetInstanceID());
}

TEST_F(MemorySerializeTest, CollectorFollowsStrongReferencesOnly)
{
    Mesh* root = Make<Mesh>();
    Mesh* strong = Make<Mesh>();
    Mesh* weak = Make<Mesh>();
    Mesh* listed = Make<Mesh>();
    Mesh* reachedThroughWeak = Make<Mesh>();
    root->m_Strong = PPtr<Object>(root); // itself
    root->m_Weak = PPtr<Object>(weak);
    // The same mesh is listed twice. With the self-reference above and the cycle below, this
    // checks that an id already collected isn't walked again, without which the walk would not
    // end.
    root->m_StrongList = { PPtr<Object>(strong), PPtr<Object>(listed), PPtr<Object>(strong) };
    strong->m_Strong = PPtr<Object>(root); // a cycle back
    // Strong, but its holder is reached only through a weak reference, so neither of the two
    // meshes may appear in the result.
    weak->m_Strong = PPtr<Object>(reachedThroughWeak);

    // The collector adds to the set it is given and doesn't clear it, so the 2 must still be there
    // afterwards. The root counts as part of its own result.
    std::set<int> ids = { 2 };
    CollectReferencedObjects(*root, ids);
    EXPECT_EQ(ids, (std::set<int> { 2, root->GetInstanceID(), strong->GetInstanceID(), listed->GetInstanceID() }));
}

TEST_F(MemorySerializeTest, CollectorLoadsStoredObjectsAndSkipsMissingOnes)
{
    StoredMeshes stored;
    stored.stored = { 20, 22 };
    // The services are a local object, installed by address. TearDown removes the pointer again.
    SetLoadingServices(&stored);

    Mesh* root = Make<Mesh>();
    root->m_Strong.SetInstanceID(20);
    root->m_StrongList = { PPtr<Object>(), PPtr<Object>() };
    // LoadObject returns null for 30. The collector must leave that id out of the result and still
    // go on to 22.
    root->m_StrongList[0].SetInstanceID(30); // neither loaded nor stored
    root->m_StrongList[1].SetInstanceID(22);

    std::set<int> ids;
    CollectReferencedObjects(*root, ids);
    EXPECT_EQ(ids, (std::set<int> { 20, 22, root->GetInstanceID() }));
    std::vector<int> loads = stored.loads;
    // The order in which references are visited isn't part of what is tested. Sorting keeps
    // repeats, so a second load of 20 or 22 would still fail.
    std::sort(loads.begin(), loads.end());
    EXPECT_EQ(loads, (std::vector<int> { 20, 22 }));
}

TEST_F(MemorySerializeTest, CollectorWalksLongChainsWithoutDeepRecursion)
{
    // One level of recursion per link would go 100000 calls deep and could exhaust the stack, so
    // pending objects have to be kept elsewhere than in nested calls.
    const int kChain = 100000;
    std::vector<Mesh*> meshes;
    meshes.reserve(kChain);
    for (int i = 0; i < kChain; ++i)
        meshes.push_back(Make<Mesh>());
    // Stops one short, so the last mesh keeps a null reference and ends the chain.
    for (int i = 0; i + 1 < kChain; ++i)
        meshes[i]->m_Strong = PPtr<Object>(meshes[i + 1]);

    std::set<int> ids;
    CollectReferencedObjects(*meshes[0], ids);
    // The count alone shows that no link was dropped, and the next check names the far end of the
    // chain.
    EXPECT_EQ(ids.size(), static_cast<size_t>(kChain));
    EXPECT_EQ(ids.count(meshes.back()->GetInstanceID()), 1u);
}
}
