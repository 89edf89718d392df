// The goddess selection of the shake draw: one row per paid-draw option
// (a number of draws and its gem price); the paid-draw button starts the
// draw of the ticked option. The awards button shows every card the draw
// can give, with a line that says so; the selection steps aside while they
// are up and comes back when they close.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GoddessSelectWindow : WindowBase
{
    public const string CloseName = "close";
    public const string AwardsName = "awards";
    public const string MessagePrefix = "goddess_line_";
    public const string AwardsShownSuffix = "awards";

    [NonSerialized] public Notice notice;
    public ValueToggleRow[] optionRows = new ValueToggleRow[0];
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
        foreach (ValueToggleRow r in optionRows) if (r != null) r.gameObject.SetActive(false);
        for (int i = 0; i + 1 < pairs.Length && i / 2 < optionRows.Length; i += 2)
        {
            ValueToggleRow row = optionRows[i / 2];
            if (row == null) continue;
            row.gameObject.SetActive(true);
            row.Init(pairs[i], pairs[i + 1], i, view != null && view.selectedGoddess == i);
            ShakeDrawButton b = row.GetComponent<ShakeDrawButton>();
            if (b != null) b.SetOwner(view, value);
        }
    }

    // The draw's award record: one card for each reward the server lists
    // (pairs of display record and card).
    public static PrizeSample[] AwardPrizes(int[] pairs)
    {
        List<PrizeSample> prizes = new List<PrizeSample>();
        if (pairs == null) return prizes.ToArray();
        for (int i = 0; i + 1 < pairs.Length; i += 2)
            if (pairs[i + 1] > 0) prizes.Add(PrizeSample.ConstructFromValues(PrizeSample.TypeCard, pairs[i + 1], 1));
        return prizes.ToArray();
    }

    public void ShowAwards()
    {
        PrizeSample[] prizes = AwardPrizes(LevelInfoManager.GetInstance().GetPairs());
        GoddessSelectWindow self = this;
        if (HasObject) gameObject.SetActive(false);
        // The line's popup is asked for once the awards stand, so that the
        // awards' open does not hide it.
        string suffix = AwardsShownSuffix;
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<AllAwardViewWindow>(delegate(AllAwardViewWindow w)
        {
            w.SetAwards(prizes, 0);
            w.closeCallback = self.ReturnFromAwards;
            WindowManager.get_Instance().OpenPopupWithCallback<MessageLineWindow>(delegate(MessageLineWindow line)
            {
                line.AddMessage(TextTableManager.GetInstance().GetText(MessagePrefix + suffix));
            });
        });
    }

    // The awards' close brings the selection back where it was.
    public void ReturnFromAwards()
    {
        if (this == null || isDestroyed) return;
        ShowWindow();
    }

    public override void ButtonClicked(GameObject button)
    {
        if (button == null) return;
        if (button.name == CloseName) CloseWindow();
        else if (button.name == AwardsName) ShowAwards();
    }
}
