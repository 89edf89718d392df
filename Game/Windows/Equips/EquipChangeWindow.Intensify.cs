// The intensify tab of the strengthening window: the candidate list, the
// eight material slots, the experience and money the choice gives and
// costs, the three warnings asked one at a time before valuable pieces are
// consumed, the request, and the result shown once the absorption played.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

// The piece's level and experience before and after an intensify.
public class IntensifySnapshot
{
    public int levelBefore;
    public long expBefore;
    public long nextLevelExpBefore;
    public long levelStartExpBefore;
    public int levelAfter;
    public long expAfter;
    public long nextLevelExpAfter;
    public long levelStartExpAfter;
}

public partial class EquipChangeWindow
{
    public const int CategoryGuideStep = 124006000;
    public const int EmptyHintGuideStep = 50002000;
    public const int StateWorn = 1;
    public const int HighQuality = 4;
    public const int FeatureUseKind = 2;
    public const int MoneyAwardType = 1;
    public const float AbsorbSeconds = 2f;
    public const string NoMainExpText = "+0";
    public const string ExpPrefix = "+";
    public const string ShortMoneyPrefix = "[ff3300]";
    public const string EnoughMoneyPrefix = "[ffffff]";
    public const string ConfirmKey = "equip_intensify_confirm";
    public const string CancelKey = "equip_intensify_cancel";
    public const string StarredWarningKey = "equip_intensify_starred";
    public const string OverflowWarningKey = "equip_intensify_overflow";
    public const string HighQualityWarningKey = "equip_intensify_high_quality";
    public const string EmptyMaterialKey = "equip_intensify_no_material";
    public const string EmptyHintGoKey = "equip_intensify_hint_go";
    public const string NoAutoMaterialKey = "equip_intensify_no_auto";
    public const string MaxLevelKey = "equip_intensify_max_level";
    public const string ReturnTipKey = "equip_intensify_returns";
    public const string AbsorbEffect = "Effect/UiEffect/equipAbsorb";
    public const string MainSlotEffect = "Effect/UiEffect/equipIntensify";
    public const string AbsorbLine = "equipment strengthening: absorbed slot ";
    public static readonly Vector3 ListPositionWithMain = new Vector3(0, 6.99f, 0);

    [NonSerialized] public bool overflowWarning;
    [NonSerialized] public bool highQualityWarning;
    [NonSerialized] public bool starredWarning;
    [NonSerialized] public long overflowExp;
    // Set while the screen is held for the absorption and the result, so
    // that a window closed in between frees it.
    [NonSerialized] public bool holdingLock;

    // ---- the candidate list ----

    public void RefreshMaterialList()
    {
        if (currentTab == StarUpTab) return;
        if (equip == null)
        {
            if (materialExpLabel != null) materialExpLabel.text = NoMainExpText;
            ClearMaterialSlots();
        }
        // A piece worked on shows what its materials give from the first,
        // before any is tapped: +0 while none is chosen.
        else ShowMaterialExp();
        ShowBalances();
        StorageManager storage = StorageManager.GetInstance();
        storageStamp = storage.equipVersion;
        listCondition = SortConditionManager.GetInstance().GetCondition(ListSortKind);
        List<Equip> source = new List<Equip>(storage.equips.items);
        if (GuideManager.GetInstance().IsCurrentStep(CategoryGuideStep))
            source = source.FindAll(e => SidCategoryManager.GetInstance().HasObjectInCategory(e.sid, EquipIntensifyManager.MaterialKind));
        candidates = SortManager.GetInstance().SortEquips(source, listCondition);
        if (candidates == null) return;
        // The list's rows take their taps for this window.
        if (materialList != null) materialList.ownerWindow = this;
        if (equip != null)
        {
            if (listPosition != null) listPosition.transform.localPosition = ListPositionWithMain;
            if (costLabel != null) costLabel.gameObject.SetActive(true);
            List<Equip> shown = ShownCandidates(candidates, equip, CanWear);
            if (materialList != null) materialList.SetEquips(shown);
            if (shown.Count >= 1) ShowListCaption();
            if (GuideManager.GetInstance().IsStepPassed(EmptyHintGuideStep) && showEmptyMaterialHint)
                ShowEmptyMaterialHint(shown.Count, WindowManager.Text(EmptyMaterialKey));
        }
        else
        {
            if (listPosition != null) listPosition.transform.localPosition = Vector3.zero;
            if (costLabel != null) costLabel.gameObject.SetActive(false);
            Card wearer = EquipManager.GetInstance().selectedCard;
            candidates = Partition(candidates, CanWear);
            candidates.RemoveAll(e => e.HasStateFlag(StateWorn) || (wearer != null && !e.CanBeWornBy(wearer.sid)));
            if (materialList != null) materialList.SetEquips(candidates);
            if (candidates.Count >= 1) ShowListCaption();
        }
        RefreshIntensifyButtons();
    }

