// A script component of the content build's fixtures: stored fields of the
// kinds the build lays out by reflection (values with declared defaults,
// one reference, a list of references, a reference to a script class) and
// a field the script host does not store, and the constants the content
// lint reads: a child path, a text key, a sprite name, a bundle name (a
// prefab area), a table of bundle names and the pictures it loads by name
// and by a name's start.
using NuvraEngine;

public class FixturePanel : MonoBehaviour
{
    public int count = 3;
    public float speed = 1.5f;
    public string title = "untitled";
    public bool visible;
    public char mark = '*';
    public GameObject target;
    public Transform[] rows;
    public FixtureLabel label;
    [System.NonSerialized] public int notStored = 9;

    public const string LabelPath = "Target/Label";
    public const string GreetingTextKey = "fixture_greeting";
    public const string CornersSpriteName = "corners";
    public const string RowsBundle = "Test";
    public static readonly string[] ExtraBundles = { "fixture_extra" };
    // Read back from the label shown: the two texts differ.
    public static readonly string[] ChoiceDistinctTextKeys = { "fixture_yes", "fixture_no" };
    public const string BackPicture = "fixture_back";

    public void ShowPictures()
    {
        BackGroundWindow.ChangeTo("extra");
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources == null) return;
        resources.LoadBundle(BackPicture, this);
        resources.LoadBundle("fixture_row_" + count, target);
    }
}
