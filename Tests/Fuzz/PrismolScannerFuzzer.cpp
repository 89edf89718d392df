// libFuzzer target: the shader-language scanner over arbitrary bytes. Every
// token consumes input, so a scan ends after at most one token per byte;
// each token code is a character or a known token, literal tokens carry
// their text, the line counter never goes negative, and once the end is
// reported it stays reported.
#include "Runtime/Graphics/Prismol/PrismolScanner.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    using namespace Prismol;
    Scanner scanner(reinterpret_cast<const char*>(data), size);
    size_t tokens = 0;
    while (true)
    {
        const int token = scanner.Next();
        if (token == kTokenEnd)
            break;
        if (++tokens > size)
            std::abort();
        if (!(token < 256 || (token >= kTokenFirstKeyword && token < kTokenAfterLast)))
            std::abort();
        if ((token == kTokenIdentifier || token == kTokenString || token == kTokenBracketName) &&
            !scanner.GetValue().text)
            std::abort();
        if (token == kTokenBracketName && std::strlen(scanner.GetValue().text) == 0)
            std::abort();
        if (scanner.GetLine() < 0 || scanner.GetMode() < kModeInitial || scanner.GetMode() >= kModeCount)
            std::abort();
    }
    if (scanner.Next() != kTokenEnd || scanner.Next() != kTokenEnd)
        std::abort();
    for (const ScanDiagnostic& diagnostic : scanner.GetDiagnostics())
        if (diagnostic.message.empty() && diagnostic.kind == ScanDiagnostic::kParseError)
            std::abort();
    return 0;
}
