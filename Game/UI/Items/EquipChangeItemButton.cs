// One piece of equipment in the strengthening window: a candidate of its
// material list, its main slot, one of its eight material slots or the
// star-up tab's slot. A candidate shows which role it has in the window (the
// piece strengthened or a material), and a state text: "Max" for a piece at
// its highest level while no piece is chosen, "In use" for a worn piece
// once one is. A tap on a candidate makes it the piece strengthened or moves
// it into or out of the material slots; a tap on the main slot empties the
// selection; a tap on a material slot takes its piece out. The window's two
// add slots open the equipment list over it: the first to add a material
// (list mode 5), the second to choose a piece that evolves (list mode 6);
// the piece chosen there comes back to the window. A long press shows the
// piece's detail.
using System;
using NuvraEngine;

public class EquipChangeItemButton : ItemControl
{
    public const int CandidateRole = 0;
    public const int MainRole = 1;
    public const int MaterialRole = 2;
    public const int StarMainRole = 3;
    public const string InUseTextKey = "equip_slot_in_use";
    public const string MaxLevelTextKey = "equip_slot_max_level";
    public const string ChooseMaterialsKey = "equip_slot_choose_materials";
    public const string LevelPrefix = "Lv.";
    public const string RefinePrefix = "+";
    public const string EmptyFrameSprite = "frame_white";
    // The add slots' object names, and the quality whose frame they show
    // while empty.
    public const string FirstAddSlotName = "AddMaterial";
    public const string SecondAddSlotName = "AddEvolving";
    public const int AddSlotQuality = 5;
    // The tutorial's two steps on the strengthening's entries, the game
    // steps they report for a player of the guide's level.
    public const int FirstGuideStep = 124006000;
    public const int SecondGuideStep = 124007000;
    public const int GuideReportLevel = 6;
    public const int FirstReportStep = 35;
    public const int SecondReportStep = 36;
    public const int DetailMode = 100;
    public static readonly Color Grey = new Color(0.5f, 0.5f, 0.5f, 1f);

    // The entry's place in the window (the candidates' list, the main slot,
    // a material slot, the star-up slot).
    public int role = CandidateRole;
    public UITextureImage iconTexture;
    public UIAtlasSprite frameSprite;
    public UITextLabel levelLabel;
    // The marks of the role a candidate has: the piece strengthened, or a
    // material.
    public GameObject mainMark;
    public GameObject materialMark;
    // Shown while the entry shows a piece.
    public GameObject equippedMark;
    public UITextLabel stateLabel;
    public UITextLabel refineLabel;
    public bool hideStateText;
    public int mainRoleValue = 1;
    public int materialRoleValue = 2;
    [NonSerialized] public Equip equip;
    [NonSerialized] public EquipChangeItemButton partnerEntry;
    [NonSerialized] public int shownRole;
    [NonSerialized] public bool selected;

    public EquipChangeWindow changeWindow { get { return ownerWindow as EquipChangeWindow; } }

    public void SetEquip(Equip value) { UpdateEquip(value); }

    public void Bind(WindowBase window)
    {
        SetOwnerWindow(window);
        UpdateEquip(equip);
    }

    // Shows the piece (its icon, quality frame, level, name and refine
    // number), or clears the entry for none; a candidate then shows its
    // state text and its role.
    public void UpdateEquip(Equip value)
    {
        EquipSample sample = value == null ? null : value.GetSample();
        equip = sample == null ? null : value;
        ShowName(sample == null ? "" : sample.name);
        if (levelLabel != null) levelLabel.text = sample == null ? EmptyWord() : LevelPrefix + value.level;
        if (frameSprite != null) frameSprite.spriteName = sample == null ? EmptyFrame(name) : QualityManager.GetQualityFrameSprite(sample.quality);
        if (iconTexture != null)
        {
            iconTexture.gameObject.SetActive(sample != null);
            if (sample != null) ResourcesManager.get_Instance().LoadBundle(ListItemButton.IconPrefix + sample.iconId, iconTexture);
        }
        if (equippedMark != null) equippedMark.SetActive(sample != null);
        int refine = sample == null ? 0 : value.refineLevel;
        if (refineLabel != null)
        {
            refineLabel.text = refine > 0 ? RefinePrefix + refine : "";
            refineLabel.gameObject.SetActive(refine > 0);
        }
        SetWhite();
        if (sample == null)
        {
            partnerEntry = null;
            selected = false;
            SetRole(null, 0);
            ShowState(null);
            return;
        }
        ResetSelection();
    }

    public void Clear() { UpdateEquip(null); }

    // An empty entry may say what belongs in it, in its level line: the
    // text of this key; none by default.
    public string emptyTextKey = "";

