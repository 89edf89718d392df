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