    private static bool CanWear(Equip e)
    {
        Player me = PlayerManager.GetInstance().player;
        Card main = me == null ? null : StorageManager.GetInstance().GetCard(me.mainCardUid);
        return main != null && e.CanBeWornBy(main.sid);
    }

    // What the list shows beside a chosen piece: the pieces in use dropped
    // (the chosen one kept), those the player's card cannot wear first in
    // order and the rest reversed, and the chosen piece itself taken out.
    public static List<Equip> ShownCandidates(List<Equip> sorted, Equip main, Predicate<Equip> usable)
    {
        List<Equip> list = new List<Equip>(sorted);
        list.Add(main);
        list.RemoveAll(e => e.stateBits == StateWorn && e.uid != main.uid);
        list = Partition(list, usable);
        int first = list.FindIndex(e => e.uid == main.uid);
        if (first >= 0) list.RemoveAt(first);
        list.Remove(main);
        return list;
    }

    public static List<Equip> Partition(List<Equip> list, Predicate<Equip> usable)
    {
        List<Equip> result = list.FindAll(e => !usable(e));
        List<Equip> rest = list.FindAll(e => usable(e));
        rest.Reverse();
        result.AddRange(rest);
        return result;
    }

    public const string ListCaptionKey = "equip_material_list_caption";
    public const string MainListCaptionKey = "equip_main_list_caption";

    // With pieces to choose from, the line over them says what they are.
    public void ShowListCaption()
    {
        if (hintLabel == null) return;
        hintLabel.text = WindowManager.Text(equip != null ? ListCaptionKey : MainListCaptionKey);
        hintLabel.gameObject.SetActive(true);
    }

    public void ShowEmptyMaterialHint(int count, string text)
    {
        if (hintLabel == null) return;
        if (count >= 1)
        {
            ShowListCaption();
            return;
        }
        hintLabel.text = text;
        hintLabel.gameObject.SetActive(true);
        if (hintDialogOpen) return;
        hintDialogOpen = true;
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(InitHintDialog);
    }

    private static void InitHintDialog(MessageWindow w)
    {
        w.Init(2, WindowManager.Text(CancelKey), WindowManager.Text(EmptyHintGoKey), WindowManager.Text(EmptyMaterialKey), OnHintDialogClosed);
    }

    // The go button leads to the store, where the player finds equipment.
    private static void OnHintDialogClosed(MessageHandle result)
    {
        EquipChangeWindow open = FindOpen();
        if (open != null) open.hintDialogOpen = false;
        if (result == null || result.resultCode != 1) return;
        WindowManager windows = WindowManager.get_Instance();
        StoreWindow store = windows.FindWindow<StoreWindow>();
        if (store != null) store.DestroyWindow();
        windows.OpenWindow<StoreWindow>();
    }

    public void RefreshListMarks()
    {
        if (materialList != null && materialList.items != null)
            foreach (GameObject item in materialList.items)
            {
                EquipChangeItemButton b = item == null ? null : item.GetComponent<EquipChangeItemButton>();
                if (b != null) b.ResetSelection();
            }
        ShowEmptyMaterialHint(candidates == null ? 0 : candidates.Count, WindowManager.Text(EmptyMaterialKey));
    }

    // ---- the slots ----

    public List<Equip> ChosenMaterials()
    {
        List<Equip> chosen = new List<Equip>();
        foreach (EquipChangeItemButton s in materialSlots) if (s != null && s.equip != null) chosen.Add(s.equip);
        return chosen;
    }

