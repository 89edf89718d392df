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

    private const string Tag = "UIFixed";

    private void Start()
    {
        if (gameObject.tag != Tag) gameObject.tag = Tag;
    }
}
