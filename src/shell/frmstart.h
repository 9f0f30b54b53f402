#pragma once

#include "screens.h"

// The start screen and hub: name, music buttons, the way into the lessons and the
// information screens. It exists once per run and holds what every screen shares: the
// registers, the slot eenForm and both media players.
class frmStart : public Form {
    Q_OBJECT
public:
    Ctl<Label> lblReken{this, "lblReken"};
    Ctl<Image> imgKat{this, "imgKat"};
    Ctl<Label> lblNaam{this, "lblNaam"};
    Ctl<TextBox> txtNaam{this, "txtNaam"};
    Ctl<Label> Label2{this, "Label2"};
    Ctl<Label> Label1{this, "Label1"};
    Ctl<CommandButton> cmdAan{this, "cmdAan"};
    Ctl<CommandButton> cmdUit{this, "cmdUit"};
    Ctl<Label> Label3{this, "Label3"};
    Ctl<CommandButton> Command1{this, "Command1"};
    Ctl<Label> Label4{this, "Label4"};
    Ctl<CommandButton> cmdKorivel{this, "cmdKorivel"};
    Ctl<CommandButton> cmdEinde{this, "cmdEinde"};
    Ctl<CommandButton> cmdInfo{this, "cmdInfo"};
    Ctl<MediaPlayerControl> MediaPlayer1{this, "MediaPlayer1"}; // background music
    Ctl<MediaPlayerControl> MediaPlayer2{this, "MediaPlayer2"}; // sound effects

    // The shared registers: short texts, compared exactly.
    Ctl<TextBox> txtMuziek{this, "txtMuziek"};   // "1" music on, "2" off
    Ctl<TextBox> txtInfo{this, "txtInfo"};       // "1" once the information screen was opened
    Ctl<TextBox> txtHelp{this, "txtHelp"};       // "1" once help was opened from the word list
    Ctl<TextBox> txtLijst{this, "txtLijst"};     // the return code of the page that opened the word list
    Ctl<TextBox> txtStem{this, "txtStem"};       // the chosen singer, "1" to "6"
    Ctl<TextBox> txtOrkest1{this, "txtOrkest1"}; // the chosen gallery picture, "1" to "10"
    Ctl<TextBox> txtOrkest2{this, "txtOrkest2"}; // a copy of txtOrkest1 for the listening screen

    // The screen most recently created or chosen by a transition.
    QPointer<Form> eenForm;

    // The way into a listening screen silenced the background music, so the way out brings it back.
    bool silencedForListening = false;

protected:
    void build() override;
    void Form_Load() override;

private:
    void cmdAan_Click();
    void cmdUit_Click();
    void cmdInfo_Click();
    void cmdKorivel_Click();
    void Command1_Click();
    void cmdEinde_Click();
};

// The one start screen of the run: every reference to frmStart reaches it.
inline frmStart& start()
{
    return Screens::byName<frmStart>();
}