    private string EmptyWord() { return string.IsNullOrEmpty(emptyTextKey) ? "" : WindowManager.Text(emptyTextKey); }

    // The equipment list's mode an add slot of this name opens; 0 for any
    // other entry.
    public static int AddSlotListMode(string objectName)
    {
        if (objectName == FirstAddSlotName) return EquipChooseWindow.MaterialMode;
        if (objectName == SecondAddSlotName) return EquipChooseWindow.EvolveMode;
        return 0;
    }

    public static string EmptyFrame(string objectName)
    {
        return AddSlotListMode(objectName) != 0 ? QualityManager.GetQualityFrameSprite(AddSlotQuality) : EmptyFrameSprite;
    }

    // The state text of a candidate: with no piece chosen, a piece at its
    // highest level says so; with one chosen, a worn piece other than it
    // says it is in use.
    public static string StateTextKey(Equip piece, Equip main)
    {
        if (piece == null) return null;
        if (main == null) return piece.level >= piece.GetMaxLevel() ? MaxLevelTextKey : null;
        return piece.stateBits == Equip.WornBit && piece.uid != main.uid ? InUseTextKey : null;
    }

    private void ShowState(string key)
    {
        if (stateLabel == null) return;
        stateLabel.gameObject.SetActive(key != null && !hideStateText);
        stateLabel.text = key == null || hideStateText ? "" : WindowManager.Text(key);
    }

    // A candidate shows whether it is the piece strengthened or a material,
    // and its state text.
    public void ResetSelection()
    {
        if (role != CandidateRole) return;
        EquipChangeWindow window = changeWindow;
        Equip main = window == null ? EquipIntensifyManager.GetInstance().GetSelectedEquip() : window.equip;
        ShowState(StateTextKey(equip, main));
        if (equip == null) return;
        if (main != null && main.uid == equip.uid)
        {
            SetRole(window == null ? null : window.mainSlot, mainRoleValue);
            selected = true;
            return;
        }
        EquipChangeItemButton slot = window == null ? null : window.FindSlotByUid(equip.uid);
        bool material = slot != null || EquipIntensifyManager.GetInstance().IsMaterial(equip);
        SetRole(slot, material ? materialRoleValue : 0);
        selected = material;
    }

    // Links the entry to its partner in the window and shows the mark of
    // its role.
    public void SetRole(EquipChangeItemButton partner, int value)
    {
        partnerEntry = partner;
        shownRole = value;
        if (mainMark != null) mainMark.SetActive(value == mainRoleValue);
        if (materialMark != null) materialMark.SetActive(value == materialRoleValue);
    }

    public void SetGrey() { if (iconTexture != null) iconTexture.color = Grey; }

    public void SetWhite() { if (iconTexture != null) iconTexture.color = Color.white; }

    public bool IsMaxLevel() { return equip != null && equip.level >= equip.GetMaxLevel(); }
    public bool IsInUse() { return equip != null && (equip.stateBits & Equip.WornBit) != 0; }
    public bool IsInUseFlag() { return equip != null && equip.stateBits == Equip.WornBit; }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        GuideManager guide = GuideManager.GetInstance();
        Player me = PlayerManager.GetInstance().player;
        bool guideLevel = me != null && me.level == GuideReportLevel;
        // The tutorial moves on only from its own steps on these entries.
        if (guide.IsCurrentStep(FirstGuideStep) || guide.IsCurrentStep(SecondGuideStep))
        {
            if (guideLevel) GameController.ReportGameStep(guide.IsCurrentStep(FirstGuideStep) ? FirstReportStep : SecondReportStep);
            guide.NextGuideStepAndShow();
        }
        EquipChangeWindow window = changeWindow;
        int listMode = AddSlotListMode(name);
        if (window != null && listMode != 0 && equip == null)
        {
            // An empty add slot: the equipment list in its mode over the
            // window; the piece chosen there comes back with that mode.
            WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<EquipChooseWindow>(delegate(EquipChooseWindow w) { w.SetMode(listMode); });
            return;
        }
        if (window != null)
        {
            if (role == CandidateRole) window.OnCandidateTapped(this);
            else if (role == MainRole) window.OnMainSlotTapped();
            else if (role == MaterialRole) window.OnMaterialSlotTapped(this);
        }
        MaskWindow.Unlock();
    }

    // A long press shows the piece's detail, except on the tutorial's steps
    // on these entries.
    public override void OnLongPress()
    {
        if (equip == null) return;
        GuideManager guide = GuideManager.GetInstance();
        if (guide.IsCurrentStep(FirstGuideStep) || guide.IsCurrentStep(SecondGuideStep)) return;
        Equip shown = equip;
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<EquipAttrWindow>(delegate(EquipAttrWindow w) { w.Init(shown, DetailMode, null); });
    }
}
