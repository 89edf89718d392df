/*
 * Runs the UTF-8 to UTF-16 conversion over well-formed, truncated and ill-formed bytes. The table
 * test goes through Convert, which returns the verdict together with the units written. The second
 * test drives the pointer-based form, whose source and target positions show how far it got, and
 * then the string form.
 */
#include "Runtime/Core/Utility/UTF8ToUTF16.h"

#include <gtest/gtest.h>

namespace
{
    struct Converted
    {
        bool ok;
        std::vector<uint16_t> units;
    };

    Converted Convert(const std::vector<uint8_t>& bytes)
    {
        // One unit per byte is room enough, as no sequence yields more units than it has bytes;
        // the extra one keeps the buffer non-empty for empty input.
        std::vector<uint16_t> out(bytes.size() + 1, 0xFFFF);
        // The 99 must be overwritten even on failure, or the resize below would give 99 units
        // where the table expects none.
        size_t count = 99;
        const bool ok = ConvertUTF8ToUTF16(reinterpret_cast<const char*>(bytes.data()), bytes.size(), out.data(), count);
        out.resize(count);
        return {ok, out};
    }
}

TEST(UTF8ToUTF16, ConvertsWellFormedTextAndRejectsIllFormedSequences)
{
    struct Case
    {
        std::vector<uint8_t> bytes;
        bool ok;
        std::vector<uint16_t> units;
    };
    const Case cases[] = {
        {{}, true, {}},
        {{'A', 0xC3, 0xA9}, true, {0x41, 0xE9}},
        {{0xE2, 0x82, 0xAC}, true, {0x20AC}},
        {{0xF0, 0x9F, 0x98, 0x80}, true, {0xD83D, 0xDE00}},
        {{0xF4, 0x8F, 0xBF, 0xBF}, true, {0xDBFF, 0xDFFF}},
        // A truncated last sequence is left out.
        {{'a', 'b', 0xE2, 0x82}, true, {'a', 'b'}},
        {{0xC0, 0x80}, false, {}},             // overlong
        {{0xE0, 0x80, 0x80}, false, {}},       // overlong three-byte form
        {{0xED, 0xA0, 0x80}, false, {}},       // encoded surrogate
        {{0xF4, 0x90, 0x80, 0x80}, false, {}}, // above U+10FFFF
        {{'x', 0x80, 'y'}, false, {}},         // stray trailing byte
        {{0xE2, 0x41, 0xAC}, false, {}},       // trailing byte out of range
        {{0xF8, 0x88, 0x80, 0x80, 0x80}, false, {}},
    };
    for (const Case& c : cases)
    {
        const Converted got = Convert(c.bytes);
        EXPECT_EQ(got.ok, c.ok) << ::testing::PrintToString(c.bytes);
        EXPECT_EQ(got.units, c.units) << ::testing::PrintToString(c.bytes);
    }
}

TEST(UTF8ToUTF16, UnitsStopBeforeACodePointThatDoesNotFit)
{
    // 'a' takes one of the two units. U+1F600 needs a surrogate pair, so neither half is written
    // and source stays on its first byte.
    const uint8_t bytes[] = {'a', 0xF0, 0x9F, 0x98, 0x80};
    uint16_t out[2] = {0, 0};
    const uint8_t* source = bytes;
    uint16_t* target = out;
    EXPECT_EQ(UTF8ToUTF16Units(&source, bytes + sizeof(bytes), &target, out + 2), UTF8ConversionResult::kTargetExhausted);
    EXPECT_EQ(source, bytes + 1);
    EXPECT_EQ(target, out + 1);

    std::vector<uint16_t> units;
    ConvertStringToUTF16("h\xC3\xA9llo", units);
    EXPECT_EQ(units, (std::vector<uint16_t>{'h', 0xE9, 'l', 'l', 'o'}));
}
