// The skill choice of two cards combined: which skills the first card (the
// one worked on) keeps from its own and the second's. The candidates are
// both cards' skills with one entry per skill sample, the highest level
// kept; the first card has a number of empty slots of each skill kind. A
// tap on a candidate moves it into the first free slot of its kind, a tap
// on a filled slot gives it back. The confirm sends the choice and shows
// the card as the reply left it in the card book.
using System;
using System.Collections.Generic;
using NuvraEngine;

// A candidate skill with the card it comes from.
public class SkillChooseEntry
{
    public Skill skill;
    public Card card;

    public SkillChooseEntry(Skill skill, Card card)
    {
        this.skill = skill;
        this.card = card;
    }
}

public class SkillChooseWindow : TitledWindow
{
    public const string TitleKey = "card_skill_choose_title";
    // The first card's level, captioned.
    public const string LevelKey = "skill_choose_level";
    // The learning's title: what it costs, in gold.
    public const string CostTitleKey = "skill_choose_cost_title";
    public const string ConfirmButton = "confirm";
    public const string FirstCardButton = "firstCard";
    public const string CandidatePrefix = "candidate";
    public const string SlotPrefix = "slot";
    public const string NoneChosenKey = "skill_choose_none";
    public const string EmptySlotKey = "skill_choose_empty";
    public const string IconPrefix = RoleView.IconPrefix;
    // The card book's view of a single card.
    public const int BookViewKind = 14;

    public UITextLabel pairLabel;
    public UITextLabel levelLabel;
    public UITextureImage iconTexture;
    public UIChildLayout candidateGrid;
    public UIChildLayout slotGrid;
    // The button each candidate and slot is made from.
    public GameObject skillButtonTemplate;
    [NonSerialized] public Card card;
    [NonSerialized] public Card material;
    [NonSerialized] public int argument;
    [NonSerialized] public int mode;
    // The skill learning this choice was opened from, if any: told of a
    // learning, and of the choice going without one.
    [NonSerialized] public LearningSkillWindow learningWindow;
    [NonSerialized] public List<SkillChooseEntry> candidates = new List<SkillChooseEntry>();
    [NonSerialized] public List<ButtonSkill> candidateButtons = new List<ButtonSkill>();
    [NonSerialized] public List<ButtonSkill> slotButtons = new List<ButtonSkill>();

    public override string TitleTextKey { get { return TitleKey; } }

    public void Init(WindowBase from, Card target, Card spare, int openerArgument, int chooseMode)
    {
        argument = openerArgument;
        Init(target, spare, WindowManager.Text(TitleKey), chooseMode);
    }

    public void Init(Card first, Card second, string title, int chooseMode)
    {
        card = first;
        material = second;
        mode = chooseMode;
        if (titleText != null) titleText.text = title ?? "";
        if (levelLabel != null) levelLabel.text = first == null ? "" : TextTableManager.GetInstance().GetTextWithOneArg(LevelKey, first.level);
        if (pairLabel != null) pairLabel.text = (first == null ? "" : first.GetName()) + " + " + (second == null ? "" : second.GetName());
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (first != null && iconTexture != null && resources != null) resources.LoadBundle(IconPrefix + first.GetIconId(), iconTexture);
        BuildLists();
    }

    // The candidates in order: for the player's main card its first and the
    // spare's first list, then both second lists; always both third lists
    // last. A sample met again is left out, and the one kept is the highest
    // level of that sample among all, at the first one's place (the earliest
    // wins a tie).
    public static List<SkillChooseEntry> BuildCandidates(Card first, Card second, bool firstIsMain)
    {
        List<SkillChooseEntry> all = new List<SkillChooseEntry>();
        if (firstIsMain)
        {
            Add(all, first, first == null ? null : first.skills1);
            Add(all, second, second == null ? null : second.skills1);
            Add(all, first, first == null ? null : first.skills2);
            Add(all, second, second == null ? null : second.skills2);
        }
        Add(all, first, first == null ? null : first.skills3);
        Add(all, second, second == null ? null : second.skills3);
        List<SkillChooseEntry> chosen = new List<SkillChooseEntry>();
        HashSet<int> seen = new HashSet<int>();
        foreach (SkillChooseEntry e in all)
        {
            if (!seen.Add(e.skill.sid)) continue;
            SkillChooseEntry best = e;
            foreach (SkillChooseEntry other in all)
                if (other.skill.sid == e.skill.sid && other.skill.level > best.skill.level) best = other;
            chosen.Add(best);
        }
        return chosen;
    }

    private static void Add(List<SkillChooseEntry> to, Card card, Skill[] skills)
    {
        if (skills == null) return;
        foreach (Skill s in skills) if (s != null) to.Add(new SkillChooseEntry(s, card));
    }

    // The kinds of the first card's empty slots in their order: its second
    // list's count of kind 2, then the first's of kind 1, then the third's
    // of kind 3.
    public static List<int> SlotKinds(int[] counts)
    {
        List<int> kinds = new List<int>();
        if (counts == null || counts.Length < 3) return kinds;
        for (int i = 0; i < counts[1]; i++) kinds.Add(2);
        for (int i = 0; i < counts[0]; i++) kinds.Add(1);
        for (int i = 0; i < counts[2]; i++) kinds.Add(3);
        return kinds;
    }

