// The beasts' evolution chains as an endless ring of picture buttons: the
// button nearest the centre is drawn whole and bright with its beast's name
// and growth below; those farther off shrink and dim. Past 300 from the
// centre on either side the ring moves its end button round to the other
// end, so the ring never runs out.
using System;
using System.Collections.Generic;
using System.Globalization;
using NuvraEngine;

public class BeastCarouselNode
{
    public BeastCarouselItem item;
    public int index;
}

public class BeastCarouselWindow : WindowBase
{
    public const string CloseName = "close";
    public const string ForwardName = "forward";
    public const int GuideStep = 16003000;
    public const float Spacing = 250f;
    public const float WrapDistance = 300f;
    public const float FadeDistance = 600f;
    public const float SmallestScale = 0.5f;
    public const float UnownedShade = 0.15f;
    public const float SpringStrength = 9f;
    public const int SelectSound = 600000;
    public const string PicturePrefix = "card_picture/beast_";
    public const string PictureSuffix = "_full";
    public const string PagePrefix = "page_";
    public const string CountKey1 = "beast_carousel_count_1";
    public const string CountKey2 = "beast_carousel_count_2";
    public const string NotOwnedKey = "beast_carousel_not_owned";
    public const string InfoKey = "beast_carousel_info";
    // The growth a level, then the growth with the base attack added.
    public const string InfoSeparator = " a level, ";
    // The title counts the beasts of the ring.
    public const string TitleManyKey = "beast_carousel_title_many";
    public const string TitleOneKey = "beast_carousel_title_one";

    public Component scrollView;
    public UIPanel scrollPanel;
    public BeastCarouselItem[] items = new BeastCarouselItem[0];
    public UIAtlasSprite pageSprite;
    public UITextLabel nameLabel;
    public UITextLabel infoLabel;
    public UITextLabel titleLabel;
    public UITextLabel countLabel1;
    public UITextLabel countLabel2;
    [NonSerialized] public List<BeastEvolve> chains = new List<BeastEvolve>();
    [NonSerialized] public LinkedList<BeastCarouselNode> ring = new LinkedList<BeastCarouselNode>();
    [NonSerialized] public BeastCarouselNode centreNode;
    [NonSerialized] public bool ownedOnly;
    [NonSerialized] public int focusIndex;
    [NonSerialized] public int preselectSid;
    [NonSerialized] public bool guideMode;

    // ---- the ring's rules

    public static float StartX(int j) { return (j - 2) * Spacing; }

    // The first button nearer than 300 left of the centre: the last one
    // goes round to the front.
    public static bool WrapsFront(float firstX, float centre) { return firstX - centre > -WrapDistance; }

    public static bool WrapsBack(float lastX, float centre) { return lastX - centre < WrapDistance; }

    // Only a ring wider than the span between the two wrap lines wraps: a
    // shorter one (fewer than four chains) would move its ends round every
    // frame and a tap would never find its buttons, so it stands still.
    public static bool RingWraps(int buttons) { return (buttons - 1) * Spacing >= 2f * WrapDistance; }

    // A button's scale and brightness by its distance from the centre.
    public static float Closeness(float distance) { return Math.Max((FadeDistance - distance) / FadeDistance, SmallestScale); }

    public static float Shade(float closeness, bool owned) { return owned ? closeness : UnownedShade; }

    // ---- the window

    public void Init(bool ownedOnly, int preselectSid)
    {
        this.ownedOnly = ownedOnly;
        this.preselectSid = preselectSid;
        BuildCarousel();
    }

    private static int FirstValue(Card c) { CardSample s = c == null ? null : c.GetSample(); return s == null ? 0 : s.attackGrowth; }

    private static int SecondValue(Card c) { CardSample s = c == null ? null : c.GetSample(); return s == null ? 0 : s.baseAttack; }

