// Internal calls of NuvraEngine.Profiler and NuvraEngineInternal.Reproduction.
// No profiler is built in: the questions answer "not available", the
// setters log that, and only the memory manager's totals are real.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <cstdint>
#include <limits>

namespace ProfilerBindingsDetail
{
    // Answers the script profiler's calls with fixed values, apart from three memory totals taken
    // from the memory manager. The property setters store nothing and report this message as an
    // error, so a getter gives the same answer before and after a set. Sampling calls do nothing
    // at all, and the screenshot call raises an exception. The table at the end binds the managed
    // names to these functions.
    constexpr const char* kNotSupported = "Profiler is not supported in this build";

    // Totals above what a uint holds read as its largest value rather than
    // wrapping to a small one.
    uint32_t ToUInt(size_t bytes)
    {
        // The limit itself passes unchanged and only larger totals are replaced. A plain cast
        // would turn 5368709120 bytes (5 GiB) into 1073741824; here it reads as 4294967295.
        return bytes > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max() : static_cast<uint32_t>(bytes);
    }

    MonoBoolean Profiler_get_supported() { return false; }
    MonoString* Profiler_get_logFile() { return nullptr; }
    // The path is ignored, and get_logFile keeps answering null afterwards.
    void Profiler_set_logFile(MonoString*) { ReportBindingMessage(kNotSupported, kLogModeError, 530); }
    MonoBoolean Profiler_get_enableBinaryLog() { return false; }
    void Profiler_set_enableBinaryLog(MonoBoolean) { ReportBindingMessage(kNotSupported, kLogModeError, 557); }
    MonoBoolean Profiler_get_enabled() { return false; }
    void Profiler_set_enabled(MonoBoolean) { ReportBindingMessage(kNotSupported, kLogModeError, 584); }
    void Profiler_AddFramesFromFile(MonoString*) {}
    // Begin and end are silent, unlike the setters: scripts may call them many times per frame,
    // and a logged error for each would flood the log.
    void Profiler_BeginSample(MonoString*, MonoObject*) {}
    void Profiler_BeginSampleOnly(MonoString*) {}
    void Profiler_EndSample() {}
    // Zero here and in the next three functions means that nothing is measured, not that the heap
    // is empty.
    uint32_t Profiler_get_usedHeapSize() { return 0; }
    int Profiler_GetRuntimeMemorySize(MonoObject*) { return 0; }
    uint32_t Profiler_GetMonoHeapSize() { return 0; }
    uint32_t Profiler_GetMonoUsedSize() { return 0; }
    // Each total is capped separately, so differences between them lose meaning above the limit:
    // totals of 5 and 6 GiB both read as 4294967295.
    uint32_t Profiler_GetTotalAllocatedMemory() { return ToUInt(GetMemoryManager().GetTotalAllocatedMemory()); }
    uint32_t Profiler_GetTotalReservedMemory() { return ToUInt(GetMemoryManager().GetTotalReservedMemory()); }
    uint32_t Profiler_GetTotalUnusedReservedMemory() { return ToUInt(GetMemoryManager().GetTotalUnusedReservedMemory()); }

    // Raises a managed exception, so script code after the call does not run unless it catches it.
    void Reproduction_CaptureScreenshot() { RaiseNuvraException("This method only works with internal development builds."); }

    // Functions that do nothing are still listed, so that the managed declarations have a native
    // function to bind to.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Profiler::get_supported", Profiler_get_supported),
        NUVRA_BINDING("NuvraEngine.Profiler::get_logFile", Profiler_get_logFile),
        NUVRA_BINDING("NuvraEngine.Profiler::set_logFile", Profiler_set_logFile),
        NUVRA_BINDING("NuvraEngine.Profiler::get_enableBinaryLog", Profiler_get_enableBinaryLog),
        NUVRA_BINDING("NuvraEngine.Profiler::set_enableBinaryLog", Profiler_set_enableBinaryLog),
        NUVRA_BINDING("NuvraEngine.Profiler::get_enabled", Profiler_get_enabled),
        NUVRA_BINDING("NuvraEngine.Profiler::set_enabled", Profiler_set_enabled),
        NUVRA_BINDING("NuvraEngine.Profiler::AddFramesFromFile", Profiler_AddFramesFromFile),
        NUVRA_BINDING("NuvraEngine.Profiler::BeginSample", Profiler_BeginSample),
        NUVRA_BINDING("NuvraEngine.Profiler::BeginSampleOnly", Profiler_BeginSampleOnly),
        NUVRA_BINDING("NuvraEngine.Profiler::EndSample", Profiler_EndSample),
        NUVRA_BINDING("NuvraEngine.Profiler::get_usedHeapSize", Profiler_get_usedHeapSize),
        NUVRA_BINDING("NuvraEngine.Profiler::GetRuntimeMemorySize", Profiler_GetRuntimeMemorySize),
        NUVRA_BINDING("NuvraEngine.Profiler::GetMonoHeapSize", Profiler_GetMonoHeapSize),
        NUVRA_BINDING("NuvraEngine.Profiler::GetMonoUsedSize", Profiler_GetMonoUsedSize),
        NUVRA_BINDING("NuvraEngine.Profiler::GetTotalAllocatedMemory", Profiler_GetTotalAllocatedMemory),
        NUVRA_BINDING("NuvraEngine.Profiler::GetTotalReservedMemory", Profiler_GetTotalReservedMemory),
        NUVRA_BINDING("NuvraEngine.Profiler::GetTotalUnusedReservedMemory", Profiler_GetTotalUnusedReservedMemory),
        NUVRA_BINDING("NuvraEngineInternal.Reproduction::CaptureScreenshot", Reproduction_CaptureScreenshot),
    };
    // Must follow the table, which has to be initialised before the registrar receives it.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
