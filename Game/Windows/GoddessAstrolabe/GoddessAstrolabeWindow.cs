// The star map of one goddess as a small 3D scene: each star stands at its
// place, joined to its prerequisite by a line once that one is lit, with a
// button over it that opens the star's popup. A scene camera flies from
// star to star; lighting a star replays it lit, with its effect and the
// lines it opens. Opened by the goddess choice behind the loading window,
// which the star build closes.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class GoddessAstrolabeWindow : WindowBase, IAstrolabeScreen
{
    public const string LocateName = "locate";
    public const string CloseName = "close";
    public const string ZoomName = "zoom";
    public const string CameraChild = "SceneCamera";
    public const string StarLayerChild = "Stars";
    public const string GroupChild = "Board";
    public const string SubGroupChild = "Anchor";
    public const string StarEffectChild = "Glow";
    public const string LightingEffect = "Effect/astrolabeLight";
    // Sent to the camera's object when a focus tween ends.
    public const string FocusDoneMessage = "OnFocusArrived";
    public const int LocateSound = 600034;
    public const int GuideStep = 101005000;
    public const float FocusSeconds = 0.3f;
    public const float FarDepth = -30.0f;
    public const int NearState = 1, FarState = 2;
    public static readonly Vector3 EmptyFocus = new Vector3(0f, 0f, -5.0f);
    public const float LinkWidth = 0.08f;
    public static readonly Color LitLinkColour = new Color(1f, 0.85f, 0.3f, 1f);
    public static readonly Color UnlitLinkColour = new Color(0.45f, 0.5f, 0.6f, 1f);

    [NonSerialized] public GameObject sceneRoot;
    [NonSerialized] public GameObject sceneGroup, sceneSubGroup;
    [NonSerialized] public GameObject starLayer;
    [NonSerialized] public Camera sceneCamera;
    [NonSerialized] public Transform starAnchor;
    [NonSerialized] public List<GoddessAstrolabeSample> starRecords;
    [NonSerialized] public List<AstrolabeStar> stars;
    public GameObject scenePrefab;
    public GameObject starButtonPrefab;
    // The plate that names a star its button does not (Templates/StarPlate).
    public GameObject starPlatePrefab;
    public Transform buttonLayer;
    public UITextLabel pointsLabel;
    public GameObject unlitStarPrefab, litStarPrefab;
    public GameObject litLinkPrefab, unlitLinkPrefab;
    public GameObject finalStarEffectPrefab;
    [NonSerialized] public int focusIndex = -1;
    public float depthScale = 1.7f;
    public float minX = -11.0f, maxX = 22.0f, minY = -9.0f, maxY = 12.0f;
    [NonSerialized] public int goddessIndex;
    [NonSerialized] public bool holdDepth = true;
    [NonSerialized] public int zoomState = NearState;
    // The UI camera's clear flags when the window opened, put back when it
    // closes.
    [NonSerialized] public int savedClearFlags = (int)CameraClearFlags.SolidColor;
    // Where the last focus tween went (read by the tests and the probe).
    [NonSerialized] public Vector3 lastFocus;
    // How many lightings have played out on this map.
    [NonSerialized] public int litShown;

    // What the stars' node views build on: the star button, the layer it
    // stands on and the camera that films the stars.
    public GameObject NodePrefab { get { return starButtonPrefab; } }
    public Transform NodeParent { get { return buttonLayer; } }
    public Camera Camera { get { return sceneCamera; } }

    private static GoddessAstrolabeManager Manager { get { return GoddessAstrolabeManager.GetInstance(); } }

    // The camera's point for a target: on the near plane, the target's depth
    // scaled and drawn back; worked in doubles, kept as floats.
    public Vector3 NearPoint(Vector3 p)
    {
        return new Vector3(p.x, p.y, (float)((double)p.z * depthScale - 7.0));
    }

    public void Init(List<GoddessAstrolabeSample> records, int goddess)
    {
        BuildScene();
        starRecords = records;
        goddessIndex = goddess;
        // The map is named by its goddess.
        if (headingLabel != null)
        {
            TextTableManager texts = TextTableManager.GetInstance();
            headingLabel.text = texts.GetTextWithOneArg(HeadingKey, texts.GetText(GoddessAstrolabeSelectWindow.GoddessNameKeyPrefix + goddess));
        }
        StartCoroutine(BuildStarsRoutine());
    }

    public UITextLabel headingLabel;
    public const string HeadingKey = "astrolabe_map_heading";

    public void BuildScene()
    {
        if (scenePrefab == null) return;
        sceneRoot = NuvraEngine.Object.Instantiate(scenePrefab) as GameObject;
        if (sceneRoot == null) return;
        sceneRoot.SetActive(true);
        sceneRoot.transform.localPosition = Vector3.zero;
        Transform root = sceneRoot.transform;
        Transform cam = root.FindChild(CameraChild);
        if (cam != null) sceneCamera = cam.GetComponent<Camera>();
        Transform layer = root.FindChild(StarLayerChild);
        if (layer != null) starLayer = layer.gameObject;
        Transform group = root.FindChild(GroupChild);
        if (group != null) sceneGroup = group.gameObject;
        Transform sub = group == null ? null : group.FindChild(SubGroupChild);
        if (sub != null) sceneSubGroup = sub.gameObject;
        Transform anchor = sub == null ? null : sub.FindChild(SubGroupChild);
        if (anchor != null) starAnchor = anchor;
    }

    public IEnumerator BuildStarsRoutine()
    {
        if (starRecords == null) yield break;
        stars = new List<AstrolabeStar>();
        foreach (GoddessAstrolabeSample record in starRecords) stars.Add(MakeStar(record));
        stars.RemoveAll(s => s == null);
        foreach (AstrolabeStar s in stars) DrawLink(s);
        ShowPoints();
        FocusNextStar();
        GuideManager guide = GuideManager.GetInstance();
        if (guide.IsCurrentStep(GuideStep)) guide.ShowGuide();
        WindowManager.get_Instance().CloseLoadingWindow();
        Log.Info("astrolabe: goddess " + goddessIndex + " shows " + stars.Count + " stars");
    }

    // One star of the map at its place, named by its id; the goddess's final
    // star carries its effect.
    private AstrolabeStar MakeStar(GoddessAstrolabeSample record)
    {
        GameObject go = InstantiateStar(record);
        if (go == null) return null;
        go.SetActive(true);
        if (record.starId == Manager.GetGroupFinalStar(goddessIndex) && finalStarEffectPrefab != null)
        {
            GameObject effect = NuvraEngine.Object.Instantiate(finalStarEffectPrefab) as GameObject;
            if (effect != null)
            {
                effect.SetActive(true);
                effect.transform.parent = go.transform;
                effect.transform.localScale = Vector3.one;
                effect.transform.localPosition = Vector3.zero;
                Animator animator = effect.GetComponent<Animator>();
                if (animator != null) animator.Play(0);
            }
        }
        AstrolabeStar star = go.GetComponent<AstrolabeStar>();
        if (star == null) star = go.AddComponent<AstrolabeStar>();
        if (starLayer != null) star.transform.parent = starLayer.transform;
        star.transform.localScale = Vector3.one;
        if (starAnchor != null)
        {
            starAnchor.localPosition = ToMapPosition(record.valueList6);
            star.transform.position = starAnchor.position;
        }
        go.name = record.starId.ToString();
        star.Init(record, this);
        return star;
    }

    private GameObject InstantiateStar(GoddessAstrolabeSample record)
    {
        GameObject prefab = record.lit ? litStarPrefab : unlitStarPrefab;
        return prefab == null ? null : NuvraEngine.Object.Instantiate(prefab) as GameObject;
    }

    // (x, y, 0) of a star's place; a missing coordinate is 0.
    public static Vector3 ToMapPosition(IList<float> position)
    {
        float x = position != null && position.Count > 0 ? position[0] : 0f;
        float y = position != null && position.Count > 1 ? position[1] : 0f;
        return new Vector3(x, y, 0f);
    }

    // The line from a star to its prerequisite, lit or not as the star is;
    // none before the prerequisite is lit.
    public void DrawLink(AstrolabeStar star)
    {
        if (star == null || star.record.prerequisiteStarId == 0) return;
        if (!Manager.IsPrerequisiteActivated(star.record)) return;
        AstrolabeStar pre = FindStar(star.record.prerequisiteStarId);
        if (pre == null) return;
        GameObject prefab = star.record.lit ? litLinkPrefab : unlitLinkPrefab;
        GameObject line = prefab == null ? null : NuvraEngine.Object.Instantiate(prefab) as GameObject;
        if (line == null) return;
        line.SetActive(true);
        line.transform.parent = star.transform;
        LineRenderer r = line.GetComponent<LineRenderer>();
        if (r == null) return;
        Color colour = star.record.lit ? LitLinkColour : UnlitLinkColour;
        // A line draws with a material only: the prefab's names none, so it
        // takes the one that draws its colours.
        if (r.sharedMaterial == null) r.sharedMaterial = BattleQuadModel.VertexColourMaterial();
        r.useWorldSpace = true;
        r.SetVertexCount(2);
        r.SetWidth(LinkWidth, LinkWidth);
        r.SetColors(colour, colour);
        r.SetPosition(0, star.GetWorldPosition());
        r.SetPosition(1, pre.GetWorldPosition());
        r.enabled = true;
        star.link = r;
    }

    public AstrolabeStar FindStar(int id)
    {
        if (stars == null) return null;
        return stars.Find(s => s.record.starId == id);
    }

    public List<AstrolabeStar> FindStars(IList<int> ids)
    {
        List<AstrolabeStar> found = new List<AstrolabeStar>();
        if (stars == null || ids == null) return found;
        foreach (AstrolabeStar s in stars)
            if (ids.Contains(s.record.starId)) found.Add(s);
        return found;
    }

    // The stars the locate button visits: those that can be lit now first,
    // then the open unlit ones, kind 1 ahead of the rest.
    public List<Vector3> CollectFocusPositions()
    {
        List<Vector3> now = new List<Vector3>(), later = new List<Vector3>();
        if (stars == null) return now;
        GoddessAstrolabeManager m = Manager;
        foreach (AstrolabeStar s in stars)
        {
            if (!m.IsPrerequisiteActivated(s.record) || s.record.lit) continue;
            if (m.CanActivate(s.record)) now.Add(s.GetWorldPosition());
            else if (s.record.number2 == 1) later.Insert(0, s.GetWorldPosition());
            else later.Add(s.GetWorldPosition());
        }
        now.AddRange(later);
        return now;
    }

    public void FocusNextStar()
    {
        zoomState = NearState;
        List<Vector3> positions = CollectFocusPositions();
        Vector3 target;
        if (positions.Count > 0)
        {
            focusIndex = focusIndex < positions.Count - 1 ? focusIndex + 1 : 0;
            target = NearPoint(positions[focusIndex]);
        }
        else if (stars == null || stars.Count == 0) target = EmptyFocus;
        else target = NearPoint(FinalOrFirstStar().GetWorldPosition());
        FlyTo(target, FocusDoneMessage);
    }

    public void FocusAfterLighting()
    {
        Vector3 target = EmptyFocus;
        AstrolabeStar next = stars == null ? null
            : stars.Find(s => s.record.number2 == 1 && Manager.IsPrerequisiteActivated(s.record) && !s.record.lit);
        if (next != null) target = NearPoint(next.GetWorldPosition());
        else if (stars != null && stars.Count > 0) target = NearPoint(FinalOrFirstStar().GetWorldPosition());
        FlyTo(target, FocusDoneMessage);
    }

    private AstrolabeStar FinalOrFirstStar()
    {
        return FindStar(Manager.GetGroupFinalStar(goddessIndex)) ?? stars[0];
    }

    private void FlyTo(Vector3 target, string doneMessage)
    {
        lastFocus = target;
        if (sceneCamera == null) return;
        sceneCamera.transform.localRotation = new Quaternion(0f, 0f, 0f, 0f);
        Hashtable args = MotionTween.MakeArgs("location", target, "curve", MotionTween.EaseKind.CubicInOut, "span", FocusSeconds);
        if (doneMessage != null) args["ondone"] = doneMessage;
        MotionTween.TweenToTransform(sceneCamera.gameObject, args);
    }

    private void ShowPoints()
    {
        if (pointsLabel != null) pointsLabel.text = Manager.get_Progress().ToString();
    }

    // The server lit the star and the manager marked it: the camera flies to
    // it, the window shakes, the lighting effect plays where it stands, and
    // the star is built again lit.
    public void LightStar(int starId)
    {
        LightingPoint point = new LightingPoint();
        starRecords = Manager.GetGroupStars(goddessIndex);
        ShowPoints();
        if (stars != null)
            foreach (AstrolabeStar s in stars.FindAll(x => x.record.starId == starId))
            {
                zoomState = NearState;
                point.position = s.GetWorldPosition();
                FlyTo(NearPoint(point.position), FocusDoneMessage);
                stars.Remove(s);
            }
        StartCoroutine(SceneLoader.DelayCall(delegate { Shake(point); }, 0.2f));
        StartCoroutine(LightStarRoutine(starId));
    }

    private class LightingPoint { public Vector3 position; }

    private void Shake(LightingPoint point)
    {
        if (isDestroyed) return;
        MotionTween.JitterLocation(gameObject, MotionTween.MakeArgs("quantity", new Vector3(0.03f, 0.03f, 0.03f), "span", 1.0f));
        MotionTween.JitterLocation(gameObject, MotionTween.MakeArgs("quantity", new Vector3(0.01f, 0.01f, 0.01f), "span", 1.0f));
        StartCoroutine(SceneLoader.DelayCall(delegate { PlaceLightingEffect(point); }, 0.2f));
    }

    private void PlaceLightingEffect(LightingPoint point)
    {
        if (isDestroyed || starLayer == null) return;
        passObj loaded = BehaviourBase.LoadPrefab(LightingEffect);
        GameObject prefab = loaded == null ? null : loaded.prefab;
        GameObject effect = prefab == null ? null : NuvraEngine.Object.Instantiate(prefab) as GameObject;
        if (effect == null) return;
        effect.transform.parent = starLayer.transform;
        effect.transform.localScale = Vector3.one;
        effect.transform.localPosition = point.position;
        Log.Info("astrolabe: lighting effect at " + point.position.x + "," + point.position.y);
    }

    public IEnumerator LightStarRoutine(int starId)
    {
        string name = starId.ToString();
        DestroyChildrenNamed(buttonLayer, name);
        if (starLayer != null) DestroyChildrenNamed(starLayer.transform, name);
        if (starRecords == null) yield break;
        foreach (GoddessAstrolabeSample record in starRecords.FindAll(r => r.starId == starId))
        {
            AstrolabeStar star = MakeStar(record);
            if (star == null) continue;
            Transform glow = star.transform.FindChild(StarEffectChild);
            if (glow != null) glow.gameObject.SetActive(true);
            DrawLink(star);
            stars.Add(star);
            yield return new WaitForSeconds(0.8f);
            WindowManager.get_Instance().ShowMessageLine(AstrolabeTexts.LitLine(record), false);
            yield return new WaitForSeconds(0.5f);
            foreach (AstrolabeStar opened in FindStars(record.numberList5))
            {
                opened.RefreshButton();
                if (opened.link == null) DrawLink(opened);
            }
            yield return new WaitForSeconds(0.5f);
            FocusAfterLighting();
            litShown++;
            Log.Info("astrolabe: star " + starId + " lit on the map");
        }
    }

    private static void DestroyChildrenNamed(Transform parent, string name)
    {
        if (parent == null) return;
        List<GameObject> doomed = new List<GameObject>();
        foreach (Transform child in parent)
            if (name == null || child.name == name) doomed.Add(child.gameObject);
        foreach (GameObject g in doomed) NuvraEngine.Object.Destroy(g);
    }

    // Keeps the camera on its zoom plane until a locate or zoom press, and
    // inside the map's bounds, a bound itself included.
    public void Update()
    {
        if (sceneCamera != null) UpdateCamera();
    }

    public void UpdateCamera()
    {
        Transform t = sceneCamera.transform;
        if (holdDepth) t.position = PlaneOf(t.position);
        t.position = Clamp(t.position);
    }

    // The near plane is the one the focus tweens aim at: drawn back from the
    // stars' own plane. Worked from the camera's depth instead, the formula
    // would push the camera further back each frame (it only holds still at
    // one depth) until its view, and every star button placed through it,
    // became meaningless.
    public Vector3 PlaneOf(Vector3 p)
    {
        return new Vector3(p.x, p.y, zoomState == NearState ? NearDepth() : FarDepth);
    }

    public float NearDepth() { return NearPoint(new Vector3(0f, 0f, StarPlaneDepth())).z; }

    // The depth the stars stand at: the anchor that places them, else the
    // star layer, else the scene's origin.
    public float StarPlaneDepth()
    {
        if (starAnchor != null) return starAnchor.position.z;
        if (starLayer != null) return starLayer.transform.position.z;
        return 0f;
    }

    public Vector3 Clamp(Vector3 p)
    {
        if (p.x <= minX) p.x = minX;
        if (p.x >= maxX) p.x = maxX;
        if (p.y <= minY) p.y = minY;
        if (p.y >= maxY) p.y = maxY;
        return p;
    }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        Camera ui = WindowManager.get_Instance().uiCamera;
        if (ui != null)
        {
            savedClearFlags = (int)ui.clearFlags;
            ui.clearFlags = CameraClearFlags.Depth;
        }
        BackGroundWindow.HideNow();
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void Refresh()
    {
        DestroyChildrenNamed(buttonLayer, null);
        if (starLayer != null) DestroyChildrenNamed(starLayer.transform, null);
        starRecords = Manager.GetGroupStars(goddessIndex);
        StartCoroutine(BuildStarsRoutine());
    }

    public override void OnDeactivated()
    {
        base.OnDeactivated();
        if (sceneRoot != null) NuvraEngine.Object.Destroy(sceneRoot);
        sceneRoot = null;
    }

    public override void ButtonClicked(string buttonName)
    {
        switch (buttonName)
        {
            case LocateName:
                SoundManager.GetInstance().PlaySound(LocateSound);
                holdDepth = false;
                FocusNextStar();
                MaskWindow.Unlock();
                break;
            case CloseName:
                if (buttonLayer != null) buttonLayer.gameObject.SetActive(false);
                Camera ui = WindowManager.get_Instance().uiCamera;
                if (ui != null) ui.clearFlags = (CameraClearFlags)savedClearFlags;
                BackGroundWindow.ShowNow();
                CloseWindow();
                break;
            case ZoomName:
                holdDepth = false;
                Vector3 p = sceneCamera == null ? Vector3.zero : sceneCamera.transform.position;
                if (zoomState == NearState)
                {
                    zoomState = FarState;
                    FlyTo(new Vector3(p.x, p.y, FarDepth), null);
                }
                else
                {
                    // Back to the near plane of the stars, not one worked
                    // from the overview's own depth.
                    zoomState = NearState;
                    FlyTo(new Vector3(p.x, p.y, NearDepth()), null);
                }
                MaskWindow.Unlock();
                break;
            default:
                MaskWindow.Unlock();
                break;
        }
    }
}
