// Places the game's shared control prefabs under a UI root: the push button
// loaded with Resources.Load, the check toggle from the "Common" asset
// bundle, and logs what their sprites draw from, so that a captured frame
// shows the sheet reached across files.
using NuvraEngine;

public class CommonPrefabsProbe : MonoBehaviour
{
    private static void Say(string text) { Debug.Log("common prefabs: " + text); }

    private static void Report(string what, GameObject placed)
    {
        UIAtlasSprite sprite = placed == null ? null : placed.GetComponent<UIAtlasSprite>();
        if (sprite == null)
        {
            Say(what + " has no sprite");
            return;
        }
        UISpriteSheet sheet = sprite.sheet;
        Say(what + " sheet=" + (sheet == null ? "null" : sheet.name) + " sprite=" + sprite.spriteName + " size=" +
            sprite.width + "x" + sprite.height + " depth=" + sprite.depth + " type=" + sprite.type + " found=" +
            (sprite.spriteData != null) + " material=" + (sheet == null || sheet.spriteMaterial == null ? "null" : sheet.spriteMaterial.name));
        BoxCollider box = placed.GetComponent<BoxCollider>();
        Say(what + " collider=" + (box == null ? "none" : box.size.x + "x" + box.size.y));
    }

    private void Start()
    {
        UIPanel root = UIToolkitUtil.BuildUIRoot(false);
        GameObject button = Resources.Load("Common/pushButton") as GameObject;
        GameObject placedButton = button == null ? null : UIToolkitUtil.AddChild(root.gameObject, button);
        if (placedButton != null)
            placedButton.transform.localPosition = new Vector3(-120f, 0f, 0f);
        Report("button", placedButton);

        AssetBundle bundle = AssetBundle.CreateFromFile(Application.streamingAssetsPath + "/Common.nuvra3d");
        GameObject toggle = bundle == null ? null : bundle.Load("Common/checkToggle") as GameObject;
        GameObject placedToggle = toggle == null ? null : UIToolkitUtil.AddChild(root.gameObject, toggle);
        if (placedToggle != null)
            placedToggle.transform.localPosition = new Vector3(120f, 0f, 0f);
        Report("toggle", placedToggle);
        UICheckToggle check = placedToggle == null ? null : placedToggle.GetComponent<UICheckToggle>();
        Report("mark", check == null || check.markWidget == null ? null : check.markWidget.gameObject);
    }
}
