// The ways to pay for opening a secret realm, a row each, side by side:
// each row is a button from the window's row prefab with the way's name,
// named by its place (from 1); the window gives the rows their prices and
// hides the ways it does not offer.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildMijingOpenSelectList : ScrollItemContainer
{
    public const string CaptionName = "Label";
    public const string PriceName = "Price";

    [NonSerialized] public List<string> options = new List<string>();

    public void Init(List<string> list)
    {
        options = list ?? new List<string>();
        Log.Debug("guild realm opening: " + options.Count + " ways to pay");
        Clear();
        Reload(options.Count);
        // The window reads the rows as soon as it is set up.
        RunPendingReload();
    }

    public override void CreateItem(int i)
    {
        GuildMijingOpenSelectWindow owner = ownerWindow as GuildMijingOpenSelectWindow;
        MakeItem(i, owner == null ? null : owner.optionPrefab);
        FillItem(items[i], i);
    }

    public override void FillItem(GameObject item, int dataIndex)
    {
        if (item == null || dataIndex < 0 || dataIndex >= options.Count) return;
        ButtonBase button = item.GetComponent<ButtonBase>();
        if (button != null) button.SetOwnerWindow(ownerWindow as WindowBase);
        Transform caption = item.transform.Find(CaptionName);
        UITextLabel label = caption == null ? null : caption.GetComponent<UITextLabel>();
        if (label != null) label.text = options[dataIndex];
    }

    // The row's price label.
    public static UITextLabel PriceOf(GameObject row)
    {
        Transform t = row == null ? null : row.transform.Find(PriceName);
        return t == null ? null : t.GetComponent<UITextLabel>();
    }
}
