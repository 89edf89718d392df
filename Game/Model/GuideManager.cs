// The tutorial guide's current step as the command ports test and advance
// it. The step table walk and the guide's objects belong to the guide views.
using System.Collections.Generic;

public class GuideManager
{
    public const int NoStep = 0;

    public int currentStep;
    public bool running;
    public bool objectsHidden;
    public int shownCount;
    public readonly List<int> steps = new List<int>();

    public static GuideManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("GuideManager") as GuideManager;
    }

    public bool IsCurrentStep(int step) { return running && currentStep == step; }

    public void SetStep(int step) { currentStep = step; }

    // Moves to the step after the current one in the step list; past the last
    // one the guide ends.
    public void NextGuideStep()
    {
        int i = steps.IndexOf(currentStep);
        if (i >= 0 && i + 1 < steps.Count) currentStep = steps[i + 1];
        else running = false;
    }

    public void HideGuideObjects() { objectsHidden = true; }

    public void ShowGuide()
    {
        objectsHidden = false;
        shownCount++;
    }
}
