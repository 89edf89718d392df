// The auditions' stage: one 3D figure for each opponent, standing where
// the opponent's place is on the screen, drawn by the stage's own camera
// under the window, which shows it through its frame. A beaten opponent's
// figure strikes its pose; each one plays an idle variation now and then.
using System;
using NuvraEngine;

public class ArenaRoleStage : BehaviourBase
{
    // An entry of this or more stands for the model entry / 10000, posed.
    public const int PosedFactor = 10000;
    public const float FieldOfView = 24f;
    public const float ScreenRatio = 1.5f;
    // How far in front of the stage camera the figures stand.
    public const float FigureDepth = 10f;
    public const string MissingModelLine = "arena stage: no role model ";

    public Camera stageCamera;
    // The figures' parent; a redraw of the opponents empties it.
    public Transform contentRoot;
    // Set on a stage that outlives its window.
    public bool keep;
    [NonSerialized] public RoleModel[] models = new RoleModel[0];
    [NonSerialized] public bool ready;

    // How a figure's prefab is found; tests put their own.
    public static Func<string, GameObject> prefabLoader = delegate(string path) { return LoadPrefab(path).prefab; };

    public void MarkReady() { ready = true; }

    // The model of an entry and whether it is posed.
    public static int ModelOf(int entry) { return entry >= PosedFactor ? entry / PosedFactor : entry; }

    public static bool IsPosed(int entry) { return entry >= PosedFactor; }

    // The camera's field of view widened for screens taller than 3:2.
    public static float FieldOfViewFor(int width, int height)
    {
        float ratio = width <= 0 ? 1f : (float)height / width / ScreenRatio;
        return FieldOfView * Math.Max(1f, ratio);
    }

    // The stage as the opponents are now: the figures of the last build go.
    public void SetOpponents(int[] modelEntries, int[] gradeEntries, GameObject[] slots)
    {
        Clear();
        Build(modelEntries, gradeEntries, slots);
    }

    public void Clear()
    {
        Transform root = Root;
        for (int i = root.childCount - 1; i >= 0; i--) Destroy(root.GetChild(i).gameObject);
        models = new RoleModel[0];
    }

    private Transform Root { get { return contentRoot != null ? contentRoot : transform; } }

    public void Build(int[] modelEntries, int[] gradeEntries, GameObject[] slots)
    {
        if (stageCamera != null) stageCamera.fieldOfView = FieldOfViewFor(Screen.width, Screen.height);
        int count = modelEntries == null ? 0 : modelEntries.Length;
        models = new RoleModel[count];
        for (int i = 0; i < count; i++)
        {
            int model = ModelOf(modelEntries[i]);
            string name = PlayerManager.GetInstance().GetArenaRoleModelPrefab(model);
            GameObject prefab = prefabLoader(name);
            if (prefab == null)
            {
                Debug.LogError(MissingModelLine + name);
                break;
            }
            GameObject made = (GameObject)Instantiate(prefab);
            made.transform.parent = Root;
            made.transform.localScale = Vector3.one;
            if (made.transform.childCount > 0) made.transform.GetChild(0).localScale = Vector3.one;
            made.name = i.ToString(System.Globalization.CultureInfo.InvariantCulture);
            GameObject slot = slots != null && i < slots.Length ? slots[i] : null;
            if (slot != null) made.transform.position = StagePoint(slot.transform, FigureDepth);
            RoleModel role = made.GetComponentInChildren<RoleModel>();
            models[i] = role;
            if (role == null) continue;
            role.Equip(model, gradeEntries != null && i < gradeEntries.Length ? gradeEntries[i] : 0);
            if (IsPosed(modelEntries[i])) role.PlayClipC();
            IdleVariationTimer idle = role.GetComponent<IdleVariationTimer>();
            if (idle != null) idle.SetTarget(role);
        }
        // The figures and what they wear are drawn on the stage's layer.
        for (int i = 0; i < Root.childCount; i++) SceneLoader.SetLayerRecursively(Root.GetChild(i).gameObject, Root.gameObject.layer);
    }

    // The stage point in front of the stage camera at the depth that shows
    // where the UI object is on the screen.
    public Vector3 StagePoint(Transform uiObject, float depth)
    {
        Camera ui = WindowManager.get_Instance().uiCamera;
        if (ui == null || stageCamera == null) return uiObject.position;
        Vector3 viewport = ui.WorldToViewportPoint(uiObject.position);
        return stageCamera.ViewportToWorldPoint(new Vector3(viewport.x, viewport.y, depth));
    }
}
