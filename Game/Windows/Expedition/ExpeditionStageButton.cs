// One stage on the expedition's route: the current stage is marked and
// opens the opponent window; passed stages lose their cover.
using NuvraEngine;

public class ExpeditionStageButton : ButtonBase
{
    public const string SpritePrefix = "expedition_stage_";
    public const float MarkerGap = 40f;

    public UIAtlasSprite stageSprite;
    public GameObject currentMark;
    public GameObject stageCover;
    public GameObject marker;
    public int index;
    public int currentStage;

    public void Init(int index, WindowBase owner, int currentStage)
    {
        this.index = index;
        ownerWindow = owner;
        this.currentStage = currentStage;
        bool current = index == currentStage;
        if (stageSprite != null)
        {
            stageSprite.spriteName = SpritePrefix + GameUtil.FormatNumber(index + 1);
            stageSprite.MakePixelPerfect();
            stageSprite.gameObject.SetActive(true);
            if (marker != null)
            {
                Vector3 p = marker.transform.localPosition;
                marker.transform.localPosition = new Vector3(p.x, stageSprite.height + MarkerGap, p.z);
            }
            // The picture's idle animation plays on the stages still ahead.
            UIPositionAnimator idle = stageSprite.GetComponent<UIPositionAnimator>();
            if (idle != null) idle.enabled = index >= currentStage;
        }
        if (marker != null) marker.SetActive(current);
        if (currentMark != null) currentMark.SetActive(current);
        if (stageCover != null) stageCover.SetActive(index >= currentStage);
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (index != currentStage)
        {
            MaskWindow.Unlock();
            return;
        }
        ExpeditionManager.get_Instance().OpenOpponentWindow();
    }
}
