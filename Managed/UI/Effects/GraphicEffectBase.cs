// The base of the components that edit a graphic's vertex list after the
// graphic has filled it; enabling, disabling or changing one makes the
// graphic rebuild.
using System.Collections.Generic;
using NuvraEngine.EventSystems;

namespace NuvraEngine.UI
{
    public abstract class GraphicEffectBase : UIComponent, IVertexEffect
    {
        private Graphic cachedGraphic;

        public Graphic EffectGraphic
        {
            get
            {
                if (cachedGraphic == null)
                    cachedGraphic = GetComponent<Graphic>();
                return cachedGraphic;
            }
        }

        public abstract void EditVertices(List<UIVertex> vertices);

        protected void MarkGraphicDirty()
        {
            if (EffectGraphic != null)
                EffectGraphic.MarkVerticesDirty();
        }

        protected override void OnEnable()
        {
            base.OnEnable();
            MarkGraphicDirty();
        }

        protected override void OnDisable()
        {
            MarkGraphicDirty();
            base.OnDisable();
        }
    }
}
