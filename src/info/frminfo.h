#pragma once

#include "infoscreen.h"

// The information screen: advice for using the series and what each part covers. The
// start screen opens a new one; the aims screen comes back to the default one.
class frmInfo : public InfoScreen {
    Q_OBJECT
public:
    Ctl<CommandButton> Command1{this, "Command1"};

protected:
    void build() override;

private:
    void Command1_Click();
    void cmdEinde_Click();
};
