// Turns the graphic on its object into a stencil mask: the native canvas
// writes the graphic's shape into the stencil, the graphic's own colour can
// be hidden, pointer hits are limited to its rect, and the maskable graphics
// below recompute their stencil state when it changes.
using System.Collections.Generic;
using NuvraEngine.EventSystems;

namespace NuvraEngine.UI
{
    public class StencilMask : UIComponent, IStencilMask, IMaterialPatcher, IGraphicEnableListener, IRaycastLocationFilter
    {
        public const string ColorMaskProperty = "_ColorMask";
        private const int kAllColorChannels = 15;
        private const int kHiddenNotSavedNotEditable = 13;

        private Material maskMaterial;
        private Graphic cachedGraphic;
        private RectTransform cachedRect;

        [SerializeField]
        private bool maskGraphicVisible = true;

        protected StencilMask()
        {
        }

        public Graphic MaskGraphic
        {
            get
            {
                if (cachedGraphic == null)
                    cachedGraphic = GetComponent<Graphic>();
                return cachedGraphic;
            }
        }

        private RectTransform OwnRect
        {
            get
            {
                if (cachedRect == null)
                    cachedRect = GetComponent<RectTransform>();
                return cachedRect;
            }
        }

        public bool MaskGraphicVisible
        {
            get { return maskGraphicVisible; }
            set
            {
                if (value == maskGraphicVisible)
                    return;
                maskGraphicVisible = value;
                if (MaskGraphic != null)
                    MaskGraphic.MarkMaterialDirty();
            }
        }

        public Material MaskMaterial { get { return maskMaterial; } }

        public virtual void OnGraphicEnableChanged()
        {
            PropagateMaskChange();
        }

        public virtual bool IsRaycastLocationAccepted(Vector2 screenPoint, Camera eventCamera)
        {
            return RectTransformUtility.RectangleContainsScreenPoint(OwnRect, screenPoint, eventCamera);
        }

        public virtual bool IsMaskActive()
        {
            return IsActive() && MaskGraphic != null;
        }

        // A new copy on every call: the mask owns it until the next one or
        // its disable.
        public virtual Material PatchMaterial(Material baseMaterial)
        {
            ReleaseMaskMaterial();
            if (!IsActive())
                return baseMaterial;
            maskMaterial = new Material(baseMaterial);
            maskMaterial.name = "Mask for " + baseMaterial.name + " (copy)";
            maskMaterial.hideFlags = (HideFlags)kHiddenNotSavedNotEditable;
            if (maskMaterial.HasProperty(ColorMaskProperty))
                maskMaterial.SetInt(ColorMaskProperty, maskGraphicVisible ? kAllColorChannels : 0);
            else
                Debug.LogWarning("Material " + baseMaterial + " has no " + ColorMaskProperty +
                    " property; the mask graphic's colour cannot be hidden", baseMaterial);
            return maskMaterial;
        }

        protected override void OnEnable()
        {
            base.OnEnable();
            PropagateMaskChange();
        }

        protected override void OnDisable()
        {
            base.OnDisable();
            ReleaseMaskMaterial();
            PropagateMaskChange();
        }

        private void ReleaseMaskMaterial()
        {
            if (maskMaterial != null)
                DestroyUtility.DestroyNowInEditor(maskMaterial);
            maskMaterial = null;
        }

        private void PropagateMaskChange()
        {
            Graphic graphic = MaskGraphic;
            if (graphic != null)
            {
                if (graphic.GetCanvasRenderer() != null)
                    graphic.GetCanvasRenderer().isMask = IsActive();
                graphic.MarkMaterialDirty();
            }
            List<Component> below = ComponentListPool.Take();
            GetComponentsInChildren(below);
            for (int i = 0; i < below.Count; ++i)
            {
                Component component = below[i];
                if (component == null || component.gameObject == gameObject)
                    continue;
                IStencilMaskable maskable = component as IStencilMaskable;
                if (maskable != null)
                    maskable.RecalculateStencil();
            }
            ComponentListPool.Give(below);
        }
    }
}
