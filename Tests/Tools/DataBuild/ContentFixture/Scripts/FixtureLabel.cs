// A second fixture component: what a panel's label field refers to.
using NuvraEngine;

public class FixtureLabel : MonoBehaviour
{
    public string text = "";
}
