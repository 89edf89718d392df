// Keeps its object's tag at the toolkit's fixed tag; its settings are for
// the authoring tools only.
using NuvraEngine;

public class UIFixedTag : MonoBehaviour
{
    public bool snapEnabled = true;
    public float minimum = -100f;
    public float maximum = 100f;
    public int divisions = 35;
    public float spacing = 30f;

    // A built-in tag, so the marker needs no tag of its own in the project.
    private const string Tag = "EditorOnly";

    private void Start()
    {
        if (gameObject.tag != Tag) gameObject.tag = Tag;
    }
}
