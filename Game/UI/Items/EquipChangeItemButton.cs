// One piece of equipment in the strengthening window: a candidate of its
// material list, its main slot, one of its eight material slots or the
// star-up tab's slot. A tap on a candidate makes it the piece strengthened
// or moves it into or out of the material slots; a tap on the main slot
// empties the selection; a tap on a material slot takes its piece out.
using System;
using NuvraEngine;

public class EquipChangeItemButton : ItemControl
{
    public const int CandidateRole = 0;
    public const int MainRole = 1;
    public const int MaterialRole = 2;
    public const int StarMainRole = 3;
    public const string MaxLevelTextKey = "equip_slot_max_level";
    public const string LevelPrefix = "Lv.";

    public int role = CandidateRole;
    public UITextureImage iconTexture;
    public UIAtlasSprite frameSprite;
    public UITextLabel levelLabel;
    // The first mark of a candidate (shown while the piece is chosen) and
    // the text shown over a candidate at its maximum level.
    public GameObject firstMark;
    public UITextLabel maxLevelLabel;
    [NonSerialized] public Equip equip;

    public void SetEquip(Equip value) { UpdateEquip(value); }

    // Shows the piece (its icon, quality frame, level and name), or clears
    // the slot for none.
    public void UpdateEquip(Equip value)
    {
        equip = value;
        EquipSample sample = value == null ? null : value.GetSample();
        ShowName(sample == null ? "" : sample.name);
        if (levelLabel != null) levelLabel.text = sample == null ? "" : LevelPrefix + value.level;
        if (frameSprite != null) frameSprite.spriteName = QualityManager.GetQualityFrameSprite(sample == null ? 0 : sample.quality);
        if (iconTexture != null)
        {
            iconTexture.gameObject.SetActive(sample != null);
            if (sample != null) ResourcesManager.get_Instance().LoadBundle(ListItemButton.IconPrefix + sample.iconId, iconTexture);
        }
        if (firstMark != null) firstMark.SetActive(false);
        if (maxLevelLabel != null) maxLevelLabel.gameObject.SetActive(false);
        ResetSelection();
    }

    public void Clear() { UpdateEquip(null); }

    // A candidate shows whether it is chosen as a material.
    public void ResetSelection()
    {
        if (role != CandidateRole || firstMark == null) return;
        firstMark.SetActive(equip != null && EquipIntensifyManager.GetInstance().IsMaterial(equip));
    }

    public bool IsStateOne() { return equip != null && equip.stateBits == 1; }
    public bool IsAtMaxLevel() { return equip != null && equip.level >= equip.GetMaxLevel(); }

    public void ShowMaxLevelText()
    {
        if (maxLevelLabel == null) return;
        maxLevelLabel.gameObject.SetActive(true);
        maxLevelLabel.text = TextTableManager.GetInstance().GetText(MaxLevelTextKey);
    }

    public void HideFirstMark()
    {
        if (firstMark != null) firstMark.SetActive(false);
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        EquipChangeWindow window = ownerWindow as EquipChangeWindow;
        if (window != null)
        {
            if (role == CandidateRole) window.OnCandidateTapped(this);
            else if (role == MainRole) window.OnMainSlotTapped();
            else if (role == MaterialRole) window.OnMaterialSlotTapped(this);
        }
        MaskWindow.Unlock();
    }
}
