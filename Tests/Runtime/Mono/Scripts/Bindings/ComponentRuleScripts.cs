// Script classes that the component rules treat specially: one that allows a
// single instance per game object (and a class derived from it), one that
// requires it, and classes that cannot be components at all.
using NuvraEngine;

namespace NuvraTests
{
    [DisallowMultipleInclusion]
    public class SingleProbe : MonoBehaviour
    {
    }

    public class DerivedSingle : SingleProbe
    {
    }

    [RequiredComponents(typeof(SingleProbe))]
    public class NeedsSingle : MonoBehaviour
    {
    }

    [RequiredComponents(typeof(Transform), typeof(NeedsSingle))]
    public class NeedsChain : MonoBehaviour
    {
    }

    public abstract class AbstractProbe : MonoBehaviour
    {
    }

    public static class ComponentRuleCalls
    {
        public static Component AddByType(GameObject go, System.Type type) { return go.AddComponent(type); }
    }
}
