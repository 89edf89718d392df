// libFuzzer target: animation constants (skeletons, clips, muscle clips,
// blend trees, state machines, humanoids) built from arbitrary bytes as a
// stored asset reads them; each goes through its check, and one that
// passes is evaluated once. The first byte picks the constant.
#include "Tests/Runtime/Kinovar/KinovarFuzzHarness.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    KinovarFuzzHarness::Run(data, size);
    return 0;
}
