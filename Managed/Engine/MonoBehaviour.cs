// Base class of script components: the engine calls their Awake, Start and
// Update methods from the player loop.
namespace NuvraEngine
{
    public class MonoBehaviour : Behaviour
    {
        // Writes the message's text as a plain engine log line.
        public static void PrintMessage(object message)
        {
            Debug.Log(message);
        }
    }
}
