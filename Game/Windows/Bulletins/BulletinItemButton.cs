// One row of a bulletin list: the bulletin's kind tag and title. A tap shows
// the bulletin in the window that owns the row.
using System;
using NuvraEngine;

public class BulletinItemButton : ButtonBase
{
    public static readonly string[] KindTagKeys = { "bulletin_tag_activity", "bulletin_tag_notice", "bulletin_tag_update" };

    public UITextLabel titleLabel;
    [NonSerialized] public Bulletin bulletin;
    // What the row shows (also without a label).
    [NonSerialized] public string shown = "";

    public void SetBulletin(Bulletin value)
    {
        bulletin = value;
        Refresh();
    }

    // Kinds 1 to 3 put their tag before the title; any other kind shows none.
    public static string RowText(Bulletin b)
    {
        if (b == null) return "";
        if (b.kind < 1 || b.kind > KindTagKeys.Length) return b.title;
        return WindowManager.Text(KindTagKeys[b.kind - 1]) + " " + b.title;
    }

    public void Refresh()
    {
        shown = RowText(bulletin);
        if (titleLabel != null) titleLabel.text = shown;
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        BulletinListWindow owner = ownerWindow as BulletinListWindow;
        if (owner != null && bulletin != null) owner.ShowBulletin(bulletin);
        // The click took the lock; the detail needs no answer to wait for.
        MaskWindow.Unlock();
    }
}
