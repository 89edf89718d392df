// A component attached to a game object.
namespace NuvraEngine
{
    public class Component : Object
    {
    }
}
