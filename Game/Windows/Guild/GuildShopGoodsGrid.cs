// The guild's goods a page each in the home's shop tab. A cell's name is
// its page number from 1; its first child shows that page's goods. The
// left arrow shows from page 2 on, the right one on page 1 and on every
// page but the last. The arrows also step a page.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildShopGoodsGrid : ChildGridLayout
{
    // The arrows lie beside the clipped grid, so its window hands them over.
    [NonSerialized] public GameObject leftArrow;
    [NonSerialized] public GameObject rightArrow;
    [NonSerialized] public List<GuildGoods> goods = new List<GuildGoods>();

    public void Init()
    {
        goods = GuildGoodsTable.LoadGoods();
        pageCount = goods.Count;
        fillCallback = FillCell;
        pageChangedCallback = ShowPage;
        if (clipPanel == null) clipPanel = GetComponent<UIPanel>();
        if (centre == null) centre = GetComponent<UICenterOnItem>();
        Reposition();
        startPage = 0;
        currentPage = 0;
        Setup();
        if (goods.Count == 0)
        {
            // Nothing to page through: no arrow either.
            Show(leftArrow, false);
            Show(rightArrow, false);
            return;
        }
        Transform first = transform.Find(GameUtil.FormatNumber(1));
        if (first != null) ShowPage(first.gameObject);
    }

    public void FillCell(GameObject cell)
    {
        if (cell == null || cell.transform.childCount == 0) return;
        int n = GameUtil.ParseInt(cell.name);
        if (n < 1 || n > goods.Count) return;
        GuildShopGoodsItem item = cell.transform.GetChild(0).GetComponent<GuildShopGoodsItem>();
        if (item != null) item.SetData(goods[n - 1]);
    }

    public void ShowPage(GameObject cell)
    {
        if (cell == null) return;
        int n = GameUtil.ParseInt(cell.name);
        bool[] arrows = Arrows(n, goods.Count);
        Show(leftArrow, arrows[0]);
        Show(rightArrow, arrows[1]);
    }

    // Left and right for page n (from 1) of count goods.
    public static bool[] Arrows(int n, int count)
    {
        if (n <= 1) return new[] { false, true };
        return new[] { true, n != count };
    }

    // One page towards the end (1) or the start (-1), within the goods.
    public void StepPage(int delta)
    {
        if (goods.Count == 0) return;
        int target = Math.Max(0, Math.Min(goods.Count - 1, currentPage + delta));
        if (target == currentPage) return;
        PlaceSlotsForPage(target);
        Transform cell = transform.Find(GameUtil.FormatNumber(target + 1));
        if (cell == null) return;
        FillCell(cell.gameObject);
        ShowPage(cell.gameObject);
    }

    private static void Show(GameObject o, bool on) { if (o != null) o.SetActive(on); }
}
