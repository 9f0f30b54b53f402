#pragma once

#include "form.h"

// Help with looking words up, opened from the word list by "&HELP MIJ". The child may type
// over the text; every visit to help starts from a new screen, so the change does not last.
class frmHelp : public Form {
    Q_OBJECT
public:
    Ctl<TextBox> Text1{this, "Text1"};
    Ctl<CommandButton> cmdEinde{this, "cmdEinde"};

protected:
    void build() override;

private:
    void cmdEinde_Click();
};
