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
        }
    }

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
