// The row of the player's gift boxes in the store: at least four slots,
// paged one slot at a time by two arrows, and boxes that were opened or
// whose period ended dropped once a second.
using System.Collections.Generic;
using NuvraEngine;

public class GiftBoxStrip : BehaviourBase
{
    public const int MinSlots = 4;
    public const float SpringStrength = 5f;
    public const long TickMs = 1000;

    public ButtonBase backButton;
    public ButtonBase forwardButton;
    public GameObject content;
    public GameObject slotPrefab;
    [System.NonSerialized] public List<GiftBox> boxes = new List<GiftBox>();
    [System.NonSerialized] public Timer expiryTimer;
    [System.NonSerialized] public WindowBase owner;
    public int slotSpacing = 150;
    // The slots made by the last rebuild, also without a content object.
    [System.NonSerialized] public readonly List<GiftBoxButton> slots = new List<GiftBoxButton>();

    public void Init(WindowBase owner)
    {
        this.owner = owner;
        boxes = new List<GiftBox>(StorageManager.GetInstance().giftBoxes.items);
        DropExpired();
        Rebuild();
        if (boxes.Count > 0)
        {
            // A stopped timer has lost its tick and is finished, so the
            // timer manager lets it go: a restart takes a new one.
            if (expiryTimer == null || expiryTimer.IsFinished())
            {
                TimerManager timers = TimerManager.get_Instance();
                expiryTimer = timers == null ? null : timers.CreateTimer(TickMs);
            }
            if (expiryTimer != null && !expiryTimer.IsRunning)
            {
                expiryTimer.SetOnTick(OnTick);
                expiryTimer.Start();
            }
        }
        if (backButton != null) backButton.clickCallback = delegate { ScrollBack(); };
        if (forwardButton != null) forwardButton.clickCallback = delegate { ScrollForward(); };
    }

    public void Refresh() { Init(owner); }

    public void StopTimer()
    {
        if (expiryTimer != null) expiryTimer.Stop();
    }

    public bool DropExpired()
    {
        int now = GameUtil.GetServerTimeSeconds();
        int before = boxes.Count;
        boxes.RemoveAll(b => b.opened || b.openEnd <= now);
        return boxes.Count != before;
    }

    public void Rebuild()
    {
        slots.Clear();
        if (content != null) SceneLoader.DestroyChildren(content);
        int n = System.Math.Max(boxes.Count, MinSlots);
        for (int i = 0; i < n; i++)
        {
            GiftBoxButton slot = null;
            if (content != null && slotPrefab != null)
            {
                GameObject go = UIToolkitUtil.AddChild(content, slotPrefab);
                go.SetActive(true);
                go.transform.localPosition = new Vector3(slotSpacing * i, 0f, 0f);
                go.name = i.ToString();
                slot = go.GetComponent<GiftBoxButton>();
            }
            if (slot == null) continue;
            slot.SetOwnerWindow(owner);
            slot.SetBox(i < boxes.Count ? boxes[i] : null);
            slots.Add(slot);
        }
    }

    public void OnTick()
    {
        if (DropExpired()) Rebuild();
        if (boxes.Count == 0) StopTimer();
    }

    public float ForwardLimit() { return ForwardLimit(boxes.Count, slotSpacing); }

    // The row pages from its first slot (x = 0) to the slot that shows the
    // last four boxes.
    public static float ForwardLimit(int boxCount, int spacing) { return -(System.Math.Max(0, boxCount - MinSlots) * spacing); }

    public static float ScrollTarget(float x, int spacing, int boxCount, bool forward)
    {
        if (!forward) return System.Math.Min(0f, x + spacing);
        return System.Math.Max(ForwardLimit(boxCount, spacing), x - spacing);
    }

    public void ScrollBack() { MoveTo(ScrollTarget(ContentPosition().x, slotSpacing, boxes.Count, false)); }

    public void ScrollForward() { MoveTo(ScrollTarget(ContentPosition().x, slotSpacing, boxes.Count, true)); }

    // Where the row is going: a spring under way has its target.
    private Vector3 ContentPosition()
    {
        if (content == null) return Vector3.zero;
        UISpringMover spring = content.GetComponent<UISpringMover>();
        return spring != null && spring.enabled ? spring.target : content.transform.localPosition;
    }

    private void MoveTo(float x)
    {
        if (content != null)
        {
            Vector3 p = ContentPosition();
            UISpringMover.Begin(content, new Vector3(x, p.y, p.z), SpringStrength);
        }
        MaskWindow.Unlock();
    }
}
