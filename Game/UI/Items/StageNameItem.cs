// A stage's name on a page of the chapters a window pages through. A tap
// goes to the owner window's click handler alone; the name keeps the
// stage's id for it.
using System;
using NuvraEngine;

public class StageNameItem : ButtonBase
{
    public UITextLabel nameLabel;
    [NonSerialized] public int stageId;

    // The stage's name from its table row; an id the table lacks shows no
    // name.
    public void SetStage(int id)
    {
        stageId = id;
        StageSample sample = id == 0 ? null : StageSampleManager.GetInstance().FindSample(id);
        if (nameLabel != null) nameLabel.text = sample == null ? "" : sample.name;
    }

    // The tutorial's current step, called by name when the page settles.
    public void ShowGuide() { GuideManager.GetInstance().ShowGuide(); }
}
