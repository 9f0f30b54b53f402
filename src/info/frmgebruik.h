#pragma once

#include "form.h"

// The publisher screen: logo, e-mail and website addresses, and the usage agreement. It
// stores nothing: every opening makes a new one, and the button only leads back.
class frmGebruik : public Form {
    Q_OBJECT
public:
    Ctl<Image> imgKorivel{this, "imgKorivel"};
    Ctl<Label> lblEmail{this, "lblEmail"};
    Ctl<Label> Label6{this, "Label6"};
    Ctl<Label> lblWebsite{this, "lblWebsite"};
    Ctl<Label> Label5{this, "Label5"};
    Ctl<Label> lblGebruik{this, "lblGebruik"};
    Ctl<TextBox> Text2{this, "Text2"};
    Ctl<CommandButton> cmdSluit{this, "cmdSluit"};

protected:
    void build() override;

private:
    void cmdSluit_Click();
};
