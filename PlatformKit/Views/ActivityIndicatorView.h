// A spinning activity indicator. Nothing spins here: the view keeps its
// style and animating state and logs when it starts and stops, so a headless
// run shows when the shell would have shown it.
#pragma once

#include "PlatformKit/Views/View.h"

namespace plat
{
class ActivityIndicatorView : public View
{
public:
    // Styles 0 (large white), 1 (white), 2 (gray); others are kept as given.
    explicit ActivityIndicatorView(int style);

    int style() const { return m_Style; }
    bool isAnimating() const { return m_Animating; }
    void startAnimating();
    void stopAnimating();

private:
    int m_Style;
    bool m_Animating = false;
};
} // namespace plat
