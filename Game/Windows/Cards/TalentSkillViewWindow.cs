// A card's talents in a fixed column of slots, each marked opened or
// locked. The player's main card takes its talents from its surmount steps;
// any other card from its group's rule and hero road: a card the player
// owns by the road's passed stages and its awakening, another player's by
// the count the server gives, a display card with every slot locked.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class TalentSkillViewWindow : TitledWindow
{
    public const string TitleKey = "talent_view_title";
    public const string TitleOfCardKey = "talent_view_title_of";
    public const string PlaceholderKey = "talent_view_none";
    public const string HeaderKey = "talent_view_header";
    public const string MainHeaderKey = "talent_view_main_header";
    public const string DisplayHeaderKey = "talent_view_display_header";
    public const string LockedSprite = "sym_lock";
    public const string OpenedSprite = "sym_check";
    public const string OpenedKey = "talent_opened";
    public const string LockedKey = "talent_locked";

    public TalentSkillSlot[] slots;
    // Says how this card's talents open: the main card's by its surmount
    // steps, an owned card's by its road and awakening, a card not owned
    // once it is. It stands where the first unused slot would; with every
    // slot used the slots say it themselves.
    public UITextLabel noteLabel;
    public const string MainNoteKey = "talent_view_note_main";
    public const string CardNoteKey = "talent_view_note_card";
    public const string DisplayNoteKey = "talent_view_note_display";
    [NonSerialized] public Card card;

    public override string TitleTextKey { get { return TitleKey; } }

    // What one slot shows: its header, its text (null leaves the label as
    // it is), and whether it is opened.
    public struct SlotView
    {
        public string header;
        public string text;
        public bool opened;
        public bool framed;
        // The text is the talent's name and the header its condition.
        public bool namedInText;
    }

    public void Show(Card shown)
    {
        MaskWindow.Unlock();
        card = shown;
        if (shown == null || shown.GetSample() == null) { Fill(new List<SlotView>(), true); return; }
        // The title names the card whose talents these are.
        if (titleText != null) titleText.text = TextTableManager.GetInstance().GetTextWithOneArg(TitleOfCardKey, shown.GetName());
        bool main = shown.IsMainCard();
        List<SlotView> views = main ? MainCardSlots(shown, SlotCount) : CardSlots(shown, SlotCount);
        Fill(views, !main);
        ShowNote(main ? MainNoteKey : string.IsNullOrEmpty(shown.uid) ? DisplayNoteKey : CardNoteKey, views.Count);
    }

    private void ShowNote(string key, int used)
    {
        if (noteLabel == null) return;
        bool room = slots != null && used < slots.Length && slots[used] != null;
        noteLabel.gameObject.SetActive(room);
        if (!room) return;
        noteLabel.text = WindowManager.Text(used == 0 ? PlaceholderKey : key) + (used == 0 ? "\n" + WindowManager.Text(key) : "");
        Vector3 at = slots[used].transform.localPosition;
        noteLabel.transform.localPosition = new Vector3(0f, at.y, 0f);
    }

    private int SlotCount { get { return slots == null ? 0 : slots.Length; } }

    private void Fill(List<SlotView> views, bool hideFrames)
    {
        if (slots == null) return;
        for (int i = 0; i < slots.Length; i++)
        {
            TalentSkillSlot slot = slots[i];
            if (slot == null) continue;
            PassiveSkillTipsButton tips = slot.GetComponent<PassiveSkillTipsButton>();
            if (tips != null) tips.SetTexts();
            if (slot.stateSprite != null) slot.stateSprite.gameObject.SetActive(false);
            if (hideFrames && slot.frame != null) slot.frame.SetActive(false);
            if (i >= views.Count) continue;
            SlotView v = views[i];
            // Held, a talent tells its name, whether it is opened, and what
            // it gives.
            // A card's talent (its name in the text, the header saying when
            // it opens) is told by its name first, the condition below.
            string body = v.text ?? (slot.textLabel != null ? slot.textLabel.text : "");
            if (tips != null)
            {
                if (v.namedInText) tips.SetTexts(body, WindowManager.Text(v.opened ? OpenedKey : LockedKey), v.header ?? "");
                else tips.SetTexts(v.header ?? "", WindowManager.Text(v.opened ? OpenedKey : LockedKey), body);
            }
            if (slot.headerLabel != null) slot.headerLabel.text = v.header;
            if (v.text != null && slot.textLabel != null) slot.textLabel.text = v.text;
            if (slot.stateSprite != null)
            {
                slot.stateSprite.spriteName = v.opened ? OpenedSprite : LockedSprite;
                slot.stateSprite.gameObject.SetActive(true);
            }
            if (v.framed && slot.frame != null) slot.frame.SetActive(true);
        }
    }

    private static string Placeheld(string text)
    {
        return string.IsNullOrEmpty(text) ? WindowManager.Text(PlaceholderKey) : text;
    }

    // A talent with what it gives: "Breakthrough I: HP +50".
    public const string GivesKey = "talent_view_gives";
    public const string PercentMark = "%";

    // What the rule's step gives a card of the level: each attribute the
    // step raises, with its value there ("HP +50, Attack +5"); empty for a
    // step out of the rule or one that raises nothing the card has.
    public static string StepEffectText(CardRuleSample rule, int step, int level)
    {
        if (rule == null || rule.stepEffects == null || step < 1 || step > rule.stepEffects.Count) return "";
        LevelEffect[] effects = rule.stepEffects[step - 1];
        if (effects == null) return "";
        List<string> parts = new List<string>();
        foreach (LevelEffect e in effects)
        {
            int i = e == null ? -1 : Array.IndexOf(AttrKeys.All, e.key);
            if (i < 0) continue;
            int value = e.ValueAtLevel(level);
            if (value == 0) continue;
            string label = new AttrChange(AttrKeys.All[i % 5], 0).GetAttrLabel();
            parts.Add(label + " " + (value > 0 ? "+" : "") + value.ToString(System.Globalization.CultureInfo.InvariantCulture) + (i >= 5 ? PercentMark : ""));
        }
        return string.Join(", ", parts.ToArray());
    }

    // What the k-th talent's awakening gives the card; empty for nothing.
    public static string TalentGifts(CardRuleSample rule, int k, Card shown)
    {
        int step = rule.textSteps != null && k < rule.textSteps.Count ? rule.textSteps[k] : 0;
        return StepEffectText(rule, step, Math.Max(1, shown.GetLevel()));
    }

    // The k-th talent's name with what its awakening gives the card.
    public static string TalentText(CardRuleSample rule, int k, Card shown)
    {
        string name = Placeheld(rule.stepTexts[k]);
        string gives = TalentGifts(rule, k, shown);
        return gives.Length == 0 ? name : TextTableManager.GetInstance().GetTextWithTwoArgs(GivesKey, name, gives);
    }

    // A line of a talent's tips: "Gives HP +50"; empty for nothing.
    public const string GivesLineKey = "talent_view_gives_line";

    public static string TalentGiftsLine(CardRuleSample rule, int k, Card shown)
    {
        string gives = TalentGifts(rule, k, shown);
        return gives.Length == 0 ? "" : TextTableManager.GetInstance().GetTextWithOneArg(GivesLineKey, gives);
    }

    // The main card's talents: one per surmount step, opened up to the
    // count the server gives.
    public static List<SlotView> MainCardSlots(Card shown, int slotCount)
    {
        List<SlotView> views = new List<SlotView>();
        string[][] entries = SurmountTable.get_Instance().GetTalentTexts(shown);
        if (entries == null) return views;
        string pattern = WindowManager.Text(MainHeaderKey);
        for (int j = 0; j < entries.Length && j < slotCount; j++)
        {
            string[] e = entries[j] ?? new string[0];
            string text = e.Length == 0 ? "" : e.Length == 1 ? e[0] : e[0] + e[1];
            views.Add(new SlotView { header = string.Format(pattern, j + 1), text = Placeheld(text), opened = j <= shown.mainTalentsOpened - 1 });
        }
        return views;
    }

    // Any other card's talents (see the head of the file).
    public static List<SlotView> CardSlots(Card shown, int slotCount)
    {
        List<SlotView> views = new List<SlotView>();
        CardRuleSample rule = CardRuleTable.get_Instance().FindForCard(shown);
        bool hasTexts = rule != null && rule.stepTexts != null && rule.stepTexts.Count > 0;
        if (string.IsNullOrEmpty(shown.uid))
        {
            if (!hasTexts) return views;
            // A card not owned: each talent with the awakening it asks, the
            // road's stage known only once the card is owned.
            string displayPattern = WindowManager.Text(DisplayHeaderKey);
            for (int k = 0; k < rule.stepTexts.Count && k < slotCount; k++)
            {
                int needs = rule.textSteps != null && k < rule.textSteps.Count ? rule.textSteps[k] : 0;
                views.Add(new SlotView { header = string.Format(displayPattern, needs), text = TalentText(rule, k, shown), opened = false, framed = true, namedInText = true });
            }
            return views;
        }
        int group = shown.GetSampleGroupId();
        HeroRoadManager roads = HeroRoadManager.GetInstance();
        bool other = ChatManager.GetInstance().OtherPlayerValue != 0;
        HeroRoad road = null;
        if (!other && roads.Contains(group)) roads.roads.TryGetValue(group, out road);
        else if (other && group != 0) road = new HeroRoad(IntPairSampleManager.GetInstance().GetSample(group), 0, 0);
        if (road == null || road.sample == null || !hasTexts) return views;
        int[] states = road.GetStageStates();
        string pattern = WindowManager.Text(HeaderKey);
        int shownCount = 0;
        // A stage past the rule's last talent gives no talent: it shows no
        // slot rather than one with a stage and no awakening to ask.
        int talents = Math.Min(slotCount, rule.stepTexts.Count);
        for (int i = 0; i < states.Length && shownCount < talents; i++)
        {
            if (states[i] == -1) continue;
            // The rule's texts and values go by the talents shown so far, the
            // header's number by the road's stage.
            int k = shownCount;
            int required = rule.textSteps != null && k < rule.textSteps.Count ? rule.textSteps[k] : 0;
            string text = TalentText(rule, k, shown);
            bool opened = other ? k < shown.shownTalentsOpened : states[i] == 1 && required <= shown.breakthrough;
            views.Add(new SlotView { header = string.Format(pattern, i + 1, required), text = text, opened = opened, framed = true, namedInText = true });
            shownCount++;
        }
        return views;
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseButton) { CloseWindow(); return; }
        MaskWindow.Unlock();
    }
}
