// Keeps a function entry shut until the player has earned it: the entry's
// button takes no touch, its normal look is hidden and the lock icon shows.
// Unlocking opens the entry for good; the lock and its icon go.
using NuvraEngine;

public class FunctionLock : MonoBehaviour
{
    public ButtonBase button;
    public GameObject normalObject;
    public GameObject lockIcon;
    [System.NonSerialized] public bool unlocked;

    void Awake()
    {
        if (unlocked) return;
        if (button != null) button.disabled = true;
        if (normalObject != null) normalObject.SetActive(false);
        if (lockIcon != null) lockIcon.SetActive(true);
    }

    public void Unlock()
    {
        unlocked = true;
        if (button != null) button.disabled = false;
        if (normalObject != null) normalObject.SetActive(true);
        if (lockIcon != null)
        {
            lockIcon.SetActive(false);
            Destroy(lockIcon);
            lockIcon = null;
        }
        Destroy(this);
    }

    // The lock on an entry's object, if it still carries one.
    public static FunctionLock On(Component entry)
    {
        if (entry == null) return null;
        FunctionLock l = entry.GetComponent<FunctionLock>();
        return l == null || l.unlocked ? null : l;
    }
}
