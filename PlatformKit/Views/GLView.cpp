// The GL view keeps its layer sized like itself.
#include "PlatformKit/Views/GLView.h"

namespace plat
{
GLView::GLView(Rect frame) : View(frame)
{
    boundsDidChange();
}

void GLView::boundsDidChange()
{
    m_Layer.setBoundsSize(bounds().size);
    m_Layer.setContentsScale(contentScaleFactor());
}
} // namespace plat
