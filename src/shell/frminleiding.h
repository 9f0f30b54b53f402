#pragma once

#include "form.h"

// The introduction: a short text about music, read while the start-up piece plays.
class frmInleiding : public Form {
    Q_OBJECT
public:
    Ctl<Label> lblReken{this, "lblReken"};
    Ctl<Label> Label2{this, "Label2"};
    Ctl<TextBox> Text1{this, "Text1"};
    Ctl<CommandButton> cmdEinde{this, "cmdEinde"};

protected:
    void build() override;

private:
    void cmdEinde_Click();
};
