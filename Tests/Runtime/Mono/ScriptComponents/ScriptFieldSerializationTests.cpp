// Script fields in the real managed runtime: which fields a script stores and
// in what order, their stored bytes (checked against hand-made bytes), copies
// through the stored form, arrays and lists, embedded classes and the
// embedding limit, references and their classes, the remap pass, the
// serialization callbacks, hostile counts, and reads with collections in
// between.
#include "Runtime/Bindings/ObjectCloning.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/IMGUI/TextModule.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptFieldSerialization.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Core/Transfer/TransferTestSupport.h"
#include "Tests/Runtime/Mono/Support/MonoTestRuntime.h"
#include "Tests/Runtime/Mono/Support/ScriptComponentTestSetup.h"

#include <gtest/gtest.h>

#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>
#include <mono/metadata/mono-gc.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

using namespace TransferTestSupport;

namespace ScriptFieldSerializationTestsDetail
{
    // Fixes the managed namespace in one place, so the tests name their script classes by bare
    // name. It resolves the class alone; making an instance is left to the caller, and the cache
    // tests use the class with no component around it.
    MonoClass* FieldTestClass(const char* name) { return GetMonoManager().FindClass(name, "NuvraFieldTests"); }

    // Writes and reads go straight to TransferScriptFields with the managed instance and its
    // class, so their bytes start at the script's first stored field. Type trees are generated
    // from the whole component instead and begin with the component's own nodes, which
    // ScriptFieldNames has to skip.
    class ScriptFieldTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // A fatal failure here leaves SetUp before the preparation step, and gtest then skips
            // the test body, so no test touches managed classes without a started runtime.
            ASSERT_TRUE(MonoTestRuntime::Get().Started());
            PrepareScriptComponentTests();
        }

        // The class name also names the game object. The Transform is not decoration: several
        // tests look it up and expect its instance id among the references. A missing instance is
        // reported with EXPECT because ASSERT cannot be used in a function that returns a value.
        MonoBehaviour* NewScript(const char* className)
        {
            GameObject* gameObject = SceneBuilding::NewGameObject(className, false);
            SceneBuilding::Attach<Transform>(*gameObject);
            MonoBehaviour* behaviour = SceneBuilding::Attach<MonoBehaviour>(*gameObject);
            CreateScriptInstance(*behaviour, FieldTestClass(className));
            EXPECT_NE(behaviour->GetInstance(), nullptr) << className;
            return behaviour;
        }

        // Finds the method by name and parameter count, so an overload is picked through count.
        // For value type parameters, each entry of arguments is the address of the value and must
        // stay valid during the call. A managed exception is caught in the local variable and
        // fails the test instead of passing through native code.
        static MonoObject* Invoke(MonoBehaviour& behaviour, const char* method, void** arguments = nullptr, int count = 0)
        {
            MonoMethod* found = mono_class_get_method_from_name(behaviour.GetClass(), method, count);
            EXPECT_NE(found, nullptr) << method;
            MonoObject* exception = nullptr;
            MonoObject* result = mono_runtime_invoke(found, behaviour.GetInstance(), arguments, &exception);
            EXPECT_EQ(exception, nullptr) << method;
            return result;
        }

        // Asks the script itself for a text of its state, which gives the tests a view of the
        // fields that does not pass through the transfer code they are checking.
        static std::string Describe(MonoBehaviour& behaviour)
        {
            std::string out;
            ManagedStringToStdString(out, reinterpret_cast<MonoString*>(Invoke(behaviour, "Describe")));
            return out;
        }

        // Runs a binary write over the script's fields alone. Writing is not a pure observation:
        // it can run the script's serialization callback, as the Callbacks test counts.
        static Bytes WriteFields(MonoBehaviour& behaviour, TransferFlags flags = kNoTransferFlags)
        {
            return WriteBytes(flags, [&](BinaryWriteTransfer& transfer) {
                TransferScriptFields(transfer, behaviour.GetInstance(), behaviour.GetClass(), nullptr);
            });
        }

        // Reads the bytes into the instance the behaviour already has, so fields keep what they
        // held before unless the read replaces it. The result carries the error state and the
        // number of bytes consumed, which tests compare with the input size to catch a read that
        // stops short or runs over.
        static ReadResult ReadFields(MonoBehaviour& behaviour, const Bytes& bytes, bool collect = false)
        {
            return ReadBytes(bytes, kNoTransferFlags, [&](BinaryReadTransfer& transfer) {
                // The collection runs once the reader exists but before the first field is
                // transferred. The instance is fetched from the behaviour after it, so the pointer
                // handed on is the current one even if the collector moved the object.
                if (collect)
                    mono_gc_collect(mono_gc_max_generation());
                TransferScriptFields(transfer, behaviour.GetInstance(), behaviour.GetClass(), nullptr);
            });
        }

        // Valid for fields of reference type, where Mono copies one object pointer into the
        // variable. An integer or struct field would write its own bytes there, which is why the
        // callback counters are read by a separate lambda into an int32_t.
        static MonoObject* FieldObject(MonoBehaviour& behaviour, const char* name)
        {
            MonoClassField* field = mono_class_get_field_from_name(behaviour.GetClass(), name);
            EXPECT_NE(field, nullptr) << name;
            MonoObject* value = nullptr;
            mono_field_get_value(behaviour.GetInstance(), field, &value);
            return value;
        }

        // For a reference field Mono takes the object pointer itself as the value, not the address
        // of a variable holding it, so passing nullptr clears the field.
        static void SetFieldObject(MonoBehaviour& behaviour, const char* name, MonoObject* value)
        {
            mono_field_set_value(behaviour.GetInstance(), mono_class_get_field_from_name(behaviour.GetClass(), name), value);
        }

        // Generating the tree can change the script: the embedding test relies on it to create the
        // objects of a null chain. Take the tree before or after other observations with that in
        // mind.
        static TypeTree TreeOf(MonoBehaviour& behaviour)
        {
            TypeTree tree;
            GenerateTypeTree(behaviour, tree, kNoTransferFlags);
            return tree;
        }

        // Names of the root's children after the component's own fields.
        static std::vector<std::string> ScriptFieldNames(const TypeTree& tree)
        {
            std::vector<std::string> names;
            bool afterName = false;
            for (const TypeTree& child : tree.m_Children)
            {
                // The test comes before the update of afterName, so m_Name itself is left out.
                // With children m_Name, flag, small the result is flag, small. If m_Name were
                // missing the result would be empty.
                if (afterName)
                    names.emplace_back(child.m_Name.c_str());
                afterName = afterName || child.m_Name == "m_Name";
            }
            return names;
        }

        // Returns -1 for a null array, which keeps it distinct from an empty one of length 0.
        // Tests that accept either compare with LE 0.
        static int MonoArrayLength(MonoObject* array)
        {
            return array != nullptr ? static_cast<int>(mono_array_length(reinterpret_cast<MonoArray*>(array))) : -1;
        }
    };

    TEST_F(ScriptFieldTest, StoresTheSelectedFieldsInDeclarationOrder)
    {
        // Opened before the script is created, so the enum message is caught whether it is logged
        // during creation or while the tree is generated.
        LogCapture log;
        MonoBehaviour* behaviour = NewScript("AllShapes");
        // The field longEnum is absent from this list because its enum type is refused, and the
        // log check below looks for the message that says so. The lists are compared whole, so a
        // wrong order, an extra field or a lost one fails.
        const std::vector<std::string> expected = { "flag", "small", "number", "ratio", "precise", "text", "v2",
            "position", "v4", "rotation", "matrix", "tint", "packed", "intEnum", "byteEnum", "hidden", "inner", "pair",
            "self", "target", "ints", "intList", "bools", "strings", "stringList", "inners", "pairs", "objects",
            "transforms" };
        EXPECT_EQ(ScriptFieldNames(TreeOf(*behaviour)), expected);
        EXPECT_TRUE(log.Contains("Unsupported enum type 'NuvraFieldTests.LongEnum' used for field 'longEnum' in class 'AllShapes'"));
    }

    TEST_F(ScriptFieldTest, LongEnumMessageComesOncePerKindWhenTheCacheIsBuilt)
    {
        MonoBehaviour* behaviour = NewScript("AllShapes");
        // A cache of the test's own, apart from the one the script above may use, so its queues
        // are still to be built when they are requested below. The test owns this cache and
        // releases it at the end.
        MonoScriptCache* cache = MonoScriptCache::Build(FieldTestClass("AllShapes"), nullptr);
        // The capture starts after the script and the cache exist, so messages logged while making
        // them are not counted, just those that the two queue requests cause.
        LogCapture log;
        ASSERT_NE(GetScriptFieldQueue(cache, { kScriptFieldKindRead, 0 }), nullptr);
        GetScriptFieldQueue(cache, { kScriptFieldKindRemap, 1 });
        const std::string text = log.Text();
        size_t count = 0;
        // Each search resumes one character past the previous hit, so every occurrence is counted
        // once and the loop ends when none is left.
        for (size_t at = text.find("Unsupported enum type"); at != std::string::npos; at = text.find("Unsupported enum type", at + 1))
            ++count;
        // There are two requests above but more messages than that, since the message follows the
        // kinds that are built and not the requests made.
        EXPECT_EQ(count, 4u);
        cache->Release();
        (void)behaviour;
    }

    TEST_F(ScriptFieldTest, BaseClassFieldsComeFirstAndPrivateOnesOnlyWhereTheClassAsksForThem)
    {
        // Comparing the whole list also proves the negative half of the title: a private field
        // stored for a class that did not ask would appear as an additional name.
        const std::vector<std::string> expected = { "baseField", "middlePrivate", "derivedField" };
        EXPECT_EQ(ScriptFieldNames(TreeOf(*NewScript("DerivedScript"))), expected);
    }

    TEST_F(ScriptFieldTest, StoredBytesMatchTheStreamForms)
    {
        MonoBehaviour* behaviour = NewScript("Golden");
        Invoke(*behaviour, "Fill");
        Bytes expected = { 1, 0, 0, 0, 4, 3, 2, 1 };
        // Held column by column, stored row by row.
        for (int value : { 0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15 })
            AppendFloat(expected, static_cast<float>(value));
        // The tail is the string: a 32-bit count of 2, stored low byte first as 2, 0, 0, 0, then a
        // and b, then two zero bytes that fill up to a multiple of four. The complete form is 8 +
        // 64 + 4 + 8 = 84 bytes.
        for (int byte : { 1, 2, 3, 4, 2, 0, 0, 0, int('a'), int('b'), 0, 0 })
            expected.push_back(static_cast<uint8_t>(byte));
        EXPECT_EQ(WriteFields(*behaviour), expected);

        MonoBehaviour* copy = NewScript("Golden");
        // The copy is filled from the hand-made bytes, not from what the writer produced, so a
        // mistake shared by writer and reader cannot cancel out. Writing the copy again then shows
        // that the values arrived.
        ReadResult result = ReadFields(*copy, expected);
        EXPECT_FALSE(result.error);
        EXPECT_EQ(result.consumed, expected.size());
        EXPECT_EQ(WriteFields(*copy), expected);
    }

    TEST_F(ScriptFieldTest, EngineStructsAreStoredAsTheirFloatsAndMaskBits)
    {
        MonoBehaviour* behaviour = NewScript("EngineStructs");
        Invoke(*behaviour, "Fill");
        Bytes expected;
        // The first four floats are the area, the next three the centre of the box and the last
        // three its extent, stored with no count or padding between them.
        for (int value : { 1, 2, 3, 4, 1, 2, 3, 1, 2, 3 })
            AppendFloat(expected, static_cast<float>(value));
        AppendInt32(expected, 0x55);
        // This is the element count of areas. One rectangle follows, 5 to 8, so the whole form is
        // 40 + 4 + 4 + 16 = 64 bytes.
        AppendInt32(expected, 1);
        for (int value : { 5, 6, 7, 8 })
            AppendFloat(expected, static_cast<float>(value));
        EXPECT_EQ(WriteFields(*behaviour), expected);
        MonoBehaviour* copy = NewScript("EngineStructs");
        ReadResult result = ReadFields(*copy, expected);
        EXPECT_FALSE(result.error);
        EXPECT_EQ(WriteFields(*copy), expected);

        TypeTree tree = TreeOf(*behaviour);
        struct Expected
        {
            const char* path;
            const char* type;
            int version;
        };
        // Whole structs and their parts are both listed because versions belong to the node: Rectf
        // and BitField have version 2 while the height and the bits inside them have version 1.
        // The last path shows that an array element gets the same node as a single field.
        for (const Expected& entry : { Expected { "area", "Rectf", 2 }, Expected { "area.height", "float", 1 },
                 Expected { "box", "AABB", 1 }, Expected { "box.m_Extent", "Vector3f", 1 }, Expected { "mask", "BitField", 2 },
                 Expected { "mask.m_Bits", "unsigned int", 1 }, Expected { "areas.Array.data", "Rectf", 2 } })
        {
            const TypeTree* node = FindTypeTreeNodeByPath(tree, entry.path);
            ASSERT_NE(node, nullptr) << entry.path;
            EXPECT_EQ(node->m_Type, entry.type) << entry.path;
            EXPECT_EQ(node->m_Version, entry.version) << entry.path;
        }
    }

    TEST_F(ScriptFieldTest, StoredStringEndsAtItsFirstNulAndBadUtf8ReadsEmpty)
    {
        MonoBehaviour* behaviour = NewScript("Golden");
        // Fill has not been called, so the text, which is the last field, is stored as a bare
        // count of zero. Cutting those four bytes off leaves a prefix to which each case below
        // appends its own string.
        Bytes stored = WriteFields(*behaviour);
        stored.resize(stored.size() - 4);  // the empty string's count
        Bytes withNul = stored;
        // The count covers five bytes: a, b, a zero byte, c and d. Three more zeros pad them to
        // eight. The reader has to consume the full stored length although the field keeps just
        // "ab"; otherwise any field after such a string would be read from the wrong offset.
        AppendInt32(withNul, 5);
        for (int byte : { int('a'), int('b'), 0, int('c'), int('d'), 0, 0, 0 })
            withNul.push_back(static_cast<uint8_t>(byte));
        ReadResult result = ReadFields(*behaviour, withNul);
        EXPECT_EQ(result.consumed, withNul.size());
        std::string text;
        ManagedStringToStdString(text, reinterpret_cast<MonoString*>(FieldObject(*behaviour, "text")));
        EXPECT_EQ(text, "ab");

        Bytes badUtf8 = stored;
        AppendInt32(badUtf8, 2);
        // 0xC3 opens a two-byte UTF-8 sequence, and 0x28 is not a continuation byte, so the pair
        // is malformed. The field held "ab" from the read before, which makes the empty result
        // proof that it was overwritten and not just left alone.
        for (int byte : { 0xC3, 0x28, 0, 0 })
            badUtf8.push_back(static_cast<uint8_t>(byte));
        ReadFields(*behaviour, badUtf8);
        ManagedStringToStdString(text, reinterpret_cast<MonoString*>(FieldObject(*behaviour, "text")));
        EXPECT_EQ(text, "");
    }

    TEST_F(ScriptFieldTest, EveryShapeSurvivesACopyThroughItsStoredForm)
    {
        MonoBehaviour* source = NewScript("AllShapes");
        Invoke(*source, "Fill");
        MonoBehaviour* copy = NewScript("AllShapes");
        const Bytes bytes = WriteFields(*source);
        ReadResult result = ReadFields(*copy, bytes);
        EXPECT_FALSE(result.error);
        EXPECT_EQ(result.consumed, bytes.size());

        // Null elements of a string array come back empty (the write already
        // gave null embedded elements new instances); the unstored fields
        // keep their defaults.
        std::string expected = Describe(*source);
        // ASSERT_NE inside this lambda returns from the lambda and not from the test. If a pattern
        // is not found the test goes on with the text unchanged, after reporting which pattern was
        // missing.
        auto replace = [&](const std::string& from, const std::string& to) {
            const size_t at = expected.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            expected.replace(at, from.size(), to);
        };
        replace("['a',null,'ccc']", "['a','','ccc']");
        replace("5,6,7,8,9,Q|set", "0,0,0,0,0,P|null");
        EXPECT_EQ(Describe(*copy), expected);
        // Both fields hold the same managed object: a plain read resolves the stored id to the
        // wrapper in use and does not redirect it. The copy therefore points at the source's game
        // object, unlike after a clone.
        EXPECT_EQ(FieldObject(*copy, "target"), FieldObject(*source, "target"));
    }

    TEST_F(ScriptFieldTest, InstantiateCopiesTheScriptFields)
    {
        MonoBehaviour* source = NewScript("AllShapes");
        Invoke(*source, "Fill");
        // The game object is cloned, not the behaviour, so the script and the object it refers to
        // are copied together. That is what gives the self and target references something among
        // the copies to be redirected to.
        GameObject* clone = dynamic_cast<GameObject*>(CloneObject(source->GetGameObjectPtr()));
        ASSERT_NE(clone, nullptr);
        MonoBehaviour* copy = clone->QueryComponent<MonoBehaviour>();
        ASSERT_NE(copy, nullptr);
        ASSERT_NE(copy->GetInstance(), nullptr);
        MonoObject* copiedSelf = FieldObject(*copy, "self");
        // References among the copies point at the copies.
        EXPECT_EQ(copiedSelf, copy->GetInstance());
        // Compared by instance id, since the id ties the managed wrapper to the cloned game
        // object. In the plain copy test the same field stays on the source's object.
        EXPECT_EQ(ScriptingWrapperGetInstanceID(FieldObject(*copy, "target")), clone->GetInstanceID());
        const std::string copied = Describe(*copy);
        EXPECT_NE(copied.find("|-12345|"), std::string::npos) << copied;
        EXPECT_NE(copied.find("['a','','ccc']"), std::string::npos) << copied;
    }

    TEST_F(ScriptFieldTest, ArraysAndListsAreReusedResizedOrMadeAsTheStoredCountSays)
    {
        MonoBehaviour* behaviour = NewScript("Lists");
        // ints, intList, inners, empties, objects, objectList, single.
        auto stored = [](int32_t intCount, int32_t listCount) {
            Bytes bytes;
            AppendInt32(bytes, intCount);
            for (int32_t i = 0; i < intCount; ++i)
                AppendInt32(bytes, 10 + i);
            AppendInt32(bytes, listCount);
            for (int32_t i = 0; i < listCount; ++i)
                AppendInt32(bytes, 20 + i);
            AppendInt32(bytes, 2);  // inners: {value, label}
            for (int i = 0; i < 2; ++i)
            {
                // One element is its number followed by a string count of zero, eight bytes
                // together, so the label is empty.
                AppendInt32(bytes, 30 + i);
                AppendInt32(bytes, 0);
            }
            for (int i = 0; i < 3; ++i)
                AppendInt32(bytes, 0);  // empties, objects, objectList
            // A reference takes two 32-bit numbers, and both are zero here for a null one.
            AppendInt32(bytes, 0);
            AppendInt32(bytes, 0);      // single
            return bytes;
        };
        // Zero counts come first to show that an empty collection is made as an object: the array
        // has length 0 rather than the -1 that MonoArrayLength gives for null.
        ReadResult result = ReadFields(*behaviour, stored(0, 0));
        EXPECT_FALSE(result.error);
        EXPECT_EQ(MonoArrayLength(FieldObject(*behaviour, "ints")), 0);
        MonoObject* list = FieldObject(*behaviour, "intList");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(MonoArrayLength(FieldObject(*behaviour, "inners")), 2);
        // The second slot is checked because a new array of a class type starts out full of nulls;
        // the read has to create each element's instance as well as the array.
        EXPECT_NE(mono_array_get(reinterpret_cast<MonoArray*>(FieldObject(*behaviour, "inners")), MonoObject*, 1), nullptr);

        ReadFields(*behaviour, stored(3, 2));
        MonoObject* three = FieldObject(*behaviour, "ints");
        EXPECT_EQ(MonoArrayLength(three), 3);
        ReadFields(*behaviour, stored(3, 2));
        EXPECT_EQ(FieldObject(*behaviour, "ints"), three);  // same length: overwritten in place
        // A managed array cannot change its length, so going from three to five needs a new array.
        // A list can grow inside, which is why the same list object is still expected after all
        // four reads.
        ReadFields(*behaviour, stored(5, 2));
        EXPECT_NE(FieldObject(*behaviour, "ints"), three);
        EXPECT_EQ(MonoArrayLength(FieldObject(*behaviour, "ints")), 5);
        EXPECT_EQ(FieldObject(*behaviour, "intList"), list);  // the list object is kept
        // Writing back compares the contents too: 10 to 14 in the array and 20 and 21 in the list,
        // with nothing left over from the earlier reads.
        EXPECT_EQ(WriteFields(*behaviour), stored(5, 2));
    }

    TEST_F(ScriptFieldTest, ListsWriteTheirSizeNotTheirCapacityAndOneByteListsPadOnce)
    {
        MonoBehaviour* behaviour = NewScript("AllShapes");
        Invoke(*behaviour, "Fill");
        TypeTree tree = TreeOf(*behaviour);
        const Bytes bytes = WriteFields(*behaviour);
        // Find the lists' offsets through a read of the same bytes, then
        // check the ones the stream forms fix.
        MonoBehaviour* copy = NewScript("AllShapes");
        ReadFields(*copy, bytes);
        MonoObject* list = FieldObject(*copy, "intList");
        ASSERT_NE(list, nullptr);
        int32_t size = 0;
        // The list keeps its element count in _size, while the array behind it may be longer. The
        // field is looked up on the object's actual class, because that is the constructed list
        // type which holds it.
        mono_field_get_value(list, mono_class_get_field_from_name(mono_object_get_class(list), "_size"), &size);
        EXPECT_EQ(size, 2);
        const TypeTree* bools = FindTypeTreeNodeByPath(tree, "bools");
        ASSERT_NE(bools, nullptr);
        EXPECT_EQ(bools->m_Type, "vector");
        const TypeTree* boolArray = FindTypeTreeNodeByPath(*bools, "Array");
        ASSERT_NE(boolArray, nullptr);
        // The alignment flag sits on the array node, so padding comes once after the last element.
        // Three one-byte elements then take 4 + 3 + 1 = 8 bytes including the count, not four
        // bytes each.
        EXPECT_NE(boolArray->m_MetaFlag & kMetaAlignBytes, 0u);
        const TypeTree* strings = FindTypeTreeNodeByPath(tree, "strings.Array.data.Array");
        ASSERT_NE(strings, nullptr);
        // Compared with the whole mask instead of with zero, so the check also holds if the
        // constant has more than one bit: all of them have to be set.
        EXPECT_EQ(strings->m_MetaFlag & kMetaSimpleField, kMetaSimpleField);
    }

    TEST_F(ScriptFieldTest, TypeTreeNodesFollowTheFamilies)
    {
        TypeTree tree = TreeOf(*NewScript("AllShapes"));
        struct Expected
        {
            const char* path;
            const char* type;
            int version;
            MetaFlags flags;
        };
        // Some rows look alike on purpose. The tint and packed fields share the type name
        // ColorRGBA and differ in version, and packed holds one unsigned int. An array field of
        // embedded objects carries the class name Inner, while its element node is called Generic
        // Mono.
        const Expected cases[] = {
            { "flag", "UInt8", 1, 0x900 },
            { "small", "UInt8", 1, 0x800 },
            { "tint", "ColorRGBA", 1, 0x200800 },
            { "packed", "ColorRGBA", 2, 0x800 },
            { "packed.rgba", "unsigned int", 1, 0x801 },
            { "matrix.e01", "float", 1, 0x800 },
            { "self", "PPtr<$AllShapes>", 1, 0x800 },
            { "objects.Array.data", "PPtr<$GameObject>", 1, 0x800 },
            { "inner", "Inner", 1, 0x800 },
            { "inners", "Inner", 1, 0x800 },
            { "inners.Array.data", "Generic Mono", 1, 0x800 },
            { "inners.Array.data.label", "string", 1, 0x800 },
            { "pairs.Array.data.b", "float", 1, 0x800 },
            { "intList.Array.data", "int", 1, 0x800 },
            { "stringList.Array.data", "string", 1, 0x800 },
        };
        for (const Expected& entry : cases)
        {
            const TypeTree* node = FindTypeTreeNodeByPath(tree, entry.path);
            ASSERT_NE(node, nullptr) << entry.path << "\n" << TypeTreeToString(tree);
            EXPECT_EQ(node->m_Type, entry.type) << entry.path;
            EXPECT_EQ(node->m_Version, entry.version) << entry.path;
            // The two alignment bits are masked out so that the table lists just the remaining
            // flags. Alignment of the flag field is checked by itself after the loop.
            EXPECT_EQ(node->m_MetaFlag & ~(kMetaAlignBytes | kMetaAnyChildAligns), entry.flags) << entry.path;
        }
        EXPECT_NE(FindTypeTreeNodeByPath(tree, "flag")->m_MetaFlag & kMetaAlignBytes, 0u);
    }

    TEST_F(ScriptFieldTest, EmbeddingStopsAtDepthEightAndAClassNeverHoldsItself)
    {
        MonoBehaviour* behaviour = NewScript("Deep");
        TypeTree tree = TreeOf(*behaviour);
        // Deep is depth 0; chain is depth 1; depth 8 is the seventh "next".
        const TypeTree* depthSeven = FindTypeTreeNodeByPath(tree, "chain.next.next.next.next.next.next");
        ASSERT_NE(depthSeven, nullptr) << TypeTreeToString(tree);
        // The object at depth seven still has its values, so the limit has not cut anything there.
        // One level further, both values and next are gone and a single child remains.
        EXPECT_NE(FindTypeTreeNodeByPath(*depthSeven, "values"), nullptr);
        const TypeTree* depthEight = FindTypeTreeNodeByPath(*depthSeven, "next");
        ASSERT_NE(depthEight, nullptr);
        ASSERT_EQ(depthEight->m_Children.size(), 1u) << TypeTreeToString(*depthEight);
        EXPECT_EQ(depthEight->m_Children.front().m_Name, "b");
        // A field whose type is the class that contains it is left out, not followed down to the
        // depth limit, so value is the one child here.
        const TypeTree* cycle = FindTypeTreeNodeByPath(tree, "cycle");
        ASSERT_NE(cycle, nullptr);
        ASSERT_EQ(cycle->m_Children.size(), 1u);
        EXPECT_EQ(cycle->m_Children.front().m_Name, "value");

        // The type tree made the whole null chain; a copy reads it back.
        MonoBehaviour* copy = NewScript("Deep");
        const Bytes bytes = WriteFields(*behaviour);
        ReadResult result = ReadFields(*copy, bytes);
        EXPECT_FALSE(result.error);
        EXPECT_EQ(result.consumed, bytes.size());
        // The chain field is no longer null after the tree and the write, so a maintainer should
        // not expect these passes to leave null embedded fields untouched.
        EXPECT_NE(FieldObject(*behaviour, "chain"), nullptr);
    }

    // Answers 0 for every id and records what it was shown.
    class RecordingFunctor : public GenerateIDFunctor
    {
    public:
        int GenerateInstanceID(int instanceID, MetaFlags) override
        {
            seen.push_back(instanceID);
            // Zero is the id of no object. A pass that stores answers therefore clears the
            // references, which tests can observe, while a pass that does not store them leaves
            // the fields as they were.
            return 0;
        }
        // Ids are kept in the order shown and add up across passes, so each pass needs a new
        // functor for its list to be compared.
        std::vector<int> seen;
    };

    TEST_F(ScriptFieldTest, RemapShowsEveryReferenceAndStoresAnswersOnlyWhenAsked)
    {
        MonoBehaviour* behaviour = NewScript("AllShapes");
        Invoke(*behaviour, "Fill");
        const int self = behaviour->GetInstanceID();
        const int gameObject = behaviour->GetGameObjectPtr()->GetInstanceID();
        const int transform = behaviour->GetGameObjectPtr()->QueryComponent<Transform>()->GetInstanceID();
        // The pass without storing has to come first. The storing pass clears the references, and
        // after it a second pass would be shown zeros in place of these ids.
        for (bool store : { false, true })
        {
            RecordingFunctor functor;
            PPtrRemapTransfer transfer(kNoTransferFlags, store);
            transfer.SetGenerateIDFunctor(&functor);
            TransferScriptFields(transfer, behaviour->GetInstance(), behaviour->GetClass(), nullptr);
            // Field order decides this list: self, then target, then the elements of the two
            // reference collections. The 0 in the middle shows that an empty reference is passed
            // to the functor as well and is not skipped.
            const std::vector<int> expected = { self, gameObject, gameObject, 0, gameObject, transform };
            EXPECT_EQ(functor.seen, expected);
            // The field must be null exactly when answers were stored, so one comparison covers
            // both rounds of the loop. The transforms collection itself stays in place in either
            // case; just what it refers to may be cleared.
            EXPECT_EQ(FieldObject(*behaviour, "self") == nullptr, store);
            MonoObject* transforms = FieldObject(*behaviour, "transforms");
            ASSERT_NE(transforms, nullptr);
        }
    }

    TEST_F(ScriptFieldTest, ReferencesOfAnotherClassThanTheFieldsAreReadAsNull)
    {
        MonoBehaviour* behaviour = NewScript("Typed");
        GameObject* owner = behaviour->GetGameObjectPtr();
        const int transform = owner->QueryComponent<Transform>()->GetInstanceID();
        Bytes bytes;
        AppendInt32(bytes, owner->GetInstanceID());
        AppendInt32(bytes, 0);
        AppendInt32(bytes, 3);
        // Each reference is an id followed by a zero. The ids belong to the game object, its
        // transform and the script; the transform alone fits the element class. It must stay at
        // index 1, so a refused reference becomes a null element and does not shorten the array.
        for (int id : { owner->GetInstanceID(), 0, transform, 0, behaviour->GetInstanceID(), 0 })
            AppendInt32(bytes, id);
        ReadFields(*behaviour, bytes);
        EXPECT_EQ(FieldObject(*behaviour, "single"), nullptr);
        auto* many = reinterpret_cast<MonoArray*>(FieldObject(*behaviour, "many"));
        ASSERT_EQ(MonoArrayLength(reinterpret_cast<MonoObject*>(many)), 3);
        EXPECT_EQ(mono_array_get(many, MonoObject*, 0), nullptr);
        EXPECT_EQ(ScriptingWrapperGetInstanceID(mono_array_get(many, MonoObject*, 1)), transform);
        EXPECT_EQ(mono_array_get(many, MonoObject*, 2), nullptr);
    }

    TEST_F(ScriptFieldTest, CountsTheStoredBytesCannotHoldFailTheRead)
    {
        MonoBehaviour* behaviour = NewScript("Hostile");
        struct Case
        {
            int32_t empties;
            int32_t ints;
        };
        // The input is 12 bytes: the two counts and one more zero. An array of 0x7fffffff ints
        // would need 8,589,934,588 bytes, and -1 is no possible length. The last case puts the
        // huge count on the other collection.
        for (const Case& entry : { Case { 0, 0x7fffffff }, Case { 0, -1 }, Case { 0x7fffffff, 0 } })
        {
            Bytes bytes;
            AppendInt32(bytes, entry.empties);
            AppendInt32(bytes, entry.ints);
            AppendInt32(bytes, 0);
            LogCapture log;
            ReadResult result = ReadFields(*behaviour, bytes);
            EXPECT_TRUE(result.error) << entry.empties << " " << entry.ints;
            // Null and empty are both accepted, as MonoArrayLength gives -1 or 0 for them. What
            // must not appear is an array of the announced size. The same script serves all cases,
            // so a failed read has to leave it usable for the next.
            EXPECT_LE(MonoArrayLength(FieldObject(*behaviour, "ints")), 0);
            EXPECT_LE(MonoArrayLength(FieldObject(*behaviour, "empties")), 0);
        }
    }

    TEST_F(ScriptFieldTest, SerializationCallbacksRunAroundTheKindsThatChangeFields)
    {
        MonoBehaviour* behaviour = NewScript("Callbacks");
        auto count = [&](const char* name) {
            MonoClassField* field = mono_class_get_field_from_name(behaviour->GetClass(), name);
            int32_t value = 0;
            mono_field_get_value(behaviour->GetInstance(), field, &value);
            return value;
        };
        // A write runs the callback before it reads the fields and has nothing to report
        // afterwards, so just the first counter moves.
        const Bytes bytes = WriteFields(*behaviour);
        EXPECT_EQ(count("beforeCount"), 1);
        EXPECT_EQ(count("afterCount"), 0);
        LogCapture log;
        ReadResult result = ReadFields(*behaviour, bytes);
        EXPECT_FALSE(result.error);
        EXPECT_EQ(count("afterCount"), 1);
        // The throwing callback is reported and the read goes on.
        EXPECT_TRUE(log.Contains("after"));
        // Generating a type tree describes the fields without storing them, and the counter stays
        // at 1 to show that the callback is not run for it.
        TypeTree tree = TreeOf(*behaviour);
        EXPECT_EQ(count("beforeCount"), 1);
        RecordingFunctor functor;
        PPtrRemapTransfer remap(kNoTransferFlags, false);
        remap.SetGenerateIDFunctor(&functor);
        // The remap pass runs the before callback, taking its count from 1 to 2. With storing off,
        // as here, the after callback is not run and its count stays at 1.
        TransferScriptFields(remap, behaviour->GetInstance(), behaviour->GetClass(), nullptr);
        EXPECT_EQ(count("beforeCount"), 2);
        EXPECT_EQ(count("afterCount"), 1);
    }

    TEST_F(ScriptFieldTest, ReadsSurviveCollectionsBetweenFields)
    {
        MonoBehaviour* source = NewScript("Stress");
        // The argument array holds the address of this variable, so it has to outlive the call to
        // Fill.
        int32_t count = 200;
        void* arguments[] = { &count };
        Invoke(*source, "Fill", arguments, 1);
        const Bytes bytes = WriteFields(*source);
        const std::string expected = Describe(*source);
        MonoBehaviour* copy = NewScript("Stress");
        // The same copy is read five times. The first round fills a new script, and later rounds
        // meet objects that earlier ones created, so both making and reusing objects are exercised
        // under collection.
        for (int round = 0; round < 5; ++round)
        {
            ReadResult result = ReadFields(*copy, bytes, true);
            ASSERT_FALSE(result.error);
            mono_gc_collect(mono_gc_max_generation());
            // Garbage between reads, so the next one finds moved objects.
            for (int i = 0; i < 2000; ++i)
                mono_string_new(mono_domain_get(), "garbage");
            EXPECT_EQ(Describe(*copy), expected) << round;
        }
    }

    TEST_F(ScriptFieldTest, TwoThreadsBuildingOneCachePublishOne)
    {
        // A newly built cache, so the queue for this kind is not yet there when the threads ask
        // for it. Taking the cache of a script in use could turn the test into two plain lookups.
        MonoScriptCache* cache = MonoScriptCache::Build(FieldTestClass("Stress"), nullptr);
        const ScriptFieldCommandQueue* seen[2] = {};
        // Taken on the test's own thread, because the runtime keeps the current domain per thread
        // and a new std::thread has none until it is attached.
        MonoDomain* domain = mono_domain_get();
        std::thread threads[2];
        for (int i = 0; i < 2; ++i)
            threads[i] = std::thread([&, i] {
                // A native thread has to be attached before it uses the managed runtime, and it
                // detaches before it ends. Each thread writes its own slot of seen, and the slots
                // are read after both joins, so no lock is needed.
                AttachScriptingThread(domain);
                seen[i] = GetScriptFieldQueue(cache, { kScriptFieldKindWrite, 0 });
                DetachScriptingThread();
            });
        for (std::thread& thread : threads)
            thread.join();
        ASSERT_NE(seen[0], nullptr);
        EXPECT_EQ(seen[0], seen[1]);
        // A later request must return the queue the threads received, which shows that the shared
        // result was kept in the cache and not built again.
        EXPECT_EQ(GetScriptFieldQueue(cache, { kScriptFieldKindWrite, 0 }), seen[0]);
        cache->Release();
    }
}

