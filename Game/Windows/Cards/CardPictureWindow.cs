// A strip of large card pictures, one page a card, from the entries the
// opening window hands it. The title names the card of the page dragged into
// view; the talent button shows the talents of that card. Nothing is sent
// to the server.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class CardPictureWindow : TitledWindow
{
    public const string TalentName = "Talent";
    public const float BuildDelay = 0.1f;
    public const float PageStep = -640f;
    public const float SpringStrength = 100f;

    public GameObject stripMover;
    public UIChildLayout pageGrid;
    public GameObject pageItemPrefab;
    public PageIndicator pageCounter;
    public Transform dragTransform;
    // The arrow to the next page; with one page there is nothing to step to.
    public GameObject nextArrow;
    [NonSerialized] public List<Card> cards = new List<Card>();
    [NonSerialized] public List<CardPictureEntry> entries;
    [NonSerialized] public float pageWidth;
    // The page in view: the first shown, then the one a drag brings.
    [NonSerialized] public int shownPage;
    [NonSerialized] public readonly List<CardPicturePage> pages = new List<CardPicturePage>();
    [NonSerialized] public string title = "";

    private static Action<TalentSkillViewWindow> talentSetUp;
    private static Card talentCard;

    public override string TitleTextKey { get { return ""; } }

    // The title is the name of the card in view, set by Init.
    public override void OnInit() { }

    private void Start()
    {
        pageWidth = pageGrid == null ? 0f : pageGrid.cellWidth;
        UIDragScroller drag = dragTransform == null ? null : dragTransform.GetComponent<UIDragScroller>();
        if (drag != null) drag.onMoved += OnStripMoved;
        // A released drag springs the nearest page into view; where it comes
        // to rest names the page too.
        UICenterOnItem centre = pageGrid == null ? null : pageGrid.GetComponent<UICenterOnItem>();
        if (centre != null) centre.onCentered += OnStripMoved;
    }

    // entries must hold at least one card; index is the page shown first.
    public void Init(List<CardPictureEntry> given, int index)
    {
        entries = given ?? new List<CardPictureEntry>();
        cards = new List<Card>();
        CardManager manager = CardManager.GetInstance();
        foreach (CardPictureEntry e in entries)
        {
            Card c = manager.CreateCardBySid(e.sid);
            if (e.stage > 0) c = manager.CopyWithEvolveLevel(c, e.stage);
            c.SetLevel(e.level);
            cards.Add(c);
        }
        shownPage = index;
        if (entries.Count > 0) SetTitleText(entries[0].name);
        StartCoroutine(SceneLoader.DelayCall(BuildPages, BuildDelay));
        if (stripMover != null) UISpringMover.Begin(stripMover, new Vector3(index * PageStep, 0f, 0f), SpringStrength);
    }

    private void SetTitleText(string text)
    {
        title = text ?? "";
        if (titleText != null) titleText.text = title;
    }

    public void BuildPages()
    {
        pages.Clear();
        if (pageGrid == null || pageItemPrefab == null) return;
        for (int i = 0; i < cards.Count; i++)
        {
            GameObject made = UIToolkitUtil.AddChild(pageGrid.gameObject, pageItemPrefab);
            made.SetActive(true);
            made.name = i.ToString();
            CardPicturePage page = made.GetComponent<CardPicturePage>();
            if (page == null) continue;
            page.Init(cards[i], entries[i], this);
            pages.Add(page);
        }
        pageGrid.Reposition();
        if (nextArrow != null) nextArrow.SetActive(cards.Count > 1);
        // The page shown first is the one a drag pages on from.
        UICenterOnItem centre = pageGrid.GetComponent<UICenterOnItem>();
        if (centre != null && shownPage >= 0 && shownPage < pages.Count) centre.CenterOn(pages[shownPage].transform);
        if (pageCounter != null)
        {
            // The strip's place reads as words ("Page 2/5"), however few the
            // cards: a row of dots, or one alone, says nothing of what it counts.
            pageCounter.maxDots = 0;
            pageCounter.Init(cards.Count);
            pageCounter.SetCurrent(Math.Min(shownPage, cards.Count - 1) + 1);
        }
    }

    // Half a pixel: a spring that comes to rest a hair short of a page
    // shows that page.
    public const double RestTolerance = 0.5;

    // The page the strip shows at that position: its distance from the
    // first page in whole pages, either way.
    public static int PageAt(float x, float width)
    {
        if (width <= 0f) return -1;
        return (int)((Math.Abs((double)x) + RestTolerance) / width + 1) - 1;
    }

    public void OnStripMoved()
    {
        if (entries == null || dragTransform == null) return;
        int page = PageAt(dragTransform.localPosition.x, pageWidth);
        if (page < 0 || page > entries.Count - 1) return;
        shownPage = page;
        SetTitleText(entries[page].name);
        if (pageCounter != null) pageCounter.SetCurrent(page + 1);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string name)
    {
        switch (name)
        {
            case CloseButton:
                CloseWindow();
                return;
            case TalentName:
                // The talents of the card in view; a strip moved past its
                // end has none.
                if (shownPage < 0 || shownPage >= cards.Count) break;
                talentCard = cards[shownPage];
                if (talentSetUp == null) talentSetUp = w => w.Show(talentCard);
                WindowManager.get_Instance().OpenPopupWithCallback(talentSetUp);
                return;
        }
        MaskWindow.Unlock();
    }
}
