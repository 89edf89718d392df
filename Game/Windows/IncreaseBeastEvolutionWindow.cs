// The beast evolution way of the ways to grow stronger: a slot for each
// beast to show, in order, bright and enabled when the beast can evolve now,
// tinted and disabled with the unavailable mark otherwise. Slots the window
// opens with are hidden; the shown beasts take them from the first.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class IncreaseBeastEvolutionWindow : WindowBase
{
    public const string CloseName = "close";
    public const int ShowMode = 1;
    public const string IconPrefix = RoleView.IconPrefix;
    public static readonly Color EvolvableTint = new Color(1f, 1f, 1f, 1f);
    public static readonly Color UnavailableTint = new Color(0f, 0f, 1f, 1f);

    public BeastEvolutionItem[] beastItems = new BeastEvolutionItem[0];
    public UITextureImage[] beastIcons = new UITextureImage[0];
    [NonSerialized] public List<BeastEvolve> evolvableBeasts;
    [NonSerialized] public List<BeastEvolve> shownBeasts;
    // The beasts that took a slot, and how many of them can evolve now.
    [NonSerialized] public int filled;
    [NonSerialized] public int evolvableShown;

    private static Dictionary<string, int> cases;

    public void Init(List<BeastEvolve> evolvable, List<BeastEvolve> shown, int mode)
    {
        evolvableBeasts = evolvable;
        shownBeasts = shown;
        if (mode == ShowMode) ShowBeasts();
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        HideItems();
    }

    public void HideItems()
    {
        foreach (BeastEvolutionItem item in beastItems)
            if (item != null) item.gameObject.SetActive(false);
    }

    public override void ButtonClicked(string name)
    {
        if (cases == null) cases = new Dictionary<string, int> { { CloseName, 0 } };
        int c;
        if (name == null || !cases.TryGetValue(name, out c)) return;
        if (c == 0) DestroyWindow();
    }

    // Two beasts are the same when they are shown through cards of the same
    // sample: a beast shown through an owned stage differs from one shown
    // through its first stage.
    public static bool IsEvolvable(List<BeastEvolve> evolvable, BeastEvolve beast)
    {
        if (evolvable == null || beast == null) return false;
        int sid = beast.GetOwnedOrFirstStageCard().sid;
        foreach (BeastEvolve e in evolvable)
            if (e != null && e.GetOwnedOrFirstStageCard().sid == sid) return true;
        return false;
    }

    public bool IsEvolvable(BeastEvolve beast) { return IsEvolvable(evolvableBeasts, beast); }

    public void ShowBeasts()
    {
        filled = 0;
        evolvableShown = 0;
        if (shownBeasts == null || shownBeasts.Count == 0) return;
        if (shownBeasts.Count > beastItems.Length)
            Log.Warn("the beast evolution window has " + beastItems.Length + " slots; " + shownBeasts.Count + " beasts are shown");
        int count = Math.Min(shownBeasts.Count, beastItems.Length);
        for (int i = 0; i < count; i++)
        {
            BeastEvolutionItem item = beastItems[i];
            BeastEvolve beast = shownBeasts[i];
            if (item == null || beast == null) continue;
            Card card = beast.GetOwnedOrFirstStageCard();
            item.gameObject.SetActive(true);
            item.SetOwnerWindow(this);
            if (item.nameLabel != null) item.nameLabel.text = card.GetName();
            item.beast = beast;
            if (item.qualityFrame != null) item.qualityFrame.spriteName = QualityManager.GetQualityBackSprite(card.GetQuality());
            UITextureImage icon = i < beastIcons.Length ? beastIcons[i] : null;
            bool evolvable = IsEvolvable(beast);
            if (item.qualityFrame != null) item.qualityFrame.gameObject.SetActive(evolvable);
            if (item.unavailableMark != null) item.unavailableMark.SetActive(!evolvable);
            if (icon != null) icon.color = evolvable ? EvolvableTint : UnavailableTint;
            item.SetDisabled(!evolvable);
            if (icon != null) ResourcesManager.get_Instance().LoadBundle(IconPrefix + card.GetIconId(), icon);
            filled++;
            if (evolvable) evolvableShown++;
        }
    }
}
