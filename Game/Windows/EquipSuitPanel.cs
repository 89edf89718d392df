// The suit part of an equipment detail window: the suit's name in the
// equipment's quality colour, the bonus for two to five worn pieces (lit
// when the wearer wears that many), and the names, frames and icons of the
// suit's pieces. Equipment of the special category shows one value instead.
// The panel works out what it shows as texts and flags, and shows them on
// its labels, sprites and icons.
using System.Collections.Generic;
using NuvraEngine;

public class SuitBonusLine
{
    public string text = "";
    public bool active;
}

public class EquipSuitPanel : BehaviourBase
{
    public const int SpecialCategory = 2;
    public const int Positions = 5;
    // Suits above this (by id / 1000) light all lines or none.
    public const int WholeSuitIdLimit = 10000;
    public const string TitleTextKey = "suit_title";
    public const string SpecialTitleTextKey = "suit_special_title";
    public const string SpecialValueTextKey = "suit_special_value";
    public const string BonusTextKey = "suit_bonus";
    public const string PieceCountKeyPrefix = "suit_pieces_";
    public const string ColourEnd = "[-]";
    public const string Separator = ": ";
    public const string IconPrefix = "equip_icon_";

    public static Color ActiveColour { get { return GameColors.White; } }
    public static Color InactiveColour { get { return GameColors.Grey50; } }

    [System.NonSerialized] public Card wearer;
    public UITextLabel[] pieceNameLabels = new UITextLabel[0];
    public UITextLabel[] bonusLabels = new UITextLabel[0];
    public UIAtlasSprite[] pieceFrames = new UIAtlasSprite[0];
    public UITextureImage[] pieceIcons = new UITextureImage[0];
    // The suit panel and the special category's panel.
    public GameObject[] panels = new GameObject[0];
    public UITextLabel titleLabel;
    public UITextLabel secondLabel;
    [System.NonSerialized] public string title = "";
    [System.NonSerialized] public string secondText = "";
    [System.NonSerialized] public bool suitPanelShown;
    [System.NonSerialized] public bool specialPanelShown;
    [System.NonSerialized] public readonly string[] pieceNames = new string[Positions];
    [System.NonSerialized] public readonly string[] frameSprites = new string[Positions];
    [System.NonSerialized] public readonly string[] iconNames = new string[Positions];
    [System.NonSerialized] public readonly SuitBonusLine[] bonusLines = new SuitBonusLine[4];
    [System.NonSerialized] public Equip equip;
    [System.NonSerialized] public EquipSetSample suit;

    public void SetEquip(Equip equipment, EquipSetSample suitRecord)
    {
        equip = equipment;
        suit = suitRecord;
        TextTableManager texts = TextTableManager.GetInstance();
        if (SidCategoryManager.GetInstance().HasObjectInCategory(equipment.sid, SpecialCategory))
        {
            title = texts.GetText(SpecialTitleTextKey);
            secondText = texts.GetTextWithOneArg(SpecialValueTextKey, equipment.exp);
            suitPanelShown = false;
            specialPanelShown = true;
            Show();
            return;
        }
        suitPanelShown = true;
        specialPanelShown = false;
        title = QualityManager.GetQualityColorTag(equipment.GetQuality()) + suitRecord.name + ColourEnd + texts.GetText(TitleTextKey);
        FillPieces();
        FillBonusLines(wearer == null ? Positions : wearer.CountEquipOfSuit(suitRecord.sid));
        Show();
    }

    // A piece of no suit: neither panel, no title.
    public void ShowNone()
    {
        title = secondText = "";
        suitPanelShown = specialPanelShown = false;
        for (int i = 0; i < Positions; i++) pieceNames[i] = frameSprites[i] = iconNames[i] = null;
        for (int i = 0; i < bonusLines.Length; i++) bonusLines[i] = new SuitBonusLine();
        Show();
    }

    // What the panel worked out, on its widgets.
    public void Show()
    {
        SetText(titleLabel, title);
        ShowPanel(0, suitPanelShown);
        ShowPanel(1, specialPanelShown);
        SetText(secondLabel, secondText);
        if (!suitPanelShown) return;
        for (int i = 0; i < Positions; i++)
        {
            string name = pieceNames[i];
            SetText(Item(pieceNameLabels, i), name ?? "");
            UIAtlasSprite frame = Item(pieceFrames, i);
            if (frame != null)
            {
                frame.gameObject.SetActive(name != null);
                if (name != null) frame.spriteName = frameSprites[i];
            }
            UITextureImage icon = Item(pieceIcons, i);
            if (icon != null)
            {
                icon.gameObject.SetActive(name != null);
                ResourcesManager resources = name == null ? null : ResourcesManager.get_Instance();
                if (resources != null) resources.LoadBundle(iconNames[i], icon);
            }
        }
        for (int i = 0; i < bonusLines.Length; i++)
        {
            UITextLabel label = Item(bonusLabels, i);
            if (label == null || bonusLines[i] == null) continue;
            label.text = bonusLines[i].text;
            label.color = bonusLines[i].active ? ActiveColour : InactiveColour;
        }
    }

    private void ShowPanel(int i, bool on)
    {
        GameObject p = Item(panels, i);
        if (p != null) p.SetActive(on);
    }

    private static T Item<T>(T[] array, int i) where T : class
    {
        return array != null && i < array.Length ? array[i] : null;
    }

    private static void SetText(UITextLabel label, string text)
    {
        if (label != null) label.text = text;
    }

    private void FillPieces()
    {
        for (int i = 0; i < Positions; i++) pieceNames[i] = frameSprites[i] = iconNames[i] = null;
        int[] pieces = suit.pieces ?? new int[0];
        for (int i = 0; i < pieces.Length && i < Positions; i++)
        {
            EquipSampleManager table = EquipSampleManager.GetInstance();
            if (table.IsRowMissing(pieces[i])) continue;
            EquipSample s = table.GetSample(pieces[i]);
            pieceNames[i] = s.name;
            frameSprites[i] = QualityManager.GetQualityFrameSprite(s.quality);
            iconNames[i] = IconPrefix + s.iconId;
        }
    }

    private void FillBonusLines(int worn)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        for (int i = 0; i < bonusLines.Length; i++) bonusLines[i] = new SuitBonusLine();
        int k = 0;
        for (int j = 2; j <= Positions; j++)
        {
            string bonus = EquipSuitManager.GetInstance().GetStepTextForCount(suit, j);
            if (string.IsNullOrEmpty(bonus)) continue;
            bonusLines[k].text = (texts.GetText(BonusTextKey) + texts.GetText(PieceCountKeyPrefix + j) + Separator + bonus).Replace('~', '\n');
            bonusLines[k].active = IsLineActive(suit.sid, j, worn);
            k++;
        }
    }

    // Ordinary suits light each line whose piece count is worn; the whole
    // suits above the id limit light all lines or none.
    public static bool IsLineActive(int suitId, int pieces, int worn)
    {
        if (suitId / 1000 <= WholeSuitIdLimit) return pieces <= worn;
        return worn == Positions;
    }
}
