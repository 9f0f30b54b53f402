#pragma once

#include "form.h"

// The goodbye screen: thanks the child by name and ends the program 3500 ms after it loaded.
class frmEinde : public Form {
    Q_OBJECT
public:
    Ctl<Image> imgKat{this, "imgKat"};
    Ctl<Label> Label2{this, "Label2"};
    Ctl<TextBox> txtNaam2{this, "txtNaam2"};
    Ctl<Label> Label1{this, "Label1"};
    Ctl<Timer> Timer1{this, "Timer1"};

protected:
    void build() override;
    void Form_Load() override;

private:
    void Timer1_Timer();
};
