// Keeps a feature's entry shut until the player has earned it: the tutorial
// has reached a step, the player a level, or both. While shut, the entry's
// button takes no touch and its open look is hidden; a touch on it is
// answered with the line that says when it opens. The gate checks again ten
// times a second; when the condition holds the entry grows in with an
// effect and the gate goes, its lock picture with it. A window that decides
// the entry from the player's data opens the gate at once with Unlock.
using NuvraEngine;

public class FeatureUnlockGate : MonoBehaviour
{
    public const float PollSpan = 0.1f;
    public const float GrowSpan = 0.3f;
    public const float GrowFrom = 0.1f;
    public const string UnlockEffect = "Effect/UiEffect/featureUnlock";
    // The line a touch on a shut entry shows: by its level, else by the
    // tutorial's step.
    public const string LevelTextKey = "feature_locked_level";
    public const string GuideTextKey = "feature_locked_guide";

    public ButtonBase targetButton;
    public GameObject unlockedObject;
    public UIWidget lockOverlay;
    public int requiredGuideStep;
    public int requiredLevel;
    // An entry that opens on something other than a level or a step says so
    // in its own words (a text key); empty: the level's or the step's line.
    public string lockedTextKey;
    public bool playUnlockEffect = true;
    [System.NonSerialized] public float pollTimer;
    [System.NonSerialized] public bool unlocked;

    // Both settings 0 ask the guide about step 0, which every step has
    // reached; negative settings need both.
    public bool IsUnlocked()
    {
        GuideManager guide = GuideManager.GetInstance();
        if (requiredGuideStep > 0 && requiredLevel == 0) return guide.IsAtOrAfterStep(requiredGuideStep);
        int level = PlayerLevel();
        if (requiredGuideStep == 0 && requiredLevel > 0) return level >= requiredLevel;
        return guide.IsAtOrAfterStep(requiredGuideStep) && level >= requiredLevel;
    }

    private static int PlayerLevel()
    {
        Player me = PlayerManager.GetInstance().player;
        return me == null ? 0 : me.level;
    }

    // Until the login has brought the tutorial's step the gate cannot
    // decide: it stays shut, and its first decision once the step is known
    // is the one a start makes (an open gate opens without the grow-in).
    [System.NonSerialized] private bool decided;

    public void Start()
    {
        if (unlocked) return;
        GameController game = GameController.instance;
        if (game != null && game.skipTutorial)
        {
            Unlock();
            return;
        }
        Shut();
        if (GuideManager.GetInstance().initialised) Decide();
    }

    private void Decide()
    {
        decided = true;
        if (IsUnlocked()) Unlock();
        else Shut();
    }

    // Whether the gate has made its first decision (an opened gate is gone).
    public bool Decided { get { return decided || unlocked; } }

    // The first decision is made in the first frame the tutorial's step is
    // known, not at the next poll: an entry the player has earned takes a
    // tap as soon as the screen it is on is free.
    public void Update()
    {
        if (unlocked) return;
        if (!decided)
        {
            if (GuideManager.GetInstance().initialised) Decide();
            return;
        }
        pollTimer += Time.deltaTime;
        if (pollTimer < PollSpan) return;
        pollTimer = 0f;
        if (!GuideManager.GetInstance().initialised) return;
        if (!IsUnlocked())
        {
            Shut();
            return;
        }
        if (playUnlockEffect) GrowIn();
        Unlock();
    }

    private void Shut()
    {
        if (targetButton != null) targetButton.SetDisabled(true);
        if (unlockedObject != null) unlockedObject.SetActive(false);
    }

    private void GrowIn()
    {
        Vector3 kept = transform.localScale;
        transform.localScale = new Vector3(GrowFrom, GrowFrom, GrowFrom);
        UIScaleAnimator grow = UIScaleAnimator.Begin(gameObject, GrowSpan, kept);
        if (grow != null) grow.easing = UIAnimatorEasing.Decelerate;
        EffectManager effects = EffectManager.GetInstance();
        if (effects != null) effects.PlayEffect(transform, UnlockEffect);
    }

    // Opens the entry for good, without the grow-in.
    public void Unlock()
    {
        unlocked = true;
        if (targetButton != null) targetButton.SetDisabled(false);
        if (unlockedObject != null) unlockedObject.SetActive(true);
        if (lockOverlay != null)
        {
            lockOverlay.gameObject.SetActive(false);
            Destroy(lockOverlay.gameObject);
            lockOverlay = null;
        }
        Destroy(this);
    }

    // A touch on the shut entry: its button drops it, the gate says when the
    // entry opens.
    public void OnClick()
    {
        if (unlocked) return;
        // A lock that tells its level itself takes the line.
        if (lockOverlay != null && lockOverlay.GetComponent<LevelHintButton>() != null && requiredLevel > 0 && PlayerLevel() < requiredLevel
            && string.IsNullOrEmpty(lockedTextKey)) return;
        WindowManager windows = WindowManager.get_Instance();
        if (windows != null) windows.ShowMessageLine(LockedText());
    }

    public string LockedText()
    {
        if (!string.IsNullOrEmpty(lockedTextKey)) return TextTableManager.GetInstance().GetText(lockedTextKey);
        if (requiredLevel > 0 && PlayerLevel() < requiredLevel)
            return TextTableManager.GetInstance().GetTextWithOneArg(LevelTextKey, requiredLevel);
        return TextTableManager.GetInstance().GetText(GuideTextKey);
    }

    // The gate on an entry's object, while it is still shut.
    public static FeatureUnlockGate On(Component entry)
    {
        if (entry == null) return null;
        FeatureUnlockGate g = entry.GetComponent<FeatureUnlockGate>();
        return g == null || g.unlocked ? null : g;
    }
}
