// The finals bracket's stage: a marker under each place, connector lines
// from a match's two feeder places to its own, and a small figure of each
// player standing over his place, all in 3D, drawn by the stage's camera
// under the bracket at the screen points of the places.
using System;
using NuvraEngine;

public class ArenaStageView : BehaviourBase
{
    public const float MarkerDepth = 20f;
    public const float AvatarDepth = 10f;
    // A figure stands this far above its place, in the UI camera's units.
    public const float AvatarRaise = 0.04f;
    public const float LineHeightFactor = 0.78f / 0.8128888f;
    public const float ThinLine = 0.01f;
    public const float ThickLine = 0.02f;
    public const float LineDepthScale = 0.1f;
    public const string MissingAvatarLine = "arena stage: no role model ";

    public Camera stageCamera;
    public Transform markerRoot;
    public Transform lineRoot;
    public Transform avatarRoot;
    public GameObject markerPrefab;
    // The two connectors: a match's own and a thin one.
    public GameObject[] connectorPrefabs;
    public bool keep;

    // The stage point at the depth that shows where the UI point is.
    public Vector3 StagePoint(Vector3 uiWorld, float depth)
    {
        Camera ui = WindowManager.get_Instance().uiCamera;
        if (ui == null || stageCamera == null) return uiWorld;
        Vector3 viewport = ui.WorldToViewportPoint(uiWorld);
        return stageCamera.ViewportToWorldPoint(new Vector3(viewport.x, viewport.y, depth));
    }

    public void PlaceMarker(GameObject uiObject, bool flag, Action<GameObject> placed)
    {
        if (markerPrefab == null || uiObject == null) return;
        GameObject marker = Make(markerPrefab, markerRoot);
        marker.SetActive(true);
        marker.transform.position = StagePoint(uiObject.transform.position, MarkerDepth);
        if (placed != null) placed(marker);
    }

    // A connector from one place to another: its length axis joins the two
    // stage points, thin or not.
    public GameObject DrawLine(GameObject from, GameObject to, bool thin, int kind)
    {
        if (from == null || to == null || connectorPrefabs == null || connectorPrefabs.Length == 0) return null;
        GameObject prefab = connectorPrefabs[kind >= 0 && kind < connectorPrefabs.Length ? kind : 0];
        if (prefab == null) return null;
        GameObject line = Make(prefab, lineRoot);
        line.SetActive(true);
        PlaceLine(line, from.transform.position, to.transform.position, thin);
        return line;
    }

    public void PlaceLine(GameObject line, Vector3 fromUi, Vector3 toUi, bool thin)
    {
        Vector3 a = StagePoint(fromUi, MarkerDepth);
        Vector3 b = StagePoint(toUi, MarkerDepth);
        Transform t = line.transform;
        t.position = a;
        Vector3 local = t.localPosition;
        t.localPosition = new Vector3(local.x, local.y * LineHeightFactor, local.z);
        t.localScale = new Vector3(thin ? ThinLine : ThickLine, LineDepthScale, Vector3.Distance(a, b));
        t.LookAt(b, Vector3.up);
    }

    // A player's figure over his place; a missing prefab is told and makes
    // nothing.
    public GameObject CreateAvatar(int sid, int second, GameObject uiObject)
    {
        if (uiObject == null) return null;
        string name = PlayerManager.GetInstance().GetArenaRoleModelPrefab(sid);
        GameObject prefab = ArenaRoleStage.prefabLoader(name);
        if (prefab == null)
        {
            Debug.LogError(MissingAvatarLine + name);
            return null;
        }
        GameObject avatar = Make(prefab, avatarRoot);
        if (avatar.transform.childCount > 0) avatar.transform.GetChild(0).localScale = Vector3.one;
        RoleModel role = avatar.GetComponentInChildren<RoleModel>();
        if (role != null) role.Equip(sid, second);
        SceneLoader.SetLayerRecursively(avatar, gameObject.layer);
        PlaceAvatar(avatar, uiObject.transform.position);
        return avatar;
    }

    public void PlaceAvatar(GameObject avatar, Vector3 uiWorld)
    {
        avatar.transform.position = StagePoint(uiWorld + new Vector3(0f, AvatarRaise, 0f), AvatarDepth);
    }

    public void ClearAll()
    {
        foreach (Transform root in new[] { markerRoot, lineRoot, avatarRoot })
        {
            if (root == null) continue;
            for (int i = root.childCount - 1; i >= 0; i--) Destroy(root.GetChild(i).gameObject);
        }
    }

    private GameObject Make(GameObject prefab, Transform root)
    {
        GameObject made = (GameObject)Instantiate(prefab);
        made.transform.parent = root != null ? root : transform;
        made.transform.localScale = Vector3.one;
        SceneLoader.SetLayerRecursively(made, gameObject.layer);
        return made;
    }
}