// The engine value wrappers (curve, gradient, offset, style) as script
// fields: the stored forms, filling in place, the null rules, type trees and
// the style's references.
namespace ScriptFieldWrapperTestsDetail
{
    using namespace ScriptFieldSerializationTestsDetail;

    // Adds to the base fixture what the wrapper tests share: a filled EngineValues script and
    // readers for single numbers inside the stored bytes.
    class ScriptWrapperFieldTest : public ScriptFieldTest
    {
    protected:
        void SetUp() override
        {
            // An ASSERT that fails in the base SetUp returns from that function alone. The macro
            // around the call passes the failure on, so the module is not registered without a
            // running runtime.
            ASSERT_NO_FATAL_FAILURE(ScriptFieldTest::SetUp());
            // The GUI module brings the offset and style families, as in the player.
            RegisterTextModule();
        }

        MonoBehaviour* Filled()
        {
            MonoBehaviour* behaviour = NewScript("EngineValues");
            Invoke(*behaviour, "Fill");
            return behaviour;
        }

        // For managed methods with one int parameter. The address of the by-value argument is
        // enough, as the invocation finishes before this function returns.
        static void Call(MonoBehaviour& behaviour, const char* method, int argument)
        {
            void* arguments[] = { &argument };
            Invoke(behaviour, method, arguments, 1);
        }

