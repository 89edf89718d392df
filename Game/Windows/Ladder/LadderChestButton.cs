// One of the ladder's three chests: its name by number and look, and its
// mark once its seats are beaten; a tap goes to the ladder window.
using System;
using NuvraEngine;

public class LadderChestButton : ButtonBase
{
    public UITextLabel nameLabel;
    public GameObject markedObject;
    [NonSerialized] public LadderGroup chest;

    public void SetChest(LadderGroup value)
    {
        chest = value;
        if (markedObject != null) markedObject.SetActive(value != null && value.complete);
        string key = value == null ? null : LadderRules.ChestNameKey(value.groupId, value.percent);
        if (nameLabel != null && key != null) nameLabel.text = TextTableManager.GetInstance().GetText(key);
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        LaddersWindow w = ownerWindow as LaddersWindow;
        if (w != null) w.OnChestClicked(this);
        else MaskWindow.Unlock();
    }
}
