// The base of the graphics that masks above them may clip. Under a mask it
// renders through a shared stencil copy of its material that compares
// against its mask depth.
using System.Collections.Generic;

namespace NuvraEngine.UI
{
    public class StencilGraphic : Graphic, IStencilMaskable
    {
        private const int kMaxStencilDepth = 8;

        private Material stencilMaterial;

        [SerializeField]
        private bool maskable = true;

        private bool underMask;
        private int stencilDepth;
        private bool stencilDirty = true;

        protected StencilGraphic()
        {
            maskable = true;
            stencilDirty = true;
        }

        public bool Maskable
        {
            get { return maskable; }
            set
            {
                if (value == maskable)
                    return;
                maskable = value;
                MarkMaterialDirty();
            }
        }

        public bool UnderMask { get { return underMask; } }
        public int StencilDepth { get { return stencilDepth; } }
        public Material StencilMaterial { get { return stencilMaterial; } }

        public override Material EffectiveMaterial()
        {
            RefreshStencilState();
            if (underMask)
            {
                if (stencilMaterial == null)
                    stencilMaterial = StencilVariantCache.Acquire(base.EffectiveMaterial(), (1 << stencilDepth) - 1);
                return stencilMaterial != null ? stencilMaterial : base.EffectiveMaterial();
            }
            return base.EffectiveMaterial();
        }

        public override void AssignMaterial(Material material)
        {
            base.AssignMaterial(material);
        }

        protected override void OnEnable()
        {
            base.OnEnable();
            stencilDirty = true;
        }

        protected override void OnDisable()
        {
            base.OnDisable();
            ReleaseStencilMaterial();
        }

        protected override void OnTransformParentChanged()
        {
            base.OnTransformParentChanged();
            stencilDirty = true;
        }

        public override void MarkMaterialDirty()
        {
            base.MarkMaterialDirty();
            ReleaseStencilMaterial();
        }

        public virtual void RecalculateStencil()
        {
            stencilDirty = true;
            MarkMaterialDirty();
        }

        private void ReleaseStencilMaterial()
        {
            StencilVariantCache.Release(stencilMaterial);
            stencilMaterial = null;
        }

        private void RefreshStencilState()
        {
            if (!stencilDirty)
                return;
            stencilDepth = ComputeStencilDepth();
            underMask = false;
            List<Component> masks = ComponentListPool.Take();
            for (Transform t = transform.parent; maskable && t != null; t = t.parent)
            {
                t.GetComponents(typeof(IStencilMask), masks);
                if (masks.Count > 0)
                {
                    underMask = true;
                    break;
                }
            }
            stencilDirty = false;
            ComponentListPool.Give(masks);
        }

        // Ancestors with an active mask, each counted once, at most eight.
        private int ComputeStencilDepth()
        {
            int depth = 0;
            List<Component> masks = ComponentListPool.Take();
            for (Transform t = transform.parent; t != null; t = t.parent)
            {
                t.GetComponents(typeof(IStencilMask), masks);
                for (int i = 0; i < masks.Count; ++i)
                {
                    IStencilMask mask = masks[i] as IStencilMask;
                    if (mask != null && mask.IsMaskActive())
                    {
                        depth = Mathf.Clamp(depth + 1, 0, kMaxStencilDepth);
                        break;
                    }
                }
            }
            ComponentListPool.Give(masks);
            return depth;
        }
    }
}
