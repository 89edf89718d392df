// Type trees: the node shapes the builder makes for every field shape, flag
// inheritance, indices and their suppression, byte offsets, layout
// comparison, copy and look-up by dotted path.
#include <gtest/gtest.h>

#include "Runtime/Core/Transfer/MathTransfer.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <map>
#include <string>
#include <vector>

namespace TypeTreeTestDetail
{
    // Builds type trees from small sample records and checks their nodes, both as one printed text
    // and field by field. A record's Transfer routine names its fields to a TypeTreeTransfer,
    // which adds a node for each; Build wraps that in the root node, and BuildShapeTree does so
    // for ShapeRecord, whose fields cover scalars, strings, vectors, maps, references and raw
    // data. The later tests start from that same tree, change or copy nodes they find by path, and
    // compare the results. Nodes hold pointers to their father and to the described data, so a
    // record has to outlive the use of those pointers.
    struct Keyframe
    {
        float time = 0.0f;
        static const char* GetTypeString() { return "Keyframe"; }
        template<class TransferFunction>
        void Transfer(TransferFunction& transfer)
        {
            // Shows up on the node of the vector's element, printed as "data (Keyframe) ...
            // version 2"; the fields inside it print no version.
            transfer.SetVersion(2);
            transfer.Transfer(time, "time");
        }
    };

    // One field of each shape the builder treats differently. The order of the Transfer calls
    // fixes the order and the indices of the nodes, so a change here means a new expected text in
    // the first test.
    struct ShapeRecord
    {
        unsigned int m_Layer = 0;
        std::string m_Name;
        std::vector<Keyframe> m_Curve;
        std::map<std::string, PPtr<Object>> m_Container;
        PPtr<Object> m_GameObject;
        int m_DataSize = 0;

        template<class TransferFunction>
        void Transfer(TransferFunction& transfer)
        {
            transfer.Transfer(m_Layer, "m_Layer");
            transfer.Transfer(m_Name, "m_Name");
            // Applies to the field transferred just before it. The expected text shows the effect:
            // m_Name has flags 0xc000, while the map's string key, which has no such call after
            // it, has 0x8000.
            transfer.Align();
            transfer.Transfer(m_Curve, "m_Curve");
            transfer.Transfer(m_Container, "m_Container");
            transfer.Transfer(m_GameObject, "m_GameObject");
            transfer.TransferTypelessDataSize(m_DataSize, "m_DataSize");
            // m_DataSize is 0 in these tests, so the null buffer stands for no bytes. The size
            // call comes first and alone supplies the name of the node.
            transfer.TransferTypelessDataBytes(m_DataSize, nullptr);
        }
    };

    // Opens the root node, lets the body add the fields below it and closes it again. The body has
    // to close each node it opens, or the last expectation finds a node still active. Without an
    // object the range is null and 0 bytes long, for tests that do not look at byte offsets.
    template<class Body>
    void Build(TypeTree& tree, TransferFlags flags, Body&& body, void* object = nullptr, int objectSize = 0, MetaFlags rootFlags = 0)
    {
        TypeTreeTransfer transfer(tree, flags, object, objectSize);
        transfer.OpenNode("Base", "ShapeRecord", object, rootFlags);
        body(transfer);
        transfer.CloseNode();
        EXPECT_EQ(transfer.GetActiveNode(), nullptr);
    }

    // Distance in bytes from the start of the record. The field must be a member of that same
    // record, or the subtraction means nothing.
    template<class Field>
    int OffsetIn(const ShapeRecord& record, const Field& field)
    {
        return static_cast<int>(reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&record));
    }

    // Passes the record's address and size, which give the builder the range in which byte offsets
    // count. The tree is returned by value, yet its children must name the caller's tree as their
    // father; the test of linked fathers checks this.
    TypeTree BuildShapeTree(ShapeRecord& record, TransferFlags flags = kNoTransferFlags)
    {
        TypeTree tree;
        Build(tree, flags, [&](TypeTreeTransfer& transfer) { record.Transfer(transfer); }, &record, static_cast<int>(sizeof(record)));
        return tree;
    }
}

