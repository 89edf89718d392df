// Values a coroutine yields to say when it is stepped again. The native side
// reads their fields by position: keep each class's fields as they are.
namespace NuvraEngine
{
    public class YieldInstruction
    {
    }

    // Resumes after the given seconds have passed, at the first frame after Update.
    public sealed class WaitForSeconds : YieldInstruction
    {
        internal float m_Seconds;

        public WaitForSeconds(float seconds) { m_Seconds = seconds; }
    }

    // Resumes after the next fixed step.
    public sealed class WaitForFixedUpdate : YieldInstruction
    {
    }

    // Resumes after rendering of the current frame.
    public sealed class WaitForEndOfFrame : YieldInstruction
    {
    }
}
