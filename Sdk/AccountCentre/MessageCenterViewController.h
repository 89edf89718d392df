// The message centre: the channel's messages to the signed-in account.
#pragma once

#include "Sdk/AccountCentre/MemberTableItemViewController.h"

class MessageCenterViewController : public MemberTableItemViewController
{
public:
    void viewDidLoad() override;
};
