// libFuzzer target: the shader-language parser over arbitrary bytes, through
// the parse driver the shader asset uses. A parse ends (no recursion without
// bound), answers one of its three results, leaves a syntax or depth error
// in the error set whenever it fails, and a success has a tree. Parsed trees
// are also built into runtime shaders for the renderer that accepts every
// program (no device is needed), with every name lookup finding nothing.
#include "Runtime/Graphics/Prismol/PrismolParser.h"
#include "Runtime/Graphics/Prismol/PrismolScanner.h"
#include "Runtime/Graphics/Prismol/RuntimeShader.h"
#include "Runtime/Graphics/Prismol/ShaderBuilder.h"
#include "Runtime/Graphics/Prismol/ShaderErrors.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    using namespace Prismol;
    // The first byte picks the device: ES 2.0 or ES 3.0.
    const int renderer = (size > 0 && (data[0] & 1)) ? 11 : 8;
    ShaderErrors errors;
    ParserShader shader;
    std::string name;
    Scanner scanner(reinterpret_cast<const char*>(data), size);
    const int result = PrismolParse(scanner, shader, errors, renderer, name);
    if (result != kParseSucceeded && result != kParseSyntaxError && result != kParseMemoryExhausted)
        std::abort();
    if (result != kParseSucceeded && !errors.HasErrors())
        std::abort();
    auto parsed = ParseShaderText(reinterpret_cast<const char*>(data), size, renderer, errors);
    const bool byteOrderMark = size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF;
    if (!byteOrderMark && (parsed != nullptr) != (result == kParseSucceeded))
        std::abort();
    if (parsed)
    {
        ShaderErrors buildErrors;
        auto runtime = BuildRuntimeShader(*parsed, nullptr, buildErrors, 4);
        if (!runtime || runtime->activeSubShader < 0 ||
            (!runtime->subShaders.empty() && size_t(runtime->activeSubShader) >= runtime->subShaders.size()))
            std::abort();
    }
    return 0;
}
