// The base of every visual element. A graphic keeps a colour and a material
// and turns them, with the geometry its subclass builds, into the state of
// the canvas renderer on its object. Changes only mark it dirty and queue it;
// the rebuild queue's graphic phase uploads once per frame.
using System.Collections.Generic;
using NuvraEngine.EventSystems;
using NuvraEngine.Events;

namespace NuvraEngine.UI
{
    public class Graphic : UIComponent, ICanvasElement
    {
        private const int kVertexListCapacity = 300;

        private static Material sharedDefaultMaterial;
        private static Texture2D sharedWhiteTexture;
        private static readonly RecyclePool<List<UIVertex>> vertexListPool = new RecyclePool<List<UIVertex>>(
            list => { if (list.Capacity < kVertexListCapacity) list.Capacity = kVertexListCapacity; }, list => list.Clear());

        [SerializeField]
        private Material assignedMaterial;

        private RectTransform cachedRectTransform;
        private CanvasRenderer cachedRenderer;
        private Canvas cachedCanvas;
        private readonly List<EventAction> layoutDirtyCallbacks = new List<EventAction>();
        private readonly List<EventAction> verticesDirtyCallbacks = new List<EventAction>();
        private readonly List<EventAction> materialDirtyCallbacks = new List<EventAction>();
        private readonly TweenDriver<ColorFade> colorFadeDriver;

        [SerializeField]
        private Color color = Color.white;

        private bool verticesDirty;
        private bool materialDirty;

        protected Graphic()
        {
            if (colorFadeDriver == null)
                colorFadeDriver = new TweenDriver<ColorFade>();
            colorFadeDriver.Init(this);
        }

        public bool VerticesDirty { get { return verticesDirty; } }
        public bool MaterialDirty { get { return materialDirty; } }

        public Color GetColor()
        {
            return color;
        }

        public void SetColor(Color value)
        {
            if (color.r == value.r && color.g == value.g && color.b == value.b && color.a == value.a)
                return;
            color = value;
            MarkVerticesDirty();
        }

        // -1, as for a renderer no canvas draws, when the object has no
        // canvas renderer.
        public int Depth()
        {
            CanvasRenderer renderer = GetCanvasRenderer();
            return renderer != null ? renderer.absoluteDepth : -1;
        }

        public RectTransform GetRectTransform()
        {
            if (ReferenceEquals(cachedRectTransform, null))
                cachedRectTransform = GetComponent<RectTransform>();
            return cachedRectTransform;
        }

        public Canvas GetCanvas()
        {
            if (cachedCanvas == null)
                RefreshCanvas();
            return cachedCanvas;
        }

        // The nearest canvas on this object or an active ancestor; no canvas
        // found keeps the one found before.
        private void RefreshCanvas()
        {
            List<Canvas> canvases = CanvasListPool.Take();
            gameObject.GetComponentsInParent(false, canvases);
            if (canvases.Count > 0)
                cachedCanvas = canvases[0];
            CanvasListPool.Give(canvases);
        }

        public CanvasRenderer GetCanvasRenderer()
        {
            if (cachedRenderer == null)
                cachedRenderer = GetComponent<CanvasRenderer>();
            return cachedRenderer;
        }

        public static Material SharedDefaultMaterial
        {
            get
            {
                if (sharedDefaultMaterial == null)
                    sharedDefaultMaterial = Canvas.GetDefaultCanvasMaterial();
                return sharedDefaultMaterial;
            }
        }

        public virtual Material FallbackMaterial()
        {
            return SharedDefaultMaterial;
        }

        protected Material AssignedMaterial { get { return assignedMaterial; } }

        public virtual Material EffectiveMaterial()
        {
            return assignedMaterial != null ? assignedMaterial : FallbackMaterial();
        }

        public virtual void AssignMaterial(Material material)
        {
            if (assignedMaterial == material)
                return;
            assignedMaterial = material;
            MarkMaterialDirty();
        }

        public virtual void MarkLayoutDirty()
        {
            if (!IsActive())
                return;
            LayoutRebuildEntry.RequestLayout(GetRectTransform());
            RunCallbacks(layoutDirtyCallbacks);
        }

        public virtual void MarkVerticesDirty()
        {
            if (!IsActive())
                return;
            verticesDirty = true;
            CanvasRebuildQueue.QueueForGraphics(this);
            RunCallbacks(verticesDirtyCallbacks);
        }

        public virtual void MarkMaterialDirty()
        {
            if (!IsActive())
                return;
            materialDirty = true;
            CanvasRebuildQueue.QueueForGraphics(this);
            RunCallbacks(materialDirtyCallbacks);
        }

