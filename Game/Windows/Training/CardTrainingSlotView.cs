// One training slot of the card training window: locked until the player
// (or, for the third, the VIP) level reaches the training row's value; it
// shows its card, idle, training with the time left, or the result of a
// finished request rising as a label. Its train button opens the choice of
// a training time.
using System;
using NuvraEngine;

public class CardTrainingSlotView : RoleView
{
    public const string SlotPrefix = "slot_";
    public const string StatusPrefix = "[ffe0a0]";
    public const string StatusSuffix = "[-]";
    public const string GainPrefix = "+";
    public const string IdleKey = "training_slot_idle";
    public const string LockedKey = "training_slot_locked";
    public const string TrainingKey = "training_slot_training";
    public const string NoCardKey = "training_slot_no_card";
    public static readonly string[] LockMessageKeys = { "training_slot_lock_1", "training_slot_lock_2", "training_slot_lock_3" };
    public const string LevelUpEffect = "Effect/UiEffect/cardLevelUp";
    public const float GainRiseSeconds = 1f;
    public const float ClearDelay = 2.5f;

    public ButtonBase trainButton;
    public UITextLabel statusLabel;
    public UITextLabel timerLabel;
    public GameObject lockObject;
    public GameObject emptyMarker;
    public GameObject unlockedObject;
    public UITextLabel gainLabel;
    // Why the train button is shut while an open slot holds no card.
    public UITextLabel refusalLabel;
    [NonSerialized] public int[] unlockRequirements = new int[3];
    public float gainStartY;
    public float gainEndY;
    [NonSerialized] public bool unlocked;
    [NonSerialized] public int slotIndex;
    [NonSerialized] public bool finished;
    public GameObject[] cardFrames;

    // A slot opens at its level: slots 0 and 1 by the player's level, slot
    // 2 by the VIP level; any other slot never.
    public static bool IsUnlocked(int slot, int[] requirements, int playerLevel, int vipLevel)
    {
        switch (slot)
        {
            case 0: return playerLevel >= requirements[0];
            case 1: return playerLevel >= requirements[1];
            case 2: return vipLevel >= requirements[2];
        }
        return false;
    }

    // The slot a control's name stands for; -1 for a name that is no
    // slot's, which keeps the control locked.
    public static int SlotIndexOf(string name)
    {
        int n;
        if (name == null || !name.StartsWith(SlotPrefix, StringComparison.Ordinal)) return -1;
        return int.TryParse(name.Substring(SlotPrefix.Length), System.Globalization.NumberStyles.None, null, out n) ? n : -1;
    }

    public override void OnButtonFound()
    {
        base.OnButtonFound();
        string[] v = CardTrainingTable.GetInstance().GetSample(CardTrainingManager.UnlockRow).UnlockRequirements();
        for (int i = 0; i < unlockRequirements.Length; i++) unlockRequirements[i] = i < v.Length ? GameUtil.ParseInt(v[i]) : 0;
        if (trainButton != null) trainButton.clickCallback = delegate { OpenTimeWindow(); };
        slotIndex = SlotIndexOf(HasObject ? gameObject.name : null);
        Player p = PlayerManager.GetInstance().player;
        unlocked = IsUnlocked(slotIndex, unlockRequirements, p.level, p.vipLevel);
        if (lockObject != null) lockObject.SetActive(!unlocked);
        if (unlockedObject != null) unlockedObject.SetActive(unlocked);
    }

    public override void OnReady()
    {
        base.OnReady();
        SetCard(null);
        UpdateState();
    }

    public void UpdateState()
    {
        if (trainButton != null && !trainButton.disabled) trainButton.SetDisabled(false);
        if (statusLabel != null) statusLabel.text = StatusPrefix + WindowManager.Text(unlocked ? IdleKey : LockedKey) + StatusSuffix;
    }

    public override void Update()
    {
        base.Update();
        Tick(CardTrainingManager.GetInstance().GetRemainingSeconds(slotIndex < 0 ? 0 : slotIndex));
    }

    // The training text and the time left while it runs; once it has run
    // out, the idle text, once in the control's life.
    public void Tick(int remaining)
    {
        if (remaining <= 0)
        {
            if (finished) return;
            finished = true;
            UpdateState();
            return;
        }
        if (statusLabel != null) statusLabel.text = StatusPrefix + WindowManager.Text(TrainingKey) + StatusSuffix;
        if (timerLabel != null) timerLabel.text = TimeKit.FormatClock((long)remaining * 1000);
    }

