// Run once by the script host after it loads the engine assembly: sends the
// console output of managed code to the engine's log.
namespace NuvraEngine
{
    internal static class ClassLibraryInitializer
    {
        private static void Init()
        {
            NuvraLogWriter.Init();
        }
    }
}