        public virtual void MarkAllDirty()
        {
            MarkLayoutDirty();
            MarkVerticesDirty();
            MarkMaterialDirty();
        }

        private static void RunCallbacks(List<EventAction> callbacks)
        {
            for (int i = 0; i < callbacks.Count; ++i)
                callbacks[i]();
        }

        // The most recent registration of an equal callback goes.
        private static void RemoveLast(List<EventAction> callbacks, EventAction callback)
        {
            int at = callbacks.LastIndexOf(callback);
            if (at >= 0)
                callbacks.RemoveAt(at);
        }

        public void AddLayoutDirtyCallback(EventAction callback) { layoutDirtyCallbacks.Add(callback); }
        public void RemoveLayoutDirtyCallback(EventAction callback) { RemoveLast(layoutDirtyCallbacks, callback); }
        public void AddVerticesDirtyCallback(EventAction callback) { verticesDirtyCallbacks.Add(callback); }
        public void RemoveVerticesDirtyCallback(EventAction callback) { RemoveLast(verticesDirtyCallbacks, callback); }
        public void AddMaterialDirtyCallback(EventAction callback) { materialDirtyCallbacks.Add(callback); }
        public void RemoveMaterialDirtyCallback(EventAction callback) { RemoveLast(materialDirtyCallbacks, callback); }

        void ICanvasElement.RunRebuildPhase(RebuildPhase phase)
        {
            RunRebuildPhase(phase);
        }

        public Transform ElementTransform()
        {
            return transform;
        }

        public bool IsElementDestroyed()
        {
            return IsDestroyed();
        }

        public virtual void RunRebuildPhase(RebuildPhase phase)
        {
            if (phase != RebuildPhase.GraphicMain)
                return;
            if (verticesDirty)
            {
                UploadGeometry();
                verticesDirty = false;
            }
            if (materialDirty)
            {
                UploadMaterial();
                materialDirty = false;
            }
        }

        // ---- geometry and material ----

        // Without a canvas renderer there is nothing to hand the geometry to.
        protected virtual void UploadGeometry()
        {
            CanvasRenderer renderer = GetCanvasRenderer();
            if (renderer == null)
                return;
            List<UIVertex> vertices = vertexListPool.Take();
            RectTransform rectTransform = GetRectTransform();
            if (rectTransform != null)
            {
                Rect r = rectTransform.rect;
                // A NaN size counts as below zero.
                if (r.width >= 0f && r.height >= 0f)
                    FillVertices(vertices);
            }
            List<Component> effects = ComponentListPool.Take();
            GetComponents(typeof(IVertexEffect), effects);
            for (int i = 0; i < effects.Count; ++i)
                ((IVertexEffect)effects[i]).EditVertices(vertices);
            ComponentListPool.Give(effects);
            renderer.SetVertices(vertices);
            vertexListPool.Give(vertices);
        }

        // One quad over the (pixel-snapped) rect in the graphic's colour.
        protected virtual void FillVertices(List<UIVertex> vertices)
        {
            Rect r = PixelSnappedRect();
            float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
            UIVertex vertex = UIVertex.defaultVertex;
            vertex.color = color;
            AddCorner(vertices, vertex, x0, y0, 0f, 0f);
            AddCorner(vertices, vertex, x0, y1, 0f, 1f);
            AddCorner(vertices, vertex, x1, y1, 1f, 1f);
            AddCorner(vertices, vertex, x1, y0, 1f, 0f);
        }

        private static void AddCorner(List<UIVertex> vertices, UIVertex vertex, float x, float y, float u, float v)
        {
            vertex.position = new Vector3(x, y, 0f);
            vertex.uv0 = new Vector2(u, v);
            vertices.Add(vertex);
        }

        protected virtual void UploadMaterial()
        {
            if (!IsActive() || GetCanvasRenderer() == null)
                return;
            Material material = DrawMaterial();
            Texture texture = DrawTexture();
            GetCanvasRenderer().SetMaterial(material, texture);
        }

        // The effective material through every patcher on the object, in
        // component order.
        public virtual Material DrawMaterial()
        {
            List<Component> patchers = ComponentListPool.Take();
            GetComponents(typeof(IMaterialPatcher), patchers);
            Material material = EffectiveMaterial();
            for (int i = 0; i < patchers.Count; ++i)
                material = ((IMaterialPatcher)patchers[i]).PatchMaterial(material);
            ComponentListPool.Give(patchers);
            return material;
        }

        public virtual Texture DrawTexture()
        {
            return sharedWhiteTexture;
        }

        public virtual void MatchNativeSize()
        {
        }

        // ---- hit test, pixel snapping, fades ----

