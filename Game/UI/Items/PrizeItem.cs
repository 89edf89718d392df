// One prize slot: a prize shown by its icon inside a content object, a
// frame and a counter label. An empty slot hides its content and takes no
// taps.
using System;
using NuvraEngine;

public class PrizeItem : BehaviourBase
{
    public GameObject content;
    public GoodsIconButton icon;
    public UITextLabel counterLabel;
    public UIAtlasSprite frameSprite;
    [NonSerialized] public PrizeSample prize;
    // How often the prize shown here was won in the last draw.
    [NonSerialized] public int repeatCount;

    public void Clear()
    {
        prize = null;
        if (counterLabel != null) counterLabel.text = "";
        SetColliderEnabled(false);
        if (content != null) content.SetActive(false);
    }

    public void SetPrize(PrizeSample value)
    {
        prize = value;
        if (content != null) content.SetActive(value != null);
        if (icon != null && value != null) icon.SetPrize(value);
        SetColliderEnabled(value != null);
    }

    private void SetColliderEnabled(bool on)
    {
        GameObject target = icon != null ? icon.gameObject : gameObject;
        if (target.GetInstanceID() == 0) return;
        Collider c = target.GetComponent<Collider>();
        if (c != null) c.enabled = on;
    }
}
