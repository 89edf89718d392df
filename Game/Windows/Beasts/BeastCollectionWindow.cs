// Every beast chain as an entry of a fixed grid, with its icon, name and
// stage, and the beast system's sum: the summons and evolutions made of
// the possible ones and the bonuses they give. It sends no command. A
// chain with no stage owned takes a tap, which shows its beast; an owned
// one's show button shows it at full size; the ring button shows the
// chains as a ring.
using System;
using System.Collections.Generic;
using System.Globalization;
using NuvraEngine;

public class BeastCollectionWindow : WindowBase
{
    public const string CloseName = "close";
    public const string EvolveName = "evolve";
    public const string IconPrefix = "icon/";
    public const string StageSeparator = "/";
    public const string StageKey = "beast_collection_stage";
    public const string MaxStageKey = "beast_collection_max_stage";
    public const string NotOwnedKey = "beast_collection_not_owned";
    public const string SummonsKey = "beast_collection_summons";
    public const string EvolutionsKey = "beast_collection_evolutions";
    public const string BonusKey = "beast_collection_bonus";
    public const string TotalKey = "beast_collection_total";

    public BeastCollectionItem[] chainItems = new BeastCollectionItem[0];
    public UITextLabel summonCountLabel;
    public UITextLabel summonBonusLabel;
    public UITextLabel evolveCountLabel;
    public UITextLabel evolveBonusLabel;
    public UITextLabel totalTitleLabel;
    public UITextLabel totalBonusLabel;
    [NonSerialized] public List<BeastEvolve> chains = new List<BeastEvolve>();

    private static string Number(long n) { return n.ToString(CultureInfo.InvariantCulture); }

    // The stage text of a chain's card: its stage against the chain's
    // stages, the top stage's text at the last, or the not-owned text.
    // An entry's stage: the counted stage under its caption (the stage, the
    // separator and the total in the counted text's pattern), the top
    // stage's words, or the words for a chain not owned.
    public static string StageText(bool owned, int stage, int stages, string countedPattern, string maxText, string notOwnedText)
    {
        if (!owned) return notOwnedText;
        return stage < stages ? (countedPattern ?? "%1").Replace("%1", Number(stage) + StageSeparator + Number(stages)) : maxText;
    }

    // The evolutions there are to make: each chain's stages after its
    // first, so a chain of three stages holds two.
    public static int PossibleEvolutions(IList<BeastEvolve> chains)
    {
        int evolutions = 0;
        if (chains == null) return 0;
        foreach (BeastEvolve chain in chains)
            if (chain != null && chain.stageSids != null && chain.stageSids.Length > 1) evolutions += chain.stageSids.Length - 1;
        return evolutions;
    }

