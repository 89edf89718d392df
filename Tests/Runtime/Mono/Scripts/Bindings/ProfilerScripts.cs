// Script-side callers of Profiler and Reproduction for the native tests.
using System;
using NuvraEngine;
using NuvraEngineInternal;

namespace NuvraTests
{
    public static class ProfilerCalls
    {
        public static string SettersAreDropped()
        {
            Profiler.enabled = true;
            Profiler.enabled = true;
            Profiler.logFile = "profile.log";
            Profiler.enableBinaryLog = true;
            return Profiler.supported + "|" + Profiler.enabled + "|" + (Profiler.logFile == null) + "|" + Profiler.enableBinaryLog;
        }

        public static string SamplesDoNothing()
        {
            Profiler.EndSample();
            Profiler.BeginSample("outer");
            Profiler.BeginSample("inner", null);
            Profiler.EndSample();
            Profiler.EndSample();
            Profiler.EndSample();
            Profiler.AddFramesFromFile("missing.data");
            return Profiler.usedHeapSize + "|" + Profiler.GetRuntimeMemorySize(null) + "|" + Profiler.GetMonoHeapSize() + "|" +
                Profiler.GetMonoUsedSize();
        }

        public static string MemoryTotals()
        {
            uint allocated = Profiler.GetTotalAllocatedMemory();
            uint reserved = Profiler.GetTotalReservedMemory();
            uint unused = Profiler.GetTotalUnusedReservedMemory();
            return allocated + "|" + reserved + "|" + unused;
        }

        public static string Screenshot()
        {
            try
            {
                Reproduction.CaptureScreenshot();
                return "no exception";
            }
            catch (NuvraException e)
            {
                return e.Message;
            }
        }
    }
}
