#pragma once

#include "infoscreen.h"

// The aims of the series: why it was made and what the children should learn.
class frmInfo2 : public InfoScreen {
    Q_OBJECT

protected:
    void build() override;

private:
    void cmdEinde_Click();
};
