// The prize wheel: one item a prize, each held at its anchor on a ring that
// turns about its up axis. The ring is tilted toward the viewer, so it reads
// as an ellipse; the items keep facing the screen wherever the ring has
// carried them. The current item is the one nearest the viewer.
using System;
using NuvraEngine;

public class CardCarousel : BehaviourBase
{
    public const float NormalSpeed = 20f;

    // Degrees about the screen's x axis the ring leans toward the viewer.
    public float tilt = 70f;
    // Degrees a second the ring turns while it spins.
    public float spinSpeed = NormalSpeed;
    [NonSerialized] public CardCarouselItem[] items = new CardCarouselItem[0];
    [NonSerialized] public Transform[] anchors = new Transform[0];
    [NonSerialized] public CardCarouselItem currentItem;
    [NonSerialized] public bool spinning = true;
    [NonSerialized] public float angle;

    // The ring leans once it is in the scene; its items follow it there.
    public void Awake()
    {
        ApplyRotation();
        LayoutItems(false);
    }

    private void ApplyRotation()
    {
        transform.localRotation = Quaternion.AngleAxis(tilt, Vector3.right) * Quaternion.AngleAxis(angle, Vector3.up);
    }

    // The spin back at its normal speed and every item's effects anew.
    public void ResetHighlights()
    {
        spinSpeed = NormalSpeed;
        spinning = true;
        foreach (CardCarouselItem item in items)
            if (item != null) item.RestartEffects();
    }

    // Every item at its anchor; stop also ends the spin.
    public void LayoutItems(bool stop)
    {
        if (stop) spinning = false;
        int n = Math.Min(items.Length, anchors.Length);
        CardCarouselItem nearest = null;
        float nearestZ = float.MaxValue;
        for (int i = 0; i < n; i++)
        {
            CardCarouselItem item = items[i];
            Transform anchor = anchors[i];
            if (item == null || anchor == null) continue;
            item.transform.position = anchor.position;
            item.transform.rotation = Quaternion.identity;
            float z = anchor.position.z;
            if (z < nearestZ)
            {
                nearestZ = z;
                nearest = item;
            }
        }
        currentItem = nearest;
    }

    // The first item showing nothing, or null.
    public CardCarouselItem FindFreeItem()
    {
        foreach (CardCarouselItem item in items)
            if (item != null && item.card == null) return item;
        return null;
    }

    public void Update()
    {
        if (!spinning || items.Length == 0) return;
        angle = (angle + spinSpeed * Time.deltaTime) % 360f;
        ApplyRotation();
        LayoutItems(false);
    }
}
