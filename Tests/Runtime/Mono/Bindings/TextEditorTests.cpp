// The text editor behind text fields and the toolkit's clipboard: its
// operations over chosen texts, the key map, the pasteboard and undo.
#include "Runtime/Core/Files/CommandLine.h"
#include "Runtime/IMGUI/ImmediateGUIState.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

namespace TextEditorTestsDetail
{
    using namespace BindingTestSupport;
    constexpr const char* kCalls = "TextEditorCalls";

    class TextEditorTest : public BindingTest
    {
    protected:
        void TearDown() override
        {
            if (MonoTestRuntime::StartFailed())
                return;
            GetGUIState() = ImmediateGUIState();
            SetCopyBuffer("");
            BindingTest::TearDown();
        }

        static std::string Perform(const char* text, int cursor, int select, int operation)
        {
            MonoString* managed = CreateManagedString(text);
            return CallText(kCalls, "Perform", { managed, &cursor, &select, &operation });
        }

        static std::string Key(const char* key, bool caps, bool plain, const char* text, int cursor, int select)
        {
            MonoBoolean c = caps ? 1 : 0, p = plain ? 1 : 0;
            MonoString* k = CreateManagedString(key);
            MonoString* t = CreateManagedString(text);
            return CallText(kCalls, "Key", { k, &c, &p, t, &cursor, &select });
        }
    };
}

using TextEditorTestsDetail::TextEditorTest;

TEST_F(TextEditorTest, OperationsMoveSelectAndDeleteByTheirRules)
{
    using namespace TextEditorTestsDetail;
    struct Case
    {
        const char* text;
        int cursor;
        int select;
        int operation;
        const char* expected; // text (line feeds as "/") | cursor | anchor | result
    };
    const Case cases[] = {
        // Word moves over "one two": separators end words, word starts skip the space.
        { "one two", 0, 0, 13, "one two|3|3|False" },
        { "one two", 0, 0, 16, "one two|4|4|False" },
        { "one two", 7, 7, 12, "one two|4|4|False" },
        { "one two", 7, 7, 17, "one two|4|4|False" },
        // An apostrophe belongs to the word.
        { "it's ok", 0, 0, 13, "it's ok|4|4|False" },
        // Line starts and ends, inside the second and the first line.
        { "ab\ncd", 4, 4, 4, "ab/cd|3|3|False" },
        { "ab\ncd", 1, 1, 5, "ab/cd|2|2|False" },
        // Edges: nothing to delete.
        { "ab\ncd", 0, 0, 37, "ab/cd|0|0|False" },
        { "ab", 2, 2, 36, "ab|2|2|False" },
        { "abc", 1, 1, 37, "bc|0|0|True" },
        { "abc", 1, 3, 36, "a|1|1|True" },
        // Paragraphs: back to the previous line's start; at 0 or 1 both go to 0;
        // forward at the end changes nothing.
        { "p1\np2\np3", 7, 7, 34, "p1/p2/p3|6|7|False" },
        { "ab", 1, 0, 34, "ab|0|0|False" },
        { "ab", 2, 2, 35, "ab|2|2|False" },
        { "p1\np2", 0, 0, 14, "p1/p2|2|2|False" },
        // Selections collapse toward the move.
        { "abc", 0, 0, 44, "abc|0|3|False" },
        { "abc", 1, 3, 0, "abc|1|1|False" },
        { "abc", 1, 3, 1, "abc|3|3|False" },
        { "abc", 3, 1, 45, "abc|3|3|False" },
        // Word and line deletions.
        { "one two", 7, 7, 38, "one |4|4|True" },
        { "one two", 0, 0, 39, "two|0|0|True" },
        { "ab\ncd", 5, 5, 40, "ab/|3|3|True" },
        { "ab\ncd", 3, 3, 40, "ab/cd|3|3|False" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Perform(c.text, c.cursor, c.select, c.operation), c.expected)
            << "'" << c.text << "' " << c.cursor << "/" << c.select << " op " << c.operation;

    // Rows without an operation are reported and do nothing.
    LogCapture log;
    EXPECT_EQ(Perform("ab", 1, 1, 8), "ab|1|1|False");
    EXPECT_EQ(Perform("ab", 1, 1, 46), "ab|1|1|False");
    EXPECT_TRUE(log.Contains("no operation 8")) << log.Text();
    EXPECT_TRUE(log.Contains("no operation 46")) << log.Text();
}

TEST_F(TextEditorTest, KeysMapThroughTheKeyMapIgnoringCapsLock)
{
    using namespace TextEditorTestsDetail;
    // handled | text | cursor | anchor | modifiers restored
    EXPECT_EQ(Key("left", false, false, "abc", 2, 2), "True|abc|1|1|True");
    EXPECT_EQ(Key("left", true, false, "abc", 2, 2), "True|abc|1|1|True");
    // An arrow without the function-key bit is another key.
    EXPECT_EQ(Key("left", false, true, "abc", 2, 2), "False|abc|2|2|True");
    EXPECT_EQ(Key("#right", false, false, "abc", 1, 1), "True|abc|2|1|True");
    EXPECT_EQ(Key("backspace", false, false, "abc", 3, 3), "True|ab|2|2|True");
    EXPECT_EQ(Key("#backspace", false, false, "abc", 3, 3), "True|ab|2|2|True");
    // This player's bindings: control for words and the pasteboard.
    EXPECT_EQ(Key("^a", false, false, "abc", 1, 1), "True|abc|0|3|True");
    EXPECT_EQ(Key("^right", false, false, "one two", 0, 0), "True|one two|3|3|True");
    EXPECT_EQ(Key("^backspace", false, false, "one two", 7, 7), "True|one |4|4|True");
    EXPECT_EQ(Key("^delete", false, false, "one two", 0, 0), "True|two|0|0|True");
    EXPECT_EQ(Key("#home", false, false, "abc", 2, 2).substr(0, 4), "True");
    EXPECT_EQ(Key("x", false, false, "abc", 1, 1), "False|abc|1|1|True");
}

TEST_F(TextEditorTest, FocusCopyAndPasteGoThroughThePasteboard)
{
    using namespace TextEditorTestsDetail;
    // Empty pasteboard: nothing pasted. A focused single line selects all and
    // copies it; a multiline one selects nothing and copies nothing; a password
    // is neither copied nor cut; pasting replaces the selection.
    EXPECT_EQ(CallText(kCalls, "Clipboard"),
        "False|keep|4|4|0-11|secret word|0-0|secret word|secret word|False|True|asecret wordb|12|12");
    EXPECT_EQ(GetCopyBuffer(), "secret word");
    SetCopyBuffer("from the engine");
    EXPECT_EQ(CallText(kCalls, "Clipboard").substr(0, 5), "False");
}

TEST_F(TextEditorTest, UndoTakesBackOneStep)
{
    using namespace TextEditorTestsDetail;
    EXPECT_EQ(CallText(kCalls, "Undo"), "ell|hio|2|2|hello|1|4");
}
