// A view whose content is drawn with GL into its layer's renderbuffer. The
// layer follows the view's bounds and content scale.
#pragma once

#include "PlatformKit/GL/GLLayer.h"
#include "PlatformKit/Views/View.h"

namespace plat
{
class GLView : public View
{
public:
    explicit GLView(Rect frame = Rect());

    GLLayer& layer() { return m_Layer; }
    const GLLayer& layer() const { return m_Layer; }

protected:
    void boundsDidChange() override;

private:
    GLLayer m_Layer;
};
} // namespace plat
