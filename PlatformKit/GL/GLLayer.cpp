// Drawable size of a GL layer.
#include "PlatformKit/GL/GLLayer.h"

#include <cmath>

namespace plat
{
namespace GLLayerDetail
{
int ClampDimension(double v)
{
    if (!std::isfinite(v) || v < 1)
        return 1;
    if (v > 16384)
        return 16384;
    return static_cast<int>(std::lround(v));
}
} // namespace GLLayerDetail

void GLLayer::drawablePixelSize(int& width, int& height) const
{
    width = GLLayerDetail::ClampDimension(m_Bounds.width * m_Scale);
    height = GLLayerDetail::ClampDimension(m_Bounds.height * m_Scale);
}
} // namespace plat