        // Copies the four bytes out, since a byte buffer may not be read through an int pointer.
        // The caller must make sure that at + 4 lies within the bytes; the copy test asserts 128
        // bytes before its first use.
        static int32_t Int32At(const Bytes& bytes, size_t at)
        {
            int32_t value = 0;
            std::memcpy(&value, bytes.data() + at, 4);
            return value;
        }

        static float FloatAt(const Bytes& bytes, size_t at)
        {
            float value = 0;
            std::memcpy(&value, bytes.data() + at, 4);
            return value;
        }
    };

    TEST_F(ScriptWrapperFieldTest, EveryWrapperFieldSurvivesACopyThroughItsStoredFormByteForByte)
    {
        MonoBehaviour* source = Filled();
        const Bytes bytes = WriteFields(*source);
        // The curve: two keys of four floats, then the stored wrap modes (a
        // looping start is stored as repeat, 1; the end clamps, 2).
        ASSERT_GE(bytes.size(), 128u);
        // Offsets add up from here: the key count at 0, two keys of 16 bytes from 4 to 35, the
        // wrap modes at 36 and 40, the gradient at 44 with 68 bytes, and the offset's four ints
        // from 112 to 127.
        EXPECT_EQ(Int32At(bytes, 0), 2);
        const float keys[] = { 0, 1, 0.5f, 0.25f, 2, 3, 0, 0 };
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(FloatAt(bytes, 4 + 4 * i), keys[i]) << i;
        EXPECT_EQ(Int32At(bytes, 36), 1);
        EXPECT_EQ(Int32At(bytes, 40), 2);
        // The gradient: eight colours, sixteen times, two counts, padded to
        // 68 bytes; then the offset's left, right, top, bottom.
        EXPECT_EQ(bytes[44 + 64], 2);
        // Colours take 8 * 4 = 32 bytes and times 16 * 2 = 32, so the two one-byte counts are at
        // 64 and 65 within the gradient. Two bytes of padding then bring the next field to a
        // multiple of four.
        EXPECT_EQ(bytes[44 + 65], 2);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Int32At(bytes, 44 + 68 + 4 * i), i + 1);

