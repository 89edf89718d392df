// A cup window with a one-second countdown of the running phase: the timer
// is made once, and stops when the window is deactivated or destroyed.
using System;
using NuvraEngine;

public abstract class PvpCountdownWindow : WindowBase
{
    public const int TickMs = 1000;

    [NonSerialized] public Timer countdownTimer;
    [NonSerialized] public string countdownText = "";

    public abstract void OnCountdownTick();

    public void StartCountdown()
    {
        if (countdownTimer != null) return;
        countdownTimer = TimerManager.get_Instance().CreateTimer(TickMs);
        countdownTimer.SetOnTick(OnCountdownTick);
        countdownTimer.Start();
    }

    public void StopCountdown()
    {
        if (countdownTimer != null) countdownTimer.Stop();
        countdownTimer = null;
    }

    // A tick that outlives its window stops its timer.
    protected bool TickOutlivedWindow()
    {
        if (!isDestroyed) return false;
        StopCountdown();
        return true;
    }

    // The close button (the title bar's cross shares its name) closes the
    // window and, when a battle scene is up, goes back to the main scene;
    // false for any other button.
    protected bool CloseToMainScene(GameObject button)
    {
        if (button == null || button.name != UiNames.CloseChild) return false;
        CloseWindow();
        if (BattleSceneController.get_Instance() != null) BattleSceneController.ReturnToMainScene();
        return true;
    }

    public override void OnDeactivated()
    {
        base.OnDeactivated();
        StopCountdown();
    }

    public override void OnDestroyHook()
    {
        base.OnDestroyHook();
        StopCountdown();
    }
}
