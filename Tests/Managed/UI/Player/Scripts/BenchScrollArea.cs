// A scroll area whose per-frame step the benchmark can call directly, to
// count what the step allocates.
namespace NuvraEngine.UI.PlayerFixture
{
    public class BenchScrollArea : ScrollArea
    {
        public void StepFrame()
        {
            FrameUpdate();
        }
    }
}
