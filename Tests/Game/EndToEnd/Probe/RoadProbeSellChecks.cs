// What the probe reads of the sell screen's cells: whether each shown
// check stands inside its card's frame or its piece's picture, and over
// none of the cell's words.
using System;
using System.Collections.Generic;
using NuvraEngine;

public partial class RoadProbe
{
    private void WatchSellChecks(WindowManager windows)
    {
        SellWindow sell = windows == null ? null : windows.FindWindow<SellWindow>();
        if (sell == null || !sell.IsOpen || sell.isDestroyed) return;
        UICamera ui = UICamera.FindCameraForLayer(5);
        if (ui == null || ui.ownCamera == null) return;
        ScrollItemContainer list = sell.mode == SellWindow.EquipMode ? (ScrollItemContainer)sell.equipList : sell.cardList;
        if (list == null || list.items == null) return;
        int shown = 0, inside = 0, clear = 0;
        foreach (GameObject cell in list.items)
        {
            if (cell == null || !cell.activeInHierarchy) continue;
            Transform check = cell.transform.Find(SellContainerBase.CheckName);
            UIAtlasSprite mark = check == null ? null : check.GetComponent<UIAtlasSprite>();
            // A card's frame is its cell's; a piece's is its picture's, whose
            // edge is the quality's frame drawn inside the cell.
            GoodsIconButton icon = cell.GetComponent<GoodsIconButton>();
            UIWidget frame = icon != null && icon.pictureWidget != null ? icon.pictureWidget : cell.GetComponent<UIWidget>();
            if (mark == null || frame == null || !mark.gameObject.activeInHierarchy || mark.alpha < 0.5f) continue;
            shown++;
            Rect m = ScreenRect(ui, mark.worldCorners);
            Rect f = ScreenRect(ui, frame.worldCorners);
            if (m.xMin >= f.xMin && m.xMax <= f.xMax && m.yMin >= f.yMin && m.yMax <= f.yMax) inside++;
            bool overWords = false;
            Rect printed;
            foreach (UITextLabel label in cell.GetComponentsInChildren<UITextLabel>(false))
                if (label.gameObject.activeInHierarchy && PrintedOnScreen(ui, label, out printed) && printed.Overlaps(m)) overWords = true;
            if (!overWords) clear++;
        }
        if (shown > 0)
            SayPiece("sell checks shown " + shown + ", inside their cells " + (inside == shown) + ", over no words " + (clear == shown));
    }
}
