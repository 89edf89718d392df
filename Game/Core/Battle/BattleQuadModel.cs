// The board figure of a battle unit: a flat quad of the unit's size drawn
// in vertex colours over its picture; a unit's figure shows its card's
// portrait (the card's figure and name on its element's and quality's
// colours), loaded from the card's picture bundle. The hit-point bar's fill
// is the same kind of quad.
using NuvraEngine;

public class BattleQuadModel : MonoBehaviour, IUnitModel
{
    public const string ShaderName = "UIToolkit/Colored";
    // A bar's fill draws with the shader whose material colour the bar sets.
    public const string TintedShaderName = "Battle/Tinted";

    public string shaderName = ShaderName;

    public float width = 0.3f;
    public float height = 0.4f;
    public Color color = new Color(0.8f, 0.8f, 0.8f, 1f);
    // The quad's anchor: centred, or grown to the right of its origin.
    public bool leftAnchored;
    // A picture of Textures/ drawn on the quad in place of plain white
    // (an effect's sheet); empty for none.
    public string texture = "";
    private Mesh mesh;
    private Color tint = Color.white;

    public void Awake() { Build(); }

    private void Build()
    {
        if (mesh != null) return;
        MeshFilter filter = GetComponent<MeshFilter>();
        MeshRenderer renderer = GetComponent<MeshRenderer>();
        if (filter == null || renderer == null) return;
        mesh = new Mesh();
        float x0 = leftAnchored ? 0 : -width / 2, x1 = leftAnchored ? width : width / 2;
        mesh.vertices = new[] { new Vector3(x0, -height / 2, 0), new Vector3(x0, height / 2, 0), new Vector3(x1, -height / 2, 0), new Vector3(x1, height / 2, 0) };
        mesh.uv = new[] { new Vector2(0, 0), new Vector2(0, 1), new Vector2(1, 0), new Vector2(1, 1) };
        mesh.triangles = new[] { 0, 1, 2, 2, 1, 3 };
        Paint();
        filter.mesh = mesh;
        Shader shader = Shader.Find(string.IsNullOrEmpty(shaderName) ? ShaderName : shaderName);
        if (shader == null) return;
        Material m = new Material(shader);
        Texture2D picture = string.IsNullOrEmpty(texture) ? null : Resources.Load("Textures/" + texture) as Texture2D;
        if (!string.IsNullOrEmpty(texture) && picture == null)
            Debug.LogWarning("BattleQuadModel on '" + gameObject.name + "': no picture 'Textures/" + texture + "'; drawn plain");
        m.mainTexture = picture != null ? picture : White();
        renderer.material = m;
    }

    // A material of the tinted shader in one colour, for parts whose
    // material is swapped to recolour them.
    public static Material TintedMaterial(Color colour)
    {
        Shader shader = Shader.Find(TintedShaderName);
        if (shader == null) return null;
        Material m = new Material(shader);
        m.mainTexture = White();
        m.SetColor(BattleUnitView.TintProperty, colour);
        return m;
    }

    // A material of the tinted shader that draws an arrow in the colour,
    // pointing up or down, clear around it: an attribute's change reads by
    // the arrow's way, not by a coloured block.
    public static Material ArrowMaterial(Color colour, bool up)
    {
        Material m = TintedMaterial(colour);
        if (m != null) m.mainTexture = Arrow(up);
        return m;
    }

    public const int ArrowSize = 16;
    private static Texture2D upArrow, downArrow;

    // Whether a pixel of the arrow's picture (from its bottom left) is the
    // arrow's: a head of nine rows widening from its point, then a shaft a
    // third of the picture wide.
    public static bool InArrow(int x, int y, bool up)
    {
        int fromPoint = up ? ArrowSize - 1 - y : y;
        float half = fromPoint <= 8 ? 0.5f + fromPoint * 7f / 8f : 3f;
        return Mathf.Abs(x + 0.5f - ArrowSize / 2f) <= half;
    }

    public static Texture2D Arrow(bool up)
    {
        Texture2D cached = up ? upArrow : downArrow;
        if (cached != null) return cached;
        Texture2D t = new Texture2D(ArrowSize, ArrowSize);
        t.name = up ? "indicator_rise" : "indicator_fall";
        t.wrapMode = TextureWrapMode.Clamp;
        Color clear = new Color(1f, 1f, 1f, 0f);
        for (int x = 0; x < ArrowSize; x++)
            for (int y = 0; y < ArrowSize; y++) t.SetPixel(x, y, InArrow(x, y, up) ? Color.white : clear);
        t.Apply();
        if (up) upArrow = t;
        else downArrow = t;
        return t;
    }

    // A material that draws its vertices' colours (a line's, say), one for
    // every caller; null without the shader.
    private static Material vertexColour;

    public static Material VertexColourMaterial()
    {
        if (vertexColour != null) return vertexColour;
        Shader shader = Shader.Find(ShaderName);
        if (shader == null) return null;
        vertexColour = new Material(shader);
        vertexColour.mainTexture = White();
        return vertexColour;
    }

    // One white texture for every figure: the colour is the vertices'.
    private static Texture2D white;

    private static Texture2D White()
    {
        if (white != null) return white;
        white = new Texture2D(2, 2);
        for (int x = 0; x < 2; x++)
            for (int y = 0; y < 2; y++) white.SetPixel(x, y, Color.white);
        white.Apply();
        return white;
    }

    // The quad's opacity over its colour's (a flash fading out).
    public void SetAlpha(float alpha)
    {
        tint.a = Mathf.Clamp01(alpha);
        Paint();
    }

    private void Paint()
    {
        if (mesh == null) return;
        Color32 c = new Color(color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a);
        mesh.colors32 = new[] { c, c, c, c };
    }

    public bool HasPart(int part) { return part == BattleUnitView.ModelPart; }

    public void Show(int part, bool shown)
    {
        MeshRenderer r = GetComponent<MeshRenderer>();
        if (r != null && part == BattleUnitView.ModelPart) r.enabled = shown;
    }

    // The card's picture bundle goes onto the figure's material through the
    // resource manager; once it is there the figure turns white so the
    // portrait shows in its own colours. Until it arrives the figure is the
    // plain quad of its colour.
    public string picture = "";

    public void LoadPicture(int part, string bundle)
    {
        if (part != BattleUnitView.ModelPart || string.IsNullOrEmpty(bundle)) return;
        Build();
        picture = bundle;
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources == null) return;
        resources.LoadBundleEx(bundle, gameObject, delegate(NuvraEngine.Object applied)
        {
            if (this == null || picture != bundle) return;
            MeshRenderer r = GetComponent<MeshRenderer>();
            Texture shown = r != null && r.material != null ? r.material.mainTexture : null;
            if (shown == null || shown == white)
            {
                Debug.LogWarning("BattleQuadModel on '" + gameObject.name + "': no picture in bundle '" + bundle + "'");
                return;
            }
            color = Color.white;
            Paint();
        });
    }

    public void SetTint(string property, Color value)
    {
        if (property != BattleUnitView.TintProperty) return;
        // The view's dark base tint would hide the figure; only its alpha
        // and brightness above the base count.
        float v = Mathf.Clamp01(Mathf.Max(value.r, Mathf.Max(value.g, value.b)) * 5f + 0.5f);
        tint = new Color(v, v, v, value.a);
        Paint();
    }

    public Vector3 Position { get { return transform.position; } }

    public Vector3 LocalPosition { set { transform.localPosition = value; } }
}
