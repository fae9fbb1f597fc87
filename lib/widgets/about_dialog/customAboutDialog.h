#pragma once

#include "widgets/dialogHost/dialogFrame.h"

// "About the app": the version, the copyright notice and what the tool is for.
class CustomAboutDialog : public DialogFrame
{
    Q_OBJECT

public:
    explicit CustomAboutDialog(QWidget *parent = nullptr);
};
