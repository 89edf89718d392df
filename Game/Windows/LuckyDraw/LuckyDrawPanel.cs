// The lucky-draw panel that counts its draws with the activity's two
// counters instead of a score and rank: the counters (or sold out, or no
// limit), the hint towards the nearest guaranteed prize from the draw's own
// table, the open condition, the prices or free draws, the countdown, the
// broadcasts of its channel and the ranking of its kind. It draws, checks
// the storages and shows waiting awards as the activity panel does; the
// equipment storage is checked too, a shortage is only told, and a draw's
// prizes show in the gift window without a reveal.
using System;
using NuvraEngine;

public class LuckyDrawPanel : LuckyDrawActivityPanel
{
    public const int CountsRankKind = 10;
    public const int CountsRadioKind = 2;
    public const string OpenConditionTextKey = "lucky_counts_open_level";
    public const string EquipStorageFullTextKey = "mail_equip_storage_full";

    public UITextLabel firstCountLabel;
    public UITextLabel secondCountLabel;
    public UITextLabel openConditionLabel;
    public UITextLabel guaranteeLabel;
    public RankTickerButton rankTicker;
    [NonSerialized] public int firstCount;
    [NonSerialized] public int secondCount;

    protected override bool Alt { get { return true; } }
    protected override int RankListKind { get { return CountsRankKind; } }
    protected override int RadioChannel { get { return CountsRadioKind; } }
    protected override string EquipStorageTextKey { get { return EquipStorageFullTextKey; } }
    protected override bool PremiumLackLeavesHost { get { return false; } }

    protected override void RequestStanding()
    {
        LuckyDrawPanel self = this;
        PortRegistry.get_Instance().GetPort<LuckyDrawInfoPort>().Request(activityId, delegate(int first, int second, ErlKVMessage reply)
        {
            if (self != null) self.OnCountsReply(first, second);
        });
    }

    public void OnCountsReply(int first, int second)
    {
        firstCount = first;
        secondCount = second;
        OnInfoReply(0, -1);
    }

    // The single award button opens the award window on its current tab,
    // with the first counter.
    public override void WireButtons()
    {
        base.WireButtons();
        GuardDraws(onceButton, 1);
        GuardDraws(freeButton, 1);
        GuardDraws(tenButton, 10);
        if (awardsFirstButton == null) return;
        int activity = activityId;
        LuckyDrawPanel self = this;
        awardsFirstButton.clickCallback = delegate
        {
            int shown = self == null ? 0 : self.firstCount;
            WindowManager.get_Instance().OpenPopupWithCallback<LucklyActivityAwardWindow>(delegate(LucklyActivityAwardWindow w)
            {
                w.OpenOnTab(activity, shown, w.page);
            });
        };
    }

    public const string DrawsUsedTextKey = "lucky_draws_used";

    // A draw of more pulls than the activity has left is not sent: the
    // server would refuse it, and the player is told why instead.
    private void GuardDraws(ButtonBase button, int pulls)
    {
        if (button == null || button.clickCallback == null) return;
        ButtonClickCallback draw = button.clickCallback;
        LuckyDrawPanel self = this;
        button.clickCallback = delegate(GameObject clicked)
        {
            if (self != null && self.firstCount < pulls)
            {
                MaskWindow.Unlock();
                MessageWindow.Show(DrawsLeftText(self.firstCount));
                return;
            }
            draw(clicked);
        };
    }

    // A draw of more pulls than the activity has left stands shut beside
    // the counter that says so, and a tap on it says why; the activity's
    // time may open the buttons only as far as the draws left allow.
    public override void UpdateCountdown()
    {
        base.UpdateCountdown();
        if (this == null || countdownLabel == null) return;
        ShutPastDrawsLeft(onceButton, 1);
        ShutPastDrawsLeft(freeButton, 1);
        ShutPastDrawsLeft(tenButton, 10);
    }

    private void ShutPastDrawsLeft(ButtonBase button, int pulls)
    {
        if (button == null || firstCount >= pulls) return;
        button.offText = DrawsLeftText(firstCount);
        button.SetDisabled(true);
        // A draw of several pulls says on its face how few are left.
        if (pulls > 1) SetButtonText(button, TextTableManager.GetInstance().GetTextWithTwoArgs(ShutDrawTextKey, pulls, firstCount));
    }

    public const string ShutDrawTextKey = "lucky_draw_shut_left";

    public const string FewerDrawsLeftTextKey = "lucky_draws_fewer_left";

    // Why a draw is not sent: none left at all, or fewer than it takes.
    public static string DrawsLeftText(int left)
    {
        return TextTableManager.GetInstance().GetText(left > 0 ? FewerDrawsLeftTextKey : DrawsUsedTextKey);
    }

    // The counters' reply carries the activity's ranking.
    protected override void ShowStanding()
    {
        if (rankTicker != null) rankTicker.Init(CountsRankKind, RankManager.GetInstance().luckyEntryRows, host);
        if (firstCountLabel != null) firstCountLabel.text = firstCount.ToString();
        if (secondCountLabel != null) secondCountLabel.text = LuckyDrawEntryPanel.SecondCountText(firstCount, secondCount);
        if (guaranteeLabel != null && draw != null)
            guaranteeLabel.text = GuaranteeText(draw.GetSample().labels, draw.GetDrawsDone(), draw.GetDescription());
        ShowOpenCondition(openConditionLabel, FunctionOpenManager.GetInstance().GetRowValue(NoticeWindow.LuckyDrawKind));
    }

    // The level the draws open at; a function without an open level (0 or
    // less) has no condition to tell, so the line is hidden rather than
    // reading "Opens at level 0".
    public static void ShowOpenCondition(UITextLabel label, int level)
    {
        if (label == null) return;
        label.gameObject.SetActive(level > 0);
        label.text = level > 0 ? TextTableManager.GetInstance().GetTextWithOneArg(OpenConditionTextKey, level.ToString()) : "";
    }

    // A draw here counts at once and shows its prizes in the gift window,
    // without the reveal; the panel stays under it and asks for its
    // counters again, so that the draws left, the ranking and the balance
    // the draw paid from follow it.
    protected override void ShowDrawResults(LuckyDrawResults results)
    {
        if (lastOption >= 0 && draw != null) draw.RecordPurchase(lastOption);
        LuckyDraw drawn = draw;
        int activity = activityId;
        WindowManager.get_Instance().OpenPopupWithCallback<LuckyDrawShowGiftWindow>(delegate(LuckyDrawShowGiftWindow w)
        {
            w.ShowResult(results, drawn, 1, activity);
        });
        RequestStanding();
    }

    protected override void Cleanup()
    {
        base.Cleanup();
        RankManager.GetInstance().luckyEntryRows.Clear();
    }

    // The hint of the draw's guarantee table after drawsDone draws: the
    // description while the table is off or has no usable period, the next
    // draw's prize when it is due, else the draws left to the nearest one.
    public static string GuaranteeText(string[] table, long drawsDone, string description)
    {
        LuckyDrawGuarantee.Hint h = LuckyDrawGuarantee.Compute(table, drawsDone);
        TextTableManager texts = TextTableManager.GetInstance();
        if (!h.on || h.rest == int.MaxValue) return description;
        if (h.rest > 0) return texts.GetTextWithTwoArgs(LuckyDrawGuarantee.DrawsToGoTextKey, h.rest.ToString(), h.name);
        return texts.GetTextWithOneArg(LuckyDrawGuarantee.NextDrawTextKey, h.name);
    }
}
