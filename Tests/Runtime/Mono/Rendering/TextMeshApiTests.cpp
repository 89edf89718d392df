// The TextMesh API as scripts use it, inside the real managed runtime: the
// 16-bit alignment and anchor, the colour's byte rule (NaN to 0), values
// stored without range checks, null text, and setters that rebuild the mesh
// only for a changed value. The scripts are in Rendering/TextMeshCalls.cs.
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/IMGUI/Font.h"
#include "Runtime/IMGUI/TextMesh.h"
#include "Tests/Runtime/Mono/Bindings/ScriptApiTestSupport.h"
#include "Tests/Runtime/Mono/Support/ScriptFrameTestSetup.h"

#include <gtest/gtest.h>

#include <limits>

// One test shows when a setter rebuilds the mesh, the other which value is read back after a
// write. Rebuilds are made visible by putting a single vertex into the native mesh and looking
// whether it is still alone there after the script's call. Reads compare the returned value with a
// table, since numbers may be cut to 16 bits and colours go through bytes. SetUp records the font,
// mesh and renderer classes along with the text mesh before the base fixture starts.
void RecordClassCallbacks_Renderer();
void RecordClassCallbacks_Mesh();
void RecordClassCallbacks_MeshRenderer();
void RecordClassCallbacks_TextMesh();
void RecordClassCallbacks_Font();

namespace TextMeshApiTestsDetail
{
    using namespace ScriptApiTestSupport;

    constexpr const char* kCalls = "TextMeshCalls";

    // Filled from the boxed script value by layout, so the order of the four floats is fixed.
    struct ColorValue
    {
        float r, g, b, a;
    };

    class TextMeshApiTest : public ScriptApiTest
    {
    protected:
        static void RecordClasses()
        {
            RecordManagerTestEngineClasses();
            RecordClassCallbacks_Renderer();
            RecordClassCallbacks_Mesh();
            RecordClassCallbacks_MeshRenderer();
            RecordClassCallbacks_Font();
            RecordClassCallbacks_TextMesh();
        }

        void SetUp() override
        {
            PrepareScriptComponentTests(&RecordClasses);
            ASSERT_NO_FATAL_FAILURE(ScriptApiTest::SetUp());
        }

        MonoObject* Create() { return Call(kCalls, "Create", { Managed("Label") }); }

        // A marker vertex in the text mesh's own mesh: a rebuild replaces it.
        static void Mark(MonoObject* text)
        {
            const Vector3f marker(7.0f, 7.0f, 7.0f);
            Native<TextMesh>(text)->GetMesh()->SetVertices(&marker, 1);
        }
        // Looks only at the count: exactly 1 means the marker is still there. An emptied mesh also
        // counts as rebuilt, but a rebuild that left one vertex would go unnoticed.
        static bool Rebuilt(MonoObject* text) { return Native<TextMesh>(text)->GetMesh()->GetVertexCount() != 1; }
    };

    TEST_F(TextMeshApiTest, AnUnchangedValueRebuildsNothing)
    {
        MonoObject* text = Create();
        EXPECT_EQ(CallText(kCalls, "SetText", { text, Managed("Hello") }), "[Hello]");
        // The marker goes in after the first write, because that one changes the text and would
        // replace it. The second Hello then has to leave it alone.
        Mark(text);
        CallText(kCalls, "SetText", { text, Managed("Hello") });
        EXPECT_FALSE(Rebuilt(text));
        // No new marker is needed, since the check above has just shown that the old one survived.
        CallText(kCalls, "SetText", { text, Managed("Hello!") });
        EXPECT_TRUE(Rebuilt(text));

        int two = 2;
        Call(kCalls, "Alignment", { text, &two });
        Mark(text);
        Call(kCalls, "Alignment", { text, &two });
        EXPECT_FALSE(Rebuilt(text));
        ColorValue red { 1.0f, 0.0f, 0.0f, 1.0f };
        Call(kCalls, "SetColor", { text, &red });
        Mark(text);
        // A different float with the same bytes is the same colour.
        ColorValue nearlyRed { 0.999f, 0.0001f, 0.0f, 1.0f };
        // 0.999 * 255 = 254.7 rounds to 255 and 0.0001 * 255 = 0.03 to 0, the bytes of the red
        // already stored. The comparison is therefore made on bytes, not on the floats.
        Call(kCalls, "SetColor", { text, &nearlyRed });
        EXPECT_FALSE(Rebuilt(text));
        ColorValue blue { 0.0f, 0.0f, 1.0f, 1.0f };
        Call(kCalls, "SetColor", { text, &blue });
        EXPECT_TRUE(Rebuilt(text));
    }