    public static int TotalBonus(int summons, int evolutions, float first, float second)
    {
        return (int)(summons * (double)first) + (int)(evolutions * (double)second);
    }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        Refresh();
        // The summons and evolutions made are the server's counts: asked
        // afresh, as nothing else keeps them when no beast window was opened
        // since the login (a beast held counts as summoned).
        BeastEvolveStatePort port = PortRegistry.get_Instance() == null ? null : PortRegistry.get_Instance().GetPort<BeastEvolveStatePort>();
        if (port == null) return;
        countsAsked = true;
        BeastCollectionWindow self = this;
        // A refusal leaves the counts the game had.
        port.repeatWhenLost = true;
        port.Access(delegate
        {
            self.countsAsked = false;
            if (!self.isDestroyed && self.HasObject) self.Refresh();
        }, delegate { self.countsAsked = false; });
    }

    [NonSerialized] public bool countsAsked;
    [NonSerialized] public int framesAsked;
    // A reply that never comes (a request timed out, whose box the game
    // shows) holds the window unsettled this many frames at most.
    public const int CountsWaitFrames = 300;

    public void Update()
    {
        if (countsAsked && ++framesAsked >= CountsWaitFrames) countsAsked = false;
    }

    // The window stands once the server's counts are in.
    public override bool Settling { get { return HasObject && countsAsked; } }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void Refresh()
    {
        BeastEvolveManager manager = BeastEvolveManager.GetInstance();
        chains = manager.Chains() ?? new List<BeastEvolve>();
        TextTableManager texts = TextTableManager.GetInstance();
        int n = Math.Min(chainItems.Length, chains.Count);
        for (int i = 0; i < chainItems.Length; i++)
        {
            BeastCollectionItem item = chainItems[i];
            if (item == null) continue;
            item.gameObject.SetActive(i < n);
            if (i >= n) continue;
            BeastEvolve chain = chains[i];
            Card card = chain.GetOwnedOrFirstStageCard();
            bool owned = chain.IsAnyStageOwned();
            item.chain = chain;
            item.beastEvolve = chain;
            if (item.icon != null)
            {
                // The beast's icon shows the stage owned, else its first
                // stage greyed out.
                BeastIconButton beastIcon = item.icon.GetComponent<BeastIconButton>();
                if (beastIcon != null)
                {
                    beastIcon.SetOwnerWindow(this);
                    beastIcon.SetBeast(chain);
                }
                else if (ResourcesManager.get_Instance() != null) ResourcesManager.get_Instance().LoadBundle(IconPrefix + card.GetIconId(), item.icon);
                // Every second entry faces the other way.
                if (i % 2 == 1) item.icon.transform.localRotation = new Quaternion(0f, 180f, 0f, 0f);
            }
            if (item.nameLabel != null) item.nameLabel.text = card.GetName();
            if (item.stageLabel != null)
                item.stageLabel.text = StageText(owned, chain.IndexOfStage(card.sid) + 1, chain.stageSids.Length, texts.GetText(StageKey), texts.GetText(MaxStageKey), texts.GetText(NotOwnedKey));
            Collider hit = item.GetComponent<Collider>();
            if (hit != null) hit.enabled = !owned;
            // An owned beast's entry shows it at full size.
            if (item.showButton != null)
            {
                item.showButton.gameObject.SetActive(owned);
                item.showButton.SetOwnerWindow(this);
                item.showButton.SetCard(owned ? chain : null);
            }
        }
        // The role's own counts, as the server keeps them (the beasts held
        // and the stages they went through), which the player information
        // shows too; the window asks for them afresh as it opens.
        int summons = manager.evolveValueA, evolutions = manager.evolveValueB;
        if (summonCountLabel != null) summonCountLabel.text = texts.GetTextWithTwoArgs(SummonsKey, Number(summons), Number(chains.Count));
        if (summonBonusLabel != null) summonBonusLabel.text = texts.GetTextWithOneArg(BonusKey, Number((int)(summons * (double)BeastEvolveManager.firstRate)));
        if (evolveCountLabel != null) evolveCountLabel.text = texts.GetTextWithTwoArgs(EvolutionsKey, Number(evolutions), Number(PossibleEvolutions(chains)));
        if (evolveBonusLabel != null) evolveBonusLabel.text = texts.GetTextWithOneArg(BonusKey, Number((int)(evolutions * (double)BeastEvolveManager.secondRate)));
        if (totalTitleLabel != null) totalTitleLabel.text = texts.GetText(TotalKey);
        if (totalBonusLabel != null)
            totalBonusLabel.text = texts.GetTextWithOneArg(BonusKey, Number(TotalBonus(summons, evolutions, BeastEvolveManager.firstRate, BeastEvolveManager.secondRate)));
    }

    // A chain's entry shows its beast itself.
    public override void ButtonClicked(GameObject button)
    {
        if (button != null && (button.GetComponent<BeastEntryButton>() != null || button.GetComponent<BeastShowButton>() != null)) return;
        base.ButtonClicked(button);
    }

    // The chains again as the ring of beasts, each at full size as it comes
    // to the centre, with its growth values.
    public const string RingName = "ring";
    private static readonly Action<BeastCarouselWindow> openRing = delegate(BeastCarouselWindow w) { w.Init(false, 0); };

    public override void ButtonClicked(string name)
    {
        if (name == CloseName || name == EvolveName)
        {
            CloseWindow();
            return;
        }
        if (name == RingName && BeastEvolveManager.GetInstance().Chains() != null && BeastEvolveManager.GetInstance().Chains().Count > 0)
        {
            WindowManager.get_Instance().OpenWindowHidePreviousWithCallback(openRing);
            return;
        }
        MaskWindow.Unlock();
    }
}
