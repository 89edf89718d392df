// Managed strings to shader property IDs on the stack and heap paths.
#include "Runtime/Bindings/ScriptingStringToPropertyName.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Tests/Runtime/Mono/Support/MonoTestRuntime.h"

#include <gtest/gtest.h>

#include <mono/metadata/appdomain.h>

#include <string>

TEST(ScriptingStringToPropertyName, GivesTheInternedIdOnEveryPath)
{
    ASSERT_TRUE(MonoTestRuntime::Get().Started());
    MonoDomain* domain = mono_domain_get();
    // A null reference has no text to intern and gets -1. The empty string in the table below is
    // different: it is interned like any other name.
    EXPECT_EQ(-1, ScriptingStringToPropertyName(nullptr));
    struct Case
    {
        const char* what;
        std::string text;
    };
    // The two long names differ by one character around the limit: 254 + 1 makes 255, 255 + 1
    // makes 256.
    const Case cases[] = {
        {"short", "_MainTex"},
        {"255 ASCII, the stack path", std::string(254, 'p') + "a"},
        {"256 ASCII, the heap path", std::string(255, 'p') + "b"},
        {"non-ASCII", "_Farbe\xc3\xa4"},
        {"empty", ""},
    };
    for (const Case& c : cases)
    {
        MonoString* managed = mono_string_new_len(domain, c.text.data(), static_cast<unsigned>(c.text.size()));
        const int id = ScriptingStringToPropertyName(managed);
        EXPECT_EQ(FastPropertyName::Intern(c.text.c_str()), id) << c.what;
        // Reading the name back shows that the whole text was interned, with no cut end and the
        // two-byte character intact.
        EXPECT_STREQ(c.text.c_str(), FastPropertyName::GetName(id)) << c.what;
    }
}