    public void BuildCarousel()
    {
        GuideManager guide = GuideManager.GetInstance();
        guide.ShowGuide();
        guide.ContinueSubGuide();
        if (guide.IsCurrentStep(GuideStep))
        {
            // The tutorial's beast is the ring's first chain.
            guideMode = true;
            focusIndex = 0;
        }
        ring = new LinkedList<BeastCarouselNode>();
        chains = new List<BeastEvolve>(BeastEvolveManager.GetInstance().Chains() ?? new List<BeastEvolve>());
        if (ownedOnly) chains = chains.FindAll(c => c.IsAnyStageOwned());
        List<BeastEvolve> owned = chains.FindAll(c => c.IsAnyStageOwned());
        owned.Sort((a, b) => FirstValue(b.GetOwnedOrFirstStageCard()) < FirstValue(a.GetOwnedOrFirstStageCard()) ? -1 : 1);
        for (int j = 0; j < chains.Count && j < items.Length; j++)
        {
            BeastCarouselItem item = items[j];
            if (item == null) continue;
            Card card = chains[j].GetOwnedOrFirstStageCard();
            if (item.picture != null && card != null)
                ResourcesManager.get_Instance().LoadBundle(PicturePrefix + card.GetIconId().ToString(CultureInfo.InvariantCulture) + PictureSuffix, item.picture);
            item.transform.localPosition = new Vector3(StartX(j), 0f, 0f);
            item.chain = chains[j];
            // A tap on a beast of the ring opens its page, except while the
            // tutorial leads the player to the forward button.
            BeastCardButton open = item.GetComponent<BeastCardButton>();
            if (open != null)
            {
                open.SetOwnerWindow(this);
                open.SetBeast(chains[j]);
                open.enabled = !guideMode;
            }
            ring.AddLast(new BeastCarouselNode { item = item, index = j + 1 });
        }
        if (titleLabel != null && ring.Count > 0)
            titleLabel.text = ring.Count == 1 ? TextTableManager.GetInstance().GetText(TitleOneKey)
                : TextTableManager.GetInstance().GetTextWithOneArg(TitleManyKey, ring.Count);
        if (ring.Count == 0) return;
        centreNode = ring.First.Value;
        SelectNode(centreNode);
        if (!guideMode && owned.Count > 0) focusIndex = chains.IndexOf(owned[0]);
        if (preselectSid != 0)
        {
            int held = chains.FindIndex(c => c.IndexOfStage(preselectSid) >= 0);
            if (held >= 0) focusIndex = held;
        }
        if (scrollView != null && focusIndex >= 0 && focusIndex < items.Length && items[focusIndex] != null)
            UISpringMover.Begin(scrollView.gameObject, -items[focusIndex].transform.localPosition, SpringStrength);
    }

    public void SelectNode(BeastCarouselNode node)
    {
        if (node == null || node.item == null || node.item.chain == null) return;
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlaySound(SelectSound);
        Card card = node.item.chain.GetOwnedOrFirstStageCard();
        if (card == null) return;
        TextTableManager texts = TextTableManager.GetInstance();
        if (nameLabel != null) nameLabel.text = card.GetName();
        if (infoLabel != null)
        {
            bool owned = !string.IsNullOrEmpty(card.uid);
            infoLabel.color = owned ? new Color(1f, 1f, 1f, 1f) : new Color(128f / 255f, 128f / 255f, 128f / 255f, 1f);
            int first = FirstValue(card);
            infoLabel.text = owned ? texts.GetTextWithOneArg(InfoKey, first + InfoSeparator + (first + SecondValue(card))) : texts.GetText(NotOwnedKey);
        }
        // The page mark's sprite, where the atlas draws one for the page;
        // a page the atlas draws no mark for shows none, rather than the
        // prefab's stand-in that says nothing of the page.
        string page = PagePrefix + node.index.ToString(CultureInfo.InvariantCulture);
        bool marked = pageSprite != null && pageSprite.sheet != null && pageSprite.sheet.GetSprite(page) != null;
        if (marked) pageSprite.spriteName = page;
        if (pageSprite != null && pageSprite.gameObject.activeSelf != marked) pageSprite.gameObject.SetActive(marked);
    }

    public void SetLabelsAlpha(float alpha)
    {
        if (nameLabel != null) nameLabel.alpha = alpha;
        if (infoLabel != null) infoLabel.alpha = alpha;
        if (pageSprite != null) pageSprite.alpha = alpha;
    }

    protected virtual void Update() { UpdateCarousel(); }

