// Award entries four to a page, each on a list item button whose tap shows
// the entry's detail. The arrows tell where more pages lie, and turn the
// page when tapped. The slots of
// the last page after its last entry are always hidden, whatever place the
// last entry takes, so a recycled page never shows an earlier page's
// entries.
using System;
using NuvraEngine;

public class PrizePageView : PagedItemView
{
    public const int PerPage = 4;

    [NonSerialized] public WindowBase window;
    [NonSerialized] public PrizeSample[] prizes = new PrizeSample[0];
    // The arrows beside the pages, outside the part that moves; the owner
    // may hand over its own.
    public GameObject prevArrow;
    public GameObject nextArrow;

    // The first slot of a page to hide when the page holds the last entry:
    // the one after it; PerPage when the last entry fills the page.
    public static int FirstHiddenSlot(int lastIndex) { return FirstHiddenSlot(lastIndex, PerPage); }

    // With more than one page, page 1 shows only the forward arrow and any
    // other page only the backward one; one page leaves them as they are.
    public static bool ArrowsChange(int prizeCount) { return prizeCount > PerPage; }

    public void SetData(PrizeSample[] values, WindowBase owner)
    {
        prizes = values ?? new PrizeSample[0];
        // The owner is the gift pack's window that fills this view; any
        // other window gets none.
        window = owner as GiftPackContentWindow;
        ownerWindow = window;
        BindArrow(prevArrow, delegate { PreviousPage(); });
        BindArrow(nextArrow, delegate { NextPage(); });
    }

    // An arrow that is a button turns the page its way.
    private static void BindArrow(GameObject arrow, Action turn)
    {
        ButtonBase button = arrow == null ? null : arrow.GetComponent<ButtonBase>();
        if (button != null) button.clickCallback = delegate { turn(); };
    }

    public override void FillItem(int index, GameObject page, int childIndex)
    {
        if (index == -1 || page == null || index >= prizes.Length || childIndex >= page.transform.childCount) return;
        Transform slot = page.transform.GetChild(childIndex);
        slot.gameObject.SetActive(true);
        ListItemButton button = slot.GetComponent<ListItemButton>();
        if (button != null) button.Setup(prizes[index], null, window);
        // The count as the goods icons write it, "x3": a bare figure under
        // a picture says nothing of what it counts.
        if (button != null && button.countLabel != null)
        {
            GoodsIconButton.PlateHome(button.countLabel);
            PlaceCountUnder(button);
            GoodsIconButton.KeepPlateHome(button.countLabel, true);
            // Under the cell the count names its prize too ("Red Draught
            // x3"), a long name on a second line below; a card keeps its
            // own plate.
            PrizeSample shown = prizes[index];
            string name = GoodsIconButton.PrizeCaptionName(shown);
            if (name == null || GoodsIconButton.PrizeCardName(shown) != null) button.countLabel.text = GoodsIconButton.CountText(shown.num);
            else GoodsIconButton.FitNameAndCount(button.countLabel, name, shown.num);
        }
        if (index == prizes.Length - 1) HideSlotsAfter(page, index, PerPage);
    }

    // The cells stand small here: a count in the cell's corner would sit on
    // a card's name plate and against the frame's edge. It is written under
    // the cell instead, centred, one line for every kind of prize.
    private static void PlaceCountUnder(ListItemButton button)
    {
        float half = Math.Max(button.cardFrameSize.y, button.frameSize.y) / 2f;
        GoodsIconButton.PlaceLabelOff(button.countLabel, -(half + GoodsIconButton.CountGapUnder));
    }

    public override void OnPageShown(GameObject page, int pageNumber)
    {
        base.OnPageShown(page, pageNumber);
        if (!ArrowsChange(prizes.Length)) return;
        if (prevArrow != null) prevArrow.SetActive(pageNumber != 1);
        if (nextArrow != null) nextArrow.SetActive(pageNumber == 1);
    }
}