    // An empty slot shows no portrait and none of a card's marks (its
    // type, level, name and stars would stand loose on the frame); a card
    // shows its own stars.
    public new void SetCard(Card value)
    {
        card = value;
        if (iconTexture != null) iconTexture.mainTexture = null;
        if (selectionMark != null) selectionMark.SetActive(false);
        Refresh();
        if (value == null) ShowNoCard();
        SetStars(value == null ? 0 : value.GetStarCount());
        int remaining = slotIndex < 0 ? 0 : CardTrainingManager.GetInstance().GetRemainingSeconds(slotIndex);
        // A locked slot offers no training and says, under its state, the
        // level it opens at; a running one shows its time; an open one
        // without a card says what it waits for, under its shut button and
        // on a tap of it.
        bool waitsForCard = unlocked && value == null && remaining <= 0;
        if (trainButton != null)
        {
            trainButton.gameObject.SetActive(unlocked);
            trainButton.offText = waitsForCard ? WindowManager.Text(NoCardKey) : null;
            trainButton.SetDisabled(!(unlocked && value != null && remaining <= 0));
        }
        RefusalCaption.Show(refusalLabel, !unlocked ? OpensAtText(slotIndex, unlockRequirements) : waitsForCard ? WindowManager.Text(NoCardKey) : null);
        if (emptyMarker != null) emptyMarker.SetActive(value == null);
        if (cardFrames != null) foreach (GameObject f in cardFrames) if (f != null) f.SetActive(value != null);
        if (inTeamMark != null)
        {
            ArmyManager armies = ArmyManager.GetInstance();
            bool inTeam = value != null && !suppressInTeamMark && armies.CollectArmyCardUids().Contains(value.uid);
            inTeamMark.gameObject.SetActive(inTeam);
        }
        if (slotIndex >= 0) CardTrainingManager.GetInstance().SetSlotCardUid(slotIndex, value == null ? "" : value.uid);
    }

    public const string OpensAtLevelKey = "training_slot_opens_level";
    public const string OpensAtVipKey = "training_slot_opens_vip";

    // The level a locked slot opens at, in words: the player's level for
    // the first two, the VIP level for the third.
    public static string OpensAtText(int slot, int[] requirements)
    {
        if (slot < 0 || slot > 2 || requirements == null || slot >= requirements.Length) return null;
        return TextTableManager.GetInstance().GetTextWithOneArg(slot == 2 ? OpensAtVipKey : OpensAtLevelKey, requirements[slot]);
    }

    private void ShowNoCard()
    {
        if (typeSprite != null) typeSprite.gameObject.SetActive(false);
        if (levelLabel != null) levelLabel.text = "";
        if (nameLabel != null) nameLabel.text = "";
        if (bonusLabel != null) bonusLabel.text = "";
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        OnSlotClicked();
    }

    public void OnSlotClicked()
    {
        Player p = PlayerManager.GetInstance().player;
        if (!IsUnlocked(slotIndex, unlockRequirements, p.level, p.vipLevel))
        {
            MessageWindow.Show(WindowManager.Text(LockMessageKeys[Math.Max(0, Math.Min(slotIndex, 2))]));
            return;
        }
        CardTrainingWindow owner = ownerWindow as CardTrainingWindow;
        if (owner == null) owner = WindowManager.get_Instance().FindWindow<CardTrainingWindow>();
        if (owner != null) owner.ChooseCardForSlot(slotIndex);
    }

    public void OpenTimeWindow()
    {
        Card trained = card;
        int slot = slotIndex;
        WindowManager.get_Instance().OpenPopupWithCallback<CardTrainingTimeWindow>(w => w.Init(trained, slot));
    }

    public void ShowTrainingResult(bool fillsLevel, long gain)
    {
        if (gainLabel != null)
        {
            gainLabel.text = GainPrefix + gain;
            gainLabel.transform.localPosition = new Vector3(0, gainStartY, 0);
            MotionTween.TweenToTransform(gainLabel.gameObject, MotionTween.MakeArgs("location", new Vector3(0, gainEndY, 0), "span", GainRiseSeconds,
                "uselocal", true, "ondone", "OnGainTweenDone", "ondonesubject", gameObject, "ondonearg", fillsLevel));
        }
        if (trainButton != null) trainButton.SetDisabled(true);
        Refresh();
        if (gainLabel == null || !HasObject) OnGainTweenDone(fillsLevel);
    }

    public void OnGainTweenDone(bool levelUp)
    {
        if (gainLabel != null) gainLabel.text = "";
        if (HasObject) StartCoroutine(SceneLoader.DelayCall(ClearAfterResult, ClearDelay));
        if (levelUp && HasObject) EffectManager.GetInstance().PlayUiEffect(transform, LevelUpEffect, null);
    }

    public void ClearAfterResult() { SetCard(null); }
}