namespace TypeTreeTestDetail
{

TEST(TypeTreeTransfer, BuildsTheNodeShapeOfEveryFieldShape)
{
    ShapeRecord record;
    TypeTree tree = BuildShapeTree(record);
    // Indices count the nodes depth first from 0. A size is the sum of the children's sizes, as in
    // 4 + 4 = 8 for a reference, and becomes -1 as soon as a part has variable length: the pair is
    // -1 because of its string key, although its second half is 8. The 0x8000 flag climbs from a
    // node with 0x4000 to its ancestors, here from the key's Array through first, data, Array and
    // m_Container up to Base.
    const char* expected =
        "Base (ShapeRecord) size -1 index 0 flags 0x8000\n"
        "  m_Layer (unsigned int) size 4 index 1 flags 0x0\n"
        "  m_Name (string) size -1 index 2 flags 0xc000\n"
        "    Array (Array) size -1 index 3 array flags 0x4000\n"
        "      size (int) size 4 index 4 flags 0x0\n"
        "      data (char) size 1 index 5 flags 0x0\n"
        "  m_Curve (vector) size -1 index 6 flags 0x0\n"
        "    Array (Array) size -1 index 7 array flags 0x0\n"
        "      size (int) size 4 index 8 flags 0x0\n"
        "      data (Keyframe) size 4 index 9 version 2 flags 0x0\n"
        "        time (float) size 4 index 10 flags 0x0\n"
        "  m_Container (map) size -1 index 11 flags 0x8000\n"
        "    Array (Array) size -1 index 12 array flags 0x8000\n"
        "      size (int) size 4 index 13 flags 0x0\n"
        "      data (pair) size -1 index 14 flags 0x8000\n"
        "        first (string) size -1 index 15 flags 0x8000\n"
        "          Array (Array) size -1 index 16 array flags 0x4000\n"
        "            size (int) size 4 index 17 flags 0x0\n"
        "            data (char) size 1 index 18 flags 0x0\n"
        "        second (PPtr<Object>) size 8 index 19 flags 0x0\n"
        "          m_FileID (int) size 4 index 20 flags 0x1\n"
        "          m_PathID (int) size 4 index 21 flags 0x1\n"
        "  m_GameObject (PPtr<Object>) size 8 index 22 flags 0x0\n"
        "    m_FileID (int) size 4 index 23 flags 0x1\n"
        "    m_PathID (int) size 4 index 24 flags 0x1\n"
        "  m_DataSize (TypelessData) size -1 index 25 array flags 0x4000\n"
        "    size (int) size 4 index 26 flags 0x0\n"
        "    data (UInt8) size 1 index 27 flags 0x0\n";
    EXPECT_EQ(TypeTreeToString(tree), expected);
}

TEST(TypeTreeTransfer, ByteOffsetsInsideTheObjectOnlyAndFathersLinked)
{
    ShapeRecord record;
    TypeTree tree = BuildShapeTree(record);
    EXPECT_EQ(tree.m_ByteOffset, 0);
    EXPECT_EQ(FindTypeTreeNodeByPath(tree, "m_Layer")->m_ByteOffset, OffsetIn(record, record.m_Layer));
    // m_FileID is the first value inside the reference, so it shares the offset of the whole
    // field.
    EXPECT_EQ(FindTypeTreeNodeByPath(tree, "m_GameObject.m_FileID")->m_ByteOffset, OffsetIn(record, record.m_GameObject));
    // The element described for an array is a temporary outside the object.
    EXPECT_EQ(FindTypeTreeNodeByPath(tree, "m_Curve.Array.data")->m_ByteOffset, -1);
    // The Array level has no address of its own in the record either, so it gets -1 just as its
    // element does.
    EXPECT_EQ(FindTypeTreeNodeByPath(tree, "m_Curve.Array")->m_ByteOffset, -1);

    const TypeTree* data = FindTypeTreeNodeByPath(tree, "m_Name.Array.data");
    ASSERT_NE(data, nullptr);
    // Three steps up: from data to Array, to m_Name, to the root. Comparing with the address of
    // the local tree proves that the links do not point at a tree that was left behind by a copy.
    EXPECT_EQ(data->m_Father->m_Father->m_Father, &tree);
    EXPECT_EQ(tree.m_Father, nullptr);
}

// With no children the sum of sizes is 0. It must not become -1, which marks a variable length.
TEST(TypeTreeTransfer, EmptyClassIsABaseNodeOfSizeZero)
{
    TypeTree tree;
    Build(tree, kNoTransferFlags, [](TypeTreeTransfer&) {});
    EXPECT_EQ(tree.m_Name, "Base");
    EXPECT_EQ(tree.m_Type, "ShapeRecord");
    EXPECT_EQ(tree.m_ByteSize, 0);
    EXPECT_TRUE(tree.m_Children.empty());
}

TEST(TypeTreeTransfer, RootKeepsItsAlignFlagButChildrenNeverInheritIt)
{
    TypeTree tree;
    int value = 0;
    // The root gets two flags: 0x1, which is handed down, and the any-child-aligns flag, which is
    // not. The child asks for 0x10 and so ends with 0x10 | 0x1 = 0x11.
    Build(tree, kNoTransferFlags, [&](TypeTreeTransfer& transfer) { transfer.Transfer(value, "m_Value", 0x10); }, nullptr, 0,
        kMetaAnyChildAligns | 0x1);
    EXPECT_EQ(tree.m_MetaFlag, MetaFlags(kMetaAnyChildAligns | 0x1));
    EXPECT_EQ(tree.m_Children.front().m_MetaFlag, MetaFlags(0x11));
    EXPECT_EQ(tree.m_ByteSize, 4);
}

TEST(TypeTreeTransfer, IgnoredIndicesAreSuppressedOnlyWithTheTransferFlag)
{
    struct Ignored
    {
        int before = 0;
        std::vector<int> ignored;
        int after = 0;
    };
    // Unsuppressed, the nodes count Base 0, before 1, ignored 2, Array 3, size 4, data 5, after 6.
    // Suppressed nodes get -1 and use up no number, so after moves from 6 to 2.
    for (bool suppress : {false, true})
    {
        SCOPED_TRACE(suppress);
        Ignored record;
        TypeTree tree;
        Build(tree, suppress ? kTypeTreeSuppressIgnoredIndices : kNoTransferFlags, [&](TypeTreeTransfer& transfer) {
            transfer.Transfer(record.before, "before");
            transfer.Transfer(record.ignored, "ignored", kMetaIgnoredIndex);
            transfer.Transfer(record.after, "after");
        });
        const TypeTree* ignored = FindTypeTreeNodeByPath(tree, "ignored");
        const TypeTree* element = FindTypeTreeNodeByPath(tree, "ignored.Array.data");
        EXPECT_EQ(ignored->m_Index, suppress ? -1 : 2);
        EXPECT_EQ(element->m_Index, suppress ? -1 : 5);
        // The element inherits the flag from the field in both runs; the transfer flag decides
        // just what happens to the index.
        EXPECT_NE(element->m_MetaFlag & kMetaIgnoredIndex, 0u);
        EXPECT_EQ(FindTypeTreeNodeByPath(tree, "after")->m_Index, suppress ? 2 : 6);
    }
}

TEST(TypeTreeTransfer, AlignWithNothingOpenOrNoChildDoesNothing)
{
    TypeTree tree;
    TypeTreeTransfer transfer(tree, kNoTransferFlags, nullptr, 0);
    // No node is open yet, so there is no last child to mark. The second call below has an open
    // node but still no child, and must not mark the open node instead.
    transfer.AlignNode();
    transfer.OpenNode("Base", "X", nullptr, 0);
    transfer.AlignNode();
    EXPECT_EQ(tree.m_MetaFlag, 0u);
    transfer.CloseNode();
    EXPECT_EQ(transfer.GetActiveNode(), nullptr);
}

TEST(TypeTree, IsEqualComparesLayoutNotPlacement)
{
    ShapeRecord a, b;
    TypeTree treeA = BuildShapeTree(a);
    // The different transfer flag must make no difference: no field of the record asks for an
    // ignored index.
    TypeTree treeB = BuildShapeTree(b, kTypeTreeSuppressIgnoredIndices);
    // Different objects: different data pointers; shift indices and offsets too.
    FindTypeTreeNodeByPath(treeB, "m_Layer")->m_Index = 40;
    FindTypeTreeNodeByPath(treeB, "m_Layer")->m_ByteOffset = 12;
    FindTypeTreeNodeByPath(treeB, "m_Layer")->m_MetaFlag |= 0x10;
    // Even the array mark is left out of the comparison, as are the index, the byte offset and the
    // 0x10 flag changed above.
    FindTypeTreeNodeByPath(treeB, "m_Name.Array")->m_IsArray = 0;
    EXPECT_TRUE(TypeTree::IsEqual(treeA, treeB));

    struct Change
    {
        const char* what;
        void (*apply)(TypeTree&);
    };
    // Each entry makes one change that must break equality. Flags count in part: the alignment
    // flag is compared, while 0x10 in the test's first half was not. The lambdas capture nothing,
    // which lets them convert to the plain function pointer in Change.
    const Change changes[] = {
        {"version", [](TypeTree& t) { FindTypeTreeNodeByPath(t, "m_Curve.Array.data")->m_Version = 3; }},
        {"alignment", [](TypeTree& t) { FindTypeTreeNodeByPath(t, "m_Layer")->m_MetaFlag |= kMetaAlignBytes; }},
        {"byte size", [](TypeTree& t) { FindTypeTreeNodeByPath(t, "m_Layer")->m_ByteSize = 8; }},
        {"name", [](TypeTree& t) { FindTypeTreeNodeByPath(t, "m_Layer")->m_Name = "m_layer"; }},
        {"type", [](TypeTree& t) { FindTypeTreeNodeByPath(t, "m_Layer")->m_Type = "int"; }},
        {"child count", [](TypeTree& t) { FindTypeTreeNodeByPath(t, "m_GameObject")->m_Children.pop_back(); }},
    };
    for (const Change& change : changes)
    {
        SCOPED_TRACE(change.what);
        // A fresh copy for each entry, so that changes do not add up and one cannot hide that
        // another has no effect.
        TypeTree changed = treeA;
        change.apply(changed);
        EXPECT_FALSE(TypeTree::IsEqual(treeA, changed));
        // Compared in both orders, since the pair with a missing child could pass a walk that
        // follows just the shorter list.
        EXPECT_FALSE(TypeTree::IsEqual(changed, treeA));
    }
}

TEST(TypeTree, CopyIntoANodeOfALargerTreeKeepsItsFatherAndRefathersChildren)
{
    ShapeRecord record;
    TypeTree source = BuildShapeTree(record);
    TypeTree target = BuildShapeTree(record);
    TypeTree* node = FindTypeTreeNodeByPath(target, "m_Curve");
    // Placement belongs to the node's position in its tree, not to the copied content. Father,
    // offset and data pointer are therefore noted before the assignment and must survive it, while
    // name, type and children are replaced.
    int offset = node->m_ByteOffset;
    void* pointer = node->m_DirectPtr;

    *node = *FindTypeTreeNodeByPath(source, "m_Container");
    EXPECT_EQ(node->m_Father, &target);
    EXPECT_EQ(node->m_ByteOffset, offset);
    EXPECT_EQ(node->m_DirectPtr, pointer);
    EXPECT_EQ(node->m_Name, "m_Container");
    EXPECT_TRUE(TypeTree::IsEqual(*node, *FindTypeTreeNodeByPath(source, "m_Container")));
    const TypeTree* pair = FindTypeTreeNodeByPath(*node, "Array.data");
    ASSERT_NE(pair, nullptr);
    // The copied children have to hang below the target node: pair's father is the new Array, and
    // that one's father is node. A link into source would dangle once source is gone.
    EXPECT_EQ(pair->m_Father->m_Father, node);

    // Copying a smaller tree over a larger one drops the surplus children.
    *node = *FindTypeTreeNodeByPath(source, "m_Layer");
    EXPECT_TRUE(node->m_Children.empty());

    // A node may take a copy of its own ancestor.
    TypeTree* deep = FindTypeTreeNodeByPath(source, "m_Name.Array");
    // The source of this copy contains its target. The assignment has to finish reading father
    // before it replaces the children of deep, since they are part of what is being copied.
    TypeTree* father = deep->m_Father;
    *deep = *father;
    EXPECT_EQ(deep->m_Name, "m_Name");
    EXPECT_EQ(deep->m_Father, father);
    // The old Array node is now a copy of m_Name, so the path to the characters starts again below
    // it.
    EXPECT_NE(FindTypeTreeNodeByPath(*deep, "Array.data"), nullptr);
}

TEST(TypeTree, FindByPathMatchesWholeComponentsExactly)
{
    ShapeRecord record;
    TypeTree tree = BuildShapeTree(record);
    TypeTree& unnamed = tree.AddChild();
    unnamed.m_Name = "";
    unnamed.AddChild().m_Name = "inner";

    struct Row
    {
        const char* path;
        const char* expectedName; // null: no match
        const char* expectedFather;
    };
    // Matching is by whole component and exact case: m_Nam is a mere prefix of m_Name, and array
    // differs from Array in one letter.
    const Row rows[] = {
        {"m_Name.Array", "Array", "m_Name"},
        {"m_Name.array", nullptr, nullptr},
        {"m_Nam", nullptr, nullptr},
        {"m_Name.Array.data", "data", "Array"},
        {"Base", nullptr, nullptr}, // the node's own name is not part of the path
        {".inner", "inner", ""},
        {"m_Name..Array", nullptr, nullptr},
        {"m_Layer.", nullptr, nullptr},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.path);
        const TypeTree* found = FindTypeTreeNodeByPath(static_cast<const TypeTree&>(tree), row.path);
        if (row.expectedName == nullptr)
        {
            EXPECT_EQ(found, nullptr);
            // Leaves before the checks below, which dereference the result.
            continue;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->m_Name, row.expectedName);
        EXPECT_EQ(found->m_Father->m_Name, row.expectedFather);
    }
}

