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

    public void ScrollToIndex(int i)
    {
        panel.clipOffset = new Vector2(i * ItemWidth, panel.clipOffset.y);
    }
}

// The click handler of the wheel's items: an item named by a level id asks
// the level window to show that level, unless it already does.
public class LevelItemClick : MonoBehaviour
{
    public LevelWindow window;

    public void OnClick() { OnItemClick(gameObject); }

    public void OnItemClick(GameObject item) { ShowLevelOf(item.name); }

    public void ShowLevelOf(string itemName)
    {
        int n = GameUtil.ParseInt(itemName);
        if (n != window.levelId) window.ShowLevel(n);
    }
}
