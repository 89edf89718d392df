// The choice of a training's time: one button a time choice, the double
// setting, the EXP the card gains and the levels that makes. A gain past the
// card's level cap asks first; the confirm sends the training, and the reply
// closes the window, plays the slot's result and keeps the slot's end time.
using System;
using NuvraEngine;

public class CardTrainingTimeWindow : WindowBase
{
    public const string ChoicePrefix = "choice_";
    public const string SelectedMark = "Selected";
    public const string CloseButton = "close";
    public const string CancelButton = "cancel";
    public const string DoubleButton = "double";
    public const string ConfirmButton = "confirm";
    public const string ExpPrefix = "+";
    public const string LevelsPrefix = "Lv+";
    public const string OverCapKey = "training_over_cap";
    public const string CapPlaceholder = "%%";
    public const string CapReplacement = "\n";
    public const string UnreadReplyKey = "training_reply_unread";

    public ButtonBase[] choiceButtons;
    public UITextLabel expLabel;
    public UITextLabel levelUpLabel;
    public GameObject doubleObject;
    public UITextLabel timeLabel;
    // Names the card that trains.
    public UITextLabel titleLabel;
    public const string TitleNamedKey = "training_time_title_named";
    [NonSerialized] public string normalSprite;
    [NonSerialized] public string selectedSprite;
    [NonSerialized] public Card card;
    [NonSerialized] public int choice;
    [NonSerialized] public int slot;
    [NonSerialized] public bool capped;
    [NonSerialized] public bool fillsLevel;
    [NonSerialized] public long gain;

    private static string[] buttonTable;

    public void Init(Card value, int trainingSlot)
    {
        card = value;
        slot = trainingSlot;
        if (titleLabel != null && card != null) titleLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(TitleNamedKey, card.GetName());
        UpdatePreview();
    }

    public override void OnBegin()
    {
        UIPushButton first = choiceButtons != null && choiceButtons.Length > 0 && choiceButtons[0] != null ? choiceButtons[0].stateButton : null;
        if (first != null)
        {
            normalSprite = first.normalSpriteName;
            selectedSprite = first.hoverSpriteName;
        }
        HighlightChoice();
        MaskWindow.Unlock();
    }

    public void HighlightChoice()
    {
        if (choiceButtons != null)
            foreach (ButtonBase b in choiceButtons)
            {
                if (b == null) continue;
                bool on = b.gameObject.name == ChoicePrefix + choice;
                string sprite = on ? selectedSprite : normalSprite;
                if (!string.IsNullOrEmpty(sprite)) b.SetSpriteName(sprite);
                Transform mark = b.transform.Find(SelectedMark);
                if (mark != null) mark.gameObject.SetActive(on);
            }
        UpdatePreview();
    }

    public void ToggleDouble()
    {
        if (doubleObject != null) doubleObject.SetActive(!doubleObject.activeSelf);
        UpdatePreview();
    }

    private bool Doubled() { return doubleObject != null && doubleObject.activeSelf; }

    // The gain of a choice: the base EXP of the player's level times the
    // choice's multiplier, in 64 bits, doubled before the cap test.
    public static long Gain(string[] baseByLevel, string[] multipliers, int playerLevel, int choice, bool doubled)
    {
        long b = playerLevel >= 1 && playerLevel <= baseByLevel.Length ? GameUtil.ParseInt(baseByLevel[playerLevel - 1]) : 0;
        long m = choice >= 0 && choice < multipliers.Length ? GameUtil.ParseInt(multipliers[choice]) : 0;
        long g = b * m;
        return doubled ? g * 2 : g;
    }

    public void UpdatePreview()
    {
        if (card == null) return;
        CardTrainingRecord row = CardTrainingTable.GetInstance().GetSample(CardTrainingManager.UnlockRow);
        gain = Gain(row.BaseExpByLevel(), row.Multipliers(), PlayerManager.GetInstance().player.level, choice, Doubled());
        capped = false;
        long c = card.GetExpCapForGain(gain);
        if (c != -1)
        {
            capped = true;
            gain = c;
        }
        fillsLevel = gain >= card.GetExpInLevel();
        if (expLabel != null) expLabel.text = ExpPrefix + gain;
        int newLevel = LevelExpSampleManager.GetInstance().GetLevelForExp(card.GetExpType(), capped ? c : card.exp + gain);
        int levels = newLevel - card.level;
        if (levelUpLabel != null)
        {
            levelUpLabel.text = LevelsPrefix + levels;
            if (levels > 0) levelUpLabel.gameObject.SetActive(true);
        }
        string[] times = row.TimeTexts();
        if (timeLabel != null) timeLabel.text = choice >= 0 && choice < times.Length ? times[choice] : "";
    }

    public override void ButtonClicked(string name)
    {
        if (name.Contains(ChoicePrefix))
        {
            choice = Math.Max(0, GameUtil.ParseInt(name.Replace(ChoicePrefix, "")));
            HighlightChoice();
        }
        if (buttonTable == null) buttonTable = new[] { CloseButton, CancelButton, DoubleButton, ConfirmButton };
        int i = Array.IndexOf(buttonTable, name);
        if (i == 0 || i == 1) CloseWindow();
        else if (i == 2) { ToggleDouble(); MaskWindow.Unlock(); }
        else if (i == 3)
        {
            if (capped) MessageWindow.ShowConfirm(WindowManager.Text(OverCapKey).Replace(CapPlaceholder, CapReplacement), OnConfirmResult);
            else SendTraining();
        }
        else MaskWindow.Unlock();
    }

    // The confirm runs on the time window open at that time.
    public static void OnConfirmResult(MessageHandle result)
    {
        if (result.resultCode != 1) return;
        CardTrainingTimeWindow open = WindowManager.get_Instance().FindWindow<CardTrainingTimeWindow>();
        if (open != null) open.SendTraining();
    }

    public void SendTraining()
    {
        CardTrainingTimePort port = PortRegistry.get_Instance().GetPort(typeof(CardTrainingTimePort).Name) as CardTrainingTimePort;
        if (port == null || card == null)
        {
            MaskWindow.Unlock();
            return;
        }
        port.AccessWithSlot(OnTrainingReply, Doubled() ? 1 : 0, card.uid, slot, choice);
    }

    public void OnTrainingReply(int replySlot, int endTime)
    {
        bool fills = fillsLevel;
        long shown = gain;
        CloseWindow();
        if (replySlot < 0 || replySlot >= CardTrainingManager.Slots)
        {
            WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(UnreadReplyKey));
            return;
        }
        CardTrainingWindow training = WindowManager.get_Instance().FindWindow<CardTrainingWindow>();
        if (training != null && training.slotViews != null && replySlot < training.slotViews.Length && training.slotViews[replySlot] != null)
            training.slotViews[replySlot].ShowTrainingResult(fills, shown);
        CardTrainingManager.GetInstance().SetSlotEndTime(replySlot, endTime);
    }

    public static void ClearCachedTable() { buttonTable = null; }
}
