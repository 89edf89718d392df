// Base class of script objects that live as assets or on their own, without
// a game object. The engine makes their native part (a script object of the
// MonoBehaviour class) and binds it when the instance is created.
namespace NuvraEngine
{
    public class ScriptableObject : Object
    {
    }
}
