#include "Sdk/AccountCentre/MemberTableItemViewController.h"

void MemberTableItemViewController::viewDidLoad()
{
    KTBaseViewController::viewDidLoad();
    std::weak_ptr<plat::ViewController> self = weak_from_this();
    if (navigationItem().leftBarButton)
        navigationItem().leftBarButton->setAction([self](plat::Button&) {
            if (auto s = self.lock())
                static_cast<MemberTableItemViewController&>(*s).backButtonTaped();
        });
}

void MemberTableItemViewController::backButtonTaped()
{
    plat::NavigationController* navigation = navigationController();
    if (m_ShortCut && navigation)
        navigation->dismissViewControllerAnimated(true, nullptr);
    else
        KTBaseViewController::backButtonTaped();
}