    public void ShowMaterialExp()
    {
        if (materialExpLabel != null) materialExpLabel.text = ExpPrefix + FeedExp(ChosenMaterials());
    }

    public static long FeedExp(List<Equip> materials)
    {
        long total = 0;
        foreach (Equip e in materials) total += e.GetMaterialExp();
        return total;
    }

    public static int MaterialCost(List<Equip> materials)
    {
        long cost = 0;
        foreach (Equip e in materials) cost += e.GetIntensifyPrice();
        return (int)Math.Min(cost, int.MaxValue);
    }

    // The intensify button takes taps only with a piece chosen, at least one
    // material, a cost above 0 and the money for it.
    public static bool CanIntensify(bool hasMain, int materialCount, int cost, int money)
    {
        return cost > 0 && money >= cost && hasMain && materialCount > 0;
    }

    public void RefreshIntensifyButtons()
    {
        EquipIntensifyManager manager = EquipIntensifyManager.GetInstance();
        if (equip != null && autoSelectButton != null) autoSelectButton.SetDisabled(manager.GetMaterials().Count >= EquipIntensifyManager.MaxMaterials);
        foreach (EquipChangeItemButton s in materialSlots)
        {
            if (s == null || s.frameSprite == null) continue;
            s.frameSprite.color = s.equip == null ? new Color(0, 0, 0, 0) : new Color(1, 1, 1, 1);
        }
        List<Equip> chosen = ChosenMaterials();
        int cost = MaterialCost(chosen);
        Player me = PlayerManager.GetInstance().player;
        int money = me == null ? 0 : me.currency1;
        if (costLabel != null) costLabel.text = (money < cost ? ShortMoneyPrefix : EnoughMoneyPrefix) + cost;
        if (intensifyButton != null) intensifyButton.SetDisabled(!CanIntensify(equip != null, chosen.Count, cost, money));
    }

    public void ClearMainSlots()
    {
        if (mainSlot != null) mainSlot.Clear();
        if (starMainSlot != null) starMainSlot.Clear();
        SelectEquip(null);
    }

    public void ClearSlot(EquipChangeItemButton slot)
    {
        if (slot == null) return;
        if (slot.equip != null) EquipIntensifyManager.GetInstance().RemoveMaterial(slot.equip);
        slot.Clear();
    }

    public void ClearMaterialSlots()
    {
        foreach (EquipChangeItemButton s in materialSlots) if (s != null) s.Clear();
    }

    public EquipChangeItemButton FirstEmptySlot()
    {
        foreach (EquipChangeItemButton s in materialSlots) if (s != null && s.equip == null) return s;
        return null;
    }

    public EquipChangeItemButton FindSlotByUid(string uid)
    {
        foreach (EquipChangeItemButton s in materialSlots) if (s != null && s.equip != null && s.equip.uid == uid) return s;
        return null;
    }

    public bool AreMaterialSlotsEmpty() { return FirstFilled() == null; }
    public bool AreMaterialSlotsFull() { return FirstEmptySlot() == null; }

    private EquipChangeItemButton FirstFilled()
    {
        foreach (EquipChangeItemButton s in materialSlots) if (s != null && s.equip != null) return s;
        return null;
    }

