// The collection setting of the star-soul hunt: five exclusive toggles for
// the lowest quality the collect keeps (5 down to 1), stored for the player
// in the preferences the collect request reads.
using NuvraEngine;

public class StarSoulGetChooseWindow : WindowBase
{
    public const string ConfirmName = "confirm";
    // Toggle i stands for the value 5 − i.
    public const int ToggleCount = 5;

    public UICheckToggle[] toggles = new UICheckToggle[0];

    public override void OnBegin() { MaskWindow.Unlock(); }

    public void Init() { ShowSavedChoice(); }

    public static int ToggleOfValue(int value) { return value >= 2 && value <= 5 ? 5 - value : ToggleCount - 1; }

    // The first toggle on gives the value; none on gives 1.
    public static int ValueOfToggles(bool[] on)
    {
        for (int i = 0; i < on.Length && i < ToggleCount; i++)
            if (on[i]) return 5 - i;
        return 1;
    }

    public void ShowSavedChoice()
    {
        int shown = ToggleOfValue(GamePrefs.GetInt(StarSoulCollectPort.SettingPrefName(), 0));
        for (int i = 0; i < toggles.Length; i++)
            if (toggles[i] != null) toggles[i].value = i == shown;
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == ConfirmName)
        {
            bool[] on = new bool[toggles.Length];
            for (int i = 0; i < toggles.Length; i++) on[i] = toggles[i] != null && toggles[i].value;
            // A store that fails keeps the old setting; the window still
            // goes and frees the screen.
            try { GamePrefs.SetInt(StarSoulCollectPort.SettingPrefName(), ValueOfToggles(on)); }
            catch (System.Exception e) { EngineLog.LogWarning("star-soul collection setting not stored: " + e.Message); }
        }
        CloseWindow();
        MaskWindow.Unlock();
    }
}
