// Passed to the message calls of Component and GameObject; the engine does
// not read it (a message without receiver is never reported).
namespace NuvraEngine
{
    public enum SendMessageOptions
    {
        RequireReceiver = 0,
        DontRequireReceiver = 1,
    }
}
