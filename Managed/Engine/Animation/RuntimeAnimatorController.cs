// What an animator plays: a controller asset or an override of one.
namespace NuvraEngine
{
    public class RuntimeAnimatorController : Object
    {
    }
}
