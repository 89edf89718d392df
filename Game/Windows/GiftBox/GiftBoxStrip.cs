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
            if (expiryTimer == null)
            {
                TimerManager timers = TimerManager.get_Instance();
                if (timers != null) expiryTimer = timers.CreateTimer(TickMs);
            }
            if (expiryTimer != null)
            {
                // The timer's stop drops its tick: it is set on every start.
                expiryTimer.SetOnTick(OnTick);
                expiryTimer.Start();
            }
        }
        if (backButton != null) backButton.onClick = delegate { ScrollBack(); };
        if (forwardButton != null) forwardButton.onClick = delegate { ScrollForward(); };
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

    public float ForwardLimit() { return -(System.Math.Max(0, boxes.Count - MinSlots) * slotSpacing); }

    public void ScrollBack()
    {
        Vector3 target = ContentPosition() + new Vector3(slotSpacing, 0f, 0f);
        if (target.x > 0f) target.x = 0f;
        MoveTo(target);
    }

    public void ScrollForward()
    {
        Vector3 target = ContentPosition() - new Vector3(slotSpacing, 0f, 0f);
        float limit = ForwardLimit();
        if (target.x < limit) target.x = limit;
        MoveTo(target);
    }

    // Where the row is going: a spring under way has its target.
    private Vector3 ContentPosition()
    {
        if (content == null) return Vector3.zero;
        UISpringMover spring = content.GetComponent<UISpringMover>();
        return spring != null && spring.enabled ? spring.target : content.transform.localPosition;
    }

    private void MoveTo(Vector3 target)
    {
        if (content != null) UISpringMover.Begin(content, target, SpringStrength);
        MaskWindow.Unlock();
    }
}
