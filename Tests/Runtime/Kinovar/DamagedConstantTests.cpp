// Damaged constants: random bytes as every kind of constant, through its
// check and, when it passes, one evaluation; nothing may read outside the
// records (run under the address sanitizer) or hang.
#include "Tests/Runtime/Kinovar/KinovarFuzzHarness.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace DamagedConstantTests
{
TEST(DamagedConstantTest, RandomBytesAreCheckedBeforeEvaluation)
{
    std::mt19937 random(1234);
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 6000; ++i)
    {
        bytes.resize(1 + random() % 400);
        for (std::uint8_t& b : bytes)
            b = static_cast<std::uint8_t>(random());
        bytes[0] = static_cast<std::uint8_t>(i % 6);
        KinovarFuzzHarness::Run(bytes.data(), bytes.size());
    }
}
}