    public void BuildLists()
    {
        Player p = PlayerManager.GetInstance().player;
        candidates = BuildCandidates(card, material, card != null && p != null && card.uid == p.mainCardUid);
        candidateButtons.Clear();
        slotButtons.Clear();
        for (int i = 0; i < candidates.Count; i++)
        {
            ButtonSkill b = MakeButton(candidateGrid, CandidatePrefix + i);
            if (b == null) continue;
            b.Init(candidates[i].skill, 1);
            b.ownerCard = candidates[i].card;
            b.tipsDisabled = true;
            candidateButtons.Add(b);
        }
        Reposition(candidateGrid);
        List<int> kinds = SlotKinds(card == null ? null : card.GetSkillSlotCounts());
        for (int n = 1; n <= kinds.Count; n++) AddSlot(kinds[n - 1], n);
        Reposition(slotGrid);
    }

    public void AddSlot(int kind, int n)
    {
        ButtonSkill b = MakeButton(slotGrid, SlotPrefix + GameUtil.FormatNumber(n));
        if (b == null) return;
        SetEmpty(b, kind);
        slotButtons.Add(b);
    }

    private static void SetEmpty(ButtonSkill b, int kind)
    {
        b.ownerCard = null;
        b.ShowSkill(null, 1, kind);
        // A place no skill holds yet says so.
        UITextLabel name = b.textLabel != null ? b.textLabel : b.nameLabel;
        if (name != null) name.text = WindowManager.Text(EmptySlotKey);
    }

    private ButtonSkill MakeButton(UIChildLayout grid, string name)
    {
        if (grid == null || skillButtonTemplate == null) return null;
        GameObject made = UIToolkitUtil.AddChild(grid.gameObject, skillButtonTemplate);
        made.name = name;
        made.transform.localScale = Vector3.one;
        made.SetActive(true);
        ButtonSkill b = made.GetComponent<ButtonSkill>();
        if (b != null) b.SetOwnerWindow(this);
        return b;
    }

    private static void Reposition(UIChildLayout grid)
    {
        if (grid != null) grid.RequestReposition(true);
    }

    // A candidate's tap: into the first free slot of its kind; nothing when
    // none is free.
    public void SelectSkill(ButtonSkill candidate)
    {
        if (candidate == null || candidate.skill == null) return;
        ButtonSkill slot = slotButtons.Find(s => s.skillKind == candidate.skill.GetKind() && s.skill == null);
        if (slot == null) return;
        candidate.gameObject.SetActive(false);
        Reposition(candidateGrid);
        slot.Init(candidate.skill, 1);
        slot.ownerCard = candidate.ownerCard;
    }

    // A filled slot's tap: the slot is empty again and the candidate that
    // filled it comes back.
    public void ClearSlot(ButtonSkill slot)
    {
        if (slot == null || slot.skill == null) return;
        Skill skill = slot.skill;
        SetEmpty(slot, skill.GetKind());
        ButtonSkill candidate = candidateButtons.Find(b => b.skill == skill);
        if (candidate != null)
        {
            candidate.gameObject.SetActive(true);
            Reposition(candidateGrid);
        }
    }

    // The chosen pairs in slot order: the card each kept skill comes from
    // and the skill's sample.
    public string ChoiceText()
    {
        List<string> pairs = new List<string>();
        foreach (ButtonSkill s in slotButtons)
            if (s.skill != null && s.ownerCard != null) pairs.Add(s.ownerCard.uid + SkillChoosePort.PairSeparator + s.skill.sid);
        return string.Join(SkillChoosePort.ListSeparator, pairs.ToArray());
    }

    public bool HasChoice() { return slotButtons.Exists(s => s.skill != null); }

    public void SendChoice()
    {
        SkillChoosePort port = PortRegistry.get_Instance().GetPort<SkillChoosePort>();
        if (port == null || card == null || material == null)
        {
            MaskWindow.Unlock();
            return;
        }
        port.Access(card.uid, material.uid, ChoiceText(), ShowCardByUid, MaskWindow.Unlock);
    }

    // The reply: the card as it now is in the card book, this window gone.
    public void ShowCardByUid(string uid)
    {
        if (learningWindow != null && !learningWindow.isDestroyed) learningWindow.ReloadAfterLearning();
        Card kept = StorageManager.GetInstance().GetCard(uid);
        if (kept != null) CardBookWindow.ShowCard(kept, BookViewKind, NoClose);
        DestroyWindow();
    }

    public void NoClose() { }

    public void ShowFirstCard()
    {
        if (card == null)
        {
            MaskWindow.Unlock();
            return;
        }
        CardBookWindow.ShowCard(card, BookViewKind, NoClose);
        DestroyWindow();
    }

    public override void ButtonClicked(GameObject button)
    {
        string name = button == null ? null : button.name;
        if (name == CloseButton)
        {
            CloseWindow();
            if (learningWindow != null && !learningWindow.isDestroyed) learningWindow.ShowActions();
            Card first = card;
            IntensifyManager.GetInstance().SetSelectedCard(first);
            IntensifyCardWindow open = WindowManager.get_Instance().FindWindow<IntensifyCardWindow>();
            if (open != null) open.RefreshKindPanel();
            return;
        }
        if (name == ConfirmButton)
        {
            if (!HasChoice())
            {
                MessageWindow.Show(WindowManager.Text(NoneChosenKey));
                MaskWindow.Unlock();
            }
            else SendChoice();
            return;
        }
        if (name == FirstCardButton)
        {
            ShowFirstCard();
            return;
        }
        Transform parent = button == null ? null : button.transform.parent;
        ButtonSkill clicked = button == null ? null : button.GetComponent<ButtonSkill>();
        if (parent != null && candidateGrid != null && parent == candidateGrid.transform) SelectSkill(clicked);
        else if (parent != null && slotGrid != null && parent == slotGrid.transform) ClearSlot(clicked);
        MaskWindow.Unlock();
    }
}
