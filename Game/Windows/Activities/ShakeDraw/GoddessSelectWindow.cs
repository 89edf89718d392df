// The goddess selection of the shake draw: one row per paid-draw option
// (a number of draws and its gem price); the paid-draw button starts the
// draw of the ticked option.
using System;
using NuvraEngine;

public class GoddessSelectWindow : WindowBase
{
    public const string CloseName = "close";

    [NonSerialized] public Notice notice;
    public GoddessOptionRow[] optionRows = new GoddessOptionRow[0];
    [NonSerialized] public WindowBase value;
    [NonSerialized] public ShakeDrawView view;
    public ShakeDrawButton paidButton;

    public void Init(Notice activity, WindowBase buttonValue, ShakeDrawView owner)
    {
        notice = activity;
        value = buttonValue;
        view = owner;
        if (paidButton != null) paidButton.SetOwner(view, value);
        FillOptions();
        MaskWindow.Unlock();
    }

    // A row needs a whole pair: an odd last value is left out, as are pairs
    // beyond the rows the window has.
    public void FillOptions()
    {
        int[] pairs = ShakeDrawView.OptionPairs(notice);
        foreach (GoddessOptionRow r in optionRows) if (r != null) r.gameObject.SetActive(false);
        for (int i = 0; i + 1 < pairs.Length && i / 2 < optionRows.Length; i += 2)
        {
            GoddessOptionRow row = optionRows[i / 2];
            if (row == null) continue;
            row.gameObject.SetActive(true);
            row.Fill(i, pairs[i], pairs[i + 1], view != null && view.selectedGoddess == i);
            ShakeDrawButton b = row.GetComponent<ShakeDrawButton>();
            if (b != null) b.SetOwner(view, value);
        }
    }

    public override void ButtonClicked(GameObject button)
    {
        if (button != null && button.name == CloseName) CloseWindow();
    }
}