    // A candidate tapped: the piece to strengthen when none is chosen, else
    // into the first empty material slot, or out of the slot it is in.
    public void OnCandidateTapped(EquipChangeItemButton candidate)
    {
        Equip e = candidate.equip;
        if (e == null) return;
        if (!HasMainEquip())
        {
            SetMainEquip(e);
            WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(EquipChangeItemButton.ChooseMaterialsKey));
            return;
        }
        // The piece strengthened is no material of itself.
        if (equip.uid == e.uid) return;
        EquipIntensifyManager manager = EquipIntensifyManager.GetInstance();
        EquipChangeItemButton inSlot = FindSlotByUid(e.uid);
        if (inSlot != null) ClearSlot(inSlot);
        else
        {
            // A worn piece is never fed to another.
            if (candidate.IsInUseFlag()) return;
            EquipChangeItemButton free = FirstEmptySlot();
            if (free == null) return;
            free.UpdateEquip(e);
            manager.AddMaterial(e);
        }
        candidate.ResetSelection();
        ShowMaterialExp();
        RefreshIntensifyButtons();
    }

    // A piece chosen in the equipment list opened over the window: in the
    // material list it goes into the first empty material slot, in any
    // other list it becomes the piece worked on.
    public void SetChosenEquip(Equip piece, int listMode)
    {
        if (piece == null) return;
        if (listMode != EquipChooseWindow.MaterialMode || !HasMainEquip())
        {
            SetMainEquip(piece);
            return;
        }
        EquipChangeItemButton free = FindSlotByUid(piece.uid) == null && piece.uid != equip.uid ? FirstEmptySlot() : null;
        if (free == null) return;
        free.UpdateEquip(piece);
        EquipIntensifyManager.GetInstance().AddMaterial(piece);
        ShowMaterialExp();
        RefreshIntensifyButtons();
    }

    public void OnMainSlotTapped()
    {
        if (!HasMainEquip()) return;
        ClearMainSlots();
        ClearMaterialSlots();
        EquipIntensifyManager.GetInstance().ResetMaterials();
        RefreshAll();
    }

    public void OnMaterialSlotTapped(EquipChangeItemButton slot)
    {
        if (slot.equip == null) return;
        if (materialList != null) materialList.ClickMatching(slot);
        ClearSlot(slot);
        RefreshListMarks();
        ShowMaterialExp();
        RefreshIntensifyButtons();
    }

    // ---- auto-select ----

    private void OnAutoSelectTapped()
    {
        if (EquipIntensifyManager.ConfirmAutoSelect)
        {
            WindowManager.get_Instance().OpenPopupWithCallback<OneKeyWindow>(OnOneKeyOpened);
            return;
        }
        MaskWindow.Unlock();
        AutoSelectMaterials();
    }

    private static void OnOneKeyOpened(OneKeyWindow w) { w.Init(OnOneKeyConfirmed); }

    private static void OnOneKeyConfirmed()
    {
        EquipChangeWindow open = FindOpen();
        if (open != null) open.AutoSelectMaterials();
    }

    public void AutoSelectMaterials()
    {
        ClearMaterialSlots();
        EquipIntensifyManager manager = EquipIntensifyManager.GetInstance();
        manager.ResetMaterials();
        List<Equip> found = manager.AutoSelectOrdinary();
        found.AddRange(manager.AutoSelectKind2());
        if (found.Count == 0)
        {
            WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(NoAutoMaterialKey));
            return;
        }
        foreach (Equip e in found)
        {
            EquipChangeItemButton free = FirstEmptySlot();
            if (free == null) break;
            if (FindSlotByUid(e.uid) != null || e.GetQuality() > EquipIntensifyManager.AutoSelectMaxQuality) continue;
            free.UpdateEquip(e);
            manager.AddMaterial(e);
        }
        if (manager.IsMaterialListEmpty()) WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(NoAutoMaterialKey));
        if (currentTab == IntensifyTab) RefreshMaterialList();
        ShowMaterialExp();
        RefreshIntensifyButtons();
    }

    // ---- the request ----

    private void StartIntensify()
    {
        GuideManager guide = GuideManager.GetInstance();
        if (PlayerLevel() == GuideReportLevel && guide.IsCurrentStep(IntensifyGuideStep)) GameController.ReportGameStep(IntensifyReportStep);
        SetIntensifyButtonsDisabled(true);
        if (equip != null)
            snapshot = new IntensifySnapshot
            {
                levelBefore = equip.level, expBefore = equip.exp,
                nextLevelExpBefore = equip.GetNextLevelExp(), levelStartExpBefore = equip.GetLevelStartExp(),
            };
        List<Equip> chosen = ChosenMaterials();
        long cap = equip == null ? 0 : equip.GetLevelStartExp(equip.GetMaxLevel());
        overflowExp = Overflow(equip == null ? 0 : equip.exp, FeedExp(chosen), cap);
        overflowWarning = overflowExp > 0;
        highQualityWarning = chosen.Exists(e => e.GetQuality() >= HighQuality);
        starredWarning = chosen.Exists(e => e.GetEvolveValue() > 0);
        ConfirmAndSendIntensify(null);
    }

    // The experience beyond the start of the maximum level, 0 when none.
    public static long Overflow(long exp, long feed, long cap)
    {
        long after = exp + feed;
        return after > cap ? after - cap : 0;
    }

    // The warning asked next, given which are still pending: starred
    // materials first, then the overflow, then high quality (asked only
    // when no material has stars); None when the request may go.
    public enum Warning { None, Starred, Overflow, HighQuality }

    public static Warning NextWarning(bool starred, bool overflow, bool highQuality)
    {
        if (starred) return Warning.Starred;
        if (overflow) return Warning.Overflow;
        if (highQuality && !starred) return Warning.HighQuality;
        return Warning.None;
    }

    private void SetIntensifyButtonsDisabled(bool value)
    {
        if (intensifyButton != null) intensifyButton.SetDisabled(value);
        if (autoSelectButton != null) autoSelectButton.SetDisabled(value);
    }

    // Each pending warning is asked once, in its own dialog, which answers
    // back here; the request goes when none is left.
    public void ConfirmAndSendIntensify(MessageHandle answer)
    {
        GuideManager.GetInstance().CountFeatureUse(FeatureUseKind);
        if (answer != null && answer.resultCode == 0)
        {
            SetIntensifyButtonsDisabled(false);
            MaskWindow.Unlock();
            return;
        }
        string text = null;
        switch (NextWarning(starredWarning, overflowWarning, highQualityWarning))
        {
            case Warning.Starred:
                starredWarning = false;
                text = WindowManager.Text(StarredWarningKey);
                break;
            case Warning.Overflow:
                overflowWarning = false;
                text = TextTableManager.GetInstance().GetTextWithOneArg(OverflowWarningKey, overflowExp);
                break;
            case Warning.HighQuality:
                highQualityWarning = false;
                text = WindowManager.Text(HighQualityWarningKey);
                break;
        }
        if (text != null)
        {
            string shown = text;
            WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
            {
                w.Init(2, WindowManager.Text(CancelKey), WindowManager.Text(ConfirmKey), shown, OnWarningAnswered);
            });
            return;
        }
        highQualityWarning = false;
        List<string> uids = ChosenMaterials().ConvertAll(e => e.uid);
        EquipIntensifyPort port = PortRegistry.get_Instance().GetPort(typeof(EquipIntensifyPort).Name) as EquipIntensifyPort;
        if (port == null || equip == null)
        {
            SetIntensifyButtonsDisabled(false);
            MaskWindow.Unlock();
            return;
        }
        port.Access(equip.uid, string.Join(ProtocolLiterals.ListSeparator, uids.ToArray()), OnIntensifyReply);
    }

    private static void OnWarningAnswered(MessageHandle answer)
    {
        EquipChangeWindow open = FindOpen();
        if (open != null) open.ConfirmAndSendIntensify(answer);
        else MaskWindow.Unlock();
    }

    public void OnIntensifyReply(string uid)
    {
        int[] returns = StarReturns(ChosenMaterials());
        if (returns[0] == 0 && returns[1] == 0)
        {
            StartResultRoutine(uid);
            return;
        }
        PrizeSample[] awards =
        {
            PrizeSample.ConstructFromValues(PrizeSample.TypeItem, StonePropSid, returns[0]),
            PrizeSample.ConstructFromValues(MoneyAwardType, 0, returns[1]),
        };
        string strengthened = uid;
        WindowManager.get_Instance().OpenWindowWithCallback<AllAwardViewWindow>(delegate(AllAwardViewWindow w)
        {
            w.Init(awards, 0, 0);
            w.SetTip(WindowManager.Text(ReturnTipKey));
            w.onDestroyCallbacks.Add(delegate
            {
                EquipChangeWindow open = FindOpen();
                if (open != null) open.StartResultRoutine(strengthened);
            });
        });
        MaskWindow.Lock();
    }

    // What the starred materials give back: per piece, the return row at
    // its star level added element by element (stones, money, ...).
    public static int[] StarReturns(List<Equip> materials)
    {
        int[] returns = new int[4];
        EquipStarTable table = EquipStarTable.GetInstance();
        foreach (Equip e in materials)
        {
            int[] row = table.GetReturns(e.sid, e.GetEvolveValue());
            for (int i = 0; i < row.Length && i < returns.Length; i++) returns[i] += row[i];
        }
        return returns;
    }

    public void StartResultRoutine(string uid)
    {
        if (!holdingLock)
        {
            holdingLock = true;
            MaskWindow.Lock();
        }
        if (GetInstanceID() != 0) StartCoroutine(IntensifyResultRoutine(uid));
        else ShowResult(uid);
    }

    public IEnumerator IntensifyResultRoutine(string uid)
    {
        PlayAbsorbEffects(EffectManager.GetInstance().PlayUiEffect(transform, AbsorbEffect, null));
        yield return new WaitForSeconds(AbsorbSeconds);
        ShowResult(uid);
    }

    private void ShowResult(string uid)
    {
        if (materialList != null) materialList.Clear();
        SetIntensifyButtonsDisabled(false);
        ReleaseHeldLock();
        string strengthened = uid;
        WindowManager.get_Instance().OpenPopupWithCallback<EquipIntensifyResultsWIndow>(delegate(EquipIntensifyResultsWIndow w)
        {
            EquipChangeWindow open = FindOpen();
            if (open != null) open.OnResultWindowOpened(w, strengthened);
        });
    }

    private void PlayAbsorbEffects(Component loaded)
    {
        for (int i = 0; i < materialSlots.Length; i++)
        {
            EquipChangeItemButton s = materialSlots[i];
            if (s == null || s.equip == null) continue;
            if (s.frameSprite != null) s.frameSprite.color = new Color(0, 0, 0, 0);
            if (i < absorbEffects.Length && absorbEffects[i] != null)
            {
                // The slot's picture rises from where it stood and drops
                // away before the slot is emptied.
                Transform icon = s.iconTexture != null ? s.iconTexture.transform : s.transform;
                Texture picture = s.iconTexture != null ? s.iconTexture.mainTexture : null;
                FlyAwayIcon fly = absorbEffects[i];
                fly.transform.position = icon.position;
                fly.gameObject.SetActive(true);
                fly.Play(picture, gameObject);
                Log.Debug(AbsorbLine + (i + 1) + " " + (picture == null ? "" : picture.name));
            }
            s.Clear();
        }
        if (mainSlot != null) EffectManager.GetInstance().PlayUiEffect(mainSlot.transform, MainSlotEffect, null);
    }

    public void OnResultWindowOpened(EquipIntensifyResultsWIndow w, string uid)
    {
        showEmptyMaterialHint = false;
        Equip strengthened = StorageManager.GetInstance().GetEquip(uid);
        if (strengthened != null && snapshot != null)
        {
            snapshot.levelAfter = strengthened.level;
            snapshot.expAfter = strengthened.exp;
            snapshot.nextLevelExpAfter = strengthened.GetNextLevelExp();
            snapshot.levelStartExpAfter = strengthened.GetLevelStartExp();
        }
        w.Init(strengthened, snapshot);
        SetMainEquip(strengthened);
    }

    public void ContinueWithEquip(Equip value)
    {
        if (value != null && value.level < value.GetMaxLevel()) SelectEquip(value);
        else
        {
            ClearMainSlots();
            ShowEmptyStateHints();
            RefreshIntensifyButtons();
            WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(MaxLevelKey));
        }
        if (materialExpLabel != null) materialExpLabel.text = NoMainExpText;
        ClearMaterialSlots();
        EquipIntensifyManager.GetInstance().ResetMaterials();
        RefreshMaterialList();
    }

    private void ReleaseHeldLock()
    {
        if (!holdingLock) return;
        holdingLock = false;
        MaskWindow.Unlock();
    }

    // A window closed or destroyed while it held the screen for its
    // absorption frees it: its coroutine dies with it.
    protected override void OnDisable()
    {
        ReleaseHeldLock();
        ReleaseStarLock();
        base.OnDisable();
    }

    protected override void OnDestroy()
    {
        ReleaseHeldLock();
        ReleaseStarLock();
        base.OnDestroy();
    }
}
