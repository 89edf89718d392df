// What the probe reads of the list rows and item controls the windows'
// lists make: each line is said once (through SayPiece), so a road reads
// what was drawn, not how often.
using System;
using System.Collections.Generic;
using NuvraEngine;

public partial class RoadProbe
{
    private void WatchListedPieces()
    {
        WindowManager windows = WindowManager.get_Instance();
        if (windows == null) return;
        List<WindowBase> open = windows.StackedWindows();
        open.AddRange(windows.popupWindows);
        foreach (WindowBase w in open)
        {
            if (w == null || !w.IsOpen) continue;
            WatchShopRows(w);
            EquipChangeWindow strengthening = w as EquipChangeWindow;
            if (strengthening != null) WatchStrengtheningSlots(strengthening);
        }
    }

    // The strengthening's add slots as drawn ("strengthen add slot <name>
    // <frame> <caption>") and each material slot that holds a piece
    // ("strengthen material <slot> <piece>"); the golden
    // "strengthen-material-added" a few frames after the first piece shows.
    private void WatchStrengtheningSlots(EquipChangeWindow w)
    {
        foreach (Component c in w.gameObject.GetComponentsInChildren(typeof(EquipChangeItemButton), false))
        {
            EquipChangeItemButton slot = (EquipChangeItemButton)c;
            if (EquipChangeItemButton.AddSlotListMode(slot.name) == 0) continue;
            Transform caption = slot.transform.Find("Caption");
            SayPiece("strengthen add slot " + slot.name + " " + (slot.frameSprite == null ? "-" : slot.frameSprite.spriteName) + " "
                     + (caption == null ? "-" : TextOf(caption.GetComponent<UITextLabel>())));
        }
        foreach (EquipChangeItemButton slot in w.materialSlots)
            if (slot != null && slot.equip != null && slot.equip.GetSample() != null)
            {
                SayPiece("strengthen material " + slot.name + " " + slot.equip.GetSample().name);
                if (materialShownFrame < 0) materialShownFrame = frame;
            }
        if (goldens && materialShownFrame >= 0 && frame - materialShownFrame == ShopRowsFrames) Keep("strengthen-material-added");
    }

    private int materialShownFrame = -1;

    private static string TextOf(UITextLabel label)
    {
        return label == null || !label.gameObject.activeInHierarchy ? "-" : label.text;
    }

    // Each goods row a shop window lists, as drawn: "shop row <window> kind
    // <kind> <row> <name> | <quantity> | <caption> <price> | <bought/limit>
    // | <buy caption> on|off", then the mark "shop.rows.<window>.<rows>"
    // once its rows stand filled; its golden "shop-rows.<window>" a few
    // frames on.
    private const int ShopRowsFrames = 10;
    private readonly Dictionary<string, int> shopRowsListedFrame = new Dictionary<string, int>();

    private void WatchShopRows(WindowBase w)
    {
        int rows = 0;
        foreach (Component c in w.gameObject.GetComponentsInChildren(typeof(GoodsShopRow), false))
        {
            GoodsShopRow row = (GoodsShopRow)c;
            if (row.goods == null) continue;
            rows++;
            string buy = row.buyButton == null || !row.buyButton.gameObject.activeInHierarchy ? "no buy"
                : TextOf(row.buyButton.textLabel) + (row.buyButton.disabled ? " off" : " on");
            SayPiece("shop row " + w.GetType().Name + " kind " + row.shopKind + " " + row.name + " " + TextOf(row.nameLabel) + " | "
                     + TextOf(row.countLabel) + " | " + TextOf(row.limitCaption) + " " + TextOf(row.priceLabel) + " | "
                     + TextOf(row.limitLabel) + " | " + buy);
        }
        if (rows == 0) return;
        string window = w.GetType().Name;
        if (Mark("shop.rows." + window + "." + rows)) shopRowsListedFrame[window] = frame;
        int listed;
        if (goldens && shopRowsListedFrame.TryGetValue(window, out listed) && frame - listed == ShopRowsFrames) Keep("shop-rows." + window);
    }
}
