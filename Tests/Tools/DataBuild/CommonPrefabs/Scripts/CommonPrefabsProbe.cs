// Places the game's shared control prefabs under a UI root: the push button
// and the slider loaded with Resources.Load, the check toggle, the list
// frame with its items and the scroll bar from the "Common" asset bundle,
// and logs what their sprites draw from and how they are set up, so that a
// captured frame shows the sheet reached across files.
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
        Transform labelNode = placedButton == null ? null : placedButton.transform.Find("Label");
        UITextLabel label = labelNode == null ? null : labelNode.GetComponent<UITextLabel>();
        if (label != null)
        {
            label.text = "Tap";
            Say("button label font=" + (label.bitmapFont == null ? "null" : label.bitmapFont.name));
        }

        AssetBundle bundle = AssetBundle.CreateFromFile(Application.streamingAssetsPath + "/Common.nuvra3d");
        GameObject toggle = bundle == null ? null : bundle.Load("Common/checkToggle") as GameObject;
        GameObject placedToggle = toggle == null ? null : UIToolkitUtil.AddChild(root.gameObject, toggle);
        if (placedToggle != null)
            placedToggle.transform.localPosition = new Vector3(120f, 0f, 0f);
        Report("toggle", placedToggle);
        UICheckToggle check = placedToggle == null ? null : placedToggle.GetComponent<UICheckToggle>();
        Report("mark", check == null || check.markWidget == null ? null : check.markWidget.gameObject);

        GameObject slider = Place(root, Resources.Load("Common/slider") as GameObject, 0f, 200f);
        UISliderMeter meter = slider == null ? null : slider.GetComponent<UISliderMeter>();
        if (meter != null)
            Say("slider value=" + meter.value + " fill=" + (meter.foregroundWidget == null ? "null" : meter.foregroundWidget.name) +
                " thumb=" + (meter.thumb == null ? "null" : meter.thumb.name));

        if (bundle == null)
            return;
        GameObject list = Place(root, bundle.Load("Common/listFrame") as GameObject, 0f, -260f);
        UIPanel view = list == null ? null : list.GetComponentInChildren<UIPanel>();
        UIChildLayout grid = list == null ? null : list.GetComponentInChildren<UIChildLayout>();
        GameObject item = bundle.Load("Common/dragItem") as GameObject;
        if (view == null || grid == null || item == null)
        {
            Say("the list frame has no view, grid or item");
            return;
        }
        Say("list clip=" + view.clipMode + " region=" + view.clipRegion + " softness=" + view.edgeSoftness + " scroller=" +
            (view.GetComponent<UIDragScroller>() != null));
        for (int i = 0; i < 3; ++i)
            UIToolkitUtil.AddChild(grid.gameObject, item).name = "Item" + i;
        grid.RequestReposition(true);
        GameObject bar = Place(root, bundle.Load("Common/scrollBar") as GameObject, 200f, -260f);
        UIScrollMeter scroll = bar == null ? null : bar.GetComponent<UIScrollMeter>();
        if (scroll != null)
            Say("scroll bar size=" + scroll.barSize + " thumb collider=" +
                (scroll.foregroundWidget != null && scroll.foregroundWidget.GetComponent<BoxCollider>() != null));
    }

    private static GameObject Place(UIPanel root, GameObject prefab, float x, float y)
    {
        if (prefab == null)
            return null;
        GameObject placed = UIToolkitUtil.AddChild(root.gameObject, prefab);
        placed.transform.localPosition = new Vector3(x, y, 0f);
        return placed;
    }
}
