// A wheel whose rotation follows the horizontal scroll of a panel: each 100
// units of scroll turn it by 30 degrees, and no scroll stands at -90.
using NuvraEngine;

public class LevelWheel : MonoBehaviour
{
    public const float ItemWidth = 100f;

    public GameObject target;
    public UIPanel panel;

    public static float AngleForOffset(float x)
    {
        return (float)(((double)x / 100.0 - 3.0) * 30.0);
    }

    public void Update() { UpdateRotation(); }

    public void UpdateRotation()
    {
        target.transform.eulerAngles = new Vector3(0f, 0f, AngleForOffset(panel.clipOffset.x));
    }

    // The strip's clip offset on item i. The panel moves by as much the
    // other way, as a drag moves it, so that the clip stays where the
    // window shows it and item i comes into its middle.
    public void ScrollToIndex(int i)
    {
        Vector2 offset = panel.clipOffset;
        float shift = i * ItemWidth - offset.x;
        panel.clipOffset = new Vector2(i * ItemWidth, offset.y);
        if (panel.GetInstanceID() != 0) panel.transform.localPosition -= new Vector3(shift, 0f, 0f);
    }
}

// The click handler of the wheel's items: an item named by a level id asks
// the level window to show that level, unless it already does.
public class LevelItemClick : MonoBehaviour
{
    // The window the item stands in, found above it when the prefab leaves
    // it unset.
    public LevelWindow window;

    public void OnClick() { OnItemClick(gameObject); }

    public void OnItemClick(GameObject item) { ShowLevelOf(item.name); }

    public void ShowLevelOf(string itemName)
    {
        if (window == null && GetInstanceID() != 0) window = UIToolkitUtil.FindUpwards<LevelWindow>(transform);
        if (window == null) return;
        int n = GameUtil.ParseInt(itemName);
        if (n != window.levelId) window.ShowLevel(n);
    }
}
