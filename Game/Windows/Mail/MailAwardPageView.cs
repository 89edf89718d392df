// A mail's attachments four to a page, each on a list item button that
// shows the attachment's first prize and its count. A tap shows the prize's detail; an
// equipment's detail takes the screen, and its close brings the mail's
// reading window back on the same mail. The slots of the last page after
// its last attachment are always hidden, so a recycled page never keeps an
// earlier page's icons.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class MailAwardPageView : PagedItemView
{
    public const int PerPage = 4;

    [NonSerialized] public MailInfoWindow mailWindow;
    [NonSerialized] public Mail mail;
    [NonSerialized] public int mode;
    // The attachments that show a prize, in the mail's order: a bundle with
    // none takes no slot.
    [NonSerialized] public List<PrizeSample> awards = new List<PrizeSample>();

    public void Setup(MailInfoWindow window, Mail value, int modeValue)
    {
        mailWindow = window;
        ownerWindow = window;
        mail = value;
        mode = modeValue;
        awards.Clear();
        if (value == null || value.attachments == null) return;
        foreach (PortRecordA bundle in value.attachments)
        {
            PrizeSample prize = MailInfoWindow.GetFirstPrize(bundle);
            if (prize != null) awards.Add(prize);
        }
    }

    public static int FirstHiddenSlot(int lastIndex) { return FirstHiddenSlot(lastIndex, PerPage); }

    public override void FillItem(int index, GameObject page, int childIndex)
    {
        if (index == -1 || page == null || index >= awards.Count || childIndex >= page.transform.childCount) return;
        Transform slot = page.transform.GetChild(childIndex);
        slot.gameObject.SetActive(true);
        ListItemButton button = slot.GetComponent<ListItemButton>();
        if (button != null)
        {
            Action reopen = OnAwardClicked;
            button.Setup(awards[index], reopen, mailWindow);
            // The plate names the prize before its count, "Coins x500",
            // and keeps the bare count, "x500", where the name cannot fit.
            if (button.countLabel != null)
            {
                string name = null;
                try { name = GoodsIconButton.PrizeCaptionName(awards[index]); }
                catch (ConfigException) { }
                if (string.IsNullOrEmpty(name)) button.countLabel.text = GoodsIconButton.CountText(awards[index].num);
                else GoodsIconButton.FitNameAndCount(button.countLabel, name, awards[index].num);
            }
        }
        if (index == awards.Count - 1) HideSlotsAfter(page, index, PerPage);
    }

    // The mail's reading window again, on this mail, once a detail that
    // took the screen has closed.
    public void OnAwardClicked()
    {
        Mail shown = mail;
        int shownMode = mode;
        WindowManager.get_Instance().OpenWindowWithCallback<MailInfoWindow>(delegate(MailInfoWindow w) { InitDetailWindow(w, shown, shownMode); });
    }

    public static void InitDetailWindow(MailInfoWindow window, Mail shown, int shownMode)
    {
        if (window != null && shown != null) window.Init(shown, shownMode);
    }
}
