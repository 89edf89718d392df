// The member centre: the signed-in account's own screen. The facade opens it
// for a signed-in user only.
#pragma once

#include "Sdk/AccountCentre/MemberTableItemViewController.h"

class KTMemberCenterViewController : public MemberTableItemViewController
{
public:
    void viewDidLoad() override;
};
