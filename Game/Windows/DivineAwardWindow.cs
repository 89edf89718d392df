// The divine draw's award: the player's blessings with what the draw
// added, and the goods of the feature's award record. Its close closes the
// draw under it too.
using System;
using NuvraEngine;

public class DivineAwardWindow : WindowBase
{
    public const string CloseName = "close";
    public const int AwardRecord = 129864;
    public const string CountColour = "[ffe080]";
    public const string GainColour = "[60ff60]";
    public const string ColourEnd = "[-]";
    public const string GainSign = "+";

    public GoodsIconButton[] awardIcons = new GoodsIconButton[0];
    public UITextLabel countLabel;

    // The counter after the draw and what the draw added; a draw of nothing
    // shows no window.
    public void Init(int amount, int gain)
    {
        Player player = PlayerManager.GetInstance().player;
        if (player != null) player.divineMark = false;
        if (amount < 1)
        {
            CloseWindow();
            return;
        }
        if (countLabel != null) countLabel.text = CountText(player == null ? amount : player.divineCount, gain);
        PrizeSample[] prizes = Prizes();
        for (int i = 0; i < awardIcons.Length; i++)
        {
            if (awardIcons[i] == null) continue;
            bool shown = i < prizes.Length;
            awardIcons[i].gameObject.SetActive(shown);
            if (!shown) continue;
            awardIcons[i].namesPrize = true;
            awardIcons[i].SetPrize(prizes[i]);
            awardIcons[i].SetOwnerWindow(this);
        }
        MaskWindow.Unlock();
    }

    // The blessings held and what this prayer added, each said
    // ("1 held, +1 from this prayer"), under the blessings' caption.
    public const string CountLineKey = "divine_award_count_line";

    public static string CountText(int amount, int gain)
    {
        return TextTableManager.GetInstance().GetTextWithTwoArgs(CountLineKey, CountColour + amount + ColourEnd,
            GainColour + GainSign + gain + ColourEnd);
    }

    // The award record's goods; none when the table lacks it (told once in
    // the log, never a broken window).
    public static PrizeSample[] Prizes()
    {
        try
        {
            return PrizeSample.ParseList(AwardTextSampleManager.GetInstance().GetAwardText(AwardRecord)) ?? new PrizeSample[0];
        }
        catch (ConfigException e)
        {
            EngineLog.LogWarning("divine award: " + e.Message);
            return new PrizeSample[0];
        }
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName != CloseName)
        {
            MaskWindow.Unlock();
            return;
        }
        CloseWindow();
        DivineDrawWindow draw = WindowManager.get_Instance().FindWindow<DivineDrawWindow>();
        if (draw != null) draw.CloseWindow();
    }
}