    TEST_F(TextMeshApiTest, ConversionsAndStoredValues)
    {
        MonoObject* text = Create();
        EXPECT_EQ(CallText(kCalls, "SetText", { text, nullptr }), "[]");

        struct Truncation
        {
            const char* member;
            int written, read;
        };
        // The low 16 bits are kept and read as a signed number: 65538 is 65536 + 2 and gives 2,
        // 0xFFFF gives -1, and 40000 - 65536 = -25536. Out-of-range values are neither refused nor
        // limited.
        const Truncation truncations[] = {
            { "Alignment", 65538, 2 }, { "Alignment", 1, 1 }, { "Anchor", 65536 + 4, 4 }, { "Anchor", 0xFFFF, -1 },
            { "Anchor", 40000, -25536 },
        };
        for (const Truncation& row : truncations)
        {
            int value = row.written;
            EXPECT_EQ(Unbox<int>(Call(kCalls, row.member, { text, &value })), row.read) << row.member << " " << row.written;
        }

        const float nan = std::numeric_limits<float>::quiet_NaN();
        struct ColorRow
        {
            ColorValue written, read;
        };
        // 0.5 becomes byte 128 and reads back as 0.5019608; 0.2 * 255 is 51, so it survives.
        // Values outside 0 to 1 end at the nearer limit.
        const ColorRow colors[] = {
            { { 1.5f, -0.2f, 0.5f, 1.0f }, { 1.0f, 0.0f, 0.5019608f, 1.0f } },
            { { nan, 0.2f, 2.0f, 0.0f }, { 0.0f, 51.0f / 255.0f, 1.0f, 0.0f } },
        };
        for (const ColorRow& row : colors)
        {
            ColorValue written = row.written;
            const ColorValue read = Unbox<ColorValue>(Call(kCalls, "SetColor", { text, &written }));
            EXPECT_EQ(read.r, row.read.r);
            EXPECT_EQ(read.g, row.read.g);
            // Blue is compared with a small tolerance because its expected value is a rounded
            // decimal of 128/255; the other channels match exactly.
            EXPECT_FLOAT_EQ(read.b, row.read.b);
            EXPECT_EQ(read.a, row.read.a);
        }

        struct Stored
        {
            const char* member;
            float value;
        };
        // Integer and boolean members travel as floats too, so one script method serves the table.
        // The values have exact float forms, which allows the plain equality below. Zero and
        // negative sizes come back unchanged.
        const Stored stored[] = {
            { "fontSize", 0.0f }, { "fontSize", -12.0f }, { "characterSize", 0.0f }, { "characterSize", -0.5f },
            { "fontStyle", 3.0f }, { "offsetZ", -2.0f }, { "lineSpacing", 1.5f }, { "tabSize", 8.0f },
            { "richText", 0.0f },
        };
        for (const Stored& row : stored)
        {
            float value = row.value;
            EXPECT_EQ(Unbox<float>(Call(kCalls, "WriteRead", { text, Managed(row.member), &value })), row.value)
                << row.member;
        }
        EXPECT_EQ(CallText(kCalls, "OnDestroyed"), "NullReferenceException: ");
    }
}