// An object whose stored form is one int and one reference.
class SerializedThing : public Object
{
public:
    SerializedThing() : Object(kMemBaseObject, kCreateObjectDefault) {}
    static const char* GetClassStringStatic() { return "SerializedThing"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        // The base class adds no node of its own here: the expected tree begins with m_Count
        // directly below Base.
        Object::Transfer(transfer);
        transfer.Transfer(m_Count, "m_Count");
        transfer.Transfer(m_Other, "m_Other");
    }
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    int m_Count = 3;
    PPtr<Object> m_Other;
};
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(SerializedThing)

TEST(GenerateTypeTree, ResetsTheTreeAndWrapsTheRoutineInBase)
{
    TypeTreeTestDetail::SerializedThing thing;
    TypeTree tree;
    // Leftovers from an earlier use. Neither the stale child nor version 5 may appear in the text
    // compared below, so the tree has to be cleared before it is filled.
    tree.AddChild().m_Name = "stale";
    tree.m_Version = 5;
    GenerateTypeTree(thing, tree, kNoTransferFlags);
    // Size 12 is 4 for the int plus 8 for the reference. The root's type name is the object's
    // class name.
    EXPECT_EQ(TypeTreeToString(tree),
        "Base (SerializedThing) size 12 index 0 flags 0x0\n"
        "  m_Count (int) size 4 index 1 flags 0x0\n"
        "  m_Other (PPtr<Object>) size 8 index 2 flags 0x0\n"
        "    m_FileID (int) size 4 index 3 flags 0x1\n"
        "    m_PathID (int) size 4 index 4 flags 0x1\n");
}

TEST(MathTransfer, MatrixNodesAreNamedRowByRow)
{
    Matrix4x4f matrix;
    TypeTree tree;
    TypeTreeTransfer transfer(tree, kNoTransferFlags, nullptr, 0);
    // No node was opened first, so the matrix becomes the root itself and its elements the root's
    // children, 16 floats of 4 bytes = 64.
    transfer.Transfer(matrix, "m_Matrix");
    ASSERT_EQ(tree.m_Children.size(), 16u);
    EXPECT_EQ(tree.m_ByteSize, 64);
    EXPECT_EQ(tree.m_Children.front().m_Name, "e00");
    EXPECT_EQ(std::next(tree.m_Children.begin())->m_Name, "e01");
    EXPECT_EQ(std::next(tree.m_Children.begin(), 4)->m_Name, "e10");
    // The fifth node must point at the element in row 1, column 0. This ties name to data, so that
    // a mix-up of rows and columns fails even if the names are in order.
    EXPECT_EQ(std::next(tree.m_Children.begin(), 4)->m_DirectPtr, &matrix.Get(1, 0));
}
} // namespace TypeTreeTestDetail
