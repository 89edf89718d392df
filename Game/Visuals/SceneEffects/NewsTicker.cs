// The ladder's announcements across the top of a screen: every 2 s, when
// the newest item has come far enough in, the ladder's first announcement
// starts from the right and crosses to the left at a steady speed. Items
// are kept for reuse.
using System.Collections.Generic;
using NuvraEngine;

public class NewsTicker : MonoBehaviour
{
    public const long TickMs = 2000;
    public const string OnItemDoneName = "OnItemDone";

    public GameObject itemPrefab;
    [System.NonSerialized] public List<UITextLabel> pool = new List<UITextLabel>();
    [System.NonSerialized] public List<UITextLabel> active = new List<UITextLabel>();
    [System.NonSerialized] public Timer timer;
    [System.NonSerialized] public int tickCount;
    [System.NonSerialized] public int screenWidth;
    [System.NonSerialized] public Vector3 startPoint;
    [System.NonSerialized] public Vector3 endPoint;
    public int gap = 100;
    public float speed = 70f;
    public int startOffset = -50;
    public int endOffset = 100;

    public void Start()
    {
        screenWidth = Screen.width;
        startPoint = RadioMarquee.StartOf(screenWidth, startOffset);
        endPoint = RadioMarquee.EndOf(screenWidth, endOffset);
        tickCount = 0;
        timer = TimerManager.get_Instance().CreateTimer(TickMs);
        timer.SetOnTick(OnTimer);
        timer.Start();
    }

    public void OnTimer()
    {
        tickCount++;
        if (active.Count > 0)
        {
            UITextLabel last = active[active.Count - 1];
            if (!RadioMarquee.HasRoom(last.transform.localPosition.x, last.width, screenWidth, gap)) return;
        }
        SpawnNext();
    }

    // The first announcement is shown again on every spawn until the
    // ladder's list changes.
    public void SpawnNext()
    {
        string news = LadderManager.GetInstance().GetFirstNews();
        if (news == null) return;
        UITextLabel item = TakeItem();
        if (item == null) return;
        item.text = news;
        active.Add(item);
        MotionTween.TweenToTransform(item.gameObject, MotionTween.MakeArgs("location", endPoint - new Vector3(item.width, 0f, 0f),
            "uselocal", true, "pace", speed, "curve", MotionTween.EaseKind.Linear, "ondone", OnItemDoneName, "ondonesubject", gameObject));
    }

    public UITextLabel TakeItem()
    {
        UITextLabel item = null;
        if (pool.Count > 0)
        {
            item = pool[0];
            pool.RemoveAt(0);
        }
        else if (itemPrefab != null)
        {
            GameObject made = UIToolkitUtil.AddChild(gameObject, itemPrefab);
            item = made == null ? null : made.GetComponent<UITextLabel>();
        }
        if (item == null) return null;
        item.gameObject.SetActive(true);
        item.transform.localPosition = startPoint;
        item.transform.localScale = Vector3.one;
        return item;
    }

    public void OnItemDone()
    {
        if (active.Count == 0) return;
        UITextLabel oldest = active[0];
        active.RemoveAt(0);
        oldest.gameObject.SetActive(false);
        pool.Add(oldest);
    }

    public void OnDestroy()
    {
        if (timer != null) timer.Stop();
        MotionTween.StopTweens(gameObject, true);
        foreach (UITextLabel l in active) if (l != null) Destroy(l.gameObject);
        foreach (UITextLabel l in pool) if (l != null) Destroy(l.gameObject);
        active.Clear();
        pool.Clear();
    }
}
