// The fixture scene's script: loads the row prefab by its resources path,
// makes a copy of it and logs what its bound fields reach, in both the
// loaded prefab and the copy, so a player run shows that the data build's
// references survive the load and the instantiation.
using NuvraEngine;

public class FixtureLoader : MonoBehaviour
{
    public string prefabPath = "";

    void Start()
    {
        GameObject prefab = Resources.Load(prefabPath) as GameObject;
        if (prefab == null)
        {
            Debug.Log("FixtureLoader: nothing at " + prefabPath);
            return;
        }
        Report("loaded", prefab);
        GameObject copy = (GameObject)Object.Instantiate(prefab);
        Report("copy", copy);
    }

    private static void Report(string what, GameObject root)
    {
        FixturePanel panel = (FixturePanel)root.GetComponent(typeof(FixturePanel));
        if (panel == null)
        {
            Debug.Log("FixtureLoader: " + what + " " + root.name + " has no panel");
            return;
        }
        string rows = "";
        if (panel.rows != null)
            foreach (Transform row in panel.rows)
                rows += (row == null ? "null" : row.name) + ";";
        Debug.Log("FixtureLoader: " + what + " " + root.name + " count=" + panel.count + " title=" + panel.title +
            " target=" + (panel.target == null ? "null" : panel.target.name) +
            " label=" + (panel.label == null ? "null" : panel.label.text) +
            " rows=" + rows +
            " own=" + (panel.target != null && panel.target.transform.parent == root.transform));
    }
}
