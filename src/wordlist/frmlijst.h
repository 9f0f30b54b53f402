#pragma once

#include "form.h"

// The word list: the child picks a word, is asked whether it wants the meaning, and reveals
// it with "&ZOEKEN". Reached from the lesson pages as a side trip; "&Sluiten" brings back a
// page of the type the child came from, found by the return code in txtLijst.
class frmLijst : public Form {
    Q_OBJECT
public:
    Ctl<Label> lblReken{this, "lblReken"};
    Ctl<Label> lblBoom{this, "lblBoom"};
    Ctl<ComboBox> cboZoek{this, "cboZoek"};
    Ctl<Label> Label3{this, "Label3"};
    Ctl<Label> lblZoek{this, "lblZoek"};
    Ctl<Label> lblZoek2{this, "lblZoek2"};
    Ctl<CommandButton> cmdZoek{this, "cmdZoek"};
    Ctl<TextBox> txtZoek1{this, "txtZoek1"};
    Ctl<Image> Image2{this, "Image2"};
    Ctl<Image> Image1{this, "Image1"};
    Ctl<ListBox> lstKolom2{this, "lstKolom2"}; // the meanings, never shown
    Ctl<CommandButton> cmdMediaPlayer{this, "cmdMediaPlayer"};
    Ctl<CommandButton> cmdHelp{this, "cmdHelp"};
    Ctl<CommandButton> cmdEinde{this, "cmdEinde"};

    // The one message of the word list, for a word without a meaning.
    static const QString Sorry;

protected:
    void build() override;
    void Form_Load() override;

private:
    void cboZoek_Change();
    void cboZoek_Click();
    void cmdZoek_Click();
    void cmdHelp_Click();
    void cmdMediaPlayer_Click();
    void cmdEinde_Click();
};
