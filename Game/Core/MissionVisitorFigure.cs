// Another player's figure on the road: it stands at its visitor's event
// and walks on to the next point the road shows.
using System.Collections;
using NuvraEngine;

public class MissionVisitorFigure : MonoBehaviour
{
    public float walkSpeed = 0.6f;
    [System.NonSerialized] public MissionVisitor visitor;
    [System.NonSerialized] public bool busy;
    // The visitor's name on the screen over the figure; it goes with it.
    [System.NonSerialized] public GameObject nameLabel;
    [System.NonSerialized] public UITextLabel nameText;
    public const string NameLabelPrefab = "Mission/visitor_name";
    public const float NameLabelRise = 0.22f;
    public const string NameLabelObject = "VisitorName";
    // The figures whose names show, in the order they came: a name that
    // would fall on an earlier one's stands above it.
    private static readonly System.Collections.Generic.List<MissionVisitorFigure> named = new System.Collections.Generic.List<MissionVisitorFigure>();

    // Placed at the visitor's event, dressed, and counted on the road.
    public void Init(MissionVisitor record)
    {
        visitor = record;
        record.figure = this;
        MissionVisitorManager.GetInstance().spawnedCount++;
        MissionRoadPoint point = MissionVisitorManager.PointOf(record);
        GameObject o = point == null ? null : point.GetPointObject();
        if (o != null) transform.position = o.transform.position + new Vector3(0.08f, 0.05f, 0f);
        CreateNameLabel(record.name);
    }

    // Under the window root, so the UI camera draws it; a label that does
    // not load leaves the figure nameless.
    public void CreateNameLabel(string text)
    {
        GameObject root = WindowManager.get_Instance().windowRoot;
        GameObject prefab = BehaviourBase.LoadPrefab(NameLabelPrefab).prefab;
        if (root == null || prefab == null) return;
        nameLabel = (GameObject)Instantiate(prefab);
        nameLabel.name = NameLabelObject;
        nameLabel.transform.parent = root.transform;
        nameLabel.transform.localScale = Vector3.one;
        nameText = nameLabel.GetComponentInChildren<UITextLabel>();
        if (nameText != null) nameText.text = text ?? "";
        // A figure made while the road's visitors are out of sight keeps
        // its name out of sight too, until it shows.
        nameLabel.SetActive(gameObject.activeInHierarchy);
        if (!named.Contains(this)) named.Add(this);
        FollowName();
    }

    public void LateUpdate() { FollowName(); }

    // The label lives outside the road: it hides while the figure is out of
    // sight and goes when the figure goes, also with the road's scene.
    public void OnDisable() { if (nameLabel != null) nameLabel.SetActive(false); }

    public void OnEnable() { if (nameLabel != null) nameLabel.SetActive(true); }

    public void OnDestroy()
    {
        named.Remove(this);
        if (nameLabel != null) Destroy(nameLabel);
        nameLabel = null;
    }

    // The point above the figure, from the road's camera to the UI's.
    public void FollowName()
    {
        if (nameLabel == null) return;
        MissionSceneController c = MissionSceneController.instance;
        Camera road = c == null || c.viewRoot == null ? null : c.viewRoot.GetComponent<Camera>();
        Camera ui = WindowManager.get_Instance().uiCamera;
        if (road == null || ui == null) return;
        Vector3 screen = road.WorldToScreenPoint(transform.position + new Vector3(0f, NameLabelRise, 0f));
        Vector3 world = ui.ScreenToWorldPoint(new Vector3(screen.x, screen.y, 0f));
        nameLabel.transform.position = new Vector3(world.x, world.y, nameLabel.transform.position.z);
        StandClearOfEarlierNames();
        KeepOutOfTheHud(ui);
    }

    // Figures at one point would show their names one over the other: a
    // name that falls on the name of a figure that came before it rises
    // above that one.
    private void StandClearOfEarlierNames()
    {
        if (nameText == null) return;
        Vector3[] own = nameText.worldCorners;
        float width = Mathf.Abs(own[2].x - own[0].x), height = Mathf.Abs(own[2].y - own[0].y);
        if (width <= 0f || height <= 0f) return;
        int mine = named.IndexOf(this);
        for (int pass = 0; pass < mine; pass++)
        {
            bool moved = false;
            for (int i = 0; i < mine; i++)
            {
                MissionVisitorFigure other = named[i];
                if (other == null || other.nameLabel == null || !other.nameLabel.activeInHierarchy) continue;
                Vector3 a = nameLabel.transform.position, b = other.nameLabel.transform.position;
                if (Mathf.Abs(a.x - b.x) >= width || Mathf.Abs(a.y - b.y) >= height) continue;
                nameLabel.transform.position = new Vector3(a.x, b.y + height, a.z);
                moved = true;
            }
            if (!moved) break;
        }
    }

    // A figure walked up under the road window's head-up values keeps its
    // name out of sight until it comes down again: the name is not drawn
    // over the values.
    private void KeepOutOfTheHud(Camera ui)
    {
        if (nameText == null) return;
        MissionMainWindow window = WindowManager.get_Instance().FindWindow<MissionMainWindow>();
        bool under = false;
        if (window != null && !window.isDestroyed && window.IsOpen)
        {
            Vector3[] corners = nameText.worldCorners;
            float top = Mathf.Max(ui.WorldToScreenPoint(corners[1]).y, ui.WorldToScreenPoint(corners[0]).y);
            under = top > window.HudBottom(ui);
        }
        nameText.alpha = under ? 0f : 1f;
    }

    public MissionRoadPoint Point() { return visitor == null ? null : MissionVisitorManager.PointOf(visitor); }

    // Removed from the road: its object goes and the record forgets it.
    public void Remove()
    {
        if (visitor != null)
        {
            visitor.state = 3;
            visitor.figure = null;
            visitor = null;
            MissionVisitorManager m = MissionVisitorManager.GetInstance();
            if (m.spawnedCount > 0) m.spawnedCount--;
            m.figuresRemoved++;
        }
        named.Remove(this);
        if (nameLabel != null) Destroy(nameLabel);
        nameLabel = null;
        Destroy(gameObject);
    }

    // Walks to the next event whose point the road shows.
    // A figure hidden with the road's view takes no action: nothing would
    // run its walk.
    public void WalkOn()
    {
        if (visitor == null || !gameObject.activeInHierarchy) return;
        Mission mission = MissionManager.GetInstance().currentMission;
        int count = mission == null || mission.events == null ? 0 : mission.events.Length;
        for (int i = visitor.eventIndex + 1; i < count; i++)
        {
            MissionRoadPoint p = mission.events[i] == null ? null : mission.events[i].roadPoint;
            if (p == null || !p.IsInRange()) continue;
            visitor.eventIndex = i;
            GameObject o = p.GetPointObject();
            if (o != null) StartCoroutine(Walk(o.transform.position + new Vector3(0.08f, 0.05f, 0f)));
            return;
        }
    }

    // A small step aside and back.
    public void Sway()
    {
        if (gameObject.activeInHierarchy) StartCoroutine(Walk(transform.position + new Vector3(0.04f, 0f, 0f), true));
    }

    private IEnumerator Walk(Vector3 target, bool back = false)
    {
        busy = true;
        Vector3 from = transform.position;
        while (Vector3.Distance(transform.position, target) > 1e-3f)
        {
            transform.position = Vector3.MoveTowards(transform.position, target, walkSpeed * Time.deltaTime);
            yield return null;
        }
        if (back) transform.position = from;
        busy = false;
    }
}
