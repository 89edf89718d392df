// The settings box of a one-key choice: the player ticks which qualities
// the choice may take (2 to 6, the first ticked counts) and whether to go
// on without this box next time. Its confirm writes both into the settings
// of the screen it was opened over (the equipment's strengthening, the
// card feeding, the star souls), runs that screen's choice and closes; its
// close leaves everything as it was.
using System;
using NuvraEngine;

public class OneKeyWindow : TitledWindow
{
    public const string ConfirmButton = "Confirm";
    public const string TitleKey = "equip_one_key_title";
    public const int LowestQuality = 2;

    public UICheckToggle[] qualityToggles = new UICheckToggle[0];
    public UICheckToggle extraToggle;

    [NonSerialized] public Action confirmed;

    public override string TitleTextKey { get { return TitleKey; } }

    public void Init(Action onConfirm) { confirmed = onConfirm; }

    // The first ticked box's quality; none ticked keeps the quality held.
    public static int ChosenQuality(bool[] ticked, int held)
    {
        if (ticked != null)
            for (int i = 0; i < ticked.Length; i++)
                if (ticked[i]) return LowestQuality + i;
        return held;
    }

    // The extra box ticked turns the box off for next time; unticked keeps
    // the flag as it was.
    public static bool FlagAfter(bool extraTicked, bool held) { return extraTicked ? false : held; }

    private bool[] Ticked()
    {
        bool[] ticked = new bool[qualityToggles.Length];
        for (int i = 0; i < qualityToggles.Length; i++) ticked[i] = qualityToggles[i] != null && qualityToggles[i].value;
        return ticked;
    }

    // The screen beneath: the top window of the stack.
    private static WindowBase Beneath()
    {
        WindowManager windows = WindowManager.get_Instance();
        if (windows == null) return null;
        System.Collections.Generic.List<WindowBase> open = windows.StackedWindows();
        return open.Count == 0 ? null : open[open.Count - 1];
    }

    // The choice written into the settings of the screen beneath.
    public void ApplyChoice(WindowBase beneath)
    {
        bool[] ticked = Ticked();
        bool extra = extraToggle != null && extraToggle.value;
        if (beneath is EquipChangeWindow)
        {
            EquipIntensifyManager.AutoSelectMaxQuality = ChosenQuality(ticked, EquipIntensifyManager.AutoSelectMaxQuality);
            EquipIntensifyManager.ConfirmAutoSelect = FlagAfter(extra, EquipIntensifyManager.ConfirmAutoSelect);
        }
        else if (beneath is SkillUpLevelWindow)
        {
            IntensifyManager.AutoSelectMaxQuality = ChosenQuality(ticked, IntensifyManager.AutoSelectMaxQuality);
            IntensifyManager.ConfirmAutoSelect = FlagAfter(extra, IntensifyManager.ConfirmAutoSelect);
        }
        else if (beneath is StarSoulWindow)
        {
            StarSoulManager.oneKeyQualityLimit = ChosenQuality(ticked, StarSoulManager.oneKeyQualityLimit);
        }
    }

    public override void ButtonClicked(string name)
    {
        if (name != ConfirmButton)
        {
            base.ButtonClicked(name);
            return;
        }
        ApplyChoice(Beneath());
        Action run = confirmed;
        CloseWindow();
        MaskWindow.Unlock();
        if (run != null) run();
    }
}
