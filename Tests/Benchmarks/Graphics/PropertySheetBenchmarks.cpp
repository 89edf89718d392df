// Building a property sheet of many texture properties: each texture's
// "_ST" and "_TexelSize" companions are found from its name, so the cost
// per property must not grow with the number of names interned. One
// iteration interns the names of a fresh set (as a shader's text would) and
// fills one sheet with all of them; the counter is the time per property.
// Grows over 1,000, 5,000 and 20,000 properties.
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Prismol/PropertySheet.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

static void BM_PropertySheetOfTextures(benchmark::State& state)
{
    const int count = int(state.range(0));
    int set = 0;
    for (auto _ : state)
    {
        std::vector<int> ids(static_cast<size_t>(count));
        const std::string prefix = "_BenchTex" + std::to_string(set++) + "_";
        for (int i = 0; i < count; ++i)
            ids[size_t(i)] = FastPropertyName::Intern((prefix + std::to_string(i)).c_str());
        Prismol::PropertySheet* sheet = new Prismol::PropertySheet();
        for (int id : ids)
            sheet->SetTexture(id, nullptr);
        benchmark::DoNotOptimize(sheet);
        sheet->Release();
    }
    state.counters["perProperty"] =
        benchmark::Counter(double(state.iterations()) * double(count), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PropertySheetOfTextures)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();
