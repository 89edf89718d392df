// Classes of the fixture assembly that cannot be placed as components.
using NuvraEngine;

public abstract class FixtureAbstractPanel : MonoBehaviour
{
    public int depth;
}

public class FixturePlainClass
{
    public int value;
}

// The game's bundle loader as the content lint knows it: by its name.
public class ResourcesManager
{
    public static ResourcesManager get_Instance() { return null; }
    public void LoadBundle(string name, Object target) { }
}

// The backgrounds' changer, which asks for its prefix and the name it is given.
public static class BackGroundWindow
{
    public const string BundlePrefix = "fixture_sky_";
    public static void ChangeTo(string name) { }
}

// A component no prefab or scene places: it never runs, so the pictures it
// would ask for need not be built.
public class FixtureUnplacedBanner : MonoBehaviour
{
    public void Show(string name)
    {
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.LoadBundle("fixture_nowhere_" + name, this);
    }
}
