// The road after a battle of its own: a moment after the road is back, the
// fought point either goes on by itself (while the tutorial is skipped) or
// hands the screen back to the player, a walk under way ended on its point.
using System.Collections;
using NuvraEngine;

public partial class MissionSceneController
{
    public const float FightResultDelay = 0.5f;

    // Set when a battle of the road goes back to the road scene; the next
    // entry into the road takes it.
    public static bool backFromFight;
    [System.NonSerialized] public int fightResultsShown;

    public void StartFightResultIfBack()
    {
        if (!backFromFight) return;
        backFromFight = false;
        StartCoroutine(FightResultStep(FightResultDelay));
    }

    public IEnumerator FightResultStep(float delay)
    {
        yield return new WaitForSeconds(delay);
        if (instance != this) yield break;
        Mission mission = MissionManager.GetInstance().currentMission;
        GameController game = GameController.instance;
        fightResultsShown++;
        bool passed = mission != null && mission.IsCurrentEventFinished();
        if (passed && game != null && game.skipTutorial)
        {
            ContinueRoad();
            yield break;
        }
        if (game != null) game.SetSceneObjectActive(false);
        if (passed && roadView != null) roadView.FinishWalk();
        MaskWindow.Unlock();
    }
}
