/*
 * Checks that version text packs into one integer, decimal digits of the major version first and
 * the release number last, so that comparing integers compares versions.
 */
#include "Runtime/Core/Utility/NumericVersion.h"

#include <gtest/gtest.h>

TEST(NumericVersion, PacksEachFieldIntoItsNibbles)
{
    struct Case { const char* text; uint32_t expected; };
    const Case cases[] = {
        { "", 0u },
        { "4.6.1f1", 0x04618001u },
        { "2.6.1f3", 0x02618003u },
        { "19.0.0b2", 0x19006002u },
        { "1.6.0", 0x01608000u },  // no release letter: 'r'
        { "3", 0x03008000u },
        { "5.0.0p123", 0x0500A123u },
        { "5.0.0x1", 0x05000001u }, // unknown letter: code 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetNumericVersion(c.text), c.expected) << c.text;
    // 0x04618001 beats 0x02618003: the major digits outweigh the release number.
    EXPECT_GT(GetNumericVersion("4.6.1f1"), GetNumericVersion("2.6.1f3"));
}
