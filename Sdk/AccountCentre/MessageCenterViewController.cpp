#include "Sdk/AccountCentre/MessageCenterViewController.h"

void MessageCenterViewController::viewDidLoad()
{
    MemberTableItemViewController::viewDidLoad();
    navigationItem().title = "消息中心";
}
