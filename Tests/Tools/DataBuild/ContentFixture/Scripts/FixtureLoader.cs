// The fixture scene's script: loads a picture by name, then the panel prefab by its resources path
// and from its area's asset bundle in the streaming assets, makes a copy of
// it and logs what the bound fields reach in each, so a player run shows
// that the data build's references survive both loads and the
// instantiation; then places the effect prefab and logs what its particle
// renderer draws with.
using NuvraEngine;

public class FixtureLoader : MonoBehaviour
{
    public string prefabPath = "";
    public string effectPath = "";

    void Start()
    {
        ReportEffect();
        Texture2D picture = Resources.Load("Textures/card_7") as Texture2D;
        Debug.Log("FixtureLoader: picture " + (picture == null ? "none" : picture.name + " " + picture.width + "x" + picture.height));
        GameObject prefab = Resources.Load(prefabPath) as GameObject;
        if (prefab == null)
        {
            Debug.Log("FixtureLoader: nothing at " + prefabPath);
            return;
        }
        Report("loaded", prefab);
        GameObject copy = (GameObject)Object.Instantiate(prefab);
        Report("copy", copy);

        string bundlePath = Application.streamingAssetsPath + "/" + prefabPath.Substring(0, prefabPath.IndexOf('/')) + ".nuvra3d";
        AssetBundle bundle = AssetBundle.CreateFromFile(bundlePath);
        if (bundle == null)
        {
            Debug.Log("FixtureLoader: nothing at " + bundlePath);
            return;
        }
        GameObject bundled = bundle.Load(prefabPath) as GameObject;
        if (bundled == null)
        {
            Debug.Log("FixtureLoader: nothing at " + prefabPath + " in " + bundlePath);
            return;
        }
        Report("bundle", bundled);
    }

    private void ReportEffect()
    {
        GameObject prefab = effectPath.Length == 0 ? null : Resources.Load(effectPath) as GameObject;
        if (prefab == null)
            return;
        GameObject placed = (GameObject)Object.Instantiate(prefab);
        ParticleSystemRenderer renderer = (ParticleSystemRenderer)placed.GetComponent(typeof(ParticleSystemRenderer));
        ParticleSystem system = (ParticleSystem)placed.GetComponent(typeof(ParticleSystem));
        Material material = renderer == null ? null : renderer.sharedMaterial;
        Mesh mesh = renderer == null ? null : renderer.mesh;
        Debug.Log("FixtureLoader: effect " + placed.name + " system=" + (system != null) +
            " material=" + (material == null ? "null" : material.name) +
            " sheet=" + (material == null || material.mainTexture == null ? "null" : material.mainTexture.width + "x" + material.mainTexture.height) +
            " mesh=" + (mesh == null ? "null" : mesh.name + " " + mesh.vertexCount));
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
            " mark=U+" + ((int)panel.mark).ToString("X4") +
            " target=" + (panel.target == null ? "null" : panel.target.name) +
            " label=" + (panel.label == null ? "null" : panel.label.text) +
            " rows=" + rows +
            " own=" + (panel.target != null && panel.target.transform.parent == root.transform));

        Transform art = root.transform.Find("Art");
        FixtureSprite sprite = art == null ? null : (FixtureSprite)art.GetComponent(typeof(FixtureSprite));
        if (sprite == null)
        {
            Debug.Log("FixtureLoader: " + what + " " + root.name + " has no sprite at Art");
            return;
        }
        string frames = "";
        if (sprite.frames != null)
            foreach (Texture frame in sprite.frames)
                frames += (frame == null ? "null" : frame.width + "x" + frame.height) + ";";
        Material material = sprite.material;
        Texture sheet = material == null ? null : material.mainTexture;
        Debug.Log("FixtureLoader: " + what + " art sprite=" + sprite.spriteName + " size=" + sprite.width + "x" + sprite.height +
            " depth=" + sprite.depth + " type=" + sprite.type +
            " material=" + (material == null ? "null" : material.name) +
            " sheet=" + (sheet == null ? "null" : sheet.width + "x" + sheet.height) +
            " picture=" + (sprite.picture == null ? "null" : sprite.picture.name + " " + sprite.picture.width + "x" + sprite.picture.height) +
            " frames=" + frames);
    }
}
