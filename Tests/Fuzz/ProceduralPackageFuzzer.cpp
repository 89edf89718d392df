// libFuzzer target: procedural packages and linked data as they arrive from
// bundles. The input is pushed into the kit's linker as a package; when that
// is accepted, every graph output is shuffled, selected and linked, and the
// linked bytes open a runtime handle. The same input is also handed to the
// runtime as linked data directly. Nothing may read outside the input, and
// a refused block must leave no state behind.
#include "PlatformKit/ProceduralTextures/ProceduralKit.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ptk::ProceduralKitOps& kit = ptk::GetProceduralKitOps();
    ptk::Context* context = nullptr;
    kit.contextInit(&context, nullptr, ptk::kRuntimeVersion, 0);

    // Linked data directly (4-byte aligned copy, as the engine keeps it).
    std::vector<uint32_t> aligned((size + 3) / 4);
    if (size)
        std::memcpy(aligned.data(), data, size);
    ptk::Handle* handle = nullptr;
    if (kit.handleInit(&handle, context, aligned.data(), size) == 0)
    {
        for (unsigned i = 0;; ++i)
        {
            ptk::InputDesc desc;
            if (kit.handleGetInputDesc(handle, i, &desc) != 0)
                break;
        }
        kit.handleRelease(handle);
    }

    // As a package through the linker.
    ptk::PackageSummary summary;
    std::string error;
    ptk::LinkerContext* linkerContext = nullptr;
    ptk::LinkerHandle* linker = nullptr;
    kit.linkerContextInit(&linkerContext, ptk::kLinkerVersion, 19);
    kit.linkerHandleInit(&linker, linkerContext);
    if (kit.linkerHandlePushAssemblyMemory(linker, data, size) == 0 && ptk::ReadPackageSummary(data, size, summary, error))
    {
        kit.linkerHandleSelectOutputs(linker, 2, 0);
        for (const ptk::PackageSummary::Graph& g : summary.graphs)
            for (const ptk::PackageSummary::Output& o : g.outputs)
            {
                uint8_t map[68] = {};
                for (unsigned c = 0; c < 4; ++c)
                {
                    std::memcpy(map + 16 * c, &o.uid, 4);
                    std::memcpy(map + 16 * c + 4, &c, 4);
                }
                unsigned out = 0;
                kit.linkerHandleShuffleOutput(linker, &out, ptk::kFormatRGBA8, 1, 2, map);
                kit.linkerHandleSelectOutputs(linker, 1, o.uid);
            }
        const uint8_t* bytes = nullptr;
        size_t linkedSize = 0;
        if (kit.linkerHandleLink(linker, &bytes, &linkedSize) == 0)
        {
            std::vector<uint32_t> linked((linkedSize + 3) / 4);
            std::memcpy(linked.data(), bytes, linkedSize);
            if (kit.handleInit(&handle, context, linked.data(), linkedSize) == 0)
                kit.handleRelease(handle);
        }
    }
    kit.linkerHandleRelease(linker);
    kit.linkerContextRelease(linkerContext);
    kit.contextRelease(context);
    return 0;
}
