// Three small paged views: links home (four to a page, each tap back to the
// main window), the characters of the role window (one to a page, the page
// in view picks its character; the arrows and a drag turn the pages) and the
// guide pages (the first page's object, the later pages' object and a hint
// for new players).
using System;
using NuvraEngine;

public class HomeLinkPageView : PagedItemView
{
    public const int PerPage = 4;

    [NonSerialized] public PrizeSample[] entries = new PrizeSample[0];
    public GameObject prevArrow;
    public GameObject nextArrow;

    public void Setup(WindowBase owner, PrizeSample[] values)
    {
        ownerWindow = owner;
        entries = values ?? new PrizeSample[0];
    }

    public static int FirstHiddenSlot(int lastIndex) { return FirstHiddenSlot(lastIndex, PerPage); }

    public override void FillItem(int index, GameObject page, int childIndex)
    {
        if (index == -1 || page == null || index >= entries.Length || childIndex >= page.transform.childCount) return;
        Transform slot = page.transform.GetChild(childIndex);
        slot.gameObject.SetActive(true);
        ListItemButton button = slot.GetComponent<ListItemButton>();
        if (button != null)
        {
            button.Setup(entries[index], null, ownerWindow);
            button.tapAction = delegate { WindowManager.get_Instance().OpenMainWindow(); };
        }
        if (index == entries.Length - 1) HideSlotsAfter(page, index, PerPage);
    }

    // More than four entries: page 1 has only the forward arrow, any other
    // page only the backward one; four or fewer have none.
    public static void Arrows(int count, int page, out bool prev, out bool next)
    {
        prev = count > PerPage && page != 1;
        next = count > PerPage && page == 1;
    }

    public override void OnPageShown(GameObject page, int pageNumber)
    {
        base.OnPageShown(page, pageNumber);
        bool prev, next;
        Arrows(entries.Length, pageNumber, out prev, out next);
        if (prevArrow != null) prevArrow.SetActive(prev);
        if (nextArrow != null) nextArrow.SetActive(next);
    }
}

public class RoleCardPageView : PagedItemView
{
    // The character's portrait, as large as its page.
    public const string CardIconPrefix = "card_picture/role_";
    // The grey and the size of the pages beside the one shown, which stand
    // whole inside the clip at half their size.
    public const float SideShade = 0.5f;
    public const float SideScale = 0.5f;

    [NonSerialized] public Card[] cards = new Card[0];
    public GameObject prevArrow;
    public GameObject nextArrow;

    public void SetCards(Card[] values)
    {
        cards = values ?? new Card[0];
        // A turn by an arrow lands a drag's glide first, so that it turns
        // from the page the drag chose.
        BindArrow(prevArrow, delegate { FinishGlide(); PreviousPage(); });
        BindArrow(nextArrow, delegate { FinishGlide(); NextPage(); });
        // A drag that settles on a page turns to it as an arrow would.
        if (centring != null)
        {
            RoleCardPageView self = this;
            centring.onCentered = delegate { if (self.centring.centredChild != null) self.OnPageCentred(self.centring.centredChild); };
        }
    }

    // An arrow that is a button turns the page its way.
    private static void BindArrow(GameObject arrow, Action turn)
    {
        ButtonBase button = arrow == null ? null : arrow.GetComponent<ButtonBase>();
        if (button != null) button.clickCallback = delegate { turn(); };
    }

    // Brings a glide under way to its end at once, its landing told.
    public void FinishGlide()
    {
        UISpringMover glide = GetComponent<UISpringMover>();
        if (glide == null) return;
        if (glide.panel == null) glide.panel = GetComponent<UIPanel>();
        for (int i = 0; i < 100 && glide.enabled; i++) glide.Advance(1f);
    }

    public override void FillItem(int index, GameObject page, int childIndex)
    {
        if (index == -1 || page == null || index >= cards.Length || cards[index] == null) return;
        RoleCardIcon icon = page.GetComponent<RoleCardIcon>();
        if (icon == null || icon.iconTexture == null) return;
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.LoadBundle(CardIconPrefix + cards[index].GetIconId(), icon.iconTexture);
        icon.iconTexture.gameObject.SetActive(true);
    }

    // Page 1 has only the forward arrow (a single card too), the last page
    // only the backward one, the pages between both.
    public static void Arrows(int count, int page, out bool prev, out bool next)
    {
        if (page == 1) { prev = false; next = true; return; }
        prev = true;
        next = page != count;
    }

    public override void OnPageShown(GameObject page, int pageNumber)
    {
        base.OnPageShown(page, pageNumber);
        RoleNameWindow window = ownerWindow as RoleNameWindow;
        if (window != null && pageNumber >= 1 && pageNumber <= cards.Length) window.SelectCharacter(cards[pageNumber - 1]);
        if (pages != null)
            foreach (GameObject p in pages)
            {
                // A spare page, lifted out of view, keeps its size.
                if (p == null || PageNumber(p) == 0) continue;
                bool shown = p == page;
                GreyTintWidget tint = p.GetComponent<GreyTintWidget>();
                if (tint != null) tint.SetLevel(shown ? 1f : SideShade);
                float size = shown ? 1f : SideScale;
                p.transform.localScale = new Vector3(size, size, 1f);
            }
        bool prev, next;
        Arrows(cards.Length, pageNumber, out prev, out next);
        if (prevArrow != null) prevArrow.SetActive(prev);
        if (nextArrow != null) nextArrow.SetActive(next);
    }
}

public class RoleCardIcon : BehaviourBase
{
    public UITextureImage iconTexture;
}

public class GuidePageView : PagedItemView
{
    public const int HintBelowLevel = 7;

    public GameObject laterPageObject;
    public GameObject firstPageObject;
    public GameObject lowLevelHint;
    [NonSerialized] public bool hintAllowed = true;

    public void ClearHint() { hintAllowed = false; }

    // What a page shows: page 1 the first object, page 2 leaves all as it
    // was (null), any later page the later object and the hint for a player
    // below level 7 while hints are allowed.
    public static bool[] Shows(int page, bool hintAllowed, int level)
    {
        if (page == 1) return new[] { false, true, false };
        if (page == 2) return null;
        return new[] { true, false, hintAllowed && level < HintBelowLevel };
    }

    public override void OnPageShown(GameObject page, int pageNumber)
    {
        base.OnPageShown(page, pageNumber);
        Player p = PlayerManager.GetInstance().player;
        bool[] shows = Shows(pageNumber, hintAllowed, p == null ? 0 : p.level);
        if (shows == null) return;
        if (laterPageObject != null) laterPageObject.SetActive(shows[0]);
        if (firstPageObject != null) firstPageObject.SetActive(shows[1]);
        // Page 1 leaves the hint as it was.
        if (pageNumber != 1 && lowLevelHint != null) lowLevelHint.SetActive(shows[2]);
    }
}