        // Every raycast filter on this object and its ancestors may veto the
        // hit; the nearest are asked first.
        public virtual bool AcceptsHit(Vector2 screenPoint, Camera eventCamera)
        {
            List<Component> components = ComponentListPool.Take();
            try
            {
                for (Transform t = transform; t != null; t = t.parent)
                {
                    t.GetComponents(typeof(Component), components);
                    for (int i = 0; i < components.Count; ++i)
                    {
                        IRaycastLocationFilter filter = components[i] as IRaycastLocationFilter;
                        if (filter != null && !filter.IsRaycastLocationAccepted(screenPoint, eventCamera))
                            return false;
                    }
                }
                return true;
            }
            finally
            {
                ComponentListPool.Give(components);
            }
        }

        public Vector2 SnapPointToPixels(Vector2 point)
        {
            Canvas canvas = GetCanvas();
            if (canvas == null || !canvas.pixelPerfect)
                return point;
            return RectTransformUtility.PixelAdjustPoint(point, transform, canvas);
        }

        public Rect PixelSnappedRect()
        {
            Canvas canvas = GetCanvas();
            if (canvas == null || !canvas.pixelPerfect)
                return GetRectTransform().rect;
            return RectTransformUtility.PixelAdjustRect(GetRectTransform(), canvas);
        }

        public void FadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha)
        {
            FadeColor(target, duration, ignoreTimeScale, useAlpha, true);
        }

        // A fade changes only the renderer's colour; nothing is marked dirty.
        public void FadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useColor)
        {
            CanvasRenderer renderer = GetCanvasRenderer();
            if (renderer == null)
                return;
            if (!useColor && !useAlpha)
                return;
            Color current = renderer.GetColor();
            if (current.r == target.r && current.g == target.g && current.b == target.b && current.a == target.a)
                return;
            ColorFadeChannels channels = useColor && useAlpha ? ColorFadeChannels.All
                : useColor ? ColorFadeChannels.ColorOnly : ColorFadeChannels.AlphaOnly;
            var fade = new ColorFade
            {
                startColor = renderer.GetColor(),
                targetColor = target,
                duration = duration,
                ignoreTimeScale = ignoreTimeScale,
                channels = channels,
            };
            fade.AddChangedListener(renderer.SetColor);
            colorFadeDriver.StartTween(fade);
        }

        public void FadeAlpha(float alpha, float duration, bool ignoreTimeScale)
        {
            FadeColor(AlphaOnlyColor(alpha), duration, ignoreTimeScale, true, false);
        }

        public static Color AlphaOnlyColor(float alpha)
        {
            return new Color(0f, 0f, 0f, alpha);
        }

        // ---- life cycle ----

        private void NotifyEnableListeners()
        {
            List<Component> listeners = ComponentListPool.Take();
            GetComponents(typeof(IGraphicEnableListener), listeners);
            for (int i = 0; i < listeners.Count; ++i)
                ((IGraphicEnableListener)listeners[i]).OnGraphicEnableChanged();
            ComponentListPool.Give(listeners);
        }

        protected override void OnEnable()
        {
            base.OnEnable();
            RefreshCanvas();
            CanvasGraphicIndex.AddGraphic(GetCanvas(), this);
            if (sharedWhiteTexture == null)
                sharedWhiteTexture = Texture2D.whiteTexture;
            MarkAllDirty();
            NotifyEnableListeners();
        }

        protected override void OnDisable()
        {
            CanvasGraphicIndex.RemoveGraphic(GetCanvas(), this);
            CanvasRebuildQueue.DequeueElement(this);
            if (GetCanvasRenderer() != null)
                GetCanvasRenderer().Clear();
            LayoutRebuildEntry.RequestLayout(GetRectTransform());
            NotifyEnableListeners();
            base.OnDisable();
        }

        protected override void OnRectTransformDimensionsChange()
        {
            if (!gameObject.activeInHierarchy)
                return;
            if (CanvasRebuildQueue.LayoutPassRunning())
                MarkVerticesDirty();
            else
            {
                MarkVerticesDirty();
                MarkLayoutDirty();
            }
        }

        protected override void OnBeforeTransformParentChanged()
        {
            CanvasGraphicIndex.RemoveGraphic(GetCanvas(), this);
            LayoutRebuildEntry.RequestLayout(GetRectTransform());
        }

        protected override void OnTransformParentChanged()
        {
            if (!IsActive())
                return;
            RefreshCanvas();
            CanvasGraphicIndex.AddGraphic(GetCanvas(), this);
            MarkAllDirty();
        }

        protected override void OnDidApplyAnimationProperties()
        {
            MarkAllDirty();
        }
    }
}
