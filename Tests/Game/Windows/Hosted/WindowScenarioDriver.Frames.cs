// Frames of the window scenarios kept against goldens: a tab bar alone with
// its second tab selected, and a clipped three-column list of card portraits
// after a drag has moved its rows. Each stands on a dark stage above the
// login window, drawn with the common sheet and font the login window uses.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public partial class WindowScenarioDriver
{
    // Thirty cards of the game's table in three columns: a window of 24
    // portraits at half size, refilled as rows move.
    public class CardGridFixture : ScrollItemContainer
    {
        public GameObject portrait;
        public List<Card> cards = new List<Card>();

        public override void CreateItem(int i)
        {
            if (items[i] != null || portrait == null) return;
            items[i] = UIToolkitUtil.AddChild(gameObject, portrait);
            items[i].SetActive(true);
            items[i].transform.localScale = new Vector3(0.8f, 0.8f, 1f);
        }

        public override void FillItem(GameObject item, int dataIndex)
        {
            if (item == null || dataIndex < 0 || dataIndex >= cards.Count) return;
            item.GetComponent<RoleView>().Init(cards[dataIndex], null, null);
        }
    }

    private UISpriteSheet commonSheet;
    private UITextLabel fontSource;

    private void FindLooks(WindowBase login)
    {
        foreach (UIAtlasSprite s in login.GetComponentsInChildren<UIAtlasSprite>(true))
            if (s.sheet != null) { commonSheet = s.sheet; break; }
        foreach (UITextLabel l in login.GetComponentsInChildren<UITextLabel>(true))
            if (l.bitmapFont != null || l.trueTypeFont != null) { fontSource = l; break; }
    }

    private static void CaptureFrame(string name)
    {
        KeptFrames.Capture("windows-" + name + ".png");
    }

    // A dark full-screen stage in a panel of its own above the given window.
    private GameObject Stage(WindowBase over, string name, int depth)
    {
        GameObject stage = new GameObject(name);
        stage.layer = over.gameObject.layer;
        stage.SetActive(false);
        stage.transform.parent = over.transform;
        stage.transform.localPosition = Vector3.zero;
        stage.transform.localScale = Vector3.one;
        stage.AddComponent<UIPanel>().depth = depth;
        GameObject back = new GameObject("Backdrop");
        back.layer = stage.layer;
        back.transform.parent = stage.transform;
        back.transform.localPosition = Vector3.zero;
        back.transform.localScale = Vector3.one;
        UIAtlasSprite sprite = back.AddComponent<UIAtlasSprite>();
        sprite.sheet = commonSheet;
        sprite.spriteName = "white";
        sprite.width = 640;
        sprite.height = 960;
        sprite.depth = 0;
        sprite.color = new Color(0.08f, 0.08f, 0.1f, 1f);
        return stage;
    }

    private UITextLabel Caption(GameObject parent, string text)
    {
        GameObject o = new GameObject("Label");
        o.layer = parent.layer;
        o.transform.parent = parent.transform;
        o.transform.localPosition = Vector3.zero;
        o.transform.localScale = Vector3.one;
        UITextLabel label = o.AddComponent<UITextLabel>();
        if (fontSource.bitmapFont != null) label.bitmapFont = fontSource.bitmapFont;
        else label.trueTypeFont = fontSource.trueTypeFont;
        label.depth = 30;
        label.text = text;
        return label;
    }

    private IEnumerator TabBarFrame(WindowBase login)
    {
        GameObject stage = Stage(login, "TabStage", 60);
        GameObject barObject = new GameObject("Tabs");
        barObject.layer = stage.layer;
        barObject.transform.parent = stage.transform;
        barObject.transform.localPosition = new Vector3(0f, 200f, 0f);
        barObject.transform.localScale = Vector3.one;
        TabBar bar = barObject.AddComponent<TabBar>();
        bar.listener = login;
        bar.selectedSize = new Vector3(170f, 44f, 1f);
        bar.normalSize = new Vector3(150f, 36f, 1f);
        string[] names = { "Cards", "Items", "Mail" };
        bar.tabs = new TabButton[names.Length];
        for (int i = 0; i < names.Length; i++)
        {
            GameObject tab = new GameObject("tab" + i);
            tab.layer = stage.layer;
            tab.transform.parent = barObject.transform;
            tab.transform.localPosition = new Vector3((i - 1) * 200f, 0f, 0f);
            tab.transform.localScale = Vector3.one;
            UIAtlasSprite back = tab.AddComponent<UIAtlasSprite>();
            back.sheet = commonSheet;
            back.type = UIImageBase.Type.Sliced;
            back.spriteName = TabBar.DefaultNormalSpriteName;
            back.width = 190;
            back.height = 56;
            back.depth = 12;
            tab.AddComponent<BoxCollider>();
            UITextLabel caption = Caption(tab, names[i]);
            tab.AddComponent<UIPushButton>().tintTarget = caption.gameObject;
            bar.tabs[i] = tab.AddComponent<TabButton>();
        }
        stage.SetActive(true);
        yield return null;
        bar.tabs[1].gameObject.SendMessage(UICamera.ClickEvent);
        Func<bool> selected = () => bar.GetSelectedIndex() == 1 && bar.tabs[1].backgroundWidget != null
            && bar.tabs[1].backgroundWidget.spriteName == bar.selectedSpriteName && bar.tabs[0].backgroundWidget.spriteName == bar.normalSpriteName;
        // The frame is kept once the selection stands, the captions' tints
        // have ended and the panel has drawn the result.
        foreach (object step in UntilInPlace(() => selected() && !Animating(stage) && Drawn(stage), 10f)) yield return step;
        Check(selected(), "the tab bar alone rests with its second tab selected");
        yield return new WaitForEndOfFrame();
        CaptureFrame("tab-bar");
        yield return null;
        yield return null;
        Destroy(stage);
        yield return null;
    }

    private IEnumerator ThreeColumnListFrame(WindowBase login)
    {
        passObj rolePrefab = BehaviourBase.LoadPrefab(RolePrefabName);
        if (rolePrefab.prefab == null) { Check(false, "the list's portraits have their prefab"); yield break; }
        GameObject stage = Stage(login, "ListStage", 60);
        GameObject holder = new GameObject("ListHolder");
        holder.layer = stage.layer;
        holder.transform.parent = stage.transform;
        holder.transform.localPosition = new Vector3(-150f, 300f, 0f);
        holder.transform.localScale = Vector3.one;
        GameObject view = new GameObject("CardGrid");
        view.layer = stage.layer;
        view.transform.parent = holder.transform;
        view.transform.localPosition = Vector3.zero;
        view.transform.localScale = Vector3.one;
        UIPanel panel = view.AddComponent<UIPanel>();
        panel.depth = 61;
        panel.clipMode = UIPanelClipMode.ShaderClip;
        panel.clipRegion = new Vector4(150f, -240f, 460f, 560f);
        panel.edgeSoftness = new Vector2(4f, 4f);
        UIDragScroller scroller = view.AddComponent<UIDragScroller>();
        scroller.scrollAxes = UIDragScroller.ScrollAxes.VerticalOnly;
        scroller.lockWhenContentFits = true;
        CardGridFixture list = view.AddComponent<CardGridFixture>();
        list.columns = 3;
        list.cellWidth = 150;
        list.cellHeight = 180;
        list.visibleRows = 3;
        list.portrait = rolePrefab.prefab;
        for (int i = 0; i < 30; i++)
        {
            Card card = CardManager.GetInstance().CreateCardBySid(101 + i % 5);
            card.uid = "grid" + i;
            card.level = i + 1;
            list.cards.Add(card);
        }
        stage.SetActive(true);
        yield return null;
        Check(panel.cullDuringScroll && !scroller.lockWhenContentFits,
            "the list readies its panel to cull while its rows move and its scroller to scroll whatever the rows' size");
        list.Reload(list.cards.Count);
        for (int i = 0; i < 3 && !list.laidOut; i++) yield return null;
        Check(list.laidOut && list.items.Count == 24 && list.hasMore && list.firstIndex == 0,
            "thirty cards lay out a window of 24 portraits: " + (list.items == null ? 0 : list.items.Count));

        // The drag: the content moves up 40 units a frame through the
        // scroller for 20 frames, then rests.
        for (int i = 0; i < 20; i++)
        {
            scroller.MoveByWorld(view.transform.TransformVector(new Vector3(0f, 40f, 0f)));
            yield return null;
        }
        // Then it rests: no momentum and no spring moving it.
        foreach (object step in UntilInPlace(() => AtRest(view, scroller), 10f)) yield return step;
        GameObject shown = view.transform.Find(GameUtil.FormatNumber(16)) == null ? null : view.transform.Find(GameUtil.FormatNumber(16)).gameObject;
        Check(list.firstIndex == 6 && list.ContentY == 800f && shown != null && shown.GetComponent<RoleView>().card == list.cards[15],
            "after the drag two rows moved from the top to the end and show the cards come into view: first index "
            + list.firstIndex + ", y " + list.ContentY);
        UIWidget aboveView = view.transform.Find(GameUtil.FormatNumber(7)).GetComponent<UIWidget>();
        Check(aboveView != null && !aboveView.isVisible && shown.GetComponent<UIWidget>().isVisible,
            "the panel culls a row dragged above the view and draws one inside it");
        // Each portrait's picture and quality frame come from bundles of
        // their own, loaded in real time while the frames run ahead: the
        // frame is kept once every load has come back and every portrait in
        // view shows both, and the panel has drawn them (its draw calls are
        // rebuilt at its next late update, shown at the end of that frame).
        foreach (object step in UntilInPlace(() => BundleLoader.loadsPending == 0 && PortraitsIn(view), 10f)) yield return step;
        Check(BundleLoader.loadsPending == 0 && PortraitsIn(view), "every portrait in view shows its card's picture and frame");
        foreach (object step in UntilInPlace(() => !Animating(view) && Drawn(view), 10f)) yield return step;
        yield return new WaitForEndOfFrame();
        CaptureFrame("three-column-list");
        yield return null;
        yield return null;
        Destroy(stage);
        yield return null;
    }

    // Every portrait the list draws has its picture, and its quality frame
    // when it shows one, each in a draw call its panel has rebuilt with that
    // texture (a picture that came in late is drawn by a new call only at
    // the panel's next update, and till then the old one shows none).
    private static bool PortraitsIn(GameObject view)
    {
        foreach (Component c in view.GetComponentsInChildren(typeof(RoleView)))
        {
            RoleView r = (RoleView)c;
            UIWidget w = r.GetComponent<UIWidget>();
            if (w == null || !w.isVisible) continue;
            if (!TextureDrawn(r.iconTexture)) return false;
            if (r.frameTexture != null && r.frameTexture.gameObject.activeInHierarchy && !TextureDrawn(r.frameTexture)) return false;
        }
        return true;
    }

    // A picture the panel culls (a portrait at the view's edge shows only
    // its lower part) has nothing to draw.
    private static bool TextureDrawn(UITextureImage t)
    {
        if (t == null || t.mainTexture == null || !t.gameObject.activeInHierarchy) return false;
        if (!t.isVisible) return true;
        return t.hasVertices && t.drawCall != null && !t.drawCall.isDirty && t.drawCall.mainTexture == t.mainTexture;
    }

    // Every widget shown under root with something to draw is in a draw
    // call its panel has rebuilt.
    private static bool Drawn(GameObject root)
    {
        foreach (Component c in root.GetComponentsInChildren(typeof(UIWidget), false))
        {
            UIWidget w = (UIWidget)c;
            if (!w.enabled || !w.isVisible || !w.hasVertices) continue;
            if (w.panel == null || w.drawCall == null || w.drawCall.isDirty) return false;
        }
        return true;
    }

    // A tint, size or other property animation still runs under root.
    private static bool Animating(GameObject root)
    {
        foreach (Component c in root.GetComponentsInChildren(typeof(UIPropertyAnimator), false))
            if (((Behaviour)c).enabled) return true;
        return false;
    }

    // The list's content stands still: no momentum left and no spring.
    private static bool AtRest(GameObject view, UIDragScroller scroller)
    {
        UISpringMover spring = view.GetComponent<UISpringMover>();
        return scroller.momentum == Vector3.zero && !scroller.isDragging && (spring == null || !spring.enabled);
    }
}