        MonoBehaviour* copy = NewScript("EngineValues");
        ReadResult result = ReadFields(*copy, bytes);
        EXPECT_FALSE(result.error);
        EXPECT_EQ(result.consumed, bytes.size());
        // The null curve element was stored as a default curve (no keys,
        // clamped both ways), the missing array as an empty one.
        std::string expected = Describe(*source);
        // Each pair holds text of the source and what the copy shows instead. These two
        // differences are expected from the null rules; any other difference between the
        // descriptions fails the comparison.
        for (const auto& change : { std::make_pair(std::string(";null]"), std::string(";/ClampForever/ClampForever]")),
                 std::make_pair(std::string("|none"), std::string("|[]")) })
        {
            const size_t at = expected.find(change.first);
            ASSERT_NE(at, std::string::npos) << change.first;
            expected.replace(at, change.first.size(), change.second);
        }
        EXPECT_EQ(Describe(*copy), expected);
        // Although the descriptions differ, the bytes do not: the nulls were already stored as
        // defaults, so writing the copy stores the same defaults again.
        EXPECT_EQ(WriteFields(*copy), bytes);

        // Instantiate goes through the same stored form.
        GameObject* clone = dynamic_cast<GameObject*>(CloneObject(source->GetGameObjectPtr()));
        ASSERT_NE(clone, nullptr);
        MonoBehaviour* cloned = clone->QueryComponent<MonoBehaviour>();
        ASSERT_NE(cloned, nullptr);
        EXPECT_EQ(Describe(*cloned), expected);
        // Equal contents must not mean a shared wrapper. If the clone held the source's style
        // object, changing one script's style would change the other's.
        EXPECT_NE(FieldObject(*cloned, "style"), FieldObject(*source, "style"));
    }

    TEST_F(ScriptWrapperFieldTest, NullWrappersAreWrittenAsDefaultsAndReadIntoNewOrHeldWrappers)
    {
        // A null style field and a null curve element store what a new
        // wrapper stores; the fields stay as they were.
        MonoBehaviour* empty = NewScript("EngineValues");
        MonoBehaviour* fresh = NewScript("EngineValues");
        // Each field's declared type supplies the class to construct, so all four fields get a
        // wrapper as new as a default one while the rest of the script matches the empty one.
        for (const char* name : { "curve", "gradient", "offset", "style" })
            SetFieldObject(*fresh, name, ScriptFieldAccess::CreateConstructed(mono_class_from_mono_type(
                mono_field_get_type(mono_class_get_field_from_name(fresh->GetClass(), name)))));
        const Bytes emptyBytes = WriteFields(*empty);
        EXPECT_EQ(emptyBytes, WriteFields(*fresh));
        // The write stores the defaults without putting a wrapper into the field. The remap pass
        // behaves differently, and the remap test below expects a new style there.
        EXPECT_EQ(FieldObject(*empty, "style"), nullptr);

        // Reading fills null fields with new wrappers, and a held wrapper in place.
        MonoBehaviour* source = Filled();
        const Bytes bytes = WriteFields(*source);
        MonoBehaviour* target = NewScript("EngineValues");
        ReadFields(*target, bytes);
        MonoObject* offset = FieldObject(*target, "offset");
        ASSERT_NE(offset, nullptr);
        Invoke(*target, "Fill");
        // Taken after Fill, which may assign a new style. Reading the default bytes must then
        // change the contents while this object stays in the field, so managed code that holds it
        // sees the new values.
        MonoObject* held = FieldObject(*target, "style");
        Bytes changed = WriteFields(*fresh);
        ReadFields(*target, changed);
        EXPECT_EQ(FieldObject(*target, "style"), held);
        EXPECT_EQ(WriteFields(*target), changed);

        // Three stored gradients: an array of five is replaced, one of three kept.
        MonoBehaviour* three = NewScript("EngineValues");
        Call(*three, "SetGradients", 3);
        const Bytes threeBytes = WriteFields(*three);
        struct Case
        {
            int held;
            bool keepsArray;
        };
        // With five held and three stored, the array has the wrong length and is replaced together
        // with its elements. With three held, both the array and its first wrapper must be the
        // same objects as before.
        for (const Case& entry : { Case { 5, false }, Case { 3, true } })
        {
            MonoBehaviour* reader = NewScript("EngineValues");
            Call(*reader, "SetGradients", entry.held);
            MonoObject* before = FieldObject(*reader, "gradientArray");
            MonoObject* firstBefore = mono_array_get(reinterpret_cast<MonoArray*>(before), MonoObject*, 0);
            EXPECT_FALSE(ReadFields(*reader, threeBytes).error);
            MonoObject* after = FieldObject(*reader, "gradientArray");
            EXPECT_EQ(MonoArrayLength(after), 3) << entry.held;
            EXPECT_EQ(after == before, entry.keepsArray) << entry.held;
            EXPECT_EQ(mono_array_get(reinterpret_cast<MonoArray*>(after), MonoObject*, 0) == firstBefore, entry.keepsArray)
                << entry.held;
        }
    }

    TEST_F(ScriptWrapperFieldTest, WrapperNodesAreTheValuesOwnTypeTrees)
    {
        TypeTree tree = TreeOf(*NewScript("EngineValues"));
        struct Expected
        {
            const char* path;
            const char* type;
            int version;
        };
        // The paths reach into the far ends of the nodes, such as key7 and atime7 as the last of
        // eight. The last rows show that elements of lists and arrays have the same nodes as
        // single fields.
        const Expected cases[] = {
            { "curve", "AnimationCurve", 2 },
            { "curve.m_Curve.Array.data", "Keyframe", 1 },
            { "curve.m_Curve.Array.data.outSlope", "float", 1 },
            { "curve.m_PostInfinity", "int", 1 },
            { "gradient", "GradientNEW", 1 },
            { "gradient.key7", "ColorRGBA", 1 },
            { "gradient.atime7", "UInt16", 1 },
            { "gradient.m_NumAlphaKeys", "UInt8", 1 },
            { "offset", "RectOffset", 1 },
            { "offset.m_Bottom", "int", 1 },
            { "style", "GUIStyle", 1 },
            { "style.m_Name", "string", 1 },
            { "style.m_OnFocused.m_Background", "PPtr<Texture2D>", 1 },
            { "style.m_Overflow.m_Left", "int", 1 },
            { "style.m_Font", "PPtr<Font>", 1 },
            { "style.m_StretchHeight", "bool", 1 },
            { "curves.Array.data", "AnimationCurve", 2 },
            { "gradients.Array.data", "GradientNEW", 1 },
            { "offsets.Array.data.m_Top", "int", 1 },
            { "styles.Array.data.m_Padding", "RectOffset", 1 },
        };
        for (const Expected& entry : cases)
        {
            const TypeTree* node = FindTypeTreeNodeByPath(tree, entry.path);
            ASSERT_NE(node, nullptr) << entry.path << "\n" << TypeTreeToString(tree);
            EXPECT_EQ(node->m_Type, entry.type) << entry.path;
            EXPECT_EQ(node->m_Version, entry.version) << entry.path;
        }
        // A style's children, in the stored order.
        const std::vector<std::string> styleChildren = { "m_Name", "m_Normal", "m_Hover", "m_Active", "m_Focused",
            "m_OnNormal", "m_OnHover", "m_OnActive", "m_OnFocused", "m_Border", "m_Margin", "m_Padding", "m_Overflow",
            "m_Font", "m_FontSize", "m_FontStyle", "m_Alignment", "m_WordWrap", "m_RichText", "m_TextClipping",
            "m_ImagePosition", "m_ContentOffset", "m_FixedWidth", "m_FixedHeight", "m_StretchWidth", "m_StretchHeight" };
        // Children are collected in tree order and compared as a whole, because that order is the
        // order of the stored values. A swapped pair would still pass the lookups by path above.
        std::vector<std::string> children;
        for (const TypeTree& child : FindTypeTreeNodeByPath(tree, "style")->m_Children)
            children.emplace_back(child.m_Name.c_str());
        EXPECT_EQ(children, styleChildren);
        EXPECT_NE(FindTypeTreeNodeByPath(tree, "style.m_StretchHeight")->m_MetaFlag & kMetaAlignBytes, 0u);
        // The tested bit is also part of the 0x200800 expected for the tint field in the other
        // type tree test. It is checked here by itself, whatever other flags these nodes carry.
        for (const char* vector : { "style.m_Hover.m_TextColor", "style.m_ContentOffset" })
            EXPECT_NE(FindTypeTreeNodeByPath(tree, vector)->m_MetaFlag & 0x200000, 0u) << vector;
    }

    TEST_F(ScriptWrapperFieldTest, RemapShowsEachStylesBackgroundsThenItsFontAndNothingOfTheOtherWrappers)
    {
        MonoBehaviour* behaviour = Filled();
        MonoObject* style = FieldObject(*behaviour, "style");
        for (bool store : { false, true })
        {
            RecordingFunctor functor;
            PPtrRemapTransfer transfer(kNoTransferFlags, store);
            transfer.SetGenerateIDFunctor(&functor);
            TransferScriptFields(transfer, behaviour->GetInstance(), behaviour->GetClass(), nullptr);
            // Nine references per style: the field's and the two in the list.
            EXPECT_EQ(functor.seen.size(), 27u);
            // The pass with storing on changes the references inside the style, but the field must
            // still hold the same wrapper object.
            EXPECT_EQ(FieldObject(*behaviour, "style"), style);
        }
        // A null style field receives a new style from the remap pass.
        SetFieldObject(*behaviour, "style", nullptr);
        RecordingFunctor functor;
        PPtrRemapTransfer transfer(kNoTransferFlags, false);
        transfer.SetGenerateIDFunctor(&functor);
        TransferScriptFields(transfer, behaviour->GetInstance(), behaviour->GetClass(), nullptr);
        EXPECT_NE(FieldObject(*behaviour, "style"), nullptr);
    }

    TEST_F(ScriptWrapperFieldTest, KeyCountsTheStoredBytesCannotHoldFailTheRead)
    {
        MonoBehaviour* behaviour = Filled();
        const std::string before = Describe(*behaviour);
        // The count 3 is the subtle case: it is small and positive, but three keys need 48 bytes
        // and just 24 follow the count, 16 for the one key and 8 for the modes.
        for (int32_t count : { 0x7fffffff, -1, 3 })
        {
            // A curve announcing count keys, followed by one key and the modes.
            Bytes bytes;
            AppendInt32(bytes, count);
            for (float value : { 0.0f, 1.0f, 0.0f, 0.0f })
                AppendFloat(bytes, value);
            AppendInt32(bytes, 2);
            AppendInt32(bytes, 2);
            LogCapture log;
            ReadResult result = ReadFields(*behaviour, bytes);
            EXPECT_TRUE(result.error) << count;
        }
        // After three failed reads into the same script the field still holds a curve, so a
        // refused count does not cost the script its wrapper.
        EXPECT_NE(FieldObject(*behaviour, "curve"), nullptr);
    }
}