    public void UpdateCarousel()
    {
        if (ring.Count == 0 || scrollPanel == null) return;
        float c = RingCentre();
        BeastCarouselNode first = ring.First.Value, last = ring.Last.Value;
        if (!RingWraps(ring.Count)) { }
        else if (WrapsFront(first.item.transform.localPosition.x, c))
        {
            last.item.transform.localPosition = new Vector3(first.item.transform.localPosition.x - Spacing, 0f, 0f);
            last.item.SetDisabled(true);
            ring.RemoveLast();
            ring.AddFirst(last);
        }
        else if (WrapsBack(last.item.transform.localPosition.x, c))
        {
            first.item.transform.localPosition = new Vector3(last.item.transform.localPosition.x + Spacing, 0f, 0f);
            first.item.SetDisabled(true);
            ring.RemoveFirst();
            ring.AddLast(first);
        }
        BeastCarouselNode before = centreNode;
        float largest = 0f;
        foreach (BeastCarouselNode node in ring)
        {
            float h = Closeness(Math.Abs(node.item.transform.localPosition.x - c));
            node.item.transform.localScale = new Vector3(h, h, 1f);
            Card card = node.item.chain == null ? null : node.item.chain.GetOwnedOrFirstStageCard();
            float shade = Shade(h, card != null && !string.IsNullOrEmpty(card.uid));
            if (node.item.picture != null) node.item.picture.color = new Color(shade, shade, shade, 1f);
            node.item.SetDisabled(false);
            if (h > largest)
            {
                largest = h;
                centreNode = node;
            }
        }
        SetLabelsAlpha((largest - 0.75f) * 4f);
        if (centreNode != before) SelectNode(centreNode);
    }

    // The centre of the view in the ring's own space: the panel's clip
    // offset, less the shift of the scrolled content where the spring
    // moves a child of the panel rather than the panel itself.
    private float RingCentre()
    {
        float c = scrollPanel.clipOffset.x;
        if (scrollView != null && scrollView.transform.parent == scrollPanel.transform) c -= scrollView.transform.localPosition.x;
        return c;
    }

    public void ShowCounts()
    {
        BeastEvolveManager beasts = BeastEvolveManager.GetInstance();
        TextTableManager texts = TextTableManager.GetInstance();
        if (countLabel1 != null) countLabel1.text = texts.GetTextWithTwoArgs(CountKey1, beasts.GetRemainingCount(), beasts.GetMaxCount());
        if (countLabel2 != null) countLabel2.text = texts.GetTextWithTwoArgs(CountKey2, beasts.firstTraining, beasts.secondTraining);
    }

    public override void OnBegin()
    {
        MaskWindow.Unlock();
        ShowCounts();
    }

    public override void PlayOpenSound() { guideMode = false; }

    // A beast of the ring opens its own page; the page's begin frees the
    // screen.
    public override void ButtonClicked(GameObject button)
    {
        BeastCardButton open = button == null ? null : button.GetComponent<BeastCardButton>();
        if (open != null && open.enabled && open.beast != null) return;
        base.ButtonClicked(button);
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseName) { CloseWindow(); return; }
        if (name == ForwardName)
        {
            GuideManager.GetInstance().NextGuideStep();
            WindowManager.get_Instance().OpenWindowWithCallback<BeastAttrWindow>(null);
            return;
        }
        MaskWindow.Unlock();
    }
}

// One picture button of the beast ring, with the chain it stands for; on
// the beast page's picture strip, one card's picture.
public class BeastCarouselItem : ButtonBase
{
    public UITextureImage picture;
    // The entry's card view, which shows the card in its quality's back and
    // frame; without one the picture alone shows it.
    public BeastCardView view;
    [NonSerialized] public BeastEvolve chain;
    [NonSerialized] public Card card;
    [NonSerialized] public object baseValue;
    [NonSerialized] public object itemValue;

    public void Set(Card value, object a, object b)
    {
        card = value;
        baseValue = a;
        itemValue = b;
        if (card == null) return;
        chain = BeastEvolveManager.GetInstance().FindChainContaining(card.sid);
        if (view != null) view.Init(card);
        else if (picture != null && ResourcesManager.get_Instance() != null)
            ResourcesManager.get_Instance().LoadBundle(BeastAttrWindow.PicturePrefix + card.GetIconId(), picture);
    }
}
