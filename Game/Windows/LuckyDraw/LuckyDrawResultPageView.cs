// The won entries of a lucky draw, one a page: the entry's icon, quality
// frame and name, and, for the page in view, how much of it the player now
// holds, with the two markers moved to the anchors of its kind. The cards
// come first by quality, highest first; the others keep their places.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class LuckyDrawResultPageView : PagedItemView
{
    public const string GoodsIconPrefix = "icon/";
    public const string ClosingTag = "[-]";
    public const string Separator1 = ":";
    public const string Separator2 = "/";
    public const string CountPrefix = " x";
    public const string CardsOwnedKey = "lucky_result_cards_owned";
    public const string MoneyOwnedKey = "lucky_result_money_owned";
    public const string GemsOwnedKey = "lucky_result_gems_owned";

    public enum Kind { Card, Equip, Prop }

    public Transform markerA;
    public Transform markerB;
    public Transform anchorB;
    public Transform anchorA;
    public Transform anchorC;
    public GameObject prevArrow;
    public GameObject nextArrow;
    public Collider dragCollider;
    public UITextLabel detailLabel;
    [NonSerialized] public LuckyDrawResults results;
    [NonSerialized] public List<LuckyDrawShowItem> shown = new List<LuckyDrawShowItem>();
    [NonSerialized] public int currentPage;

    private static Dictionary<string, Kind> kinds;

    // Cards and equipment by their award kind; anything else is a prop.
    public static Kind KindOf(string awardType)
    {
        if (kinds == null)
        {
            kinds = new Dictionary<string, Kind>();
            kinds[LuckyDrawResult.CardType] = Kind.Card;
            kinds[LuckyDrawResult.EquipType] = Kind.Equip;
        }
        Kind k;
        return awardType != null && kinds.TryGetValue(awardType, out k) ? k : Kind.Prop;
    }

    // The arrows of page n of count entries: none for a single entry (the
    // pages cannot be dragged then), no back arrow on page 1 and no forward
    // one on the last page.
    public static void Arrows(int count, int page, out bool prev, out bool next, out bool drag)
    {
        drag = count != 1;
        prev = count > 1 && page != 1;
        next = count > 1 && page != count;
    }

    public void SetResults(LuckyDrawResults drawn)
    {
        results = drawn;
        shown = drawn == null ? new List<LuckyDrawShowItem>() : drawn.SortShowListByQuality(drawn.GetShowList()) ?? new List<LuckyDrawShowItem>();
        Init(shown.Count);
    }

    public override void FillItem(int index, GameObject page, int childIndex)
    {
        if (index == -1 || page == null || index >= shown.Count) return;
        ShowResultItem(page.GetComponent<LuckyDrawResultItem>(), shown[index]);
    }

    public override void OnPageShown(GameObject page, int pageNumber)
    {
        base.OnPageShown(page, pageNumber);
        currentPage = pageNumber;
        bool prev, next, drag;
        Arrows(shown.Count, pageNumber, out prev, out next, out drag);
        if (prevArrow != null) prevArrow.SetActive(prev);
        if (nextArrow != null) nextArrow.SetActive(next);
        if (dragCollider != null) dragCollider.enabled = drag;
        if (pageNumber >= 1 && pageNumber <= shown.Count) ShowDetail(shown[pageNumber - 1]);
    }

    private static Card CardOf(LuckyDrawShowItem e)
    {
        return StorageManager.GetInstance().GetCard(e.uid) ?? CardManager.GetInstance().CreateCardBySid(e.sid);
    }

    private static Equip EquipOf(LuckyDrawShowItem e)
    {
        return StorageManager.GetInstance().GetEquip(e.uid) ?? EquipManager.CreateEquip("", e.sid, 0, 0, 0);
    }

    // The prop an entry names; none for a sample the tables do not know.
    private static Prop PropOf(LuckyDrawShowItem e)
    {
        Prop held = StorageManager.GetInstance().GetProp(e.sid);
        if (held != null) return held;
        PropSampleManager samples = PropSampleManager.GetInstance();
        return samples.IsSampleCreated(e.sid) || !samples.IsRowMissing(e.sid) ? PropManager.GetInstance().CreatePropBySidCount(e.sid, 1) : null;
    }

    public void ShowResultItem(LuckyDrawResultItem item, LuckyDrawShowItem e)
    {
        if (item == null || e == null) return;
        ResourcesManager resources = ResourcesManager.get_Instance();
        switch (KindOf(e.awardType))
        {
            case Kind.Card:
                Card card = CardOf(e);
                if (card == null) return;
                if (resources != null && item.iconWidget != null) resources.LoadBundle(RoleView.IconPrefixBeside(item.nameLabel) + card.GetIconId(), item.iconWidget);
                if (item.qualitySprite != null) item.qualitySprite.spriteName = QualityManager.GetQualityEdgeSprite(card.GetQuality());
                SetLabel(item.nameLabel, ColoredName(card.GetQuality(), card.GetName()));
                break;
            case Kind.Equip:
                Equip equip = EquipOf(e);
                if (equip == null) return;
                if (resources != null && item.iconWidget != null) resources.LoadBundle(GoodsIconPrefix + equip.GetIconId(), item.iconWidget);
                SetLabel(item.nameLabel, equip.GetName());
                break;
            default:
                // Coins and gems are no prop of the bag: the award's own name
                // and picture show them.
                if (e.awardType == LuckyDrawResult.MoneyType || e.awardType == LuckyDrawResult.CurrencyType)
                {
                    PrizeSample award = PrizeSample.ConstructFromTypeName(e.awardType, e.sid, e.count);
                    if (resources != null && item.iconWidget != null) resources.LoadBundle(award.GetIconPath(), item.iconWidget);
                    SetLabel(item.nameLabel, award.GetName() + CountPrefix + e.count);
                    break;
                }
                Prop prop = PropOf(e);
                if (prop == null) return;
                if (resources != null && item.iconWidget != null) resources.LoadBundle(GoodsIconPrefix + prop.GetIconId(), item.iconWidget);
                SetLabel(item.nameLabel, prop.GetName());
                break;
        }
    }

    public void ShowDetail(LuckyDrawShowItem e)
    {
        Kind k = KindOf(e.awardType);
        if (k == Kind.Prop)
        {
            MoveTo(markerA, anchorC);
            if (markerB != null) markerB.gameObject.SetActive(false);
        }
        else
        {
            MoveTo(markerA, anchorA);
            MoveTo(markerB, anchorB);
            if (markerB != null) markerB.gameObject.SetActive(true);
        }
        SetLabel(detailLabel, GetOwnedText(e.awardType, e.sid));
    }

    private static void MoveTo(Transform marker, Transform anchor)
    {
        if (marker != null && anchor != null) marker.position = anchor.position;
    }

    // How much of a kind the player holds now.
    public static string GetOwnedText(string awardType, int sid)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        StorageManager storage = StorageManager.GetInstance();
        Player p = PlayerManager.GetInstance().player;
        if (awardType == LuckyDrawResult.CardType)
            return texts.GetText(CardsOwnedKey) + Separator1 + storage.cards.Count + Separator2 + storage.GetCardCapacity();
        if (awardType == LuckyDrawResult.PropType)
        {
            PropSample s = PropSampleManager.GetInstance().GetSample(sid);
            return (s == null ? "" : s.name) + Separator1 + storage.GetPropCount(sid);
        }
        if (awardType == LuckyDrawResult.MoneyType) return texts.GetText(MoneyOwnedKey) + Separator1 + (p == null ? 0 : p.currency1);
        if (awardType == LuckyDrawResult.CurrencyType) return texts.GetText(GemsOwnedKey) + Separator1 + (p == null ? 0 : p.currency2);
        if (awardType == LuckyDrawResult.EquipType)
        {
            Equip equip = EquipManager.CreateEquip("", sid, 0, 0, 0);
            return equip == null ? "" : equip.GetName();
        }
        return "";
    }

    public static string ColoredName(int quality, string name) { return QualityManager.GetQualityColorTag(quality) + name + ClosingTag; }

    private static void SetLabel(UITextLabel label, string text) { if (label != null) label.text = text; }
}
